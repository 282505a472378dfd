// The string table, sorted by id. Command texts of the key map carry the command's own number;
// string ids and menu texts are separate tables, so the same number may read differently there.
#include "platform/res/host_strings.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"
#include "resources/tables.h"

namespace resources {

namespace {

// Supplies the program's Russian texts as one constant array of id and text pairs, which
// StringTable hands out whole as a span. The rows mix three families of ids: the program's
// strings, its commands and the host layer's own texts. Several texts are printf-style formats, so
// an edit must keep their placeholders in number and order: the buffer text takes six integers,
// and %% prints a single percent sign. The duration text takes three, so 3, 0 and 5 print as 3:05.
// kProgramName fills two rows, but the welcome text spells the name out itself, so a rename has to
// touch both.
constexpr std::u16string_view kProgramName = u"Pocket Kesmara";

// The Russian set, the design's and the base of every other.
constexpr ce::StringResource kStrings[] = {
    {kStringSavePlaylistTitle, u"Сохранить список ..."},
    {kStringPlaylistFilter, u"M3U списки (*.M3U)|*.m3u||"},
    {kStringEffectsCaption, u"Эффекты"},
    {kStringBitRate, u"%d kbps "},
    {kStringVolume, u"Громкость %d"},
    {kStringConnecting, u"Подключение ..."},
    {kStringBuffering, u"Буферизация ...   %d%%"},
    {kStringBufferInformation, u"Буфер \nПоток:\t%d KB / %d KB (%d %%)\nАудио:\t\t%d KB / %d KB (%d %%)"},
    {kCommandDisplayToggle, u"Дисплей вкл/выкл"},
    {kCommandShowMenu, u"Показать Меню"},
    {kCommandVolumeUp, u"Увеличение звука"},
    {kCommandVolumeDown, u"Уменьшение звука"},
    // Option-list names with ids of our own choosing (string_ids.h).
    {kStringCodePageNameFirst, u"По умолчанию"},
    {kStringCodePageNameFirst + 1, u"Упрощенный китайский"},
    {kStringCodePageNameFirst + 2, u"Традиционный китайский"},
    {kStringCodePageNameFirst + 3, u"Арабский"},
    {kStringCodePageNameFirst + 4, u"Японский"},
    {kStringCodePageNameFirst + 5, u"Корейский"},
    {kStringCodePageNameFirst + 6, u"Тайский"},
    {kStringAlignmentNameFirst, u"По левому краю"},
    {kStringAlignmentNameFirst + 1, u"По центру"},
    {kStringAlignmentNameFirst + 2, u"По правому краю"},
    {kStringNotAvailableYet, u"Эта функция пока недоступна"},
    {kStringPresetNameColumn, u"Name"},
    {kStringBookmarkAdded, u"Закладка добавлена"},
    {kStringBookmarksFull, u"Все восемь закладок заняты"},
    {kStringBookmarkMissing, u"Закладка не найдена"},
    {kStringNothingToBookmark, u"Нет трека для закладки"},
    // Texts of the host layer (platform/res/host_strings.h).
    {ce::kStringOk, u"ОК"},
    {ce::kStringCancel, u"Отмена"},
    {ce::kStringYes, u"Да"},
    {ce::kStringNo, u"Нет"},
    {ce::kStringMessageBoxCaption, kProgramName},
    {ce::kStringSaveAsTitle, u"Сохранить как"},
    {ce::kStringSaveName, u"Имя:"},
    {ce::kStringSaveType, u"Тип:"},
    {ce::kStringSaveFolder, u"Папка:"},
    {ce::kStringSaveAllFiles, u"Все файлы (*.*)"},
    {ce::kStringSaveReplaceQuestion, u"Файл уже существует. Заменить?"},
    {ce::kStringSaveMissingFolder, u"Папка не найдена."},
    {ce::kStringSaveNameTooLong, u"Слишком длинное имя."},
    {ce::kStringSaveUnreadableFolder, u"Нет доступа к папке."},
    {ce::kStringTaskBarOk, u"OK"},
    {kStringPlaylistEditorUp, u"Вверх"},
    {kStringPlaylistEditorDown, u"Вниз"},
    {kStringKeyHint, u"Action=Выбор"},
    {kCommandSavePlaylist, u"Сохранить список"},
    {kCommandAddFiles, u"Добавить файл"},
    {kCommandExit, u"Выход"},
    {kCommandEffects, u"Эффекты"},
    {kCommandOpenUrl, u"Открыть URL"},
    {kStringOptionsCaption, u"Функции"},
    {kCommandPlaylistEditor, u"Изменить список"},
    {kCommandRepeatCycle, u"Закладка"},
    {kCommandOpenFiles, u"Открыть файл"},
    {kCommandNextDisplayMode, u"Режим отображения"},
    {kCommandPlayPause, u"Воспр/Пауза"},
    {kCommandShowHide, u"Показать/Скрыть"},
    {kCommandStop, u"Стоп"},
    {kCommandPrevious, u"Пред трек"},
    {kCommandNext, u"След трек"},
    {kCommandRewind, u"Перемотка назад"},
    {kCommandForward, u"Перемотка вперед"},
    {kStringAutoOffNone, u"Выбор"},
    {kStringAutoOffSeconds, u"%d сек"},
    {kStringDeviceRoot, u"Мое оборудование"},
    {kStringProgramName, kProgramName},
    {kCommandHold, u"Удерживать Вкл/Выкл"},
    {kStringHoldOn, u"Удерживать Вкл"},
    {kStringHoldOff, u"Удерживать Выкл"},
    {kCommandHoldDisplay, u"Удерживать экран вкл/выкл"},
    {kCommandPlayStopSelected, u"Воспр/Стоп"},
    {kStringNoLyrics,
     u"Не найден текст песни. Проверьте, что файл (*.Lrc), имеет такое же имя и размещен в "
     u"том же каталоге музыкальных файлов"},
    {kStringFileNameColumn, u"Название файла"},
    {kStringSizeColumn, u"Размер"},
    {kStringWelcome, u"Добро пожаловать в Pocket Kesmara!"},
    {kCommandMarks, u"A-B закладка"},
    {kStringNoConnection, u"Не удается подключиться к Интернету!"},
    {kStringSearchLanguage, u"RUS"},
    {kStringArtistColumn, u"Исполнитель"},
    {kStringTitleColumn, u"Название"},
    {kStringLyricsDownloaded, u"Текст загружен успешно!"},
    {kStringLyricsNotSaved, u"Создать файла с текстом не удалось!"},
    {kStringLyricsNotFound,
     u"Не могу найти текст, пожалуйста, уточните исполнителя или название песни, чтобы "
     u"поискать еще раз!"},
    {kStringEnterTitle, u"Пожалуйста, введите название!"},
    {kCommandLyricsEarlier, u"0,5 сек вперед"},
    {kCommandLyricsLater, u"0,5 сек задержка"},
    {kCommandRepeatLine, u"Повторение закладки"},
    {kStringBookmarkNumberColumn, u"No."},
    {kStringBookmarkTitleColumn, u"Название"},
    {kCommandBacklight, u"Вкл/выкл подсветку"},
    {kStringTimeColumn, u"Время"},
    {kStringTextColumn, u"Текст"},
    {kStringNoKey, u"(Нет)"},
    {kStringPressAnyKey, u"Нажмите любую клавишу ..."},
    {kStringDuration, u"Время: %d:%d%d"},
    {kCommandEqualizer, u"Эквалайзер вкл/выкл"},
    {kCommandReverb, u"Реверберация вкл/выкл"},
    {kCommandEcho, u"Эхо вкл/выкл"},
    {kCommandSurround, u"Окружение вкл/выкл"},
    {kCommandChorus, u"3D вкл/выкл"},
};
}  // namespace

// The span refers to kStrings itself: no row is copied, the view holds for the whole run of the
// program, and its length comes from the array, so a new row needs no count. Ids built by addition
// give a row its meaning through the offset: kStringCodePageNameFirst + 4 is Japanese, so a name
// inserted in the middle would renumber those after it. The three id families share this one
// table, so a new id must differ from the ids of all of them, or two rows would answer to it.
// Adjacent literals join without a space; the first piece must end in one.
std::span<const ce::StringResource> StringTable() { return kStrings; }

}  // namespace resources
