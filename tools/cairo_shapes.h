// Colours and shapes the artwork tools draw with Cairo.
#pragma once

#include <cairo.h>

#include <algorithm>

// Sets opaque Cairo colours, each channel from 0 to 1, and adds rounded outlines to the current
// path, which the caller then fills or strokes.
struct Colour {
    double red;
    double green;
    double blue;
};

inline constexpr double kPi = 3.14159265358979323846;

inline void Use(cairo_t* cr, Colour colour) { cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue); }

inline void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // A 10 by 4 box asked for radius 5 gets 2.
    radius = std::min({radius, width / 2, height / 2});
    // Keeps an earlier current point from being joined to the outline.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}
