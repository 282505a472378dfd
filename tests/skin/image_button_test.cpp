// Picture buttons: the face each state shows, the state cycle, hit testing, and a gesture over
// the eight buttons that leaves none pressed and runs only the button it began on.
#include "skin/image_button.h"

#include <gtest/gtest.h>

#include <array>

#include "skin/image_button_set.h"
#include "tests/platform/gfx/canvas.h"
#include "tests/skin/skin_fixture.h"

namespace {

using namespace skin_testing;
using ce::RGB;
using ce::testing::Canvas;

constexpr ce::COLORREF kBack = RGB(255, 255, 255);
constexpr ce::COLORREF kFrameColours[] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
constexpr ce::COLORREF kHeldColour = RGB(90, 90, 0);

// A strip of frames 5 x 4 pixels, frame i in kFrameColours[i] (or colour), its top-left pixel magenta.
ce::HBITMAP Strip(int frames, ce::COLORREF colour = 0) {
    ce::HBITMAP strip = ce::CreateBitmap(5 * frames, 4, 1, 32, nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5 * frames; ++x)
            ce::BitmapPixels(strip)[y * 5 * frames + x] = ce::PixelFromColour(x % 5 == 0 && y == 0 ? ce::kMagenta
                                                                              : colour             ? colour
                                                                                       : kFrameColours[x / 5]);
    return strip;
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SetUpImageButton(button_, Strip(3), 3, 2, 3)); }
    void TearDown() override {
        ce::DeleteObject(button_.image);
        if (button_.altImage) ce::DeleteObject(button_.altImage);
    }

    // The face drawn, by the colour of its second pixel; the key pixel shows the background.
    ce::COLORREF Face() {
        Canvas canvas(10, 10, kBack);
        DrawImageButton(button_, canvas.Dc());
        EXPECT_EQ(canvas.At(2, 3), kBack);
        EXPECT_EQ(canvas.InkBounds(kBack).right, canvas.At(3, 3) == kBack ? 0 : 7);
        return canvas.At(3, 3);
    }

    ImageButton button_;
};

TEST_F(ButtonTest, SetUpPlacesOneFrame) {
    EXPECT_EQ(button_.rect.left, 2);
    EXPECT_EQ(button_.rect.top, 3);
    EXPECT_EQ(button_.rect.right, 7);
    EXPECT_EQ(button_.rect.bottom, 7);
    ImageButton empty;
    EXPECT_FALSE(SetUpImageButton(empty, nullptr, 2, 0, 0));
    EXPECT_FALSE(SetUpImageButton(empty, button_.image, 0, 0, 0));
    EXPECT_EQ(empty.image, nullptr);
}

TEST_F(ButtonTest, APushButtonShowsFrameOneOnlyWhilePressed) {
    button_.kind = kPushButton;
    EXPECT_EQ(Face(), kFrameColours[0]);
    PressImageButton(button_);
    EXPECT_EQ(Face(), kFrameColours[1]);
    ReleaseImageButton(button_, true);
    EXPECT_EQ(Face(), kFrameColours[0]);
    EXPECT_EQ(button_.state, 0);
}

TEST_F(ButtonTest, AMultiStateButtonCyclesOnlyWhenReleasesAdvance) {
    button_.kind = kMultiStateButton;
    const struct {
        bool advance;
        int state;
    } releases[] = {{true, 1}, {true, 2}, {false, 2}, {true, 0}, {false, 0}, {true, 1}};
    for (const auto& release : releases) {
        PressImageButton(button_);
        ReleaseImageButton(button_, release.advance);
        EXPECT_FALSE(button_.pressed);
        EXPECT_EQ(button_.state, release.state);
        EXPECT_EQ(Face(), kFrameColours[release.state]);
    }
}

TEST_F(ButtonTest, AHeldMultiStateButtonShowsItsAlternateStrip) {
    button_.kind = kMultiStateButton;
    button_.state = 2;
    PressImageButton(button_);
    EXPECT_EQ(Face(), kFrameColours[2]);  // no alternate strip
    button_.altImage = Strip(3, kHeldColour);
    EXPECT_EQ(Face(), kHeldColour);
    ReleaseImageButton(button_, false);
    EXPECT_EQ(Face(), kFrameColours[2]);
    button_.state = 3;  // set by the window beyond the frames: nothing drawn
    EXPECT_EQ(Face(), kBack);
}

TEST_F(ButtonTest, HitsIncludeLeftAndTopOnly) {
    const struct {
        ce::POINT point;
        bool hit;
    } cases[] = {{{2, 3}, true}, {{6, 6}, true}, {{7, 3}, false}, {{2, 7}, false}, {{1, 4}, false}};
    for (const auto& c : cases) EXPECT_EQ(HitImageButton(button_, c.point), c.hit) << c.point.x << "," << c.point.y;
}

// Every button advances when it runs.
constexpr std::uint32_t kEvery = ~0u;

// Eight buttons 10 pixels wide side by side; 0 and 1 overlap at x = 10 and 11.
std::array<ImageButton, 8> Row() {
    std::array<ImageButton, 8> buttons{};
    for (int i = 0; i < 8; ++i) {
        buttons[i].rect = {i * 10, 0, i * 10 + 10, 10};
        buttons[i].frames = 2;
        buttons[i].kind = kMultiStateButton;
    }
    buttons[0].rect.right = 12;
    return buttons;
}

TEST(ImageButtonSetTest, AReleaseRunsOnlyTheButtonPressedUnderIt) {
    auto buttons = Row();
    ImageButtonChange press = PressImageButtonsAt(buttons, {10, 5});
    EXPECT_EQ(press.index, 0);
    EXPECT_EQ(press.changed, 0b11u);  // both buttons under the pen
    ImageButtonChange release = ReleaseImageButtonsAt(buttons, {11, 5}, kEvery);
    EXPECT_EQ(release.index, 0);
    EXPECT_EQ(release.changed, 0b11u);
    EXPECT_EQ(buttons[0].state, 1);  // only the button that runs advances
    EXPECT_EQ(buttons[1].state, 0);
    for (const ImageButton& button : buttons) EXPECT_FALSE(button.pressed);
}

TEST(ImageButtonSetTest, SlidingOffLiftsTheButtonAndALaterTapCannotRunIt) {
    auto buttons = Row();
    PressImageButtonsAt(buttons, {35, 5});  // button 3
    ImageButtonChange slidOff = ReleaseImageButtonsAt(buttons, {35, 50}, kEvery);
    EXPECT_EQ(slidOff.index, -1);
    EXPECT_EQ(slidOff.changed, 1u << 3);
    EXPECT_FALSE(buttons[3].pressed);
    EXPECT_EQ(buttons[3].state, 0);

    // A tap that starts elsewhere and ends on button 3 runs nothing.
    EXPECT_EQ(PressImageButtonsAt(buttons, {35, 50}).index, -1);
    ImageButtonChange ending = ReleaseImageButtonsAt(buttons, {35, 5}, kEvery);
    EXPECT_EQ(ending.index, -1);
    EXPECT_EQ(ending.changed, 0u);

    // Pressed on 5, released on 6: nothing runs and 5 is lifted.
    PressImageButtonsAt(buttons, {55, 5});
    ImageButtonChange across = ReleaseImageButtonsAt(buttons, {65, 5}, kEvery);
    EXPECT_EQ(across.index, -1);
    EXPECT_EQ(across.changed, 1u << 5);
    for (const ImageButton& button : buttons) EXPECT_FALSE(button.pressed);
}

TEST(ImageButtonSetTest, APressLiftsAButtonLeftPressedByALostRelease) {
    auto buttons = Row();
    PressImageButtonsAt(buttons, {45, 5});
    ImageButtonChange next = PressImageButtonsAt(buttons, {75, 5});  // the release never came
    EXPECT_EQ(next.index, 7);
    EXPECT_EQ(next.changed, (1u << 4) | (1u << 7));
    EXPECT_EQ(ReleaseImageButtonsAt(buttons, {45, 5}, kEvery).index, -1);
}

TEST(ImageButtonSetTest, OnlyTheButtonsNamedAdvanceWhenTheyRun) {
    auto buttons = Row();
    for (int tap = 0; tap < 2; ++tap) {
        PressImageButtonsAt(buttons, {25, 5});
        EXPECT_EQ(ReleaseImageButtonsAt(buttons, {25, 5}, ~(1u << 2)).index, 2);
        PressImageButtonsAt(buttons, {35, 5});
        EXPECT_EQ(ReleaseImageButtonsAt(buttons, {35, 5}, ~(1u << 2)).index, 3);
    }
    EXPECT_EQ(buttons[2].state, 0) << "its face is the window's";
    EXPECT_EQ(buttons[3].state, 0) << "two states, two taps";
    PressImageButtonsAt(buttons, {35, 5});
    ReleaseImageButtonsAt(buttons, {35, 5}, ~(1u << 2));
    EXPECT_EQ(buttons[3].state, 1);
}

}  // namespace
