// The edit control: its window procedure, layout, drawing and input. The text and selection
// live in EditText, the lines in edit_layout.
#include "platform/controls/edit_control.h"

#include <algorithm>
#include <vector>

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/controls/control.h"
#include "platform/controls/control_look.h"
#include "platform/controls/edit_layout.h"
#include "platform/controls/edit_text.h"
#include "platform/controls/scroll_bar_part.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

// Timer compares ids with this one and hands all others to the scroll bar, so a timer of the bar
// must not use the same id.
constexpr UINT_PTR kCaretTimer = 1;
constexpr UINT kCaretBlinkMs = 500;
// Lengths and line counts are cast to int in many places here, so even the widest limit stays
// inside the positive int range.
constexpr std::size_t kLargestLimit = 0x7FFFFFFE;
constexpr char16_t kDefaultPasswordChar = u'*';

// Maps one unit to one unit, so the length never changes. In the first three ranges the capital
// lies 0x20 lower: 0x00E9 becomes 0x00C9. 0x00F7 is the division sign in the middle of the Latin
// range and has no capital, so it is left alone.
char16_t ToUpper(char16_t unit) {
    if ((unit >= u'a' && unit <= u'z') || (unit >= 0x00E0 && unit <= 0x00FE && unit != 0x00F7) ||
        (unit >= 0x0430 && unit <= 0x044F)) {
        return static_cast<char16_t>(unit - 0x20);
    }
    // The capitals of this Cyrillic block lie 0x50 lower, not 0x20: 0x0451 becomes 0x0401.
    if (unit >= 0x0450 && unit <= 0x045F) {
        return static_cast<char16_t>(unit - 0x50);
    }
    return unit;
}

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Sends the notifications of one change in order; stops when a handler destroyed the control.
void Notify(HWND window, bool cut, bool changed) {
    // Works on a handle passed by value and touches no member, so it can go on after a handler has
    // deleted the control object. IsWindow is asked again before each further message.
    if (cut) {
        SendCommandToParent(window, EN_MAXTEXT);
    }
    if (changed && IsWindow(window)) {
        SendCommandToParent(window, EN_UPDATE);
        if (IsWindow(window)) {
            SendCommandToParent(window, EN_CHANGE);
        }
    }
}

// Keeps one edit window's state and turns its messages into calls on the text model. Positions are
// indexes in UTF-16 units, shared by the model's text, masked_ and lines_. A change of text runs
// through Commit, which lays the lines out again, scrolls to the caret, repaints and only then
// notifies the parent. Selection moves run through Select, which sends nothing. lines_ and masked_
// are derived data: after the text, font, size or password character changes, Relayout must run
// before anything measures or draws.
class EditControl final : public TextControl {
public:
    EditControl(HWND window, const CREATESTRUCT& create);
    // The object owns this DC from construction to destruction, which is why copying is deleted
    // below.
    ~EditControl() { DeleteDC(measureDc_); }
    EditControl(const EditControl&) = delete;
    EditControl& operator=(const EditControl&) = delete;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool Has(std::uint32_t bits) const { return (Style() & bits) != 0; }
    bool MultiLine() const { return Has(ES_MULTILINE); }
    // Wrapping and horizontal scrolling exclude each other: a multi-line edit wraps unless
    // ES_AUTOHSCROLL is set, and while it wraps ScrollToCaret holds scrollX_ at 0.
    bool Wraps() const { return MultiLine() && !Has(ES_AUTOHSCROLL); }
    // A multi-line edit is never masked, even when ES_PASSWORD gave it a password character at
    // creation.
    bool Masked() const { return passwordChar_ != 0 && !MultiLine(); }
    bool ReadOnly() const { return Has(ES_READONLY); }
    // What is drawn and measured: the text, or one password character per unit.
    std::u16string_view Shown() const { return Masked() ? std::u16string_view(masked_) : model_.Text(); }

    int Measure(std::u16string_view piece) const;
    int Measure(const EditLine& line, std::size_t end) const;
    RECT Inner() const;  // inside the border
    RECT TextArea() const;
    int CaretWidth() const { return ControlLineWidth(); }
    int VisibleLines() const;
    int LineTop(std::size_t line) const;
    int AlignOffset(const EditLine& line) const;
    // x of index on its line, from the text area's left edge before scrolling.
    int ContentX(std::size_t index) const;
    RECT CaretRect() const;
    std::size_t IndexAtPoint(POINT point) const;

    void Relayout();
    bool ScrollToCaret();
    void UpdateScrollBar();
    void InvalidateLines(std::size_t first, std::size_t last);
    void InvalidateFrom(std::size_t line);
    void RestartBlink();

    void Paint() override;
    void Resized(int width, int height) override;
    void PressEnded() override;
    void DrawLine(HDC dc, std::size_t index, COLORREF textColour) const;
    void FocusChanged(bool focused);
    void KeyDown(int key);
    void Character(char16_t unit);
    void PointerDown(POINT point, bool extend);
    void PointerMove(POINT point);
    void SelectWordAt(POINT point);
    void Scroll(int code, int thumbPosition);

    // Selection changes repaint the lines between the old and the new ends.
    void Select(std::size_t anchor, std::size_t caret);
    void MoveCaret(std::size_t caret, bool extend) { Select(extend ? model_.Anchor() : caret, caret); }
    std::size_t VerticalTarget(int lines) const;

    // Changes end a handler: the notifications they send may destroy the control.
    std::u16string Prepared(std::u16string_view text) const;
    void Insert(std::u16string_view text, EditText::Undo undo, bool typed);
    void Commit(EditText::Change change, std::size_t firstIndex);
    void Copy() const;
    void Cut();
    void Clear();
    void Paste();
    void Undo();
    void SetText(std::u16string_view text);
    LRESULT DialogCode(const MSG* message) const;

    bool HasBar() const { return !IsRectEmpty(&bar_.Rect()); }
    void FontChanged() override;
    void Timer(UINT_PTR id);
    void MouseDown(POINT point, bool extend);
    void MouseMove(POINT point);
    void MouseUp(POINT point);
    LRESULT GetText(std::size_t capacity, char16_t* buffer) const;
    // True when there was something to undo.
    bool UndoByMessage();
    LRESULT GetSelection(std::uint32_t* start, std::uint32_t* end) const;
    // Either end may be -1: start deselects, end stands for the end of the text.
    void SetSelection(std::int32_t start, std::int32_t end);
    void ReplaceSelection(const char16_t* text, bool canUndo);
    void LimitText(std::size_t limit);
    void ScrollCaretIntoView();
    void SetReadOnly(bool readOnly);
    void SetPasswordChar(char16_t character);

    EditText model_;
    // As long as the text, so an index means the same place in both. Only Relayout refreshes it,
    // and only while the edit is masked; at other times its content is stale and Shown does not
    // use it.
    std::u16string masked_;
    // The code relies on at least one line, even for empty text: size() - 1 is used as a bound and
    // lines_[0] is read without a test.
    std::vector<EditLine> lines_;
    // Keeps the control's font selected, so text can be measured outside painting, for instance to
    // place a click.
    HDC measureDc_;
    // At least 1 once Relayout has run.
    int lineHeight_ = 0;
    // Pixels by which the content is shifted left; CaretRect and DrawLine subtract it,
    // IndexAtPoint adds it back.
    int scrollX_ = 0;
    // Index of the first line shown in a multi-line edit.
    std::size_t topLine_ = 0;
    char16_t passwordChar_ = 0;
    char16_t pendingHigh_ = 0;  // the first half of a pair typed as two characters
    bool focused_ = false;
    // The blink phase. The caret is drawn only while this and focused_ are both true.
    bool caretOn_ = false;
    // True from a press on the text until release, loss of focus or PressEnded; PointerMove
    // extends the selection only in that time.
    bool dragging_ = false;
    // An empty rectangle means that there is no bar; HasBar and the layout test for that instead
    // of the style.
    ScrollBarPart bar_{true};
};

// The order matters: the font goes into the measuring DC and the text into the model before
// Relayout measures one with the other. The first text sends no notifications, as it does not pass
// through Commit.
EditControl::EditControl(HWND window, const CREATESTRUCT& create)
    : TextControl(window), measureDc_(CreateCompatibleDC(nullptr)) {
    passwordChar_ = (create.style & ES_PASSWORD) != 0 ? kDefaultPasswordChar : 0;
    SelectObject(measureDc_, Font());
    model_.SetText(Prepared(create.name != nullptr ? std::u16string_view(create.name) : std::u16string_view()));
    Relayout();
}

int EditControl::Measure(std::u16string_view piece) const {
    SIZE size{0, 0};
    // An empty piece is 0 wide without a call, and its data pointer is never handed on.
    if (!piece.empty()) {
        GetTextExtentPoint32(measureDc_, piece.data(), static_cast<int>(piece.size()), &size);
    }
    return size.cx;
}

// An end before the line's start measures 0. Without the max the subtraction would wrap around:
// start 10 and end 7 would ask for a huge length instead of an empty piece.
int EditControl::Measure(const EditLine& line, std::size_t end) const {
    return Measure(Shown().substr(line.start, std::max(line.start, end) - line.start));
}

RECT EditControl::Inner() const {
    RECT inner;
    GetClientRect(window_, &inner);
    if (Has(WS_BORDER)) {
        InflateRect(&inner, -ControlLineWidth(), -ControlLineWidth());
    }
    return inner;
}

// Inner less the scroll bar and a small margin. It reads the bar's rectangle, so during layout the
// bar has to be placed before this is called.
RECT EditControl::TextArea() const {
    RECT area = Inner();
    if (!IsRectEmpty(&bar_.Rect())) {
        area.right = bar_.Rect().left;
    }
    InflateRect(&area, -ScaleX(2), MultiLine() ? -ScaleY(1) : 0);
    // In a window smaller than its margins the insets would cross over. The area then becomes
    // empty instead of having a negative width or height.
    area.right = std::max(area.left, area.right);
    area.bottom = std::max(area.top, area.bottom);
    return area;
}

// Counts whole lines only: a height of 50 with lines of 16 gives 3. The result is at least 1, so
// paging still moves and ScrollToCaret still keeps the caret's line in view in a very low window.
int EditControl::VisibleLines() const {
    const RECT area = TextArea();
    return std::max(1, (area.bottom - area.top) / std::max(1, lineHeight_));
}

int EditControl::LineTop(std::size_t line) const {
    const RECT area = TextArea();
    if (!MultiLine()) {
        // A single line is centred vertically, and the line argument plays no part.
        return area.top + (area.bottom - area.top - lineHeight_) / 2;
    }
    return area.top + (static_cast<int>(line) - static_cast<int>(topLine_)) * lineHeight_;
}

// The space left of a line's text. With 100 pixels of width, a caret of 1 and text of 59 the room
// is 40, so centring gives 20 and right alignment 40. With both style bits set the line goes
// right.
int EditControl::AlignOffset(const EditLine& line) const {
    const std::uint32_t align = Style() & (ES_CENTER | ES_RIGHT);
    if (align == 0) {
        return 0;
    }
    const RECT area = TextArea();
    const int room = area.right - area.left - CaretWidth() - Measure(line, line.end);
    // A line that does not fit starts at the left edge whatever its alignment, so that horizontal
    // scrolling can reach all of it.
    if (room <= 0) {
        return 0;
    }
    return align == ES_CENTER ? room / 2 : room;
}

int EditControl::ContentX(std::size_t index) const {
    const EditLine& line = lines_[LineOfIndex(lines_, index)];
    // An index beyond the line's visible end, such as one inside its line break, is placed at that
    // end.
    return AlignOffset(line) + Measure(line, std::min(index, line.end));
}

RECT EditControl::CaretRect() const {
    const std::size_t caret = model_.Caret();
    const int x = TextArea().left + ContentX(caret) - scrollX_;
    const int top = LineTop(LineOfIndex(lines_, caret));
    return RECT{x, top, x + CaretWidth(), top + lineHeight_};
}

std::size_t EditControl::IndexAtPoint(POINT point) const {
    const RECT area = TextArea();
    std::size_t line = 0;
    if (MultiLine()) {
        // Above the area the division has to round up. One pixel above with lines of 16 gives (1 +
        // 15) / 16 = 1, hence row -1; plain division would give 0. Dragging past the top thus
        // reaches the line before, and ScrollToCaret brings it into view.
        const int row = point.y >= area.top ? (point.y - area.top) / std::max(1, lineHeight_)
                                            : -((area.top - point.y + lineHeight_ - 1) / std::max(1, lineHeight_));
        line = static_cast<std::size_t>(
            std::clamp(static_cast<int>(topLine_) + row, 0, static_cast<int>(lines_.size()) - 1));
    }
    const EditLine& target = lines_[line];
    // Reverses CaretRect: takes out the area's edge and the alignment and adds the scroll, leaving
    // x measured from the start of the line's text.
    const int x = point.x - area.left + scrollX_ - AlignOffset(target);
    return IndexAtX(Shown(), target, x, [this](std::u16string_view piece) { return Measure(piece); });
}

// Rebuilds all that derives from text, font and size. Each step feeds the next: the mask is what
// gets measured, the bar's rectangle narrows TextArea, and that width breaks the lines. It neither
// scrolls to the caret nor repaints; the callers do that where they need it.
void EditControl::Relayout() {
    if (Masked()) {
        masked_.assign(model_.Text().size(), passwordChar_);
    }
    TEXTMETRICW metrics{};
    GetTextMetrics(measureDc_, &metrics);
    lineHeight_ = std::max(1, static_cast<int>(metrics.height));
    const RECT inner = Inner();
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    // A window no wider than the bar gets no bar, so the text keeps what space there is.
    bar_.SetRect(MultiLine() && Has(WS_VSCROLL) && inner.right - inner.left > barWidth
                     ? RECT{inner.right - barWidth, inner.top, inner.right, inner.bottom}
                     : RECT{0, 0, 0, 0});
    const RECT area = TextArea();
    // The caret's width is kept free so that it fits after a full line. 0 is passed when lines do
    // not wrap, and the max keeps a very narrow wrapping edit from passing 0 as well.
    lines_ = BreakLines(Shown(), MultiLine(),
                        Wraps() ? std::max(1, static_cast<int>(area.right - area.left - CaretWidth())) : 0,
                        [this](std::u16string_view piece) { return Measure(piece); });
    // Fewer lines than before may leave topLine_ beyond the last one, where Paint and IndexAtPoint
    // would start from a line that is gone.
    topLine_ = std::min(topLine_, lines_.size() - 1);
}

// Moves the view as little as needed to show the caret and returns whether it moved, so that
// callers know that repainting single lines is not enough. lines_ must match the text when it is
// called.
bool EditControl::ScrollToCaret() {
    const int oldScrollX = scrollX_;
    const std::size_t oldTopLine = topLine_;
    const RECT area = TextArea();
    const int width = area.right - area.left;
    if (Wraps()) {
        scrollX_ = 0;
    } else {
        const int caretX = ContentX(model_.Caret());
        const EditLine& line = lines_[LineOfIndex(lines_, model_.Caret())];
        // The furthest scroll that is still useful: the caret's line, with the caret after it,
        // ends exactly at the right edge.
        const int widest = std::max(0, AlignOffset(line) + Measure(line, line.end) + CaretWidth() - width);
        if (caretX < scrollX_) {
            scrollX_ = caretX - width / 4;
        } else if (caretX + CaretWidth() > scrollX_ + width) {
            // Leaves a quarter of the width beyond the caret, so the view does not shift at each
            // character. With width 100, caret at 120, caret width 1 and no scroll yet, scrollX_
            // becomes 121 - 100 + 25 = 46 and the caret shows at 74.
            scrollX_ = caretX + CaretWidth() - width + width / 4;
        }
        // Also pulls the view back when the line has become shorter. If the line above is 130
        // wide, widest is 31, so 46 is reduced to 31.
        scrollX_ = std::clamp(scrollX_, 0, widest);
    }
    if (MultiLine()) {
        const std::size_t visible = static_cast<std::size_t>(VisibleLines());
        const std::size_t caretLine = LineOfIndex(lines_, model_.Caret());
        if (caretLine < topLine_) {
            topLine_ = caretLine;
        } else if (caretLine >= topLine_ + visible) {
            topLine_ = caretLine + 1 - visible;
        }
        // Keeps the last page full after lines were removed: with 10 lines and 4 visible, topLine_
        // is at most 6. This moves the view only upwards, and the caret's line stays in it.
        topLine_ = std::min(topLine_, lines_.size() > visible ? lines_.size() - visible : 0);
    }
    UpdateScrollBar();
    return scrollX_ != oldScrollX || topLine_ != oldTopLine;
}

void EditControl::UpdateScrollBar() {
    if (IsRectEmpty(&bar_.Rect())) {
        return;
    }
    // The old state is fetched first, so that the bar is repainted only when its range, page or
    // position really changes and not at each caret move.
    SCROLLINFO before{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    bar_.GetInfo(&before);
    // The range runs over line indexes and the page is the visible lines, so the highest scroll
    // position equals the highest topLine_: for 10 lines and 4 visible, 9 - 4 + 1 = 6.
    const SCROLLINFO info{sizeof(SCROLLINFO),
                          SIF_RANGE | SIF_PAGE | SIF_POS,
                          0,
                          static_cast<int>(lines_.size()) - 1,
                          static_cast<UINT>(VisibleLines()),
                          static_cast<int>(topLine_),
                          0};
    bar_.SetInfo(info);
    if (before.nMax != info.nMax || before.nPage != info.nPage || before.nPos != bar_.Position()) {
        InvalidateRect(window_, &bar_.Rect(), false);
    }
}

// Expects first not to be after last. The rectangle reaches past the text area by the same margin
// that Paint allows for a caret at the right edge; otherwise an old caret could stay on screen
// there.
void EditControl::InvalidateLines(std::size_t first, std::size_t last) {
    const RECT area = TextArea();
    const RECT rows{0, MultiLine() ? LineTop(first) : area.top, area.right + ScaleX(2),
                    MultiLine() ? LineTop(last) + lineHeight_ : area.bottom};
    InvalidateRect(window_, &rows, false);
}

void EditControl::InvalidateFrom(std::size_t line) {
    const RECT area = TextArea();
    const RECT rows{0, MultiLine() ? std::max(area.top, LineTop(line)) : area.top, area.right + ScaleX(2), area.bottom};
    InvalidateRect(window_, &rows, false);
}

// Shows the caret at once and for a full interval after each move or change, because SetTimer with
// the same id restarts the running timer. Without focus it does nothing, so no timer runs for an
// idle edit.
void EditControl::RestartBlink() {
    if (focused_) {
        caretOn_ = true;
        SetTimer(window_, kCaretTimer, kCaretBlinkMs, nullptr);
    }
}

void EditControl::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    if (dc == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(window_, &client);
    const bool enabled = IsWindowEnabled(window_);
    // Read-only and disabled edits take the colours of statics, as on the handheld.
    const bool inert = ReadOnly() || !enabled;
    // This comes before GetTextColor below: the parent may set the text colour on the DC while it
    // answers the colour message. The fill covers the whole client area, which is why the
    // invalidations here ask for no erasing.
    const HBRUSH background = ControlBackground(window_, dc, inert ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                                GetSysColorBrush(inert ? COLOR_BTNFACE : COLOR_WINDOW));
    FillRect(dc, &client, background);
    if (Has(WS_BORDER)) {
        DrawControlFrame(dc, client, focused_);
    }
    if (!IsRectEmpty(&bar_.Rect())) {
        bar_.Paint(dc);
    }
    const COLORREF textColour = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    const RECT area = TextArea();
    RECT clip = area;
    clip.right = std::min(Inner().right, area.right + ScaleX(2));  // room for the caret at the edge
    if (!IsRectEmpty(&bar_.Rect())) {
        clip.right = std::min(clip.right, bar_.Rect().left);
    }
    // Set only after the frame and the bar are drawn, since both lie outside it. It keeps scrolled
    // text and a partly visible last line off them.
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    {
        // The font goes back before EndPaint frees the DC.
        SelectedFont font(dc, Font());
        SetBkMode(dc, TRANSPARENT);
        // One line more than the whole ones, for the line cut off at the bottom edge.
        const std::size_t last = MultiLine() ? std::min(lines_.size(), topLine_ + VisibleLines() + 1) : 1;
        for (std::size_t line = MultiLine() ? topLine_ : 0; line < last; ++line) {
            const int top = LineTop(line);
            // Rows outside the rectangle to repaint are skipped, so a blinking caret costs the
            // measuring and drawing of its own line only.
            if (top < paint.paint.bottom && top + lineHeight_ > paint.paint.top) {
                DrawLine(dc, line, textColour);
            }
        }
    }
    // Drawn last, over the text and the selection.
    if (focused_ && caretOn_) {
        const RECT caret = CaretRect();
        FillRect(dc, &caret, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
    EndPaint(window_, &paint);
}

// Draws a line in up to three pieces: before, inside and after the selection. For a line from 10
// to 20 and a selection from 5 to 14 the bounds are 10, 10, 14, 20: the first piece is empty, 10
// to 14 is highlighted and 14 to 20 is plain.
void EditControl::DrawLine(HDC dc, std::size_t index, COLORREF textColour) const {
    const EditLine& line = lines_[index];
    const std::u16string_view shown = Shown();
    const int top = LineTop(index);
    const int left = TextArea().left + AlignOffset(line) - scrollX_;
    const bool showSelection = focused_ || Has(ES_NOHIDESEL);
    // A hidden selection puts both bounds at the line's end, so the whole line falls into the
    // first, plain piece.
    const std::size_t from = showSelection ? std::clamp(model_.SelectionStart(), line.start, line.end) : line.end;
    const std::size_t to = showSelection ? std::clamp(model_.SelectionEnd(), line.start, line.end) : line.end;
    const std::size_t bounds[] = {line.start, from, to, line.end};
    for (int piece = 0; piece < 3; ++piece) {
        if (bounds[piece] == bounds[piece + 1]) {
            continue;
        }
        // Measured from the line's start each time, as ContentX does, so that the pieces and the
        // caret agree; adding up the widths of pieces could drift from it.
        const int x = left + Measure(line, bounds[piece]);
        const bool selected = piece == 1;
        if (selected) {
            const RECT box{x, top, left + Measure(line, bounds[piece + 1]), top + lineHeight_};
            FillRect(dc, &box, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
        TextOut(dc, x, top, shown.data() + bounds[piece], static_cast<int>(bounds[piece + 1] - bounds[piece]));
    }
}

void EditControl::FocusChanged(bool focused) {
    focused_ = focused;
    if (focused) {
        RestartBlink();
    } else {
        KillTimer(window_, kCaretTimer);
        caretOn_ = false;
        // A first half typed before the focus left must not join a second half typed after it
        // returns.
        pendingHigh_ = 0;
        if (dragging_) {
            // Cleared before the capture is released, so whatever runs in response already finds
            // the drag ended.
            dragging_ = false;
            ReleaseCapture();
        }
    }
    // The frame, the selection and the caret all change.
    InvalidateRect(window_, nullptr, false);
    // Stays last, as the parent's handler may destroy the control.
    SendCommandToParent(window_, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

// The one way to move the caret or the selection from outside an edit. It sends no notification,
// so the caller can rely on the object still existing afterwards.
void EditControl::Select(std::size_t anchor, std::size_t caret) {
    const std::size_t before[] = {model_.Anchor(), model_.Caret()};
    model_.Select(anchor, caret);
    RestartBlink();
    if (ScrollToCaret()) {
        InvalidateRect(window_, nullptr, false);
        return;
    }
    // The new ends are read back from the model, so what it really holds decides, not the
    // arguments. From 3 to 8 changed into 3 to 12 repaints the lines holding 3 up to 12, which
    // covers both old and new highlight and caret.
    const std::size_t low = std::min({before[0], before[1], model_.Anchor(), model_.Caret()});
    const std::size_t high = std::max({before[0], before[1], model_.Anchor(), model_.Caret()});
    InvalidateLines(LineOfIndex(lines_, low), LineOfIndex(lines_, high));
}

// Keeps the caret's x in pixels, not its count of characters, and takes it from the present caret
// each time; after passing through a short line the former column is therefore not restored.
// Beyond the first or last line it stays on that line.
std::size_t EditControl::VerticalTarget(int lines) const {
    const std::size_t current = LineOfIndex(lines_, model_.Caret());
    const int target = std::clamp(static_cast<int>(current) + lines, 0, static_cast<int>(lines_.size()) - 1);
    const EditLine& line = lines_[static_cast<std::size_t>(target)];
    return IndexAtX(Shown(), line, ContentX(model_.Caret()) - AlignOffset(line),
                    [this](std::u16string_view piece) { return Measure(piece); });
}

void EditControl::KeyDown(int key) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    // text and line refer to live data that an edit replaces, and an edit may even end the
    // control. No branch may use them after Cut, Paste, Undo or Commit.
    const std::u16string& text = model_.Text();
    const std::size_t caret = model_.Caret();
    const EditLine& line = lines_[LineOfIndex(lines_, caret)];
    switch (key) {
        case VK_LEFT:
            // Without Shift, an arrow first collapses the selection to its edge on that side and
            // moves no further.
            if (model_.HasSelection() && !shift) {
                MoveCaret(model_.SelectionStart(), false);
            } else {
                MoveCaret(control ? PreviousWordStart(text, caret) : PreviousStop(text, caret), shift);
            }
            break;
        case VK_RIGHT:
            if (model_.HasSelection() && !shift) {
                MoveCaret(model_.SelectionEnd(), false);
            } else {
                MoveCaret(control ? NextWordStart(text, caret) : NextStop(text, caret), shift);
            }
            break;
        case VK_UP:
        case VK_DOWN:
            if (!MultiLine()) {
                // On a single line Up and Down act as Left and Right. The nested call reads the
                // modifier keys again, so Shift and Control keep their effect.
                KeyDown(key == VK_UP ? VK_LEFT : VK_RIGHT);
            } else {
                MoveCaret(VerticalTarget(key == VK_UP ? -1 : 1), shift);
            }
            break;
        case VK_PRIOR:
        case VK_NEXT:
            if (MultiLine()) {
                MoveCaret(VerticalTarget(key == VK_PRIOR ? -VisibleLines() : VisibleLines()), shift);
            }
            break;
        case VK_HOME:
            MoveCaret(control || !MultiLine() ? 0 : line.start, shift);
            break;
        case VK_END:
            MoveCaret(control || !MultiLine() ? text.size() : line.end, shift);
            break;
        case VK_DELETE:
            if (shift) {
                Cut();
            } else if (!ReadOnly()) {
                // Taken before the deletion, which changes the selection; Commit needs the place
                // to know from which line to repaint.
                const std::size_t first = model_.SelectionStart();
                Commit(EditText::Change{model_.DeleteForward(), false}, first);
            }
            break;
        case VK_INSERT:
            if (control) {
                Copy();
            } else if (shift) {
                Paste();
            }
            break;
        default:
            // Letters act as commands only with Control held; plain ones arrive separately as
            // WM_CHAR and go to Character.
            if (!control) {
                break;
            }
            switch (key) {
                case 'A':
                    Select(0, text.size());
                    break;
                case 'C':
                    Copy();
                    break;
                case 'X':
                    Cut();
                    break;
                case 'V':
                    Paste();
                    break;
                case 'Z':
                    Undo();
                    break;
                default:
                    break;
            }
            break;
    }
}

void EditControl::Character(char16_t unit) {
    // Taken and cleared at once, so a first half counts only for the very next character. If
    // anything else follows, it is dropped.
    const char16_t high = pendingHigh_;
    pendingHigh_ = 0;
    if (ReadOnly()) {
        return;
    }
    if (unit == u'\b') {
        // Where the deletion will begin: the start of the selection, or without one the stop
        // before the caret. At the start of the text there is no stop before, and 0 is used.
        const std::size_t first = model_.SelectionStart() > 0 && !model_.HasSelection()
                                      ? PreviousStop(model_.Text(), model_.Caret())
                                      : model_.SelectionStart();
        Commit(EditText::Change{model_.DeleteBackward(), false}, first);
        return;
    }
    if (unit == u'\r') {
        if (MultiLine() && Has(ES_WANTRETURN)) {
            Insert(u"\r\n", EditText::Undo::kTyping, true);
        }
        return;
    }
    // Control combinations also arrive as characters, Ctrl+C as 0x03. KeyDown has already acted on
    // them, so they must not enter the text.
    if (unit < 0x20 || unit == 0x7F) {
        return;
    }
    // A character beyond the first plane arrives as its two halves; it goes in whole or not at all.
    if (IsHighSurrogate(unit)) {
        pendingHigh_ = unit;
        return;
    }
    if (IsLowSurrogate(unit)) {
        // The halves 0xD83D and 0xDE00 go in as one text of two units, in a single change. A
        // second half with no first half before it is dropped.
        if (high != 0) {
            const char16_t pair[] = {high, unit};
            Insert(std::u16string_view(pair, 2), EditText::Undo::kTyping, true);
        }
        return;
    }
    Insert(std::u16string_view(&unit, 1), EditText::Undo::kTyping, true);
}

void EditControl::PointerDown(POINT point, bool extend) {
    // A copy, because window_ can no longer be read if SetFocus led to the control's destruction.
    const HWND window = window_;
    if (GetFocus() != window) {
        SetFocus(window);
        // The parent's EN_SETFOCUS handler may have destroyed the control or moved the focus on.
        if (!IsWindow(window) || GetFocus() != window) {
            return;
        }
    }
    dragging_ = true;
    // With the capture, moves outside the window still arrive, so a drag can go past the edges and
    // scroll.
    SetCapture(window_);
    MoveCaret(IndexAtPoint(point), extend);
}

void EditControl::PointerMove(POINT point) {
    if (dragging_) {
        MoveCaret(IndexAtPoint(point), true);
    }
}

void EditControl::SelectWordAt(POINT point) {
    // A password's word boundaries would tell where its blanks are.
    if (Masked()) {
        Select(0, model_.Text().size());
        return;
    }
    const auto [start, end] = WordAt(model_.Text(), IndexAtPoint(point));
    Select(start, end);
}

// Moves the view only; the caret may go out of sight until the next move or change calls
// ScrollToCaret.
void EditControl::Scroll(int code, int thumbPosition) {
    const int visible = VisibleLines();
    int top = static_cast<int>(topLine_);
    switch (code) {
        case SB_LINEUP:
            --top;
            break;
        case SB_LINEDOWN:
            ++top;
            break;
        case SB_PAGEUP:
            top -= visible;
            break;
        case SB_PAGEDOWN:
            top += visible;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            top = thumbPosition;
            break;
        case SB_TOP:
            top = 0;
            break;
        case SB_BOTTOM:
            // Goes too far on purpose; the clamp below brings it back to the last full page.
            top = static_cast<int>(lines_.size());
            break;
        default:
            return;
    }
    const int highest = std::max(0, static_cast<int>(lines_.size()) - visible);
    const std::size_t newTop = static_cast<std::size_t>(std::clamp(top, 0, highest));
    if (newTop != topLine_) {
        topLine_ = newTop;
        InvalidateRect(window_, nullptr, false);
    }
    // Also called when topLine_ did not change, so the bar is set back to the real position after
    // a request beyond either end.
    UpdateScrollBar();
}

// Returns a copy in the letter case the style asks for. If both styles are set, upper case wins.
std::u16string EditControl::Prepared(std::u16string_view text) const {
    std::u16string prepared(text);
    if (Has(ES_UPPERCASE)) {
        std::transform(prepared.begin(), prepared.end(), prepared.begin(), ToUpper);
    } else if (Has(ES_LOWERCASE)) {
        prepared = WideToLower(prepared);
    }
    return prepared;
}

// typed marks input from the user, by key or paste, which has to obey the single-line and
// digits-only rules; EM_REPLACESEL passes false and skips them. Neither this nor Commit tests for
// read-only, so callers acting for the user do so first.
void EditControl::Insert(std::u16string_view text, EditText::Undo undo, bool typed) {
    if (typed) {
        // A single line takes the first line of what is pasted.
        if (!MultiLine()) {
            // "ab\r\ncd" becomes "ab". Without a break find_first_of returns npos and the text
            // stays whole.
            text = text.substr(0, text.find_first_of(u"\r\n"));
        }
        // One wrong character refuses the entire input: pasting "12a" inserts nothing, not "12".
        if (Has(ES_NUMBER) && !std::all_of(text.begin(), text.end(), IsDigit)) {
            return;
        }
    }
    // Read before Replace, which moves the selection.
    const std::size_t first = model_.SelectionStart();
    Commit(model_.Replace(Prepared(text), undo), first);
}

// The common end of each edit except SetText. The lines come first, since scrolling and repainting
// read them. firstIndex tells where the change began. When nothing changed there is no layout or
// repaint, but a cut is still reported.
void EditControl::Commit(EditText::Change change, std::size_t firstIndex) {
    if (change.changed) {
        Relayout();
        RestartBlink();
        // A single line is repainted whole, since with centring or right alignment any change can
        // move all of its text.
        if (ScrollToCaret() || !MultiLine()) {
            InvalidateRect(window_, nullptr, false);
        } else {
            // A word pulled back onto the line before changes that line too.
            const std::size_t line = LineOfIndex(lines_, firstIndex);
            InvalidateFrom(line > 0 ? line - 1 : 0);
        }
    }
    // Nothing may follow that touches a member: the control may be gone when this returns.
    Notify(window_, change.cut, change.changed);
}

void EditControl::Copy() const {
    if (!Masked() && model_.HasSelection()) {
        SetClipboardText(model_.Selected());
    }
}

void EditControl::Cut() {
    // Tested here as well as in Copy and Clear. Otherwise a masked edit would delete text that
    // Copy had refused to put on the clipboard.
    if (Masked() || ReadOnly() || !model_.HasSelection()) {
        return;
    }
    Copy();
    Clear();
}

void EditControl::Clear() {
    if (!ReadOnly() && model_.HasSelection()) {
        const std::size_t first = model_.SelectionStart();
        Commit(model_.Replace(u"", EditText::Undo::kStep), first);
    }
}

void EditControl::Paste() {
    std::u16string text;
    if (!ReadOnly() && GetClipboardText(&text) && !text.empty()) {
        // Counts as typed, so pasted text is held to the same rules as keys.
        Insert(text, EditText::Undo::kStep, true);
    }
}

void EditControl::Undo() {
    if (!ReadOnly() && model_.UndoLast()) {
        // What was undone may lie anywhere, so the repaint starts from index 0.
        Commit(EditText::Change{true, false}, 0);
    }
}

// Replaces the text without passing through Commit: no notification is sent, and the view returns
// to the start instead of following the caret.
void EditControl::SetText(std::u16string_view text) {
    model_.SetText(Prepared(text));
    scrollX_ = 0;
    topLine_ = 0;
    Relayout();
    UpdateScrollBar();
    InvalidateRect(window_, nullptr, false);
}

// Tells a dialog which keys the edit wants. A single line asks for characters and arrows and
// leaves Enter, Tab and Escape to the dialog. message is null when the question is not about a
// particular key.
LRESULT EditControl::DialogCode(const MSG* message) const {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!MultiLine()) {
        return code;
    }
    // Tab, Escape, and Enter without ES_WANTRETURN still belong to the dialog.
    if (message != nullptr && message->message == WM_KEYDOWN &&
        (message->wParam == VK_TAB || message->wParam == VK_ESCAPE ||
         (message->wParam == VK_RETURN && !Has(ES_WANTRETURN)))) {
        return code;
    }
    return code | DLGC_WANTALLKEYS;
}

void EditControl::FontChanged() {
    // The measuring DC has to take the new font first, or Relayout would break the lines by the
    // old widths.
    SelectObject(measureDc_, Font());
    Relayout();
    ScrollToCaret();
}

void EditControl::Timer(UINT_PTR id) {
    if (id == kCaretTimer) {
        // Without focus the phase can only become off, so a late timer message cannot bring the
        // caret back.
        caretOn_ = !caretOn_ && focused_;
        const RECT caret = CaretRect();
        InvalidateRect(window_, &caret, false);
    } else if (HasBar()) {
        bar_.Timer(window_, id);
    }
}

void EditControl::MouseDown(POINT point, bool extend) {
    // The bar is asked first; a press it takes neither moves the caret nor starts a selection.
    if (!(HasBar() && bar_.MouseDown(window_, point))) {
        PointerDown(point, extend);
    }
}

void EditControl::MouseMove(POINT point) {
    if (!(HasBar() && bar_.MouseMove(window_, point))) {
        PointerMove(point);
    }
}

void EditControl::MouseUp(POINT point) {
    if (!(HasBar() && bar_.MouseUp(window_, point)) && dragging_) {
        dragging_ = false;
        ReleaseCapture();
    }
}

// Copies the text itself, not its masked form. No room or no buffer gives 0.
LRESULT EditControl::GetText(std::size_t capacity, char16_t* buffer) const {
    if (capacity == 0 || buffer == nullptr) {
        return 0;
    }
    return static_cast<LRESULT>(CopyWide(buffer, capacity, model_.Text()));
}

bool EditControl::UndoByMessage() {
    // Worked out before Undo, whose notifications may destroy the control; after it only this
    // local may be read.
    const bool undone = !ReadOnly() && model_.CanUndo();
    Undo();
    return undone;
}

LRESULT EditControl::GetSelection(std::uint32_t* start, std::uint32_t* end) const {
    const auto first = static_cast<std::uint32_t>(model_.SelectionStart());
    const auto last = static_cast<std::uint32_t>(model_.SelectionEnd());
    if (start != nullptr) {
        *start = first;
    }
    if (end != nullptr) {
        *end = last;
    }
    // The packed result has 16 bits for each end, so larger positions stop at 0xFFFF: 70000 is
    // returned as 65535. The pointers receive the full values, and either may be null.
    return MAKELPARAM(static_cast<int>(std::min<std::uint32_t>(first, 0xFFFF)),
                      static_cast<int>(std::min<std::uint32_t>(last, 0xFFFF)));
}

// A start of -1 drops the selection and leaves the caret in place. 0 and -1 select the whole text.
// Other negative starts count as 0.
void EditControl::SetSelection(std::int32_t start, std::int32_t end) {
    if (start == -1) {
        Select(model_.Caret(), model_.Caret());
    } else {
        Select(static_cast<std::size_t>(std::max(0, start)),
               end < 0 ? model_.Text().size() : static_cast<std::size_t>(end));
    }
}

// Works on a read-only edit too, and takes line breaks and non-digits as they are. Null text
// counts as empty and so removes the selection.
void EditControl::ReplaceSelection(const char16_t* text, bool canUndo) {
    Insert(text != nullptr ? text : u"", canUndo ? EditText::Undo::kStep : EditText::Undo::kNone, false);
}

void EditControl::LimitText(std::size_t limit) {
    // 0 asks for the largest limit, not for an empty edit.
    model_.SetLimit(limit == 0 ? kLargestLimit : std::min(limit, kLargestLimit));
}

void EditControl::ScrollCaretIntoView() {
    if (ScrollToCaret()) {
        InvalidateWhole();
    }
}

void EditControl::SetReadOnly(bool readOnly) {
    // The style bit is the only record of this state; ReadOnly reads it on each use.
    SetWindowLongPtr(window_, GWL_STYLE,
                     static_cast<LONG_PTR>(readOnly ? Style() | ES_READONLY : Style() & ~ES_READONLY));
    InvalidateWhole();
}

// 0 ends the masking. passwordChar_ decides what is shown, and the ES_PASSWORD bit is kept in step
// with it. The widths change with the character, so lines and scroll position are worked out
// again.
void EditControl::SetPasswordChar(char16_t character) {
    if (MultiLine()) {
        return;
    }
    passwordChar_ = character;
    SetWindowLongPtr(window_, GWL_STYLE,
                     static_cast<LONG_PTR>(passwordChar_ != 0 ? Style() | ES_PASSWORD : Style() & ~ES_PASSWORD));
    Relayout();
    ScrollToCaret();
    InvalidateWhole();
}

// Where a case can notify the parent, it returns a constant or a value worked out beforehand. The
// object may no longer exist by then, so a new case must not read members after such a call.
LRESULT EditControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS:
            FocusChanged(true);
            return 0;
        case WM_KILLFOCUS:
            FocusChanged(false);
            return 0;
        case WM_TIMER:
            Timer(wParam);
            return 0;
        case WM_GETDLGCODE:
            return DialogCode(reinterpret_cast<const MSG*>(lParam));
        case WM_KEYDOWN:
            KeyDown(static_cast<int>(wParam));
            return 0;
        case WM_CHAR:
            Character(static_cast<char16_t>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            MouseDown(PointOf(lParam), (wParam & MK_SHIFT) != 0);
            return 0;
        case WM_LBUTTONDBLCLK:
            SelectWordAt(PointOf(lParam));
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            MouseUp(PointOf(lParam));
            return 0;
        case WM_VSCROLL:
            // The thumb position has only 16 bits in this message and is taken as signed; Scroll
            // brings a negative one to 0.
            Scroll(LOWORD(wParam), static_cast<std::int16_t>(HIWORD(wParam)));
            return 0;
        case WM_SETTEXT:
            SetText(lParam != 0 ? reinterpret_cast<const char16_t*>(lParam) : u"");
            return 1;
        case WM_GETTEXT:
            return GetText(wParam, reinterpret_cast<char16_t*>(lParam));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(model_.Text().size());
        case WM_COPY:
            Copy();
            return 0;
        case WM_CUT:
            Cut();
            return 0;
        case WM_PASTE:
            Paste();
            return 0;
        case WM_CLEAR:
            Clear();
            return 0;
        case WM_UNDO:
        case EM_UNDO:
            return UndoByMessage() ? 1 : 0;
        case EM_CANUNDO:
            return model_.CanUndo() ? 1 : 0;
        case EM_EMPTYUNDOBUFFER:
            model_.ClearUndo();
            return 0;
        case EM_GETSEL:
            return GetSelection(reinterpret_cast<std::uint32_t*>(wParam), reinterpret_cast<std::uint32_t*>(lParam));
        case EM_SETSEL:
            SetSelection(static_cast<std::int32_t>(wParam), static_cast<std::int32_t>(lParam));
            return 0;
        case EM_REPLACESEL:
            ReplaceSelection(reinterpret_cast<const char16_t*>(lParam), wParam != 0);
            return 0;
        case EM_LIMITTEXT:
            LimitText(wParam);
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(model_.Limit());
        case EM_GETMODIFY:
            return model_.Modified() ? 1 : 0;
        case EM_SETMODIFY:
            model_.SetModified(wParam != 0);
            return 0;
        case EM_GETLINECOUNT:
            return static_cast<LRESULT>(lines_.size());
        case EM_SCROLLCARET:
            ScrollCaretIntoView();
            return 1;
        case EM_SETREADONLY:
            SetReadOnly(wParam != 0);
            return 1;
        case EM_SETPASSWORDCHAR:
            SetPasswordChar(static_cast<char16_t>(wParam));
            return 0;
        case EM_GETPASSWORDCHAR:
            return passwordChar_;
        default:
            return TextControl::Handle(message, wParam, lParam);
    }
}

// The width decides where lines wrap and the height how many are visible, so both the lines and
// the scroll position are renewed.
void EditControl::Resized(int /*width*/, int /*height*/) {
    Relayout();
    ScrollToCaret();
    InvalidateWhole();
}

// Only resets the state of a press in progress, on the text or on the bar; unlike MouseUp it does
// not release the capture itself.
void EditControl::PressEnded() {
    dragging_ = false;
    if (HasBar()) {
        bar_.Cancel(window_);
    }
}

}  // namespace

// CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to be sent at all; without it a double click would
// arrive as two presses and select no word.
bool RegisterEditClass() { return RegisterWindowObjectClass<EditControl>(kEditClass, CS_DBLCLKS); }

}  // namespace ce
