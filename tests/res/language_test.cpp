// Language sets: the language the environment names is read first, the Russian set for the rest.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/res/host_strings.h"
#include "platform/res/resources.h"
#include "resources/built_in_resources.h"
#include "resources/menu_ids.h"

namespace {

constexpr ce::StringResource kTestStrings[] = {{ce::kStringOk, u"Okay"}};

class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv("TAVORIN_LANGUAGE");
        RegisterBuiltInResources();
    }
};

TEST_F(LanguageTest, ChosenSetIsReadFirstAndRussianFillsWhatItLacks) {
    ce::RegisterLanguage("xx", {.strings = kTestStrings});
    setenv("TAVORIN_LANGUAGE", "xx", 1);
    RegisterBuiltInResources();
    EXPECT_TRUE(ce::ResourceText(ce::kStringOk) == u"Okay");
    char16_t buffer[16];
    EXPECT_TRUE(std::u16string_view(buffer, ce::LoadResText(ce::kStringCancel, buffer)) == u"Отмена");
    EXPECT_NE(ce::FindMenu(kMenuMainBar), nullptr);
    EXPECT_FALSE(ce::Accelerators().empty());

    // A language without a set of its own reads the Russian set alone.
    ce::SelectLanguage("zz");
    EXPECT_TRUE(ce::ResourceText(ce::kStringOk) == u"ОК");
}

}  // namespace
