// Time tag text: reading the forms files hold, writing the form files get, and their round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lyrics/lyrics_document.h"

namespace {

TEST(ParseTimeTagTest, ReadsMinutesAndSeconds) {
    const struct {
        std::u16string tag;
        double seconds;
    } cases[] = {
        {u"01:02.50", 62.5},   {u":12", 12.0},
        {u"3:", 180.0},        {u"12", 0.0},  // only digits: a tag at the start
        {u"1.5:00", 90.0},  // the minutes run may hold a full stop
        {u"00:10.5xyz", 10.5},  // anything after the seconds is ignored
        {u"00: 7", 7.0},  // blanks before the seconds, as the runtime's conversion skips them
        {u"ar:someone", -1},  // header tags
        {u"offset", -1},       {u"1a:00", -1},
        {u"-1:00", -1},        {u":nan", -1},  // no time, or the tags could not be ordered
        {u":inf", -1},         {std::u16string(400, u'9') + u":", -1},  // minutes beyond any double
    };
    for (const auto& testCase : cases) {
        EXPECT_DOUBLE_EQ(ParseTimeTag(testCase.tag), testCase.seconds)
            << std::string(testCase.tag.begin(), testCase.tag.end());
    }
}

TEST(FormatTimeTagTest, WritesMinutesAndTwoDecimals) {
    const struct {
        double seconds;
        std::u16string text;
    } cases[] = {
        {65.5, u"[01:05.50]"},
        {754.25, u"[12:34.25]"},
        {0.0, u"[00:00.00]"},
        {10.0, u"[00:10.00]"},
        {3599.99, u"[59:59.99]"},
        {6000.0, u"[100:00.00]"},
        {9.999, u"[00:10.00]"},  // rounds before choosing the
                                 // padding
        {59.996, u"[01:00.00]"},
        {-0.3, u"[00:00.00]"},  // a shift before the start
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(FormatTimeTag(testCase.seconds), testCase.text) << testCase.seconds;
    }
}

TEST(FormatTimeTagTest, ReadsBackToTheHundredth) {
    for (const double seconds : {0.01, 5.07, 9.995, 61.3, 599.99, 3723.45}) {
        const std::u16string text = FormatTimeTag(seconds);
        const double read = ParseTimeTag(std::u16string_view(text).substr(1, text.size() - 2));
        EXPECT_NEAR(read, seconds, 0.005) << seconds;
    }
}

}  // namespace
