// The main window's skin: the player window's skin plus the full-screen and bubble backgrounds,
// the eight picture buttons, the bubble's place, the playlist and lyrics colours, all loaded
// from a skin file whose missing or unreadable parts fall back to the built-in skin.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "skin/image_button.h"
#include "skin/skin.h"

// List-colour indices.
enum SkinListColor : int {
    kListColorPlaylistBack,
    kListColorPlaylistText,
    kListColorLyricsHighLight,
    kListColorLyrics,
    kListColorCount
};

inline constexpr int kSkinButtonCount = 8;

class MainSkin : public Skin {
public:
    // Empty: default colours, no pictures. hiRes and the bubble rectangles come from the screen
    // as it is now.
    MainSkin();
    ~MainSkin() override;

    // Also destroys the full-screen and bubble backgrounds and the buttons' pictures, empties the
    // button records and places the bubble again.
    void Clear() override;
    // Also the four list colours and the playlist flag.
    void ResetColors() override;
    // Empties the skin, then loads every picture, list, colour and button from the skin file at
    // path (empty: the built-in skin). top is the buttons' vertical offset: 0, or ScaleY(26)
    // while the window covers the whole screen.
    virtual void LoadSkin(std::u16string_view path, int top);
    // Black outside 0..3.
    virtual ce::COLORREF GetListColor(int index) const;
    virtual bool GetPlaylistFlag() const;

    ce::HBITMAP GetFullscreenBackground() const { return fullscreenBackground_; }
    ce::HBITMAP GetBubbleBackground() const { return bubbleBackground_; }
    bool IsHiRes() const { return hiRes_; }
    // Null outside 0..7.
    ImageButton* GetButton(int index);
    std::span<ImageButton, kSkinButtonCount> GetButtons() { return buttons_; }
    // 0: where the bubble window stands; 1: its text area, relative to the bubble. Empty
    // outside 0..1.
    ce::RECT GetBubbleRect(int index) const;

private:
    void PlaceBubble();
    ce::HBITMAP LoadPicture(std::u16string_view file, std::uint16_t builtIn);
    void LoadButtons(int top);

    bool hiRes_;
    std::array<ImageButton, kSkinButtonCount> buttons_{};
    ce::HBITMAP fullscreenBackground_ = nullptr;
    ce::HBITMAP bubbleBackground_ = nullptr;
    std::array<ce::RECT, 2> bubbleRects_{};
    std::array<ce::COLORREF, kListColorCount> listColors_{};
    bool playlistFlag_ = true;
};
