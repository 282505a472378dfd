// The seam between the player panel and its pictures: the background, the cells of the image
// strips, the colours and the picture buttons. The skin implements it; PlainPanelArt draws the
// same elements as flat shapes in the default colours until then.
#pragma once

#include <memory>

#include "platform/gfx/gdi.h"

// The strips the panel draws from, by the skin's image-list numbers.
enum class PanelStrip : int {
    Number = 0,
    Status = 4,
    PlayOption = 5,
    VolumeSlider = 6,
    VolumeKnob = 7,
    SongNumber = 9,
    SeekPoint = 10,
    Peak = 11,
    SeekBar = 13,
};

inline constexpr int kPictureButtonCount = 8;

struct PictureButtonArt {
    ce::RECT rect{};  // empty: no such button
    int frames = 1;
    bool multiState = false;  // shows frame `state`; a push button shows frame 1 while pressed
};

class PanelArt {
public:
    virtual ~PanelArt() = default;

    // Called when the window builds its drawing resources: the skin file (may be empty), the
    // vertical offset of the buttons (the full-screen offset) and the screen's dpi.
    virtual void Load(const char16_t* skinFile, int top, int dpiX, int dpiY) = 0;
    // Fills rect of the background buffer (panel width x panel height + 2 x top).
    virtual void DrawBackground(ce::HDC dc, const ce::RECT& rect) = 0;
    // Whether the window paints the display frame (filled with colour 0, sunken edge).
    virtual bool DisplayFlag() const = 0;
    // Colours 0 to 5 (display, information, title, seek, left peak, right peak); black outside.
    virtual ce::COLORREF Color(int index) const = 0;
    virtual bool IsHiRes() const = 0;
    virtual int CellCount(PanelStrip strip) const = 0;
    virtual ce::SIZE CellSize(PanelStrip strip) const = 0;
    // Draws cell of strip with its top-left at (x, y), cut to width x height when they are
    // smaller than the cell (-1: the whole cell). A missing cell draws nothing.
    virtual void DrawCell(ce::HDC dc, PanelStrip strip, int cell, int x, int y, int width = -1, int height = -1) = 0;
    virtual PictureButtonArt Button(int index) const = 0;
    virtual void DrawButton(ce::HDC dc, int index, bool pressed, int state) = 0;
};

std::unique_ptr<PanelArt> CreatePlainPanelArt();
