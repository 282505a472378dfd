// The menus: the popup menus (taken by position), the keys page's popup, the placeholder bar, the
// main menu bar (popups keyed by their button ids) and the bookmark manager's popup.
#include "resources/command_ids.h"
#include "resources/menu_ids.h"
#include "resources/tables.h"

namespace resources {

namespace {

using ce::kMenuPopup;
using ce::kMenuSeparator;
using ce::MenuItem;

// Defines the structure and Russian wording of the menus as nested constant arrays: item lists
// first, then the popups that hold them, then kMenus, which MenuTable hands out by menu id.
// Innermost lists come first because an array has to be declared before another can refer to it.
// The English set finds items by command and popups without an id by position, so moving such a
// popup also affects resources/english/menus.cpp. This separator has id 0 and no text; its flag
// alone marks it, and one constant serves all the lists.
constexpr MenuItem kSeparator = {0, {}, kMenuSeparator};

// Bookmark items 20000 + slot and their separator are inserted above these items at run time.
constexpr MenuItem kBookmarkItems[] = {
    {kCommandBookmarkManager, u"Управление ..."},
    {kCommandBookmarkAdd, u"Добавить закладку"},
};

// The bookmark popup has id 0 and is the third entry, which the English texts address as position
// 2. Keep that number in step when adding or removing entries above it.
constexpr MenuItem kFileItems[] = {
    {kCommandOpenFiles, u"Открыть файл ..."},
    {kCommandOpenUrl, u"Открыть URL ..."},
    {0, u"Закладка", kMenuPopup, kBookmarkItems},
    {kCommandAbout, u"О ..."},
    {kCommandExit, u"Выход"},
};

// Every item is a plain command, so the order can change without touching the English texts. The
// selection popups repeat some of these commands with fuller wording: sorting by name is "По
// имени" here and "Сортировать по имени" there.
constexpr MenuItem kPlaylistItems[] = {
    {kCommandMoveUp, u"Вверх"},
    {kCommandMoveDown, u"Вниз"},
    {kCommandDeleteSelection, u"Удалить"},
    {kCommandDeleteAll, u"Удалить все"},
    {kCommandAddFiles, u"Добавить файл ..."},
    kSeparator,
    {kCommandSortByName, u"По имени"},
    {kCommandSortByPath, u"По пути"},
    {kCommandSortByArtist, u"По исполнителю"},
    {kCommandReverseOrder, u"Обратный порядок"},
    kSeparator,
    {kCommandPlaylistEditor, u"Список ..."},
    {kCommandSavePlaylist, u"Сохранить список ..."},
};

// The four repeat and shuffle items appear again in kTrayItems with the same texts, and a new
// playback mode would have to be added in both places.
constexpr MenuItem kListenItems[] = {
    {kCommandRepeatNone, u"Не повторять"},
    {kCommandRepeatAll, u"Повторить все"},
    {kCommandRepeatOne, u"Повторить 1 раз"},
    {kCommandShuffle, u"Перемешать"},
    kSeparator,
    {kCommandPlayPause, u"Воспр/Пауза"},
    {kCommandPlayStopSelected, u"Воспр/Стоп"},
    {kCommandStop, u"Стоп"},
    {kCommandPrevious, u"Пред трек"},
    {kCommandNext, u"След трек"},
    {kCommandRewind, u"Перемотка назад"},
    {kCommandForward, u"Перемотка вперед"},
    kSeparator,
    {kCommandVolumeUp, u"Увеличение звука"},
    {kCommandVolumeDown, u"Уменьшение звука"},
};

// The first nine entries, from the playlist view to the several-line view with the separator
// between the two groups, are repeated in kDisplayModeItems. Change both lists together, or the
// popup and the menu will offer different views.
constexpr MenuItem kToolsItems[] = {
    {kCommandShowPlaylist, u"Показать список"},
    {kCommandShowPlaylistAndLyrics, u"Показать список и текст"},
    {kCommandShowLyrics, u"Показать текст"},
    {kCommandShowLyricsAndComparison, u"Показать текст и сравнение"},
    {kCommandShowAll, u"Все"},
    kSeparator,
    {kCommandSentenceSingleLine, u"Одна строка"},
    {kCommandSentenceScroll, u"Прокрутка"},
    {kCommandSentenceMultipleLines, u"Несколько строк"},
    kSeparator,
    {kCommandLyricsEditor, u"Редактор текста ..."},
    {kCommandDownloadLyrics, u"Скачать текст ..."},
    {kCommandMarks, u"A-B закладка"},
    {kCommandRepeatLine, u"Повтор закладки"},
    {kCommandLyricsEarlier, u"0,5 сек вперед"},
    {kCommandLyricsLater, u"0,5 сек задержка"},
    {kCommandLyricsKeepShift, u"Записать сдвиг в файл"},
    {kCommandLyricsResetShift, u"Сбросить сдвиг"},
    kSeparator,
    {kCommandFullScreen, u"Полный Экран"},
    {kCommandEffects, u"Эффекты ..."},
    {kCommandSleepTimer, u"Таймер сна ..."},
    {kCommandOptions, u"Параметры ..."},
    kSeparator,
    {kCommandDisplayToggle, u"Выключить дисплей"},
    {kCommandBacklight, u"Вкл/выкл подсветку"},
    {kCommandHold, u"Удерживать Вкл/Выкл"},
    {kCommandHoldDisplay, u"Удерживать экран вкл/выкл"},
    {kCommandShowHide, u"Скрыть окно"},
};

// Unlike the other popups in these tables, these carry command ids, which are the ids of their
// tool-bar buttons. The English bar is keyed by the same ids, so a popup added here needs its own
// id and a row there.
constexpr MenuItem kMainMenuBar[] = {
    {kCommandMenuFile, u"Файл", kMenuPopup, kFileItems},
    {kCommandMenuPlaylist, u"Список", kMenuPopup, kPlaylistItems},
    {kCommandMenuListen, u"Слушать", kMenuPopup, kListenItems},
    {kCommandMenuTools, u"Инструменты", kMenuPopup, kToolsItems},
};

// kPopupPlayer: playback at the pointer.
constexpr MenuItem kPlayerItems[] = {
    {kCommandPlayPause, u"Воспр/Пауза"},
    {kCommandStop, u"Стоп"},
    {kCommandPrevious, u"Пред трек"},
    {kCommandNext, u"След трек"},
    kSeparator,
    {kCommandVolumeUp, u"Увеличение"},
    {kCommandVolumeDown, u"Уменьшение"},
    kSeparator,
    {kCommandFullScreen, u"Полный Экран"},
    {kCommandShowHide, u"Скрыть окно"},
};

// kCommandShowHide is worded as showing the window here and as hiding it in the Tools menu and the
// player popup. kCommandTopMost is found in no other menu, so removing it here takes it out of the
// menus altogether.
constexpr MenuItem kTrayItems[] = {
    {kCommandShowHide, u"Показать диалоговое окно"},
    kSeparator,
    {kCommandPlayPause, u"Воспр/Пауза"},
    {kCommandStop, u"Стоп"},
    {kCommandPrevious, u"Пред трек"},
    {kCommandNext, u"След трек"},
    kSeparator,
    {kCommandRepeatNone, u"Не повторять"},
    {kCommandRepeatAll, u"Повторить все"},
    {kCommandRepeatOne, u"Повторить 1 раз"},
    {kCommandShuffle, u"Перемешать"},
    kSeparator,
    {kCommandTopMost, u"Все время сверху"},
    {kCommandExit, u"Выход"},
};

// Starts with two items that kSeveralSelectedItems lacks, playing the entry and downloading its
// lyrics; the remaining five are the same in both.
constexpr MenuItem kOneSelectedItems[] = {
    {kCommandPlayPauseSelected, u"Слушать"},
    {kCommandDownloadLyrics, u"Скачать тексты ..."},
    {kCommandAddFiles, u"Добавить файл ..."},
    {kCommandMoveUp, u"Вверх"},
    {kCommandMoveDown, u"Вниз"},
    {kCommandDeleteSelection, u"Удалить"},
    {kCommandSortByName, u"Сортировать по имени"},
};

// Repeats the last five items of kOneSelectedItems in the same order, so a change to a shared item
// belongs in both lists.
constexpr MenuItem kSeveralSelectedItems[] = {
    {kCommandAddFiles, u"Добавить файл ..."},
    {kCommandMoveUp, u"Вверх"},
    {kCommandMoveDown, u"Вниз"},
    {kCommandDeleteSelection, u"Удалить"},
    {kCommandSortByName, u"Сортировать по имени"},
};

// Holds the same entries as the start of kToolsItems, texts included. The English set needs no
// override for them, since the wording is the same in both places.
constexpr MenuItem kDisplayModeItems[] = {
    {kCommandShowPlaylist, u"Показать список"},
    {kCommandShowPlaylistAndLyrics, u"Показать список и текст"},
    {kCommandShowLyrics, u"Показать текст"},
    {kCommandShowLyricsAndComparison, u"Показать текст и сравнение"},
    {kCommandShowAll, u"Все"},
    kSeparator,
    {kCommandSentenceSingleLine, u"Одна строка"},
    {kCommandSentenceScroll, u"Прокрутка"},
    {kCommandSentenceMultipleLines, u"Несколько строк"},
};

// Uses the command that also enters full screen, reworded as leaving it. Because the text depends
// on the place, the English set overrides it as well.
constexpr MenuItem kFullScreenItems[] = {
    {kCommandFullScreen, u"Выход из полноэкранного режима"},
};

// In the order of the kPopup positions.
constexpr MenuItem kPopupMenus[] = {
    {0, {}, kMenuPopup, kPlayerItems},           {0, u"Лоток", kMenuPopup, kTrayItems},
    {0, u"Sel0", kMenuPopup, kOneSelectedItems}, {0, u"Sel1", kMenuPopup, kSeveralSelectedItems},
    {0, u"Sel2", kMenuPopup, kDisplayModeItems}, {0, u"Полноэкранный режим", kMenuPopup, kFullScreenItems},
};

// The text is in angle brackets to set it apart from the names of real keys and commands.
constexpr MenuItem kKeyItems[] = {
    {kCommandClearKey, u"<Отмена отображения>"},
};
// The outer level holds a single unnamed popup at position 0, and the items sit one level below
// it. The bookmark manager's menu has the same shape.
constexpr MenuItem kKeyMenu[] = {{0, {}, kMenuPopup, kKeyItems}};

// Dialogs build their tool bars on this bar and remove the item each time.
constexpr MenuItem kPlaceholderMenuBar[] = {
    {kCommandDummy, u"Dummy"},
};

// The separator takes position 2, so the up command is at position 3 here but third in the English
// list, which leaves separators out. That does no harm, because these items are matched by
// command.
constexpr MenuItem kBookmarkManagerItems[] = {
    {kCommandBookmarkChooseFile, u"Настройки ..."},
    {kCommandBookmarkClear, u"Очистить"},
    kSeparator,
    {kCommandBookmarkUp, u"Вверх"},
    {kCommandBookmarkDown, u"Вниз"},
};
// The English table reaches this popup as position 0, so another popup placed before it would take
// its texts.
constexpr MenuItem kBookmarkManagerMenu[] = {{0, {}, kMenuPopup, kBookmarkManagerItems}};

// Rows are in ascending order of menu id, from 107 to 185. The English table lists its menus in
// another order and leaves two out, so the two tables correspond by id and not by row.
constexpr ce::MenuTemplate kMenus[] = {
    {kMenuPopups, kPopupMenus},
    {kMenuKeys, kKeyMenu},
    {kMenuPlaceholderBar, kPlaceholderMenuBar},
    {kMenuMainBar, kMainMenuBar},
    {kMenuBookmarkManager, kBookmarkManagerMenu},
};

}  // namespace

// The English set has a function of the same name in its own namespace, but that one returns texts
// only; ids, nesting and separators come from here alone.
std::span<const ce::MenuTemplate> MenuTable() { return kMenus; }

}  // namespace resources
