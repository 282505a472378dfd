// Prints the state lines. Every line has "control" naming what changed; the other fields:
//   {"control":"edit","text":S}                    the single-line edit's text after each change
//   {"control":"combo","index":N,"text":S}         the combo box's selection (-1: none) and text
//   {"control":"check","checked":B}                the check box
//   {"control":"radio","index":N}                  the radio button now checked, 0 or 1
//   {"control":"trackbar","position":N}            the trackbar's position after a user move
//   {"control":"updown","position":N}              the up-down's position after a step
//   {"control":"list","from":N,"to":N,"order":[N...]}  a row dragged from one place to another;
//                                                  order: each row's first position, top down
//   {"control":"tree","text":S}                    the tree view's selected item
//   {"control":"menu","command":N}                 a command chosen in a menu or the menu bar
//   {"control":"dialog"|"messagebox"|"sheet","result":N}  what a modal window ended with
//   {"control":"layout","name":S,"rect":[L,T,R,B],"row":N}  a control's screen rectangle after
//                                                  each layout; row: the height of a list's row
//   {"control":"screenshot","path":S,"saved":B,"taskbar":R,"menubar":R,"dialog":R,"menu":R}
//                                                  the screen written, and where its parts are
#include "tools/gallery/state_output.h"

#include <cstdio>
#include <string>

#include "platform/base/wide_string.h"

namespace gallery {

namespace {

bool enabled = false;

class Line {
public:
    explicit Line(const char* control) { Text("control", control); }

    Line& Text(const char* name, std::string_view text) {
        Name(name);
        line_ += '"';
        for (const char character : text) {
            const auto byte = static_cast<unsigned char>(character);
            if (character == '"' || character == '\\') {
                line_ += '\\';
                line_ += character;
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                line_ += escaped;
            } else {
                line_ += character;
            }
        }
        line_ += '"';
        return *this;
    }
    Line& Text(const char* name, std::u16string_view text) { return Text(name, ce::ToUtf8(text)); }
    Line& Number(const char* name, long value) {
        Name(name);
        line_ += std::to_string(value);
        return *this;
    }
    Line& Flag(const char* name, bool value) {
        Name(name);
        line_ += value ? "true" : "false";
        return *this;
    }
    Line& Numbers(const char* name, const std::vector<int>& values) {
        Name(name);
        line_ += '[';
        for (std::size_t index = 0; index < values.size(); ++index) {
            line_ += (index == 0 ? "" : ",") + std::to_string(values[index]);
        }
        line_ += ']';
        return *this;
    }
    Line& Rect(const char* name, const ce::RECT& rect) {
        return Numbers(name, {rect.left, rect.top, rect.right, rect.bottom});
    }

    ~Line() {
        if (enabled) {
            std::fputs((line_ + "}\n").c_str(), stdout);
            std::fflush(stdout);
        }
    }

private:
    void Name(const char* name) {
        line_ += line_.empty() ? "{\"" : ",\"";
        line_ += name;
        line_ += "\":";
    }

    std::string line_;
};

}  // namespace

void EnableStateOutput(bool on) { enabled = on; }

void ReportEdit(std::u16string_view text) { Line("edit").Text("text", text); }

void ReportCombo(int index, std::u16string_view text) { Line("combo").Number("index", index).Text("text", text); }

void ReportCheck(bool checked) { Line("check").Flag("checked", checked); }

void ReportRadio(int index) { Line("radio").Number("index", index); }

void ReportTrackbar(int position) { Line("trackbar").Number("position", position); }

void ReportUpDown(int position) { Line("updown").Number("position", position); }

void ReportRowMove(int from, int to, const std::vector<int>& order) {
    Line("list").Number("from", from).Number("to", to).Numbers("order", order);
}

void ReportTreeSelection(std::u16string_view text) { Line("tree").Text("text", text); }

void ReportCommand(unsigned command) { Line("menu").Number("command", command); }

void ReportResult(const char* kind, long result) { Line(kind).Number("result", result); }

void ReportLayout(const char* name, const ce::RECT& screenRect, int row) {
    Line("layout").Text("name", std::string_view(name)).Rect("rect", screenRect).Number("row", row);
}

void ReportScreenshot(std::string_view path, bool saved, const ScreenshotRegions& regions) {
    Line("screenshot")
        .Text("path", path)
        .Flag("saved", saved)
        .Rect("taskbar", regions.taskBar)
        .Rect("menubar", regions.menuBar)
        .Rect("dialog", regions.dialog)
        .Rect("menu", regions.menu);
}

}  // namespace gallery
