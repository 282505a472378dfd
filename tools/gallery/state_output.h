// The gallery's state lines: one JSON object per line on stdout, flushed, for each change a user
// could see, so a test driving the window from outside can follow it. The field names are listed
// in state_output.cpp; keep them stable.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gfx/gdi_types.h"

namespace gallery {

// Off until enabled: the reports then print nothing.
void EnableStateOutput(bool enabled);

void ReportEdit(std::u16string_view text);
void ReportCombo(int index, std::u16string_view text);
void ReportCheck(bool checked);
void ReportRadio(int index);
void ReportTrackbar(int position);
void ReportUpDown(int position);
// order: the rows' first positions, top to bottom.
void ReportRowMove(int from, int to, const std::vector<int>& order);
void ReportTreeSelection(std::u16string_view text);
void ReportCommand(unsigned command);
// kind: "dialog", "messagebox" or "sheet".
void ReportResult(const char* kind, long result);
// Where a control is on the screen; row is the height of one row (lists) or 0.
void ReportLayout(const char* name, const ce::RECT& screenRect, int row);
struct ScreenshotRegions {
    ce::RECT taskBar;
    ce::RECT menuBar;
    ce::RECT dialog;
    ce::RECT menu;
};
void ReportScreenshot(std::string_view path, bool saved, const ScreenshotRegions& regions);

}  // namespace gallery
