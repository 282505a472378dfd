// The playlist's list view at 480 x 640 and 192 dpi: an owner-data, owner-drawn list of 100,000
// rows whose parent draws each row through WM_DRAWITEM, reading its text back through the list
// (a text request per row) and drawing it with DrawText. Measured: a page scroll with the
// repaint it causes, and a selection step (two rows repainted). Goal: the page under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/controls/list_view.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/ui.h"

namespace {

using namespace ce;

// The list is told this count and the page scroll tests its end against it, so both must keep
// using the one constant.
constexpr int kRows = 100000;
constexpr int kListId = 2008;
// Shared by both benchmarks and set once by MakeWindows, so the scroll position and selection left
// by one run are still there when the next begins.
HWND list = nullptr;

// No row text is stored: it is made from the index on request, so row 100 reads "Artist 3 - Song
// title number 100" (100 % 97 is 3). Painting a row nests calls: the list sends WM_DRAWITEM here,
// the handler asks the list for the text, and the list, holding none, comes back here with
// LVN_GETDISPINFO before the drawing goes on.
LRESULT ParentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
        if (info->hdr.code == LVN_GETDISPINFO && (info->item.mask & LVIF_TEXT) && info->item.cchTextMax > 0) {
            const std::u16string text = u"Artist " + FromUtf8(std::to_string(info->item.iItem % 97)) +
                                        u" - Song title number " + FromUtf8(std::to_string(info->item.iItem));
            CopyWide(info->item.pszText, static_cast<std::size_t>(info->item.cchTextMax), text);
        }
        return 0;
    }
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        char16_t text[260];
        LVITEM request{};
        request.pszText = text;
        request.cchTextMax = 260;
        SendMessage(item->hwndItem, LVM_GETITEMTEXT, item->itemID, reinterpret_cast<LPARAM>(&request));
        // Made when the first row is drawn and kept for the life of the process, so later rows do
        // not pay for creating brushes.
        static const HBRUSH normal = CreateSolidBrush(RGB(20, 20, 40));
        static const HBRUSH selected = CreateSolidBrush(RGB(247, 202, 139));
        FillRect(item->hDC, &item->rcItem, (item->itemState & ODS_SELECTED) ? selected : normal);
        // The device context belongs to the list, so the colour and mode changed here are put back
        // before returning.
        const COLORREF previousText = SetTextColor(item->hDC, RGB(230, 230, 230));
        const int previousMode = SetBkMode(item->hDC, TRANSPARENT);
        RECT rect = item->rcItem;
        DrawText(item->hDC, text, -1, &rect, DT_SINGLELINE);
        SetBkMode(item->hDC, previousMode);
        SetTextColor(item->hDC, previousText);
        return 1;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The player's window and its playlist control, made once.
void MakeWindows() {
    if (list != nullptr) {
        return;
    }
    // Comes first, so that the metrics read and the windows made below see 192 dpi.
    SetScreenDpi(192, 192);
    RegisterListViewClass();
    WNDCLASS windowClass;
    windowClass.procedure = ParentProcedure;
    windowClass.className = u"ListViewBenchParent";
    RegisterClass(&windowClass);
    const int width = Screen::kDefaultWidth;
    const int height = Screen::kDefaultHeight;
    HWND parent = CreateWindowEx(0, windowClass.className, u"", WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                                 nullptr, nullptr);
    list = CreateWindowEx(0, kListViewClass.data(), u"",
                          WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                              LVS_OWNERDRAWFIXED | LVS_OWNERDATA,
                          0, 0, width, height, parent, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kListId)),
                          nullptr, nullptr);
    // The column leaves room for the vertical scroll bar and both borders, so a row does not run
    // under the bar.
    LVCOLUMN column{
        LVCF_TEXT | LVCF_WIDTH,         0, width - GetSystemMetrics(SM_CXVSCROLL) - 2 * GetSystemMetrics(SM_CXBORDER),
        const_cast<char16_t*>(u"Name"), 0, 0};
    SendMessage(list, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&column));
    SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    SendMessage(list, LVM_SETITEMCOUNT, kRows, 0);
    SetFocus(list);
    // Paints what is pending now, so the first paint stays out of the measured loops.
    UpdateWindow(parent);
    UpdateWindow(list);
}

void PageScrollAndRepaint(benchmark::State& state) {
    MakeWindows();
    const int page = static_cast<int>(SendMessage(list, LVM_GETCOUNTPERPAGE, 0, 0));
    for (auto _ : state) {
        // With 20 rows to a page, a top index of 99,980 gives 99,980 + 20 = 100,000, so the next
        // step jumps to the top instead of scrolling against the end, where nothing would be
        // repainted.
        const bool atEnd = SendMessage(list, LVM_GETTOPINDEX, 0, 0) + page >= kRows;
        SendMessage(list, WM_VSCROLL, atEnd ? SB_TOP : SB_PAGEDOWN, 0);
        // Scrolling only marks the area as invalid; this call paints it at once, inside the timed
        // iteration.
        UpdateWindow(list);
    }
    state.counters["rows_per_page"] = page;
}
BENCHMARK(PageScrollAndRepaint)->Unit(benchmark::kMillisecond);

void SelectionStepAndRepaint(benchmark::State& state) {
    MakeWindows();
    // The library may call this function several times with growing iteration counts, so each call
    // starts again from row 0, selected and in view.
    LVITEM item{};
    item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessage(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
    SendMessage(list, LVM_ENSUREVISIBLE, 0, 0);
    UpdateWindow(list);
    // Steps 0 to 3 go down from row 0 to row 4 and steps 4 to 7 go back up, so the pattern repeats
    // after eight steps.
    int step = 0;
    for (auto _ : state) {
        // Down through one page and back up, so the list never scrolls.
        SendMessage(list, WM_KEYDOWN, (step++ / 4) % 2 == 0 ? VK_DOWN : VK_UP, 0);
        UpdateWindow(list);
    }
}
BENCHMARK(SelectionStepAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
