#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/fields.h"

namespace fb {
namespace {

/// A record whose numbers have ranges: fixed ones, and one that the reader gives as "top".
struct Pile {
    int count = 0;
    float weight = 1;
    std::vector<int> levels;
    std::optional<int> bonus;
    std::vector<Pile> inner;

    void ListFields(Fields& fields) {
        fields("count", count).Within(0, 100)("weight", weight).Within(0.5, 2);
        fields("levels", levels).Within(0, Limit("top"))("bonus", bonus).Within(-1, 1)("inner", inner);
    }
};

Pile Read(const std::string& text, const Limits* limits) {
    const Data data = Data::Parse(text, "pile.json");
    DataCursor at(data, "pile");
    at.limits = limits;
    Pile pile;
    ReadField(at, pile);
    return pile;
}

TEST(FieldBounds, AValueOutsideItsRangeIsAnErrorThatNamesTheFileTheFieldAndTheValue) {
    const Limits kLimits{{"top", 3}};
    struct Case {
        const char* text;
        /// The reader's limits, or none, as the data that gives them is read.
        const Limits* limits;
        /// The error, or nothing for data that is read.
        const char* error;
    };
    const Case kCases[] = {
        {R"({"count": 0, "weight": 2, "levels": [0, 3], "bonus": -1})", &kLimits, ""},
        {R"({"count": 100, "weight": 0.5, "bonus": 1})", nullptr, ""},
        {R"({"count": -5})", &kLimits, "pile.json: pile.count: -5 lies outside 0 to 100"},
        {R"({"count": 101})", nullptr, "pile.json: pile.count: 101 lies outside 0 to 100"},
        {R"({"weight": 0.25})", nullptr, "pile.json: pile.weight: 0.25 lies outside 0.5 to 2"},
        {R"({"bonus": 2})", nullptr, "pile.json: pile.bonus: 2 lies outside -1 to 1"},
        {R"({"levels": [1, 4]})", &kLimits, "pile.json: pile.levels[1]: 4 lies outside 0 to 3"},
        {R"({"levels": [-1]})", nullptr, "pile.json: pile.levels[0]: -1 lies outside 0 to any"},
        // Without limits the reader holds the field to its fixed end alone.
        {R"({"levels": [1, 4]})", nullptr, ""},
        {R"({"inner": [{}, {"count": 7}, {"levels": [9]}]})", &kLimits,
         "pile.json: pile.inner[2].levels[0]: 9 lies outside 0 to 3"},
    };
    for (const auto& [text, limits, error] : kCases) {
        SCOPED_TRACE(text);
        if (*error)
            EXPECT_THAT([&] { Read(text, limits); }, testing::ThrowsMessage<DataError>(error));
        else
            EXPECT_NO_THROW(Read(text, limits));
    }
}

TEST(FieldBounds, ALimitThatTheReaderLacksOrAFieldWithoutNumbersIsAFaultOfTheProgram) {
    const Limits kOthers{{"bottom", 0}};
    EXPECT_THROW(Read(R"({"levels": [1]})", &kOthers), std::logic_error);

    struct Named {
        std::string name;
        void ListFields(Fields& fields) { fields("name", name).Within(0, 1); }
    };
    EXPECT_THROW(FromData<Named>(Data::Parse(R"({"name": "x"})", "named.json")), std::logic_error);
}

}  // namespace
}  // namespace fb
