#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/storage/durable_file.h"

namespace fb {

/// Typed values under text keys, held in memory and committed to one JSON file together or not at all.
class KeyValueFile {
public:
    /// Reads the file, or the previous good one, or starts empty.
    explicit KeyValueFile(std::filesystem::path path, Disk& disk = Disk::Real());

    bool Has(std::string_view key) const { return _values.Find(key) != nullptr; }
    void Set(std::string_view key, Data value);
    void Erase(std::string_view key);

    /// Throws `DataError` when the key is missing, or when its value has the wrong shape, which is also logged and
    /// has a copy of the file kept.
    template <class T>
    T Get(std::string_view key) {
        const Data& value = Require(key);
        try {
            return FromData<T>(value, key);
        } catch (const DataError& error) {
            ReportDamage(key, error);
            throw;
        }
    }

    /// Answers the fallback where the other form throws.
    template <class T>
    T Get(std::string_view key, T fallback) {
        if (!Has(key)) return fallback;
        try {
            return Get<T>(key);
        } catch (const DataError&) {
            return fallback;
        }
    }

    /// Writes what has changed, if anything. A failure is logged and answered with false; the changes stay pending.
    bool Commit();
    /// The frame loop's commit, which waits a moment after a failure before it tries again.
    void CommitAtFrameEnd();
    /// Keeps the last committed contents in a sibling file that nothing overwrites. False, and logged, on failure.
    bool KeepCopy();
    /// Forgets every value, and deletes the file with its previous, kept and moved-aside siblings.
    void DeleteFiles();

private:
    const Data& Require(std::string_view key) const;
    void ReportDamage(std::string_view key, const DataError& error);

    DurableFile _file;
    Data _values = Data::Map();
    std::string _committedText;
    std::string _keptText;
    std::string _lastFailure;
    std::set<std::string> _reportedKeys;
    bool _isDirty = false;
    int _framesUntilRetry = 0;
};

}  // namespace fb
