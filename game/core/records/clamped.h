#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace fb {

/// The entry at `index`, or the nearest one. Throws when there is none.
template <class T>
const T& ClampedAt(const std::vector<T>& entries, int index) {
    if (entries.empty()) throw std::out_of_range("A table that needs at least one entry is empty");
    return entries[std::clamp(index, 0, static_cast<int>(entries.size()) - 1)];
}

/// The entry at `index`, counting round from the start again past the end. Throws when there is none.
template <class T>
const T& WrappedAt(const std::vector<T>& entries, int index) {
    return ClampedAt(entries, entries.empty() ? 0 : index % static_cast<int>(entries.size()));
}

}  // namespace fb
