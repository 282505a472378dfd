// The up-down control's window class: range, position and buddy, the two arrows with their
// accelerated repeat while held, and the buddy's Up and Down keys through a subclass of the buddy.
#include "platform/controls/up_down.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/controls/control.h"
#include "platform/controls/control_look.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

std::u16string FormatNumber(int value, bool thousands) {
    // Widened to 64 bits before negating, because the lowest int has no positive counterpart in 32
    // bits.
    const std::string digits = std::to_string(value < 0 ? -std::int64_t{value} : std::int64_t{value});
    std::u16string text = value < 0 ? u"-" : u"";
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // A comma goes in wherever the digits left are a multiple of three: for 1234567 that is
        // before the 2 and before the 5. The index test keeps one from leading the number.
        if (thousands && index > 0 && (digits.size() - index) % 3 == 0) {
            text += u',';
        }
        text += static_cast<char16_t>(digits[index]);
    }
    return text;
}

// A decimal number with an optional sign, thousands separators and blanks around it.
std::optional<int> ParseNumber(const std::u16string& text) {
    std::size_t index = text.find_first_not_of(u' ');
    if (index == std::u16string::npos) {
        return std::nullopt;
    }
    const bool negative = text[index] == u'-';
    if (negative || text[index] == u'+') {
        ++index;
    }
    std::int64_t value = 0;
    bool digits = false;
    for (; index < text.size() && text[index] != u' '; ++index) {
        const char16_t character = text[index];
        // Commas are skipped wherever they stand, so "1,234" and "12,34" both give 1234.
        if (character == u',') {
            continue;
        }
        // The size is tested before each further digit, so the 64-bit value cannot overflow
        // however long the text is.
        if (character < u'0' || character > u'9' || value > 0x7FFFFFFF) {
            return std::nullopt;
        }
        value = value * 10 + (character - u'0');
        digits = true;
    }
    // Rejects a lone sign, and text after the blanks: "5 6" is not a number.
    if (!digits || text.find_first_not_of(u' ', index) != std::u16string::npos) {
        return std::nullopt;
    }
    value = negative ? -value : value;
    // The final range test comes after the sign, so -2147483648 is accepted and 2147483648 is not.
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::u16string WindowText(HWND window) {
    // A buddy without the key hook does not report its destruction, so the stored handle may be
    // stale.
    if (window == nullptr || !IsWindow(window)) {
        return {};
    }
    // One place more than the length for the terminator that GetWindowText writes; the resize then
    // cuts the text to what was copied.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

class UpDown final : public Control {
public:
    UpDown(HWND window, const CREATESTRUCT&) : Control(window) {}
    ~UpDown() { SetBuddy(nullptr); }
    UpDown(const UpDown&) = delete;
    UpDown& operator=(const UpDown&) = delete;

    // Called by the hook while the buddy is being destroyed; SetBuddy would try to unhook a window
    // that is already going.
    void ForgetBuddy() { buddy_ = nullptr; }
    // One step toward the upper end (or the lower one); false when the control went away.
    bool Step(bool towardUpper);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool Horizontal() const { return (Style() & UDS_HORZ) != 0; }
    bool SetsBuddyInt() const { return buddy_ != nullptr && (Style() & UDS_SETBUDDYINT) != 0; }
    int Lowest() const { return std::min(lower_, upper_); }
    int Highest() const { return std::max(lower_, upper_); }
    int Clamp(int position) const { return std::clamp(position, Lowest(), Highest()); }
    int Moved(int position) const;
    int Increment() const;
    std::optional<int> BuddyValue() const { return ParseNumber(WindowText(buddy_)); }
    void WriteBuddy() const;

    HWND SetBuddy(HWND buddy);
    void AlignWithBuddy();
    void Create();
    void SetRange(int upper, int lower);
    // Both return the position before.
    int SetPosition(int position);
    LRESULT GetPosition();
    bool SetAccelerations(std::size_t count, const UDACCEL* table);
    // Copies at most capacity entries; returns how many there are.
    std::size_t GetAccelerations(std::size_t capacity, UDACCEL* table) const;
    // +1 for the arrow toward the upper end, -1 for the other.
    int ArrowAt(POINT point) const;
    RECT ArrowRect(int arrow) const;
    void InvalidateArrow(int arrow) const;
    void Press(POINT point);
    void Track(POINT point);
    void Release();
    void Timer(UINT_PTR id);
    void Paint() override;
    void PressEnded() override { Release(); }

    HWND buddy_ = nullptr;
    int lower_ = 100;
    int upper_ = 0;
    int position_ = 0;
    // Pairs of seconds held and step size. Never empty, because Increment reads the front entry
    // and UDM_SETACCEL turns away an empty table.
    std::vector<UDACCEL> accelerations_{{0, 1}, {2, 5}, {5, 20}};
    int pressed_ = 0;  // the arrow held, 0 for none
    bool over_ = false;  // the pointer is still on the held arrow
    std::uint32_t pressTime_ = 0;
};

// The buddies whose Up and Down keys an up-down takes, with the procedure each had before.
struct BuddyHook {
    WNDPROC previous;
    HWND upDown;  // null once the up-down let go while a later subclass kept the hook in place
};

std::map<HWND, BuddyHook>& Hooks() {
    static std::map<HWND, BuddyHook> hooks;
    return hooks;
}

LRESULT BuddyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = Hooks().find(window);
    if (found == Hooks().end()) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    const BuddyHook hook = found->second;
    switch (message) {
        case WM_KEYDOWN:
            if (hook.upDown != nullptr && (wParam == VK_UP || wParam == VK_DOWN)) {
                WindowObject<UpDown>(hook.upDown)->Step(wParam == VK_UP);
                return 0;
            }
            break;
        case WM_GETDLGCODE:
            if (hook.upDown != nullptr) {
                return CallWindowProc(hook.previous, window, message, wParam, lParam) | DLGC_WANTARROWS;
            }
            break;
        case WM_NCDESTROY:
            if (hook.upDown != nullptr) {
                WindowObject<UpDown>(hook.upDown)->ForgetBuddy();
            }
            Hooks().erase(window);
            break;
        default:
            break;
    }
    return CallWindowProc(hook.previous, window, message, wParam, lParam);
}

// If the buddy is already hooked, just the owner changes. Reading the window procedure again could
// store BuddyProcedure as its own predecessor, and the calls would never end.
void HookBuddy(HWND buddy, HWND upDown) {
    const auto found = Hooks().find(buddy);
    if (found != Hooks().end()) {
        found->second.upDown = upDown;
        return;
    }
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(buddy, GWLP_WNDPROC));
    Hooks()[buddy] = BuddyHook{previous, upDown};
    SetWindowLongPtr(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BuddyProcedure));
}

// Does nothing when another up-down has taken over the buddy since, so that one keeps its hook.
void UnhookBuddy(HWND buddy, HWND upDown) {
    const auto found = Hooks().find(buddy);
    if (found == Hooks().end() || found->second.upDown != upDown) {
        return;
    }
    // A subclass installed after ours still calls it, so then the hook stays as a pass-through.
    if (GetWindowLongPtr(buddy, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&BuddyProcedure)) {
        SetWindowLongPtr(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.previous));
        Hooks().erase(found);
    } else {
        found->second.upDown = nullptr;
    }
}

void UpDown::Create() {
    // Children stand in creation order from the front: the one made just before is the one above.
    if ((Style() & UDS_AUTOBUDDY) != 0) {
        SetBuddy(GetWindow(window_, GW_HWNDPREV));
    }
}

// Positions in range pass through. Past an end, UDS_WRAP goes to the opposite end whatever the
// overshoot: in 0 to 100, 105 becomes 0 and -3 becomes 100. Without it the position stops at the
// end.
int UpDown::Moved(int position) const {
    if (position >= Lowest() && position <= Highest()) {
        return position;
    }
    if ((Style() & UDS_WRAP) != 0) {
        return position > Highest() ? Lowest() : Highest();
    }
    return Clamp(position);
}

int UpDown::Increment() const {
    // Steps from the keyboard, with no arrow held, use the first entry and do not accelerate.
    if (pressed_ == 0) {
        return static_cast<int>(accelerations_.front().nInc);
    }
    // Unsigned subtraction stays right when the tick count wraps around.
    const std::uint32_t seconds = (GetTickCount() - pressTime_) / 1000;
    UINT increment = accelerations_.front().nInc;
    for (const UDACCEL& acceleration : accelerations_) {
        // The last entry that matches wins, so the table is expected in rising order of seconds.
        // With the default table, 3 seconds give 5 and 6 seconds give 20.
        if (acceleration.nSec <= seconds) {
            increment = acceleration.nInc;
        }
    }
    return static_cast<int>(increment);
}

void UpDown::WriteBuddy() const {
    const std::u16string text = FormatNumber(position_, (Style() & UDS_NOTHOUSANDS) == 0);
    SetWindowText(buddy_, text.c_str());
}

bool UpDown::Step(bool towardUpper) {
    const HWND window = window_;
    if (!IsWindowEnabled(window)) {
        return true;
    }
    const bool buddyInt = SetsBuddyInt();
    const std::u16string before = buddyInt ? WindowText(buddy_) : std::u16string();
    if (const std::optional<int> value = ParseNumber(before); buddyInt && value) {
        position_ = Clamp(*value);
    }
    const int magnitude = Increment();
    const int delta = towardUpper == (upper_ >= lower_) ? magnitude : -magnitude;
    // The parent hears of every press, also at an end of the range: pages that keep their own
    // limits in the buddy's text step it themselves.
    NMUPDOWN change{{}, position_, delta};
    if (SendNotify(window, UDN_DELTAPOS, &change.hdr) != 0 || !IsWindow(window)) {
        return IsWindow(window);
    }
    if (buddyInt && WindowText(buddy_) != before) {
        // The parent wrote the buddy itself: its text stands and becomes the position.
        if (const std::optional<int> value = BuddyValue()) {
            position_ = Clamp(*value);
        }
    } else {
        position_ = Moved(position_ + delta);
        if (buddyInt) {
            WriteBuddy();
        }
    }
    SendMessage(GetParent(window), Horizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position_),
                reinterpret_cast<LPARAM>(window));
    return IsWindow(window);
}

// Returns the buddy it had before. The old one is unhooked first, even when the same window is set
// again, and an invalid handle leaves the control without a buddy.
HWND UpDown::SetBuddy(HWND buddy) {
    const HWND previous = buddy_;
    if (previous != nullptr) {
        UnhookBuddy(previous, window_);
    }
    buddy_ = buddy != nullptr && IsWindow(buddy) ? buddy : nullptr;
    if (buddy_ != nullptr) {
        // The key hook depends on the style at this moment; setting the style later does not
        // install it.
        if ((Style() & UDS_ARROWKEYS) != 0) {
            HookBuddy(buddy_, window_);
        }
        AlignWithBuddy();
    }
    return previous;
}

void UpDown::AlignWithBuddy() {
    const std::uint32_t style = Style();
    const HWND parent = GetParent(window_);
    // The rectangle is computed in the parent's coordinates and used to move both windows, so they
    // must share that parent.
    if ((style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) == 0 || GetParent(buddy_) != parent) {
        return;
    }
    RECT buddy;
    GetWindowRect(buddy_, &buddy);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&buddy), 2);
    RECT own;
    GetClientRect(window_, &own);
    // The control takes its width out of the buddy, and no more than the buddy has. A buddy 100
    // wide and a control 16 wide end up as 84 and 16, together covering the old rectangle. Each
    // further call narrows the buddy again.
    const int width = std::min(own.right, buddy.right - buddy.left);
    const int height = buddy.bottom - buddy.top;
    const int buddyWidth = buddy.right - buddy.left - width;
    // Right wins if both alignment styles are set.
    if ((style & UDS_ALIGNRIGHT) != 0) {
        MoveWindow(buddy_, buddy.left, buddy.top, buddyWidth, height, true);
        MoveWindow(window_, buddy.left + buddyWidth, buddy.top, width, height, true);
    } else {
        MoveWindow(buddy_, buddy.left + width, buddy.top, buddyWidth, height, true);
        MoveWindow(window_, buddy.left, buddy.top, width, height, true);
    }
}

// The low word is the position and the high word an error mark. The mark is 1 when the buddy's
// text is no number or lies outside the range; the last good position is returned with it and
// stays stored.
LRESULT UpDown::GetPosition() {
    if (!SetsBuddyInt()) {
        return MAKELPARAM(position_, 0);
    }
    const std::optional<int> value = BuddyValue();
    if (!value || *value != Clamp(*value)) {
        return MAKELPARAM(position_, 1);
    }
    position_ = *value;
    return MAKELPARAM(position_, 0);
}

int UpDown::ArrowAt(POINT point) const {
    RECT client;
    GetClientRect(window_, &client);
    if (!PtInRect(&client, point)) {
        return 0;
    }
    // The right half, or the top half when vertical, leads to the upper end. This must match the
    // halves in ArrowRect, or a click would step the wrong way.
    return Horizontal() ? (point.x >= client.right / 2 ? 1 : -1) : (point.y < client.bottom / 2 ? 1 : -1);
}

RECT UpDown::ArrowRect(int arrow) const {
    RECT client;
    GetClientRect(window_, &client);
    if (Horizontal()) {
        // Both halves share this edge, so an odd size leaves no gap between the arrows.
        const int middle = client.right / 2;
        return arrow > 0 ? RECT{middle, 0, client.right, client.bottom} : RECT{0, 0, middle, client.bottom};
    }
    const int middle = client.bottom / 2;
    return arrow > 0 ? RECT{0, 0, client.right, middle} : RECT{0, middle, client.right, client.bottom};
}

void UpDown::InvalidateArrow(int arrow) const {
    const RECT rect = ArrowRect(arrow);
    InvalidateRect(window_, &rect, false);
}

void UpDown::Press(POINT point) {
    const int arrow = ArrowAt(point);
    if (arrow == 0) {
        return;
    }
    SetCapture(window_);
    pressed_ = arrow;
    over_ = true;
    pressTime_ = GetTickCount();
    InvalidateArrow(arrow);
    if (Step(arrow > 0)) {
        StartPressRepeat();
    }
}

void UpDown::Track(POINT point) {
    if (pressed_ == 0) {
        return;
    }
    // Leaving the held arrow pauses the repeat without ending the press, and coming back resumes
    // it.
    const bool over = ArrowAt(point) == pressed_;
    if (over != over_) {
        over_ = over;
        InvalidateArrow(pressed_);
    }
}

void UpDown::Release() {
    if (pressed_ == 0) {
        return;
    }
    InvalidateArrow(pressed_);
    pressed_ = 0;
    StopPressRepeat();
    ReleaseOwnCapture();
}

void UpDown::Timer(UINT_PTR id) {
    if (pressed_ != 0 && PressRepeatDue(id) && over_) {
        Step(pressed_ > 0);
    }
}

void UpDown::SetRange(int upper, int lower) {
    upper_ = upper;
    lower_ = lower;
    position_ = Clamp(position_);
}

int UpDown::SetPosition(int position) {
    const int previous = position_;
    position_ = Clamp(position);
    if (SetsBuddyInt()) {
        WriteBuddy();
    }
    return previous;
}

bool UpDown::SetAccelerations(std::size_t count, const UDACCEL* table) {
    if (count == 0 || table == nullptr) {
        return false;
    }
    accelerations_.assign(table, table + count);
    return true;
}

std::size_t UpDown::GetAccelerations(std::size_t capacity, UDACCEL* table) const {
    if (table != nullptr) {
        std::copy_n(accelerations_.begin(), std::min(capacity, accelerations_.size()), table);
    }
    return accelerations_.size();
}

void UpDown::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    const bool enabled = IsWindowEnabled(window_);
    for (int arrow : {1, -1}) {
        const RECT rect = ArrowRect(arrow);
        DrawButtonFace(dc, rect, pressed_ == arrow && over_, false, enabled);
        const ArrowDirection direction = Horizontal() ? (arrow > 0 ? ArrowDirection::kRight : ArrowDirection::kLeft)
                                                      : (arrow > 0 ? ArrowDirection::kUp : ArrowDirection::kDown);
        DrawArrowGlyph(dc, rect, direction, enabled);
    }
    EndPaint(window_, &paint);
}

LRESULT UpDown::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto low = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    switch (message) {
        case WM_CREATE:
            Create();
            return 0;
        case UDM_SETRANGE:
            SetRange(low, static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam))));
            return 0;
        case UDM_GETRANGE:
            return MAKELPARAM(upper_, lower_);
        case UDM_SETPOS:
            return SetPosition(low);
        case UDM_GETPOS:
            return GetPosition();
        case UDM_SETBUDDY:
            return reinterpret_cast<LRESULT>(SetBuddy(reinterpret_cast<HWND>(wParam)));
        case UDM_GETBUDDY:
            return reinterpret_cast<LRESULT>(buddy_);
        case UDM_SETACCEL:
            return SetAccelerations(wParam, reinterpret_cast<const UDACCEL*>(lParam)) ? 1 : 0;
        case UDM_GETACCEL:
            return static_cast<LRESULT>(GetAccelerations(wParam, reinterpret_cast<UDACCEL*>(lParam)));
        case WM_LBUTTONDOWN:
            Press(PointOf(lParam));
            return 0;
        case WM_MOUSEMOVE:
            Track(PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            Release();
            return 0;
        case WM_TIMER:
            Timer(wParam);
            return 0;
        default:
            return Control::Handle(message, wParam, lParam);
    }
}

}  // namespace

bool RegisterUpDownClass() { return RegisterWindowObjectClass<UpDown>(kUpDownClass, CS_HREDRAW | CS_VREDRAW); }

}  // namespace ce
