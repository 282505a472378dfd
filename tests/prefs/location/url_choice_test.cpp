// What OK makes of the URL dialog's text: the scheme added or kept, blanks trimmed, the chosen
// entry taken as it stands only while the text still equals it, and texts that would not fit.
#include "prefs/location/url_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlChoice, TheTextBecomesTheAddressAndItsHistoryEntry) {
    const std::u16string longest(kMaxTypedUrl, u'a');
    const struct {
        std::u16string text;
        std::optional<std::u16string> entry;
        std::optional<std::u16string> url;  // none: the dialog stays open
        bool remember;
    } cases[] = {
        {u"radio.example/stream", {}, u"http://radio.example/stream", true},
        {u"http://radio.example", {}, u"http://radio.example", true},
        {u"HTTP://radio.example", {}, u"http://HTTP://radio.example", true},  // the scheme compares exactly
        {u"  radio.example \t", {}, u"http://radio.example", true},
        {u"", {}, {}, false},
        {u"   ", {}, {}, false},
        // The chosen entry, unchanged and not added again; an edit of it wins over it.
        {u"HTTP://old", u"HTTP://old", u"HTTP://old", false},
        {u" HTTP://old ", u"HTTP://old", u"HTTP://old", false},
        {u"HTTP://old/edited", u"HTTP://old", u"http://HTTP://old/edited", true},
        // The limit of the edit with the scheme still fits; one more does not.
        {longest, {}, u"http://" + longest, true},
        {longest + u"a", {}, {}, false},
        {u"http://" + std::u16string(252, u'b'), {}, u"http://" + std::u16string(252, u'b'), true},
        {u"http://" + std::u16string(253, u'b'), {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.begin() + std::min<std::size_t>(c.text.size(), 40)));
        const std::optional<UrlChoice> choice =
            ChooseUrl(c.text, c.entry ? std::optional<std::u16string_view>(*c.entry) : std::nullopt);
        ASSERT_EQ(choice.has_value(), c.url.has_value());
        if (!choice) continue;
        EXPECT_EQ(choice->url, *c.url);
        EXPECT_EQ(choice->remember, c.remember);
    }
}

}  // namespace
