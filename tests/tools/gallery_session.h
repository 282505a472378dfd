// tavorin-gallery run by a test: its state lines, and the screen rectangles of its controls from
// the layout lines it writes first.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/json_field.h"

namespace gallerytest {

using Rect = testsupport::FieldRect;
using testsupport::RectField;

// Where a test writes a screenshot named name: into TAVORIN_SCREENSHOT_FOLDER when that is set,
// to be looked at, else into the test's own folder.
std::string ScreenshotPath(const std::string& testFolder, const std::string& name);

class GallerySession {
public:
    // Starts the gallery with --state and arguments, and reads its layout lines up to the list's
    // first row, the last of them; false when it did not get that far.
    bool Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
    // The layout of a control by its name in the state lines ("edit", "list.row0", ...).
    Rect Layout(const std::string& name) const;
    int RowHeight(const std::string& name) const;
    // The next line of the control ("edit", "combo", ...) that accept takes, skipping others;
    // nothing when none comes within the timeout.
    std::optional<std::string> WaitFor(const std::string& control,
                                       const std::function<bool(const std::string&)>& accept = {},
                                       std::chrono::milliseconds timeout = std::chrono::seconds(20));
    testsupport::ChildProcess& Process() { return process_; }

private:
    testsupport::ChildProcess process_;
    std::map<std::string, Rect> layout_;
    std::map<std::string, int> rows_;
};

}  // namespace gallerytest
