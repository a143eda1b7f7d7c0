#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/storage/save_store.h"

// What the models of units and buildings do alike with their lists of entity records.

namespace fb {

template <class T>
using Records = std::vector<std::shared_ptr<T>>;

/// A stored list of records, none of which may be null.
template <class T>
struct StoredRecords {
    Records<T> records;
};

template <class T>
struct FieldCodec<StoredRecords<T>> {
    static void Read(const DataCursor& at, StoredRecords<T>& stored) {
        ReadField(at, stored.records);
        for (size_t i = 0; i < stored.records.size(); ++i)
            if (!stored.records[i]) at.Item(i).Fail("a record must not be null");
    }
    static Data Write(const StoredRecords<T>& stored) { return ToData(stored.records); }
    static std::string Shape(Shapes& shapes) { return shapes.Of<Records<T>>(); }
};

/// Throws `DataError` when the stored list has the wrong shape.
template <class T>
Records<T> LoadRecords(std::string_view key) {
    Records<T> records = SaveStore::Load<StoredRecords<T>>(key).records;
    // The run that saved these may have had this run's seed, and new records must not get their ids.
    for (const auto& record : records) Random::MixIntoGuids(record->id);
    return records;
}

/// Saves each record at the pose that its scene object has now.
template <class T>
void SaveRecordsWithPoses(std::string_view key, const Records<T>& records) {
    for (const auto& record : records)
        if (record->gameObjectRef) record->CacheLocalTransformToVo();
    SaveStore::Save(key, records);
}

/// The first record of which `member` has that value, or null.
template <class T>
std::shared_ptr<T> FindRecord(const Records<T>& records, auto member, const auto& value) {
    const auto found = std::ranges::find(records, value, member);
    return found == records.end() ? nullptr : *found;
}

template <class T>
const std::shared_ptr<T>& Required(const std::shared_ptr<T>& record) {
    if (!record) throw std::invalid_argument("The " + TypeName<T>() + " is missing");
    return record;
}

/// Removes the first record with the same id, if there is one.
template <class T>
void EraseRecord(Records<T>& records, const std::shared_ptr<T>& record) {
    const auto found = std::ranges::find(records, Required(record)->id, &T::id);
    if (found != records.end()) records.erase(found);
}

}  // namespace fb
