// Brushes, pens, stock objects and system colours, and deleting and describing any object.
#include "platform/gfx/objects.h"

#include <array>
#include <cstring>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/text_engine.h"

namespace ce {
namespace {

// Creates brushes and pens, serves the shared stock objects and a fixed system colour table,
// deletes objects, and describes bitmaps and fonts. Stock objects are built on first use and
// marked by MakeStock; DeleteObject reads that mark and the selection count before it frees
// anything, so shared objects and those in use by a device context survive. The table below is
// indexed by the COLOR_ constants, so its order must match them and this count must be its length.
constexpr int kSystemColours = 27;

// A light theme in the handheld's manner: white windows, grey faces, a blue highlight.
constexpr std::array<COLORREF, kSystemColours> kSystemColourValues = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 128),  // background
    RGB(0, 0, 128),  // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(255, 255, 255),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),  // window frame
    RGB(0, 0, 0),  // menu text
    RGB(0, 0, 0),  // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 90, 180),  // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(212, 208, 200),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),  // button text
    RGB(212, 208, 200),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(64, 64, 64),  // dark shadow
    RGB(223, 223, 223),  // light
    RGB(0, 0, 0),  // tooltip text
    RGB(255, 255, 225),  // tooltip background
    RGB(212, 208, 200),  // static background
    RGB(0, 0, 0),  // static text
};

// The pointer is kept for the life of the program; the mark makes DeleteObject report success
// without freeing the object.
template <typename Object, typename... Arguments>
Object* MakeStock(Arguments... arguments) {
    auto* object = new Object(arguments...);
    object->stock = true;
    return object;
}

}  // namespace

COLORREF GetSysColor(int index) {
    return index >= 0 && index < kSystemColours ? kSystemColourValues[index] : RGB(0, 0, 0);
}

HBRUSH GetSysColorBrush(int index) {
    // Built once, on the first call, from the same table as GetSysColor, so brush and colour
    // agree; later calls return the same pointers.
    static const std::array<Brush*, kSystemColours> brushes = [] {
        std::array<Brush*, kSystemColours> made{};
        for (int i = 0; i < kSystemColours; ++i) made[i] = MakeStock<Brush>(GetSysColor(i), false);
        return made;
    }();
    return index >= 0 && index < kSystemColours ? brushes[index] : nullptr;
}

HGDIOBJ GetStockObject(int index) {
    // These statics are built together on the first call, whichever index is asked for, so
    // repeated calls with one index give the same object.
    static Brush* const whiteBrush = MakeStock<Brush>(RGB(255, 255, 255), false);
    static Brush* const lightGreyBrush = MakeStock<Brush>(RGB(192, 192, 192), false);
    static Brush* const greyBrush = MakeStock<Brush>(RGB(128, 128, 128), false);
    static Brush* const darkGreyBrush = MakeStock<Brush>(RGB(64, 64, 64), false);
    static Brush* const blackBrush = MakeStock<Brush>(RGB(0, 0, 0), false);
    static Brush* const nullBrush = MakeStock<Brush>(RGB(0, 0, 0), true);
    static Pen* const whitePen = MakeStock<Pen>(PS_SOLID, 1, RGB(255, 255, 255));
    static Pen* const blackPen = MakeStock<Pen>(PS_SOLID, 1, RGB(0, 0, 0));
    static Pen* const nullPen = MakeStock<Pen>(PS_NULL, 1, RGB(0, 0, 0));
    switch (index) {
        case WHITE_BRUSH:
            return whiteBrush;
        case LTGRAY_BRUSH:
            return lightGreyBrush;
        case GRAY_BRUSH:
            return greyBrush;
        case DKGRAY_BRUSH:
            return darkGreyBrush;
        case BLACK_BRUSH:
            return blackBrush;
        case NULL_BRUSH:
            return nullBrush;
        case WHITE_PEN:
            return whitePen;
        case BLACK_PEN:
            return blackPen;
        case NULL_PEN:
            return nullPen;
        // Both font indices share one font.
        case SYSTEM_FONT:
        case DEFAULT_GUI_FONT:
            return SystemFont();
        default:
            return nullptr;
    }
}

// The mask drops the top byte, so a value such as 0xFF000000 becomes plain black.
HBRUSH CreateSolidBrush(COLORREF colour) { return new Brush(colour & kPixelMask, false); }

HPEN CreatePen(int style, int width, COLORREF colour) {
    // A style other than these four gives null, so the result needs a check before use.
    if (style != PS_SOLID && style != PS_DASH && style != PS_DOT && style != PS_NULL) return nullptr;
    return new Pen(style, width, colour & kPixelMask);
}

bool DeleteObject(HGDIOBJ object) {
    if (!object) return false;
    // The cast tells objects that carry a stock mark and a selection count from those that do not.
    auto* state = dynamic_cast<ObjectState*>(object);
    if (!state) {
        delete object;  // regions carry no selection state: a DC selects a copy
        return true;
    }
    // The stock test precedes the selection test, so a stock object gives true even while it is
    // selected.
    if (state->stock) return true;
    // Freeing a selected object would leave the device context with a dangling pointer, so the
    // caller must select something else first.
    if (state->selections > 0) return false;
    delete object;
    return true;
}

// Finds the kind by casting, so null or an object that is neither bitmap nor font gives 0. With a
// buffer that is too small nothing is written.
int GetObject(HGDIOBJ object, int size, void* buffer) {
    if (auto* bitmap = dynamic_cast<Bitmap*>(object)) {
        if (!buffer) return sizeof(BITMAP);
        if (size < static_cast<int>(sizeof(BITMAP))) return 0;
        // Rows take four bytes a pixel even for a monochrome bitmap, which reports 1 bit: one 10
        // pixels wide has 40 bytes a row. The record holds a pointer to the pixels, not the pixels
        // themselves.
        BITMAP record{0,
                      bitmap->Width(),
                      bitmap->Height(),
                      bitmap->Width() * 4,
                      1,
                      static_cast<std::uint16_t>(bitmap->Monochrome() ? 1 : 32),
                      bitmap->Pixels()};
        std::memcpy(buffer, &record, sizeof record);
        return sizeof(BITMAP);
    }
    if (auto* font = dynamic_cast<Font*>(object)) {
        if (!buffer) return sizeof(LOGFONTW);
        if (size < static_cast<int>(sizeof(LOGFONTW))) return 0;
        std::memcpy(buffer, &font->Record(), sizeof(LOGFONTW));
        return sizeof(LOGFONTW);
    }
    return 0;
}

}  // namespace ce
