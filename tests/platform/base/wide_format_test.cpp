// The UTF-16 printf: conversions, flags, widths, bounded output and locale independence.
#include "platform/base/wide_format.h"

#include <gtest/gtest.h>

#include <locale.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/base/wide_string.h"
#include "tests/support/temporary_folder.h"

namespace ce {
namespace {

// Checks a printf-style formatter that produces UTF-16, comparing its results with fixed texts.
// Expected and actual strings pass through this helper so that a failure prints readable text.
// Separate tests cover limits on width and precision, output into a fixed buffer, and a locale
// with a decimal comma. For the last, a helper class finds or builds such a locale, and the test
// switches its own thread to it for a few calls.
std::string Narrow(const std::u16string& text) { return ToUtf8(text); }

TEST(WideFormat, FormatsEachConversion) {
    // The typed variable passes %s a null string pointer instead of a bare nullptr.
    const char16_t* nullText = nullptr;
    struct Case {
        std::u16string actual;
        std::u16string_view expected;
    };
    // A few results need working out. With %hd, 70000 is cut to 16 bits: 70000 - 65536 = 4464.
    // 2.25 to one digit gives 2.2, because it is an exact tie and goes to the even digit. A
    // precision of 0 prints the integer 0 as nothing, and a negative '*' width means left
    // alignment. The unknown %q is copied as it stands and uses up no argument, so the 3 goes to
    // %d.
    const Case cases[] = {
        {WideFormat(u"%s|%5s|%-5s|%.2s", u"ab", u"cd", u"ef", u"ghij"), u"ab|   cd|ef   |gh"},
        {WideFormat(u"%s", nullText), u"(null)"},
        {WideFormat(u"%S and %hs", "héllo", "ü"), u"héllo and ü"},
        {WideFormat(u"%ls", u"wide"), u"wide"},
        {WideFormat(u"%c%c", int(u'Ж'), int(u'!')), u"Ж!"},
        {WideFormat(u"%d %i %d", 42, -7, 0), u"42 -7 0"},
        {WideFormat(u"%02d:%02d", 5, 123), u"05:123"},
        {WideFormat(u"[%5d][%-5d][%05d]", 42, 42, -42), u"[   42][42   ][-0042]"},
        {WideFormat(u"%+d % d %+d", 5, 5, -5), u"+5  5 -5"},
        {WideFormat(u"%.3d|%.0d|%5.3d", 7, 0, 7), u"007||  007"},
        {WideFormat(u"%x %X %08X", 255u, 255u, 0xBEEFu), u"ff FF 0000BEEF"},
        {WideFormat(u"%u", 4294967295u), u"4294967295"},
        {WideFormat(u"%ld %lu", LONG_MIN, ULONG_MAX), u"-9223372036854775808 18446744073709551615"},
        {WideFormat(u"%lld %llu", LLONG_MIN, ULLONG_MAX), u"-9223372036854775808 18446744073709551615"},
        {WideFormat(u"%.2f %.1f %.0f", 3.14159, 12.345, 2.7), u"3.14 12.3 3"},
        {WideFormat(u"%f|%8.2f|%08.2f|%-7.1f|", 1.5, 3.14159, -3.14159, 2.06), u"1.500000|    3.14|-0003.14|2.1    |"},
        {WideFormat(u"%+.1f %.2f", 0.04, -0.001), u"+0.0 -0.00"},
        {WideFormat(u"%f %5.1f", HUGE_VAL, -HUGE_VAL), u"inf  -inf"},
        {WideFormat(u"%.2f", 1e20), u"100000000000000000000.00"},
        {WideFormat(u"100%% %d%%", 50), u"100% 50%"},
        {WideFormat(u"[%*d][%-*d][%*d][%.*f]", 4, 42, 4, 42, -4, 42, 1, 2.25), u"[  42][42  ][42  ][2.2]"},
        {WideFormat(u"%d/%d", 3, 10), u"3/10"},
        {WideFormat(u"%s%dx%d", u"Size ", 640, 480), u"Size 640x480"},
        {WideFormat(u"%s,-%d", u"a", 5), u"a,-5"},
        {WideFormat(u"line\n\tnext"), u"line\n\tnext"},
        {WideFormat(u"%q %d", 3), u"%q 3"},
        {WideFormat(u"end %"), u"end %"},
        {WideFormat(u"%hd", 70000), u"4464"},
    };
    for (const Case& test : cases) EXPECT_EQ(Narrow(test.actual), Narrow(std::u16string(test.expected)));
}

TEST(WideFormat, BoundsHostileWidths) {
    // Widths are capped at 4096 and precisions at 64, so a format string cannot ask for unlimited
    // output.
    EXPECT_EQ(WideFormat(u"%999999999d", 1).size(), 4096u);
    EXPECT_EQ(WideFormat(u"%.999f", 1.0).size(), 66u);  // "1." and 64 digits
    EXPECT_TRUE(WideFormat(nullptr).empty());
}

TEST(WideFormat, IntoCutsAndReportsTheFullLength) {
    char16_t buffer[6] = {u'#', u'#', u'#', u'#', u'#', u'#'};
    // The full text "12-abc" has 6 characters, but a capacity of 4 holds three and the terminator.
    // The caller can detect the cut by comparing the result with the capacity.
    EXPECT_EQ(WideFormatInto(buffer, 4, u"%d-%s", 12, u"abc"), 6u);
    EXPECT_EQ(std::u16string_view(buffer), u"12-");
    EXPECT_EQ(buffer[4], u'#');
    // With no capacity at all the call still measures the text.
    EXPECT_EQ(WideFormatInto(buffer, 0, u"%d", 1), 1u);
    EXPECT_EQ(buffer[0], u'1');
}

// A locale whose decimal point is a comma: an installed one, or one built for the test.
class CommaLocale {
public:
    // The first locale that opens is used. Every early return leaves the handle null, which the
    // test takes as a reason to skip.
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
            if (Open(name)) return;
        }
        if (!folder_.Valid()) return;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + folder_.Native() + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return;
        // LOCPATH makes the C library look for locales in the temporary folder. It applies to the
        // whole process, so it is set just for the one Open call and removed afterwards.
        setenv("LOCPATH", folder_.Native().c_str(), 1);
#if defined(__SANITIZE_ADDRESS__)
        // The C library keeps a copy of LOCPATH for good; that is not ours to free.
        __lsan_disable();
#endif
        Open("de_DE.UTF-8");
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
        unsetenv("LOCPATH");
    }
    ~CommaLocale() {
        // freelocale must not be given a null handle, which is what remains when no locale was
        // found.
        if (locale_ != static_cast<locale_t>(0)) freelocale(locale_);
    }
    locale_t Get() const { return locale_; }

private:
    bool Open(const char* name) {
        // This only loads the locale; no thread uses it until uselocale is called.
        locale_ = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
        return locale_ != static_cast<locale_t>(0);
    }

    testing::TemporaryFolder folder_;
    locale_t locale_ = static_cast<locale_t>(0);
};

TEST(WideFormat, IgnoresACommaDecimalLocale) {
    CommaLocale comma;
    if (comma.Get() == static_cast<locale_t>(0)) GTEST_SKIP() << "no comma-decimal locale available";
    // uselocale affects the calling thread alone and returns the former locale, which is needed to
    // switch back.
    const locale_t previous = uselocale(comma.Get());
    char native[16];
    // The C library's own output serves as a control: "3,14" proves that the comma locale was
    // really in force during the calls below.
    std::snprintf(native, sizeof native, "%.2f", 3.14159);
    const std::u16string formatted = WideFormat(u"%.2f %.1f", 3.14159, 0.5);
    const double parsed = WideToDouble(u"2.75");
    // The old locale comes back before any check, because a failed ASSERT leaves the test at once
    // and the destructor would then free a locale still in use.
    uselocale(previous);
    ASSERT_STREQ(native, "3,14") << "the locale does not use a comma";
    EXPECT_EQ(Narrow(formatted), "3.14 0.5");
    EXPECT_DOUBLE_EQ(parsed, 2.75);
}

}  // namespace
}  // namespace ce
