// The panel drawn as flat shapes in the default colours: the window is complete and usable
// without any picture. Cell sizes and button places follow the design's built-in skin.
#include <algorithm>
#include <array>
#include <string_view>

#include "app/panel_art.h"
#include "app/panel_layout.h"

namespace {

constexpr std::array<ce::COLORREF, 6> kColours = {
    ce::RGB(223, 223, 223), ce::RGB(0, 0, 0),      ce::RGB(0, 0, 0),
    ce::RGB(139, 174, 14),  ce::RGB(139, 174, 14), ce::RGB(139, 174, 14),
};
const ce::COLORREF kButtonFace = ce::RGB(96, 104, 112);
const ce::COLORREF kButtonPressed = ce::RGB(40, 44, 48);
const ce::COLORREF kButtonText = ce::RGB(255, 255, 255);

// Design-pixel place and normal-set frame size of each button, and what it shows per state.
struct ButtonPlace {
    int x, y, width, height, frames;
    bool multiState;
    std::u16string_view labels[3];
};
constexpr ButtonPlace kButtons[kPictureButtonCount] = {
    {99, 218, 41, 41, 2, true, {u"▶", u"❚❚"}},
    {15, 220, 18, 18, 2, true, {u"≡", u"≡"}},
    {17, 240, 18, 18, 3, true, {u"AB", u"A", u"B"}},
    {43, 235, 23, 23, 2, false, {u"◀◀"}},
    {70, 231, 26, 26, 2, false, {u"▶▶"}},
    {142, 231, 26, 26, 2, false, {u"■"}},
    {173, 235, 23, 23, 2, false, {u"|◀"}},
    {199, 235, 22, 22, 2, false, {u"▶|"}},
};

void Fill(ce::HDC dc, const ce::RECT& rect, ce::COLORREF colour) {
    ce::HBRUSH brush = ce::CreateSolidBrush(colour);
    ce::FillRect(dc, &rect, brush);
    ce::DeleteObject(brush);
}

void Label(ce::HDC dc, ce::RECT rect, std::u16string_view text, ce::COLORREF colour) {
    ce::SetBkMode(dc, ce::TRANSPARENT);
    ce::SetTextColor(dc, colour);
    ce::DrawText(dc, text.data(), static_cast<int>(text.size()), &rect,
                 ce::DT_CENTER | ce::DT_VCENTER | ce::DT_SINGLELINE | ce::DT_NOPREFIX);
}

class PlainPanelArt final : public PanelArt {
public:
    void Load(const char16_t*, int top, int dpiX, int dpiY) override {
        top_ = top;
        dpiX_ = dpiX;
        dpiY_ = dpiY;
    }

    void DrawBackground(ce::HDC dc, const ce::RECT& rect) override {
        ce::FillRect(dc, &rect, static_cast<ce::HBRUSH>(ce::GetStockObject(ce::LTGRAY_BRUSH)));
    }

    bool DisplayFlag() const override { return true; }
    ce::COLORREF Color(int index) const override {
        return index >= 0 && index < static_cast<int>(kColours.size()) ? kColours[index] : ce::RGB(0, 0, 0);
    }
    bool IsHiRes() const override { return dpiX_ >= 192; }

    int CellCount(PanelStrip strip) const override {
        switch (strip) {
            case PanelStrip::Number:
                return 11;
            case PanelStrip::Status:
                return 4;
            case PanelStrip::PlayOption:
                return 3;
            case PanelStrip::SongNumber:
                return 11;
            case PanelStrip::Peak:
                return IsHiRes() ? 2 : 1;
            default:
                return 1;
        }
    }

    ce::SIZE CellSize(PanelStrip strip) const override {
        const auto x = [this](int value) { return ScaleBy(value, dpiX_); };
        const auto y = [this](int value) { return ScaleBy(value, dpiY_); };
        switch (strip) {
            case PanelStrip::Number:
                return {x(11), y(19)};
            case PanelStrip::Status:
                return {x(9), x(9)};
            case PanelStrip::PlayOption:
                return {x(10), x(8)};
            case PanelStrip::SongNumber:
                return {IsHiRes() ? 9 : 6, 15};
            case PanelStrip::SeekPoint:
                return {x(6), y(9)};
            case PanelStrip::SeekBar:
                return {x(147) + x(2), x(8)};
            case PanelStrip::Peak:
                return {x(46), IsHiRes() ? 6 : 2};
            case PanelStrip::VolumeSlider:
                return {x(41), y(11)};
            case PanelStrip::VolumeKnob:
                return {x(12), y(11)};
        }
        return {0, 0};
    }

    void DrawCell(ce::HDC dc, PanelStrip strip, int cell, int x, int y, int width, int height) override {
        if (cell < 0 || cell >= CellCount(strip)) return;
        const ce::SIZE size = CellSize(strip);
        const ce::RECT whole{x, y, x + size.cx, y + size.cy};
        const ce::RECT cut{x, y, x + (width < 0 ? size.cx : std::min<int>(width, size.cx)),
                           y + (height < 0 ? size.cy : std::min<int>(height, size.cy))};
        switch (strip) {
            case PanelStrip::Number:
            case PanelStrip::SongNumber: {
                const char16_t digit[1] = {cell == 10 ? (strip == PanelStrip::Number ? u':' : u'/')
                                                      : static_cast<char16_t>(u'0' + cell)};
                Label(dc, whole, std::u16string_view(digit, 1), Color(1));
                break;
            }
            case PanelStrip::Status: {
                constexpr std::u16string_view kSymbols[4] = {u"■", u"▶", u"❚❚", u"…"};
                Label(dc, whole, kSymbols[cell], Color(2));
                break;
            }
            case PanelStrip::PlayOption: {
                constexpr std::u16string_view kSymbols[3] = {u"R", u"S", u"1"};
                Label(dc, whole, kSymbols[cell], Color(1));
                break;
            }
            case PanelStrip::SeekBar:
                Fill(dc, cut, Color(3));
                break;
            case PanelStrip::Peak:
                Fill(dc, cut, cell == 0 && IsHiRes() ? Color(0) : Color(4));
                break;
            case PanelStrip::SeekPoint:
            case PanelStrip::VolumeKnob:
                Fill(dc, cut, kButtonPressed);
                break;
            case PanelStrip::VolumeSlider:
                Fill(dc, ce::RECT{cut.left, cut.top + size.cy / 2 - 1, cut.right, cut.top + size.cy / 2 + 1},
                     kButtonFace);
                break;
        }
    }

    PictureButtonArt Button(int index) const override {
        if (index < 0 || index >= kPictureButtonCount) return {};
        const ButtonPlace& place = kButtons[index];
        const int left = ScaleBy(place.x, dpiX_);
        const int top = top_ + ScaleBy(place.y, dpiY_);
        return {ce::RECT{left, top, left + ScaleBy(place.width, dpiX_), top + ScaleBy(place.height, dpiY_)},
                place.frames, place.multiState};
    }

    void DrawButton(ce::HDC dc, int index, bool pressed, int state) override {
        const PictureButtonArt art = Button(index);
        if (ce::IsRectEmpty(&art.rect)) return;
        ce::RECT face = art.rect;
        ce::InflateRect(&face, -1, -1);
        Fill(dc, face, pressed ? kButtonPressed : kButtonFace);
        const ButtonPlace& place = kButtons[index];
        const int shown = art.multiState ? std::clamp(state, 0, place.frames - 1) : 0;
        Label(dc, face, place.labels[shown].empty() ? place.labels[0] : place.labels[shown], kButtonText);
    }

private:
    int top_ = 0;
    int dpiX_ = 96;
    int dpiY_ = 96;
};

}  // namespace

std::unique_ptr<PanelArt> CreatePlainPanelArt() { return std::make_unique<PlainPanelArt>(); }
