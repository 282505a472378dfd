// The playlist control's list view: its creation, colours and column, the notifications it
// answers, the row drawing and the held tap's popup menu.
#include "lyrics/playlist_control.h"
#include "platform/ui/ui.h"

#include <algorithm>
#include <utility>

#include "lyrics/playlist_row_text.h"
#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/controls/common_controls.h"
#include "platform/gfx/gdi.h"
#include "platform/res/resources.h"
#include "platform/res/styles.h"
#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/system_metrics.h"
#include "resources/control_ids.h"
#include "resources/menu_ids.h"
#include "resources/string_ids.h"

// Only stores its arguments. The list window stays null until Create, and until then OnNotify and
// OnDrawItem turn everything away.
PlaylistControl::PlaylistControl(ce::HWND owner, Playlist& playlist, const MainSkin& skin,
                                 std::function<void(int row)> playRow)
    : owner_(owner), playlist_(playlist), skin_(skin), playRow_(std::move(playRow)) {}

ce::LRESULT PlaylistControl::SendList(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) const {
    return ce::SendMessage(list_, message, wParam, lParam);
}

// The class must be registered before the window is made, and the column must exist before
// FitColumn can set its width. SyncCount comes last and takes in entries the playlist already
// holds.
bool PlaylistControl::Create(const ce::RECT& place) {
    if (!ce::RegisterListViewClass()) return false;
    // LVS_OWNERDATA makes the list ask for its texts through LVN_GETDISPINFO, and
    // LVS_OWNERDRAWFIXED makes it send WM_DRAWITEM to the owner for its rows. Without WS_VISIBLE
    // the list starts hidden.
    constexpr std::uint32_t kStyle = ce::WS_CHILD | ce::WS_BORDER | ce::LVS_REPORT | ce::LVS_NOCOLUMNHEADER |
                                     ce::LVS_SINGLESEL | ce::LVS_SHOWSELALWAYS | ce::LVS_OWNERDRAWFIXED |
                                     ce::LVS_OWNERDATA;
    list_ = ce::CreateWindowEx(0, ce::kListViewClass.data(), u"", kStyle, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, owner_,
                               reinterpret_cast<ce::HMENU>(static_cast<std::uintptr_t>(kControlMainPlaylist)), nullptr,
                               nullptr);
    if (list_ == nullptr) return false;
    // The text is copied because pszText needs a writable pointer. The header row is switched off,
    // but a report view shows its items only once it has a column.
    std::u16string title(ce::ResourceText(kStringTitleColumn));
    ce::LVCOLUMN column{};
    column.mask = ce::LVCF_TEXT | ce::LVCF_WIDTH;
    column.pszText = title.data();
    SendList(ce::LVM_INSERTCOLUMN, 0, reinterpret_cast<ce::LPARAM>(&column));
    SendList(ce::LVM_SETEXTENDEDLISTVIEWSTYLE, ce::LVS_EX_FULLROWSELECT, ce::LVS_EX_FULLROWSELECT);
    ApplySkinColors();
    FitColumn();
    SyncCount();
    return true;
}

void PlaylistControl::ApplySkinColors() {
    SendList(ce::LVM_SETBKCOLOR, 0, static_cast<ce::LPARAM>(skin_.GetListColor(kListColorPlaylistBack)));
    SendList(ce::LVM_SETTEXTCOLOR, 0, static_cast<ce::LPARAM>(skin_.GetListColor(kListColorPlaylistText)));
    ce::InvalidateRect(list_, nullptr, true);
}

void PlaylistControl::FitColumn() {
    ce::RECT client{};
    ce::GetClientRect(list_, &client);
    // The scroll bar's width is taken off whether or not the bar shows, so the column need not
    // change when it appears. A client width of 200, a bar of 13 and a border of 1 give 200 - 13 -
    // 2 = 185.
    const int width = client.right - ce::GetSystemMetrics(ce::SM_CXVSCROLL) - 2 * ce::GetSystemMetrics(ce::SM_CXBORDER);
    SendList(ce::LVM_SETCOLUMNWIDTH, 0, std::max(0, width));
}

std::optional<ce::LRESULT> PlaylistControl::OnNotify(const ce::NMHDR* header) {
    if (header == nullptr || list_ == nullptr || header->hwndFrom != list_) return std::nullopt;
    // Each record begins with an NMHDR, and the code tells which larger record it really is, so a
    // cast is valid only under its own case.
    switch (header->code) {
        case ce::LVN_GETDISPINFO:
            // The record is the list's own, lent for the answer.
            AnswerRowText(*reinterpret_cast<ce::NMLVDISPINFO*>(const_cast<ce::NMHDR*>(header)));
            return 0;
        case ce::LVN_BEGINDRAG:
            BeginDrag(reinterpret_cast<const ce::NMLISTVIEW*>(header)->iItem);
            return 0;
        case ce::GN_CONTEXTMENU:
            ShowContextMenu(*reinterpret_cast<const ce::NMRGINFO*>(header));
            return 0;
        case ce::LVN_KEYDOWN:
            return OnListKey(reinterpret_cast<const ce::NMLVKEYDOWN*>(header)->wVKey) ? 1 : 0;
        case ce::NM_DBLCLK:
            // The row comes from the selection, not from the notification; with no row selected
            // nothing is played.
            if (const int row = SelectedRow(); row != -1 && playRow_) playRow_(row);
            return 0;
        default:
            return std::nullopt;
    }
}

bool PlaylistControl::OnListKey(int key) {
    // A negative key state means the key is down. The close is posted, not sent, so the owner
    // handles it after this notification has returned to the list.
    if (key == 'Q' && ce::GetKeyState(ce::VK_CONTROL) < 0) {
        ce::PostMessage(owner_, ce::WM_CLOSE, 0, 0);
        return true;
    }
    if (key != ce::VK_DOWN && key != ce::VK_UP) return false;
    const int count = static_cast<int>(SendList(ce::LVM_GETITEMCOUNT));
    const int selected = SelectedRow();
    const bool down = key == ce::VK_DOWN;
    // With 5 rows, down on row 4 selects row 0. Answering true matters here: the list would
    // otherwise handle the same key and move on to row 1. A list of one row has nowhere to wrap
    // to.
    if (count >= 2 && selected == (down ? count - 1 : 0)) {
        Select(down ? 0 : count - 1, true);
        return true;
    }
    if (selected != -1) {
        // The notice comes before the list moves its selection. Down on row 3 brings row 5 into
        // view, then the list itself goes to row 4, leaving one more row visible ahead. A selected
        // row implies a count of at least 1, so the clamp's bounds are in order.
        const int shown = std::clamp(selected + (down ? 2 : -2), 0, count - 1);
        SendList(ce::LVM_ENSUREVISIBLE, static_cast<ce::WPARAM>(shown), false);
    }
    return false;
}

void PlaylistControl::AnswerRowText(ce::NMLVDISPINFO& info) {
    ce::LVITEM& item = info.item;
    if ((item.mask & ce::LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    const PlaylistEntry* entry = playlist_.Entry(item.iItem);
    // A row the playlist has no entry for leaves the list's buffer untouched.
    if (entry == nullptr) return;
    ce::CopyWide(item.pszText, static_cast<std::size_t>(item.cchTextMax), PlaylistRowText(*entry));
    if ((item.mask & ce::LVIF_IMAGE) != 0) item.iImage = 0;
}

bool PlaylistControl::OnDrawItem(const ce::DRAWITEMSTRUCT* item) {
    if (item == nullptr || list_ == nullptr || item->CtlType != ce::ODT_LISTVIEW || item->hwndItem != list_) {
        return false;
    }
    char16_t text[ce::kMaxPath] = {};
    ce::LVITEM request{};
    request.pszText = text;
    request.cchTextMax = ce::kMaxPath;
    // The list holds no text, so this request comes back to the owner as LVN_GETDISPINFO and is
    // filled in by AnswerRowText while the message is still being sent. The buffer starts zeroed,
    // so an unanswered request draws an empty row.
    SendList(ce::LVM_GETITEMTEXT, item->itemID, reinterpret_cast<ce::LPARAM>(&request));

    const bool selected = (item->itemState & ce::ODS_SELECTED) != 0;
    const ce::HBRUSH fill = ce::CreateSolidBrush(selected ? kPlaylistSelectedRowColor : skin_.GetColor(kColorDisp));
    ce::FillRect(item->hDC, &item->rcItem, fill);
    ce::DeleteObject(fill);
    // Selected rows differ only in their fill; the text colour is the same for all. The old colour
    // and mode are put back because the device context belongs to the list.
    const ce::COLORREF oldText = ce::SetTextColor(item->hDC, skin_.GetListColor(kListColorPlaylistText));
    const int oldMode = ce::SetBkMode(item->hDC, ce::TRANSPARENT);
    // A little room from the list's border.
    ce::RECT area = item->rcItem;
    area.left += ce::ScaleX(2);
    // DT_NOPREFIX keeps an ampersand in a title as a character instead of turning it into an
    // underline.
    ce::DrawText(item->hDC, text, -1, &area, ce::DT_LEFT | ce::DT_TOP | ce::DT_SINGLELINE | ce::DT_NOPREFIX);
    ce::SetBkMode(item->hDC, oldMode);
    ce::SetTextColor(item->hDC, oldText);
    return true;
}

void PlaylistControl::ShowContextMenu(const ce::NMRGINFO& gesture) {
    const int selected = static_cast<int>(SendList(ce::LVM_GETSELECTEDCOUNT));
    // The popup menu runs its own message loop, so another held tap can arrive while it is open;
    // the flag stops a second menu from opening over the first.
    if (selected == 0 || menuShown_) return;
    const ce::HMENU menu = ce::LoadMenu(nullptr, kMenuPopups);
    if (menu == nullptr) return;
    const ce::HMENU popup = ce::GetSubMenu(menu, selected == 1 ? kPopupOneSelected : kPopupSeveralSelected);
    menuShown_ = true;
    // Returns once the menu has closed. The choice is not returned here but reaches the owner as a
    // command message.
    ce::TrackPopupMenuEx(popup, ce::TPM_LEFTALIGN | ce::TPM_TOPALIGN, gesture.ptAction.x, gesture.ptAction.y, owner_,
                         nullptr);
    menuShown_ = false;
    // The popup is a submenu of the loaded menu and is destroyed with it.
    ce::DestroyMenu(menu);
}
