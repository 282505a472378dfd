// Draws the player's built-in pictures, tool-bar bitmaps and icons with Cairo and writes them as
// 256-colour GIF files, magenta (255, 0, 255) marking transparent pixels. Usage: make_artwork DIR
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/cairo_shapes.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Colours and shapes

constexpr Colour kPanel = {0.09, 0.13, 0.17};
constexpr Colour kDisplay = {0.05, 0.08, 0.11};
constexpr Colour kDeck = {0.13, 0.19, 0.25};
constexpr Colour kEdge = {0.20, 0.29, 0.37};
constexpr Colour kFace = {0.16, 0.24, 0.31};
constexpr Colour kAccent = {0.25, 0.76, 0.79};
constexpr Colour kLight = {0.87, 0.91, 0.94};
constexpr Colour kWarm = {0.96, 0.64, 0.35};
constexpr Colour kHot = {0.89, 0.34, 0.18};
constexpr Colour kPaper = {0.98, 0.96, 0.86};
constexpr Colour kInk = {0.12, 0.14, 0.16};

// Only adds a closed subpath; the caller paints it. Because the first point is a move, several
// polygons and rectangles can be gathered in one path and filled by a single call, as the rewind
// and forward glyphs do.
void Polygon(cairo_t* cr, std::initializer_list<std::array<double, 2>> points) {
    bool first = true;
    for (const auto& point : points) {
        if (first)
            cairo_move_to(cr, point[0], point[1]);
        else
            cairo_line_to(cr, point[0], point[1]);
        first = false;
    }
    cairo_close_path(cr);
}

// Adds an open segment and paints nothing, so several lines of the same width and colour can share
// one Stroke.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// ---------------------------------------------------------------------------------------------
// Glyphs, drawn into the unit square

enum class Glyph {
    // Paints nothing, so its cell keeps the transparent background and comes out in the key
    // colour.
    kNone,
    kPlay,
    kPause,
    kStop,
    kPrevious,
    kNext,
    kRewind,
    kForward,
    kStarting,
    kDisplayFirst,
    kDisplaySecond,
    kMarksOff,
    kMarkA,
    kMarksAB,
    kLetterA,
    kLetterB,
    kRepeatAll,
    kRepeatOne,
    kShuffle,
    kAdd,
    kUp,
    kDown,
    kDelete,
    kSave,
    kMultiSelect,
    kStamp,
    kFolder,
    kNote,
    kCurrentNote,
    kDevice,
    kDocument,
    kProgram,
};

// The width is measured in the user space in force at this call. Inside GlyphInBox one unit is the
// side of the glyph square, so 0.1 means a tenth of that side at every picture size. Stroking also
// clears the path.
void Stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// (x, y) is the top left corner of the letter box, y growing downwards. Letters other than 'A' are
// drawn as B. The outline is left in the path, so the caller chooses the stroke width.
void Letter(cairo_t* cr, char letter, double x, double y, double width, double height) {
    if (letter == 'A') {
        cairo_move_to(cr, x, y + height);
        cairo_line_to(cr, x + width / 2, y);
        cairo_line_to(cr, x + width, y + height);
        Line(cr, x + width * 0.25, y + height * 0.62, x + width * 0.75, y + height * 0.62);
    } else {
        // Half the width is left to the straight bars and the bowls bulge beyond it by a quarter
        // of the height. At 0.7 by 0.8 the bars end at 0.35 and the bowls reach 0.55, so the box
        // must be wide enough for its height.
        const double bow = width * 0.5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + height);
        cairo_line_to(cr, x + width - bow, y + height);
        // With y pointing down, the angle pi/2 is the bottom of the circle. Going from there to
        // -pi/2 by decreasing angles passes through 0, the right-hand side, so the lower bowl
        // bulges outwards and ends at mid-height, where the middle bar starts.
        cairo_arc_negative(cr, x + width - bow, y + height * 0.75, height * 0.25, kPi / 2, -kPi / 2);
        cairo_line_to(cr, x, y + height / 2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + width - bow, y);
        // Runs the other way, from the top by increasing angles, and again passes the right-hand
        // side. It ends at mid-height and so meets the middle bar.
        cairo_arc(cr, x + width - bow, y + height * 0.25, height * 0.25, -kPi / 2, kPi / 2);
    }
}

// (x, y) is the middle of the base and (dx, dy) must be a unit vector. For direction (1, 0) the
// tip is at x + size and the base corners lie 0.8 * size above and below y. It fills at once, so
// an outline waiting in the path must be stroked before the call.
void ArrowHead(cairo_t* cr, double x, double y, double dx, double dy, double size) {
    Polygon(cr, {{x + dx * size, y + dy * size},
                 {x - dy * size * 0.8, y + dx * size * 0.8},
                 {x + dy * size * 0.8, y - dx * size * 0.8}});
    cairo_fill(cr);
}

void Note(cairo_t* cr, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x + size * 0.32, y + size * 0.76);
    cairo_scale(cr, 1.0, 0.78);
    cairo_arc(cr, 0, 0, size * 0.17, 0, 2 * kPi);
    // The restore takes back the squashed scale but not the path, which is not part of Cairo's
    // saved state. The head therefore stays an ellipse while the stem and flag below are placed in
    // the caller's coordinates.
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, x + size * 0.43, y + size * 0.12, size * 0.08, size * 0.64);
    cairo_fill(cr);
    Polygon(cr, {{x + size * 0.47, y + size * 0.12},
                 {x + size * 0.82, y + size * 0.3},
                 {x + size * 0.82, y + size * 0.42},
                 {x + size * 0.47, y + size * 0.26}});
    cairo_fill(cr);
}

// Draws glyph in the unit square with the current source; accent is the second colour.
void DrawGlyph(cairo_t* cr, Glyph glyph, Colour ink, Colour accent) {
    // Ink is the starting colour for each glyph. Cases that change to another colour do not change
    // back; GlyphInBox restores the caller's source afterwards. Since Cairo takes the source when
    // it paints, a part must be filled or stroked before the colour is changed for the next.
    Use(cr, ink);
    switch (glyph) {
        case Glyph::kNone:
            break;
        case Glyph::kPlay:
            Polygon(cr, {{0.32, 0.2}, {0.32, 0.8}, {0.8, 0.5}});
            cairo_fill(cr);
            break;
        case Glyph::kPause:
            cairo_rectangle(cr, 0.27, 0.22, 0.16, 0.56);
            cairo_rectangle(cr, 0.57, 0.22, 0.16, 0.56);
            cairo_fill(cr);
            break;
        case Glyph::kStop:
            RoundedRectangle(cr, 0.27, 0.27, 0.46, 0.46, 0.05);
            cairo_fill(cr);
            break;
        case Glyph::kPrevious:
            cairo_rectangle(cr, 0.22, 0.27, 0.1, 0.46);
            Polygon(cr, {{0.78, 0.27}, {0.78, 0.73}, {0.34, 0.5}});
            cairo_fill(cr);
            break;
        case Glyph::kNext:
            cairo_rectangle(cr, 0.68, 0.27, 0.1, 0.46);
            Polygon(cr, {{0.22, 0.27}, {0.22, 0.73}, {0.66, 0.5}});
            cairo_fill(cr);
            break;
        case Glyph::kRewind:
            Polygon(cr, {{0.5, 0.28}, {0.5, 0.72}, {0.16, 0.5}});
            Polygon(cr, {{0.84, 0.28}, {0.84, 0.72}, {0.5, 0.5}});
            cairo_fill(cr);
            break;
        case Glyph::kForward:
            Polygon(cr, {{0.16, 0.28}, {0.16, 0.72}, {0.5, 0.5}});
            Polygon(cr, {{0.5, 0.28}, {0.5, 0.72}, {0.84, 0.5}});
            cairo_fill(cr);
            break;
        case Glyph::kStarting:
            // Each dot is filled before the next is added, because cairo_arc draws a line from the
            // current point to the start of the arc; in one path the dots would be joined.
            for (double x : {0.2, 0.5, 0.8}) {
                cairo_arc(cr, x, 0.5, 0.13, 0, 2 * kPi);
                cairo_fill(cr);
            }
            break;
        case Glyph::kDisplayFirst:
        case Glyph::kDisplaySecond: {
            // Three text lines; the lit one tells the two faces apart.
            const int lit = glyph == Glyph::kDisplayFirst ? 0 : 2;
            for (int line = 0; line < 3; ++line) {
                Use(cr, line == lit ? accent : ink);
                // The middle line stops at 0.62 instead of 0.78, which makes the three bars read
                // as ragged text.
                Line(cr, 0.22, 0.3 + line * 0.2, line == 1 ? 0.62 : 0.78, 0.3 + line * 0.2);
                Stroke(cr, 0.1);
            }
            break;
        }
        case Glyph::kMarksOff:
        case Glyph::kMarkA:
        case Glyph::kMarksAB:
            // The letter A is lit in two of the three states, while the dash and B light up only
            // for kMarksAB. A is stroked before the second colour choice so that the two halves
            // can differ.
            Use(cr, glyph == Glyph::kMarksOff ? ink : accent);
            Letter(cr, 'A', 0.12, 0.3, 0.3, 0.4);
            Stroke(cr, 0.08);
            Use(cr, glyph == Glyph::kMarksAB ? accent : ink);
            Line(cr, 0.45, 0.5, 0.55, 0.5);
            Letter(cr, 'B', 0.6, 0.3, 0.28, 0.4);
            Stroke(cr, 0.08);
            break;
        case Glyph::kLetterA:
        case Glyph::kLetterB:
            Letter(cr, glyph == Glyph::kLetterA ? 'A' : 'B', 0.15, 0.1, 0.7, 0.8);
            Stroke(cr, 0.18);
            break;
        case Glyph::kRepeatAll:
        case Glyph::kRepeatOne:
            RoundedRectangle(cr, 0.14, 0.22, 0.72, 0.56, 0.2);
            Stroke(cr, 0.12);
            // The head sits on the top edge of the loop, at the same y of 0.22, with its tip at
            // 0.78. It is added after the loop has been stroked, since ArrowHead fills whatever is
            // in the path.
            ArrowHead(cr, 0.62, 0.22, 1, 0, 0.16);
            if (glyph == Glyph::kRepeatOne) {
                Line(cr, 0.5, 0.38, 0.5, 0.64);
                Stroke(cr, 0.12);
            }
            break;
        case Glyph::kShuffle:
            cairo_move_to(cr, 0.12, 0.28);
            cairo_curve_to(cr, 0.45, 0.28, 0.45, 0.72, 0.78, 0.72);
            cairo_move_to(cr, 0.12, 0.72);
            cairo_curve_to(cr, 0.45, 0.72, 0.45, 0.28, 0.78, 0.28);
            Stroke(cr, 0.11);
            ArrowHead(cr, 0.8, 0.28, 1, 0, 0.14);
            ArrowHead(cr, 0.8, 0.72, 1, 0, 0.14);
            break;
        case Glyph::kAdd:
            Line(cr, 0.5, 0.18, 0.5, 0.82);
            Line(cr, 0.18, 0.5, 0.82, 0.5);
            Stroke(cr, 0.16);
            break;
        case Glyph::kUp:
        case Glyph::kDown: {
            // y grows downwards, so up is -1. For kUp the shaft then runs from 0.8 to 0.4 and the
            // head has its base at 0.4 and its tip at 0.14; kDown is the mirror image.
            const double direction = glyph == Glyph::kUp ? -1 : 1;
            Line(cr, 0.5, 0.5 - direction * 0.3, 0.5, 0.5 + direction * 0.1);
            Stroke(cr, 0.16);
            ArrowHead(cr, 0.5, 0.5 + direction * 0.1, 0, direction, 0.26);
            break;
        }
        case Glyph::kDelete:
            Use(cr, accent);
            Line(cr, 0.24, 0.24, 0.76, 0.76);
            Line(cr, 0.76, 0.24, 0.24, 0.76);
            Stroke(cr, 0.16);
            break;
        case Glyph::kSave:
            Line(cr, 0.5, 0.14, 0.5, 0.52);
            Stroke(cr, 0.14);
            ArrowHead(cr, 0.5, 0.52, 0, 1, 0.2);
            cairo_move_to(cr, 0.16, 0.6);
            cairo_line_to(cr, 0.16, 0.84);
            cairo_line_to(cr, 0.84, 0.84);
            cairo_line_to(cr, 0.84, 0.6);
            Stroke(cr, 0.12);
            break;
        case Glyph::kMultiSelect:
            // The box and its text line are stroked separately because their widths differ. Only
            // the upper box receives the tick, which is drawn after the loop so that it lies over
            // the outline.
            for (double y : {0.14, 0.56}) {
                cairo_rectangle(cr, 0.14, y, 0.3, 0.3);
                Stroke(cr, 0.08);
                Line(cr, 0.56, y + 0.15, 0.88, y + 0.15);
                Stroke(cr, 0.1);
            }
            Use(cr, accent);
            cairo_move_to(cr, 0.18, 0.3);
            cairo_line_to(cr, 0.27, 0.39);
            cairo_line_to(cr, 0.42, 0.18);
            Stroke(cr, 0.09);
            break;
        case Glyph::kStamp:
            cairo_arc(cr, 0.5, 0.5, 0.34, 0, 2 * kPi);
            Stroke(cr, 0.1);
            Use(cr, accent);
            cairo_move_to(cr, 0.5, 0.28);
            cairo_line_to(cr, 0.5, 0.5);
            cairo_line_to(cr, 0.66, 0.6);
            Stroke(cr, 0.09);
            break;
        case Glyph::kFolder:
            Polygon(cr, {{0.1, 0.22}, {0.4, 0.22}, {0.48, 0.32}, {0.9, 0.32}, {0.9, 0.8}, {0.1, 0.8}});
            cairo_fill(cr);
            Use(cr, accent);
            // The front panel covers the lower part of the body from y = 0.4 down, leaving the tab
            // and a strip of the back visible in ink.
            cairo_rectangle(cr, 0.1, 0.4, 0.8, 0.4);
            cairo_fill(cr);
            break;
        case Glyph::kNote:
            Note(cr, 0.0, 0.0, 1.0);
            break;
        case Glyph::kCurrentNote:
            // Shifted left to make room for the marker triangle, which reaches the right edge of
            // the unit square.
            Note(cr, -0.08, 0.0, 1.0);
            Use(cr, accent);
            Polygon(cr, {{0.66, 0.5}, {0.66, 0.94}, {1.0, 0.72}});
            cairo_fill(cr);
            break;
        case Glyph::kDevice:
            RoundedRectangle(cr, 0.24, 0.06, 0.52, 0.88, 0.1);
            cairo_fill(cr);
            Use(cr, accent);
            cairo_rectangle(cr, 0.31, 0.14, 0.38, 0.5);
            cairo_fill(cr);
            cairo_arc(cr, 0.5, 0.79, 0.08, 0, 2 * kPi);
            cairo_fill(cr);
            break;
        case Glyph::kDocument:
            Use(cr, kPaper);
            Polygon(cr, {{0.18, 0.06}, {0.62, 0.06}, {0.82, 0.26}, {0.82, 0.94}, {0.18, 0.94}});
            // Keeps the outline in the path so that the same shape can be stroked in ink on top of
            // its paper fill.
            cairo_fill_preserve(cr);
            Use(cr, ink);
            Stroke(cr, 0.05);
            Use(cr, accent);
            cairo_save(cr);
            cairo_translate(cr, 0.22, 0.3);
            cairo_scale(cr, 0.58, 0.58);
            Note(cr, 0, 0, 1.0);
            cairo_restore(cr);
            break;
        case Glyph::kProgram:
            // This glyph brings its own dark tile and light lines and uses just the accent it is
            // given; the ink passed in has no effect on it.
            Use(cr, kDeck);
            RoundedRectangle(cr, 0.04, 0.04, 0.92, 0.92, 0.2);
            cairo_fill(cr);
            Use(cr, accent);
            Note(cr, 0.04, 0.06, 0.7);
            Use(cr, kLight);
            for (int line = 0; line < 3; ++line) Line(cr, 0.62, 0.3 + line * 0.18, 0.84, 0.3 + line * 0.18);
            Stroke(cr, 0.08);
            break;
    }
}

// The glyph in a square of the given side, centred in a width x height box at the origin.
void GlyphInBox(cairo_t* cr, Glyph glyph, double width, double height, double side, Colour ink, Colour accent) {
    // Translating before scaling keeps the offset in pixels: a side of 15.2 in a 16 pixel box
    // starts 0.4 pixels in. After the scale the unit square covers exactly the centred square,
    // which is what the coordinates in DrawGlyph rely on.
    cairo_save(cr);
    cairo_translate(cr, (width - side) / 2, (height - side) / 2);
    cairo_scale(cr, side, side);
    DrawGlyph(cr, glyph, ink, accent);
    cairo_restore(cr);
}

// A round picture button: dark face with an accent ring; pressed, the face lights up.
void Face(cairo_t* cr, double width, double height, Glyph glyph, bool pressed) {
    // The margin of 3 percent, at least half a pixel, leaves room for the outer half of the ring.
    // A 41 pixel cell gives a radius of 20.5 - 1.23 = 19.27 and a ring about 1.93 wide, so 0.96
    // lies outside the radius and the ring is not cut by the cell edge.
    const double radius = std::min(width, height) / 2 - std::max(0.5, std::min(width, height) * 0.03);
    cairo_arc(cr, width / 2, height / 2, radius, 0, 2 * kPi);
    Use(cr, pressed ? kAccent : kFace);
    cairo_fill_preserve(cr);
    Use(cr, pressed ? kLight : kEdge);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.1));
    cairo_stroke(cr);
    // A square of 1.3 radii has its corners at about 0.92 radii from the centre, just within the
    // ring's inner edge at 0.95. A pressed face has the accent colour itself, so the accent parts
    // of a glyph would vanish there; the glyphs drawn pressed use ink alone.
    GlyphInBox(cr, glyph, width, height, radius * 1.3, pressed ? kDisplay : kLight, kAccent);
}

// ---------------------------------------------------------------------------------------------
// Cells of the skin's image lists

// Seven segments a to g of a digit; bit 0 is a.
constexpr std::array<int, 10> kDigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void SevenSegment(cairo_t* cr, int digit, double width, double height) {
    // The strokes never get thinner than one pixel, which keeps the digits legible in narrow
    // cells. A 20 by 34 cell gives a thickness of 3.4, the left stroke at 2.4 and the right one at
    // 14.2, so span is 15.2 and reaches the outer edges of both.
    const double thickness = std::max(1.0, width * 0.17);
    const double left = width * 0.12;
    const double right = width * 0.88 - thickness;
    const double top = height * 0.06;
    const double middle = height / 2 - thickness / 2;
    const double bottom = height * 0.94 - thickness;
    const double span = right - left + thickness;
    // x, y, w, h of each segment a to g.
    const std::array<std::array<double, 4>, 7> segments = {{
        {left, top, span, thickness},
        {right, top, thickness, middle - top + thickness},
        {right, middle, thickness, bottom - middle + thickness},
        {left, bottom, span, thickness},
        {left, middle, thickness, bottom - middle + thickness},
        {left, top, thickness, middle - top + thickness},
        {left, middle, span, thickness},
    }};
    for (std::size_t segment = 0; segment < segments.size(); ++segment) {
        // The digit indexes the table directly and must be 0 to 9. For 1 the mask is 0x06, so bits
        // 1 and 2 select the two right-hand strokes and nothing else.
        if (kDigitSegments[digit] & (1 << segment)) {
            const auto& box = segments[segment];
            cairo_rectangle(cr, box[0], box[1], box[2], box[3]);
        }
    }
    // All chosen boxes are filled as one path. They overlap at the corners, and a single fill
    // merges them into one shape instead of painting soft edges over each other.
    cairo_fill(cr);
}

// Cells 0-9 digits, cell 10 the colon.
void TimeDigit(cairo_t* cr, int cell, double width, double height) {
    Use(cr, kAccent);
    // Digits end here; the rest of the function is reached only by the separator cell. The two
    // dots are centred at 30 and 70 percent of the height.
    if (cell < 10) return SevenSegment(cr, cell, width, height);
    const double dot = std::max(1.0, width * 0.2);
    cairo_rectangle(cr, (width - dot) / 2, height * 0.3 - dot / 2, dot, dot);
    cairo_rectangle(cr, (width - dot) / 2, height * 0.7 - dot / 2, dot, dot);
    cairo_fill(cr);
}

// Cells 0-9 digits, cell 10 the slash.
void SongDigit(cairo_t* cr, int cell, double width, double height) {
    Use(cr, kLight);
    if (cell < 10) return SevenSegment(cr, cell, width, height);
    Line(cr, width * 0.78, height * 0.08, width * 0.22, height * 0.92);
    // The slash gets the same thickness rule as the digit strokes, 17 percent of the width but at
    // least one pixel, so that it matches its neighbours in the strip.
    cairo_set_line_width(cr, std::max(1.0, width * 0.17));
    cairo_stroke(cr);
}

// The glyph square fills the shorter side of the cell without a margin; a glyph's own coordinates
// decide how much space stays around it.
void GlyphCell(cairo_t* cr, Glyph glyph, double width, double height, Colour ink) {
    GlyphInBox(cr, glyph, width, height, std::min(width, height), ink, kAccent);
}

void StatusCell(cairo_t* cr, int cell, double width, double height) {
    // The order of this list fixes which cell shows which state. It is indexed without a check, so
    // the cell count of the picture in kPictures must not exceed the number of entries. The same
    // holds for the other cell painters with a list.
    constexpr Glyph kStates[] = {Glyph::kStop, Glyph::kPlay, Glyph::kPause, Glyph::kStarting};
    GlyphCell(cr, kStates[cell], width, height, cell == 1 ? kAccent : kLight);
}

void PlayOptionCell(cairo_t* cr, int cell, double width, double height) {
    constexpr Glyph kOptions[] = {Glyph::kRepeatAll, Glyph::kShuffle, Glyph::kRepeatOne};
    GlyphCell(cr, kOptions[cell], width, height, kWarm);
}

void MarkCell(cairo_t* cr, int cell, double width, double height) {
    // A picture with a single cell gets just the letter A; B needs a second cell.
    GlyphCell(cr, cell == 0 ? Glyph::kLetterA : Glyph::kLetterB, width, height, kWarm);
}

void PushFace(cairo_t* cr, int cell, double width, double height) {
    constexpr Glyph kFaces[] = {Glyph::kPlay, Glyph::kPause,  Glyph::kStop,   Glyph::kPrevious,
                                Glyph::kNext, Glyph::kRewind, Glyph::kForward};
    // The faces here are always drawn lit, so this strip supplies pressed images and no resting
    // ones.
    Face(cr, width, height, kFaces[cell], true);
}

// The volume track: a wedge that grows to the right.
void VolumeTrack(cairo_t* cr, int, double width, double height) {
    // The half-pixel coordinates put a one-pixel outline exactly on whole pixel rows and columns,
    // which keeps the straight sides crisp. The line width follows the height: 1 at 11 pixels, 2
    // at 22.
    Polygon(cr, {{0.5, height - 1.5}, {width - 0.5, 0.5}, {width - 0.5, height - 1.5}});
    Use(cr, kFace);
    cairo_fill_preserve(cr);
    Use(cr, kEdge);
    cairo_set_line_width(cr, std::max(1.0, height / 11));
    cairo_stroke(cr);
}

// Cell 0 the knob, cell 1 the knob held.
void VolumeKnob(cairo_t* cr, int cell, double width, double height) {
    RoundedRectangle(cr, width * 0.2, 0.5, width * 0.6, height - 1, width * 0.2);
    Use(cr, cell == 0 ? kLight : kAccent);
    cairo_fill(cr);
}

void SeekPoint(cairo_t* cr, int cell, double width, double height) {
    // The triangle points down, with its tip half a pixel above the bottom edge.
    Polygon(cr, {{width / 2, height - 0.5}, {width * 0.1, height * 0.2}, {width * 0.9, height * 0.2}});
    Use(cr, cell == 0 ? kLight : kWarm);
    cairo_fill(cr);
}

void SeekBar(cairo_t* cr, int, double width, double height) {
    // The bar height follows the width, limited by the cell. At 302 by 21 it is about 16.8 and is
    // centred with space above and below; at 151 by 8 the limit applies and the bar fills the
    // height. Half the bar as radius gives round ends.
    const double bar = std::min(height, width / 18);
    RoundedRectangle(cr, 0, (height - bar) / 2, width, bar, bar / 2);
    Use(cr, kAccent);
    cairo_fill(cr);
}

// A level meter row: green to amber to red in segments; lit or dim.
void LevelRow(cairo_t* cr, double width, double y, double rowHeight, bool lit) {
    // The segment pitch is one and a half row heights. For a 91 by 6 cell it is 9, with 8 pixels
    // painted and 1 left as a gap. A pitch at the minimum of 2 is painted without a gap.
    const double step = std::max(2.0, rowHeight * 1.5);
    // A segment is drawn if at least half its pitch still fits. In the 91 pixel cell the starts
    // run from 0 to 81, giving ten segments: seven green up to 54, two amber at 63 and 72, and a
    // red one at 81.
    for (double x = 0; x + step / 2 <= width; x += step) {
        const double position = x / width;
        const Colour colour = position < 0.65 ? kAccent : position < 0.85 ? kWarm : kHot;
        if (lit) {
            Use(cr, colour);
        } else {
            // Dimming scales the colour rather than using alpha, because Quantize turns each pixel
            // either fully opaque or transparent and would lose the effect.
            cairo_set_source_rgb(cr, colour.red * 0.35, colour.green * 0.35, colour.blue * 0.35);
        }
        cairo_rectangle(cr, x, y, step - (step > 2 ? 1 : 0), rowHeight);
        cairo_fill(cr);
    }
}

void PeekLit(cairo_t* cr, int, double width, double height) { LevelRow(cr, width, 0, height, true); }

// Cell 0 the dim background drawn whole, cell 1 the lit meter cut to the level.
void PeekPair(cairo_t* cr, int cell, double width, double height) { LevelRow(cr, width, 0, height, cell == 1); }

void PeekLarge(cairo_t* cr, int, double width, double height) {
    Use(cr, kDisplay);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    // The two rows leave a gap between them: in a 25 pixel cell they start at 5 and 13.75 and are
    // 6.25 high.
    LevelRow(cr, width, height * 0.2, height * 0.25, true);
    LevelRow(cr, width, height * 0.55, height * 0.25, true);
}

// The square thumb of the band sliders, opaque.
void SliderThumb(cairo_t* cr, int, double width, double height) {
    Use(cr, kEdge);
    // Paints everything within the clip that WriteStrip has set, so it covers just this cell. The
    // light square is inset by one pixel and leaves the rest of this coat as a border.
    cairo_paint(cr);
    Use(cr, kLight);
    cairo_rectangle(cr, 1, 1, width - 2, height - 2);
    cairo_fill(cr);
    Use(cr, kAccent);
    // For the 11 pixel thumb this starts at y = 5, exactly the middle row, so the line is not
    // blurred over two rows.
    cairo_rectangle(cr, 1, height / 2 - 0.5, width - 2, 1);
    cairo_fill(cr);
}

// The bubble: a rounded paper card; the magenta around it is cut away by the region.
void Bubble(cairo_t* cr, int, double width, double height) {
    // The outline is inset by one pixel and stroked 2 wide, so it just reaches the cell edge
    // without being clipped.
    RoundedRectangle(cr, 1, 1, width - 2, height - 2, height * 0.4);
    Use(cr, kPaper);
    cairo_fill_preserve(cr);
    Use(cr, kWarm);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The player panel in design pixels (240 wide); deckTop is where the button deck starts.
void Panel(cairo_t* cr, double width, double height, double top) {
    // All coordinates below are in design pixels; a 480 pixel wide picture gives a scale of 2. The
    // parameter top pushes the contents down, but the lower edge of the deck stays tied to the
    // bottom of the picture.
    const double scale = width / 240.0;
    Use(cr, kPanel);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    RoundedRectangle(cr, 5, top + 5, 230, 78, 6);
    Use(cr, kDisplay);
    cairo_fill_preserve(cr);
    Use(cr, kEdge);
    // One design pixel, so 2 picture pixels at a scale of 2. The setting is still in force for the
    // outline of the deck at the end.
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The time box, the title box (light: the built-in text colours are black), the seek groove.
    Use(cr, kDeck);
    RoundedRectangle(cr, 12, top + 15, 74, 40, 4);
    cairo_fill(cr);
    Use(cr, kPaper);
    RoundedRectangle(cr, 98, top + 13, 136, 40, 4);
    cairo_fill(cr);
    Use(cr, kDeck);
    RoundedRectangle(cr, 80, top + 66, 150, 4, 2);
    cairo_fill(cr);
    const double deckTop = top + 212;
    // The deck takes the height that is left, less 4 design pixels at the bottom. The normal
    // picture is 269 design pixels high and gives 269 - 212 - 4 = 53; the full-screen one gives
    // 320 - 238 - 4 = 78.
    RoundedRectangle(cr, 5, deckTop, 230, height / scale - deckTop - 4, 10);
    Use(cr, kDeck);
    cairo_fill_preserve(cr);
    Use(cr, kEdge);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Background(cairo_t* cr, int, double width, double height) { Panel(cr, width, height, 0); }

// Leaves a strip of 26 design pixels above the display, 52 in the picture at its scale of 2.
void FullScreenBackground(cairo_t* cr, int, double width, double height) { Panel(cr, width, height, 26); }

// Picture buttons: cells are frames.
template <Glyph kGlyph>
void PushButton(cairo_t* cr, int cell, double width, double height) {
    // The glyph is a template argument so that each button is a plain function that fits the
    // CellPainter pointer. Cell 1 is the pressed frame.
    Face(cr, width, height, kGlyph, cell == 1);
}

// Frame 0 while stopped (play), frame 1 while playing (pause); held, the faces light up.
template <bool kHeld>
void PlayButton(cairo_t* cr, int cell, double width, double height) {
    // The cells are taken up by the stopped and playing states, so the held look is a template
    // argument and needs a picture of its own.
    Face(cr, width, height, cell == 0 ? Glyph::kPlay : Glyph::kPause, kHeld);
}

void DisplayModeButton(cairo_t* cr, int cell, double width, double height) {
    Face(cr, width, height, cell == 0 ? Glyph::kDisplayFirst : Glyph::kDisplaySecond, false);
}

void MarksButton(cairo_t* cr, int cell, double width, double height) {
    constexpr Glyph kStates[] = {Glyph::kMarksOff, Glyph::kMarkA, Glyph::kMarksAB};
    Face(cr, width, height, kStates[cell], false);
}

// ---------------------------------------------------------------------------------------------
// The pictures

using CellPainter = void (*)(cairo_t* cr, int cell, double width, double height);

// width is that of the whole strip, not of one cell: 121 pixels with 11 cells makes cells 11 wide.
// paint is called once for each cell number from 0 to cells - 1.
struct PictureSpec {
    int id;
    int width;
    int height;
    int cells;
    CellPainter paint;
};

// Sizes as the skin's image lists and buttons cut them; cells lie side by side from x = 0.
const PictureSpec kPictures[] = {
    {161, 30, 7, 3, PlayOptionCell},
    {201, 200, 40, 1, Bubble},
    {204, 175, 20, 7, PushFace},
    {206, 121, 18, 11, TimeDigit},
    {208, 36, 9, 4, StatusCell},
    {210, 25, 12, 2, VolumeKnob},
    {211, 3, 5, 1, MarkCell},
    {212, 11, 11, 1, SliderThumb},
    {213, 41, 11, 1, VolumeTrack},
    {218, 82, 41, 2, PlayButton<false>},
    {227, 36, 18, 2, DisplayModeButton},
    {228, 54, 18, 3, MarksButton},
    {229, 46, 23, 2, PushButton<Glyph::kRewind>},
    {230, 52, 26, 2, PushButton<Glyph::kForward>},
    {232, 52, 26, 2, PushButton<Glyph::kStop>},
    {233, 46, 23, 2, PushButton<Glyph::kPrevious>},
    {234, 44, 22, 2, PushButton<Glyph::kNext>},
    {236, 82, 41, 2, PlayButton<true>},
    {238, 66, 8, 11, SongDigit},
    {241, 12, 8, 1, SeekPoint},
    {242, 46, 2, 1, PeekLit},
    {244, 320, 25, 1, PeekLarge},
    {246, 164, 82, 2, PlayButton<false>},
    {248, 164, 82, 2, PlayButton<true>},
    {250, 70, 34, 2, DisplayModeButton},
    {251, 104, 34, 3, MarksButton},
    {252, 104, 52, 2, PushButton<Glyph::kStop>},
    {253, 104, 52, 2, PushButton<Glyph::kForward>},
    {255, 88, 44, 2, PushButton<Glyph::kRewind>},
    {256, 88, 44, 2, PushButton<Glyph::kNext>},
    {257, 88, 44, 2, PushButton<Glyph::kPrevious>},
    {258, 480, 538, 1, Background},
    {259, 82, 22, 1, VolumeTrack},
    {260, 50, 24, 2, VolumeKnob},
    {261, 99, 16, 11, SongDigit},
    {262, 220, 34, 11, TimeDigit},
    {263, 182, 6, 2, PeekPair},
    {264, 48, 16, 2, SeekPoint},
    {265, 302, 21, 1, SeekBar},
    {266, 16, 14, 2, MarkCell},
    {268, 480, 640, 1, FullScreenBackground},
    {270, 151, 8, 1, SeekBar},
};

// The position of a glyph in images is its cell number in the strip, so inserting or removing an
// entry renumbers those after it. The number of entries also sets the width of the bitmap.
struct ToolBarSpec {
    int id;
    std::vector<Glyph> images;
};

const ToolBarSpec kToolBars[] = {
    {127, {Glyph::kAdd, Glyph::kUp, Glyph::kDown, Glyph::kDelete, Glyph::kSave, Glyph::kMultiSelect}},
    {133, {Glyph::kAdd, Glyph::kUp, Glyph::kDown, Glyph::kDelete, Glyph::kDisplayFirst}},
    {185, {Glyph::kFolder, Glyph::kUp, Glyph::kDown, Glyph::kDelete}},
    // Image 7 is not used by the lyrics editor; it is left blank.
    {192,
     {Glyph::kSave, Glyph::kPlay, Glyph::kPause, Glyph::kStop, Glyph::kRewind, Glyph::kForward, Glyph::kStamp,
      Glyph::kNone}},
};

struct IconSpec {
    int id;
    Glyph glyph;
};

const IconSpec kIcons[] = {
    {103, Glyph::kProgram}, {130, Glyph::kNote},     {132, Glyph::kCurrentNote},
    {162, Glyph::kDevice},  {200, Glyph::kDocument},
};

// Pixels per image in the normal bitmaps; main doubles it for the high-resolution set.
constexpr int kToolBarImageSize = 16;
constexpr int kIconSizes[] = {16, 32, 64};

// ---------------------------------------------------------------------------------------------
// 256-colour GIF output

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    // Compares red, then green, then blue. Quantize needs this order for its map keys and the
    // equality for recognising the key colour.
    auto operator<=>(const Rgb&) const = default;
};

// Reserved for transparent pixels: Quantize gives it palette entry 0 and keeps opaque pixels from
// using it.
constexpr Rgb kKey = {255, 0, 255};

// pixels holds one palette index per pixel, row by row from the top without padding. palette must
// have exactly 256 entries by the time EncodeGif runs, because the header it writes promises that
// many.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;  // entry 0 is the key colour
    std::vector<std::uint8_t> pixels;
};

// A distinct colour and the number of pixels that have it. The count serves as weight both when
// boxes are split and when they are averaged.
struct ColourCount {
    Rgb colour;
    std::uint32_t count;
};

// Gives the colour's parts by number so that the palette code can loop over them; a number other
// than 0 or 1 means blue.
int Channel(const Rgb& colour, int channel) {
    return channel == 0 ? colour.red : channel == 1 ? colour.green : colour.blue;
}

// Median cut: split the box with the widest channel range at its weighted median until there are
// `limit` boxes; each box becomes its weighted mean colour.
std::vector<std::vector<ColourCount>> MedianCut(std::vector<ColourCount> colours, std::size_t limit) {
    std::vector<std::vector<ColourCount>> boxes = {std::move(colours)};
    // Each pass adds one box. With no more distinct colours than the limit, splitting goes on
    // until every box holds a single colour, so such a picture keeps its colours exactly.
    while (boxes.size() < limit) {
        int bestBox = -1, bestChannel = 0, bestRange = 0;
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            if (boxes[index].size() < 2) continue;
            for (int channel = 0; channel < 3; ++channel) {
                const auto [low, high] = std::ranges::minmax_element(
                    boxes[index], {}, [channel](const ColourCount& entry) { return Channel(entry.colour, channel); });
                const int range = Channel(high->colour, channel) - Channel(low->colour, channel);
                // The strict comparison lets the first box and channel win a tie, and a box
                // without any spread is never chosen.
                if (range > bestRange) bestBox = static_cast<int>(index), bestChannel = channel, bestRange = range;
            }
        }
        if (bestBox < 0) break;
        auto& box = boxes[bestBox];
        std::ranges::sort(box, {},
                          [bestChannel](const ColourCount& entry) { return Channel(entry.colour, bestChannel); });
        std::uint64_t total = 0;
        for (const auto& entry : box) total += entry.count;
        std::uint64_t running = 0;
        // Both halves must get at least one entry, hence the start at 1 and the stop before the
        // last entry. Sorted counts of 10, 1, 1 split after the first, as 10 is already half of
        // 12; counts of 1, 1, 10 never reach half and split before the last.
        std::size_t split = 1;
        for (; split < box.size() - 1; ++split) {
            running += box[split - 1].count;
            if (running * 2 >= total) break;
        }
        std::vector<ColourCount> upper(box.begin() + static_cast<std::ptrdiff_t>(split), box.end());
        box.resize(split);
        // The push may move the vector's storage and leave the reference box dangling, so it has
        // to be the last step that follows its use. The upper half was copied out before the
        // resize cut it off.
        boxes.push_back(std::move(upper));
    }
    return boxes;
}

IndexedImage Quantize(cairo_surface_t* surface) {
    // Cairo may still hold drawing back, so a flush is required before the pixel memory is read
    // directly.
    cairo_surface_flush(surface);
    IndexedImage image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    // Rows can be padded, so the byte offset of a row comes from the stride and not from the
    // width.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    // Opaque pixels as straight colours; the key colour itself is moved off by one step.
    std::vector<int> colourOf(static_cast<std::size_t>(image.width) * image.height, -1);
    std::map<Rgb, std::uint32_t> histogram;
    std::vector<Rgb> straight(colourOf.size());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Cairo's ARGB32 is a 32-bit word in native byte order with alpha in the top byte.
            // Reading whole words and shifting works the same on either byte order; reading single
            // bytes would not.
            const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            const int alpha = pixel >> 24;
            const std::size_t index = static_cast<std::size_t>(y) * image.width + x;
            // GIF has no partial transparency. Pixels less than half covered stay transparent; the
            // others lose their alpha and become solid, so soft edges turn into a hard border.
            if (alpha < 128) continue;
            auto unmultiply = [alpha](std::uint32_t value) {
                // Cairo stores colours multiplied by alpha, and this undoes it with rounding: a
                // value of 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha is at least 128
                // here, so the divisor cannot be zero.
                return static_cast<std::uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
            };
            Rgb colour = {unmultiply((pixel >> 16) & 0xFF), unmultiply((pixel >> 8) & 0xFF), unmultiply(pixel & 0xFF)};
            if (colour == kKey) colour.green = 1;
            straight[index] = colour;
            // A mere mark for opaque; later only the sign is looked at, and the palette entry is
            // found through the colour itself.
            colourOf[index] = 0;
            ++histogram[colour];
        }
    }
    std::vector<ColourCount> colours;
    for (const auto& [colour, count] : histogram) colours.push_back({colour, count});
    // One less than the 256 entries of the table, because entry 0 belongs to the key colour.
    const auto boxes = MedianCut(std::move(colours), 255);

    std::map<Rgb, std::uint8_t> paletteIndex;
    // Entries without a box stay black, which keeps the table at full size for pictures with few
    // colours.
    image.palette.assign(256, Rgb{0, 0, 0});
    image.palette[0] = kKey;
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        std::uint64_t sum[3] = {0, 0, 0}, total = 0;
        for (const auto& entry : boxes[box]) {
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += static_cast<std::uint64_t>(Channel(entry.colour, channel)) * entry.count;
            total += entry.count;
            // Each distinct colour sits in exactly one box, so this lookup has one answer per
            // colour. The + 1 skips the key entry, and with 255 boxes the highest index is 255,
            // which still fits a byte.
            paletteIndex[entry.colour] = static_cast<std::uint8_t>(box + 1);
        }
        // The mean is weighted by pixel count and rounded down: red 10 on three pixels and 20 on
        // one gives 50 / 4 = 12.
        Rgb mean = {static_cast<std::uint8_t>(sum[0] / total), static_cast<std::uint8_t>(sum[1] / total),
                    static_cast<std::uint8_t>(sum[2] / total)};
        if (mean == kKey) mean.green = 1;
        image.palette[box + 1] = mean;
    }
    image.pixels.resize(colourOf.size());
    for (std::size_t index = 0; index < colourOf.size(); ++index) {
        image.pixels[index] = colourOf[index] < 0 ? 0 : paletteIndex[straight[index]];
    }
    return image;
}

// Packs variable-width codes least significant bit first into 255-byte sub-blocks.
class CodeWriter {
public:
    // Keeps a reference, so the output vector must outlive the writer. Finish has to be called
    // after the last code, or the bits and bytes still held here are lost.
    explicit CodeWriter(std::vector<std::uint8_t>& output) : output_(output) {}

    void Write(int code, int width) {
        // New bits go above those left over. At most 7 are left and a code has at most 12, so 32
        // bits are plenty. Writing 256 in 9 bits sends out the byte 0x00 and keeps a single 1 bit,
        // above which the next code is placed.
        bits_ |= static_cast<std::uint32_t>(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            Byte(static_cast<std::uint8_t>(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }

    void Finish() {
        // The last bits go out as a full byte with zeros on top.
        if (count_ > 0) Byte(static_cast<std::uint8_t>(bits_ & 0xFF));
        bits_ = 0;
        count_ = 0;
        // A block of length zero marks the end of the data, so an empty buffer must not be
        // flushed; only the terminator after it may have that length.
        if (!block_.empty()) FlushBlock();
        output_.push_back(0);
    }

private:
    void Byte(std::uint8_t value) {
        block_.push_back(value);
        // The length of a block is stored in one byte, so 255 is the most it can hold.
        if (block_.size() == 255) FlushBlock();
    }

    void FlushBlock() {
        output_.push_back(static_cast<std::uint8_t>(block_.size()));
        output_.insert(output_.end(), block_.begin(), block_.end());
        block_.clear();
    }

    std::vector<std::uint8_t>& output_;
    std::vector<std::uint8_t> block_;
    std::uint32_t bits_ = 0;
    int count_ = 0;
};

// LZW with 8-bit roots: clear 256, end 257, codes up to 12 bits, a clear when the table is full.
void CompressPixels(const std::vector<std::uint8_t>& pixels, std::vector<std::uint8_t>& output) {
    constexpr int kRootBits = 8;
    constexpr int kClear = 1 << kRootBits;
    constexpr int kEnd = kClear + 1;
    constexpr int kMaxCode = 4095;
    output.push_back(kRootBits);
    CodeWriter writer(output);
    // next[code * 256 + byte] is the code of that string plus the byte, or 0.
    std::vector<std::uint16_t> next(static_cast<std::size_t>(kMaxCode + 1) * 256, 0);
    int width = kRootBits + 1;
    // Codes are handed out by incrementing first, so starting at the end code makes 258 the first
    // new one.
    int lastCode = kEnd;
    writer.Write(kClear, width);
    int current = -1;
    for (std::uint8_t pixel : pixels) {
        if (current < 0) {
            current = pixel;
            continue;
        }
        std::uint16_t& extended = next[static_cast<std::size_t>(current) * 256 + pixel];
        // The string plus this pixel is already known, so nothing is written yet and the search
        // goes on for a longer match.
        if (extended != 0) {
            current = extended;
            continue;
        }
        writer.Write(current, width);
        // extended refers to a slot in next, so it has to be filled in before the table may be
        // cleared below.
        extended = static_cast<std::uint16_t>(++lastCode);
        // The width grows when code 512, 1024 or 2048 has just been given out. The decoder adds
        // its entries one code later than this side does, so it has reached 511 at this moment and
        // widens its codes at the same point.
        if (lastCode >= (1 << width)) ++width;
        // Code 4095 is the last that fits 12 bits. The clear goes out at the current width, and
        // only then do table, width and numbering return to their starting state, in step with the
        // decoder.
        if (lastCode == kMaxCode) {
            writer.Write(kClear, width);
            std::ranges::fill(next, 0);
            width = kRootBits + 1;
            lastCode = kEnd;
        }
        // The pixel that ended the match has not been written and starts the next string, also
        // after a clear.
        current = pixel;
    }
    if (current >= 0) writer.Write(current, width);
    writer.Write(kClear, width);
    // The clear before it puts the decoder back to 9-bit codes, so the end code is written in 9
    // bits whatever width was in use.
    writer.Write(kEnd, kRootBits + 1);
    writer.Finish();
}

// GIF stores 16-bit numbers low byte first: 300 is written as 0x2C, 0x01. Values must lie between
// 0 and 65535.
void Word(std::vector<std::uint8_t>& output, int value) {
    output.push_back(static_cast<std::uint8_t>(value & 0xFF));
    output.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::vector<std::uint8_t> EncodeGif(const IndexedImage& image) {
    std::vector<std::uint8_t> output = {'G', 'I', 'F', '8', '9', 'a'};
    Word(output, image.width);
    Word(output, image.height);
    output.push_back(0xF7);  // global colour table of 256 entries, 8 bits per primary
    output.push_back(0);  // background colour index
    output.push_back(0);  // square pixels
    for (const Rgb& colour : image.palette) output.insert(output.end(), {colour.red, colour.green, colour.blue});
    // Starts the image descriptor, with its position at 0, 0. No graphic control extension comes
    // before it, so the file itself does not flag a transparent entry; transparent pixels are
    // plain magenta that the reader must recognise.
    output.push_back(0x2C);
    Word(output, 0);
    Word(output, 0);
    Word(output, image.width);
    Word(output, image.height);
    output.push_back(0);  // no local table, not interlaced
    CompressPixels(image.pixels, output);
    output.push_back(0x3B);
    return output;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode keeps the bytes unchanged on Windows too. An existing file is overwritten, but a
    // folder that does not exist is not created and makes the open fail.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even after a short write. Buffered data may only reach the disk in
    // fclose, so its result counts as well.
    return std::fclose(file) == 0 && written;
}

// ---------------------------------------------------------------------------------------------

// Paints `cells` cells side by side; the width not divisible by the cell count stays transparent.
bool WriteStrip(const std::string& path, int width, int height, int cells, auto&& paintCell) {
    // A new ARGB32 surface starts fully transparent, so whatever the painters leave untouched ends
    // up in the key colour.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Rounds down: 104 pixels for 3 cells gives cells of 34 and leaves 2 columns at the right
    // unpainted.
    const int cellWidth = width / cells;
    for (int cell = 0; cell < cells; ++cell) {
        cairo_save(cr);
        cairo_rectangle(cr, cell * cellWidth, 0, cellWidth, height);
        // Keeps a painter from spilling into the next cell, which matters for those that call
        // cairo_paint. Clips can only shrink, so the restore at the end of the pass is needed to
        // open the next cell. Painters must use up their path, because it survives the restore and
        // would join the next clip.
        cairo_clip(cr);
        cairo_translate(cr, cell * cellWidth, 0);
        paintCell(cr, cell, cellWidth, height);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    // The surface is destroyed only after this, as Quantize reads its pixel memory in place.
    const bool written = WriteFile(path, EncodeGif(Quantize(surface)));
    cairo_surface_destroy(surface);
    if (!written) std::fprintf(stderr, "make_artwork: cannot write %s\n", path.c_str());
    return written;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_FOLDER\n");
        // Tells a wrong call apart from a failed write, which ends in 1.
        return 2;
    }
    const std::string folder = std::string(arguments[1]) + "/";
    bool ok = true;
    for (const PictureSpec& picture : kPictures) {
        // The &= always evaluates its right side, so after a failure the remaining pictures are
        // still written and each failure is reported.
        ok &= WriteStrip(folder + "picture" + std::to_string(picture.id) + ".gif", picture.width, picture.height,
                         picture.cells, picture.paint);
    }
    for (const ToolBarSpec& toolBar : kToolBars) {
        const int count = static_cast<int>(toolBar.images.size());
        const auto paint = [&toolBar](cairo_t* cr, int cell, double width, double height) {
            // Drawn slightly smaller than the cell: 15.2 of 16 pixels, with 0.4 free on each side.
            GlyphInBox(cr, toolBar.images[cell], width, height, width * 0.95, kInk, kAccent);
        };
        // The larger set is painted anew from the shapes at 32 pixels instead of being enlarged
        // from the small one, so its edges stay sharp.
        for (int scale : {1, 2}) {
            const std::string suffix = scale == 1 ? "" : "_high_resolution";
            const int size = kToolBarImageSize * scale;
            ok &= WriteStrip(folder + "bitmap" + std::to_string(toolBar.id) + suffix + ".gif", size * count, size,
                             count, paint);
        }
    }
    for (const IconSpec& icon : kIcons) {
        const auto paint = [&icon](cairo_t* cr, int, double width, double height) {
            GlyphInBox(cr, icon.glyph, width, height, width, kInk, kAccent);
        };
        // One file per size with the size in its name, such as icon103_size16.gif, each drawn from
        // the shapes and filling the whole square.
        for (int size : kIconSizes) {
            ok &= WriteStrip(folder + "icon" + std::to_string(icon.id) + "_size" + std::to_string(size) + ".gif", size,
                             size, 1, paint);
        }
    }
    return ok ? 0 : 1;
}
