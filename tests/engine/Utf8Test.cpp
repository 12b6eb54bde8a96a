/*
 * Checks that UTF-8 text is counted and cut by whole characters and that ill-formed bytes are
 * replaced one by one.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8Test, CutsFallBetweenCharacters) {
    constexpr std::string_view kText = "aé中😀";
    EXPECT_EQ(utf8::count(kText), 4u);
    // The characters take 1, 2, 3 and 4 bytes and so end at 1, 3, 6 and 10. A limit of 5 falls
    // inside the third and cuts back to 3, and one beyond the end keeps everything.
    const std::pair<std::size_t, std::string_view> cuts[] = {{0, ""},     {2, "a"},    {3, "aé"},  {5, "aé"},
                                                             {9, "aé中"}, {10, kText}, {99, kText}};
    for (const auto& [bytes, kept] : cuts) EXPECT_EQ(utf8::cutToBytes(kText, bytes), kept) << bytes;
    EXPECT_EQ(utf8::cutToCharacters(kText, 3), "aé中");
    EXPECT_EQ(utf8::cutToCharacters(kText, 5), kText);
}

TEST(Utf8Test, EachByteOfAnIllFormedSequenceIsReplaced) {
    using namespace std::string_view_literals;
    // The first case ends in the highest code point there is and stays as it was. The last needs
    // the sv suffix, as a plain literal would end at its zero byte, which is replaced too.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"中😀\xF4\x8F\xBF\xBF", "中😀\xF4\x8F\xBF\xBF"},
        {"a\xE4\xB8", "a��"},          // cut short
        {"\xE4\xB8z", "��z"},          // interrupted
        {"\xC0\xAF", "��"},            // overlong
        {"\xED\xA0\x80", "���"},       // a surrogate
        {"\xF4\x90\x80\x80", "����"},  // beyond Unicode
        {"a\0z"sv, "a�z"},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(utf8::makeValid(text), valid);
}

}  // namespace
}  // namespace engine
