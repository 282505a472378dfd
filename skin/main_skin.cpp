// The main window's skin: the tables of its image lists and buttons, and the loader.
#include "skin/main_skin.h"

#include "platform/base/dpi.h"
#include "platform/base/wide_format.h"
#include "platform/gfx/objects.h"
#include "platform/ui/system_metrics.h"
#include "resources/picture_ids.h"
#include "skin/built_in_picture.h"
#include "skin/skin_file.h"

using namespace ce;

namespace {

// Builds the main window's skin from constant tables that pair skin-file keys with cell sizes and
// built-in pictures. LoadSkin first empties the object, then reads the file's version, which
// decides which image lists are loaded and whether there are buttons at all. Backgrounds, lists
// and colours may come from the file, while the buttons use built-in pictures only. The resolution
// flag set in the constructor picks between normal and high-resolution pictures throughout. The
// skin owns its bitmaps, so handles obtained from the getters die with the next Clear or LoadSkin.
constexpr std::array<COLORREF, kListColorCount> kDefaultListColors = {
    RGB(233, 233, 233),  // playlist background
    RGB(0, 0, 0),  // playlist text
    RGB(66, 90, 99),  // highlighted lyric line
    RGB(191, 138, 66),  // lyric lines
};

// Which skins carry a list: every one, those of version 2 and higher, or those of version 1
// and lower.
enum class Versions { kAll, kFromTwo, kUpToOne };

// A scaled row leaves highResolutionCell empty because it is never read there; a fixed-size row
// must fill both cells.
struct ImageListSource {
    SkinImageList index;
    std::u16string_view key;  // empty: always the built-in picture
    Versions versions;
    bool scaled;  // the cell is ScaleX(width) x ScaleY(height) of cell; else a fixed size per set
    SIZE cell;
    SIZE highResolutionCell;
    std::uint16_t picture;
    std::uint16_t highResolutionPicture;
};

// In loading order. Every list treats magenta as transparent.
constexpr ImageListSource kImageLists[] = {
    {kImageListNumber,
     u"Number",
     Versions::kAll,
     false,
     {11, 18},
     {20, 34},
     kPictureNumber,
     kPictureNumberHighResolution},
    {kImageListStatus, u"Status", Versions::kAll, false, {9, 9}, {9, 9}, kPictureStatus, kPictureStatus},
    {kImageListPlayOption,
     u"PlayOption",
     Versions::kAll,
     false,
     {10, 7},
     {10, 7},
     kPicturePlayOption,
     kPicturePlayOption},
    {kImageListRepeatMarks,
     u"",
     Versions::kAll,
     true,
     {4, 7},
     {},
     kPictureMarks,
     kPictureMarksHighResolution},
    {kImageListButtonNormal,
     u"ButtonNormal",
     Versions::kFromTwo,
     false,
     {25, 20},
     {25, 20},
     kPictureButtonNormal,
     kPictureButtonNormal},
    {kImageListButtonPush,
     u"ButtonPush",
     Versions::kFromTwo,
     false,
     {25, 20},
     {25, 20},
     kPictureButtonPush,
     kPictureButtonPush},
    {kImageListVolumeSlider,
     u"VolumeSlider",
     Versions::kFromTwo,
     true,
     {41, 11},
     {},
     kPictureVolumeSlider,
     kPictureVolumeSliderHighResolution},
    {kImageListVolumeTrack,
     u"VolumeTrack",
     Versions::kFromTwo,
     true,
     {12, 12},
     {},
     kPictureVolumeTrack,
     kPictureVolumeTrackHighResolution},
    {kImageListSongNumber,
     u"SongNumber",
     Versions::kFromTwo,
     false,
     {6, 8},
     {9, 16},
     kPictureSongNumber,
     kPictureSongNumberHighResolution},
    {kImageListSeekPoint,
     u"SeekPoint",
     Versions::kFromTwo,
     true,
     {12, 8},
     {},
     kPictureSeekPoint,
     kPictureSeekPointHighResolution},
    {kImageListPeek, u"Peek", Versions::kFromTwo, false, {46, 2}, {91, 6}, kPicturePeek, kPicturePeekHighResolution},
    {kImageListPeekLarge, u"Peek", Versions::kFromTwo, true, {320, 25}, {}, kPicturePeekPanel, kPicturePeekPanel},
    {kImageListSeekBar,
     u"SeekBar",
     Versions::kFromTwo,
     true,
     {151, 8},
     {},
     kPictureSeekBar,
     kPictureSeekBarHighResolution},
    {kImageListButton, u"Button", Versions::kUpToOne, false, {16, 16}, {16, 16}, kPictureButton, kPictureButton},
};

struct ButtonSource {
    std::uint16_t picture;
    std::uint16_t highResolutionPicture;
    int frames;
    std::uint16_t held;  // the alternate strip, or 0
    std::uint16_t heldHighResolution;
    int kind;
    POINT place;  // 96-dpi design position; y below the window's top offset
};

// The position in this table is the button's index in GetButton and GetButtons, so reordering rows
// changes which button callers get.
constexpr ButtonSource kButtons[kSkinButtonCount] = {
    {kPicturePlayButton,
     kPicturePlayButtonHighResolution,
     2,
     kPicturePlayButtonHeld,
     kPicturePlayButtonHeldHighResolution,
     kMultiStateButton,
     {99, 218}},
    {kPictureDisplayModeButton, kPictureDisplayModeButtonHighResolution, 2, 0, 0, kMultiStateButton, {15, 220}},
    {kPictureMarksButton, kPictureMarksButtonHighResolution, 3, 0, 0, kMultiStateButton, {17, 240}},
    {kPictureRewindButton, kPictureRewindButtonHighResolution, 2, 0, 0, kPushButton, {43, 235}},
    {kPictureForwardButton, kPictureForwardButtonHighResolution, 2, 0, 0, kPushButton, {70, 231}},
    {kPictureStopButton, kPictureStopButtonHighResolution, 2, 0, 0, kPushButton, {142, 231}},
    {kPicturePreviousButton, kPicturePreviousButtonHighResolution, 2, 0, 0, kPushButton, {173, 235}},
    {kPictureNextButton, kPictureNextButtonHighResolution, 2, 0, 0, kPushButton, {199, 235}},
};

// The index refers to colors_ for kColorKeys and to listColors_ for kListColorKeys; the two must
// not be mixed.
struct ColorKey {
    std::u16string_view key;
    int index;
};

constexpr ColorKey kColorKeys[] = {
    {u"DispColor", kColorDisp}, {u"PeekColorL", kColorPeekLeft}, {u"PeekColorR", kColorPeekRight},
    {u"InfoColor", kColorInfo}, {u"TitleColor", kColorTitle},    {u"SeekColor", kColorSeek},
};

constexpr ColorKey kListColorKeys[] = {
    {u"PlaylistBackColor", kListColorPlaylistBack},
    {u"PlaylistTextColor", kListColorPlaylistText},
    {u"LyricsHighLightColor", kListColorLyricsHighLight},
    {u"LyricsColor", kListColorLyrics},
};

// Version 0 counts as an old skin: it gets the kUpToOne lists and none of the kFromTwo ones.
bool Carries(Versions versions, int version) {
    switch (versions) {
        case Versions::kFromTwo:
            return version >= 2;
        case Versions::kUpToOne:
            return version < 2;
        default:
            return true;
    }
}

// Takes the handle by reference so the owner's field becomes null, which makes a second Clear
// harmless.
template <typename Handle>
void Destroy(Handle& bitmap) {
    if (bitmap) DeleteObject(bitmap);
    bitmap = nullptr;
}

}  // namespace

// The flag is true as soon as scaling changes 16 pixels, for instance to 32 at double density. It
// is not computed again, whereas Clear does place the bubble anew.
MainSkin::MainSkin() : hiRes_(ScaleX(16) != 16) {
    MainSkin::ResetColors();
    PlaceBubble();
}

// The bitmaps of this class must go here, since the override is out of reach once the base
// destructor runs.
MainSkin::~MainSkin() { MainSkin::Clear(); }

void MainSkin::Clear() {
    Skin::Clear();
    Destroy(fullscreenBackground_);
    Destroy(bubbleBackground_);
    for (ImageButton& button : buttons_) {
        Destroy(button.image);
        Destroy(button.altImage);
        // The whole record: a version-1 skin after a version-2 one keeps no frames or states.
        button = ImageButton{};
    }
    PlaceBubble();
}

void MainSkin::ResetColors() {
    Skin::ResetColors();
    listColors_ = kDefaultListColors;
    playlistFlag_ = true;
}

void MainSkin::LoadSkin(std::u16string_view path, int top) {
    Clear();
    const SkinFile file(path);
    const int version = file.Version();

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The screen-sized background, such as Background240x320, is tried without a built-in
    // fallback; with one, the plain Background key would never get its turn.
    background_ = LoadBitmapFile(file.PicturePath(WideFormat(u"Background%dx%d", screenWidth, screenHeight)));
    if (!background_) background_ = LoadPicture(file.PicturePath(u"Background"), kPictureBackground);
    fullscreenBackground_ = LoadPicture(file.PicturePath(u"FullscreenBackGround"), kPictureFullscreenBackground);
    bubbleBackground_ = LoadPicture(file.PicturePath(u"BubbleBackGround"), kPictureBubbleBackground);

    // Each call takes one half of the table: false the lists every skin has, true those tied to a
    // version. A version 2 skin thus loads 4 lists and then 9 more, a version 1 skin 4 and then 1.
    auto loadLists = [&](bool fromVersion) {
        for (const ImageListSource& source : kImageLists) {
            if ((source.versions != Versions::kAll) != fromVersion || !Carries(source.versions, version)) continue;
            // A scaled 4 x 7 cell becomes 8 x 14 at double density, while a fixed one switches
            // sets, as Number does from 11 x 18 to 20 x 34. The cell must match the picture chosen
            // below.
            const SIZE cell = source.scaled ? SIZE{ScaleX(source.cell.cx), ScaleY(source.cell.cy)}
                              : hiRes_      ? source.highResolutionCell
                                            : source.cell;
            const std::u16string picturePath = source.key.empty() ? std::u16string{} : file.PicturePath(source.key);
            imageLists_[source.index] = LoadImageList(cell.cx, cell.cy, picturePath,
                                                      hiRes_ ? source.highResolutionPicture : source.picture, true);
        }
    };
    loadLists(false);

    dispFlag_ = file.Flag(u"Disp", dispFlag_);
    // The colour already held is passed as the fallback for its key.
    for (const ColorKey& color : kColorKeys) colors_[color.index] = file.Color(color.key, colors_[color.index]);
    playlistFlag_ = file.Flag(u"Playlist", playlistFlag_);
    for (const ColorKey& color : kListColorKeys)
        listColors_[color.index] = file.Color(color.key, listColors_[color.index]);

    // Below version 2 the buttons stay as Clear left them: without a picture they draw nothing,
    // and their empty rects are never hit.
    if (version >= 2) LoadButtons(top);
    loadLists(true);
}

COLORREF MainSkin::GetListColor(int index) const {
    return index >= 0 && index < kListColorCount ? listColors_[index] : RGB(0, 0, 0);
}

bool MainSkin::GetPlaylistFlag() const { return playlistFlag_; }

// The pointer leads into the skin's own array, so it stays valid across LoadSkin, but the record
// behind it is replaced.
ImageButton* MainSkin::GetButton(int index) {
    return index >= 0 && index < kSkinButtonCount ? &buttons_[index] : nullptr;
}

RECT MainSkin::GetBubbleRect(int index) const { return index == 0 || index == 1 ? bubbleRects_[index] : RECT{}; }

void MainSkin::PlaceBubble() {
    // A band 40 design pixels high just above the screen's bottom bar.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // On a 240 x 320 screen at 96 dpi this gives left 8, top 254, right 232, bottom 294.
    bubbleRects_[0] = {ScaleX(8), height - ScaleY(26) - ScaleY(40), width - ScaleX(8), height - ScaleY(26)};
    bubbleRects_[1] = {ScaleX(10), ScaleY(10), ScaleX(190), ScaleY(30)};
}

// The caller owns the result, which is null only when both the file and the built-in picture fail.
HBITMAP MainSkin::LoadPicture(std::u16string_view file, std::uint16_t builtIn) {
    HBITMAP picture = LoadBitmapFile(file);
    return picture ? picture : LoadBuiltInPicture(builtIn);
}

void MainSkin::LoadButtons(int top) {
    for (int i = 0; i < kSkinButtonCount; ++i) {
        const ButtonSource& source = kButtons[i];
        ImageButton& button = buttons_[i];
        HBITMAP picture = LoadBuiltInPicture(hiRes_ ? source.highResolutionPicture : source.picture);
        // With top = 26 at 96 dpi, the first button lands at (99, 244). A failed setup does not
        // take the picture, so it is freed here and the record stays empty.
        if (!SetUpImageButton(button, picture, source.frames, ScaleX(source.place.x), top + ScaleY(source.place.y))) {
            Destroy(picture);
            continue;
        }
        button.kind = source.kind;
        // If the held strip can't be loaded, altImage is null and drawing falls back to the normal
        // strip.
        if (source.held) button.altImage = LoadBuiltInPicture(hiRes_ ? source.heldHighResolution : source.held);
    }
}
