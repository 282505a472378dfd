// The built-in GIF pictures, tool-bar bitmaps and icons, drawn by tools/make_artwork and
// embedded from pictures/ at build time.
#include "embedded_pictures.h"
#include "resources/icon_ids.h"
#include "resources/picture_ids.h"
#include "resources/tables.h"

namespace resources {

namespace {

// Ties the picture, bitmap and icon ids to the image data embedded at build time and hands them
// out as three tables. All the data is GIF, tool-bar bitmaps and icons included, so this one
// constant fills the format field throughout. Data arrays are named by number, and that number has
// to equal the id's value: kPictureNumber is 206 and takes kPicture206. A high-resolution picture
// has an id and row of its own, such as 262 for that same picture, while a bitmap row holds both
// strips under one id.
constexpr ce::PictureFormat kGif = ce::PictureFormat::kGif;

// 160 and 223 are named by the skin but absent on purpose.
constexpr ce::PictureResource kPictures[] = {
    {kPicturePlayOption, kGif, kPicture161},
    {kPictureBubbleBackground, kGif, kPicture201},
    {kPictureButtonPush, kGif, kPicture204},
    {kPictureNumber, kGif, kPicture206},
    {kPictureStatus, kGif, kPicture208},
    {kPictureVolumeTrack, kGif, kPicture210},
    {kPictureMarks, kGif, kPicture211},
    {kPictureSliderThumb, kGif, kPicture212},
    {kPictureVolumeSlider, kGif, kPicture213},
    {kPicturePlayButton, kGif, kPicture218},
    {kPictureDisplayModeButton, kGif, kPicture227},
    {kPictureMarksButton, kGif, kPicture228},
    {kPictureRewindButton, kGif, kPicture229},
    {kPictureForwardButton, kGif, kPicture230},
    {kPictureStopButton, kGif, kPicture232},
    {kPicturePreviousButton, kGif, kPicture233},
    {kPictureNextButton, kGif, kPicture234},
    {kPicturePlayButtonHeld, kGif, kPicture236},
    {kPictureSongNumber, kGif, kPicture238},
    {kPictureSeekPoint, kGif, kPicture241},
    {kPicturePeek, kGif, kPicture242},
    {kPicturePeekPanel, kGif, kPicture244},
    {kPicturePlayButtonHighResolution, kGif, kPicture246},
    {kPicturePlayButtonHeldHighResolution, kGif, kPicture248},
    {kPictureDisplayModeButtonHighResolution, kGif, kPicture250},
    {kPictureMarksButtonHighResolution, kGif, kPicture251},
    {kPictureStopButtonHighResolution, kGif, kPicture252},
    {kPictureForwardButtonHighResolution, kGif, kPicture253},
    {kPictureRewindButtonHighResolution, kGif, kPicture255},
    {kPictureNextButtonHighResolution, kGif, kPicture256},
    {kPicturePreviousButtonHighResolution, kGif, kPicture257},
    {kPictureBackground, kGif, kPicture258},
    {kPictureVolumeSliderHighResolution, kGif, kPicture259},
    {kPictureVolumeTrackHighResolution, kGif, kPicture260},
    {kPictureSongNumberHighResolution, kGif, kPicture261},
    {kPictureNumberHighResolution, kGif, kPicture262},
    {kPicturePeekHighResolution, kGif, kPicture263},
    {kPictureSeekPointHighResolution, kGif, kPicture264},
    {kPictureSeekBarHighResolution, kGif, kPicture265},
    {kPictureMarksHighResolution, kGif, kPicture266},
    {kPictureFullscreenBackground, kGif, kPicture268},
    {kPictureSeekBar, kGif, kPicture270},
};

// Tool-bar strips: 16 x 16 images, and 32 x 32 for high-resolution screens.
constexpr ce::PictureResource kBitmaps[] = {
    {kBitmapPlaylistEditor, kGif, kBitmap127, kBitmap127HighResolution},
    {kBitmapMainMenuBar, kGif, kBitmap133, kBitmap133HighResolution},
    {kBitmapBookmarkManager, kGif, kBitmap185, kBitmap185HighResolution},
    {kBitmapLyricsEditor, kGif, kBitmap192, kBitmap192HighResolution},
};

// Each icon comes in three sizes, listed from small to large, and the number in front has to match
// the size of the data beside it. The 103 in the name is the value of kIconProgram.
constexpr ce::IconImage kIcon103Images[] = {{16, kIcon103Size16}, {32, kIcon103Size32}, {64, kIcon103Size64}};
// 130 and 132 are the two playlist row icons, normal and current, so they need the same set of
// sizes to be interchangeable in a row.
constexpr ce::IconImage kIcon130Images[] = {{16, kIcon130Size16}, {32, kIcon130Size32}, {64, kIcon130Size64}};
constexpr ce::IconImage kIcon132Images[] = {{16, kIcon132Size16}, {32, kIcon132Size32}, {64, kIcon132Size64}};
constexpr ce::IconImage kIcon162Images[] = {{16, kIcon162Size16}, {32, kIcon162Size32}, {64, kIcon162Size64}};
constexpr ce::IconImage kIcon200Images[] = {{16, kIcon200Size16}, {32, kIcon200Size32}, {64, kIcon200Size64}};

// A new icon needs an id in icon_ids.h, its array of sizes above and a row here; without the row
// the id is missing from IconTable.
constexpr ce::IconResource kIcons[] = {
    {kIconProgram, kGif, kIcon103Images},      {kIconEntry, kGif, kIcon130Images},
    {kIconCurrentEntry, kGif, kIcon132Images}, {kIconDevice, kGif, kIcon162Images},
    {kIconDocument, kGif, kIcon200Images},
};

}  // namespace

// Holds no entry for kPictureButton or kPictureButtonNormal, so code that looks up ids here has to
// cope with one that is not found.
std::span<const ce::PictureResource> PictureTable() { return kPictures; }

// Kept apart from PictureTable although the element type is the same. Bitmap ids 133 and 185 are
// also the ids of the main bar and the bookmark manager's menu, so an id is meaningful only
// together with its table.
std::span<const ce::PictureResource> BitmapTable() { return kBitmaps; }

// The rows refer to the size arrays above, which are static like the table, so the span and what
// it leads to last for the whole run.
std::span<const ce::IconResource> IconTable() { return kIcons; }

}  // namespace resources
