// Typed records of the program's resources: strings, menus, dialog templates, accelerators,
// pictures and icons. resources/ defines them as constant tables; the window system reads them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ce {

struct StringResource {
    std::uint16_t id;
    std::u16string_view text;
};

// Bits of MenuItem::flags.
inline constexpr std::uint16_t kMenuChecked = 0x0001;
inline constexpr std::uint16_t kMenuGreyed = 0x0002;
inline constexpr std::uint16_t kMenuSeparator = 0x0004;
inline constexpr std::uint16_t kMenuPopup = 0x0008;

// A command (id and text), a separator, or a popup with its children. A popup's id is the
// command of the menu-bar button that opens it, or 0.
struct MenuItem {
    std::uint16_t id;
    std::u16string_view text;
    std::uint16_t flags = 0;
    std::span<const MenuItem> children = {};
};

// A menu: a menu bar, or a holder whose popups are taken by position for popup menus.
struct MenuTemplate {
    std::uint16_t id;
    std::span<const MenuItem> items;
};

// No control id: labels and other controls the program never addresses.
inline constexpr std::uint16_t kNoControlId = 0xFFFF;

// One control. The style is complete (window bits and class bits, see styles.h); position and
// size are in dialog units. A static with SS_ICON names its icon in its text as "#<number>".
struct DialogItem {
    std::u16string_view className;
    std::u16string_view text;
    std::uint16_t id;
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;
    std::uint32_t style;
    std::uint32_t extendedStyle = 0;
};

struct DialogFont {
    std::uint16_t pointSize;
    std::u16string_view face;
};

struct DialogTemplate {
    std::uint16_t id;
    std::u16string_view title;
    std::uint32_t style;
    std::uint32_t extendedStyle;
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;
    DialogFont font;
    std::span<const DialogItem> items;
};

// Bits of AcceleratorEntry::flags, with the handheld's numbers.
inline constexpr std::uint8_t kAcceleratorVirtualKey = 0x01;
inline constexpr std::uint8_t kAcceleratorShift = 0x04;
inline constexpr std::uint8_t kAcceleratorControl = 0x08;
inline constexpr std::uint8_t kAcceleratorAlt = 0x10;

struct AcceleratorEntry {
    std::uint8_t flags;
    std::uint16_t key;  // virtual-key code
    std::uint16_t command;
};

// Every built-in picture, bitmap and icon marks its transparent pixels with this key colour
// (no GIF transparency extension is written).
inline constexpr std::uint32_t kTransparentKeyRgb = 0xFF00FF;

enum class PictureFormat : std::uint8_t { kGif };

// A GIF picture or a tool-bar bitmap. GIF pictures carry one size: the design numbers its
// high-resolution pictures on their own, so highResolution stays empty for them. Tool-bar
// bitmaps carry both: 16 x 16 images and 32 x 32 images, side by side from x = 0.
struct PictureResource {
    std::uint16_t id;
    PictureFormat format;
    std::span<const std::uint8_t> normal;
    std::span<const std::uint8_t> highResolution = {};
};

// One square image of an icon.
struct IconImage {
    int size;
    std::span<const std::uint8_t> bytes;
};

// An icon: square images of several sizes, smallest first.
struct IconResource {
    std::uint16_t id;
    PictureFormat format;
    std::span<const IconImage> images;
};

// A language set's text for one item of a dialog template: the item with control id `id`, or, for
// id kNoControlId, every item without an id whose base text is `base`.
struct DialogItemText {
    std::uint16_t id;
    std::u16string_view text;
    std::u16string_view base = {};
};

// A language set's texts for the base set's dialog template `id`: its caption (empty keeps the
// base caption) and its items. The template's geometry stays the base set's.
struct DialogTexts {
    std::uint16_t id;
    std::u16string_view title;
    std::span<const DialogItemText> items = {};
};

// Which item of one menu level a MenuItemText names: the item with a command id, or the item at a
// position of that level (separators count), for popups that have no id.
struct MenuItemKey {
    constexpr MenuItemKey(std::uint16_t command) : command(command) {}
    static constexpr MenuItemKey AtPosition(std::uint16_t position) {
        MenuItemKey key(0);
        key.position = position;
        return key;
    }
    std::uint16_t command;
    int position = -1;
};

// A language set's text for a menu item (empty keeps the base text) and, for a popup, its items'.
struct MenuItemText {
    MenuItemKey key;
    std::u16string_view text;
    std::span<const MenuItemText> children = {};
};

// A language set's texts for the base set's menu `id`, level by level.
struct MenuTexts {
    std::uint16_t id;
    std::span<const MenuItemText> items;
};

// The tables one program brings; each is searched by id within its own type. A language set may
// give whole templates or only texts for the base set's (dialogTextGroups, menuTexts).
struct ResourceTables {
    std::span<const StringResource> strings = {};
    std::span<const MenuTemplate> menus = {};
    std::span<const std::span<const DialogTemplate>> dialogGroups = {};
    std::span<const AcceleratorEntry> accelerators = {};
    std::span<const PictureResource> pictures = {};
    std::span<const PictureResource> bitmaps = {};
    std::span<const IconResource> icons = {};
    std::span<const std::span<const DialogTexts>> dialogTextGroups = {};
    std::span<const MenuTexts> menuTexts = {};
    // Texts by command id for the items of every menu that menuTexts leaves without one.
    std::span<const MenuItemText> commandTexts = {};
};

}  // namespace ce
