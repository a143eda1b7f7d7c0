#pragma once

#include <memory>
#include <string_view>

#include "engine/core/fields.h"

namespace fb {

/// The part of `SaveSystem` that does not depend on the record's type.
class SaveFile {
public:
    static void Write(std::string_view filename, std::string_view typeName, const Data& record);
    /// Null data when there is no such file.
    static Data Read(std::string_view filename, std::string_view typeName);
};

/// Keeps one record, with all its listed fields, in "<filename>.mvc" in the data folder. The game's own progress goes
/// to the `SaveStore` instead. A name that leads out of the folder throws `std::invalid_argument`.
template <class T>
class SaveSystem {
public:
    /// Replaces the whole file, or throws and leaves it as it was.
    static void Save(const std::shared_ptr<T>& data, std::string_view filename) {
        SaveFile::Write(filename, TypeName<T>(), ToData(data));
    }

    /// Null when nothing was saved. A damaged file, or one of another type, throws `DataError`.
    static std::shared_ptr<T> Load(std::string_view filename) {
        return FromData<std::shared_ptr<T>>(SaveFile::Read(filename, TypeName<T>()), filename);
    }
};

}  // namespace fb
