// Language sets: which language is chosen, how a set's texts land on the base templates, and what
// a set leaves untranslated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/base/wide_string.h"
#include "platform/res/host_strings.h"
#include "platform/res/resources.h"
#include "platform/res/untranslated_texts.h"
#include "resources/built_in_resources.h"
#include "resources/dialog_ids.h"
#include "resources/menu_ids.h"

namespace {

using ce::kMenuPopup;
using ce::kMenuSeparator;
using ce::kNoControlId;
using ce::MenuItemKey;

// Checks the language layer of the resources from the choice of a language to the finished
// templates. The first test feeds ce::ChooseLanguage a setting and a made-up environment.
// LanguageSetTest then registers a small base and a partial set "xx" over it, and reads the merged
// result through the ordinary lookups. EnglishSetTest does the same with the built-in tables and
// also checks that each English text finds its place. Registration and selection are global, so
// both fixtures register the built-in resources again when a test ends.
TEST(ChooseLanguageTest, OverrideThenSettingThenTheFirstLocaleVariableSet) {
    struct Case {
        std::string_view setting;
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // A non-empty TAVORIN_LANGUAGE wins and is returned as it stands, even "xx"; an empty one
    // counts as unset. Next comes the setting, where "fr" gives "en" and doesn't fall through to a
    // Russian LANG. With no setting, the first non-empty variable of LC_ALL, LC_MESSAGES and LANG
    // decides alone: LC_ALL en_US gives "en" although the other two say ru_RU.
    const Case cases[] = {
        {"", {}, "en"},
        {"", {{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {"", {{"LANG", "de_DE.UTF-8"}}, "en"},
        {"", {{"LANG", "C"}}, "en"},
        {"", {{"LC_MESSAGES", "ru_UA"}, {"LANG", "en_GB"}}, "ru"},
        {"", {{"LC_ALL", "en_US"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ru_RU"}}, "en"},
        {"", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ru"}}, "ru"},
        {"en", {{"LANG", "ru_RU.UTF-8"}}, "en"},
        {"ru", {{"LANG", "en_US.UTF-8"}}, "ru"},
        {"fr", {{"LANG", "ru_RU.UTF-8"}}, "en"},
        {"en", {{"TAVORIN_LANGUAGE", "ru"}}, "ru"},
        {"ru", {{"TAVORIN_LANGUAGE", "xx"}}, "xx"},
        {"ru", {{"TAVORIN_LANGUAGE", ""}, {"LANG", "en"}}, "ru"},
    };
    for (const Case& test : cases) {
        // Stands in for getenv with the same contract: null for a variable that isn't set, which
        // differs from one set to an empty string. The returned pointer leads into the case's own
        // map, which outlives the call.
        const auto lookup = [&test](const char* name) -> const char* {
            const auto found = test.environment.find(name);
            return found == test.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(ce::ChooseLanguage(test.setting, lookup), test.expected)
            << "setting '" << test.setting << "', " << test.environment.size() << " variables";
    }
}

// A small base set and a set of texts for it.
constexpr ce::DialogItem kBaseItems[] = {
    {u"static", u"Заголовок", 10, 1, 2, 30, 8, 0},
    {u"static", u"Имя:", kNoControlId, 1, 12, 20, 8, 0},
    {u"edit", {}, 11, 22, 12, 40, 8, 0},
    {u"static", u"Имя:", kNoControlId, 1, 22, 20, 8, 0},
    {u"static", u"Остаток", kNoControlId, 1, 32, 20, 8, 0},
    {u"button", u"Отмена", 2, 40, 40, 20, 10, 0},
};
// Dialog 100 gets texts from the set; dialog 101 gets none, to show what happens to a template the
// set doesn't mention.
constexpr ce::DialogTemplate kBaseDialogs[] = {
    {100, u"Окно", 0, 0, 0, 0, 80, 60, {8, u"Sans"}, kBaseItems},
    {101, u"Другое", 0, 0, 0, 0, 80, 60, {8, u"Sans"}, {}},
};
constexpr std::span<const ce::DialogTemplate> kBaseDialogGroups[] = {kBaseDialogs};

constexpr ce::MenuItem kBaseInner[] = {{31, u"Глубоко"}};
// The nested popup has id 0, like the separator, so it can be addressed only by its position, here
// 3.
constexpr ce::MenuItem kBasePopup[] = {
    {21, u"Стоп"}, {0, {}, kMenuSeparator}, {22, u"Громче"}, {0, u"Вложенное", kMenuPopup, kBaseInner}};
// Command 22 stands both here and inside the popup, so the tests can tell a text meant for one
// level from one meant for the command anywhere.
constexpr ce::MenuItem kBaseLevel[] = {{0, u"Первое", kMenuPopup, kBasePopup}, {22, u"Громче"}, {23, u"Выход"}};
constexpr ce::MenuTemplate kBaseMenus[] = {{200, kBaseLevel}};

constexpr ce::StringResource kBaseStrings[] = {{1, u"Да"}, {2, u"Нет"}, {3, u"%d kbps"}};

// An item with an id is matched by that id alone. Labels without one are matched by their Russian
// text, so the single entry for "Имя:" serves both labels that carry it. "Пропало" matches no base
// item and must change nothing, and "Остаток" has no entry, so it stays Russian.
constexpr ce::DialogItemText kItemTexts[] = {
    {10, u"Title"}, {kNoControlId, u"Name:", u"Имя:"}, {2, u"Cancel"}, {kNoControlId, u"Gone", u"Пропало"}};
constexpr ce::DialogTexts kDialogTexts[] = {{100, u"Window", kItemTexts}};
constexpr std::span<const ce::DialogTexts> kDialogTextGroups[] = {kDialogTexts};

constexpr ce::MenuItemText kPopupTexts[] = {{22, u"Louder"}};
// A popup has no command id, so it is keyed by position, and its children's texts are nested under
// it.
constexpr ce::MenuItemText kLevelTexts[] = {{MenuItemKey::AtPosition(0), u"First", kPopupTexts}};
constexpr ce::MenuTexts kMenuTexts[] = {{200, kLevelTexts}};
// These apply to a command wherever it stands, however deep: 31 sits two popups down. For 22 the
// popup's own text takes precedence.
constexpr ce::MenuItemText kCommandTexts[] = {{21, u"Stop"}, {22, u"Volume up"}, {31, u"Deep"}};

constexpr ce::StringResource kSetStrings[] = {{1, u"Yes"}};

class LanguageSetTest : public ::testing::Test {
protected:
    // The base goes in first, then the set laid over it, and only then is the set selected, so
    // that each lookup in a test sees the merged result.
    void SetUp() override {
        ce::RegisterResources({.strings = kBaseStrings, .menus = kBaseMenus, .dialogGroups = kBaseDialogGroups});
        ce::RegisterLanguage("xx", set_);
        ce::SelectLanguage("xx");
    }
    // Puts the real tables back, so that the small base doesn't remain for tests that run later in
    // the same process.
    void TearDown() override { RegisterBuiltInResources(); }

    const ce::ResourceTables set_{.strings = kSetStrings,
                                  .dialogTextGroups = kDialogTextGroups,
                                  .menuTexts = kMenuTexts,
                                  .commandTexts = kCommandTexts};
};

TEST_F(LanguageSetTest, DialogTakesTheSetsCaptionAndTextsAndKeepsItsLayout) {
    const ce::DialogTemplate* dialog = ce::FindDialog(100);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->title == u"Window");
    // In template order, including the edit at index 2, whose text is empty and must stay so.
    const std::u16string_view expected[] = {u"Title", u"Name:", u"", u"Name:", u"Остаток", u"Cancel"};
    ASSERT_EQ(dialog->items.size(), std::size(expected));
    for (std::size_t index = 0; index < dialog->items.size(); ++index) {
        const ce::DialogItem& item = dialog->items[index];
        const ce::DialogItem& base = kBaseItems[index];
        EXPECT_TRUE(item.text == expected[index]) << index;
        // A translation may change the text only. Comparing these fields with the base item at the
        // same index also shows that the merge neither reorders nor drops items.
        EXPECT_EQ(std::tie(item.id, item.x, item.y, item.width, item.height, item.style),
                  std::tie(base.id, base.x, base.y, base.width, base.height, base.style))
            << index;
    }
    // Comparing addresses, not contents: with no texts for 101, the base template itself is
    // returned instead of a merged one.
    EXPECT_EQ(ce::FindDialog(101), &kBaseDialogs[1]);

    ce::SelectLanguage(ce::kBaseLanguage);
    // Going back to the base language must return the untouched original, not the merged template
    // handed out before.
    EXPECT_EQ(ce::FindDialog(100), &kBaseDialogs[0]);
}

TEST_F(LanguageSetTest, MenuItemsTakeLevelTextsThenCommandTexts) {
    const ce::MenuTemplate* menu = ce::FindMenu(200);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 3u);
    EXPECT_TRUE(menu->items[0].text == u"First");
    EXPECT_TRUE(menu->items[1].text == u"Volume up");  // the popup's "Louder" stays in the popup
    EXPECT_TRUE(menu->items[2].text == u"Выход");
    const auto popup = menu->items[0].children;
    ASSERT_EQ(popup.size(), 4u);
    // "Stop" has no entry in the popup's own texts and comes from the command texts; "Louder"
    // below has both and takes the popup's.
    EXPECT_TRUE(popup[0].text == u"Stop");
    // The separator keeps its place, so the positions of the items after it don't shift.
    EXPECT_TRUE(popup[1].flags & kMenuSeparator);
    EXPECT_TRUE(popup[1].text.empty());
    EXPECT_TRUE(popup[2].text == u"Louder");
    EXPECT_TRUE(popup[3].text == u"Вложенное");
    ASSERT_EQ(popup[3].children.size(), 1u);
    EXPECT_TRUE(popup[3].children[0].text == u"Deep");
    EXPECT_EQ(popup[3].flags, kMenuPopup);
}

TEST_F(LanguageSetTest, WholeTemplatesOfTheSetWinOverItsTexts) {
    // Static because the lookup returns the address of this very array, so it must outlive the
    // registration.
    static constexpr ce::DialogTemplate kOwn[] = {{100, u"Own", 0, 0, 0, 0, 10, 10, {8, u"Sans"}, {}}};
    static constexpr std::span<const ce::DialogTemplate> kOwnGroups[] = {kOwn};
    ce::ResourceTables withOwn = set_;
    withOwn.dialogGroups = kOwnGroups;
    // Registers "xx" a second time while it is selected; the new tables must take effect without
    // another SelectLanguage.
    ce::RegisterLanguage("xx", withOwn);
    EXPECT_EQ(ce::FindDialog(100), &kOwn[0]);
    // A whole template replaces one dialog only. String 2 is still missing from the set and comes
    // from the base.
    EXPECT_TRUE(ce::ResourceText(2) == u"Нет");
}

TEST_F(LanguageSetTest, UntranslatedTextsNameEachPlaceLeftInRussian) {
    std::vector<std::pair<std::string, std::u16string>> listed;
    for (const ce::UntranslatedText& text : ce::UntranslatedTexts(*ce::LanguageTables("ru"), set_)) {
        listed.emplace_back(text.place, text.text);
    }
    // Strings come first, then dialogs, then menus. Menu places are paths of positions from 0:
    // "0/3" is the fourth item of the first item's popup. "%d kbps" also has no text in the set,
    // yet is not reported.
    const std::vector<std::pair<std::string, std::u16string>> expected = {
        {"string 2", u"Нет"},
        {"dialog 100 label", u"Остаток"},
        {"dialog 101", u"Другое"},
        {"menu 200 at 0/3", u"Вложенное"},
        {"menu 200 at 2 command 23", u"Выход"},
    };
    EXPECT_EQ(listed, expected);
}

// The English set chosen by the setting, as the player is started without TAVORIN_LANGUAGE.
class EnglishSetTest : public ::testing::Test {
protected:
    // The variable overrides the setting, so it has to be gone before "en" is registered. Its
    // value is copied first, since the pointer from getenv need not survive unsetenv.
    void SetUp() override {
        if (const char* forced = std::getenv("TAVORIN_LANGUAGE")) forced_ = forced;
        unsetenv("TAVORIN_LANGUAGE");
        RegisterBuiltInResources("en");
    }
    // The variable returns before the resources are registered again, so that this registration
    // runs in the environment the process started with.
    void TearDown() override {
        if (forced_) setenv("TAVORIN_LANGUAGE", forced_->c_str(), 1);
        RegisterBuiltInResources();
    }
    // Empty means the variable was not set, which differs from a variable set to an empty string;
    // only a set one is written back.
    std::optional<std::string> forced_;
};

TEST_F(EnglishSetTest, EnglishReplacesTextsAndRussianFillsWhatItLacks) {
    EXPECT_TRUE(ce::ResourceText(ce::kStringCancel) == u"Cancel");
    EXPECT_TRUE(ce::ResourceText(ce::kStringMessageBoxCaption) == u"Pocket Kesmara");
    EXPECT_TRUE(ce::FindMenu(kMenuMainBar)->items[0].text == u"File");
    EXPECT_TRUE(ce::FindDialog(kDialogLyricsSearch)->items[0].text == u"Artist:");
    EXPECT_FALSE(ce::Accelerators().empty());
}

// A text whose key matches no item is lost without a sound: a typo in a label's Russian key, or
// a template changed under its translation.
bool MenuTextsLand(std::span<const ce::MenuItem> items, std::span<const ce::MenuItemText> texts) {
    // True for an empty list of texts, which is also what ends the recursion at items without
    // nested texts.
    return std::ranges::all_of(texts, [items](const ce::MenuItemText& text) {
        for (std::size_t position = 0; position < items.size(); ++position) {
            // A command of 0 means the key is a position. Popups and separators have id 0
            // themselves, so they can't be reached by command.
            const bool byKey = text.key.command != 0 ? items[position].id == text.key.command
                                                     : static_cast<int>(position) == text.key.position;
            // The nested texts must land as well. If they don't, the search goes on, as the same
            // command may stand at a later position too.
            if (byKey && MenuTextsLand(items[position].children, text.children)) return true;
        }
        return false;
    });
}

bool AnyMenuHas(std::span<const ce::MenuItem> items, std::uint16_t command) {
    return ce::FindMenuItem(items, command) != nullptr;
}

TEST_F(EnglishSetTest, EveryEnglishTextLandsOnAnItemOfItsTemplate) {
    const ce::ResourceTables& base = *ce::LanguageTables(ce::kBaseLanguage);
    const ce::ResourceTables& english = *ce::LanguageTables(ce::kEnglishLanguage);
    for (std::span<const ce::DialogTexts> group : english.dialogTextGroups) {
        for (const ce::DialogTexts& dialog : group) {
            SCOPED_TRACE(dialog.id);
            // Needed before each lookup: with English selected the template would carry English
            // labels, and comparing them with the Russian key in text.base would fail.
            ce::SelectLanguage(ce::kBaseLanguage);
            const ce::DialogTemplate* template_ = ce::FindDialog(dialog.id);
            ASSERT_NE(template_, nullptr);
            for (const ce::DialogItemText& text : dialog.items) {
                const bool lands = std::ranges::any_of(template_->items, [&text](const ce::DialogItem& item) {
                    // An id is enough for a numbered control; a label without one must also carry
                    // the exact Russian text.
                    return item.id == text.id && (text.id != kNoControlId || item.text == text.base);
                });
                EXPECT_TRUE(lands) << text.id << " " << ce::ToUtf8(text.text);
            }
        }
    }
    for (const ce::MenuTexts& menu : english.menuTexts) {
        // Reads the base tables directly, so the language selected at this point doesn't matter.
        const auto found = std::ranges::find(base.menus, menu.id, &ce::MenuTemplate::id);
        ASSERT_NE(found, base.menus.end()) << menu.id;
        EXPECT_TRUE(MenuTextsLand(found->items, menu.items)) << menu.id;
    }
    for (const ce::MenuItemText& text : english.commandTexts) {
        // A command text isn't tied to a menu, so one menu containing the command is enough.
        EXPECT_TRUE(std::ranges::any_of(base.menus, [&text](const ce::MenuTemplate& menu) {
            return AnyMenuHas(menu.items, text.key.command);
        })) << text.key.command;
    }
}

}  // namespace
