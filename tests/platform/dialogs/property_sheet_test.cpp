// The property sheet, driven from a timer inside its modal loop: pages made on first display only,
// the order of the page notifications on switching, OK and Cancel, a page that refuses to be left,
// the version callback that puts the tabs at the bottom, the size that follows the sheet, failures.
#include "platform/dialogs/property_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/controls/button_control.h"
#include "platform/controls/tab_control.h"
#include "platform/shell/work_area.h"
#include "tests/platform/controls/bars/bar_test.h"

namespace {

using Strings = std::vector<std::string>;

// Runs a three-page property sheet and checks the order in which it calls back. The page procedure
// and the sheet callback are plain functions, so they share their state with the tests through
// globals: they append to events, record window handles and sizes, and read the variables that
// make a page refuse. Script steps act on the sheet inside its modal loop and compare Recent with
// the expected calls. SetUp resets the globals but not the mark seen_, so a test that uses Recent
// first sets seen_ to 0.
constexpr int kParamBase = 10;  // the caller's parameter of page i is kParamBase + i

constexpr ce::DialogItem kPageItems[] = {
    {ce::kButtonClass, u"Флажок", 300, 4, 4, 80, 10,
     ce::WS_CHILD | ce::WS_VISIBLE | ce::WS_TABSTOP | ce::BS_AUTOCHECKBOX},
};
constexpr std::uint32_t kPageStyle = ce::WS_CHILD | ce::WS_CAPTION | ce::DS_SETFONT | ce::DS_CONTROL;
// The pages differ only in their titles, which is enough to tell which one lends its title to a
// sheet without a caption.
constexpr ce::DialogTemplate kPages[] = {
    {0, u"Первая", kPageStyle, 0, 0, 0, 138, 136, {8, u"Sans"}, kPageItems},
    {0, u"Вторая", kPageStyle, 0, 0, 0, 138, 136, {8, u"Sans"}, kPageItems},
    {0, u"Третья", kPageStyle, 0, 0, 0, 138, 136, {8, u"Sans"}, kPageItems},
};

// What the pages and the sheet callback saw, in order.
Strings events;
// Indexed by page number. An entry stays null until the page gets WM_INITDIALOG, so null after a
// run means the page was never made.
std::vector<ce::HWND> pageWindows(3, nullptr);
// Set when the callback gets PSCB_INITIALIZED, so it stays null for a sheet that runs without the
// callback or fails earlier.
ce::HWND sheetWindow = nullptr;
int refusingPage = -1;  // answers PSN_KILLACTIVE with TRUE
int invalidPage = -1;  // answers PSN_APPLY with PSNRET_INVALID
int versionAnswer = ce::COMCTL32_VERSION;
// The client sizes each page was told by WM_SIZE, newest last.
std::vector<ce::SIZE> sizes[3];

// Turns a window into "p0" to "p2" for the event list, or "?" for one that is not recorded, as a
// page is before its WM_INITDIALOG.
std::string Name(ce::HWND page) {
    for (std::size_t index = 0; index < pageWindows.size(); ++index) {
        if (pageWindows[index] == page) {
            return "p" + std::to_string(index);
        }
    }
    return "?";
}

ce::INT_PTR PageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM, ce::LPARAM lParam) {
    switch (message) {
        case ce::WM_INITDIALOG: {
            const auto* record = reinterpret_cast<const ce::PROPSHEETPAGE*>(lParam);
            // The page number travels in the record's parameter: 12 minus the base 10 is page 2.
            // This also checks that the sheet hands over the caller's record data.
            const auto index = static_cast<std::size_t>(record->lParam - kParamBase);
            // Stored before Name is called, which would otherwise give "?".
            pageWindows[index] = page;
            events.push_back(Name(page) + " INIT");
            return 1;
        }
        case ce::WM_SIZE:
            // A size may arrive before WM_INITDIALOG, when the page has no number yet; it is
            // ignored.
            if (Name(page) != "?") {
                // The digit of the name is the index: "p2" gives 2. The low word is the width, the
                // high word the height.
                sizes[Name(page)[1] - '0'].push_back(ce::SIZE{ce::LOWORD(lParam), ce::HIWORD(lParam)});
            }
            return 0;
        case ce::WM_NOTIFY: {
            const auto* notice = reinterpret_cast<const ce::PSHNOTIFY*>(lParam);
            EXPECT_EQ(notice->hdr.hwndFrom, ce::GetParent(page));
            switch (notice->hdr.code) {
                case ce::PSN_SETACTIVE:
                    events.push_back(Name(page) + " SETACTIVE");
                    return 1;
                case ce::PSN_KILLACTIVE:
                    events.push_back(Name(page) + " KILLACTIVE");
                    // A dialog procedure passes a notification's answer through DWLP_MSGRESULT,
                    // and returning 1 only says that it was handled. The comparison gives 1, a
                    // refusal, for the refusing page; with -1 it looks for "p-1", which no page is
                    // called.
                    ce::SetWindowLongPtr(page, ce::DWLP_MSGRESULT, Name(page) == "p" + std::to_string(refusingPage));
                    return 1;
                case ce::PSN_APPLY:
                    events.push_back(Name(page) + " APPLY");
                    // Zero accepts the apply; PSNRET_INVALID keeps the sheet open.
                    ce::SetWindowLongPtr(page, ce::DWLP_MSGRESULT,
                                         Name(page) == "p" + std::to_string(invalidPage) ? ce::PSNRET_INVALID : 0);
                    return 1;
                case ce::PSN_RESET:
                    events.push_back(Name(page) + " RESET");
                    return 1;
                default:
                    return 0;
            }
        }
        default:
            return 0;
    }
}

// Records the sheet's own milestones. Its answer to PSCB_GETVERSION is the one that matters to the
// layout: the tabs go to the bottom for COMCTL32_VERSION and to the top for 0.
int SheetCallback(ce::HWND sheet, ce::UINT message, ce::LPARAM lParam) {
    switch (message) {
        case ce::PSCB_GETVERSION:
            events.push_back("GETVERSION");
            return versionAnswer;
        case ce::PSCB_PRECREATE:
            EXPECT_NE(lParam, 0);
            events.push_back("PRECREATE");
            return 0;
        case ce::PSCB_INITIALIZED:
            sheetWindow = sheet;
            events.push_back("INITIALIZED");
            return 0;
        default:
            return 0;
    }
}

class PropertySheet : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        ASSERT_TRUE(ce::RegisterButtonClass());
        owner_ = MakeParent();
        events.clear();
        // Handles of an earlier test's sheet must not be taken for pages of this one.
        pageWindows.assign(3, nullptr);
        sheetWindow = nullptr;
        refusingPage = -1;
        invalidPage = -1;
        versionAnswer = ce::COMCTL32_VERSION;
        for (std::vector<ce::SIZE>& pageSizes : sizes) {
            pageSizes.clear();
        }
        for (int index = 0; index < 3; ++index) {
            ce::PROPSHEETPAGE& page = pages_[index];
            page.dwFlags = ce::PSP_DLGINDIRECT;
            page.pResource = &kPages[index];
            page.pfnDlgProc = PageProcedure;
            page.lParam = kParamBase + index;
        }
        // PSH_PROPSHEETPAGE says that ppsp points to an array of page records; without it the
        // sheet fails, as the last test shows.
        header_.dwFlags = ce::PSH_PROPSHEETPAGE | ce::PSH_USECALLBACK;
        header_.hwndParent = owner_;
        header_.pszCaption = u"Функции";
        header_.nPages = 3;
        header_.ppsp = pages_;
        header_.pfnCallback = SheetCallback;
    }

    // Runs the sheet with the script's steps and checks every step ran.
    ce::INT_PTR Run(bartest::Script& script) {
        script.Start();
        const ce::INT_PTR result = ce::PropertySheet(&header_);
        EXPECT_TRUE(script.Finished());
        EXPECT_TRUE(ce::IsWindowEnabled(owner_));
        return result;
    }

    // Asks the sheet for its tab control through sheetWindow, so this and the helpers built on it
    // work only after the callback has seen PSCB_INITIALIZED.
    static ce::HWND Tabs() {
        return reinterpret_cast<ce::HWND>(ce::SendMessage(sheetWindow, ce::PSM_GETTABCONTROL, 0, 0));
    }

    // The rectangle is in the tab control's client coordinates, which suits a tap aimed at that
    // control.
    static ce::RECT TabRect(int index) {
        ce::RECT rect{};
        ce::SendMessage(Tabs(), ce::TCM_GETITEMRECT, static_cast<ce::WPARAM>(index),
                        reinterpret_cast<ce::LPARAM>(&rect));
        return rect;
    }

    static void TapTab(int index) { bartest::Tap(Tabs(), bartest::Centre(TabRect(index))); }

    static ce::HWND CurrentPage() {
        return reinterpret_cast<ce::HWND>(ce::SendMessage(sheetWindow, ce::PSM_GETCURRENTPAGEHWND, 0, 0));
    }

    // The events since the last call.
    static Strings Recent() {
        // Takes the events from the mark to the end and then moves the mark, so each event is
        // returned once. The mark must not lie beyond the end of events.
        Strings recent(events.begin() + static_cast<std::ptrdiff_t>(seen_), events.end());
        seen_ = events.size();
        return recent;
    }

    ce::HWND owner_ = nullptr;
    ce::PROPSHEETPAGE pages_[3];
    ce::PROPSHEETHEADER header_;
    static inline std::size_t seen_ = 0;
};

TEST_F(PropertySheet, PagesAreMadeWhenFirstShownAndOkAppliesToEveryMadePage) {
    seen_ = 0;
    bartest::Script script(owner_);
    script.Then([this] {
        // The first page is made and activated before the sheet reports itself initialized.
        EXPECT_EQ(Recent(), (Strings{"GETVERSION", "PRECREATE", "p0 INIT", "p0 SETACTIVE", "INITIALIZED"}));
        EXPECT_FALSE(ce::IsWindowEnabled(owner_));
        EXPECT_TRUE(ce::IsWindowVisible(pageWindows[0]));
        TapTab(2);
    });
    script.Then([] {
        // The old page is asked to let go before the new one is made, so a refusal costs no page.
        EXPECT_EQ(Recent(), (Strings{"p0 KILLACTIVE", "p2 INIT", "p2 SETACTIVE"}));
        EXPECT_EQ(CurrentPage(), pageWindows[2]);
        EXPECT_FALSE(ce::IsWindowVisible(pageWindows[0]));
        TapTab(0);  // back to a page made before: shown again, not made again
    });
    script.Then([] {
        EXPECT_EQ(Recent(), (Strings{"p2 KILLACTIVE", "p0 SETACTIVE"}));
        bartest::Key(ce::VK_RETURN);
    });
    EXPECT_EQ(Run(script), 1);
    // OK first asks the current page to let go, then applies to the made pages in page order, the
    // hidden one included.
    EXPECT_EQ(Recent(), (Strings{"p0 KILLACTIVE", "p0 APPLY", "p2 APPLY"}));
    EXPECT_EQ(pageWindows[1], nullptr);  // never shown, never made
}

TEST_F(PropertySheet, CancelResetsEveryMadePageWithoutApplying) {
    seen_ = 0;
    // Starting on page 1 leaves page 0 unmade, so no event of p0 may appear in the list.
    header_.nStartPage = 1;
    bartest::Script script(owner_);
    script.Then([] { TapTab(2); });
    script.Then([] { bartest::Key(ce::VK_ESCAPE); });
    EXPECT_EQ(Run(script), 0);
    // Cancel does not ask the current page to let go: there is no "p2 KILLACTIVE" before the
    // resets.
    EXPECT_EQ(Recent(), (Strings{"GETVERSION", "PRECREATE", "p1 INIT", "p1 SETACTIVE", "INITIALIZED", "p1 KILLACTIVE",
                                 "p2 INIT", "p2 SETACTIVE", "p1 RESET", "p2 RESET"}));
}

TEST_F(PropertySheet, APageThatRefusesToBeLeftKeepsTheSheetOnIt) {
    seen_ = 0;
    refusingPage = 0;
    bartest::Script script(owner_);
    script.Then([] {
        // Drops the events of the opening, so that the next check sees only the tap.
        Recent();
        TapTab(1);
    });
    script.Then([] {
        // Page 1 has no INIT here, because the refusal came before it was made.
        EXPECT_EQ(Recent(), (Strings{"p0 KILLACTIVE"}));
        EXPECT_EQ(CurrentPage(), pageWindows[0]);
        EXPECT_EQ(ce::SendMessage(Tabs(), ce::TCM_GETCURSEL, 0, 0), 0);
        // Switching by message is refused like the tap, and the result 0 reports it.
        EXPECT_EQ(ce::SendMessage(sheetWindow, ce::PSM_SETCURSEL, 2, 0), 0);
        ce::PostMessage(sheetWindow, ce::WM_COMMAND, ce::IDOK, 0);  // the title-bar OK
    });
    script.Then([] {
        // OK needs the page to let go as well.
        EXPECT_EQ(Recent(), (Strings{"p0 KILLACTIVE", "p0 KILLACTIVE"}));
        refusingPage = -1;
        EXPECT_EQ(ce::SendMessage(sheetWindow, ce::PSM_SETCURSEL, 2, 0), 1);
        ce::PostMessage(sheetWindow, ce::WM_COMMAND, ce::IDOK, 0);
    });
    EXPECT_EQ(Run(script), 1);
    EXPECT_EQ(Recent(), (Strings{"p0 KILLACTIVE", "p2 INIT", "p2 SETACTIVE", "p2 KILLACTIVE", "p0 APPLY", "p2 APPLY"}));
    EXPECT_EQ(pageWindows[1], nullptr);
}

TEST_F(PropertySheet, AnInvalidApplyKeepsTheSheetOpenOnThatPage) {
    seen_ = 0;
    invalidPage = 0;
    bartest::Script script(owner_);
    script.Then([] { TapTab(1); });
    script.Then([] {
        Recent();
        ce::PostMessage(sheetWindow, ce::WM_COMMAND, ce::IDOK, 0);
    });
    script.Then([] {
        // Page 1 lets go, but page 0 is applied first and rejects. The round stops there, so page
        // 1 gets no APPLY, and the sheet returns to page 0.
        EXPECT_EQ(Recent(), (Strings{"p1 KILLACTIVE", "p0 APPLY", "p0 SETACTIVE"}));
        EXPECT_EQ(CurrentPage(), pageWindows[0]);
        invalidPage = -1;
        ce::PostMessage(sheetWindow, ce::WM_COMMAND, ce::IDOK, 0);
    });
    EXPECT_EQ(Run(script), 1);
    // The second OK starts over and applies to both pages from the first on.
    EXPECT_EQ(Recent(), (Strings{"p0 KILLACTIVE", "p0 APPLY", "p1 APPLY"}));
}

TEST_F(PropertySheet, TheVersionAnswerPutsTheTabsAtTheBottom) {
    struct Case {
        bool callback;
        int answer;
        bool bottom;
    };
    // The tabs move to the bottom only if the callback exists and answers with the version; an
    // answer of 0 and no callback at all both leave them at the top.
    for (const Case& entry : {Case{true, ce::COMCTL32_VERSION, true}, Case{true, 0, false}, Case{false, 0, false}}) {
        versionAnswer = entry.answer;
        header_.dwFlags = ce::PSH_PROPSHEETPAGE | (entry.callback ? ce::PSH_USECALLBACK : 0);
        header_.pszCaption = entry.callback ? u"Функции" : nullptr;
        bartest::Script script(owner_);
        script.Then([&entry] {
            // Reached through the page, since sheetWindow is not set in the case without a
            // callback.
            const ce::HWND sheet = ce::GetParent(pageWindows[0]);
            char16_t caption[32] = {};
            ce::GetWindowText(sheet, caption, 32);
            EXPECT_EQ(std::u16string(caption),
                      entry.callback ? u"Функции" : u"Первая");  // else the first page's title
            // Full screen between the bars.
            ce::RECT sheetRect;
            ce::RECT workArea;
            ce::GetWindowRect(sheet, &sheetRect);
            ce::SystemParametersInfo(ce::SPI_GETWORKAREA, 0, &workArea, 0);
            EXPECT_TRUE(ce::EqualRect(&sheetRect, &workArea));

            const ce::HWND tabs = reinterpret_cast<ce::HWND>(ce::SendMessage(sheet, ce::PSM_GETTABCONTROL, 0, 0));
            ce::RECT tab{};
            ce::SendMessage(tabs, ce::TCM_GETITEMRECT, 0, reinterpret_cast<ce::LPARAM>(&tab));
            // Maps the rectangle's two corners to screen coordinates, a null target meaning the
            // screen, so that it compares with the window rectangles.
            ce::MapWindowPoints(tabs, nullptr, reinterpret_cast<ce::POINT*>(&tab), 2);
            ce::RECT page;
            ce::GetWindowRect(pageWindows[0], &page);
            // Either way the page and the tab strip meet without a gap and together fill the
            // sheet's height.
            if (entry.bottom) {
                EXPECT_EQ(tab.bottom, sheetRect.bottom);
                EXPECT_EQ(page.top, sheetRect.top);
                EXPECT_EQ(page.bottom, tab.top);
            } else {
                EXPECT_EQ(tab.top, sheetRect.top);
                EXPECT_EQ(page.top, tab.bottom);
                EXPECT_EQ(page.bottom, sheetRect.bottom);
            }
            ce::PostMessage(sheet, ce::WM_CLOSE, 0, 0);  // closing is Cancel
        });
        EXPECT_EQ(Run(script), 0) << entry.answer;
        // The sheet is gone, so its handles are dropped before the next round records its own.
        pageWindows.assign(3, nullptr);
    }
}

TEST_F(PropertySheet, PagesFollowTheSheetsSize) {
    bartest::Script script(owner_);
    script.Then([] {
        ce::RECT area;
        ce::GetClientRect(pageWindows[0], &area);
        ASSERT_FALSE(sizes[0].empty());
        EXPECT_EQ(sizes[0].back().cx, area.right);
        EXPECT_EQ(sizes[0].back().cy, area.bottom);
        // The resize reaches the page before SetWindowPos returns, so the new size can be checked
        // in the same step. The page takes the full width of 300, while the tab strip takes part
        // of the height of 400.
        ce::SetWindowPos(sheetWindow, nullptr, 0, 0, 300, 400, ce::SWP_NOMOVE | ce::SWP_NOZORDER);
        EXPECT_EQ(sizes[0].back().cx, 300);
        EXPECT_LT(sizes[0].back().cy, 400);
        EXPECT_GT(sizes[0].back().cy, 300);
        TapTab(1);
    });
    script.Then([] {
        ASSERT_FALSE(sizes[1].empty());
        EXPECT_EQ(sizes[1].back().cx, 300);  // made at the size the sheet has now
        // Both pages share the same area, so their heights agree although page 1 did not exist
        // during the resize.
        EXPECT_EQ(sizes[1].back().cy, sizes[0].back().cy);
        ce::PostMessage(sheetWindow, ce::WM_COMMAND, ce::IDOK, 0);
    });
    EXPECT_EQ(Run(script), 1);
}

TEST_F(PropertySheet, FailsWithoutPagesOrWhenTheFirstPageCannotBeMade) {
    ce::PROPSHEETHEADER empty = header_;
    empty.nPages = 0;
    // These calls need no script, as each has to return -1 without entering a modal loop.
    EXPECT_EQ(ce::PropertySheet(&empty), -1);
    EXPECT_EQ(ce::PropertySheet(nullptr), -1);
    ce::PROPSHEETHEADER withoutPages = header_;
    withoutPages.dwFlags = ce::PSH_USECALLBACK;  // the pages must come as records
    EXPECT_EQ(ce::PropertySheet(&withoutPages), -1);

    // Without a template the first page cannot be made, and then the whole sheet fails.
    pages_[0].pResource = nullptr;
    EXPECT_EQ(ce::PropertySheet(&header_), -1);
    EXPECT_TRUE(ce::IsWindowEnabled(owner_));
    // Still null: the failure came before PSCB_INITIALIZED.
    EXPECT_EQ(sheetWindow, nullptr);
}

}  // namespace
