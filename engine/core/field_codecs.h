/*
 * Translates the types of fields to and from `Data` and copies them between records, with one
 * specialisation of `FieldCodec` per family of types. Containers hand their elements on to
 * `ReadField`, `ToData` and `CopyField`, which is how they nest. Reading goes through a cursor
 * that knows its place in the data and reports errors there. Copying passes a `Remap` down to the
 * handles, the one place that uses it.
 */
#pragma once

// The field types that every list can use. Include "engine/core/fields.h", not this file.

namespace fb {

template <class T, class... Types>
concept OneOf = (std::is_same_v<T, Types> || ...);

// The bodies are in fields.cpp, which also instantiates them by name. A type added to this list
// needs an instantiation there too, or programs that use it will not link.
template <OneOf<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Data> T>
struct FieldCodec<T> {
    static void Read(const DataCursor& at, T& value);
    static Data Write(const T& value);
};

template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
    // The default value is there only to pick the overload of `NamesOf` by its type.
    static void Read(const DataCursor& at, T& value) { value = static_cast<T>(at.Member(NamesOf(T{}))); }
    // Stored as a number, so a member can be renamed without harm to existing data, but not
    // renumbered.
    static Data Write(T value) { return static_cast<int>(value); }
};

// A type that lists its fields is stored as a plain map, with no type tag. Reading changes the
// value in place, so fields that the data may leave out keep what they had.
template <class T>
requires requires(T holder, Fields& fields) { holder.ListFields(fields); }
struct FieldCodec<T> {
    static void Read(const DataCursor& at, T& value) { Fields::Of(value).Read(at); }
    static Data Write(const T& value) {
        Data map = Data::Map();
        Fields::Of(value).WriteInto(map);
        return map;
    }
    static void Copy(const T& from, T& to, const Remap& remap) { Fields::Of(to).CopyFrom(Fields::Of(from), remap); }
};

/// A record. Reading into one that exists, and has the right type, changes only the fields that the data gives.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static constexpr bool kHasSubclasses = requires { T::Subclasses(); };
    static constexpr std::string_view kTypeKey = "type";

    static void Read(const DataCursor& at, std::shared_ptr<T>& record) {
        if (at.data.IsNull()) return record.reset();
        if constexpr (kHasSubclasses) {
            const Data* tag = at.data.Find(kTypeKey);
            // The game writes the type of every record that it stores.
            if (!tag && at.format && at.data.IsMap()) at.Fail('"' + std::string(kTypeKey) + "\" is missing");
            if (tag) {
                // A cursor of its own for the tag, so that errors about it end their path in
                // "type".
                const DataCursor atTag(*tag, at, kTypeKey);
                const auto* row = T::Subclasses().Find(atTag.Text());
                if (!row) atTag.Fail("unknown type \"" + tag->AsText() + '"');
                // A record of exactly this type is kept along with the fields that the data does
                // not mention. Any other is replaced by a fresh one, even if its type derives from
                // the right one.
                if (!record || typeid(*record) != *row->type) record = Make(*row);
                // The table may list types that are no `T`. For those `Make` returns null.
                if (!record) atTag.Fail(tag->AsText() + " is no " + TypeName<T>());
            }
        }
        // With neither a tag nor a record, a concrete `T` can still be made. An abstract one
        // cannot, which leads to the failure below.
        if constexpr (!std::is_abstract_v<T>) {
            if (!record) record = std::make_shared<T>();
        }
        if (!record) at.Fail("the type is missing");
        // The tag is not in the field list, so `Fields::Read` is told to pass over it and not to
        // call it unknown.
        Fields::Of(*record).Read(at, kHasSubclasses ? kTypeKey : "");
    }

    static std::string Shape(Shapes& shapes) {
        if constexpr (kHasSubclasses) {
            std::string names;
            for (const auto& row : T::Subclasses().Rows()) {
                // The table is the root's, and a record that is no `T` is no value of this field.
                const auto made = row.make();
                if (!dynamic_cast<const T*>(made.get())) continue;
                shapes.Describe(row.name, *made);
                names += (names.empty() ? "" : ", ") + row.name;
            }
            return "one of " + names;
        } else {
            return shapes.Of<T>();
        }
    }

    static Data Write(const std::shared_ptr<T>& record) {
        if (!record) return {};
        Data map = Data::Map();
        // Names the type that the record really has, not `T`. Maps keep their order, so the tag
        // comes out ahead of the fields.
        if constexpr (kHasSubclasses) map[kTypeKey] = T::Subclasses().RowOf(typeid(*record)).name;
        Fields::Of(*record).WriteInto(map);
        return map;
    }

    // Makes a new record even when `to` holds one already, so the two sides never share it.
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Remap& remap) {
        if (!from) return to.reset();
        if constexpr (kHasSubclasses)
            to = Make(T::Subclasses().RowOf(typeid(*from)));
        else
            to = std::make_shared<T>();
        // Both records have the same actual type by now, so their field lists line up, which
        // `CopyFrom` relies on.
        Fields::Of(*to).CopyFrom(Fields::Of(*from), remap);
    }

private:
    static std::shared_ptr<T> Make(const auto& row) {
        // The cast gives null when the new record is no `T`, and the record is then freed.
        return std::dynamic_pointer_cast<T>(std::shared_ptr(row.make()));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const DataCursor& at, std::vector<T>& items) {
        // A new vector and not a resized one: old elements would otherwise show through where the
        // data leaves fields out.
        items = std::vector<T>(at.ListSize());
        for (size_t i = 0; i < items.size(); ++i) ReadField(at.Item(i), items[i]);
    }
    static std::string Shape(Shapes& shapes) { return "list of " + shapes.Of<T>(); }
    static Data Write(const std::vector<T>& items) {
        Data list = Data::List();
        for (const T& item : items) list.Items().push_back(ToData(item));
        return list;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], remap);
    }
};

template <class T>
struct FieldCodec<std::set<T>> {
    static void Read(const DataCursor& at, std::set<T>& members) {
        // Read as a list first, so duplicates merge without an error: 3, 1, 3 becomes the set 1,
        // 3, and is written back in that order.
        std::vector<T> items;
        ReadField(at, items);
        members = {items.begin(), items.end()};
    }
    static std::string Shape(Shapes& shapes) { return "set of " + shapes.Of<T>(); }
    static Data Write(const std::set<T>& members) { return ToData(std::vector<T>(members.begin(), members.end())); }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const DataCursor& at, std::optional<T>& value) {
        if (at.data.IsNull()) return value.reset();
        // A value that is there already is read into, so a record keeps the fields not given. An
        // empty one starts from the default.
        ReadField(at, value ? *value : value.emplace());
    }
    static std::string Shape(Shapes& shapes) { return "none or " + shapes.Of<T>(); }
    static Data Write(const std::optional<T>& value) { return value ? ToData(*value) : Data(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
        if (!from) return to.reset();
        CopyField(*from, to.emplace(), remap);
    }
};

template <class Key, class T, class Less>
struct FieldCodec<std::map<Key, T, Less>> {
    using Map = std::map<Key, T, Less>;

    static void Read(const DataCursor& at, Map& map) {
        // The data replaces the whole map; entries from before do not survive.
        map.clear();
        for (const auto& [name, value] : at.Expect(Data::Kind::Map).Entries()) {
            Key key{};
            // Keys in the data are always text, so the name is wrapped as a value for the key's
            // own codec to read.
            ReadField(DataCursor(Data(name), at, name), key);
            // An enum key given once by name and once by number leads to the same entry, and the
            // later value is read over the earlier.
            ReadField(DataCursor(value, at, name), map[key]);
        }
    }
    static std::string Shape(Shapes& shapes) { return "map of " + shapes.Of<Key>() + " to " + shapes.Of<T>(); }
    static Data Write(const Map& map) {
        Data data = Data::Map();
        for (const auto& [key, value] : map) {
            const Data name = ToData(key);
            // Keys that are not text become their JSON: an enum member with the number 2 is stored
            // under "2", which `DataCursor::Member` reads back as a number.
            data[name.IsText() ? name.AsText() : name.ToJson()] = ToData(value);
        }
        return data;
    }
    static void Copy(const Map& from, Map& to, const Remap& remap) {
        to.clear();
        for (const auto& [key, value] : from) CopyField(value, to[key], remap);
    }
};

template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(const DataCursor& at, Handle<T>& handle) {
        // The lambda tells the resolver which owners will do. Null data gives a null owner, which
        // the cast turns into an empty handle.
        handle = dynamic_cast<T*>(at.Reference(typeid(T), [](Owner* found) { return !!dynamic_cast<T*>(found); }));
    }
    static void Copy(const Handle<T>& from, Handle<T>& to, const Remap& remap) {
        // With a remap the handle moves to whatever that returns for the old target. Without one,
        // both handles point at the same object. An empty handle is not passed to the remap.
        to = from && remap ? dynamic_cast<T*>(remap(dynamic_cast<Owner*>(from.Get()))) : from.Get();
    }
};

}  // namespace fb
