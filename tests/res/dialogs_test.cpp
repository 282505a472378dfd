// Dialog templates: every template the player opens, with its caption, kind and the exact set of
// controls (id, class, text); layout rules the dialogs rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/res/resources.h"
#include "platform/res/styles.h"
#include "resources/built_in_resources.h"

namespace {

using ce::kButtonClass;
using ce::kComboBoxClass;
using ce::kEditClass;
using ce::kListBoxClass;
using ce::kListViewClass;
using ce::kNoControlId;
using ce::kSmallSliderClass;
using ce::kStaticClass;
using ce::kTrackbarClass;
using ce::kTreeViewClass;
using ce::kUpDownClass;

// Checks the registered dialog templates as data, without creating a window. The fixture registers
// the built-in resources before each test, and ce::FindDialog then hands out the templates by id.
// Two tests walk the table of expected dialogs, one comparing contents and one checking layout
// rules that hold for each dialog in it. The other tests take single dialogs and check what the
// table can't express: sizes, creation order, positions and style bits. A template doesn't store
// its kind, so KindOf derives it from the style bits before it is compared with the table.
enum class Kind { kFullScreen, kSmall, kPage, kBubble };

// One control as the content test compares it. Position, size and style are not part of it; the
// layout test and the single-dialog tests look at those.
struct ExpectedControl {
    // kNoControlId marks a control without a number of its own, and several controls of one dialog
    // may carry it.
    std::uint16_t id;
    std::u16string_view className;
    // Leaving the text out still demands something: {1002, kListViewClass} matches only an item
    // whose text is empty.
    std::u16string_view text = {};
};

// What one template must hold. The id is the key given to ce::FindDialog, and the caption is
// compared exactly, spaces and dots included.
struct ExpectedDialog {
    std::uint16_t id;
    std::u16string_view caption;
    Kind kind;
    // The order here is free, because both sides are sorted before comparing, but the number of
    // equal entries counts: dialog 175 lists its "KB" label twice, and a template with one of them
    // would fail.
    std::vector<ExpectedControl> controls;
};

// A dialog added here is covered by both the content test and the layout test, which loop over
// this table. The tests for single dialogs name their ids themselves and need their own change
// when an id moves.
const std::vector<ExpectedDialog> kExpectedDialogs = {
    {110,
     u"О ...",
     Kind::kFullScreen,
     {{1029, kStaticClass, u"Kesmara Pocket Edition 2.1.0"},
      {kNoControlId, kStaticClass, u"#103"},
      {1079, kStaticClass, u"Информация о буфере"}}},
    {115,
     u"Настройки",
     Kind::kPage,
     {{1069, kButtonClass, u"Отображать уровни звука"},
      {1070, kButtonClass, u"Загрузить предыдущий список"},
      {1071, kButtonClass, u"Добавить в текущий список"},
      {1036, kButtonClass, u"Продолжить (сохранить положение и трек)"},
      {1037, kButtonClass, u"Воспроизведение при запуске"},
      {1005, kButtonClass, u"Прокручивать название"},
      {1038, kButtonClass, u"Показать иконку в трее"},
      {1075, kButtonClass, u"Плавающее окно в свернутом режиме"},
      // Ours: the interface's language.
      {kNoControlId, kStaticClass, u"Язык:"},
      {1106, kComboBoxClass, {}}}},
    {117,
     u"Список",
     Kind::kFullScreen,
     {{1029, kStaticClass, u"Список"}, {1002, kListViewClass}, {2, kButtonClass, u"Отменить"}}},
    {119,
     u"Открыть URL ...",
     Kind::kFullScreen,
     {{1029, kStaticClass, u"Открыть URL"},
      {kNoControlId, kStaticClass, u"Пожалуйста, введите URL"},
      {kNoControlId, kStaticClass, u"URL:"},
      {1012, kComboBoxClass},
      {2, kButtonClass, u"Отменить"}}},
    {140,
     u"Настройки",
     Kind::kPage,
     {{1004, kListViewClass},
      {1007, kButtonClass, u"Загрузка"},
      {40044, kButtonClass, u"Сохранение ..."},
      {1021, kButtonClass, u"Удалить"}}},
    {142,
     u"Сохранить пресет",
     Kind::kSmall,
     {{kNoControlId, kStaticClass, u"Новое имя:"},
      {1022, kEditClass},
      {1043, kButtonClass, u"Эффекты"},
      {1031, kButtonClass, u"Окружение"},
      {1005, kButtonClass, u"3D-эффект"},
      {1032, kButtonClass, u"Реверберация"},
      {1040, kButtonClass, u"Эхо"},
      {1033, kButtonClass, u"Bass Boost"},
      {1, kButtonClass, u"ОК"},
      {2, kButtonClass, u"Отменить"}}},
    {153,
     u"Реверберация",
     Kind::kPage,
     {{1029, kStaticClass, u"Реверберация/Эхо"},
      {1032, kButtonClass, u"Реверберация"},
      {1039, kTrackbarClass},
      {1040, kButtonClass, u"Эхо"},
      {1041, kTrackbarClass}}},
    {155,
     u"Таймер сна",
     Kind::kSmall,
     {{1047, kButtonClass, u"Таймер сна"},
      {1076, kEditClass},
      {1078, kUpDownClass},
      {kNoControlId, kStaticClass, u"Засыпать через мин"},
      {1027, kButtonClass, u"Выключение"},
      {1, kButtonClass, u"ОК"},
      {2, kButtonClass, u"Отменить"}}},
    {158,
     u"Эффекты",
     Kind::kPage,
     {{1029, kStaticClass, u"Эффекты"},
      {1043, kButtonClass, u"Вкл"},
      {1041, kButtonClass, u"Сброс"},
      {1037, kSmallSliderClass},
      {1038, kSmallSliderClass},
      {1039, kSmallSliderClass},
      {1042, kSmallSliderClass},
      {1040, kSmallSliderClass},
      {1076, kSmallSliderClass},
      {1077, kSmallSliderClass},
      {1078, kSmallSliderClass},
      {1079, kSmallSliderClass},
      {1080, kSmallSliderClass},
      {1044, kTrackbarClass},
      {kNoControlId, kStaticClass, u"Низ"},
      {kNoControlId, kStaticClass, u"Выс"},
      {kNoControlId, kStaticClass, u"Предусиление"}}},
    {164,
     u"Поиск ...",
     Kind::kFullScreen,
     {{1029, kStaticClass, u"Выберите каталог для поиска"},
      {1005, kTreeViewClass},
      {1004, kListViewClass},
      {1018, kButtonClass, u"Включая вложения"},
      {2, kButtonClass, u"Отменить"},
      {3, kButtonClass, u"Выбрать все"}}},
    {165,
     u"Окружение",
     Kind::kPage,
     {{1031, kButtonClass, u"Окружение"},
      {1045, kTrackbarClass},
      {1005, kButtonClass, u"3D-эффект"},
      {1046, kTrackbarClass}}},
    {167, u"Bass Boost", Kind::kPage, {{1072, kTrackbarClass}}},
    {168,
     u"Поиск текстов",
     Kind::kFullScreen,
     {{kNoControlId, kStaticClass, u"Исполнитель:"},
      {1060, kEditClass},
      {kNoControlId, kStaticClass, u"Название:"},
      {1061, kEditClass},
      {1046, kButtonClass, u"Найти"},
      {1062, kButtonClass, u"Скачать"},
      {1004, kListViewClass},
      {1063, kButtonClass, u"Сервис..."}}},
    {171, u"Плагины", Kind::kPage, {{1084, kListViewClass}, {1083, kButtonClass, u"Настройки ..."}}},
    {175,
     u"Поток",
     Kind::kPage,
     {{kNoControlId, kStaticClass, u"Размер буфера:"},
      {1000, kEditClass},
      {1002, kUpDownClass},
      {kNoControlId, kStaticClass, u"KB"},
      {kNoControlId, kStaticClass, u"Предбуфер:"},
      {1001, kEditClass},
      {1003, kUpDownClass},
      {kNoControlId, kStaticClass, u"KB"},
      {1005, kButtonClass, u"Использовать прокси"},
      {kNoControlId, kStaticClass, u"Адрес:"},
      {1016, kEditClass}}},
    {176,
     u"Декодер",
     Kind::kPage,
     {{1049, kEditClass},
      {1001, kUpDownClass},
      {kNoControlId, kStaticClass, u"ms"},
      {1050, kEditClass},
      {1002, kUpDownClass},
      {kNoControlId, kStaticClass, u"%"},
      {1030, kButtonClass, u"Fade in"},
      {1005, kButtonClass, u"Сканировать файл полностью"},
      {1069, kButtonClass, u"Исключить нулевые семплы"},
      {1042, kButtonClass, u"Всегда открывать  устройство вывода (бесшумно)"}}},
    {177,
     u"Ассоциации",
     Kind::kPage,
     {{1080, kListViewClass}, {1081, kButtonClass, u"Выделить все"}, {1082, kButtonClass, u"Очистить все"}}},
    {178,
     u"Скины",
     Kind::kPage,
     {{kNoControlId, kStaticClass, u"Файл"}, {1040, kEditClass}, {1041, kButtonClass, u"Обзор ..."}}},
    {179,
     u"Клавиши",
     Kind::kPage,
     {{1004, kListViewClass},
      {1030, kStaticClass, u"Action=выбор"},
      {1005, kButtonClass, u"Перехватывать в фоновом режиме"},
      {1046, kButtonClass, u"Сброс(&R)"}}},
    {180,
     u"Дисплей",
     Kind::kPage,
     {{1010, kListBoxClass},
      {1005, kButtonClass, u"Авто вкл"},
      {1017, kButtonClass, u"Вкл при использовании от батареи"},
      {1090, kButtonClass, u"Авто вкл подсветки"}}},
    {181,
     u"Настройки текста",
     Kind::kPage,
     {{1005, kButtonClass, u"Тексты в каталоге"},
      {1040, kEditClass},
      {1041, kButtonClass, u"Обзор ..."},
      {kNoControlId, kStaticClass, u"Кодировка:"},
      {1065, kComboBoxClass},
      {kNoControlId, kStaticClass, u"Центровка:"},
      {1064, kComboBoxClass},
      {1066, kStaticClass, u"Нажмите, чтобы установить шрифт текста"}}},
    {184, u"Закладка", Kind::kFullScreen, {{1029, kStaticClass, u"Управление закладками"}, {1004, kListViewClass}}},
    {188,
     u"Настройки шрифта",
     Kind::kSmall,
     {{kNoControlId, kStaticClass, u"Шрифт:"},
      {1000, kComboBoxClass},
      {kNoControlId, kStaticClass, u"Размер:"},
      {1001, kComboBoxClass},
      {1003, kButtonClass, u"Жирный"},
      {1004, kButtonClass, u"Курсив"},
      {1005, kButtonClass, u"Подчеркивание"},
      {1008, kButtonClass, u"Сглаживание"},
      {1006, kStaticClass, u"Предпросмотр"},
      {1007, kStaticClass, u"AaBbCcXxYyZz"},
      {1046, kButtonClass, u"ОК(&O)"},
      {1047, kButtonClass, u"Отменить(&C)"}}},
    {191, u"Редактор текста", Kind::kFullScreen, {{1074, kListViewClass}}},
    {202, u"", Kind::kBubble, {}},
    {250,
     u"Сервис текстов",
     Kind::kFullScreen,
     {{kNoControlId, kStaticClass, u"Источник:"},
      {1100, kComboBoxClass},
      {kNoControlId, kStaticClass, u"Адрес страницы поиска:"},
      {1101, kEditClass},
      {kNoControlId, kStaticClass, u"Сервер (если адрес пуст):"},
      {1102, kEditClass},
      {kNoControlId, kStaticClass, u"Пользователь:"},
      {1103, kEditClass},
      {kNoControlId, kStaticClass, u"Пароль:"},
      {1104, kEditClass},
      {kNoControlId, kStaticClass, u"Адрес LRCLIB:"},
      {1105, kEditClass}}},
};

using ControlKey = std::tuple<std::uint16_t, std::u16string_view, std::u16string_view>;

// Gives the tests a filled resource registry and lookups by id. It keeps no data of its own, so
// the helpers are static and hand out references and pointers into the registered templates.
class DialogTest : public ::testing::Test {
protected:
    // The expected texts are Russian, so the content test can pass only if this call leaves the
    // Russian texts selected.
    void SetUp() override { RegisterBuiltInResources(); }

    // A missing template records a failure and yields an empty one, so the caller can go on
    // without a null check. A fatal ASSERT can't be used here, as it needs a function returning
    // void.
    static const ce::DialogTemplate& Dialog(std::uint16_t id) {
        const ce::DialogTemplate* dialog = ce::FindDialog(id);
        EXPECT_NE(dialog, nullptr) << id;
        // Static because the function returns a reference, which must stay valid after the call.
        static const ce::DialogTemplate kEmpty{};
        return dialog ? *dialog : kEmpty;
    }

    // Returns the first item with this id, or null if there is none. It suits numbered controls
    // only: for kNoControlId it would stop at the first of possibly many labels. The pointer leads
    // into the template's own items, not to a copy.
    static const ce::DialogItem* Control(const ce::DialogTemplate& dialog, std::uint16_t id) {
        const auto found = std::ranges::find(dialog.items, id, &ce::DialogItem::id);
        return found == dialog.items.end() ? nullptr : &*found;
    }

    // Index of a control in its template (creation order), or -1.
    static int Position(const ce::DialogTemplate& dialog, std::uint16_t id) {
        const auto found = std::ranges::find(dialog.items, id, &ce::DialogItem::id);
        // The distance from the start is the index, so the third item gives 2.
        return found == dialog.items.end() ? -1 : static_cast<int>(found - dialog.items.begin());
    }
};

// The order of the checks matters. A child template is a page whatever its other bits say, so the
// caption and centring bits count only for the rest. A non-child without a caption is a bubble
// even if it were centred; with a caption, DS_CENTER alone separates a small dialog from a
// full-screen one.
Kind KindOf(const ce::DialogTemplate& dialog) {
    if (dialog.style & ce::WS_CHILD) return Kind::kPage;
    if (!(dialog.style & ce::WS_CAPTION)) return Kind::kBubble;
    return (dialog.style & ce::DS_CENTER) ? Kind::kSmall : Kind::kFullScreen;
}

TEST_F(DialogTest, EveryTemplateHasItsCaptionKindAndControls) {
    for (const ExpectedDialog& expected : kExpectedDialogs) {
        SCOPED_TRACE(expected.id);
        const ce::DialogTemplate& dialog = Dialog(expected.id);
        // EXPECT_TRUE doesn't print the two texts when they differ, so the id in the trace is what
        // tells which dialog failed.
        EXPECT_TRUE(dialog.title == expected.caption);
        EXPECT_EQ(KindOf(dialog), expected.kind);
        std::vector<ControlKey> actual;
        // The keys hold views of the template's texts, not copies, and are used only while that
        // template is at hand.
        for (const ce::DialogItem& item : dialog.items) actual.emplace_back(item.id, item.className, item.text);
        std::vector<ControlKey> wanted;
        for (const ExpectedControl& control : expected.controls)
            wanted.emplace_back(control.id, control.className, control.text);
        // Sorting both sides makes this a comparison of contents with repetitions, regardless of
        // creation order. Where the order matters, as for up-downs, a separate test checks it.
        std::ranges::sort(actual);
        std::ranges::sort(wanted);
        EXPECT_TRUE(actual == wanted);
    }
    // An id without a template must give null. The lookup is called directly, since the Dialog
    // helper would record the null as a failure.
    EXPECT_EQ(ce::FindDialog(100), nullptr);
}

// Holds each listed template to the same rules: font size, visible child controls, a rectangle
// inside the template and unique control ids.
TEST_F(DialogTest, ControlsFitTheirTemplateAndIdsDoNotRepeat) {
    for (const ExpectedDialog& expected : kExpectedDialogs) {
        SCOPED_TRACE(expected.id);
        const ce::DialogTemplate& dialog = Dialog(expected.id);
        EXPECT_EQ(dialog.font.pointSize, 8);
        std::vector<std::uint16_t> ids;
        for (const ce::DialogItem& item : dialog.items) {
            // Labels without an id appear as 0 in the trace instead of the value of kNoControlId.
            SCOPED_TRACE(ce::kNoControlId == item.id ? 0 : item.id);
            EXPECT_TRUE(item.style & ce::WS_CHILD);
            EXPECT_TRUE(item.style & ce::WS_VISIBLE);
            EXPECT_GE(item.x, 0);
            EXPECT_GE(item.y, 0);
            EXPECT_GT(item.width, 0);
            EXPECT_GT(item.height, 0);
            // Drop-down lists may open beyond the template.
            if (item.className != kComboBoxClass) {
                // The bottom edge may touch the template's edge but not pass it: in a template 154
                // high, an item at y 140 may be at most 14 high.
                EXPECT_LE(item.y + item.height, dialog.height);
            }
            // The right edge is checked for combo boxes too, since their lists open downwards, not
            // sideways.
            EXPECT_LE(item.x + item.width, dialog.width);
            // Unnumbered labels share kNoControlId, so they are kept out of the check for repeated
            // ids.
            if (item.id != kNoControlId) ids.push_back(item.id);
        }
        // adjacent_find compares neighbours only, so equal ids must first be brought together:
        // 1005, 1029, 1005 becomes 1005, 1005, 1029 and is caught. Unique ids matter because a
        // lookup by id, like Control above, stops at the first match.
        std::ranges::sort(ids);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    }
}

TEST_F(DialogTest, PlaylistEditorHasTheGivenSize) {
    const ce::DialogTemplate& editor = Dialog(117);
    EXPECT_EQ(editor.width, 138);
    EXPECT_EQ(editor.height, 154);
    // "Отменить" stands at the top right.
    const ce::DialogItem* cancel = Control(editor, 2);
    // Fatal, because the lines below dereference the pointer.
    ASSERT_NE(cancel, nullptr);
    // The button ends 2 units before the right edge. With the width of 138 its right edge is at
    // 136, so a button 36 wide has to start at x 100.
    EXPECT_EQ(cancel->x + cancel->width, editor.width - 2);
    EXPECT_LT(cancel->y, 4);
}

TEST_F(DialogTest, EqualizerBandsAreVerticalSmallSlidersLeftToRight) {
    const ce::DialogTemplate& equalizer = Dialog(158);
    // Listed from left to right, which is not the numeric order: 1042 stands fourth, before 1040,
    // and 1076 follows that. Sorting this list would make the position check fail.
    const std::uint16_t bands[] = {1037, 1038, 1039, 1042, 1040, 1076, 1077, 1078, 1079, 1080};
    // Starts at -1 so that a first band at x 0 still counts as further right.
    int previousX = -1;
    for (std::uint16_t id : bands) {
        const ce::DialogItem* band = Control(equalizer, id);
        ASSERT_NE(band, nullptr) << id;
        EXPECT_TRUE(band->style & ce::TBS_VERT) << id;
        // Strictly greater, so two bands may not share a column either.
        EXPECT_GT(band->x, previousX) << id;
        previousX = band->x;
    }
    // TBS_BOTH gives a trackbar tick marks on both sides. This control is a plain trackbar, not
    // one of the small sliders checked above.
    EXPECT_TRUE(Control(equalizer, 1044)->style & ce::TBS_BOTH);
}

TEST_F(DialogTest, UpDownsFollowTheirEdits) {
    // An up-down takes the control just before it as its buddy.
    const std::tuple<std::uint16_t, std::uint16_t, std::uint16_t> pairs[] = {
        {176, 1049, 1001}, {176, 1050, 1002}, {175, 1000, 1002}, {175, 1001, 1003}, {155, 1076, 1078}};
    // Each entry names the dialog, the edit and its up-down. The dialog has to be part of it
    // because ids repeat between dialogs: 1002 is an up-down in both 175 and 176, but belongs to a
    // different edit in each.
    for (const auto& [dialogId, edit, upDown] : pairs) {
        const ce::DialogTemplate& dialog = Dialog(dialogId);
        // An edit at index 3 needs its up-down at index 4. A label slipped between them would
        // become the buddy in place of the edit, and the content test would not notice, since it
        // ignores order.
        EXPECT_EQ(Position(dialog, upDown), Position(dialog, edit) + 1) << dialogId << " " << upDown;
        // Without this style the up-down doesn't look for a buddy by itself, and the order checked
        // above would have no effect.
        EXPECT_TRUE(Control(dialog, upDown)->style & ce::UDS_AUTOBUDDY);
        // ES_NUMBER lets the user type digits only, which suits a field that the up-down steps
        // through numbers.
        EXPECT_TRUE(Control(dialog, edit)->style & ce::ES_NUMBER);
    }
}

TEST_F(DialogTest, ControlsDisabledAtCreation) {
    // Pairs of dialog and control. These controls start greyed out, so the template, not code run
    // later, must carry WS_DISABLED.
    const std::pair<std::uint16_t, std::uint16_t> disabled[] = {
        {168, 1062}, {140, 1021}, {171, 1083}, {181, 1040}, {181, 1041}};
    for (const auto& [dialogId, controlId] : disabled) {
        EXPECT_TRUE(Control(Dialog(dialogId), controlId)->style & ce::WS_DISABLED) << dialogId << " " << controlId;
    }
    // The counterpart in the same dialog: "Найти" must be usable from the start, while "Скачать"
    // (1062) begins disabled.
    EXPECT_FALSE(Control(Dialog(168), 1046)->style & ce::WS_DISABLED);
}

TEST_F(DialogTest, LyricsTextLabelsStandCrossed) {
    // The alignment list is the upper box beside "Кодировка:", the code-page list the lower one
    // beside "Центровка:".
    const ce::DialogTemplate& page = Dialog(181);
    // Finds a label by its text, because these labels have no id to look up. The text must exist
    // in the page, as the result is dereferenced at once; a renamed label has to be renamed here
    // as well.
    const auto labelY = [&page](std::u16string_view text) {
        return std::ranges::find(page.items, text, &ce::DialogItem::text)->y;
    };
    const ce::DialogItem* alignment = Control(page, 1065);
    const ce::DialogItem* codePage = Control(page, 1064);
    // y grows downwards, so the smaller value is the upper box.
    EXPECT_LT(alignment->y, codePage->y);
    // A label and its box needn't start at the same height; up to 4 units either way counts as one
    // row. A label at y 40 beside a box at y 38 differs by 2 and passes.
    EXPECT_LE(std::abs(labelY(u"Кодировка:") - alignment->y), 4);
    EXPECT_LE(std::abs(labelY(u"Центровка:") - codePage->y), 4);
    // The two lowest bits hold the combo box type as a number, 1 to 3, not as separate flags.
    // Testing with a plain & would also accept CBS_DROPDOWN (2), since 2 & 3 is not zero, so the
    // masked value is compared whole.
    EXPECT_EQ(alignment->style & 0x3u, ce::CBS_DROPDOWNLIST);
}

TEST_F(DialogTest, BubbleIsAnEmptyTopMostPopup) {
    const ce::DialogTemplate& bubble = Dialog(202);
    // With no items the loops of the layout test have nothing to check here, so the size and
    // window styles are tested separately.
    EXPECT_TRUE(bubble.items.empty());
    EXPECT_TRUE(bubble.style & ce::WS_POPUP);
    // The topmost bit belongs to the extended style, a field apart from the ordinary style bits.
    EXPECT_TRUE(bubble.extendedStyle & ce::WS_EX_TOPMOST);
    EXPECT_GT(bubble.width, 0);
    EXPECT_GT(bubble.height, 0);
}

}  // namespace
