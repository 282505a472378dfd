// Rows read back from a saved file against the rows saved: the same texts in the same order,
// times equal to the file's hundredths.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "prefs/lyrics_editor/editor_rows.h"

inline void ExpectSameRows(const std::vector<EditorRow>& reread, const std::vector<EditorRow>& saved) {
    ASSERT_EQ(reread.size(), saved.size());
    for (std::size_t index = 0; index < reread.size(); ++index) {
        EXPECT_EQ(reread[index].text, saved[index].text) << index;
        EXPECT_NEAR(reread[index].time, saved[index].time, 0.006) << index;
    }
}
