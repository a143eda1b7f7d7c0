#pragma once

#include "engine/scene/scene_object.h"

namespace fb {

/// The `T` on the object that shows a unit's or a building's record. Null without a record, an object or a `T`.
template <class T, class RecordPointer>
T* ComponentOf(const RecordPointer& record) {
    const SceneObject* object = record ? record->gameObjectRef.Get() : nullptr;
    return object ? object->Get<T>() : nullptr;
}

/// The `T` of the first record whose object has one, or null.
template <class T>
T* FirstComponentOf(const auto& records) {
    for (const auto& record : records)
        if (T* component = ComponentOf<T>(record)) return component;
    return nullptr;
}

}  // namespace fb
