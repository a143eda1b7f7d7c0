/*
 * Turns JSON text into a `Data` tree and back by way of the nlohmann library. While parsing, open
 * containers wait on a stack; a finished value goes into the innermost one, or becomes the result
 * when none is open. Writing first rebuilds the tree as a value of the library, which then prints
 * it.
 */
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"

namespace fb {

using Json = nlohmann::ordered_json;

/// Builds a `Data` tree from the parser's events.
class JsonReader : public Json::json_sax_t {
public:
    explicit JsonReader(std::string_view file) : _file(std::make_shared<std::string>(file)) {}

    Data result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Data::Map()); }
    bool start_array(size_t) override { return Open(Data::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // `Append` relies on the key being new, so a repeated one has to be caught before it.
        if (_open.back().Find(name)) Fail(fmt::format("the key \"{}\" is given twice", name));
        // The entry starts with a null value, which the next `Put` fills. If that value is a
        // container, the entry is still the last one when it closes, as its contents gather in an
        // item of their own on the stack.
        _open.back().Append(std::move(name));
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        const std::string_view text = error.what();
        Fail(text.substr(text.find(' ') + 1));  // Drops the library's error code.
    }

private:
    // The 201st container inside another fails. Parsing keeps its own stack, but writing,
    // comparing and destroying a tree recurse once per level.
    static constexpr size_t kMaxDepth = 200;

    [[noreturn]] void Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", *_file, problem)); }

    bool Put(Data value) {
        // Containers pass through here when they close, so they get their file as well. The tree
        // shares one string for the name.
        value._file = _file;
        if (_open.empty())
            result = std::move(value);
        else if (_open.back().IsList())
            _open.back()._items.push_back(std::move(value));
        else
            _open.back()._entries.back().value = std::move(value);
        return true;
    }

    bool Open(Data container) {
        if (_open.size() >= kMaxDepth) Fail("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container has to leave the stack before `Put`, which would otherwise take it for its
        // own parent.
        Data container = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(container));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Data> _open;
};

namespace {

Json ToLibrary(const Data& data) {
    constexpr double kLargestExactInteger = 9e15;
    switch (data.GetKind()) {
        case Data::Kind::Null: return nullptr;
        case Data::Kind::Bool: return data.AsBool();
        case Data::Kind::Text: return data.AsText();
        case Data::Kind::Number: {
            const double number = data.AsNumber();
            // 3.0 is written as 3, and 2.5 stays as it is. Below this limit a double holds whole
            // numbers exactly and the cast to an integer cannot overflow; infinity and NaN fail
            // the test.
            const bool isWhole = number == std::trunc(number) && std::abs(number) < kLargestExactInteger;
            return isWhole ? Json(static_cast<int64_t>(number)) : Json(number);
        }
        case Data::Kind::List: {
            Json list = Json::array();
            for (const Data& item : data.Items()) list.push_back(ToLibrary(item));
            return list;
        }
        case Data::Kind::Map: break;
    }
    // The keys are known to differ, so they go straight in, where setting each would search those before it.
    Json map = Json::object();
    Json::object_t& entries = map.get_ref<Json::object_t&>();
    entries.reserve(data.Entries().size());
    for (const auto& [key, value] : data.Entries()) entries.emplace_back(key, ToLibrary(value));
    return map;
}

}  // namespace

Data Data::Parse(std::string_view text, std::string_view file) {
    JsonReader reader(file);
    // The result needs no check: the reader's handlers report bad text by throwing `DataError`
    // through the parser.
    Json::sax_parse(text, &reader, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(reader.result);
}

std::string Data::ToJson(int indent) const {
    // Bytes that are not valid UTF-8 come out as the replacement character, where the library
    // would by default throw.
    return ToLibrary(*this).dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace fb
