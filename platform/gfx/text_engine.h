// The Pango side of text: the font object behind HFONT, one font map and its contexts, and a
// cache of laid-out text so that repaints do not shape the same strings again. Internal to
// platform/gfx. Pango objects are not thread-safe: every use holds TextEngine::Lock().
#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gfx/font.h"
#include "platform/gfx/gdi_objects.h"

typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

namespace ce {

class Font final : public FontObject, public ObjectState {
public:
    // Needs the engine lock.
    explicit Font(const LOGFONTW& record);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static Font* From(HFONT handle) { return static_cast<Font*>(handle); }

    const LOGFONTW& Record() const { return record_; }
    const PangoFontDescription* Description() const { return description_; }
    // Unique for the life of the process, so caches never mistake a new font for a freed one.
    std::uint64_t Serial() const { return serial_; }
    bool Smooth() const { return record_.quality != NONANTIALIASED_QUALITY; }
    const TEXTMETRICW& Metrics() const { return metrics_; }

private:
    LOGFONTW record_;
    PangoFontDescription* description_;
    std::uint64_t serial_;
    TEXTMETRICW metrics_{};
};

// The stock system font: the sans face at 12 pixels scaled to the screen dpi.
Font* SystemFont();

struct LayoutOptions {
    int width = -1;  // pixels to wrap or ellipsize within; -1: none
    int height = -1;  // pixels the wrapped lines must fit when ellipsizing; -1: none
    bool wrap = false;
    bool ellipsis = false;
    int alignment = 0;  // 0 left, 1 centre, 2 right
    // Each paragraph reads in the direction of its first strong character, and left and right
    // mean its start and end.
    bool ownDirection = false;
    bool smooth = true;
};

class TextEngine {
public:
    static TextEngine& Instance();
    static std::mutex& Lock();

    // A layout owned by the cache; valid while the lock is held and until the next Layout call.
    PangoLayout* Layout(const Font& font, std::string_view text, const LayoutOptions& options);
    PangoContext* Context(bool smooth) { return smooth ? smooth_ : sharp_; }
    // Family names, sorted.
    const std::vector<std::u16string>& Families();

private:
    TextEngine();

    struct Entry {
        PangoLayout* layout;
        std::list<std::string>::iterator age;
    };

    PangoFontMap* map_;
    PangoContext* smooth_;
    PangoContext* sharp_;
    std::unordered_map<std::string, Entry> layouts_;
    std::list<std::string> ages_;  // most recently used first
    std::vector<std::u16string> families_;
};

}  // namespace ce
