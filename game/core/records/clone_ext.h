#pragma once

#include "engine/core/fields.h"

namespace fb::CloneExt {

/// A copy of any record, or of a pointer to one, that shares nothing with it. What is not saved starts at its default.
template <class T>
T DeepClone(const T& record) {
    return DeepCopy(record);
}

}  // namespace fb::CloneExt
