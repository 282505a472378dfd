// String table and LoadResText: every text the player quotes and the host layer shows, format
// strings that still format, the "|" terminator rule and the 512-character limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/wide_format.h"
#include "platform/res/host_strings.h"
#include "platform/res/resources.h"
#include "resources/built_in_resources.h"
#include "resources/string_ids.h"

namespace {

struct ExpectedString {
    std::uint16_t id;
    std::u16string_view text;
};

// Every string with an id the player quotes, as quoted.
constexpr ExpectedString kQuotedStrings[] = {
    {6, u"Сохранить список ..."},
    {7, u"M3U списки (*.M3U)|*.m3u||"},
    {9, u"Эффекты"},
    {14, u"%d kbps "},
    {15, u"Громкость %d"},
    {18, u"Подключение ..."},
    {19, u"Буферизация ...   %d%%"},
    {20, u"Буфер \nПоток:\t%d KB / %d KB (%d %%)\nАудио:\t\t%d KB / %d KB (%d %%)"},
    {100, u"Дисплей вкл/выкл"},
    {104, u"Показать Меню"},
    {122, u"Увеличение звука"},
    {124, u"Уменьшение звука"},
    {1004, u"Пред трек"},
    {1006, u"След трек"},
    {1030, u"Action=Выбор"},
    {40001, u"Сохранить список"},
    {40002, u"Добавить файл"},
    {40004, u"Выход"},
    {40009, u"Эффекты"},
    {40011, u"Открыть URL"},
    {40013, u"Функции"},
    {40015, u"Изменить список"},
    {40016, u"Закладка"},
    {40018, u"Открыть файл"},
    {40019, u"Режим отображения"},
    {40027, u"Воспр/Пауза"},
    {40034, u"Показать/Скрыть"},
    {40036, u"Стоп"},
    {40037, u"Пред трек"},
    {40038, u"След трек"},
    {40074, u"Перемотка назад"},
    {40075, u"Перемотка вперед"},
    {40084, u"Выбор"},
    {40086, u"%d сек"},
    {40088, u"Мое оборудование"},
    {40090, u"Pocket Kesmara"},
    {40092, u"Удерживать Вкл/Выкл"},
    {40093, u"Удерживать Вкл"},
    {40095, u"Удерживать Выкл"},
    {40096, u"Удерживать экран вкл/выкл"},
    {40098, u"Воспр/Стоп"},
    {40100,
     u"Не найден текст песни. Проверьте, что файл (*.Lrc), имеет такое же имя и размещен в том же каталоге "
     u"музыкальных файлов"},
    {40107, u"Название файла"},
    {40109, u"Размер"},
    {40110, u"Добро пожаловать в Pocket Kesmara!"},
    {40112, u"A-B закладка"},
    {40114, u"Не удается подключиться к Интернету!"},
    {40115, u"RUS"},
    {40116, u"Исполнитель"},
    {40117, u"Название"},
    {40118, u"Текст загружен успешно!"},
    {40119, u"Создать файла с текстом не удалось!"},
    {40120, u"Не могу найти текст, пожалуйста, уточните исполнителя или название песни, чтобы поискать еще раз!"},
    {40121, u"Пожалуйста, введите название!"},
    {40126, u"0,5 сек вперед"},
    {40127, u"0,5 сек задержка"},
    {40138, u"Повторение закладки"},
    {40139, u"No."},
    {40140, u"Название"},
    {40152, u"Вкл/выкл подсветку"},
    {40153, u"Время"},
    {40154, u"Текст"},
    {40155, u"(Нет)"},
    {40156, u"Нажмите любую клавишу ..."},
    {40157, u"Время: %d:%d%d"},
    {40175, u"Эквалайзер вкл/выкл"},
    {40177, u"Реверберация вкл/выкл"},
    {40178, u"Эхо вкл/выкл"},
    {40179, u"Окружение вкл/выкл"},
    {40180, u"3D вкл/выкл"},
    {40600, u"Записать сдвиг в файл"},
    {40601, u"Сбросить сдвиг"},
};

// The table is registered again before each test, because the limit tests further down put a table
// of their own in its place.
class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterBuiltInResources(); }
};

TEST_F(StringTableTest, EveryQuotedStringHasItsText) {
    for (const ExpectedString& expected : kQuotedStrings) {
        const ce::StringResource* string = ce::FindString(expected.id);
        // A missing id ends the test here, since the pointer is read on the next line. A wrong
        // text is only recorded, so one run lists every text that differs up to that point.
        ASSERT_NE(string, nullptr) << "string " << expected.id;
        EXPECT_TRUE(string->text == expected.text) << "string " << expected.id;
    }
}

// The host layer shows these from the string table; a missing one would leave a blank button.
constexpr std::uint16_t kHostStringIds[] = {
    ce::kStringOk,
    ce::kStringCancel,
    ce::kStringYes,
    ce::kStringNo,
    ce::kStringMessageBoxCaption,
    ce::kStringSaveAsTitle,
    ce::kStringSaveName,
    ce::kStringSaveType,
    ce::kStringSaveFolder,
    ce::kStringSaveAllFiles,
    ce::kStringSaveReplaceQuestion,
    ce::kStringSaveMissingFolder,
    ce::kStringSaveNameTooLong,
    ce::kStringSaveUnreadableFolder,
    ce::kStringTaskBarOk,
};

TEST_F(StringTableTest, EveryHostTextIsGiven) {
    for (std::uint16_t id : kHostStringIds) EXPECT_FALSE(ce::ResourceText(id).empty()) << "string " << id;
    // The caption and the program name are separate entries with separate ids, so changing one
    // text means changing the other as well.
    EXPECT_TRUE(ce::ResourceText(ce::kStringMessageBoxCaption) == ce::ResourceText(kStringProgramName));
}

TEST_F(StringTableTest, IdsAreUniqueAndUnknownIdsAreAbsent) {
    std::vector<std::uint16_t> ids;
    // The loop stops before 0xFFFF because a 16-bit counter compared with <= 0xFFFF would wrap to
    // 0 and never end. That last id is therefore not looked up.
    for (std::uint16_t id = 0; id < 0xFFFF; ++id) {
        if (ce::FindString(id)) ids.push_back(id);
    }
    // Texts of our own besides: the notice of a command whose dialog is not there yet, the
    // options' key names and notices, the preset list's heading, the lyrics providers' names, the
    // four notices of the bookmark commands, the languages' names and the notice of a new language.
    const std::uint16_t ownTexts[] = {kStringNotAvailableYet,  kStringKeyColumn,         kStringKeyNameAction,
                                      kStringKeyNameLeft,      kStringKeyNameUp,         kStringKeyNameRight,
                                      kStringKeyNameDown,      kStringKeyNameButton,     kStringKeyNameRemote,
                                      kStringKeyNameOther,     kStringOptionsAfterStop,  kStringSleepStoppedNoSuspend,
                                      kStringPresetNameColumn, kStringBookmarkAdded,     kStringBookmarksFull,
                                      kStringBookmarkMissing,  kStringNothingToBookmark, kStringLanguageAtNextStart};
    // These are checked for presence only, not for their wording, so a text can be reworded
    // without touching this test. Their number also enters the total below.
    for (const std::uint16_t id : ownTexts) EXPECT_NE(ce::FindString(id), nullptr) << id;
    for (std::uint16_t index = 0; index < kLyricsProviderNameCount; ++index) {
        EXPECT_NE(ce::FindString(kStringLyricsProviderFirst + index), nullptr) << index;
    }
    // The left side counts ids that are found, the right side adds up the lists. A string added to
    // the table without being listed makes the left side larger, and an id that stands in two
    // lists is counted twice on the right but once on the left. A new string therefore needs a
    // place in exactly one list or count.
    EXPECT_EQ(ids.size(), std::size(kQuotedStrings) + std::size(kHostStringIds) + kCodePageNameCount +
                              kAlignmentNameCount + std::size(ownTexts) + kLyricsProviderNameCount +
                              kLanguageNameCount);
    // Ids that are only commands (menu texts live elsewhere) and the never-given string 1.
    for (std::uint16_t id : {1, 40003, 40017, 40020, 40141, 40171}) EXPECT_EQ(ce::FindString(id), nullptr) << id;
}

TEST_F(StringTableTest, OptionListNamesAreInListOrder) {
    const std::u16string_view codePages[] = {
        u"По умолчанию", u"Упрощенный китайский", u"Традиционный китайский", u"Арабский", u"Японский", u"Корейский",
        u"Тайский"};
    // The position in the list is the offset from the first id: "Японский" at index 4 must be the
    // string kStringCodePageNameFirst + 4. The ids must stay consecutive, and the array above
    // needs one text for each counted name.
    for (std::uint16_t index = 0; index < kCodePageNameCount; ++index) {
        const ce::StringResource* string = ce::FindString(kStringCodePageNameFirst + index);
        ASSERT_NE(string, nullptr);
        EXPECT_TRUE(string->text == codePages[index]) << index;
    }
    const std::u16string_view alignments[] = {u"По левому краю", u"По центру", u"По правому краю"};
    // Same rule as for the code pages: left, centre and right must stand at offsets 0, 1 and 2
    // from the first alignment id.
    for (std::uint16_t index = 0; index < kAlignmentNameCount; ++index) {
        const ce::StringResource* string = ce::FindString(kStringAlignmentNameFirst + index);
        ASSERT_NE(string, nullptr);
        EXPECT_TRUE(string->text == alignments[index]) << index;
    }
}

// Copies the loaded text out of the local buffer. The string is built from the returned length,
// not up to the first zero, so zeros inside a text would be kept.
std::u16string Load(std::uint16_t id) {
    char16_t buffer[ce::kResTextCapacity];
    const std::size_t length = ce::LoadResText(id, buffer);
    return std::u16string(buffer, length);
}

TEST_F(StringTableTest, FormatStringsStillFormat) {
    // The temporary string from Load lives until the end of the full expression, so the pointer
    // from c_str() stays valid while WideFormat reads it.
    EXPECT_EQ(ce::WideFormat(Load(14).c_str(), 128), u"128 kbps ");
    EXPECT_EQ(ce::WideFormat(Load(15).c_str(), 75), u"Громкость 75");
    // The doubled percent sign in the resource must come out as a single one, so 42 gives "42%".
    EXPECT_EQ(ce::WideFormat(Load(19).c_str(), 42), u"Буферизация ...   42%");
    EXPECT_EQ(ce::WideFormat(Load(40086).c_str(), 300), u"300 сек");
    // The seconds are passed as two separate digits: 3, 2 and 5 fill "%d:%d%d" and give 3:25.
    EXPECT_EQ(ce::WideFormat(Load(40157).c_str(), 3, 2, 5), u"Время: 3:25");
    // Six numbers in the order of the text: the stream's two sizes and its percentage, then the
    // same three for the audio line. A translation that swapped the placeholders would show them
    // in the wrong places.
    EXPECT_EQ(ce::WideFormat(Load(20).c_str(), 8, 64, 12, 100, 200, 50),
              u"Буфер \nПоток:\t8 KB / 64 KB (12 %)\nАудио:\t\t100 KB / 200 KB (50 %)");
}

TEST_F(StringTableTest, FilterTextBecomesDoubleTerminatedList) {
    char16_t buffer[ce::kResTextCapacity];
    // The filler makes the final zero meaningful: buffer[length] can only be zero if LoadResText
    // wrote it.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    const std::size_t length = ce::LoadResText(7, buffer);
    // The length is given because a view built from the pointer alone would end at the first zero.
    // It is 18 characters of label, a zero, 5 characters of pattern and two zeros: 18 + 1 + 5 + 2
    // = 26. Each "|" of the resource has become one zero and still counts towards the length.
    const std::u16string_view expected(u"M3U списки (*.M3U)\0*.m3u\0\0", 26);
    ASSERT_EQ(length, expected.size());
    EXPECT_TRUE(std::u16string_view(buffer, length) == expected);
    EXPECT_EQ(buffer[length], u'\0');
    // The first entry reads as a terminated string of its own.
    EXPECT_TRUE(std::u16string_view(buffer) == u"M3U списки (*.M3U)");
}

TEST_F(StringTableTest, MissingStringGivesAnEmptyBuffer) {
    // The buffer starts with text in it, so the check on buffer[0] shows that a missing string
    // clears old content instead of leaving it.
    char16_t buffer[8] = {u'x', u'x'};
    EXPECT_EQ(ce::LoadResText(1, buffer), 0u);
    EXPECT_EQ(buffer[0], u'\0');
    // String 40090 exists, so the 0 comes from the empty buffer, which has no room even for a
    // terminator.
    EXPECT_EQ(ce::LoadResText(40090, std::span<char16_t>()), 0u);
}

// A table of our own, so the limit is tested apart from the program's texts.
class LoadResTextLimitTest : public ::testing::Test {
protected:
    // The text is 600 characters, longer than the limit, with a bar at index 3 so that cutting and
    // bar replacement are tested together. It is complete before it goes into the table, and both
    // are members so that they last as long as the registration.
    void SetUp() override {
        long_ = std::u16string(600, u'a');
        long_[3] = u'|';
        strings_[0] = {1, long_};
        ce::RegisterResources({.strings = strings_});
    }
    // Puts the program's table back while long_ and strings_ still exist, since the fixture's
    // members are destroyed only after TearDown.
    void TearDown() override { RegisterBuiltInResources(); }

    std::u16string long_;
    ce::StringResource strings_[1];
};

TEST_F(LoadResTextLimitTest, CutsAt511CharactersPlusTerminator) {
    // The buffer has 100 characters more than the limit, so the cut must come from LoadResText
    // itself and not from the buffer's size.
    char16_t buffer[ce::kResTextCapacity + 100];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(ce::LoadResText(1, buffer), ce::kResTextCapacity - 1);
    EXPECT_EQ(buffer[3], u'\0');
    EXPECT_EQ(buffer[ce::kResTextCapacity - 2], u'a');
    EXPECT_EQ(buffer[ce::kResTextCapacity - 1], u'\0');
    // The first character past the limit must still be the filler: nothing is written beyond the
    // terminator, even though the buffer has room.
    EXPECT_EQ(buffer[ce::kResTextCapacity], u'#');
}

TEST_F(LoadResTextLimitTest, SmallerBufferCutsAtItsSize) {
    char16_t buffer[6];
    // Six characters hold five of text and the terminator. The bar at index 3 counts as one of the
    // five, which gives "aaa", a zero, "a" and the final zero.
    EXPECT_EQ(ce::LoadResText(1, buffer), 5u);
    EXPECT_TRUE(std::u16string_view(buffer, 6) == std::u16string_view(u"aaa\0a\0", 6));
}

}  // namespace
