/*
 * Parses JSON texts of many sizes into Data and checks that a repeated key is refused and that
 * order and lookup survive changes. ObjectOfKeys builds texts in which "kN" holds N, so a test can
 * tell the expected value from the key alone, and KeysOf reads the order back. The last test
 * erases, re-adds, copies, overlays and re-reads a map and compares it with a plain vector of keys
 * kept beside it.
 */
#include "engine/core/data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

namespace fb {
namespace {

/// The keys of a map, in its order.
std::vector<std::string> KeysOf(const Data& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.Entries()) keys.push_back(key);
    return keys;
}

/// An object of `count` keys "k0", "k1" ..., each holding its number, and then whatever `more` adds.
std::string ObjectOfKeys(int count, std::string_view more = "") {
    std::string text = "{";
    for (int number = 0; number < count; ++number)
        text += fmt::format("{}\"k{}\": {}", number ? ", " : "", number, number);
    return fmt::format("{}{}}}", text, more);
}

TEST(Data, AKeyGivenTwiceStopsTheReadingWithOneLineThatNamesTheFileAndTheKey) {
    // The long cases repeat a key at the very end of a large map, so the first "k0", or a late one
    // such as "k4321", must still be known after thousands of others. The message gives only the
    // key itself, also when its map is nested.
    const std::pair<std::string, std::string_view> kCases[] = {
        {R"({"a": 1, "a": 2})", "a"},
        {R"({"a": {"b": 1, "c": [], "b": null}})", "b"},
        {R"([{"x": 1}, {"y": 1, "x": 2, "x": 3}])", "x"},
        {ObjectOfKeys(5000, R"(, "k0": 1)"), "k0"},
        {ObjectOfKeys(5000, R"(, "k4321": {})"), "k4321"},
        {ObjectOfKeys(20, R"(, "k19": 1)"), "k19"},
        {fmt::format(R"({{"inner": {}, "last": 1}})", ObjectOfKeys(3000, R"(, "k2999": 1)")), "k2999"},
    };
    for (const auto& [text, key] : kCases) {
        EXPECT_THAT([&] { Data::Parse(text, "big.json"); },
                    testing::ThrowsMessage<DataError>(fmt::format("big.json: the key \"{}\" is given twice", key)))
            << text.substr(0, 60);
    }
}

TEST(Data, TheSameKeyInDifferentMapsIsNoRepetition) {
    const Data data = Data::Parse(
        fmt::format(R"({{"a": {{"x": 1}}, "b": {{"x": 2}}, "c": {}}})", ObjectOfKeys(100, R"(, "x": 3)")), "good.json");
    EXPECT_EQ(data.Find("a")->Find("x")->AsNumber(), 1);
    EXPECT_EQ(data.Find("b")->Find("x")->AsNumber(), 2);
    EXPECT_EQ(data.Find("c")->Find("x")->AsNumber(), 3);
}

TEST(Data, AMapOfAnySizeKeepsTheOrderOfItsKeysAndFindsEachThroughEveryChange) {
    for (const int count : {3, 15, 16, 17, 40, 1000}) {
        SCOPED_TRACE(count);
        Data map = Data::Parse(ObjectOfKeys(count), "map.json");
        std::vector<std::string> keys = KeysOf(map);
        ASSERT_EQ(keys.size(), size_t(count));
        // The size is asserted first because this loop indexes `keys` up to `count`.
        for (int number = 0; number < count; ++number) ASSERT_EQ(keys[number], fmt::format("k{}", number));

        // Every third key goes, and comes back at the end.
        for (int number = 0; number < count; number += 3) EXPECT_TRUE(map.Erase(fmt::format("k{}", number)));
        EXPECT_FALSE(map.Erase("k0"));
        for (int number = 0; number < count; ++number) {
            const Data* value = map.Find(fmt::format("k{}", number));
            ASSERT_EQ(value == nullptr, number % 3 == 0) << number;
            if (value) {
                EXPECT_EQ(value->AsNumber(), number);
            }
        }
        // Indexing with a missing key adds it at the end. The sign marks the new entry: k3 held 3
        // before and holds -3 now.
        for (int number = 0; number < count; number += 3) map[fmt::format("k{}", number)] = -number;
        // The vector goes through the same change by hand: for a count of 3 the expected order is
        // k1, k2, k0.
        std::erase_if(keys, [&](const std::string& key) { return std::stoi(key.substr(1)) % 3 == 0; });
        for (int number = 0; number < count; number += 3) keys.push_back(fmt::format("k{}", number));
        EXPECT_EQ(KeysOf(map), keys);

        // Copies, an overlay and a round trip through the text find the same keys.
        const Data copy = map;
        Data under = Data::Map();
        under["first"] = true;
        // The overlay must replace this text with the number from `map`, so only "first" is left
        // over as the one extra entry.
        under["k1"] = "under";
        under.Overlay(map);
        const Data reread = Data::Parse(map.ToJson(), "map.json");
        EXPECT_EQ(reread, map);
        EXPECT_EQ(KeysOf(reread), keys);
        EXPECT_EQ(KeysOf(under).front(), "first");
        EXPECT_EQ(under.Entries().size(), keys.size() + 1);
        for (int number = 0; number < count; ++number) {
            const std::string key = fmt::format("k{}", number);
            const double expected = number % 3 == 0 ? -number : number;
            EXPECT_EQ(map.Find(key)->AsNumber(), expected) << key;
            EXPECT_EQ(copy.Find(key)->AsNumber(), expected) << key;
            EXPECT_EQ(reread.Find(key)->AsNumber(), expected) << key;
            EXPECT_EQ(under.Find(key)->AsNumber(), expected) << key;
        }
        // "k" is a prefix of every key and the next key is one past the last, so only an exact
        // match may count as found.
        EXPECT_FALSE(map.Find("k"));
        EXPECT_FALSE(map.Find(fmt::format("k{}", count)));
    }
}

}  // namespace
}  // namespace fb
