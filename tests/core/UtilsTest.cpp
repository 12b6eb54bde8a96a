/*
 * Runs the text helpers over tables of inputs and expected results: amounts, names, trimming,
 * forbidden words and times. Most of them return a new text, while trim and filterForbiddenWord
 * change their argument in place, so those loops work on a copy. The time of day comes from the
 * shared wall clock, which the last test replaces to get a fixed moment.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/WallClock.h"

namespace cardhall {
namespace {

using namespace Utils;

TEST(UtilsTest, AmountsTakeTheirUnitAndPrecision) {
    // The unit follows from the amount before rounding: 99,999,999 stays in 万 and rounds up to
    // 10000万 instead of becoming 1亿. The mixed form shows whole 万 but one decimal for 亿, so 12,345
    // gives 1万 and 234,567,890 gives 2.3亿.
    const struct {
        int amount;
        const char *none, *one, *mixed, *two;
    } cases[] = {
        {-5, "0", "0", "0", "0"},
        {9'999, "9999", "9999", "9999", "9999"},
        {10'000, "1万", "1.0万", "1万", "1.00万"},
        {12'345, "1万", "1.2万", "1万", "1.23万"},
        {11'500, "1万", "1.1万", "1万", "1.15万"},
        {10'500, "1万", "1.0万", "1万", "1.05万"},  // double precision would give 1.1万
        {156'000, "16万", "15.6万", "16万", "15.60万"},
        {99'999'999, "10000万", "10000.0万", "10000万", "10000.00万"},
        {100'000'000, "1亿", "1.0亿", "1.0亿", "1.00亿"},
        {234'567'890, "2亿", "2.3亿", "2.3亿", "2.35亿"},
        {INT_MAX, "21亿", "21.5亿", "21.5亿", "21.47亿"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(toNum0(row.amount), row.none);
        EXPECT_EQ(formatNum(row.amount), row.one);
        EXPECT_EQ(formatNum1(row.amount), row.mixed);
        EXPECT_EQ(formatNum2(row.amount), row.two);
    }
}

TEST(UtilsTest, SignedAmountsKeepTheirSign) {
    // These forms stay in 万 however large the amount is. INT_MIN is here because its positive
    // counterpart does not fit in an int, so dropping the sign by negating it would overflow.
    const struct {
        int amount;
        const char *whole, *decimal, *grouped;
    } cases[] = {
        {100, "100", "100", "100"},
        {-999, "-999", "-999", "-999"},
        {-9'999, "-9999", "-9999", "-9,999"},
        {10'000, "1万", "1.0万", "10,000"},
        {-25'000, "-2万", "-2.5万", "-25,000"},
        {-654'321, "-65万", "-65.4万", "-654,321"},
        {INT_MIN, "-214748万", "-214748.4万", "-2,147,483,648"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(createFormatStringInt(row.amount), row.whole);
        EXPECT_EQ(createFormatStringFloat(row.amount), row.decimal);
        EXPECT_EQ(formatNumWithCommas(row.amount), row.grouped);
    }
}

TEST(UtilsTest, NamesAreCutByWidthBetweenCharacters) {
    // A limit of 2 holds four small letters but just two capitals or two Chinese characters, and
    // the dots come on top of it. The last name ends in the first byte of an unfinished UTF-8
    // character and must come back unchanged, without a read past its end.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"abcd", "abcd"},     {"abcde", "abcd.."}, {"AB1", "AB1"},
        {"ABC", "AB.."}, {"张三丰", "张三.."}, {"a张三", "a张.."},  {"éèà", "éè.."},
        {"😀😀😀", "😀😀.."}, {"ab\xE4", "ab\xE4"},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(parseName(2, name), shown);
}

TEST(UtilsTest, TrimmingKeepsTheMiddle) {
    for (auto [text, kept] :
         {std::pair<std::string, std::string>{"\t a b\r\n", "a b"}, {" \n", ""}, {"", ""}}) {
        trim(text);
        EXPECT_EQ(text, kept);
    }
}

TEST(UtilsTest, EachForbiddenWordBecomesOneStar) {
    // The result tells whether the text was changed. Matching heeds case, so SHIT stays, and the
    // star stands for an occurrence whatever its length: 外挂外挂 becomes two stars.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"你好 # The words", "你好 # The words"},
        {"SHIT", "SHIT"},
        {"外挂外挂", "**"},
        {"a混蛋 shit!", "a* *!"},
    };
    for (const auto& [typed, sent] : cases) {
        std::string text = typed;
        EXPECT_EQ(filterForbiddenWord(text), typed != sent);
        EXPECT_EQ(text, sent);
    }
}

TEST(UtilsTest, TimesAndDatesOfAnotherFormAreHarmless) {
    EXPECT_EQ(getCurrentTime2("09:30"), 34'200);
    EXPECT_EQ(getCurrentTime3("2016-03-05"), "3月5日");
    EXPECT_EQ(getCurrentTime3("2015-12-10 08:00:00"), "12月10日");
    // Two of these are one character short of a valid form. The Chinese text takes 18 bytes in
    // UTF-8, so a check of the length alone would let it through.
    for (const char* text : {"", "09:3", "2016-03-0", "今天下午三点"}) {
        EXPECT_EQ(getCurrentTime2(text), 0) << text;
        EXPECT_EQ(getCurrentTime3(text), "") << text;
    }
}

TEST(UtilsTest, TheTimeOfDayIsLocal) {
    // The sign in a POSIX TZ value is reversed, so CST-8 lies eight hours east of UTC. 17:01:02
    // UTC is then 01:01:02 on the next day, which is 3,600 + 62 = 3,662 seconds. tzset makes the C
    // library take up the new zone.
    setenv("TZ", "CST-8", 1);
    tzset();
    wallClock().replace([] { return std::chrono::system_clock::from_time_t(17 * 3600 + 62); });
    EXPECT_EQ(getCurrentTime(), 3662);
    destroySingletons();
}

}  // namespace
}  // namespace cardhall
