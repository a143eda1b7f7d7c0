#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/enum_names.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/type_table.h"

// A record or component lists its fields once, and that list drives loading, saving and copying:
//
//     void Turret::ListFields(Fields& fields) {
//         Weapon::ListFields(fields);
//         fields("range", range)("muzzle", _muzzle);
//     }
//
// A member that is not listed is neither saved nor copied. A field that the data does not give keeps its value; a key
// that no field takes is an error. A stored value is read by the rules of its file's format instead (see `Since`). A
// field can be:
//   bool, int, float, double, string
//   Vec2, Vec3     [x, y, z], or one number for all
//   Quat           Euler degrees [x, y, z], or [x, y, z, w]
//   Color          a name from the palette, "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//   an enumeration that has `NamesOf`
//   anything with `ListFields`, also through a shared_ptr. A class tree gives its root a
//                  `static const TypeTable<Root>& Subclasses()`, and its data a "type" key.
//   vector, set, optional, and map keyed by a string or an enumeration
//   Handle         the path of an object in the same template or scene (see engine/scene/templates.h)
//   Data           as it stands
//   anything else for which `FieldCodec` is specialised
//
// A field of numbers (a number, or a vector or optional of them) may state the range that the game keeps it in:
//
//     fields("amount", amount).Within(0, kLargestAmount)("level", level).Within(0, kLargestCount);
//
// A value outside is a `DataError` that names the field and the value.

namespace fb {

/// One end of the range of a field.
class Bound {
public:
    constexpr Bound(double number) : _number(number) {}

    constexpr double Number() const { return _number; }
    /// The number as a picture of the stored values shows it.
    std::string Name() const;

private:
    double _number = 0;
};

/// A value being read, and the way to it, so that an error can name the file and the field.
class DataCursor {
public:
    /// Finds the thing at `path` for which `accepts` holds.
    using Resolver = std::function<Owner*(std::string_view path, bool (*accepts)(Owner*))>;

    explicit DataCursor(const Data& data, std::string_view name = "") : data(data), _key(name) {}
    /// A value below `parent`. The cursor must not outlive `parent` or `key`.
    DataCursor(const Data& data, const DataCursor& parent, std::string_view key, int index = -1)
        : data(data), resolver(parent.resolver), format(parent.format), _parent(&parent), _key(key), _index(index) {}

    /// Throws a `DataError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;
    const Data& Expect(Data::Kind kind) const;
    const std::string& Text() const { return Expect(Data::Kind::Text).AsText(); }
    size_t ListSize() const { return Expect(Data::Kind::List).Items().size(); }
    DataCursor Item(size_t index) const { return {data.Items().at(index), *this, "", static_cast<int>(index)}; }

    /// Reads a member of an enumeration.
    int Member(const EnumNames& names) const;
    /// Reads a reference. Null data gives null; a path that leads nowhere fails.
    Owner* Reference(const std::type_info& type, bool (*accepts)(Owner*)) const;

    const Data& data;
    const Resolver* resolver = nullptr;
    /// For a value that the game stored, the format of the saves in which it was written. Data files have none.
    std::optional<int> format;

private:
    std::string Path() const;

    const DataCursor* _parent = nullptr;
    std::string_view _key;
    int _index = -1;
};

/// Throws a `DataError` about `value` at `at` when it lies outside the two ends.
void CheckWithin(const DataCursor& at, double value, const Bound& lowest, const Bound& highest);

/// What the stored values of some types hold at one format, in words: each record once, with the fields that a value of
/// that format holds in the order listed, their shapes and ranges, and the formats that added or dropped them. A test
/// holds it against a picture, so that no saved record changes unnoticed.
class Shapes {
public:
    explicit Shapes(int format) : format(format) {}

    /// The shape of a value of type `T`, such as "list of UnitVo"; each record that it names is described once.
    template <class T>
    std::string Of();
    /// Describes the record that `holder` is, under `name`, unless it has been.
    template <class T>
    void Describe(std::string name, const T& holder);

    const int format;
    /// Each record's fields, one line each, by the record's name.
    std::map<std::string, std::vector<std::string>> records;
    /// Each `Since` and `Dropped` that names a format, as "Record.field: format".
    std::vector<std::pair<std::string, int>> formatsNamed;
};

/// Gives the copy of something that was copied along with a field's holder, and anything else as it is.
using Remap = std::function<Owner*(Owner*)>;

/// How one type of field is read and written:
///     static void Read(const DataCursor& at, T& value);
///     static Data Write(const T& value);                            // optional: without it, T cannot be saved
///     static void Copy(const T& from, T& to, const Remap& remap);   // optional: without it, T is assigned
template <class T>
struct FieldCodec;

[[noreturn]] void ThrowNotSavable(const std::type_info& type);

template <class T>
void ReadField(const DataCursor& at, T& value) {
    FieldCodec<T>::Read(at, value);
}

template <class T>
Data ToData([[maybe_unused]] const T& value) {
    if constexpr (requires { FieldCodec<T>::Write(value); })
        return FieldCodec<T>::Write(value);
    else
        ThrowNotSavable(typeid(T));
}

template <class T>
void CopyField(const T& from, T& to, [[maybe_unused]] const Remap& remap) {
    if constexpr (requires { FieldCodec<T>::Copy(from, to, remap); })
        FieldCodec<T>::Copy(from, to, remap);
    else
        to = from;
}

/// Throws `DataError` when the data has the wrong shape. `name` starts the field's path in that error.
template <class T>
T FromData(const Data& data, std::string_view name = "") {
    T value{};
    ReadField(DataCursor(data, name), value);
    return value;
}

/// A copy of the listed fields that shares no record with the original and keeps each record's run-time type.
template <class T>
T DeepCopy(const T& original) {
    T copy{};
    CopyField(original, copy, nullptr);
    return copy;
}

/// What `ListFields` is handed.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        static constexpr Operations kOperations{
            [](const DataCursor& at, void* field) { ReadField(at, *static_cast<T*>(field)); },
            [](const void* field) { return ToData(*static_cast<const T*>(field)); },
            [](const void* from, void* to, const Remap& remap) {
                CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
            },
            NumbersOf<T>(), [](Shapes& shapes) { return shapes.Of<T>(); }};
        _fields.push_back({name, &value, &kOperations});
        return *this;
    }

    /// The format of the saves that added the field listed last. A stored value of an earlier format lacks it, and
    /// the field keeps its value; one of this format or later must hold it, as it must hold every field:
    ///     fields("x", x)("shield", shield).Since(2).Dropped("armour", 2);
    /// Without it, a field is in every format. Data files may leave any field out.
    Fields& Since(int format);
    /// A field that stored values held until the format that removed it: one of an earlier format may hold it, and it
    /// is skipped; anywhere else it is an unknown field. One of that name listed before is no longer listed.
    Fields& Dropped(std::string_view name, int format);

    /// Adds a rule that is applied once the fields have been read. It returns what is wrong, or nothing.
    Fields& Check(std::function<std::string()> rule);
    /// The range of the field listed last, checked as it is read.
    Fields& Within(Bound lowest, Bound highest);

    template <class T>
    static Fields Of(const T& holder) {
        Fields fields;
        const_cast<T&>(holder).ListFields(fields);
        return fields;
    }

    /// `otherKey` is a key of the map that the caller has dealt with.
    void Read(const DataCursor& at, std::string_view otherKey = "") const;
    void WriteInto(Data& map) const;
    void CopyFrom(const Fields& source, const Remap& remap) const;
    /// One line for each field that a stored value of `shapes.format` holds, and for each that it may hold and a later
    /// format dropped.
    std::vector<std::string> Describe(Shapes& shapes, std::string_view record) const;

private:
    /// Calls `check` with each number that the field holds, and its place, or -1 for the field itself.
    using Numbers = void (*)(const void*, const std::function<void(double, int)>& check);
    struct Operations {
        void (*read)(const DataCursor&, void*);
        Data (*write)(const void*);
        void (*copy)(const void*, void*, const Remap&);
        Numbers numbers;
        std::string (*shape)(Shapes&);
    };
    struct Range {
        Bound lowest;
        Bound highest;
    };
    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
        int since = kFirstFormat;
        std::optional<Range> range = std::nullopt;
    };
    struct DroppedField {
        std::string_view name;
        int format;
    };
    static constexpr int kFirstFormat = 1;

    bool IsDroppedSince(std::string_view name, std::optional<int> format) const;

    template <class T>
    static constexpr Numbers NumbersOf() {
        using Check = const std::function<void(double, int)>&;
        if constexpr (IsNumber<T>) {
            return [](const void* field, Check check) { check(*static_cast<const T*>(field), -1); };
        } else if constexpr (IsNumberVector<T>::value) {
            return [](const void* field, Check check) {
                const T& numbers = *static_cast<const T*>(field);
                for (size_t i = 0; i < numbers.size(); ++i) check(numbers[i], static_cast<int>(i));
            };
        } else if constexpr (IsOptionalNumber<T>::value) {
            return [](const void* field, Check check) {
                if (const T& value = *static_cast<const T*>(field)) check(*value, -1);
            };
        } else {
            return nullptr;
        }
    }
    template <class T>
    static constexpr bool IsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
    template <class T>
    struct IsNumberVector : std::false_type {};
    template <class T>
    struct IsNumberVector<std::vector<T>> : std::bool_constant<IsNumber<T>> {};
    template <class T>
    struct IsOptionalNumber : std::false_type {};
    template <class T>
    struct IsOptionalNumber<std::optional<T>> : std::bool_constant<IsNumber<T>> {};
    static void CheckRange(const DataCursor& at, const Field& field);

    Fields();

    std::vector<Field> _fields;
    std::vector<DroppedField> _dropped;
    std::vector<std::function<std::string()>> _rules;
};

}  // namespace fb

#include "engine/core/field_codecs.h"  // IWYU pragma: export

namespace fb {

template <class T>
std::string Shapes::Of() {
    if constexpr (requires { FieldCodec<T>::Shape(*this); }) {
        return FieldCodec<T>::Shape(*this);
    } else if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<T, int>) {
        return "int";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, double>) {
        return "number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "text";
    } else if constexpr (OneOf<T, Vec2, Vec3, Vec4>) {
        return std::to_string(T::length()) + " numbers";
    } else if constexpr (std::is_same_v<T, Quat>) {
        return "rotation";
    } else if constexpr (std::is_same_v<T, Color>) {
        return "colour";
    } else if constexpr (std::is_same_v<T, Data>) {
        return "any data";
    } else if constexpr (requires(T holder, Fields & fields) { holder.ListFields(fields); }) {
        if constexpr (std::is_default_constructible_v<T>) Describe(TypeName<T>(), T{});
        return TypeName<T>();
    } else {
        return TypeName<T>();
    }
}

template <class T>
void Shapes::Describe(std::string name, const T& holder) {
    if (records.contains(name)) return;
    // Named before its fields are, so that a record that holds its own kind ends.
    records[name];
    records[name] = Fields::Of(holder).Describe(*this, name);
}

}  // namespace fb
