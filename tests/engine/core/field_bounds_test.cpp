/*
 * Reads small JSON records through ListFields and checks that numbers outside the ranges given by
 * Within are refused with a message naming file, path and value. Read parses the text, starts a
 * cursor at "pile" and fills a Pile, whose nested piles go through the same ListFields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/fields.h"

namespace fb {
namespace {

/// A record whose numbers have ranges, in a number, a list, an optional and the records that it holds.
struct Pile {
    int count = 0;
    float weight = 1;
    std::vector<int> levels;
    std::optional<int> bonus;
    std::vector<Pile> inner;

    void ListFields(Fields& fields) {
        // Within applies to the field named just before it, so its place in the chain matters.
        fields("count", count).Within(0, 100)("weight", weight).Within(0.5, 2);
        // The range of a list holds for each element. `inner` has none of its own, since each Pile
        // in it checks its own fields.
        fields("levels", levels).Within(0, 3)("bonus", bonus).Within(-1, 1)("inner", inner);
    }
};

Pile Read(const std::string& text) {
    const Data data = Data::Parse(text, "pile.json");
    Pile pile;
    ReadField(DataCursor(data, "pile"), pile);
    return pile;
}

TEST(FieldBounds, AValueOutsideItsRangeIsAnErrorThatNamesTheFileTheFieldAndTheValue) {
    struct Case {
        const char* text;
        /// The error, or nothing for data that is read.
        const char* error;
    };
    // Both ends belong to the range: 0 and 100 are read, while -5 and 101 are not.
    const Case kCases[] = {
        {R"({"count": 0, "weight": 2, "levels": [0, 3], "bonus": -1})", ""},
        {R"({"count": 100, "weight": 0.5, "bonus": 1})", ""},
        {R"({"count": -5})", "pile.json: pile.count: -5 lies outside 0 to 100"},
        {R"({"count": 101})", "pile.json: pile.count: 101 lies outside 0 to 100"},
        {R"({"weight": 0.25})", "pile.json: pile.weight: 0.25 lies outside 0.5 to 2"},
        {R"({"bonus": 2})", "pile.json: pile.bonus: 2 lies outside -1 to 1"},
        {R"({"levels": [1, 4]})", "pile.json: pile.levels[1]: 4 lies outside 0 to 3"},
        {R"({"levels": [-1]})", "pile.json: pile.levels[0]: -1 lies outside 0 to 3"},
        {R"({"inner": [{}, {"count": 7}, {"levels": [9]}]})",
         "pile.json: pile.inner[2].levels[0]: 9 lies outside 0 to 3"},
    };
    for (const auto& [text, error] : kCases) {
        SCOPED_TRACE(text);
        if (*error)
            EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<DataError>(error));
        else
            EXPECT_NO_THROW(Read(text));
    }
}

TEST(FieldBounds, ARangeOnAFieldWithoutNumbersIsAFaultOfTheProgram) {
    struct Named {
        std::string name;
        void ListFields(Fields& fields) { fields("name", name).Within(0, 1); }
    };
    // The data itself is well formed and the misplaced range is in ListFields, hence a logic_error
    // and not a DataError.
    EXPECT_THROW(FromData<Named>(Data::Parse(R"({"name": "x"})", "named.json")), std::logic_error);
}

}  // namespace
}  // namespace fb
