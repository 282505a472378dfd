// The wait cursor around a long operation: shown, then the previous one restored.
#include "platform/ui/cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<ce::PointerShape> shown;

TEST(CursorTest, WaitCursorIsShownAndTheSavedOneRestored) {
    ce::SetCursorHook([](ce::PointerShape shape) { shown.push_back(shape); });
    const ce::HCURSOR wait = ce::LoadCursor(nullptr, ce::IDC_WAIT);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(ce::LoadCursor(nullptr, 1), nullptr);

    const ce::HCURSOR previous = ce::SetCursor(wait);
    EXPECT_EQ(ce::GetCursor(), wait);
    ce::SetCursor(wait);  // no change, nothing to show
    ce::SetCursor(previous);
    ce::SetCursor(nullptr);  // the plain pointer, like the arrow: no change either
    EXPECT_EQ(shown, (std::vector<ce::PointerShape>{ce::PointerShape::kWait, ce::PointerShape::kArrow}));
    ce::SetCursorHook(nullptr);
}

}  // namespace
