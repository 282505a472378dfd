// Menus 107, 111, 128, 133 and 185: popups by position, their ids, texts and separators.
#include <gtest/gtest.h>

#include <vector>

#include "platform/res/resources.h"
#include "resources/built_in_resources.h"

namespace {

// One expected item; id 0 without text is a separator, a popup is checked by its own test.
struct ExpectedItem {
    std::uint16_t id;
    std::u16string_view text;
};

// Each test starts by registering the built-in resources again, so the lookups below do not depend
// on what an earlier test left in the table. The helpers are static because they keep no state of
// their own.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterBuiltInResources(); }

    // An unknown menu id comes back as an empty list instead of a null pointer, so a missing menu
    // shows up in the caller as a wrong size or a missing item. The span is only a view of the
    // registered items.
    static std::span<const ce::MenuItem> Items(std::uint16_t menuId) {
        const ce::MenuTemplate* menu = ce::FindMenu(menuId);
        return menu ? menu->items : std::span<const ce::MenuItem>();
    }

    // The popup at a position of a menu, or an empty list.
    static std::span<const ce::MenuItem> Popup(std::uint16_t menuId, std::size_t position) {
        const auto items = Items(menuId);
        // The position is compared with the size first, because the flags may be read only from an
        // item that exists. A plain command at that position gives an empty list too, so a popup
        // that has moved fails the caller's checks.
        if (position >= items.size() || !(items[position].flags & ce::kMenuPopup)) return {};
        return items[position].children;
    }

    // Exact comparison: same length, same order, same ids and texts. The ASSERT on the size keeps
    // the loop inside both lists, but it leaves only this helper, and the calling test goes on
    // with its next check.
    static void ExpectItems(std::span<const ce::MenuItem> items, std::span<const ExpectedItem> expected) {
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            // Both conditions are needed, since an id of 0 with a text would still be expected as
            // an ordinary item. The flag is compared in both directions: a separator where a
            // command belongs fails, and so does the reverse.
            const bool separator = expected[index].id == 0 && expected[index].text.empty();
            EXPECT_EQ((items[index].flags & ce::kMenuSeparator) != 0, separator) << "position " << index;
            EXPECT_EQ(items[index].id, expected[index].id) << "position " << index;
            EXPECT_TRUE(items[index].text == expected[index].text) << "position " << index;
        }
    }

    // Looser than ExpectItems: the order of the items and any further items are ignored. It suits
    // popups whose full content is not pinned down here.
    static void ExpectContains(std::span<const ce::MenuItem> items, std::span<const ExpectedItem> expected) {
        for (const ExpectedItem& item : expected) {
            const ce::MenuItem* found = ce::FindMenuItem(items, item.id);
            // A missing item ends the helper before the pointer is read, so the expected items
            // after it are not looked at in that run.
            ASSERT_NE(found, nullptr) << item.id;
            EXPECT_TRUE(found->text == item.text) << item.id;
        }
    }
};

TEST_F(MenuTest, MainMenuBarHasFourButtonsWithTheirPopups) {
    const auto bar = Items(133);
    const ExpectedItem buttons[] = {{40045, u"Файл"}, {40076, u"Список"}, {40049, u"Слушать"}, {40050, u"Инструменты"}};
    // The loop indexes both lists with one counter, so the sizes must agree before it starts.
    ASSERT_EQ(bar.size(), std::size(buttons));
    for (std::size_t index = 0; index < bar.size(); ++index) {
        EXPECT_TRUE(bar[index].flags & ce::kMenuPopup);
        EXPECT_EQ(bar[index].id, buttons[index].id);
        EXPECT_TRUE(bar[index].text == buttons[index].text);
    }
}

TEST_F(MenuTest, FilePopupKeepsTheBookmarkSubmenuAtPositionTwo) {
    const auto file = Popup(133, 0);
    // The size is settled first because first(2), file[2] and subspan(3) all need those items to
    // exist. With 5 items, positions 0 and 1 are commands, 2 is the submenu, and subspan(3) leaves
    // positions 3 and 4.
    ASSERT_EQ(file.size(), 5u);
    const ExpectedItem around[] = {{40018, u"Открыть файл ..."}, {40011, u"Открыть URL ..."}};
    ExpectItems(file.first(2), around);
    EXPECT_TRUE(file[2].flags & ce::kMenuPopup);
    EXPECT_TRUE(file[2].text == u"Закладка");
    const ExpectedItem bookmarks[] = {{40141, u"Управление ..."}, {40147, u"Добавить закладку"}};
    ExpectItems(file[2].children, bookmarks);
    const ExpectedItem after[] = {{40003, u"О ..."}, {40004, u"Выход"}};
    ExpectItems(file.subspan(3), after);
}

TEST_F(MenuTest, MenuBarPopupsOfferTheirCommands) {
    const ExpectedItem playlist[] = {{40053, u"Вверх"},
                                     {40052, u"Вниз"},
                                     {40051, u"Удалить"},
                                     {40063, u"Удалить все"},
                                     {40002, u"Добавить файл ..."}};
    ExpectContains(Popup(133, 1), playlist);
    const ExpectedItem listen[] = {
        {40054, u"Не повторять"}, {40055, u"Повторить все"}, {40056, u"Повторить 1 раз"}, {40017, u"Перемешать"}};
    ExpectContains(Popup(133, 2), listen);
    const ExpectedItem tools[] = {{40077, u"Показать список"},
                                  {40101, u"Показать список и текст"},
                                  {40078, u"Показать текст"},
                                  {40097, u"Показать текст и сравнение"},
                                  {40104, u"Все"},
                                  {40106, u"Одна строка"},
                                  {40108, u"Прокрутка"},
                                  {40110, u"Несколько строк"},
                                  {40157, u"Редактор текста ..."},
                                  {40109, u"Скачать текст ..."}};
    ExpectContains(Popup(133, 3), tools);
}

TEST_F(MenuTest, MenuTextsStayApartFromKeyMapStrings) {
    // These ids have other texts in the string table: 100 is "Дисплей вкл/выкл" there and
    // "Выключить дисплей" here. A menu that took its texts from the string table would fail.
    const ExpectedItem menuTexts[] = {
        {100, u"Выключить дисплей"}, {40138, u"Повтор закладки"}, {40015, u"Список ..."},
        {40034, u"Скрыть окно"},     {40010, u"Параметры ..."},   {40073, u"Таймер сна ..."},
        {40111, u"По пути"},         {40139, u"По исполнителю"},  {40140, u"Обратный порядок"}};
    // The search starts at the bar, which holds just the four popup buttons, so it succeeds only
    // if FindMenuItem goes down into the children.
    ExpectContains(Items(133), menuTexts);
}

TEST_F(MenuTest, PopupMenusAreTakenByPosition) {
    const auto popups = Items(107);
    ASSERT_EQ(popups.size(), 6u);
    // The first popup has no name, so its position is what identifies it. Inserting or reordering
    // popups in menu 107 shifts the numbers passed to Popup below.
    const std::u16string_view names[] = {u"", u"Лоток", u"Sel0", u"Sel1", u"Sel2", u"Полноэкранный режим"};
    for (std::size_t position = 0; position < popups.size(); ++position) {
        EXPECT_TRUE(popups[position].flags & ce::kMenuPopup) << position;
        EXPECT_TRUE(popups[position].text == names[position]) << position;
        EXPECT_FALSE(popups[position].children.empty()) << position;
    }

    const ExpectedItem tray[] = {{40054, u"Не повторять"},
                                 {40055, u"Повторить все"},
                                 {40056, u"Повторить 1 раз"},
                                 {40017, u"Перемешать"},
                                 {40020, u"Все время сверху"}};
    ExpectContains(Popup(107, 1), tray);
    // Command 40109 reads "Скачать тексты ..." here but "Скачать текст ..." in the bar's last
    // popup: a text belongs to the menu item, not to the command id.
    const ExpectedItem oneSelected[] = {{40069, u"Слушать"},
                                        {40109, u"Скачать тексты ..."},
                                        {40002, u"Добавить файл ..."},
                                        {40053, u"Вверх"},
                                        {40052, u"Вниз"},
                                        {40051, u"Удалить"},
                                        {40072, u"Сортировать по имени"}};
    ExpectItems(Popup(107, 2), oneSelected);
    // The popup at position 3 is the same list without its first two commands, so it must hold
    // exactly the five items from 40002 to 40072, in that order.
    ExpectItems(Popup(107, 3), std::span(oneSelected).subspan(2));
    const ExpectedItem modes[] = {{40077, u"Показать список"},
                                  {40101, u"Показать список и текст"},
                                  {40078, u"Показать текст"},
                                  {40097, u"Показать текст и сравнение"},
                                  {40104, u"Все"},
                                  {40106, u"Одна строка"},
                                  {40108, u"Прокрутка"},
                                  {40110, u"Несколько строк"}};
    ExpectContains(Popup(107, 4), modes);
    const ExpectedItem fullScreen[] = {{40171, u"Выход из полноэкранного режима"}};
    ExpectItems(Popup(107, 5), fullScreen);
}

TEST_F(MenuTest, SmallMenus) {
    const ExpectedItem keys[] = {{40025, u"<Отмена отображения>"}};
    ExpectItems(Popup(111, 0), keys);
    const ExpectedItem placeholder[] = {{40042, u"Dummy"}};
    ExpectItems(Items(128), placeholder);
    // The {0, {}} entry is the separator, so position 2 must carry the separator flag and the
    // other four must not.
    const ExpectedItem bookmarks[] = {
        {40148, u"Настройки ..."}, {40146, u"Очистить"}, {0, {}}, {40144, u"Вверх"}, {40145, u"Вниз"}};
    ExpectItems(Popup(185, 0), bookmarks);
}

// Check marks and greying are set when a popup opens; the resources carry none. Every popup has
// items, every command a text (popups may be nameless).
void ExpectWellFormed(std::span<const ce::MenuItem> items) {
    for (const ce::MenuItem& item : items) {
        EXPECT_EQ(item.flags & (ce::kMenuChecked | ce::kMenuGreyed), 0) << item.id;
        // Checked both ways: a popup without items fails, and so does a plain command or separator
        // that has children.
        EXPECT_EQ((item.flags & ce::kMenuPopup) != 0, !item.children.empty()) << item.id;
        if (item.flags & ce::kMenuSeparator) {
            EXPECT_TRUE(item.id == 0 && item.text.empty());
        } else if (!(item.flags & ce::kMenuPopup)) {
            EXPECT_FALSE(item.text.empty()) << item.id;
        }
        ExpectWellFormed(item.children);
    }
}

TEST_F(MenuTest, EveryMenuIsWellFormed) {
    for (std::uint16_t id : {107, 111, 128, 133, 185}) {
        // Nested items report only their own id, and separators have id 0, so the trace adds which
        // menu the failure came from.
        SCOPED_TRACE(id);
        const ce::MenuTemplate* menu = ce::FindMenu(id);
        ASSERT_NE(menu, nullptr);
        ExpectWellFormed(menu->items);
    }
    // 127 is the id of a tool-bar bitmap, so it must not be found among the menus.
    EXPECT_EQ(ce::FindMenu(127), nullptr);
}

}  // namespace
