/*
 * Pins down how a read-only view treats JSON of the wrong shape, and how text is parsed and
 * written. A bad lookup gives zero, an empty text or a null view that can be indexed further, so
 * callers can chain lookups without testing each step.
 */
#include "core/JsonView.h"

#include <gmock/gmock.h>

namespace cardhall {
namespace {

using testing::ElementsAre;

TEST(JsonViewTest, WhatIsMissingMistypedOrTooLargeReadsAsZeroOrEmpty) {
    const Json::Value value = *parseJson(
        R"({"n": -5, "real": 2.9, "yes": true, "text": "7", "big": 5000000000, "huge": 1e300, "list": [1, "x", 3]})");
    // Kept for the last check: in JsonCpp, indexing a non-const value with an absent key inserts
    // it, and the view must not do so.
    const Json::Value before = value;
    const JsonView view = value;

    // Fractions are cut off, so 2.9 reads as 2. Numbers too large for an int become 0 rather than
    // the nearest limit.
    const std::pair<const char*, int> numbers[] = {{"n", -5},  {"real", 2}, {"yes", 1},  {"text", 0},
                                                   {"big", 0}, {"huge", 0}, {"list", 0}, {"absent", 0}};
    for (const auto& [key, expected] : numbers) EXPECT_EQ(view[key].asInt(), expected) << key;
    EXPECT_EQ(view["big"].asInt64(), 5'000'000'000);
    EXPECT_EQ(view["text"].asString(), "7");
    EXPECT_EQ(view["n"].asString(), "");
    EXPECT_THAT(view["list"].asInts(), ElementsAre(1, 0, 3));
    for (const JsonView nothing :
         {view["list"][-1], view["list"][3], view["list"]["key"], view[0], view["n"]["a"][2]}) {
        EXPECT_TRUE(nothing.isNull());
    }
    // The size counts array elements, so an object reports 0 even though it has members.
    EXPECT_EQ(view.size(), 0);
    EXPECT_EQ(view.members().front().first, "big");
    EXPECT_TRUE(view["list"].members().empty());
    EXPECT_FALSE(view["list"].has("n"));
    EXPECT_EQ(value, before);
}

TEST(JsonViewTest, ParsingRefusesBadTextAndRecovers) {
    // The last text nests 50,000 arrays, which must be refused before the parser's recursion uses
    // up the stack.
    for (const std::string& text :
         {std::string(), std::string("oops"), std::string("{\"a\":"), std::string(50'000, '[')}) {
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 9);
    }
    EXPECT_EQ(JsonView(parseJson("/* note */ {\"a\": [1]}").value())["a"][0].asInt(), 1);
}

TEST(JsonViewTest, BothWrittenFormsAreSortedUtf8) {
    const Json::Value value = *parseJson(R"({"b": "牌\n", "a": 1})");
    // Keys are sorted although b came first, the character stays unescaped, and the line ends in a
    // newline.
    EXPECT_EQ(toCompactJson(value), "{\"a\":1,\"b\":\"牌\\n\"}\n");
    EXPECT_EQ(toStyledJson(value), "{\n   \"a\" : 1,\n   \"b\" : \"牌\\n\"\n}\n");
}

}  // namespace
}  // namespace cardhall
