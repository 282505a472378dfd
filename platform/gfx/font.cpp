// Fonts from LOGFONTW records: face choice, pixel size, metrics, and family enumeration.
#include "platform/gfx/font.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/gfx/device_context_data.h"
#include "platform/gfx/text_engine.h"

namespace ce {
namespace {

// Turns a LOGFONTW record into a Pango font description with measured metrics, and lists the
// system's font families. The Font constructor picks the family, weight and slant, finds a pixel
// size by measuring, then fills the metrics that GetTextMetrics later hands out. Measuring uses
// the text engine's shared context, and the constructor takes no lock itself, so SystemFont and
// CreateFontIndirect hold TextEngine::Lock around it.
constexpr char kSansFamily[] = "Sans";
// Size before ScaleY, used for the system font and for records whose height is 0.
constexpr int kSystemFontPixels = 12;

// Faces of the handheld's interface, which Linux systems do not have under these names.
constexpr std::u16string_view kInterfaceFaces[] = {u"system",   u"tahoma",       u"ms sans serif",
                                                   u"segoe ui", u"ms shell dlg", u"arial"};

std::string FamilyFor(const LOGFONTW& record) {
    std::u16string_view face = WideView(record.faceName);
    if (face.empty()) return kSansFamily;
    // These names are tried before the system's own families, so "Arial" becomes the sans-serif
    // face even where an Arial is installed.
    for (std::u16string_view known : kInterfaceFaces)
        if (WideCompareNoCase(face, known) == 0) return kSansFamily;
    // The match ignores case, and the family is returned in the system's spelling, not the
    // record's.
    for (const std::u16string& family : TextEngine::Instance().Families())
        if (WideCompareNoCase(face, family) == 0) return ToUtf8(family);
    return kSansFamily;
}

// Line height and baseline of one line of the font, in pixels.
void MeasureLine(PangoFontDescription* description, int* height, int* ascent) {
    PangoLayout* layout = pango_layout_new(TextEngine::Instance().Context(true));
    pango_layout_set_font_description(layout, description);
    // The capital and the descender are only sample text; the logical extents give the line height
    // whatever ink the letters have.
    pango_layout_set_text(layout, "Xg", -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    *height = logical.height;
    *ascent = PANGO_PIXELS(pango_layout_get_baseline(layout));
    g_object_unref(layout);
}

int TextWidth(PangoFontDescription* description, const char* text) {
    PangoLayout* layout = pango_layout_new(TextEngine::Instance().Context(true));
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text, -1);
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    return width;
}

std::uint64_t NextSerial() {
    // Numbers start at 1 and are not shared between fonts, even when two threads ask at once.
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

}  // namespace

Font::Font(const LOGFONTW& record)
    : record_(record), description_(pango_font_description_new()), serial_(NextSerial()) {
    pango_font_description_set_family(description_, FamilyFor(record).c_str());
    // A weight of 0 or less means normal; others are held between 100 and 1000, so 50 becomes 100.
    int weight = record.weight <= 0 ? FW_NORMAL : std::clamp(record.weight, 100, 1000);
    pango_font_description_set_weight(description_, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(description_, record.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    // A negative height gives the character size, a positive one the height of the whole cell, and
    // 0 the default size: -16 asks for 16-pixel characters, 16 for lines at most 16 pixels high.
    int pixels = record.height < 0 ? -record.height : record.height > 0 ? record.height : ScaleY(kSystemFontPixels);
    pixels = std::clamp(pixels, 1, 2048);
    // An absolute size counts in device units, not points, so the font does not grow with the
    // resolution Pango assumes.
    pango_font_description_set_absolute_size(description_, pixels * PANGO_SCALE);
    int height = 0;
    int ascent = 0;
    MeasureLine(description_, &height, &ascent);
    if (record.height > 0 && height > record.height) {
        // A positive height is the whole cell: shrink the characters until the cell fits.
        pixels = std::max(1, pixels * record.height / height);
        // Line height does not scale exactly with size, so the guess is measured and lowered a
        // pixel at a time. The stop at 1 ends the loop even if no size fits.
        for (;;) {
            pango_font_description_set_absolute_size(description_, pixels * PANGO_SCALE);
            MeasureLine(description_, &height, &ascent);
            if (height <= record.height || pixels == 1) break;
            --pixels;
        }
    }

    PangoFontMetrics* metrics = pango_context_get_metrics(TextEngine::Instance().Context(true), description_, nullptr);
    metrics_.height = height;
    metrics_.ascent = ascent;
    metrics_.descent = height - ascent;
    // Uses the size left after shrinking: a 20-pixel line with 16-pixel characters has 4 of
    // internal leading.
    metrics_.internalLeading = std::max(0, height - pixels);
    metrics_.externalLeading = 0;
    metrics_.averageCharWidth =
        std::max(1, static_cast<int>(std::lround(pango_font_metrics_get_approximate_char_width(metrics) /
                                                 static_cast<double>(PANGO_SCALE))));
    // The width of "W" stands for the widest character, and is never reported below the average.
    metrics_.maxCharWidth = std::max(metrics_.averageCharWidth, TextWidth(description_, "W"));
    metrics_.weight = weight;
    metrics_.italic = record.italic;
    metrics_.underlined = record.underline;
    metrics_.struckOut = record.strikeOut;
    metrics_.pitchAndFamily = record.pitchAndFamily;
    metrics_.charSet = record.charSet;
    pango_font_metrics_unref(metrics);
}

Font::~Font() { pango_font_description_free(description_); }

Font* SystemFont() {
    // Made on first use, once even with several threads, and kept for the life of the program.
    static Font* const font = [] {
        LOGFONTW record{};
        record.height = -ScaleY(kSystemFontPixels);
        record.weight = FW_NORMAL;
        record.charSet = DEFAULT_CHARSET;
        record.pitchAndFamily = FF_SWISS;
        CopyWide(record.faceName, u"System");
        std::lock_guard hold(TextEngine::Lock());
        auto* made = new Font(record);
        // Marks the font as a stock object, which is never freed.
        made->stock = true;
        return made;
    }();
    return font;
}

HFONT CreateFontIndirect(const LOGFONTW* description) {
    if (!description) return nullptr;
    std::lock_guard hold(TextEngine::Lock());
    // The caller owns the new font.
    return new Font(*description);
}

bool GetTextMetrics(HDC dc, TEXTMETRICW* metrics) {
    if (!dc || !metrics) return false;
    *metrics = dc->font->Metrics();
    return true;
}

const std::vector<std::u16string>& FontFamilies() {
    std::lock_guard hold(TextEngine::Lock());
    return TextEngine::Instance().Families();
}

int EnumFontFamilies(HDC, const char16_t* family, FONTENUMPROC procedure, LPARAM parameter) {
    if (!procedure) return 0;
    // Stays 1 when no family matches, so 0 means that procedure stopped the listing or was null.
    int result = 1;
    for (const std::u16string& name : FontFamilies()) {
        if (family && WideCompareNoCase(name, family) != 0) continue;
        LOGFONTW record{};
        record.weight = FW_NORMAL;
        record.charSet = DEFAULT_CHARSET;
        CopyWide(record.faceName, name);
        // No font is made or measured here; apart from weight and character set the metrics are
        // zero.
        TEXTMETRICW metrics{};
        metrics.weight = FW_NORMAL;
        metrics.charSet = DEFAULT_CHARSET;
        result = procedure(&record, &metrics, TRUETYPE_FONTTYPE, parameter);
        if (result == 0) break;
    }
    return result;
}

}  // namespace ce
