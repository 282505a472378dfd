// The objects behind bitmap, brush and pen handles, and the bookkeeping every object shares.
// Internal to platform/gfx.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/gdi_types.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace ce {

// Stock objects are never freed; an object selected into a device context cannot be deleted.
struct ObjectState {
    bool stock = false;
    int selections = 0;

    virtual ~ObjectState() = default;
};

class Bitmap final : public BitmapObject, public ObjectState {
public:
    Bitmap(int width, int height, bool monochrome);
    ~Bitmap() override;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    static Bitmap* From(HBITMAP handle) { return static_cast<Bitmap*>(handle); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Monochrome() const { return monochrome_; }
    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t* Pixels() { return pixels_.data(); }
    RECT Bounds() const { return {0, 0, width_, height_}; }

    // A Cairo context on the pixels, made on first use and kept. Callers save and restore its
    // state and call Flush when done, so direct pixel access sees what Cairo drew.
    cairo_t* Cairo();
    void Flush();

    // The pixel word that a colour becomes in this bitmap: itself, or black or white by
    // brightness in a monochrome one.
    std::uint32_t PixelOf(COLORREF colour) const;

private:
    int width_;
    int height_;
    bool monochrome_;
    std::vector<std::uint32_t> pixels_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
};

class Brush final : public BrushObject, public ObjectState {
public:
    Brush(COLORREF colour, bool hollow) : colour_(colour), hollow_(hollow) {}
    static Brush* From(HBRUSH handle) { return static_cast<Brush*>(handle); }
    COLORREF Colour() const { return colour_; }
    bool Hollow() const { return hollow_; }

private:
    COLORREF colour_;
    bool hollow_;
};

class Pen final : public PenObject, public ObjectState {
public:
    Pen(int style, int width, COLORREF colour) : style_(style), width_(width < 1 ? 1 : width), colour_(colour) {}
    static Pen* From(HPEN handle) { return static_cast<Pen*>(handle); }
    int Style() const { return style_; }
    int Width() const { return width_; }
    COLORREF Colour() const { return colour_; }

private:
    int style_;
    int width_;
    COLORREF colour_;
};

// The 1 x 1 monochrome bitmap a new memory device context holds.
Bitmap* DefaultBitmap();

}  // namespace ce
