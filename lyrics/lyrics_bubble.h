// The floating bubble shown while the main window is minimised: a top-most popup shaped by the
// skin's bubble picture that shows the current lyric line, scrolling it when it is too wide. A
// tap or a key on it asks the main window to show itself again (command 40034).
#pragma once

#include <string>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/window.h"
#include "skin/main_skin.h"

class LyricsBubble {
public:
    // The bubble's timer, on the bubble's own window.
    static constexpr ce::UINT_PTR kScrollTimer = 20;

    // Makes and shows the bubble without activating it at the skin's bubble rectangle 0.
    LyricsBubble(ce::HWND owner, const MainSkin& skin);
    ~LyricsBubble();
    LyricsBubble(const LyricsBubble&) = delete;
    LyricsBubble& operator=(const LyricsBubble&) = delete;

    // Null when the dialog could not be made or was destroyed with its owner.
    ce::HWND Handle() const { return dialog_; }
    // A text other than the shown one is drawn afresh.
    void SetText(std::u16string text);
    const std::u16string& Text() const { return text_; }
    int ScrollOffset() const { return offset_; }

private:
    static ce::INT_PTR Procedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
    bool Handle(ce::UINT message, ce::WPARAM wParam);
    void OnPaint();
    void OnScrollTimer();
    // Measures the text; a changed width starts scrolling over again.
    void MeasureText(ce::HDC dc);
    ce::RECT TextRect() const { return skin_.GetBubbleRect(1); }

    ce::HWND owner_;
    const MainSkin& skin_;
    ce::HWND dialog_ = nullptr;
    std::u16string text_;
    int textWidth_ = -1;
    int stripWidth_ = 4;  // the text's width plus 4 pixels
    int offset_ = 0;
};
