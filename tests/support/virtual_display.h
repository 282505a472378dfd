// An X server of the test's own (Xvfb on a display number it picks itself) and xdotool, which
// drives the windows on it as a user would.
#pragma once

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/child_process.h"

namespace testsupport {

class VirtualDisplay {
public:
    static bool Available() { return std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") == 0; }

    bool Start() {
        using namespace std::chrono_literals;
        if (!server_.Start({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"})) return false;
        const std::optional<std::string> number = server_.ReadLine(20s);
        if (!number) return false;
        name_ = ":" + *number;
        return true;
    }

    // "DISPLAY=:n", for the environment of a program shown on it.
    std::string Variable() const { return "DISPLAY=" + name_; }

    bool Xdo(const std::string& arguments) const {
        return std::system((Variable() + " xdotool " + arguments).c_str()) == 0;
    }

    // The window whose title is title, waited for; empty when none comes.
    std::string FindWindow(const std::string& title) const {
        using namespace std::chrono_literals;
        ChildProcess search;
        if (!search.Start({"xdotool", "search", "--sync", "--name", title}, {Variable()})) return {};
        return search.ReadLine(20s).value_or("");
    }

private:
    ChildProcess server_;
    std::string name_;
};

}  // namespace testsupport
