#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace fb {

/// Reads a map whose valid keys depend on what it holds, and afterwards rejects those that nobody asked for.
class RecordReader {
public:
    explicit RecordReader(const DataCursor& at) : _at(at) { at.Expect(Data::Kind::Map); }

    bool Has(std::string_view key) const { return _at.data.Find(key) != nullptr; }

    /// `key` must outlive the reader.
    std::optional<DataCursor> Find(std::string_view key) {
        const Data* value = _at.data.Find(key);
        if (!value) return std::nullopt;
        _asked.push_back(key);
        return DataCursor(*value, _at, key);
    }

    template <class T>
    T Get(std::string_view key, T fallback) {
        if (const auto value = Find(key)) ReadField(*value, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view key) {
        if (!Has(key)) Fail("\"" + std::string(key) + "\" is missing");
        return Get(key, T{});
    }

    /// A whole number that must not be below `least`.
    int Count(std::string_view key, int fallback, int least) {
        const int count = Get(key, fallback);
        if (count < least) Fail("\"" + std::string(key) + "\" must be at least " + std::to_string(least));
        return count;
    }

    [[noreturn]] void Fail(std::string_view problem) const { _at.Fail(problem); }

    void RejectUnknownKeys() const {
        for (const auto& [key, value] : _at.data.Entries()) {
            if (std::ranges::find(_asked, key) == _asked.end()) DataCursor(value, _at, key).Fail("unknown field");
        }
    }

private:
    const DataCursor& _at;
    std::vector<std::string_view> _asked;
};

}  // namespace fb
