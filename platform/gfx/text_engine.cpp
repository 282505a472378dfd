// One Pango font map with a smoothed and an unsmoothed context, and the layout cache.
#include "platform/gfx/text_engine.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

#include "platform/base/wide_string.h"

namespace ce {
namespace {

// Enough for every line of a screen of lyrics, the controls and the player panel.
constexpr std::size_t kCachedLayouts = 1024;

// The caller owns the returned context.
PangoContext* MakeContext(PangoFontMap* map, cairo_antialias_t antialias) {
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias);
    // Whole-pixel metrics keep line heights and widths integers, as the player's layout expects.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    pango_cairo_context_set_font_options(context, options);
    // The context keeps its own copy of the options, so ours can go.
    cairo_font_options_destroy(options);
    return context;
}

void AppendBytes(std::string& key, const void* data, std::size_t size) {
    key.append(static_cast<const char*>(data), size);
}

}  // namespace

TextEngine& TextEngine::Instance() {
    static TextEngine engine;
    return engine;
}

// Separate from the engine, so callers can take it before the first Instance call and have the
// engine built under it.
std::mutex& TextEngine::Lock() {
    static std::mutex lock;
    return lock;
}

// The contexts are made from map_, which must therefore stay declared before them.
TextEngine::TextEngine()
    : map_(pango_cairo_font_map_new()),
      smooth_(MakeContext(map_, CAIRO_ANTIALIAS_GRAY)),
      sharp_(MakeContext(map_, CAIRO_ANTIALIAS_NONE)) {}

PangoLayout* TextEngine::Layout(const Font& font, std::string_view text, const LayoutOptions& options) {
    // The key is the font's serial, the options and then the text. The first two have a fixed
    // size, so the text needs no separator.
    std::string key;
    key.reserve(sizeof(std::uint64_t) + sizeof(LayoutOptions) + text.size());
    std::uint64_t serial = font.Serial();
    AppendBytes(key, &serial, sizeof serial);
    // Copied into ints because the struct's padding bytes are indeterminate and could give equal
    // options different keys.
    int packed[] = {options.width,     options.height,       options.wrap,  options.ellipsis,
                    options.alignment, options.ownDirection, options.smooth};
    AppendBytes(key, packed, sizeof packed);
    key.append(text);

    auto found = layouts_.find(key);
    if (found != layouts_.end()) {
        // Splicing moves the list node without invalidating the iterator stored in the entry.
        ages_.splice(ages_.begin(), ages_, found->second.age);
        return found->second.layout;
    }
    // Evicting before inserting keeps the cache at 1024 layouts or fewer. The key must be popped
    // last, as it is what finds the entry. The unref is why a returned layout holds only until the
    // next call.
    if (layouts_.size() >= kCachedLayouts) {
        auto oldest = layouts_.find(ages_.back());
        g_object_unref(oldest->second.layout);
        layouts_.erase(oldest);
        ages_.pop_back();
    }

    PangoLayout* layout = pango_layout_new(options.smooth ? smooth_ : sharp_);
    pango_layout_set_font_description(layout, font.Description());
    // Alignment follows the caller's flags even for right-to-left paragraphs, unless asked.
    pango_layout_set_auto_dir(layout, options.ownDirection ? TRUE : FALSE);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    // Pango takes sizes in its own units, so 200 pixels become 204800. A width of -1 leaves the
    // layout unlimited.
    if (options.width >= 0) pango_layout_set_width(layout, options.width * PANGO_SCALE);
    if (options.wrap) pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (options.ellipsis) {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        // Pango reads a negative height as a number of lines and a positive one as a size, so 0 is
        // raised to 1 pixel to remain a size.
        if (options.wrap && options.height >= 0)
            pango_layout_set_height(layout, std::max(options.height, 1) * PANGO_SCALE);
    }
    static constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, kAlignments[std::clamp(options.alignment, 0, 2)]);
    // A font description carries neither underline nor strike-out, so they are added as
    // attributes. The list takes over each attribute, and the layout holds its own reference to
    // the list.
    if (font.Record().underline || font.Record().strikeOut) {
        PangoAttrList* attributes = pango_attr_list_new();
        if (font.Record().underline)
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (font.Record().strikeOut) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }

    // The list must get its copy before the key is moved into the map.
    ages_.push_front(key);
    layouts_.emplace(std::move(key), Entry{layout, ages_.begin()});
    return layout;
}

const std::vector<std::u16string>& TextEngine::Families() {
    // Built once and then reused, so families installed later do not appear; an empty result is
    // looked up again.
    if (!families_.empty()) return families_;
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map_, &families, &count);
    for (int i = 0; i < count; ++i) families_.push_back(FromUtf8(pango_font_family_get_name(families[i])));
    // Frees only the array; the families belong to the font map.
    g_free(families);
    // unique drops only adjacent duplicates, so sorting has to come first.
    std::sort(families_.begin(), families_.end());
    families_.erase(std::unique(families_.begin(), families_.end()), families_.end());
    return families_;
}

}  // namespace ce
