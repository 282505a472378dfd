// Running tavorin-gallery from a test and reading its state lines and screenshots.
#include "tests/tools/gallery_session.h"

#include <cstdlib>

namespace gallerytest {

std::string ScreenshotPath(const std::string& testFolder, const std::string& name) {
    const char* shots = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
    // A variable that is set but empty counts as unset; otherwise the path would be "/" and the
    // name, in the root folder.
    return (shots != nullptr && *shots != 0 ? std::string(shots) : testFolder) + "/" + name;
}

bool GallerySession::Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<std::string> command{TAVORIN_GALLERY_PATH, "--state"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    if (!process_.Start(command, environment)) return false;
    // Each pass takes one layout line, so the timeout of WaitFor applies to each line and not to
    // the whole start.
    while (layout_.count("list.row0") == 0) {
        if (!WaitFor("layout", [&](const std::string& line) {
                const std::optional<std::string> name = testsupport::FieldText(line, "name");
                const std::optional<Rect> rect = RectField(line, "rect");
                // A layout line without a name or rectangle is skipped, and the wait goes on.
                if (!name || !rect) return false;
                layout_[*name] = *rect;
                rows_[*name] = std::stoi(testsupport::FieldText(line, "row").value_or("0"));
                return true;
            })) {
            return false;
        }
    }
    return true;
}

// An unknown name gives an empty rectangle, not an error.
Rect GallerySession::Layout(const std::string& name) const {
    const auto found = layout_.find(name);
    return found != layout_.end() ? found->second : Rect{};
}

// 0 stands both for an unknown name and for a control whose layout line had no row.
int GallerySession::RowHeight(const std::string& name) const {
    const auto found = rows_.find(name);
    return found != rows_.end() ? found->second : 0;
}

std::optional<std::string> GallerySession::WaitFor(const std::string& control,
                                                   const std::function<bool(const std::string&)>& accept,
                                                   std::chrono::milliseconds timeout) {
    // The deadline is fixed once, so skipped lines do not prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        std::optional<std::string> line = process_.ReadLine(left);
        if (!line) return std::nullopt;
        // Lines that do not match are consumed and cannot be waited for later, so a test must wait
        // for events in the order they are written. An empty accept takes the control's first
        // line.
        if (testsupport::FieldText(*line, "control") == control && (!accept || accept(*line))) return line;
    }
}

}  // namespace gallerytest
