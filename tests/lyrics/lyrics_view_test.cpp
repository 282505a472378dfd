// The lyrics view in a window on the headless host: the tick's lookups and redraws, the commands,
// the bubble and the clearing at an open. With TAVORIN_SCREENSHOT_FOLDER set, the panes of the
// demo song in display modes 1 to 4 are written there at both device sizes.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "lyrics/lyrics_bubble.h"
#include "lyrics/lyrics_view.h"
#include "lyrics/lyrics_view_offsets.h"
#include "platform/base/dpi.h"
#include "platform/gfx/gdi.h"
#include "platform/host/headless_host.h"
#include "platform/registry/registry.h"
#include "platform/res/styles.h"
#include "platform/ui/gesture.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_object.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"
#include "tests/lyrics/view_fixture.h"

namespace {

// The main window's stand-in: it records the commands it gets and passes the line timer on.
class Owner {
public:
    Owner(ce::HWND window, const ce::CREATESTRUCT&) : window_(window) {}
    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
        // The low 16 bits of wParam hold the command id. The command is only recorded and still
        // goes on to the default handling, whereas the line timer ends here with 0.
        if (message == ce::WM_COMMAND) commands.push_back(static_cast<std::uint16_t>(wParam & 0xFFFF));
        if (message == ce::WM_TIMER && wParam == kTimerLyricsLine) {
            ++lineTimers;
            // The callback is optional: tests that set none still have their timer messages
            // counted.
            if (onLineTimer) onLineTimer();
            return 0;
        }
        return ce::DefWindowProc(window_, message, wParam, lParam);
    }
    std::vector<std::uint16_t> commands;
    int lineTimers = 0;
    std::function<void()> onLineTimer;

private:
    ce::HWND window_;
};

// Runs a real LyricsView under an Owner window. Tests change settings_ and document_ directly, and
// the view sees this because it works on the same objects. Timers and paints happen only inside
// Pump, so a test decides when a pending repaint is carried out.
class LyricsViewTest : public ::testing::Test {
protected:
    void Start(int width, int height, int dpi) {
        // A function-local static registers the resources once per process, although Start runs
        // for each test and several times in the screenshot test.
        static const bool registered = (RegisterBuiltInResources(), true);
        (void)registered;
        ASSERT_TRUE(host_.Start({width, height, dpi, 1}));
        // The lasting shifts go to a store of the test's own.
        ce::RegistryReopen(folder_.Child(u"registry.txt"));
        ASSERT_TRUE(ce::RegisterWindowObjectClass<Owner>(u"LyricsViewTestOwner", 0,
                                                         static_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH))));
        owner_ = ce::CreateWindowEx(0, u"LyricsViewTestOwner", u"", ce::WS_VISIBLE, 0, 0, width, height, nullptr,
                                    nullptr, nullptr, nullptr);
        ASSERT_NE(owner_, nullptr);
        settings_ = std::make_unique<MainSettings>(width, height);
        settings_->ShowBubble = 1;
        skin_.LoadSkin(u"", 0);
        view_ = std::make_unique<LyricsView>(owner_, document_, *settings_, skin_);
        // The panes must exist before they can be laid out. The Pump at the end then carries out
        // the first paints, so a test does not begin with a repaint left over from the setup.
        ASSERT_TRUE(view_->CreatePanes());
        view_->LayoutPanes({width, height, {dpi, dpi}, 0});
        Pump();
    }
    void SetUp() override { Start(240, 320, 96); }
    void TearDown() override {
        // The view goes first, while its owner window still exists, then the window, then the
        // messages this leaves behind, and the host last. owner_ may be null when Start failed
        // halfway, and it is reset so that a second call cannot destroy the window twice.
        view_.reset();
        if (owner_ != nullptr) ce::DestroyWindow(owner_);
        owner_ = nullptr;
        Pump();
        host_.Stop();
    }
    void Pump() {
        int exitCode = 0;
        host_.RunPending(&exitCode);
    }
    void Load(const std::string& lrc = view_test::kFiveLines) {
        // The lyrics go straight into the document without OnLyricsLoaded, so no stored shift is
        // applied. The default text has lines at 0, 2, 4, 6 and 8 s.
        lyrics_test::WriteBytes(folder_.Child(u"song.lrc"), lrc);
        ASSERT_TRUE(document_.Load(folder_.Child(u"song.mp3")));
    }
    // The first value of PlaybackNow is the position in milliseconds. The default suits commands
    // that do not depend on it; the marks tests pass their own.
    LyricsCommandResult Command(std::uint16_t id, PlaybackNow now = {0, 60'000, MAP_PLAYING}) {
        return view_->OnCommand(id, now);
    }
    bool PaneDue() {
        ce::RECT update;
        // Asking for the update rectangle does not validate it, so a due repaint stays due until
        // Pump paints the pane.
        return ce::GetUpdateRect(view_->LyricsPane(), &update, false);
    }
    Owner& OwnerObject() { return *ce::WindowObject<Owner>(owner_); }

    ce::HeadlessHost host_;
    ce::testing::TemporaryFolder folder_;
    LyricsDocument document_{LyricsSettings{}};
    std::unique_ptr<MainSettings> settings_;
    MainSkin skin_;
    ce::HWND owner_ = nullptr;
    // Declared last and so destroyed first, because the view uses the document, settings and skin
    // above. TearDown normally resets it earlier.
    std::unique_ptr<LyricsView> view_;
};

TEST_F(LyricsViewTest, PlaylistOnlyLooksNothingUpAndAModeWithLyricsForcesALookup) {
    Load();
    settings_->ShowMode = 0;
    Command(kCommandShowPlaylist);
    // In display mode 0 the ticks must not search the lyrics, so the current slot stays empty even
    // though lines are loaded.
    view_->OnTick(4'500, MAP_PLAYING);
    view_->OnTick(4'500, MAP_PLAYING);
    EXPECT_EQ(document_.Window()[kCurrentSlot].line, nullptr);
    EXPECT_FALSE(ce::IsWindowVisible(view_->LyricsPane()));

    // Showing the lyrics from the playlist selects mode 2, with the lyrics pane but no comparison
    // pane, and asks the owner for a new layout.
    const LyricsCommandResult shown = Command(kCommandShowLyrics);
    EXPECT_TRUE(shown.handled);
    EXPECT_TRUE(shown.relayout);
    EXPECT_EQ(settings_->ShowMode, 2);
    EXPECT_TRUE(ce::IsWindowVisible(view_->LyricsPane()));
    EXPECT_FALSE(ce::IsWindowVisible(view_->ComparePane()));
    // The same position as before: only the layout's reset makes this tick look.
    view_->OnTick(4'500, MAP_PLAYING);
    ASSERT_NE(document_.Window()[kCurrentSlot].line, nullptr);
    EXPECT_EQ(document_.Window()[kCurrentSlot].time, 4.0);
}

TEST_F(LyricsViewTest, RepaintsOnlyWhenTheShownLinesChange) {
    Load();
    Command(kCommandShowLyrics);
    Command(kCommandSentenceMultipleLines);
    view_->OnTick(4'100, MAP_PLAYING);
    // Carries out the repaint from the first tick, so that the next check sees only what the tick
    // at 4.4 s adds. Both positions lie within the line at 4 s; 6.1 s is in the next one.
    Pump();
    EXPECT_FALSE(PaneDue());
    view_->OnTick(4'400, MAP_PLAYING);
    EXPECT_FALSE(PaneDue()) << "same line, nothing to draw";
    view_->OnTick(6'100, MAP_PLAYING);
    EXPECT_TRUE(PaneDue());
    Pump();
    // Position and line are the same as in the tick before, so only the change to paused can make
    // the pane due.
    view_->OnTick(6'100, MAP_PAUSED);
    EXPECT_TRUE(PaneDue()) << "a state change repaints";
    Pump();
    // Scrolling moves the line on every tick.
    Command(kCommandSentenceScroll);
    // Both ticks fall within the line at 6 s, so the repaint at 6.6 s comes from the scrolling and
    // not from a new line.
    view_->OnTick(6'300, MAP_PLAYING);
    Pump();
    view_->OnTick(6'600, MAP_PLAYING);
    EXPECT_TRUE(PaneDue());
}

TEST_F(LyricsViewTest, ShiftAndSentenceModeWhilePausedLookAgain) {
    Load();
    Command(kCommandShowLyrics);
    // Position and state stay the same in all three ticks, so only the shift commands can cause a
    // new lookup. At 5.8 s the 4 s line is current. Half a second earlier, the 6 s line moves to
    // 5.5 s and is reached. Two steps later, the net shift is +0.5 s, which puts it at 6.5 s, so
    // the 4 s line, now at 4.5 s, is current again.
    view_->OnTick(5'800, MAP_PAUSED);
    EXPECT_EQ(document_.Window()[kCurrentSlot].time, 4.0);
    Command(kCommandLyricsEarlier);
    view_->OnTick(5'800, MAP_PAUSED);
    EXPECT_EQ(document_.Window()[kCurrentSlot].time, 5.5) << "every line half a second earlier";
    Command(kCommandLyricsLater);
    Command(kCommandLyricsLater);
    view_->OnTick(5'800, MAP_PAUSED);
    EXPECT_EQ(document_.Window()[kCurrentSlot].time, 4.5);
}

class LastingShiftTest : public LyricsViewTest {
protected:
    // Loads the lyrics of name.mp3 as the window does at an open.
    void Open(const char16_t* name) {
        // The order matters: Clear drops the previous song, Load reads the file's own times, and
        // only then can OnLyricsLoaded apply the shift stored for that file.
        view_->Clear();
        ASSERT_TRUE(document_.Load(folder_.Child(std::u16string(name) + u".mp3")));
        view_->OnLyricsLoaded();
    }
    // Tag 1 is the line at 2 s, so the shift is this value less 2: 2.5 means half a second later.
    double FirstTime() const { return document_.TagAt(1).time; }
};

TEST_F(LastingShiftTest, EachFileKeepsItsShiftAcrossLoadsAndProcesses) {
    Load();
    lyrics_test::WriteBytes(folder_.Child(u"other.lrc"), view_test::kFiveLines);
    // Two steps later and one earlier leave +0.5 s, so the line at 2 s moves to 2.5 s. The shift
    // is stored by the command itself, with no separate save.
    Command(kCommandLyricsLater);
    Command(kCommandLyricsLater);
    Command(kCommandLyricsEarlier);
    EXPECT_EQ(FirstTime(), 2.5);
    Open(u"other");
    EXPECT_EQ(FirstTime(), 2.0) << "another file has its own shift";
    // The other file now has -0.5 s and this one +0.5 s. Opening them in turn shows that neither
    // overwrites the other.
    Command(kCommandLyricsEarlier);
    Open(u"song");
    EXPECT_EQ(FirstTime(), 2.5);
    // A new process reads the store from its file.
    ce::RegistryReopen(ce::RegistryFilePath());
    Open(u"other");
    EXPECT_EQ(FirstTime(), 1.5);
    Open(u"song");
    EXPECT_EQ(FirstTime(), 2.5);
}

TEST_F(LastingShiftTest, KeepWritesTheShiftIntoTheFileAndResetTakesItBack) {
    Load();
    Command(kCommandLyricsLater);
    // No notice means that the file was written. Its own times now include the half second, and
    // the stored shift must go with it: otherwise the next open would add it again and give 3.0.
    EXPECT_FALSE(Command(kCommandLyricsKeepShift).notice);
    Open(u"song");
    EXPECT_EQ(FirstTime(), 2.5) << "the file's own times, shifted no more";
    Command(kCommandLyricsEarlier);
    Command(kCommandLyricsEarlier);
    EXPECT_EQ(FirstTime(), 1.5);
    // Reset removes the two steps of -0.5 s made since the keep and returns to the times in the
    // file, 2.5 s and not the original 2.0 s. The next open shows that the stored shift is gone as
    // well.
    Command(kCommandLyricsResetShift);
    EXPECT_EQ(FirstTime(), 2.5);
    Open(u"song");
    EXPECT_EQ(FirstTime(), 2.5);
}

TEST_F(LastingShiftTest, AFailedKeepSaysSoAndTheShiftStaysStored) {
    ce::testing::TemporaryFolder gone;
    lyrics_test::WriteBytes(gone.Child(u"song.lrc"), view_test::kFiveLines);
    ASSERT_TRUE(document_.Load(gone.Child(u"song.mp3")));
    view_->OnLyricsLoaded();
    Command(kCommandLyricsLater);
    // The path is taken while the lyrics are loaded; it is the key under which their shift is
    // stored.
    const std::u16string path = document_.Path();
    std::filesystem::remove_all(gone.Native());
    // With the folder gone the save fails. The command reports it through the notice and keeps the
    // stored shift of +0.5 s, so the user's adjustment is not lost.
    EXPECT_EQ(Command(kCommandLyricsKeepShift).notice, kStringLyricsNotSaved);
    EXPECT_EQ(StoredLyricsShift(path), 0.5);
}

class PaneTapTest : public LyricsViewTest {
protected:
    void TearDown() override {
        // The recognizer is set through a free function and not on the fixture, so it is removed
        // here even when a test stops early; otherwise later tests would see its gestures.
        ce::SetGestureRecognizer(nullptr);
        LyricsViewTest::TearDown();
    }
    // Shows the five lines in a sentence mode at a position, as the tick would.
    void ShowAt(std::uint16_t sentenceMode, std::int32_t position) {
        Load();
        Command(kCommandShowLyrics);
        Command(sentenceMode);
        // The tick fills the slots that a tap is matched against, so it has to come after the load
        // and both mode commands.
        view_->OnTick(position, MAP_PLAYING);
    }
    int LineHeight() const {
        // Measures the lyrics font in the pane's own device context, so the height matches the
        // drawn lines. The old font is selected back before the new one is deleted, since a font
        // must not be deleted while it is selected.
        ce::HFONT font = ce::CreateFontIndirect(&settings_->lyricsFont);
        ce::HDC dc = ce::GetDC(view_->LyricsPane());
        const ce::HGDIOBJ old = ce::SelectObject(dc, font);
        ce::TEXTMETRICW metrics{};
        ce::GetTextMetrics(dc, &metrics);
        ce::SelectObject(dc, old);
        ce::ReleaseDC(view_->LyricsPane(), dc);
        ce::DeleteObject(font);
        return metrics.height;
    }
    // The owner's point lines (line heights, fractions allowed) below the pane's anchor.
    ce::POINT AtAnchor(double lines) const {
        // Points are in the owner's coordinates, and a negative count lies above the anchor.
        // Halves round away from zero: with a line height of 13, -0.5 lines is -6.5 and becomes -7
        // pixels.
        const PaneLayout& layout = view_->Layout();
        return {layout.lyrics.left + 10,
                layout.lyrics.top + layout.anchor + static_cast<int>(std::lround(lines * LineHeight()))};
    }
    std::optional<std::int32_t> Tap(ce::POINT point) {
        // No value comes back both when the press is not a tap and when the release finds no line.
        // Tests that need to tell these apart call the two methods themselves.
        if (view_->OnPanePress(point) != PanePress::kTap) return std::nullopt;
        return view_->OnPaneRelease();
    }
};

TEST_F(PaneTapTest, ATapSeeksToTheLineUnderIt) {
    struct Case {
        std::uint16_t sentenceMode;
        std::int32_t position;
        double lines;  // below the anchor
        std::optional<std::int32_t> seek;
    };
    // Several lines: the current line (4 s) is centred on the anchor. Scrolling: at its own
    // time the current line starts at the anchor. One line: the pane is the current line.
    const Case cases[] = {
        {kCommandSentenceMultipleLines, 4'500, 0, 4'000}, {kCommandSentenceMultipleLines, 4'500, -1, 2'000},
        {kCommandSentenceMultipleLines, 4'500, -2, 0},    {kCommandSentenceMultipleLines, 4'500, 1, 6'000},
        {kCommandSentenceMultipleLines, 4'500, 2, 8'000}, {kCommandSentenceMultipleLines, 4'500, 3, std::nullopt},
        {kCommandSentenceScroll, 4'000, 0.5, 4'000},      {kCommandSentenceScroll, 4'000, -0.5, 2'000},
        {kCommandSentenceSingleLine, 4'500, 3, 4'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sentenceMode << " at " << c.position << ", " << c.lines << " lines");
        ShowAt(c.sentenceMode, c.position);
        // The seek is the line's start in milliseconds, not the tapped position. A seek to 0 for
        // the first line is a real result and differs from no value, which is what a tap below the
        // last line gives.
        EXPECT_EQ(Tap(AtAnchor(c.lines)), c.seek);
    }
}

TEST_F(PaneTapTest, AHoldADragAPointOffThePanesOrNoLinesDoNotSeek) {
    ShowAt(kCommandSentenceMultipleLines, 4'500);
    // The recognizer reports a context menu gesture, so the press counts as held and the release
    // after it must not seek.
    ce::SetGestureRecognizer([](const ce::SHRGINFO*) { return ce::GN_CONTEXTMENU; });
    EXPECT_EQ(view_->OnPanePress(AtAnchor(0)), PanePress::kHeld);
    EXPECT_EQ(view_->OnPaneRelease(), std::nullopt);
    ce::SetGestureRecognizer(nullptr);

    EXPECT_EQ(view_->OnPanePress(AtAnchor(0)), PanePress::kTap);
    // The press began as a tap, but moving two line heights away makes it a drag, which cancels
    // the seek.
    view_->OnPaneMove(AtAnchor(2));
    EXPECT_EQ(view_->OnPaneRelease(), std::nullopt);

    const ce::RECT& pane = view_->Layout().lyrics;
    // The pane's top edge belongs to it, so one pixel above is the nearest point outside.
    EXPECT_EQ(view_->OnPanePress({pane.left + 10, pane.top - 1}), PanePress::kElsewhere);
    Command(kCommandShowPlaylist);
    EXPECT_EQ(view_->OnPanePress(AtAnchor(0)), PanePress::kElsewhere);
    Command(kCommandShowLyrics);
    // Here the pane is visible but has no lyrics, whereas in the playlist mode above there were
    // lyrics but no pane. Either is enough to refuse the press.
    view_->Clear();
    EXPECT_EQ(view_->OnPanePress(AtAnchor(0)), PanePress::kElsewhere);
}

TEST_F(LyricsViewTest, ModeAndSentenceCommands) {
    // The cycle runs 0 to 4 and wraps around. A mode out of range, such as 9 or -1, moves to 1
    // just as 0 does.
    const struct {
        int from;
        int to;
    } cycle[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {9, 1}, {-1, 1}};
    for (const auto& step : cycle) {
        settings_->ShowMode = step.from;
        EXPECT_TRUE(Command(kCommandNextDisplayMode).relayout);
        EXPECT_EQ(settings_->ShowMode, step.to);
    }
    const std::pair<std::uint16_t, int> sentences[] = {
        {kCommandSentenceSingleLine, 0}, {kCommandSentenceScroll, 1}, {kCommandSentenceMultipleLines, 2}};
    for (const auto& [id, mode] : sentences) {
        const LyricsCommandResult result = Command(id);
        EXPECT_TRUE(result.handled);
        // A sentence mode changes only what is drawn inside the pane, so the owner need not lay
        // out again.
        EXPECT_FALSE(result.relayout);
        EXPECT_EQ(settings_->SentenceMode, mode);
    }
    Command(kCommandShowAll);
    EXPECT_TRUE(ce::IsWindowVisible(view_->ComparePane()));
    // Showing and hiding the window is left to the owner, so the view reports the command as not
    // handled.
    EXPECT_FALSE(Command(kCommandShowHide).handled);
}

TEST_F(LyricsViewTest, MarksCommandsAndTheTickKeepPlaybackBetweenThem) {
    // The first command marks the start at 10 s. The second comes only one second later and does
    // not set an end, as the tick at 12 s shows by not seeking. The third at 14 s sets the end and
    // seeks back to the start at once. From then on a tick past 14 s, here at 15.1 s, returns the
    // start again.
    EXPECT_FALSE(Command(kCommandMarks, {10'000, 60'000, MAP_PLAYING}).seek);
    EXPECT_FALSE(Command(kCommandMarks, {11'000, 60'000, MAP_PLAYING}).seek);
    EXPECT_EQ(Command(kCommandMarks, {14'000, 60'000, MAP_PLAYING}).seek, 10'000);
    EXPECT_FALSE(view_->OnTick(12'000, MAP_PLAYING));
    EXPECT_EQ(view_->OnTick(15'100, MAP_PLAYING), 10'000);
    // Without lyrics the line repeat is the marks command: here it clears them.
    EXPECT_FALSE(Command(kCommandRepeatLine, {20'000, 60'000, MAP_PLAYING}).seek);
    EXPECT_FALSE(view_->Marks().IsSet());
    EXPECT_FALSE(view_->OnTick(40'000, MAP_PLAYING));
    Command(kCommandMarks, {10'000, 60'000, MAP_PLAYING});
    view_->ClearMarks();
    EXPECT_FALSE(view_->Marks().IsSet());
}

TEST_F(LyricsViewTest, BubbleOnlyWhileMinimisedWithLyricsShown) {
    Load();
    settings_->ShowMode = 0;
    // The lyrics are loaded, but display mode 0 does not show them, so minimising brings up no
    // bubble.
    view_->OnOwnerSize(true);
    EXPECT_EQ(view_->Bubble(), nullptr);
    view_->OnOwnerSize(false);

    Command(kCommandShowLyrics);
    // The tick comes before minimising, so the new bubble already has a line to show: at 2.5 s
    // that is the one from 2 s.
    view_->OnTick(2'500, MAP_PLAYING);
    view_->OnOwnerSize(true);
    ASSERT_NE(view_->Bubble(), nullptr);
    EXPECT_EQ(view_->Bubble()->Text(), u"First line");
    // Display mode 2 updates it too.
    view_->OnTick(4'500, MAP_PLAYING);
    EXPECT_EQ(view_->Bubble()->Text(), u"Second line");
    // The handle is copied because the bubble object is gone after the window is restored, and the
    // check below still needs it.
    const ce::HWND bubble = view_->Bubble()->Handle();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(ce::IsWindowVisible(bubble));
    const ce::RECT place = skin_.GetBubbleRect(0);
    ce::RECT rect;
    ce::GetWindowRect(bubble, &rect);
    EXPECT_EQ(rect.left, place.left);
    EXPECT_EQ(rect.top, place.top);

    // A tap asks the owner to show itself.
    Pump();
    // Taps the centre of the bubble. The exact comparison afterwards also shows that the owner got
    // no command other than this one.
    host_.Tap({rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2});
    Pump();
    EXPECT_EQ(OwnerObject().commands, std::vector<std::uint16_t>{kCommandShowHide});
    view_->OnOwnerSize(false);
    EXPECT_EQ(view_->Bubble(), nullptr);
    EXPECT_FALSE(ce::IsWindow(bubble));

    settings_->ShowBubble = 0;
    // The lyrics are still shown, so it is the setting alone that keeps the bubble away.
    view_->OnOwnerSize(true);
    EXPECT_EQ(view_->Bubble(), nullptr);
}

TEST_F(LyricsViewTest, BubbleScrollsALineWiderThanItsText) {
    Load("[00:00.00]A line far too long for the little bubble to show it all at once\n");
    Command(kCommandShowLyrics);
    view_->OnTick(500, MAP_PLAYING);
    view_->OnOwnerSize(true);
    ASSERT_NE(view_->Bubble(), nullptr);
    // Scrolling is driven by a timer in real time, so the loop pumps and sleeps until the offset
    // moves, for at least 1.2 s before it gives up.
    for (int round = 0; round < 60 && view_->Bubble()->ScrollOffset() == 0; ++round) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GT(view_->Bubble()->ScrollOffset(), 0);
    // A new text starts still again.
    view_->Bubble()->SetText(u"Short");
    Pump();
    EXPECT_EQ(view_->Bubble()->ScrollOffset(), 0);
}

TEST_F(LyricsViewTest, ClearAtAnOpenDropsThePreviousSongAndStreamShowsItsTitle) {
    Load();
    Command(kCommandShowLyrics);
    view_->OnTick(2'500, MAP_PLAYING);
    view_->OnOwnerSize(true);
    // The bubble itself stays while the window is minimised; only the lyrics and its text go. A
    // stream without lyrics can then show its title in the same bubble, and the next Clear empties
    // that too.
    view_->Clear();
    EXPECT_FALSE(document_.IsLoaded());
    EXPECT_EQ(document_.Window()[kCurrentSlot].line, nullptr);
    view_->ShowStream(u"Station - Song");
    EXPECT_EQ(view_->Bubble()->Text(), u"Station - Song");
    view_->Clear();
    EXPECT_EQ(view_->Bubble()->Text(), u"");
}

TEST_F(LyricsViewTest, WordTimedLineRepaintsWhenAWordComesAndNotBetween) {
    Load("[00:04.00]<00:04.00>One <00:05.00>two <00:06.00>three\n[00:08.00]After\n");
    Command(kCommandShowLyrics);
    // Scroll mode is left out because it repaints at every tick, so it could not show that nothing
    // is drawn between two words.
    for (std::uint16_t mode : {kCommandSentenceSingleLine, kCommandSentenceMultipleLines}) {
        SCOPED_TRACE(mode);
        Command(mode);
        view_->OnTick(4'100, MAP_PLAYING);
        Pump();
        view_->OnTick(4'600, MAP_PLAYING);
        EXPECT_FALSE(PaneDue()) << "the same word";
        view_->OnTick(5'100, MAP_PLAYING);
        EXPECT_TRUE(PaneDue()) << "the next word is sung";
        Pump();
        // Goes back to before the first word, so that the next mode starts with nothing sung and
        // no repaint pending.
        view_->OnTick(1'000, MAP_PLAYING);
        Pump();
    }
}

// The panes as a user sees them, for the screenshots folder.
// The engine's position heard, running with the steady clock from where it was last put.
class PlayClock {
public:
    void SeekTo(std::int32_t ms) {
        base_ = ms;
        start_ = std::chrono::steady_clock::now();
    }
    std::int32_t Position() const {
        // Adds the time elapsed since the last seek, cut down to whole milliseconds, so the
        // position is never ahead of the clock. After SeekTo(900), 50 ms later it reads 950.
        return base_ + static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                     std::chrono::steady_clock::now() - start_)
                                                     .count());
    }

private:
    std::int32_t base_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Closes the loop between view and owner: OnTick arms the line timer, the owner receives it in
// Pump and calls back, and the callback ticks again with the position of clock_. A test makes the
// first tick itself, and the timer has to bring the rest.
class LineTimerTest : public LyricsViewTest {
protected:
    // Lines 300 ms apart from 0 s.
    static constexpr char kQuickLines[] = "[00:00.00]A\n[00:00.30]B\n[00:00.60]C\n[00:00.90]D\n[00:01.20]E\n";

    void Play(std::uint16_t sentenceMode) {
        Load(kQuickLines);
        Command(kCommandShowLyrics);
        Command(sentenceMode);
        OwnerObject().onLineTimer = [this] { Tick(MAP_PLAYING); };
    }
    // What the window does at each timer, after a seek and at a change of state.
    void Tick(MapState state) {
        // The position is recorded and the same value is passed on, so tests judge what the view
        // was given and not a clock that has since moved on.
        ticks_.push_back(clock_.Position());
        view_->OnTick(ticks_.back(), state);
    }
    double Current() const { return document_.Window()[kCurrentSlot].time; }
    // Runs the owner's queue, and so its line timer, until the line of time is current; returns
    // the position heard when it became so, or -1 when it did not within two seconds.
    std::int32_t PositionWhenCurrent(double time) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // The times are compared exactly, so the argument must be the same double that the loaded
        // tag holds.
        while (Current() != time && std::chrono::steady_clock::now() < limit) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Current() == time ? ticks_.back() : -1;
    }

    PlayClock clock_;
    std::vector<std::int32_t> ticks_;
};

// No 333 ms tick runs here: only the line timer can bring the next lines, never before their time.
TEST_F(LineTimerTest, EachLineBecomesCurrentAtItsTimeInEverySentenceMode) {
    for (std::uint16_t mode : {kCommandSentenceSingleLine, kCommandSentenceScroll, kCommandSentenceMultipleLines}) {
        SCOPED_TRACE(mode);
        Play(mode);
        clock_.SeekTo(0);
        Tick(MAP_PLAYING);
        EXPECT_EQ(Current(), 0.0);
        for (double time : {0.3, 0.6}) {
            const std::int32_t heard = PositionWhenCurrent(time);
            // The -1 returned on a timeout fails this check too, so a line that never comes is
            // caught as well as one that comes early.
            EXPECT_GE(heard, static_cast<std::int32_t>(time * 1000));
        }
    }
}

TEST_F(LineTimerTest, ASeekArmsTheTimerForTheNextLineFromTheNewPlace) {
    Play(kCommandSentenceMultipleLines);
    clock_.SeekTo(900);
    Tick(MAP_PLAYING);
    EXPECT_EQ(Current(), 0.9);
    // Back to the start: the timer armed for 1.2 s gives way to one for 0.3 s.
    clock_.SeekTo(0);
    Tick(MAP_PLAYING);
    EXPECT_EQ(Current(), 0.0);
    const std::int32_t heard = PositionWhenCurrent(0.3);
    EXPECT_GE(heard, 300);
    // A position of 1.2 s or more would mean that B waited for the timer meant for E, the line
    // after D.
    EXPECT_LT(heard, 1200);
}

// No 333 ms tick here either: only the line timer, armed for the next word, fills the line.
TEST_F(LineTimerTest, AWordTimedLineFillsEachWordAtItsTime) {
    for (std::uint16_t mode : {kCommandSentenceSingleLine, kCommandSentenceMultipleLines}) {
        SCOPED_TRACE(mode);
        Load("[00:00.00]<00:00.00>One <00:00.30>two <00:00.60>three\n[00:05.00]Later\n");
        Command(kCommandShowLyrics);
        Command(mode);
        OwnerObject().onLineTimer = [this] { Tick(MAP_PLAYING); };
        clock_.SeekTo(0);
        Tick(MAP_PLAYING);
        const auto sung = [&] {
            // Uses the position of the last tick and not the clock, so this is the part of the
            // line that the view knew to be sung.
            return SungPart(document_.Window(), settings_->SentenceMode, ticks_.back() * 0.001).value_or(0);
        };
        EXPECT_EQ(sung(), 4u);
        for (const auto& [time, length] : {std::pair{300, 8u}, std::pair{600, 13u}}) {
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            // The loop also ends when more than the expected word is sung; the equality check
            // below then fails, so two words cannot pass as one.
            while (sung() < length && std::chrono::steady_clock::now() < limit) {
                Pump();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_EQ(sung(), length);
            EXPECT_GE(ticks_.back(), time) << "never before the word's time";
        }
    }
}

TEST_F(LineTimerTest, StopPauseAndThePlaylistModeCancelIt) {
    // Playing stands for the third way to cancel: the state stays the same, but the playlist mode
    // hides the lyrics before the tick.
    for (MapState state : {MAP_STOPPED, MAP_PAUSED, MAP_PLAYING}) {
        SCOPED_TRACE(state);
        Play(kCommandSentenceMultipleLines);
        clock_.SeekTo(0);
        Tick(MAP_PLAYING);
        if (state == MAP_PLAYING) {
            Command(kCommandShowPlaylist);
        }
        Tick(state);
        // Counting starts after the cancelling tick, so a timer that fired before it is not held
        // against the view. The 400 ms wait goes past the 300 ms at which the line B would have
        // come.
        OwnerObject().lineTimers = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (std::chrono::steady_clock::now() < end) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(OwnerObject().lineTimers, 0);
    }
}

TEST_F(LyricsViewTest, ScreenshotsOfTheDemoSongInEachLyricsMode) {
    const char* folder = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
    if (folder == nullptr) GTEST_SKIP() << "TAVORIN_SCREENSHOT_FOLDER not set";
    const struct { int width, height, dpi; } screens[] = {{480, 640, 192}, {240, 320, 96}};
    for (const auto& screen : screens) {
        for (int mode = 1; mode <= 4; ++mode) {
            // SetUp has already started a host, so each round ends the running one and starts
            // again at its own size. The last round is ended by the framework's own TearDown.
            TearDown();
            Start(screen.width, screen.height, screen.dpi);
            ASSERT_TRUE(document_.Load(ce::FromUtf8(TAVORIN_DEMO_DIR "/demo.mp3")));
            settings_->ShowMode = mode;
            settings_->SentenceMode = mode == 1 ? kSentenceSingleLine : kSentenceMultipleLines;
            // The mode was put straight into the settings and not through a command, so the panes
            // have to be laid out again by hand.
            view_->LayoutPanes({screen.width, screen.height, {screen.dpi, screen.dpi}, 0});
            view_->OnTick(15'000, MAP_PLAYING);
            // The tick only makes the panes due; they must be painted here before the picture is
            // taken.
            Pump();
            // The name holds the mode and the size, as in lyrics_mode1_480x640.png, so the eight
            // pictures do not overwrite each other.
            host_.SaveScreenshot(ce::FromUtf8(std::string(folder) + "/lyrics_mode" + std::to_string(mode) + "_" +
                                              std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                              ".png"));
        }
    }
}

}  // namespace
