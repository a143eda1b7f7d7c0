#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace fb {

/// Lists a record that the data may leave out but not set to null.
template <class T>
Fields& ListRequired(Fields& fields, std::string_view name, std::shared_ptr<T>& record) {
    return fields(name, record).Check([name, &record] {
        return record ? "" : std::string(name) + " must not be null";
    });
}

/// Lists a table that needs at least one entry.
template <class T>
Fields& ListRequired(Fields& fields, std::string_view name, std::vector<T>& entries) {
    return fields(name, entries).Check([name, &entries] {
        return entries.empty() ? std::string(name) + " needs an entry" : "";
    });
}

}  // namespace fb
