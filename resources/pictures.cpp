// The built-in GIF pictures, tool-bar bitmaps and icons, drawn by tools/make_artwork and
// embedded from pictures/ at build time.
#include "embedded_pictures.h"
#include "resources/tables.h"

namespace resources {

namespace {

constexpr ce::PictureFormat kGif = ce::PictureFormat::kGif;

// 160 and 223 are named by the skin but absent on purpose.
constexpr ce::PictureResource kPictures[] = {
    {161, kGif, kPicture161}, {201, kGif, kPicture201}, {204, kGif, kPicture204}, {206, kGif, kPicture206},
    {208, kGif, kPicture208}, {210, kGif, kPicture210}, {211, kGif, kPicture211}, {212, kGif, kPicture212},
    {213, kGif, kPicture213}, {218, kGif, kPicture218}, {227, kGif, kPicture227}, {228, kGif, kPicture228},
    {229, kGif, kPicture229}, {230, kGif, kPicture230}, {232, kGif, kPicture232}, {233, kGif, kPicture233},
    {234, kGif, kPicture234}, {236, kGif, kPicture236}, {238, kGif, kPicture238}, {241, kGif, kPicture241},
    {242, kGif, kPicture242}, {244, kGif, kPicture244}, {246, kGif, kPicture246}, {248, kGif, kPicture248},
    {250, kGif, kPicture250}, {251, kGif, kPicture251}, {252, kGif, kPicture252}, {253, kGif, kPicture253},
    {255, kGif, kPicture255}, {256, kGif, kPicture256}, {257, kGif, kPicture257}, {258, kGif, kPicture258},
    {259, kGif, kPicture259}, {260, kGif, kPicture260}, {261, kGif, kPicture261}, {262, kGif, kPicture262},
    {263, kGif, kPicture263}, {264, kGif, kPicture264}, {265, kGif, kPicture265}, {266, kGif, kPicture266},
    {268, kGif, kPicture268}, {270, kGif, kPicture270},
};

// Tool-bar strips: 16 x 16 images, and 32 x 32 for high-resolution screens.
constexpr ce::PictureResource kBitmaps[] = {
    {127, kGif, kBitmap127, kBitmap127HighResolution},
    {133, kGif, kBitmap133, kBitmap133HighResolution},
    {185, kGif, kBitmap185, kBitmap185HighResolution},
    {192, kGif, kBitmap192, kBitmap192HighResolution},
};

constexpr ce::IconImage kIcon103Images[] = {{16, kIcon103Size16}, {32, kIcon103Size32}, {64, kIcon103Size64}};
constexpr ce::IconImage kIcon130Images[] = {{16, kIcon130Size16}, {32, kIcon130Size32}, {64, kIcon130Size64}};
constexpr ce::IconImage kIcon132Images[] = {{16, kIcon132Size16}, {32, kIcon132Size32}, {64, kIcon132Size64}};
constexpr ce::IconImage kIcon162Images[] = {{16, kIcon162Size16}, {32, kIcon162Size32}, {64, kIcon162Size64}};
constexpr ce::IconImage kIcon200Images[] = {{16, kIcon200Size16}, {32, kIcon200Size32}, {64, kIcon200Size64}};

constexpr ce::IconResource kIcons[] = {
    {103, kGif, kIcon103Images}, {130, kGif, kIcon130Images}, {132, kGif, kIcon132Images},
    {162, kGif, kIcon162Images}, {200, kGif, kIcon200Images},
};

}  // namespace

std::span<const ce::PictureResource> PictureTable() { return kPictures; }

std::span<const ce::PictureResource> BitmapTable() { return kBitmaps; }

std::span<const ce::IconResource> IconTable() { return kIcons; }

}  // namespace resources
