// Draws the bitmap files of the "harbour" skin that ships with the player (a light sea-and-sand
// look) and writes them as Windows bitmap files. Usage: make_skin_pictures FOLDER
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/base/wide_string.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/objects.h"
#include "platform/gfx/picture.h"
#include "tools/cairo_shapes.h"

namespace {

constexpr Colour kSky = {0.80, 0.90, 0.95};
constexpr Colour kSea = {0.50, 0.71, 0.82};
constexpr Colour kCard = {0.98, 0.97, 0.93};
constexpr Colour kNavy = {0.10, 0.20, 0.36};
constexpr Colour kSand = {0.93, 0.86, 0.71};
constexpr Colour kShore = {0.78, 0.66, 0.47};
constexpr Colour kCoral = {0.89, 0.42, 0.30};
constexpr Colour kFoam = {0.90, 0.96, 0.98};
// Small pictures are drawn without smoothing on the key colour, so no edge pixel mixes with it.
void KeyedCanvas(cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_paint(cr);
}

// The player panel in 240-wide design pixels: sky and sea behind a paper display card, the
// button deck on sand. top leaves room for the task bar in full screen.
void Panel(cairo_t* cr, int width, int height, double top) {
    const double scale = width / 240.0;
    cairo_pattern_t* water = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(water, 0, kSky.red, kSky.green, kSky.blue);
    cairo_pattern_add_color_stop_rgb(water, 1, kSea.red, kSea.green, kSea.blue);
    cairo_set_source(cr, water);
    cairo_paint(cr);
    cairo_pattern_destroy(water);
    cairo_scale(cr, scale, scale);
    // Waves across the middle.
    Use(cr, kFoam);
    cairo_set_line_width(cr, 1.2);
    for (double y = top + 100; y < top + 200; y += 18) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= 240; x += 4) cairo_line_to(cr, x, y + 2.5 * std::sin(x / 12 + y));
        cairo_stroke(cr);
    }
    RoundedRectangle(cr, 5, top + 5, 230, 78, 8);
    Use(cr, kCard);
    cairo_fill_preserve(cr);
    Use(cr, kNavy);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Use(cr, kCoral);
    cairo_rectangle(cr, 12, top + 60, 216, 1);
    cairo_fill(cr);
    const double deckTop = top + 212;
    RoundedRectangle(cr, 5, deckTop, 230, height / scale - deckTop - 4, 12);
    Use(cr, kSand);
    cairo_fill_preserve(cr);
    Use(cr, kShore);
    cairo_stroke(cr);
}

// The bubble: a paper label with a navy rim; the corners stay magenta, outside the region.
void Bubble(cairo_t* cr, int width, int height) {
    KeyedCanvas(cr);
    RoundedRectangle(cr, 1, 1, width - 2, height - 2, 12);
    Use(cr, kCard);
    cairo_fill_preserve(cr);
    Use(cr, kNavy);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Cells 9 x 9 for the engine states: stopped, playing, paused, starting.
void Status(cairo_t* cr, int, int) {
    KeyedCanvas(cr);
    Use(cr, kNavy);
    cairo_rectangle(cr, 1, 1, 7, 7);
    cairo_fill(cr);
    Use(cr, kCoral);
    cairo_move_to(cr, 10, 0);
    cairo_line_to(cr, 18, 4.5);
    cairo_line_to(cr, 10, 9);
    cairo_fill(cr);
    Use(cr, kNavy);
    cairo_rectangle(cr, 19, 1, 2, 7);
    cairo_rectangle(cr, 23, 1, 2, 7);
    cairo_fill(cr);
    Use(cr, kCoral);
    cairo_arc(cr, 31.5, 4.5, 3, 0, 2 * kPi);
    cairo_fill(cr);
}

// Cells 10 x 7: repeat all, shuffle, repeat one.
void PlayOption(cairo_t* cr, int, int) {
    KeyedCanvas(cr);
    Use(cr, kNavy);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 1.5, 1.5, 7, 4);
    cairo_stroke(cr);
    Use(cr, kCoral);
    cairo_move_to(cr, 11, 1.5);
    cairo_line_to(cr, 19, 5.5);
    cairo_move_to(cr, 11, 5.5);
    cairo_line_to(cr, 19, 1.5);
    cairo_stroke(cr);
    Use(cr, kNavy);
    cairo_rectangle(cr, 21.5, 1.5, 7, 4);
    cairo_stroke(cr);
    cairo_rectangle(cr, 24, 2, 2, 3);
    cairo_fill(cr);
}

struct Picture {
    const char* name;
    int width;
    int height;
    void (*draw)(cairo_t*, int, int);
};

const Picture kPictures[] = {
    {"background.bmp", 480, 538, [](cairo_t* cr, int w, int h) { Panel(cr, w, h, 0); }},
    {"background_small.bmp", 240, 269, [](cairo_t* cr, int w, int h) { Panel(cr, w, h, 0); }},
    {"fullscreen.bmp", 480, 640, [](cairo_t* cr, int w, int h) { Panel(cr, w, h, 26); }},
    {"bubble.bmp", 200, 40, Bubble},
    {"status.bmp", 36, 9, Status},
    {"play_option.bmp", 30, 7, PlayOption},
};

bool Write(const Picture& picture, const std::string& folder) {
    ce::HBITMAP bitmap = ce::CreateBitmap(picture.width, picture.height, 1, 32, nullptr);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(ce::BitmapPixels(bitmap)),
                                            CAIRO_FORMAT_RGB24, picture.width, picture.height, picture.width * 4);
    cairo_t* cr = cairo_create(surface);
    picture.draw(cr, picture.width, picture.height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    const bool written = ce::SaveBmp(bitmap, ce::FromUtf8(folder + "/" + picture.name));
    ce::DeleteObject(bitmap);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_skin_pictures FOLDER\n");
        return 2;
    }
    for (const Picture& picture : kPictures) {
        if (!Write(picture, argv[1])) {
            std::fprintf(stderr, "make_skin_pictures: cannot write %s/%s\n", argv[1], picture.name);
            return 1;
        }
    }
    return 0;
}
