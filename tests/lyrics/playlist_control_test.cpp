// The playlist control in an owner window on the headless host: row texts, the drawn rows, the
// current row scrolled into view, the column width, moving, deleting and sorting with the
// selection travelling, dragging by stylus, and the held tap's menu. With
// TAVORIN_SCREENSHOT_FOLDER set, a 30-entry list is written there at both device sizes.
#include "lyrics/playlist_control.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "lyrics/playlist_row_text.h"
#include "platform/base/dpi.h"
#include "platform/host/headless_host.h"
#include "platform/shell/hold_gesture.h"
#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/timers.h"
#include "platform/ui/window_object.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/lyrics/view_fixture.h"
#include "tests/platform/ui/recording_window.h"
#include "tests/playlist/playlist_test_support.h"

namespace {

// Drives the playlist control through the messages and input a user would cause, then reads the
// result back from the list, the playlist and the screen. Simulated input waits in the host until
// Pump runs it; the list's notices and the captured pointer then arrive at Owner, which passes
// them to the control under test. Owner keeps that control and its records in static members, so
// Start must set them and TearDown must clear the pointer before the control dies. Most checks
// compare the playlist's order with the list's selection, since the two have to move together.
constexpr ce::COLORREF kDisp = ce::RGB(250, 247, 237);
constexpr ce::COLORREF kBack = ce::RGB(200, 230, 255);
constexpr ce::COLORREF kText = ce::RGB(26, 51, 92);

// The main window's stand-in: it hands the control what the main window would and records the
// commands it gets and the menu loops it ran.
class Owner {
public:
    Owner(ce::HWND window, const ce::CREATESTRUCT&) : window_(window) {}
    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
        // The pointer is null while the owner window is being created and again once TearDown has
        // begun; messages then get default handling only.
        if (control != nullptr) {
            switch (message) {
                case ce::WM_NOTIFY:
                    // An empty optional means the notice is not the control's and goes on to
                    // default handling. An answer of 0 is still an answer and is returned.
                    if (auto answer = control->OnNotify(reinterpret_cast<const ce::NMHDR*>(lParam))) return *answer;
                    break;
                case ce::WM_DRAWITEM:
                    return control->OnDrawItem(reinterpret_cast<const ce::DRAWITEMSTRUCT*>(lParam));
                case ce::WM_MOUSEMOVE:
                    // During a drag the owner holds the capture, so the moves arrive here and not
                    // at the list. The button state comes from the message itself, which lets the
                    // control notice a drag whose release it never saw.
                    if (control->OnPointerMove({ce::GET_X_LPARAM(lParam), ce::GET_Y_LPARAM(lParam)},
                                               (wParam & ce::MK_LBUTTON) != 0))
                        return 0;
                    break;
                case ce::WM_LBUTTONUP:
                    if (control->OnPointerRelease()) return 0;
                    break;
                case ce::WM_CAPTURECHANGED:
                    // lParam names the window that gains the capture, so the control can tell who
                    // took it.
                    control->OnCaptureChanged(reinterpret_cast<ce::HWND>(lParam));
                    break;
                case ce::WM_ENTERMENULOOP:
                    ++menuLoops;
                    break;
                case ce::WM_COMMAND:
                    // The low word of wParam is the command id; the high word tells where the
                    // command came from and is dropped.
                    commands.push_back(static_cast<std::uint16_t>(wParam & 0xFFFF));
                    break;
                case ce::WM_CLOSE:
                    ++closes;
                    // Returning here keeps the window alive: default handling of WM_CLOSE would
                    // destroy it, and the test still needs it afterwards.
                    return 0;
                default:
                    break;
            }
        }
        return ce::DefWindowProc(window_, message, wParam, lParam);
    }
    // Static, because the tests hold only the window's handle and not the Owner object behind it.
    // A second window of this class therefore shares the control and the counters.
    static inline PlaylistControl* control = nullptr;
    static inline std::vector<std::uint16_t> commands;
    static inline int menuLoops = 0;
    static inline int closes = 0;

private:
    ce::HWND window_;
};

// Opening shows the current row, as the main window's open does.
class OpeningHost : public RecordingHost {
public:
    // The base call comes first so that the opening is recorded before the list's selection moves.
    void OpenEntry(int index) override {
        RecordingHost::OpenEntry(index);
        if (Owner::control != nullptr) Owner::control->ShowCurrent();
    }
};

class PlaylistControlTest : public ::testing::Test {
protected:
    // Runs once from SetUp, and again in the screenshot test after a TearDown, so it must build
    // everything on a fresh host while the playlist object lives on. The skin is loaded before
    // Create so that the list can take its colours from it.
    void Start(int width, int height, int dpi, ce::RECT place) {
        // The static initialiser registers the resources once per process, however many tests call
        // Start; the comma expression merely supplies a value to store.
        static const bool registered = (RegisterBuiltInResources(), true);
        (void)registered;
        ASSERT_TRUE(host_.Start({width, height, dpi, 1}));
        ce::InstallHoldGesture();
        ASSERT_TRUE(ce::RegisterWindowObjectClass<Owner>(u"PlaylistControlTestOwner", 0,
                                                         static_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH))));
        owner_ = ce::CreateWindowEx(0, u"PlaylistControlTestOwner", u"", ce::WS_VISIBLE, 0, 0, width, height, nullptr,
                                    nullptr, nullptr, nullptr);
        ASSERT_NE(owner_, nullptr);
        // These three colours are the same as kDisp, kBack and kText above; the pixel and colour
        // checks fail if only one side is changed.
        lyrics_test::WriteBytes(folder_.Path(u"test.qvs"),
                                "[Tavorin Skin PocketPC]\nVersion=2\nDispColor=250,247,237\n"
                                "PlaylistBackColor=200,230,255\nPlaylistTextColor=26,51,92\n");
        skin_.LoadSkin(folder_.Path(u"test.qvs"), 0);
        playlistHost_.playlist = &playlist_;
        control_ =
            std::make_unique<PlaylistControl>(owner_, playlist_, skin_, [this](int row) { played_.push_back(row); });
        // Set before Create, so that notices the list sends to its owner while it is being made
        // already reach the control.
        Owner::control = control_.get();
        Owner::commands.clear();
        Owner::menuLoops = 0;
        Owner::closes = 0;
        ASSERT_TRUE(control_->Create(place));
        ce::SendMessage(List(), ce::WM_SETFONT, reinterpret_cast<ce::WPARAM>(font_.Get()), false);
        ce::ShowWindow(List(), ce::SW_SHOW);
        Pump();
    }
    void SetUp() override { Start(240, 320, 96, kPlace); }
    // The order matters: the shared pointer is cleared before the control is freed, so a late
    // message cannot reach a dead object, and the window is destroyed and its messages run while
    // the host is still up.
    void TearDown() override {
        uitest::ReleaseHeldInput();
        ce::SetGestureRecognizer(nullptr);
        Owner::control = nullptr;
        control_.reset();
        // TearDown also runs when an assertion in Start failed, so the window may never have been
        // created.
        if (owner_ != nullptr) ce::DestroyWindow(owner_);
        Pump();
        host_.Stop();
    }
    void Pump() {
        int exitCode = 0;
        host_.RunPending(&exitCode);
    }
    // Entries a.mp3, b.mp3, ... with no tags; the first is opened as the playlist adds it.
    void Fill(int count) {
        for (int index = 0; index < count; ++index) {
            // Letters repeat after 26 entries, so later names get a 2: index 25 is z.mp3 and index
            // 26 is a2.mp3. Names would repeat from index 52 on.
            const std::u16string name =
                std::u16string(1, static_cast<char16_t>(u'a' + index % 26)) + (index >= 26 ? u"2" : u"") + u".mp3";
            ASSERT_TRUE(playlist_.AddFile(folder_.Write(name)));
        }
        control_->Refresh();
        // Adding the first file opens it, which the host records; clearing the calls here leaves a
        // test with only those it causes itself.
        playlistHost_.calls.clear();
        Pump();
    }
    // Joins the names up to their first dot, so a.mp3, c.mp3, b.mp3 reads as "acb" and a whole
    // order can be checked in one comparison.
    std::u16string Order() const {
        std::u16string order;
        for (const std::u16string& path : EntryPaths(playlist_, folder_.Path()))
            order += path.substr(0, path.find(u'.'));
        return order;
    }
    ce::HWND List() const { return control_->Window(); }
    ce::LRESULT Send(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const {
        return ce::SendMessage(List(), message, wParam, lParam);
    }
    ce::RECT RowRect(int row) const {
        // LVM_GETITEMRECT reads the wanted part of the row from the left field before it
        // overwrites the rectangle, so LVIR_BOUNDS has to be placed there first.
        ce::RECT rect{ce::LVIR_BOUNDS, 0, 0, 0};
        Send(ce::LVM_GETITEMRECT, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&rect));
        // The list answers in its own client coordinates while the host's pointer uses the
        // screen's. A null target means the screen, and the rectangle is converted as its two
        // corner points.
        ce::MapWindowPoints(List(), nullptr, reinterpret_cast<ce::POINT*>(&rect), 2);
        return rect;
    }
    // A point inside row, in screen coordinates, right of any text.
    ce::POINT RowPoint(int row) const {
        const ce::RECT rect = RowRect(row);
        return {rect.right - 10, (rect.top + rect.bottom) / 2};
    }
    std::u16string RowText(int row) const {
        // The buffer starts out empty, so a row the list gives no text for reads as an empty
        // string.
        char16_t text[ce::kMaxPath] = {};
        ce::LVITEM item{};
        item.pszText = text;
        item.cchTextMax = ce::kMaxPath;
        Send(ce::LVM_GETITEMTEXT, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&item));
        return text;
    }
    ce::UINT State(int row) const {
        return static_cast<ce::UINT>(
            Send(ce::LVM_GETITEMSTATE, static_cast<ce::WPARAM>(row), ce::LVIS_SELECTED | ce::LVIS_FOCUSED));
    }
    void MoveTo(ce::POINT point) {
        ce::HostMouseMove(point);
        Pump();
    }
    void Release(ce::POINT point) {
        ce::HostMouseButton(ce::MouseButton::kLeft, false, point);
        Pump();
    }
    // Presses row and moves far enough for the list to hand the drag over.
    void StartDrag(int row) {
        const ce::POINT start = RowPoint(row);
        // Both at once: the hold recognizer waits inside the press for the move.
        ce::HostMouseButton(ce::MouseButton::kLeft, true, start);
        // Three times the hold tolerance ends the wait for a held tap and begins a drag. Only x
        // changes, so the pointer stays on the pressed row and the order is still untouched when
        // the helper returns.
        MoveTo({start.x - 3 * ce::HoldTolerance(), start.y});
        ASSERT_TRUE(control_->Dragging());
        // The capture must be the owner's, or the following moves would not reach the control. A
        // failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(ce::GetCapture(), owner_);
    }

    // Below the work area's top, above the menu bar: the list shows seven rows of the sharp font.
    static constexpr ce::RECT kPlace{0, 84, 240, 250};

    ce::HeadlessHost host_;
    ScratchFolder folder_;
    OpeningHost playlistHost_;
    // Members are destroyed in reverse order, so the playlist goes before the host it points to,
    // and the control, declared later, goes before the playlist and skin it was given.
    Playlist playlist_{TestEngine(), &playlistHost_};
    MainSkin skin_;
    view_test::SharpFont font_;
    ce::HWND owner_ = nullptr;
    std::unique_ptr<PlaylistControl> control_;
    std::vector<int> played_;  // the rows a double tap asked to play
};

PlaylistEntry MakeEntry(std::u16string_view path, std::u16string_view title = {}) {
    PlaylistEntry entry{};
    entry.path = path;
    entry.tags.title = title;
    return entry;
}

TEST(PlaylistRowText, TitleElseNameWithoutExtensionElseTheWholeAddressOrPath) {
    struct Case {
        std::u16string_view path;
        std::u16string_view title;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {u"/Music/Artist - Song.mp3", u"", u"Artist - Song"},
        {u"/Music/Artist - Song.mp3", u"Tagged", u"Tagged"},
        {u"/Music/live.2024.ogg", u"", u"live.2024"},
        {u"/Music/.hidden", u"", u".hidden"},
        {u"/Music/noextension", u"", u"noextension"},
        {u"song.wav", u"", u"song"},
        // A stream keeps its address: cut at a dot or slash it names nothing.
        {u"http://radio.example.com/live.mp3", u"", u"http://radio.example.com/live.mp3"},
        {u"http://radio.example.com/live", u"Station", u"Station"},
        // Nothing left after the last separator: the path itself.
        {u"/Music/", u"", u"/Music/"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PlaylistRowText(MakeEntry(test.path, test.title)), test.shown) << ce::ToUtf8(test.path);
    }
}

// After a restart the entries of the saved playlist carry its titles and no tags yet.
TEST(PlaylistRowText, APlaylistTitleStandsInForTheTagTitle) {
    PlaylistEntry entry = MakeEntry(u"/Music/01.mp3");
    entry.playlistTitle = u"Artist - Song";
    EXPECT_EQ(PlaylistRowText(entry), u"Artist - Song");
    entry.tags.title = u"Song";
    EXPECT_EQ(PlaylistRowText(entry), u"Song");
}

TEST_F(PlaylistControlTest, CreatesTheHiddenOwnerDataListWithOneFittedColumn) {
    // This second control is not the one Owner knows, so it is examined only through messages sent
    // straight to its list. It stays hidden because nothing here shows it, whereas Start shows the
    // fixture's own.
    PlaylistControl other(owner_, playlist_, skin_, nullptr);
    ASSERT_TRUE(other.Create({0, 0, 200, 100}));
    EXPECT_FALSE(ce::IsWindowVisible(other.Window()));
    EXPECT_EQ(ce::GetDlgCtrlID(other.Window()), kControlMainPlaylist);
    const std::uint32_t style = static_cast<std::uint32_t>(ce::GetWindowLongPtr(other.Window(), ce::GWL_STYLE));
    // Each style is tested separately so that a failure prints the bit that is missing.
    for (std::uint32_t bit : {ce::LVS_REPORT, ce::LVS_NOCOLUMNHEADER, ce::LVS_SINGLESEL, ce::LVS_SHOWSELALWAYS,
                              ce::LVS_OWNERDRAWFIXED, ce::LVS_OWNERDATA}) {
        EXPECT_EQ(style & bit, bit) << bit;
    }
    EXPECT_EQ(ce::SendMessage(other.Window(), ce::LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & ce::LVS_EX_FULLROWSELECT,
              ce::LVS_EX_FULLROWSELECT);
    EXPECT_EQ(static_cast<ce::COLORREF>(ce::SendMessage(other.Window(), ce::LVM_GETBKCOLOR, 0, 0)), kBack);
    EXPECT_EQ(static_cast<ce::COLORREF>(ce::SendMessage(other.Window(), ce::LVM_GETTEXTCOLOR, 0, 0)), kText);

    const int bar = ce::GetSystemMetrics(ce::SM_CXVSCROLL);
    const int border = ce::GetSystemMetrics(ce::SM_CXBORDER);
    // Room for the vertical scroll bar is set aside although this list is empty, so the column
    // still fits once enough rows make the bar appear. Narrowing the window from 200 to 150 must
    // take the same 50 pixels off the column.
    EXPECT_EQ(ce::SendMessage(other.Window(), ce::LVM_GETCOLUMNWIDTH, 0, 0), 200 - bar - 2 * border);
    ce::SetWindowPos(other.Window(), nullptr, 0, 0, 150, 100, ce::SWP_NOMOVE | ce::SWP_NOZORDER);
    other.FitColumn();
    EXPECT_EQ(ce::SendMessage(other.Window(), ce::LVM_GETCOLUMNWIDTH, 0, 0), 150 - bar - 2 * border);
    ce::DestroyWindow(other.Window());
}

TEST_F(PlaylistControlTest, RowsFollowThePlaylistAndAskItForTheirTexts) {
    Fill(3);
    // The title changes with no Refresh after it. The list stores no texts of its own and asks
    // again each time, so the new title must show at once.
    playlist_.Entry(1)->tags.title = u"T";
    EXPECT_EQ(Send(ce::LVM_GETITEMCOUNT), 3);
    EXPECT_EQ(RowText(0), u"a");
    EXPECT_EQ(RowText(1), u"T");
    EXPECT_EQ(RowText(3), u"") << "no entry, no text";

    // The list's request as the control gets it: cut to the buffer, image 0, other rows untouched.
    char16_t buffer[4] = {u'x', u'x', u'x', u'x'};
    ce::NMLVDISPINFO info{};
    info.hdr = {List(), kControlMainPlaylist, ce::LVN_GETDISPINFO};
    info.item.mask = ce::LVIF_TEXT | ce::LVIF_IMAGE;
    info.item.iImage = 7;
    info.item.pszText = buffer;
    // Two characters hold exactly "a" and its terminator, so the end of the buffer is reached
    // without being passed.
    info.item.cchTextMax = 2;
    EXPECT_EQ(control_->OnNotify(&info.hdr), 0);
    EXPECT_EQ(buffer[0], u'a');
    EXPECT_EQ(buffer[1], 0);
    EXPECT_EQ(info.item.iImage, 0);
    buffer[0] = u'x';
    // Two requests that must change nothing: a buffer of length 0 for a row that exists, and a
    // buffer of length 4 for row 5 when there are only three entries.
    for (int length : {0, 4}) {
        info.item.iItem = length == 0 ? 0 : 5;
        info.item.cchTextMax = length;
        info.item.iImage = 7;
        control_->OnNotify(&info.hdr);
        EXPECT_EQ(buffer[0], u'x') << length;
        EXPECT_EQ(info.item.iImage, 7) << length;
    }
    // Other controls' notices are the owner's.
    info.hdr.hwndFrom = owner_;
    EXPECT_FALSE(control_->OnNotify(&info.hdr).has_value());
}

TEST_F(PlaylistControlTest, DrawsTheSelectedRowInItsColourAndTheOthersInTheDisplayColour) {
    Fill(3);
    playlist_.SetCurrentIndex(1);
    control_->ShowCurrent();
    Pump();
    for (int row = 0; row < 3; ++row) {
        const ce::RECT rect = RowRect(row);
        bool text = false;
        for (int y = rect.top; y < rect.bottom; ++y) {
            // Looks for at least one pixel of exactly the text colour in the row's first 12
            // columns, which works only while the font is drawn without blended edges.
            for (int x = rect.left; x < rect.left + 12; ++x) text = text || uitest::ScreenPixel(x, y) == kText;
        }
        EXPECT_TRUE(text) << "the name at the row's left, row " << row;
        // Sampled near the right end and one pixel below the top, clear of the one-letter names,
        // so the pixel shows the row's own background.
        EXPECT_EQ(uitest::ScreenPixel(rect.right - 5, rect.top + 1), row == 1 ? kPlaylistSelectedRowColor : kDisp)
            << row;
    }
    EXPECT_EQ(uitest::ScreenPixel(RowPoint(0).x, RowRect(2).bottom + 5), kBack) << "below the rows";

    // A draw request of another kind is not the control's.
    ce::DRAWITEMSTRUCT button{};
    // The window handle is the list's, so it must be the control type that makes the control
    // refuse.
    button.CtlType = ce::ODT_BUTTON;
    button.hwndItem = List();
    EXPECT_FALSE(control_->OnDrawItem(&button));
}

TEST_F(PlaylistControlTest, TheCurrentRowIsSelectedFocusedAndScrolledIntoView) {
    Fill(30);
    playlist_.SetCurrentIndex(25);
    control_->ShowCurrent();
    const int top = static_cast<int>(Send(ce::LVM_GETTOPINDEX));
    const int page = static_cast<int>(Send(ce::LVM_GETCOUNTPERPAGE));
    EXPECT_LE(top, 25);
    // Together the two limits mean that row 25 is one of the fully visible rows: top <= 25 < top +
    // page.
    EXPECT_GT(top + page, 25);
    EXPECT_EQ(State(25), ce::LVIS_SELECTED | ce::LVIS_FOCUSED);
    EXPECT_EQ(control_->SelectedRow(), 25);
}

TEST_F(PlaylistControlTest, MoveCommandsTakeTheSelectionAndTheCurrentEntryAlong) {
    Fill(4);
    playlist_.SetCurrentIndex(1);
    control_->ShowCurrent();
    // Entry b starts at row 1: the first step gives acbd and the second acdb. The selection has to
    // follow it each time, or the second step would move another entry.
    control_->MoveSelectionDown();
    control_->MoveSelectionDown();
    EXPECT_EQ(Order(), u"acdb");
    EXPECT_EQ(playlist_.CurrentIndex(), 3);
    EXPECT_EQ(State(3), ce::LVIS_SELECTED | ce::LVIS_FOCUSED);
    // If this step wrapped round or moved anything, the step up after it could not give acbd.
    control_->MoveSelectionDown();  // already last
    control_->MoveSelectionUp();
    EXPECT_EQ(Order(), u"acbd");
    EXPECT_EQ(control_->SelectedRow(), 2);

    // Sorting by name: the selected entry keeps its selection at its new row.
    control_->Sort(PlaylistSortKey::Name);
    EXPECT_EQ(Order(), u"abcd");
    EXPECT_EQ(control_->SelectedRow(), 1);
    EXPECT_EQ(State(1), ce::LVIS_SELECTED | ce::LVIS_FOCUSED);
    // The list keeps its selection by row number, not by entry, so after a sort the old row has to
    // be cleared as well as the new one set.
    EXPECT_EQ(State(2), 0u);
}

TEST_F(PlaylistControlTest, DeleteKeepsARowSelectedAndOpensTheEntryThatTakesTheCurrentOnesPlace) {
    Fill(4);
    // The selection stays on the same row number, or goes to the last row if that number is gone:
    // deleting row 2 of four leaves row 2, deleting row 2 of three leaves row 1. An emptied list
    // gives -1 for both the selection and the current entry.
    struct Step {
        int selected;
        const char16_t* order;
        int current;
        int selectedAfter;
        std::vector<std::string> calls;
    };
    // Current is a (0) throughout until it goes itself.
    const Step steps[] = {
        {2, u"abd", 0, 2, {}},
        {2, u"ab", 0, 1, {}},  // the last row went: its neighbour above
        {0, u"b", 0, 0, {"stop", "redraw time", "open 0"}},  // the current entry: the next one opens
        {0, u"", -1, -1, {"close", "redraw window", "no lyrics"}},
    };
    for (const Step& step : steps) {
        control_->Refresh();
        // Selects through the list itself, not through the playlist, so that the selected row and
        // the current entry can differ.
        ce::LVITEM select{};
        select.state = select.stateMask = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
        Send(ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(step.selected), reinterpret_cast<ce::LPARAM>(&select));
        playlistHost_.calls.clear();
        control_->DeleteSelection();
        EXPECT_EQ(Order(), step.order);
        EXPECT_EQ(Send(ce::LVM_GETITEMCOUNT), playlist_.Count());
        EXPECT_EQ(playlist_.CurrentIndex(), step.current) << ce::ToUtf8(step.order);
        EXPECT_EQ(control_->SelectedRow(), step.selectedAfter) << ce::ToUtf8(step.order);
        EXPECT_EQ(playlistHost_.calls, step.calls) << ce::ToUtf8(step.order);
    }
    control_->DeleteSelection();  // nothing selected, nothing left
    EXPECT_EQ(playlist_.Count(), 0);
}

TEST_F(PlaylistControlTest, DraggingARowOntoAnotherMovesTheEntryThereAndTheReleaseEndsIt) {
    Fill(5);
    StartDrag(1);
    // The dragged entry takes the row under the pointer and the rows between close up: b goes from
    // 1 to 3, and c and d each move up one.
    MoveTo(RowPoint(3));
    EXPECT_EQ(Order(), u"acdbe");
    EXPECT_EQ(State(3), ce::LVIS_SELECTED | ce::LVIS_FOCUSED);
    MoveTo(RowPoint(2));
    EXPECT_EQ(Order(), u"acbde");
    // Below the last row is no row: nothing moves.
    MoveTo({RowPoint(0).x, RowRect(4).bottom + 10});
    EXPECT_EQ(Order(), u"acbde");
    // The release happens over row 0 although the entry lies at row 2, so a drag that was still
    // running would show in the next move.
    Release(RowPoint(0));
    EXPECT_FALSE(control_->Dragging());
    EXPECT_EQ(ce::GetCapture(), nullptr);
    MoveTo(RowPoint(0));
    EXPECT_EQ(Order(), u"acbde") << "the release ended it";
    EXPECT_TRUE(Owner::commands.empty());
}

TEST_F(PlaylistControlTest, DraggingOntoTheTopEdgeScrollsAndMovesOnePlacePerMove) {
    Fill(20);
    Send(ce::LVM_ENSUREVISIBLE, 19, false);
    const int top = static_cast<int>(Send(ce::LVM_GETTOPINDEX));
    // Each of the three moves below scrolls up one row, so at least three rows must lie above the
    // view.
    ASSERT_GE(top, 3);
    StartDrag(top + 1);
    const ce::RECT list = [&] {
        ce::RECT rect;
        ce::GetWindowRect(List(), &rect);
        return rect;
    }();
    for (int move = 1; move <= 3; ++move) {
        // The height alternates between 3 and 2 pixels below the edge, so no move repeats the
        // point before it. With top at 13 the entry starts at row 14; the first move leaves top 12
        // and the entry at 13, the third top 10 and the entry at 11.
        MoveTo({RowPoint(0).x, list.top + 2 + move % 2});
        EXPECT_EQ(Send(ce::LVM_GETTOPINDEX), top - move);
        EXPECT_EQ(control_->SelectedRow(), top + 1 - move);
        EXPECT_EQ(EntryPaths(playlist_, folder_.Path())[top + 1 - move], std::u16string(1, u'a' + top + 1) + u".mp3");
    }
}

TEST_F(PlaylistControlTest, ADragEndsWhenTheCaptureIsLostTheButtonIsUpOrTheListChanges) {
    Fill(5);
    const ce::HWND other =
        ce::CreateWindowEx(0, u"PlaylistControlTestOwner", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    struct Case {
        const char* name;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"capture lost", [&] { ce::SetCapture(other); }},
        {"move without a button",
         [&] { ce::SendMessage(owner_, ce::WM_MOUSEMOVE, 0, ce::MAKELPARAM(RowPoint(3).x, RowPoint(3).y)); }},
        {"list changed",
         [&] {
             playlist_.AddFile(folder_.Write(u"z.mp3"));
             control_->Refresh();
         }},
    };
    int row = 0;  // a press on another row each time, never a double tap
    for (const Case& test : cases) {
        StartDrag(row++);
        test.interrupt();
        EXPECT_FALSE(control_->Dragging()) << test.name;
        const std::u16string before = Order();
        // Called directly, with the button reported down, because after the interruption the
        // capture may no longer bring moves to the owner. A drag still alive would carry its entry
        // to row 3 here.
        control_->OnPointerMove({RowPoint(3).x, RowPoint(3).y}, true);
        EXPECT_EQ(Order(), before) << test.name;
        Release(RowPoint(3));
        ce::ReleaseCapture();
    }
    ce::DestroyWindow(other);
}

TEST_F(PlaylistControlTest, TheDraggedEntryMovesEvenWhenAnotherRowBecomesSelected) {
    Fill(5);
    StartDrag(1);
    // A track ends and the next entry opens during the drag.
    playlist_.SetCurrentIndex(4);
    // This selects e at row 4 while b is being dragged. If the drag followed the selection, the
    // next move would give abecd; it has to follow the entry that was pressed and then select it
    // again.
    control_->ShowCurrent();
    MoveTo(RowPoint(2));
    EXPECT_EQ(Order(), u"acbde");
    EXPECT_EQ(control_->SelectedRow(), 2);
}

// Keys pressed inside the next menu loop (or left waiting when none opens).
void PressInNextMenu(ce::HWND owner, int down) {
    // Static because the timer takes a plain function pointer, so the lambda cannot capture the
    // count.
    static int downs = 0;
    downs = down;
    // The menu runs its own message loop and holds up the test until it closes, so the keys have
    // to come from a timer that fires inside that loop.
    ce::SetTimer(owner, 7, ce::kMinimumTimerPeriod, [](ce::HWND window, ce::UINT, ce::UINT_PTR id, std::uint32_t) {
        // Stopped first, since a timer repeats and would press the keys again.
        ce::KillTimer(window, id);
        for (int press = 0; press < downs; ++press) {
            ce::HostKeyDown(ce::VK_DOWN);
            ce::HostKeyUp(ce::VK_DOWN);
        }
        // With no steps down nothing is chosen and Escape closes the menu; otherwise Return picks
        // the item reached.
        const int last = downs > 0 ? ce::VK_RETURN : ce::VK_ESCAPE;
        ce::HostKeyDown(last);
        ce::HostKeyUp(last);
    });
}

void RightTap(ce::POINT point) {
    ce::HostMouseButton(ce::MouseButton::kRight, true, point);
    ce::HostMouseButton(ce::MouseButton::kRight, false, point);
}

TEST_F(PlaylistControlTest, AHeldTapOpensTheListPopupWhoseCommandReachesTheOwner) {
    Fill(3);
    // Nothing selected, a right tap below the rows: no menu.
    ce::LVITEM none{};
    none.stateMask = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
    // Row -1 stands for all rows, and a mask with an empty state clears both bits. This is needed
    // because opening the first entry in Fill selects it.
    Send(ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(-1), reinterpret_cast<ce::LPARAM>(&none));
    PressInNextMenu(owner_, 0);
    RightTap({RowPoint(0).x, RowRect(2).bottom + 10});
    Pump();
    EXPECT_EQ(Owner::menuLoops, 0);
    ce::KillTimer(owner_, 7);

    // On a row: popup "Sel0", whose fourth item is "up".
    PressInNextMenu(owner_, 4);
    RightTap(RowPoint(2));
    Pump();
    EXPECT_EQ(Owner::menuLoops, 1);
    EXPECT_FALSE(control_->MenuShown());
    EXPECT_EQ(Owner::commands, (std::vector<std::uint16_t>{kCommandMoveUp}));
}

TEST_F(PlaylistControlTest, ArrowsWrapRoundAtTheEndsAndKeepTwoRowsBeyondTheSelectionInView) {
    const struct {
        const char* name;
        int rows, selected, key;
        int expected;
        int firstShown, lastShown;  // rows that must be in view afterwards
    } cases[] = {
        {"down on the last row", 20, 19, ce::VK_DOWN, 0, 0, 0},
        {"up on the first row", 20, 0, ce::VK_UP, 19, 19, 19},
        // Seven rows in view: the list alone would scroll by one.
        {"down at the bottom of the view", 20, 6, ce::VK_DOWN, 7, 7, 8},
        {"up near the top", 20, 3, ce::VK_UP, 2, 1, 2},
        {"down short of the end shows at most the last row", 20, 18, ce::VK_DOWN, 19, 19, 19},
        {"one row does not wrap", 1, 0, ce::VK_DOWN, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        playlist_.DeleteAll();
        Fill(c.rows);
        // Simulated keys go to the window with the focus, so without this the list would not see
        // the arrows.
        ce::SetFocus(List());
        // Scrolled away from the selection first, as after a drag or a wheel.
        Send(ce::LVM_ENSUREVISIBLE, c.rows - 1 - c.selected, false);
        ce::LVITEM state{};
        state.stateMask = state.state = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
        Send(ce::LVM_SETITEMSTATE, c.selected, reinterpret_cast<ce::LPARAM>(&state));
        Send(ce::LVM_ENSUREVISIBLE, c.selected, false);
        ce::HostKeyDown(c.key);
        ce::HostKeyUp(c.key);
        Pump();
        EXPECT_EQ(control_->SelectedRow(), c.expected);
        EXPECT_EQ(State(c.expected), ce::LVIS_SELECTED | ce::LVIS_FOCUSED);
        const int top = static_cast<int>(Send(ce::LVM_GETTOPINDEX));
        const int page = static_cast<int>(Send(ce::LVM_GETCOUNTPERPAGE));
        EXPECT_LE(top, c.firstShown);
        EXPECT_GE(top + page - 1, c.lastShown);
    }
}

TEST_F(PlaylistControlTest, DoubleTapPlaysTheTappedRowAndCtrlQClosesTheWindow) {
    Fill(5);
    const ce::POINT row = RowPoint(3);
    for (int tap = 0; tap < 2; ++tap) {
        ce::HostMouseButton(ce::MouseButton::kLeft, true, row);
        ce::HostMouseButton(ce::MouseButton::kLeft, false, row);
        Pump();
    }
    // Exactly one entry: the first tap alone must not play, and the second must not report twice.
    EXPECT_EQ(played_, std::vector<int>{3});

    ce::SetFocus(List());
    ce::HostKeyDown('Q');
    ce::HostKeyUp('Q');
    Pump();
    EXPECT_EQ(Owner::closes, 0) << "Q alone is no command";
    ce::HostKeyDown(ce::VK_CONTROL);
    ce::HostKeyDown('Q');
    // Run while Ctrl is still held, so that Q is handled as the combination and not as a plain
    // key.
    Pump();
    ce::HostKeyUp('Q');
    ce::HostKeyUp(ce::VK_CONTROL);
    Pump();
    EXPECT_EQ(Owner::closes, 1);
    EXPECT_EQ(control_->SelectedRow(), 3);
}

TEST_F(PlaylistControlTest, ScreenshotsOfThirtyEntries) {
    const char* folder = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
    if (folder == nullptr) GTEST_SKIP() << "TAVORIN_SCREENSHOT_FOLDER not set";
    struct Size {
        int width;
        int height;
        int dpi;
    };
    for (const Size size : {Size{480, 640, 192}, Size{240, 320, 96}}) {
        // Ends the device SetUp started, or the previous size's, before another one starts; the
        // last device is left to the TearDown that gtest calls itself.
        TearDown();
        const int scale = size.dpi / 96;
        playlist_.DeleteAll();
        // The margins grow with the dpi: at 192 the scale is 2, so the list runs from 168 to 640 -
        // 52 = 588, and at 96 from 84 to 294.
        Start(size.width, size.height, size.dpi, {0, 84 * scale, size.width, size.height - 26 * scale});
        // The system font's size at this dpi (the stock font keeps the first test's).
        ce::LOGFONTW record{};
        ce::CopyWide(record.faceName, u"System");
        const ce::HFONT font = ce::CreateFontIndirect(&record);
        ce::SendMessage(List(), ce::WM_SETFONT, reinterpret_cast<ce::WPARAM>(font), false);
        static const char16_t* const kTitles[] = {u"Morning Tide",
                                                  u"",
                                                  u"Harbour Lights",
                                                  u"",
                                                  u"Северный ветер",
                                                  u"Salt and Rope",
                                                  u"",
                                                  u"Low Water",
                                                  u"Gulls",
                                                  u"",
                                                  u"Lantern Song",
                                                  u"",
                                                  u"Driftwood",
                                                  u"Anchor",
                                                  u"",
                                                  u"Sea Fog",
                                                  u"Pier at Night",
                                                  u"",
                                                  u"Breakwater",
                                                  u"",
                                                  u"Shoreline",
                                                  u"Tidal Pool",
                                                  u"",
                                                  u"Ferry",
                                                  u"Last Boat Home",
                                                  u"",
                                                  u"Long Swell",
                                                  u"Moorings",
                                                  u"",
                                                  u"Cold Front"};
        for (int index = 0; index < 30; ++index) {
            const std::u16string name = u"Track " + ce::FromUtf8(std::to_string(index + 1)) + u" - Live.mp3";
            ASSERT_TRUE(playlist_.AddFile(folder_.Write(name)));
            // An empty title leaves the row to its file name, so the picture mixes both kinds: the
            // second row reads "Track 2 - Live". The table needs one title for each of the 30
            // entries.
            playlist_.Entry(index)->tags.title = kTitles[index];
        }
        playlist_.SetCurrentIndex(4);
        control_->ShowCurrent();
        ce::SetFocus(List());
        Pump();
        const std::string file = std::string(folder) + "/playlist_control_" + std::to_string(size.width) + "x" +
                                 std::to_string(size.height) + ".png";
        EXPECT_TRUE(host_.SaveScreenshot(ce::FromUtf8(file)));
        // The list has to let go of the font before it is deleted, since the window itself lives
        // on until TearDown.
        ce::SendMessage(List(), ce::WM_SETFONT, 0, false);
        ce::DeleteObject(font);
    }
}

}  // namespace
