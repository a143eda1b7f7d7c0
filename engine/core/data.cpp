/*
 * Holds a tree of values, where a map keeps its entries in the order added and, once it has enough
 * of them, a hash table of their positions beside them. `Append` keeps the table in step as keys
 * arrive, and `Erase` rebuilds it. While the table is empty, `Find` walks the entries instead. The
 * accessors check the kind first and throw, while `Find` just returns null for a value that is no
 * map.
 */
#include "engine/core/data.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <utility>

#include <fmt/core.h>

namespace fb {
namespace {

// Below this many keys a search through them is as quick as the index, which the map then does without.
constexpr size_t kLeastIndexedKeys = 16;

size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

Data::Data() = default;
// A bool lives in the number's field as 0 or 1, so equality needs no case of its own for it.
Data::Data(bool value) : _kind(Kind::Bool), _number(value) {}
Data::Data(double value) : _kind(Kind::Number), _number(value) {}
Data::Data(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
Data::Data(const char* value) : Data(std::string(value)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

Data Data::List(std::vector<Data> items) {
    Data list;
    list._kind = Kind::List;
    list._items = std::move(items);
    return list;
}

Data Data::Map() {
    Data map;
    map._kind = Kind::Map;
    return map;
}

std::string_view Data::File() const { return _file ? std::string_view(*_file) : ""; }

void Data::Expect(Kind kind) const {
    if (_kind != kind)
        throw DataError(fmt::format("{}: expected {}, found {}", File(), Describe(kind), Describe(_kind)));
}

bool Data::AsBool() const {
    Expect(Kind::Bool);
    return _number != 0;
}

double Data::AsNumber() const {
    Expect(Kind::Number);
    return _number;
}

const std::string& Data::AsText() const {
    Expect(Kind::Text);
    return _text;
}

const std::vector<Data>& Data::Items() const {
    Expect(Kind::List);
    return _items;
}

std::vector<Data>& Data::Items() {
    Expect(Kind::List);
    return _items;
}

const std::vector<Data::Entry>& Data::Entries() const {
    Expect(Kind::Map);
    return _entries;
}

const Data* Data::Find(std::string_view key) const {
    if (_slots.empty()) {
        const auto entry = std::ranges::find(_entries, key, &Entry::key);
        return entry == _entries.end() ? nullptr : &entry->value;
    }
    const uint32_t slot = _slots[SlotOf(key)];
    return slot == 0 ? nullptr : &_entries[slot - 1].value;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

Data& Data::operator[](std::string_view key) {
    if (IsNull()) _kind = Kind::Map;
    if (Data* value = Find(key)) return *value;
    // Other kinds hold no entries, so `Find` misses and they end up here, where they throw.
    Expect(Kind::Map);
    return Append(std::string(key)).value;
}

bool Data::Erase(std::string_view key) {
    if (std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; }) == 0) return false;
    // The entries behind the erased one have moved up, so their slots would point one too far.
    Reindex();
    return true;
}

Data::Entry& Data::Append(std::string key) {
    _entries.push_back({std::move(key), {}});
    // The 16th key builds a table of 64 slots. That lasts until the 33rd, since 33 * 2 exceeds 64,
    // and the next table has 256. Below 16 keys the table stays empty, and `Reindex` returns at
    // once.
    if (_entries.size() * 2 > _slots.size())
        Reindex();
    else
        Index(_entries.size() - 1);
    return _entries.back();
}

size_t Data::SlotOf(std::string_view key) const {
    const size_t mask = _slots.size() - 1;
    // The mask works because the size is a power of two. The search below ends because at least
    // half of the slots are empty. The table must not be empty here.
    size_t slot = HashOf(key) & mask;
    while (_slots[slot] != 0 && _entries[_slots[slot] - 1].key != key) slot = (slot + 1) & mask;
    return slot;
}

void Data::Index(size_t position) { _slots[SlotOf(_entries[position].key)] = static_cast<uint32_t>(position + 1); }

void Data::Reindex() {
    _slots.clear();
    if (_entries.size() < kLeastIndexedKeys) return;
    _slots.resize(std::bit_ceil(_entries.size() * 4));
    for (size_t position = 0; position < _entries.size(); ++position) Index(position);
}

void Data::Overlay(const Data& top) {
    if (!IsMap() || !top.IsMap()) {
        *this = top;
        return;
    }
    // The merged map now goes by the file of `top`, while values that `top` does not touch keep
    // their own.
    if (top._file) _file = top._file;
    // A missing key is first added as null, which the nested call then replaces. A null in `top`
    // replaces too: it does not erase the key.
    for (const auto& [key, value] : top._entries) (*this)[key].Overlay(value);
}

bool Data::operator==(const Data& other) const {
    // Entries compare in order, so two maps with the same keys in another order differ. The file
    // plays no part.
    return _kind == other._kind && _number == other._number && _text == other._text && _items == other._items &&
           _entries == other._entries;
}

std::string_view Describe(Data::Kind kind) {
    // Indexed by `Kind`, so the words must stay in the order of its members.
    constexpr std::array kWords{"null", "true or false", "a number", "a text", "a list", "a map"};
    return kWords.at(static_cast<size_t>(kind));
}

}  // namespace fb
