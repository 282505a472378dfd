// The about box: the buffer figures as text, and the box following the engine while it is open.
#include <gtest/gtest.h>

#include "platform/base/wide_format.h"
#include "prefs/about/buffer_information.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/app/player_fixture.h"
#include "tests/prefs/dialog_common/dialog_steps.h"

namespace {

using playertest::Track;

// Builds the expected text from figures already in kilobytes and percent, so each test states its
// numbers by hand. One test turns fixed byte counts into text without opening the box. The other
// opens it, starts a track behind it and compares the text before and after, then checks the total
// against the engine's own figures.
std::u16string Lines(int streamKb, int streamTotalKb, int streamPercent, int audioKb, int audioTotalKb,
                     int audioPercent) {
    return ce::WideFormat(u"Буфер \nПоток:\t%d KB / %d KB (%d %%)\nАудио:\t\t%d KB / %d KB (%d %%)", streamKb,
                          streamTotalKb, streamPercent, audioKb, audioTotalKb, audioPercent);
}

class AboutBoxTest : public playertest::PlayerTest {};

TEST_F(AboutBoxTest, FiguresShowAsKilobytesAndWholePercents) {
    // The output figures come first here but second in the text. In the second row 131071 of
    // 131072 bytes gives 127 KB and 99 %, since both are rounded down; 16384 of 65536 gives 16 KB
    // and 25 %. The last row shows that a negative fill counts as zero.
    const struct {
        BufferFigures figures;  // output total, output filled, network total, network filled
        std::u16string text;
    } cases[] = {
        {{0, 0, 0, 0}, Lines(0, 0, 0, 0, 0, 0)},
        {{65536, 16384, 131072, 131071}, Lines(127, 128, 99, 16, 64, 25)},
        {{0, 4096, 0, 2048}, Lines(2, 0, 0, 4, 0, 0)},  // no size: no percent, no division
        // Past 21 MB a 32-bit filled × 100 would overflow.
        {{2000000000, 1500000000, 0, 0}, Lines(0, 0, 0, 1464843, 1953125, 75)},
        {{1024, -5, 0, 0}, Lines(0, 0, 0, 0, 1, 0)},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(BufferInformationText(testCase.figures), testCase.text) << ce::ToUtf8(testCase.text);
    }
}

TEST_F(AboutBoxTest, TextFollowsTheEngineTwiceASecondUntilOk) {
    MainWindow& window = Open();
    std::u16string stopped;
    std::u16string playing;
    // The steps run while the box is open, and they write to the locals above by reference; the
    // comparisons wait until it has closed.
    dialogtest::RunDialogSteps(window.Handle(), [&] { Command(kCommandAbout); },
                               {
                                   dialogtest::Then([&](ce::HWND dialog) {
                                       // Taken before playback starts, so it must show all zeros.
                                       stopped = dialogtest::ItemText(dialog, kControlAboutBufferInformation);
                                       window.Entries().AddFile(ce::WidePath(Track("one")));
                                       window.Play(0);
                                   }),
                                   {1200,
                                    [&](ce::HWND dialog) {
                                        // By now 1200 ms have passed, room for two refreshes half
                                        // a second apart.
                                        playing = dialogtest::ItemText(dialog, kControlAboutBufferInformation);
                                        dialogtest::SendCommand(dialog, ce::IDOK);
                                    }},
                               });
    EXPECT_EQ(stopped, Lines(0, 0, 0, 0, 0, 0));
    const BufferFigures now = ReadBufferFigures(window.Engine());
    EXPECT_GT(now.outputTotal, 0);
    EXPECT_NE(playing, stopped) << "refreshed while open";
    // Only the total is looked for, since the filled amount keeps changing between the box's last
    // refresh and this reading.
    EXPECT_NE(playing.find(ce::WideFormat(u"/ %d KB", now.outputTotal / 1024)), std::u16string::npos)
        << ce::ToUtf8(playing);
    // A modal box disables its owner, which must be usable again after OK.
    EXPECT_TRUE(ce::IsWindowEnabled(window.Handle()));
}

}  // namespace
