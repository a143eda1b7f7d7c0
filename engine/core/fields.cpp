/*
 * Reads, writes, describes and copies a record by way of its list of fields, and gives the basic
 * types their codecs. A `DataCursor` links a value to those around it, so that a mismatch deep in
 * the data becomes a `DataError` with the full path. `Fields` is built by chained calls, where
 * `Since` and `Within` apply to the field added last. `Read` stores values as it goes and checks
 * the record's rules last, so a record whose reading threw may be half changed.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "engine/core/palette.h"

namespace fb {

std::string DataCursor::Path() const {
    // Built from the root down: the key "units", then item 2, then the key "name" give
    // units[2].name.
    std::string path = _parent ? _parent->Path() : "";
    if (_index >= 0) return fmt::format("{}[{}]", path, _index);
    return fmt::format("{}{}{}", path, path.empty() || _key.empty() ? "" : ".", _key);
}

void DataCursor::Fail(std::string_view problem) const {
    // Values made in code, such as a map key wrapped for its codec, know no file, so the nearest
    // one around them that does lends its name. The path is still that of this cursor.
    const DataCursor* source = this;
    while (source->data.File().empty() && source->_parent) source = source->_parent;
    std::string message;
    // Empty parts are left out, so an error at the root shows only the file and the problem.
    for (const std::string& place : {std::string(source->data.File()), Path()})
        if (!place.empty()) message += place + ": ";
    throw DataError(message.append(problem));
}

const Data& DataCursor::Expect(Data::Kind kind) const {
    if (data.GetKind() != kind) Fail(fmt::format("expected {}, found {}", Describe(kind), Describe(data.GetKind())));
    return data;
}

int DataCursor::Member(const EnumNames& names) const {
    int number = 0;
    if (data.IsList() && names.AreFlags()) {
        // Flags combine: items that stand for 1 and 4 give 5, and an empty list gives 0. An item
        // is read by this same method, so it may be a name or a number.
        for (size_t i = 0; i < ListSize(); ++i) number |= Item(i).Member(names);
    } else if (data.IsText()) {
        const std::string& name = Text();
        if (const auto named = names.NumberOf(name)) return *named;
        // The key of a map is a text even when it holds a number.
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // The whole text has to be a number: "7" stops at the zero that closes the string, while
        // "7x" stops at the x and fails.
        if (error != std::errc() || *end != 0) Fail(fmt::format("unknown name \"{}\"", name));
    } else {
        ReadField(*this, number);
    }
    // Only numbers get this far, since a known name has returned above.
    if (!names.IsValid(number)) Fail(fmt::format("unknown number {}", number));
    return number;
}

Owner* DataCursor::Reference(const std::type_info& type, bool (*accepts)(Owner*)) const {
    // Null is a valid reference to nothing. A text that leads nowhere is an error.
    if (data.IsNull()) return nullptr;
    Owner* found = resolver ? (*resolver)(Text(), accepts) : nullptr;
    if (!found) Fail(fmt::format("there is no {} at \"{}\"", TypeName(type), Text()));
    return found;
}

std::string Bound::Name() const { return fmt::format("{}", _number); }

void CheckWithin(const DataCursor& at, double value, const Bound& lowest, const Bound& highest) {
    // Both ends count as inside: for a range of 0 to 1, 1 passes and 1.5 does not.
    if (value < lowest.Number() || value > highest.Number())
        at.Fail(fmt::format("{} lies outside {} to {}", value, lowest.Name(), highest.Name()));
}

void ThrowNotSavable(const std::type_info& type) { throw std::logic_error(TypeName(type) + " cannot be saved"); }

Fields::Fields() {
    constexpr size_t kUsualCount = 16;
    _fields.reserve(kUsualCount);
}

Fields& Fields::Since(int format) {
    // Marks the field added last, so there has to be one before this call.
    _fields.back().since = format;
    return *this;
}

// A subclass may drop a field that its base lists.
Fields& Fields::Dropped(std::string_view name, int format) {
    std::erase_if(_fields, [name](const Field& field) { return field.name == name; });
    // The name is remembered so that older data which still holds the field can be read.
    _dropped.push_back({name, format});
    return *this;
}

bool Fields::IsDroppedSince(std::string_view name, std::optional<int> format) const {
    // A field dropped in format 5 is passed over in data of format 4. In format 5, or in data
    // without a format, it counts as unknown.
    return format && std::ranges::any_of(_dropped, [&](const DroppedField& field) {
               return field.name == name && *format < field.format;
           });
}

Fields& Fields::Check(std::function<std::string()> rule) {
    // The rule runs at the end of `Read` and returns the problem, or an empty text when there is
    // none.
    _rules.push_back(std::move(rule));
    return *this;
}

Fields& Fields::Within(Bound lowest, Bound highest) {
    // Field types without numbers have no `numbers` operation, which `CheckRange` would go on to
    // call.
    if (_fields.empty() || !_fields.back().operations->numbers)
        throw std::logic_error("Only a field of numbers has a range");
    _fields.back().range = Range{lowest, highest};
    return *this;
}

void Fields::CheckRange(const DataCursor& at, const Field& field) {
    field.operations->numbers(field.value, [&](double number, int index) {
        // A negative index stands for the value as a whole, any other for an item of a list, so
        // that the error names the very number at fault.
        CheckWithin(index < 0 ? at : at.Item(index), number, field.range->lowest, field.range->highest);
    });
}

void Fields::Read(const DataCursor& at, std::string_view otherKey) const {
    for (const auto& [key, value] : at.Expect(Data::Kind::Map).Entries()) {
        if (!otherKey.empty() && key == otherKey) continue;
        const DataCursor atValue(value, at, key);
        const auto field = std::ranges::find(_fields, key, &Field::name);
        // This has to come before the check for unknown fields, which would refuse what an older
        // format still holds.
        if (field == _fields.end() && IsDroppedSince(key, at.format)) continue;
        if (field == _fields.end()) atValue.Fail("unknown field");
        field->operations->read(atValue, field->value);
        // Only values found in the data are checked, and they are stored by then. A default
        // outside the range goes unnoticed.
        if (field->range) CheckRange(atValue, *field);
    }
    // A field added since may be there all the same: a file keeps the format of its oldest value.
    if (at.format) {
        // A field since format 3 may be missing from data of format 2, but not of format 3. Data
        // without a format may leave out any field, which then keeps its value.
        for (const Field& field : _fields)
            if (field.since <= *at.format && !at.data.Find(field.name))
                at.Fail(fmt::format("\"{}\" is missing", field.name));
    }
    // Rules come after all the fields, as they may compare several of them. The first problem ends
    // the reading.
    for (const auto& rule : _rules)
        if (const std::string problem = rule(); !problem.empty()) at.Fail(problem);
}

void Fields::WriteInto(Data& map) const {
    for (const Field& field : _fields) map[field.name] = field.operations->write(field.value);
}

std::vector<std::string> Fields::Describe(Shapes& shapes, std::string_view record) const {
    std::vector<std::string> lines;
    for (const Field& field : _fields) {
        // Noted ahead of the test below, so `formatsNamed` also learns of fields that are too new
        // to get a line.
        if (field.since > kFirstFormat)
            shapes.formatsNamed.emplace_back(fmt::format("{}.{}", record, field.name), field.since);
        if (field.since > shapes.format) continue;
        std::string line = fmt::format("{}: {}", field.name, field.operations->shape(shapes));
        if (field.range)
            line += fmt::format(", within {} to {}", field.range->lowest.Name(), field.range->highest.Name());
        if (field.since > kFirstFormat) line += fmt::format(", since {}", field.since);
        lines.push_back(std::move(line));
    }
    for (const DroppedField& field : _dropped) {
        shapes.formatsNamed.emplace_back(fmt::format("{}.{}", record, field.name), field.format);
        // For a field dropped in format 5, a description of format 4 still has a line and one of
        // format 5 has none.
        if (shapes.format < field.format) lines.push_back(fmt::format("{}: dropped in {}", field.name, field.format));
    }
    return lines;
}

void Fields::CopyFrom(const Fields& source, const Remap& remap) const {
    // Fields pair up by position and not by name, so both lists must come from records of the same
    // type. A shorter source throws at `at`.
    for (size_t i = 0; i < _fields.size(); ++i)
        _fields[i].operations->copy(source._fields.at(i).value, _fields[i].value, remap);
}

namespace {

void ReadValue(const DataCursor& at, bool& value) { value = at.Expect(Data::Kind::Bool).AsBool(); }
void ReadValue(const DataCursor& at, double& value) { value = at.Expect(Data::Kind::Number).AsNumber(); }
void ReadValue(const DataCursor& at, std::string& value) { value = at.Text(); }
void ReadValue(const DataCursor& at, Data& value) { value = at.data; }

template <OneOf<int, float> Number>
void ReadValue(const DataCursor& at, Number& value) {
    const double number = at.Expect(Data::Kind::Number).AsNumber();
    // Written as a negation so that NaN, which fails both comparisons, is refused too. The check
    // must precede the cast below, which is undefined for numbers that do not fit.
    if (!(number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max()))
        at.Fail("the number is out of range");
    if (std::is_integral_v<Number> && number != std::trunc(number)) at.Fail("expected a whole number");
    value = static_cast<Number>(number);
}

template <int kSize>
void ReadValue(const DataCursor& at, glm::vec<kSize, float>& vector) {
    // A single number fills the whole vector: 2 reads as 2, 2, 2. A list needs exactly as many
    // numbers as the vector has parts.
    if (!at.data.IsNumber() && at.ListSize() != kSize) at.Fail(fmt::format("expected {} numbers", kSize));
    for (int i = 0; i < kSize; ++i) ReadValue(at.data.IsNumber() ? at : at.Item(i), vector[i]);
}

template <class Vector>
Vector ReadVector(const DataCursor& at) {
    Vector vector{};
    ReadValue(at, vector);
    return vector;
}

void ReadValue(const DataCursor& at, Quat& rotation) {
    if (at.ListSize() == 4) {
        const auto parts = ReadVector<Vec4>(at);
        // The data lists x, y, z, w, but the constructor takes w first.
        rotation = {parts.w, parts.x, parts.y, parts.z};
    } else {
        // Any other length has to read as the three numbers that `Euler` takes.
        rotation = Euler(ReadVector<Vec3>(at));
    }
}

void ReadValue(const DataCursor& at, Color& color) {
    if (at.data.IsList()) {
        // Three numbers leave the color opaque, with an alpha of 1. Any other length must be four.
        const Vec4 parts = at.ListSize() == 3 ? Vec4(ReadVector<Vec3>(at), 1) : ReadVector<Vec4>(at);
        color = {parts.x, parts.y, parts.z, parts.w};
    } else {
        color = ReadColorText(at);
    }
}

// Serves the types that convert to `Data` by themselves. The overloads below win for floats,
// vectors, rotations and colors.
Data WriteValue(const auto& value) { return value; }

/// Writes 0.1 and not 0.10000000149011612: the shortest number that reads back as the same float.
Data WriteValue(float value) {
    char digits[32];
    double shortest = 0;
    // Without a precision, `to_chars` gives the fewest digits that identify the float. Reading
    // these as a double gives 0.1 itself and not the float's neighbour of it.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, shortest);
    // For the largest float the shortest digits round up to a double just above it, which
    // `ReadValue` would refuse as out of range. The float itself is written then, as it is for
    // infinity and NaN.
    return std::abs(shortest) <= std::numeric_limits<float>::max() ? shortest : value;
}

template <int kSize>
Data WriteValue(const glm::vec<kSize, float>& vector) {
    Data list = Data::List();
    for (int i = 0; i < kSize; ++i) list.Items().push_back(WriteValue(vector[i]));
    return list;
}

// The same order as `ReadValue` expects, with w last.
Data WriteValue(const Quat& q) { return WriteValue(Vec4{q.x, q.y, q.z, q.w}); }
Data WriteValue(const Color& color) { return WriteValue(Vec4{color.r, color.g, color.b, color.a}); }

}  // namespace

template <OneOf<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Data> T>
void FieldCodec<T>::Read(const DataCursor& at, T& value) {
    ReadValue(at, value);
}

template <OneOf<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Data> T>
Data FieldCodec<T>::Write(const T& value) {
    return WriteValue(value);
}

// The bodies above are visible only here, so these lines make the code that other files link to. A
// new basic type needs a line here, a place in both lists of types and a `ReadValue` that takes
// it.
template struct FieldCodec<bool>;
template struct FieldCodec<int>;
template struct FieldCodec<float>;
template struct FieldCodec<double>;
template struct FieldCodec<std::string>;
template struct FieldCodec<Vec2>;
template struct FieldCodec<Vec3>;
template struct FieldCodec<Vec4>;
template struct FieldCodec<Quat>;
template struct FieldCodec<Color>;
template struct FieldCodec<Data>;

}  // namespace fb
