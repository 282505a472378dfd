// The scene's window: making the controls, laying them out on every WM_SIZE, drawing the script
// lines, and turning the controls' notifications into state lines.
#include "tools/gallery/scene.h"

#include <array>
#include <string_view>

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/controls/button_control.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/list_view.h"
#include "platform/controls/resource_icon.h"
#include "platform/controls/trackbar.h"
#include "platform/controls/tree_view.h"
#include "platform/controls/up_down.h"
#include "platform/gfx/gdi.h"
#include "platform/res/resources.h"
#include "platform/shell/hold_gesture.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/notify_icon.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/window_object.h"
#include "resources/icon_ids.h"
#include "resources/menu_ids.h"
#include "tools/gallery/showcase.h"
#include "tools/gallery/state_output.h"

namespace gallery {

namespace {

// Shows the host layer's controls in one window and reports what the user does to them. Create
// registers the class and makes the window, whose WM_CREATE makes and fills the controls, then
// adds the menu bar and the notification icon. Handle receives the window's messages and passes
// the controls' news to Command, Notify or Scrolled, which ask the control for its new value and
// report it. Layout keeps the computed rectangles in layout_, where Paint finds the place of the
// script lines, and both depend on the lineHeight_ measured when the controls are made.
constexpr char16_t kClassName[] = u"TavorinGallery";
// The notification icon sends its pointer events back under this number, with the mouse message in
// lParam.
constexpr ce::UINT kIconMessage = ce::WM_USER + 100;

// The order matters: Command subtracts kRadioOne to get the radio's index, and CreateControls
// numbers the buttons kPushButton + index, so the last five must follow the order of kButtonTexts.
enum Control : int {
    kLabel = 100,
    kCheck,
    kRadioOne,
    kRadioTwo,
    kEdit,
    kCombo,
    kList,
    kTree,
    kTrackbar,
    kBuddy,
    kUpDown,
    kPushButton,
    kDialogButton,
    kMenuButton,
    kMessageButton,
    kSheetButton,
};

// Index 3 becomes the control kPushButton + 3, which is kMessageButton; ReportLayouts names the
// buttons by the same indices.
constexpr std::array<const char16_t*, kButtonCount> kButtonTexts = {
    u"Кнопка", u"Диалог", u"Меню", u"Вопрос", u"Свойства",
};

// A lyrics line in each script; the Arabic one reads from the right.
struct ScriptLine {
    const char16_t* text;
    ce::UINT align;
};
constexpr std::array<ScriptLine, kScriptLines> kScriptTexts = {{
    {u"Sing with me until the morning", ce::DT_LEFT},
    {u"Пой со мной до самого утра", ce::DT_LEFT},
    {u"和我一起唱到天亮", ce::DT_LEFT},
    {u"غنِّ معي حتى الصباح", ce::DT_RIGHT},
    {u"ร้องเพลงกับฉันจนถึงเช้า", ce::DT_LEFT},
}};

constexpr std::array<const char16_t*, 6> kComboTexts = {
    u"Не повторять", u"Повторить все", u"Повторить 1 раз", u"Перемешать", u"Случайно", u"По порядку",
};

constexpr int kListRows = 36;
constexpr std::array<const char16_t*, 6> kSongTitles = {
    u"Утренний свет", u"Night Drive", u"夏の雨", u"Тишина", u"Echoes of Spring", u"Дорога домой",
};

struct Folder {
    const char16_t* name;
    std::array<const char16_t*, 3> children;  // null: none
};
constexpr std::array<Folder, 3> kFolders = {{
    {u"Музыка", {u"Рок", u"Джаз", u"Классика"}},
    {u"Списки", {u"Утро", u"Вечер", nullptr}},
    {u"Тексты песен", {u"LRC", nullptr, nullptr}},
}};

// CreateWindowEx takes a child's identifier in its menu parameter. The integer is widened to
// pointer size before the cast.
ce::HMENU ControlId(int identifier) { return reinterpret_cast<ce::HMENU>(static_cast<std::intptr_t>(identifier)); }

void Place(ce::HWND control, const ce::RECT& rect) {
    ce::MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, true);
}

ce::RECT ScreenRect(ce::HWND window) {
    ce::RECT rect{};
    ce::GetWindowRect(window, &rect);
    return rect;
}

// The buffer has one more unit than the text for the closing null, and the second resize cuts it
// off again: "abc" gets 4 units, GetWindowText returns 3, and 3 remain.
std::u16string WindowText(ce::HWND window) {
    std::u16string text(static_cast<std::size_t>(ce::GetWindowTextLength(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(ce::GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// createParams must point to a std::string. Create passes the address of its own parameter, which
// lives through the whole CreateWindowEx call.
Scene::Scene(ce::HWND window, const ce::CREATESTRUCT& create)
    : window_(window), screenshotOnExit_(*static_cast<const std::string*>(create.createParams)) {}

// Returns null if the class, the window or the menu bar can't be made; in the last case the window
// is destroyed first.
Scene* Scene::Create(std::string screenshotOnExit) {
    if (!ce::RegisterWindowObjectClass<Scene>(kClassName, ce::CS_DBLCLKS, ce::GetSysColorBrush(ce::COLOR_WINDOW))) {
        return nullptr;
    }
    // Between the task bar and the menu bar, each ScaleY(26) high.
    const int bar = ce::ScaleY(26);
    const int width = ce::GetSystemMetrics(ce::SM_CXSCREEN);
    const int height = ce::GetSystemMetrics(ce::SM_CYSCREEN);
    // With bars of 26 on a screen 320 high the window starts at 26 and is 268 high. WM_CREATE is
    // handled inside this call, so the controls exist by the time AddBars sets the focus.
    const ce::HWND window = ce::CreateWindowEx(0, kClassName, u"Галерея", ce::WS_VISIBLE, 0, bar, width,
                                               height - 2 * bar, nullptr, nullptr, nullptr, &screenshotOnExit);
    if (window == nullptr) {
        return nullptr;
    }
    Scene* scene = ce::WindowObject<Scene>(window);
    if (!scene->AddBars()) {
        ce::DestroyWindow(window);
        return nullptr;
    }
    return scene;
}

// Needs the finished window, as the bar and the icon both name it as their owner. Only a missing
// menu bar counts as failure.
bool Scene::AddBars() {
    ce::SHMENUBARINFO bar_info{};
    bar_info.cbSize = sizeof(bar_info);
    bar_info.hwndParent = window_;
    // With this flag nToolBarId is the identifier of a menu resource, not of a toolbar.
    bar_info.dwFlags = ce::SHCMBF_HMENU;
    bar_info.nToolBarId = kMenuMainBar;
    if (!ce::SHCreateMenuBar(&bar_info)) {
        return false;
    }
    // Kept so that Command can tell the bar's commands from those of the child controls.
    menuBar_ = bar_info.hwndMB;

    icon_ = ce::ResourceIcon(kIconProgram, ce::GetSystemMetrics(ce::SM_CXSMICON));
    ce::NOTIFYICONDATA notice{};
    notice.cbSize = sizeof(notice);
    notice.hWnd = window_;
    notice.uID = 1;
    notice.uFlags = ce::NIF_MESSAGE | ce::NIF_ICON | ce::NIF_TIP;
    notice.uCallbackMessage = kIconMessage;
    notice.hIcon = icon_;
    ce::CopyWide(notice.szTip, u"Галерея");
    ce::Shell_NotifyIcon(ce::NIM_ADD, &notice);
    ce::SetForegroundWindow(window_);
    ce::SetFocus(edit_);
    return true;
}

// Messages handled here return 0, apart from the colour requests, which return a brush; the rest
// go to DefWindowProc.
ce::LRESULT Scene::Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    switch (message) {
        case ce::WM_CREATE:
            CreateControls();
            return 0;
        case ce::WM_SIZE:
            Layout();
            return 0;
        case ce::WM_PAINT:
            Paint();
            return 0;
        case ce::WM_COMMAND:
            // The low word is the control or menu identifier, the high word the notification code,
            // and lParam the sending control, null for a menu command.
            Command(ce::LOWORD(wParam), ce::HIWORD(wParam), reinterpret_cast<ce::HWND>(lParam));
            return 0;
        case ce::WM_NOTIFY:
            Notify(reinterpret_cast<const ce::NMHDR*>(lParam));
            return 0;
        // The horizontal trackbar sends WM_HSCROLL and the up-down WM_VSCROLL; Scrolled tells them
        // apart by the window in lParam.
        case ce::WM_HSCROLL:
        case ce::WM_VSCROLL:
            Scrolled(reinterpret_cast<ce::HWND>(lParam));
            return 0;
        case ce::WM_LBUTTONUP: {
            // The macros keep the sign, so a release left of or above the window gives negative
            // coordinates. Drop expects a screen point, hence the conversion, and does nothing
            // when no drag is running.
            ce::POINT point{ce::GET_X_LPARAM(lParam), ce::GET_Y_LPARAM(lParam)};
            ce::ClientToScreen(window_, &point);
            drag_.Drop(point);
            return 0;
        }
        case ce::WM_CAPTURECHANGED:
            drag_.Cancel();
            return 0;
        // White behind labels and buttons, as in the device's dialogs.
        case ce::WM_CTLCOLORSTATIC:
        case ce::WM_CTLCOLORBTN:
            return reinterpret_cast<ce::LRESULT>(ce::GetStockObject(ce::WHITE_BRUSH));
        case kIconMessage:
            if (lParam == ce::WM_LBUTTONDOWN) {
                const ce::RECT icon = ScreenRect(window_);
                ShowPopupMenu(window_, {icon.right, icon.top});  // under the icons, kept on the screen
            }
            return 0;
        case ce::WM_CLOSE:
            Close();
            return 0;
        case ce::WM_DESTROY:
            // Ends the message loop, whichever way the window came to be destroyed.
            ce::PostQuitMessage(0);
            return 0;
        default:
            return ce::DefWindowProc(window_, message, wParam, lParam);
    }
}

void Scene::CreateControls() {
    // Children start with no size, and Layout gives them their places. The class name is passed on
    // as a C string, so the view must end at a null character.
    const auto child = [this](std::u16string_view className, const char16_t* text, std::uint32_t style,
                              int identifier) {
        return ce::CreateWindowEx(0, className.data(), text, ce::WS_CHILD | ce::WS_VISIBLE | style, 0, 0, 0, 0, window_,
                                  ControlId(identifier), nullptr, nullptr);
    };
    label_ = child(ce::kStaticClass, u"Подпись: нажатий 0", ce::SS_LEFT, kLabel);
    check_ = child(ce::kButtonClass, u"Флажок", ce::WS_TABSTOP | ce::BS_AUTOCHECKBOX, kCheck);
    // WS_GROUP here opens the radio group and WS_GROUP on the edit below closes it, so choosing
    // one radio clears just the other. The arrow keys move within the group, so only the first
    // radio is a tab stop.
    radios_[0] = child(ce::kButtonClass, u"Один", ce::WS_TABSTOP | ce::WS_GROUP | ce::BS_AUTORADIOBUTTON, kRadioOne);
    radios_[1] = child(ce::kButtonClass, u"Два", ce::BS_AUTORADIOBUTTON, kRadioTwo);
    edit_ = child(ce::kEditClass, u"", ce::WS_TABSTOP | ce::WS_GROUP | ce::WS_BORDER | ce::ES_AUTOHSCROLL, kEdit);
    combo_ = child(ce::kComboBoxClass, nullptr, ce::WS_TABSTOP | ce::WS_VSCROLL | ce::CBS_DROPDOWNLIST, kCombo);
    list_ = child(ce::kListViewClass, nullptr,
                  ce::WS_TABSTOP | ce::WS_BORDER | ce::LVS_REPORT | ce::LVS_SINGLESEL | ce::LVS_SHOWSELALWAYS, kList);
    tree_ = child(ce::kTreeViewClass, nullptr,
                  ce::WS_TABSTOP | ce::WS_BORDER | ce::TVS_HASBUTTONS | ce::TVS_HASLINES | ce::TVS_LINESATROOT |
                      ce::TVS_SHOWSELALWAYS,
                  kTree);
    trackbar_ = child(ce::kTrackbarClass, nullptr, ce::WS_TABSTOP | ce::TBS_HORZ | ce::TBS_AUTOTICKS, kTrackbar);
    buddy_ = child(ce::kEditClass, u"5", ce::WS_TABSTOP | ce::WS_BORDER | ce::ES_NUMBER, kBuddy);
    // UDS_AUTOBUDDY takes the control made just before as the buddy, so this must directly follow
    // buddy_. UDS_SETBUDDYINT makes the up-down write its number into that edit.
    upDown_ =
        child(ce::kUpDownClass, nullptr,
              ce::UDS_SETBUDDYINT | ce::UDS_ALIGNRIGHT | ce::UDS_AUTOBUDDY | ce::UDS_ARROWKEYS | ce::UDS_NOTHOUSANDS,
              kUpDown);
    for (int index = 0; index < kButtonCount; ++index) {
        buttons_[index] =
            child(ce::kButtonClass, kButtonTexts[index], ce::WS_TABSTOP | ce::BS_PUSHBUTTON, kPushButton + index);
    }
    ce::SendMessage(radios_[0], ce::BM_SETCHECK, ce::BST_CHECKED, 0);
    // UDM_SETRANGE has the upper limit in the low word and the lower one in the high word, so this
    // is 0 to 99.
    ce::SendMessage(upDown_, ce::UDM_SETRANGE, 0, ce::MAKELPARAM(99, 0));
    ce::SendMessage(upDown_, ce::UDM_SETPOS, 0, 5);
    // The trackbar's range is packed the other way round, with the minimum in the low word: 0 to
    // 100, with a tick every 10.
    ce::SendMessage(trackbar_, ce::TBM_SETRANGE, false, ce::MAKELPARAM(0, 100));
    ce::SendMessage(trackbar_, ce::TBM_SETTICFREQ, 10, 0);
    ce::SendMessage(trackbar_, ce::TBM_SETPOS, true, 50);
    // Must match the position just set, as Scrolled reports only a position that differs from this
    // one.
    trackbarPosition_ = 50;
    FillViews();

    ce::HDC dc = ce::GetDC(window_);
    ce::TEXTMETRICW metrics{};
    ce::GetTextMetrics(dc, &metrics);
    ce::ReleaseDC(window_, dc);
    // Used by Layout and Paint alike: a font 15 high with a scaled gap of 2 gives lines of 17.
    lineHeight_ = metrics.height + ce::ScaleY(2);
}

// Called once from CreateControls, after the combo box, list and tree exist. The const_casts are
// there because the structures' text pointers aren't const, though inserting only reads the text.
void Scene::FillViews() {
    for (const char16_t* text : kComboTexts) {
        ce::SendMessage(combo_, ce::CB_ADDSTRING, 0, reinterpret_cast<ce::LPARAM>(text));
    }
    ce::SendMessage(combo_, ce::CB_SETCURSEL, 0, 0);

    ce::SendMessage(list_, ce::LVM_SETEXTENDEDLISTVIEWSTYLE, 0, ce::LVS_EX_FULLROWSELECT);
    ce::LVCOLUMN number{ce::LVCF_TEXT | ce::LVCF_WIDTH, 0, ce::ScaleX(28), const_cast<char16_t*>(u"№"), 0, 0};
    ce::SendMessage(list_, ce::LVM_INSERTCOLUMN, 0, reinterpret_cast<ce::LPARAM>(&number));
    // The subitem 1 ties this column to the texts set with iSubItem = 1 below.
    ce::LVCOLUMN title{
        ce::LVCF_TEXT | ce::LVCF_WIDTH | ce::LVCF_SUBITEM, 0, ce::ScaleX(80), const_cast<char16_t*>(u"Песня"), 0, 1};
    ce::SendMessage(list_, ce::LVM_INSERTCOLUMN, 1, reinterpret_cast<ce::LPARAM>(&title));
    for (int row = 0; row < kListRows; ++row) {
        std::u16string text = ce::FromUtf8(std::to_string(row + 1));
        ce::LVITEM item{};
        item.mask = ce::LVIF_TEXT | ce::LVIF_PARAM;
        item.iItem = row;
        item.pszText = text.data();
        // Stays with the row when it is moved, so the row's first position can still be told.
        item.lParam = row;
        ce::SendMessage(list_, ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
        item.iSubItem = 1;
        // The titles repeat every six rows: row 7 has 7 % 6 = 1 and gets "Night Drive".
        // SETITEMTEXT takes the row from wParam and the column from iSubItem.
        item.pszText = const_cast<char16_t*>(kSongTitles[row % kSongTitles.size()]);
        ce::SendMessage(list_, ce::LVM_SETITEMTEXT, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&item));
    }

    for (const Folder& folder : kFolders) {
        ce::TVINSERTSTRUCT insert{};
        insert.hParent = ce::TVI_ROOT;
        insert.hInsertAfter = ce::TVI_LAST;
        insert.item.mask = ce::TVIF_TEXT;
        insert.item.pszText = const_cast<char16_t*>(folder.name);
        // The handle returned for the folder becomes the parent of its children; the same
        // structure is reused for them with only the parent and the text changed.
        const auto parent = reinterpret_cast<ce::HTREEITEM>(
            ce::SendMessage(tree_, ce::TVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&insert)));
        for (const char16_t* child : folder.children) {
            if (child != nullptr) {
                insert.hParent = parent;
                insert.item.pszText = const_cast<char16_t*>(child);
                ce::SendMessage(tree_, ce::TVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&insert));
            }
        }
        // Only the first folder starts open. This comes after its children are inserted, as an
        // item without children has nothing to expand.
        if (&folder == &kFolders.front()) {
            ce::SendMessage(tree_, ce::TVM_EXPAND, ce::TVE_EXPAND, reinterpret_cast<ce::LPARAM>(parent));
        }
    }
}

// Can run any number of times: each call computes all the rectangles afresh from the client size
// and the line height.
void Scene::Layout() {
    if (upDown_ == nullptr) {
        return;  // WM_SIZE of the creation comes before the controls exist
    }
    ce::RECT client;
    ce::GetClientRect(window_, &client);
    layout_ = ComputeSceneLayout(client.right, client.bottom, lineHeight_);
    Place(label_, layout_.label);
    Place(check_, layout_.check);
    Place(radios_[0], layout_.radioOne);
    Place(radios_[1], layout_.radioTwo);
    Place(edit_, layout_.edit);
    ce::RECT combo = layout_.combo;
    // A combo box's height includes its drop-down part, so layout_.combo itself stays the closed
    // size and only this copy grows.
    combo.bottom += ce::ScaleY(100);  // the open list
    Place(combo_, combo);
    Place(list_, layout_.list);
    // On the last column this value fills the width that is left, so it has to follow the placing
    // of the list.
    ce::SendMessage(list_, ce::LVM_SETCOLUMNWIDTH, 1, ce::LVSCW_AUTOSIZE_USEHEADER);
    Place(tree_, layout_.tree);
    Place(trackbar_, layout_.trackbar);
    // The up-down takes its width off the buddy's right end when it attaches.
    Place(buddy_, layout_.buddy);
    // The buddy has its full width back from the line above, so attaching again doesn't narrow it
    // further at each WM_SIZE: with an up-down 16 wide, a buddy of 60 ends at 44 every time.
    ce::MoveWindow(upDown_, 0, 0, ce::ScaleX(16), layout_.buddy.bottom - layout_.buddy.top, false);
    ce::SendMessage(upDown_, ce::UDM_SETBUDDY, reinterpret_cast<ce::WPARAM>(buddy_), 0);
    for (int index = 0; index < kButtonCount; ++index) {
        Place(buttons_[index], layout_.buttons[index]);
    }
    // The script lines are painted by this window itself, so the old ones must be erased when they
    // move.
    ce::InvalidateRect(window_, nullptr, true);
    ReportLayouts();
}

// Sends screen rectangles after each layout, so whoever drives the window can find a control by
// name. The row height is 0 for all controls but the combo box.
void Scene::ReportLayouts() const {
    const std::pair<const char*, ce::HWND> controls[] = {
        {"label", label_},       {"check", check_},     {"radio1", radios_[0]},
        {"radio2", radios_[1]},  {"edit", edit_},       {"combo", combo_},
        {"list", list_},         {"tree", tree_},       {"trackbar", trackbar_},
        {"buddy", buddy_},       {"updown", upDown_},   {"button", buttons_[0]},
        {"dialog", buttons_[1]}, {"menu", buttons_[2]}, {"messagebox", buttons_[3]},
        {"sheet", buttons_[4]},
    };
    for (const auto& [name, control] : controls) {
        int row = 0;
        if (control == combo_) {
            row = static_cast<int>(ce::SendMessage(combo_, ce::CB_GETITEMHEIGHT, 0, 0));
        }
        ReportLayout(name, ScreenRect(control), row);
    }
    // The list's rows: the first one's place and the height of each.
    ce::RECT first{ce::LVIR_BOUNDS, 0, 0, 0};
    // The message reads the wanted part from the left field, hence LVIR_BOUNDS there, and then
    // overwrites the structure with the row's rectangle in the list's client coordinates.
    ce::SendMessage(list_, ce::LVM_GETITEMRECT, 0, reinterpret_cast<ce::LPARAM>(&first));
    // A rectangle is converted as two points, and the null target means the screen.
    ce::MapWindowPoints(list_, nullptr, reinterpret_cast<ce::POINT*>(&first), 2);
    // Other rows follow by counting: with the first at 100 and a height of 18, row 2 starts at
    // 136.
    ReportLayout("list.row0", first, first.bottom - first.top);
}

void Scene::Paint() {
    ce::PAINTSTRUCT paint;
    ce::HDC dc = ce::BeginPaint(window_, &paint);
    // Leaves the window's background visible between the letters.
    ce::SetBkMode(dc, ce::TRANSPARENT);
    ce::SetTextColor(dc, ce::GetSysColor(ce::COLOR_WINDOWTEXT));
    // A copy, moved down one line height per script while layout_ stays as computed: from 200 with
    // lines of 17 the third starts at 234.
    ce::RECT line = layout_.scripts;
    for (const ScriptLine& script : kScriptTexts) {
        line.bottom = line.top + lineHeight_;
        // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX draws an ampersand as it
        // is, and a text too wide for the line ends in dots.
        ce::DrawText(dc, script.text, -1, &line,
                     script.align | ce::DT_SINGLELINE | ce::DT_VCENTER | ce::DT_NOPREFIX | ce::DT_END_ELLIPSIS);
        line.top = line.bottom;
    }
    ce::EndPaint(window_, &paint);
}

void Scene::Command(int identifier, int code, ce::HWND control) {
    // Menu commands leave before the switch, so a menu identifier that equals a Control value
    // isn't taken for that control.
    if (control == nullptr || control == menuBar_) {
        ReportCommand(static_cast<unsigned>(identifier));
        return;
    }
    switch (identifier) {
        case kCheck:
            // The automatic check box has already changed its mark when the command arrives, so
            // its present state is the new one.
            ReportCheck(ce::SendMessage(check_, ce::BM_GETCHECK, 0, 0) == ce::BST_CHECKED);
            break;
        case kRadioOne:
        case kRadioTwo:
            // Gives 0 for the first radio and 1 for the second.
            ReportRadio(identifier - kRadioOne);
            break;
        case kEdit:
            // The edit also sends commands for such things as focus changes, which are no change
            // of text.
            if (code == ce::EN_CHANGE) {
                ReportEdit(WindowText(edit_));
            }
            break;
        case kCombo:
            if (code == ce::CBN_SELCHANGE) {
                ReportCombo(static_cast<int>(ce::SendMessage(combo_, ce::CB_GETCURSEL, 0, 0)), WindowText(combo_));
            }
            break;
        case kPushButton: {
            // The count lives as long as the scene and is shown in the label: the third press ends
            // its text with 3.
            ++presses_;
            const std::u16string text = u"Подпись: нажатий " + ce::FromUtf8(std::to_string(presses_));
            ce::SetWindowText(label_, text.c_str());
            break;
        }
        case kDialogButton:
            RunTimerDialog(window_);
            break;
        case kMenuButton: {
            // Screen coordinates, so the menu is asked for at the button's top left corner
            // wherever the window stands.
            const ce::RECT button = ScreenRect(control);
            ShowPopupMenu(window_, {button.left, button.top});
            break;
        }
        case kMessageButton:
            RunMessageBox(window_);
            break;
        case kSheetButton:
            RunPropertySheet(window_);
            break;
        // The buddy's text changes end up here unreported; its number is reported from Scrolled.
        default:
            break;
    }
}

// Each of the larger structures begins with an NMHDR, so the header can be cast once the sender
// and the code say which one it is.
void Scene::Notify(const ce::NMHDR* header) {
    if (header->hwndFrom == list_ && header->code == ce::LVN_BEGINDRAG) {
        drag_.Begin(window_, list_, reinterpret_cast<const ce::NMLISTVIEW*>(header)->iItem);
    } else if (header->hwndFrom == list_ && header->code == ce::GN_CONTEXTMENU) {
        ShowPopupMenu(window_, reinterpret_cast<const ce::NMRGINFO*>(header)->ptAction);
    } else if (header->hwndFrom == tree_ && header->code == ce::TVN_SELCHANGED) {
        // Room for 63 characters and the closing null.
        char16_t text[64] = {};
        ce::TVITEM item{};
        item.mask = ce::TVIF_TEXT;
        item.hItem = reinterpret_cast<const ce::NMTREEVIEW*>(header)->itemNew.hItem;
        item.pszText = text;
        item.cchTextMax = 64;
        // The item is named only by its handle, so its text is fetched from the tree.
        ce::SendMessage(tree_, ce::TVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
        ReportTreeSelection(text);
    }
}

void Scene::Scrolled(ce::HWND control) {
    if (control == trackbar_) {
        const int position = static_cast<int>(ce::SendMessage(trackbar_, ce::TBM_GETPOS, 0, 0));
        // One movement can send several scroll messages for the same place, such as the one that
        // ends a drag; only the first at a new position is reported.
        if (position != trackbarPosition_) {
            trackbarPosition_ = position;
            ReportTrackbar(position);
        }
    } else if (control == upDown_) {
        // The low word holds the position; the high word is an error flag and is dropped.
        ReportUpDown(ce::LOWORD(static_cast<std::uintptr_t>(ce::SendMessage(upDown_, ce::UDM_GETPOS, 0, 0))));
    }
}

// Runs for WM_CLOSE only, so a direct DestroyWindow writes no picture. The screen is saved first,
// while the window is still on it.
void Scene::Close() {
    if (!screenshotOnExit_.empty()) {
        ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(screenshotOnExit_));
    }
    ce::DestroyWindow(window_);
}

}  // namespace gallery
