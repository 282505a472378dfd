// The clipboard: text kept inside the process, and a backend the host installs taking over.
#include <gtest/gtest.h>

#include "platform/ui/clipboard.h"

namespace {

// Sets and reads text with no backend, then with a fake one, then without it again, showing that
// the two stores stay apart and that removing the backend brings the process's own text back.
class FakeBackend final : public ce::ClipboardBackend {
public:
    bool SetText(std::u16string_view text) override {
        text_ = text;
        return true;
    }
    bool GetText(std::u16string* text) override {
        *text = text_;
        return !text_.empty();
    }

private:
    std::u16string text_;
};

TEST(Clipboard, InProcessUntilABackendIsInstalled) {
    ASSERT_TRUE(ce::SetClipboardText(u"Привет \U0001F600"));
    std::u16string text = u"stale";
    ASSERT_TRUE(ce::GetClipboardText(&text));
    EXPECT_EQ(text, u"Привет \U0001F600");

    FakeBackend backend;
    ce::SetClipboardBackend(&backend);
    // The new backend holds nothing, so the read fails and empties the string instead of falling
    // back to the process's text.
    EXPECT_FALSE(ce::GetClipboardText(&text));
    EXPECT_EQ(text, u"");
    ASSERT_TRUE(ce::SetClipboardText(u"system"));
    ASSERT_TRUE(ce::GetClipboardText(&text));
    EXPECT_EQ(text, u"system");

    ce::SetClipboardBackend(nullptr);
    ASSERT_TRUE(ce::GetClipboardText(&text));
    EXPECT_EQ(text, u"Привет \U0001F600");
}

}  // namespace
