#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

/// Bad data. The message is one line that names the file and, where there is one, the field.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value that keeps the order of its keys and remembers which file it came from.
/// Asking for the wrong kind throws `DataError`. A map finds a key in constant time, however many it holds.
class Data {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };
    struct Entry;

    Data();
    Data(bool value);
    Data(double value);
    Data(std::integral auto value) : Data(static_cast<double>(value)) {}
    Data(std::string value);
    Data(const char* value);
    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(const Data&);
    Data& operator=(Data&&) noexcept;
    ~Data();

    static Data List(std::vector<Data> items = {});
    static Data Map();
    /// Reads JSON, with comments. `file` is what errors will call the text.
    static Data Parse(std::string_view text, std::string_view file);
    /// One line of JSON, or several with an `indent` of 0 or more.
    std::string ToJson(int indent = -1) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    /// Empty for a value made in code.
    std::string_view File() const;

    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const std::vector<Data>& Items() const;
    std::vector<Data>& Items();
    const std::vector<Entry>& Entries() const;
    /// Calls `edit` with each value of a map, in order, to change it in place. The keys cannot change: the map finds
    /// them by an index of its own.
    template <class Edit>
    void EditValues(Edit&& edit);

    /// Null when this is no map or lacks the key.
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// The value under `key`, added as null when missing. A null value first becomes a map.
    Data& operator[](std::string_view key);
    bool Erase(std::string_view key);

    /// Lays `top` over this value: maps merge key by key, anything else is replaced.
    void Overlay(const Data& top);

    bool operator==(const Data& other) const;

private:
    friend class JsonReader;

    void Expect(Kind kind) const;
    /// Adds a key that the map does not hold yet, at the end.
    Entry& Append(std::string key);
    /// The slot that holds the key, or the empty one where it would go.
    size_t SlotOf(std::string_view key) const;
    void Index(size_t position);
    void Reindex();

    Kind _kind = Kind::Null;
    double _number = 0;
    std::string _text;
    std::vector<Data> _items;
    std::vector<Entry> _entries;
    // A hash table of the positions of the entries, once a map has more than a few: 0 is an empty slot, and n holds
    // entry n - 1. Its size is a power of two, at least twice the number of entries.
    std::vector<uint32_t> _slots;
    std::shared_ptr<const std::string> _file;
};

struct Data::Entry {
    std::string key;
    Data value;

    bool operator==(const Entry&) const = default;
};

template <class Edit>
void Data::EditValues(Edit&& edit) {
    Expect(Kind::Map);
    for (Entry& entry : _entries) edit(entry.value);
}

/// "a number", "a list" and so on, for messages.
std::string_view Describe(Data::Kind kind);

}  // namespace fb
