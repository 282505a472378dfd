// Statics as the dialogs use them: lines and tabs, alignment, the colour message's answer (the
// title label), icons from resources, taps passed to the parent, SS_NOTIFY, and painting taken
// over by a subclass.
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/built_in_resources.h"
#include "tests/platform/controls/basic/control_test.h"

namespace {

using controltest::Command;
using Commands = std::vector<Command>;

constexpr ce::RECT kPlace{10, 10, 210, 90};

// Fixture that judges a static mostly by its pixels: tests create controls with MakeStatic and
// then measure the ink inside the rectangle they gave it.
class Static : public controltest::ControlTest {
protected:
    // The id also goes into the window name, so several statics in one test are told apart by it.
    // Messages are pumped before the handle is returned, so a caller can look at the pixels at
    // once.
    ce::HWND MakeStatic(const char16_t* text, std::uint32_t style, int id = 1079, ce::RECT place = kPlace) {
        ce::HWND label = Control(ce::kStaticClass, "static" + std::to_string(id), text, style, place, id);
        EXPECT_NE(label, nullptr);
        uitest::Pump();
        return label;
    }

    // The runs of rows holding ink: one per line of text.
    static int LinesDrawn(ce::RECT rect) {
        const std::vector<int> rows = DarkRows(rect);
        int lines = rows.empty() ? 0 : 1;
        // A new line is counted wherever the row numbers jump: rows 12, 13, 14, 20, 21 give two
        // lines. This needs the rows in ascending order, and an empty row inside a line of text
        // would split it in two.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            lines += rows[i] > rows[i - 1] + 1 ? 1 : 0;
        }
        return lines;
    }

    // The leftmost and rightmost columns holding dark pixels.
    static std::pair<int, int> InkColumns(ce::RECT rect) {
        // The bounds start crossed over, so a rectangle without ink gives a left greater than its
        // right: 210 and 9 for kPlace.
        int left = rect.right;
        int right = rect.left - 1;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (IsDark(Pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return {left, right};
    }
};

TEST_F(Static, LineBreaksAndTabs) {
    MakeStatic(u"Буфер: 10\nЗаполнено: 5\nБлоков: 3", ce::SS_LEFT);
    EXPECT_EQ(LinesDrawn(kPlace), 3);

    constexpr ce::RECT kSpaced{10, 100, 210, 130};
    constexpr ce::RECT kTabbed{10, 140, 210, 170};
    MakeStatic(u"a b", ce::SS_LEFT, 1, kSpaced);
    MakeStatic(u"a\tb", ce::SS_LEFT, 2, kTabbed);
    // Only the last inked columns are compared: the tab has to carry the b more than 10 pixels
    // further than a blank does.
    EXPECT_GT(InkColumns(kTabbed).second, InkColumns(kSpaced).second + 10);
}

TEST_F(Static, WordWrapAndAlignment) {
    MakeStatic(u"Нажмите, чтобы установить шрифт текста, и посмотрите", ce::SS_CENTER, 1066, {10, 10, 110, 90});
    // How many lines the text takes in 100 pixels depends on the glyph widths, so only a minimum
    // is checked.
    EXPECT_GE(LinesDrawn({10, 10, 110, 90}), 2);

    struct Case {
        std::uint32_t style;
        int expectedCentre;
    };
    const Case cases[] = {{ce::SS_LEFT, 30}, {ce::SS_CENTER, 110}, {ce::SS_RIGHT, 190}};
    int top = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const ce::RECT place{10, top, 210, top + 20};
        // top serves as the control's id as well as its position; 100, 130 and 160 keep the three
        // apart.
        MakeStatic(u"Выс", c.style, top, place);
        const auto [left, right] = InkColumns(place);
        // The place runs from 10 to 210, so centred ink has its middle near 110. Short text at
        // either edge has its middle about 20 pixels in, at 30 or 190, and the tolerance absorbs
        // the width of the word.
        EXPECT_NEAR((left + right) / 2, c.expectedCentre, 20);
        top += 30;
    }
}

TEST_F(Static, PrefixesUnlessNoPrefix) {
    constexpr ce::RECT kPlain{10, 10, 210, 30};
    constexpr ce::RECT kLiteral{10, 40, 210, 60};
    // Without SS_NOPREFIX a doubled ampersand stands for a single drawn one.
    MakeStatic(u"a&&b", ce::SS_LEFT, 1, kPlain);
    MakeStatic(u"a&&b", ce::SS_LEFT | ce::SS_NOPREFIX, 2, kLiteral);
    EXPECT_GT(InkColumns(kLiteral).second, InkColumns(kPlain).second + 3);  // both ampersands drawn
}

TEST_F(Static, TheColourMessageAnswerIsUsed) {
    const ce::HBRUSH white = reinterpret_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH));
    const ce::COLORREF highlight = ce::GetSysColor(ce::COLOR_HIGHLIGHT);
    // The handler captures title by reference and is installed before the control exists. Messages
    // sent during creation find it null and get no answer; the painting done in Pump finds it set.
    ce::HWND title = nullptr;
    uitest::handler = [&](ce::HWND, ce::UINT message, ce::WPARAM wParam,
                          ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
        // wParam carries the device context to set up and lParam the control that asks. The brush
        // returned fills the background; an empty result leaves the message to the default
        // handling.
        if (message == ce::WM_CTLCOLORSTATIC && reinterpret_cast<ce::HWND>(lParam) == title) {
            const auto dc = reinterpret_cast<ce::HDC>(wParam);
            ce::SetTextColor(dc, highlight);
            ce::SetBkMode(dc, ce::TRANSPARENT);
            return reinterpret_cast<ce::LRESULT>(white);
        }
        return std::nullopt;
    };
    constexpr ce::RECT kTitle{10, 10, 210, 30};
    constexpr ce::RECT kOther{10, 40, 210, 60};
    title = Control(ce::kStaticClass, "title", u"Эффекты", ce::SS_LEFT, kTitle, 1029);
    Control(ce::kStaticClass, "other", u"Эффекты", ce::SS_LEFT, kOther, 1030);
    uitest::Pump();
    // Two pixels in from the bottom right corner is clear of the left-aligned word, so this reads
    // the background brush.
    EXPECT_EQ(Pixel(kTitle.right - 2, kTitle.bottom - 2), ce::RGB(255, 255, 255));
    EXPECT_GT(CountPixels(kTitle, highlight), 5);
    EXPECT_EQ(CountPixels(kTitle, ce::RGB(0, 0, 0)), 0);
    // Without an answer: the static colours of the system.
    EXPECT_EQ(Pixel(kOther.right - 2, kOther.bottom - 2), ce::GetSysColor(ce::COLOR_STATIC));
    EXPECT_GT(CountDark(kOther), 5);
}

TEST_F(Static, IconsComeFromTheTemplateTextOrTheMessage) {
    RegisterBuiltInResources();
    constexpr ce::RECT kIconPlace{10, 10, 50, 50};
    // For SS_ICON the text is a resource number behind a hash sign and is not drawn, hence the
    // registration of the resources first.
    ce::HWND icon = MakeStatic(u"#103", ce::SS_ICON, 1, kIconPlace);
    const auto shown = reinterpret_cast<ce::HICON>(ce::SendMessage(icon, ce::STM_GETICON, 0, 0));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(ce::GetIconSize(shown).cx, ce::GetSystemMetrics(ce::SM_CXICON));
    const ce::COLORREF background = ce::GetSysColor(ce::COLOR_STATIC);
    // Whatever differs from the background in the 40 by 40 place counts as part of the icon.
    const int drawn = 40 * 40 - CountPixels(kIconPlace, background);
    EXPECT_GT(drawn, 100);

    // The icon given back stays shared: a second static with the same number shows the same one.
    EXPECT_EQ(ce::SendMessage(MakeStatic(u"#103", ce::SS_ICON, 2, {60, 10, 100, 50}), ce::STM_GETICON, 0, 0),
              reinterpret_cast<ce::LRESULT>(shown));
    // STM_SETICON returns the icon it replaces. Setting 0 leaves the static without one, so after
    // the repaint all 1600 pixels are background.
    EXPECT_EQ(ce::SendMessage(icon, ce::STM_SETICON, 0, 0), reinterpret_cast<ce::LRESULT>(shown));
    uitest::Pump();
    EXPECT_EQ(CountPixels(kIconPlace, background), 40 * 40);
    // A number without a resource still creates the window; it just has no icon to report.
    EXPECT_EQ(ce::SendMessage(MakeStatic(u"#9999", ce::SS_ICON, 3, {110, 10, 150, 50}), ce::STM_GETICON, 0, 0), 0);
}

TEST_F(Static, TapsGoThroughUnlessItNotifies) {
    ce::HWND label = MakeStatic(u"label", ce::SS_LEFT, 1, {10, 10, 110, 40});
    ce::HWND notifying = MakeStatic(u"tap me", ce::SS_CENTER | ce::SS_NOTIFY, 1066, {10, 50, 110, 80});
    // HTTRANSPARENT makes the search for the tapped window go on beneath the label, which is how
    // the parent receives the tap.
    EXPECT_EQ(ce::SendMessage(label, ce::WM_NCHITTEST, 0, 0), ce::HTTRANSPARENT);
    EXPECT_EQ(ce::SendMessage(notifying, ce::WM_NCHITTEST, 0, 0), ce::HTCLIENT);
    uitest::received.clear();
    Tap({60, 65});
    uitest::Pump();
    EXPECT_EQ(TakeCommands(), (Commands{{1066, ce::STN_CLICKED}}));

    Tap({60, 25});
    uitest::Pump();
    const auto reached =
        std::count_if(uitest::received.begin(), uitest::received.end(), [&](const uitest::Received& entry) {
            // The coordinates are those of the parent's client area. Had the label at 10, 10 taken
            // the tap, they would read 50 and 15.
            return entry.window == parent_ && entry.message == ce::WM_LBUTTONDOWN &&
                   ce::GET_X_LPARAM(entry.lParam) == 60 && ce::GET_Y_LPARAM(entry.lParam) == 25;
        });
    EXPECT_EQ(reached, 1);
}

// A window procedure is a plain function and cannot capture anything, so the procedure it replaced
// is kept here. It has to be set before RedPane forwards its first message.
ce::WNDPROC staticProcedure = nullptr;

// Takes only WM_PAINT and forwards everything else, so the static still stores its text.
// BeginPaint and EndPaint mark the area as painted; without them WM_PAINT would keep coming back.
ce::LRESULT RedPane(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_PAINT) {
        ce::PAINTSTRUCT paint;
        const ce::HDC dc = ce::BeginPaint(window, &paint);
        ce::RECT client;
        ce::GetClientRect(window, &client);
        const ce::HBRUSH red = ce::CreateSolidBrush(ce::RGB(255, 0, 0));
        ce::FillRect(dc, &client, red);
        ce::DeleteObject(red);
        ce::EndPaint(window, &paint);
        return 0;
    }
    return ce::CallWindowProc(staticProcedure, window, message, wParam, lParam);
}

TEST_F(Static, ASubclassTakesThePaintingOver) {
    ce::HWND pane = MakeStatic(u"lyrics", ce::SS_LEFT, 1);
    staticProcedure = reinterpret_cast<ce::WNDPROC>(
        ce::SetWindowLongPtr(pane, ce::GWLP_WNDPROC, reinterpret_cast<ce::LONG_PTR>(&RedPane)));
    ce::SetWindowText(pane, u"new text");  // repaints, now through the subclass
    uitest::Pump();
    EXPECT_EQ(TextOf(pane), u"new text");
    // The whole of kPlace, 200 by 80, must be red: any drawing by the static itself would lower
    // the count.
    EXPECT_EQ(CountPixels(kPlace, ce::RGB(255, 0, 0)), 200 * 80);
}

TEST_F(Static, SettingTheTextRepaints) {
    ce::HWND label = MakeStatic(u"", ce::SS_LEFT);
    // Empty text leaves no ink, so the dark pixels found later can only come from the repaint
    // after SetWindowText.
    EXPECT_EQ(CountDark(kPlace), 0);
    ce::SetWindowText(label, u"Информация о буфере");
    uitest::Pump();
    EXPECT_GT(CountDark(kPlace), 10);
}

}  // namespace
