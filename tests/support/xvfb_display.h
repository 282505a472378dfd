// An Xvfb display of a test's own (Xvfb picks a free number and names it on its output), xdotool
// on it, and the windows found there by name. The server is stopped with the object.
#pragma once

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace testsupport {

// True when every program is on the PATH.
inline bool HasPrograms(std::initializer_list<const char*> programs) {
    for (const char* program : programs) {
        if (std::system((std::string("command -v ") + program + " >/dev/null").c_str()) != 0) return false;
    }
    return true;
}

class XvfbDisplay {
public:
    // One screen of geometry ("640x480x24"), then more arguments (say "-fbdir", FOLDER).
    bool Start(const std::string& geometry = "640x480x24", const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments{"Xvfb", "-displayfd", "1", "-screen", "0", geometry};
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.insert(arguments.end(), {"-nolisten", "tcp"});
        if (!server_.Start(arguments)) return false;
        const std::optional<std::string> number = server_.ReadLine(std::chrono::seconds(20));
        if (!number) return false;
        name_ = ":" + *number;
        return true;
    }

    const std::string& Name() const { return name_; }
    // The environment entry that puts a program on this display.
    std::string Variable() const { return "DISPLAY=" + name_; }

    // One xdotool command line on the display, its output dropped.
    bool Xdo(const std::string& arguments) const {
        return std::system((Variable() + " xdotool " + arguments + " >/dev/null").c_str()) == 0;
    }
    // The first window named name, waited for up to 20 s.
    std::optional<std::string> FindWindow(const std::string& name) const {
        ChildProcess search;
        if (!search.Start({"xdotool", "search", "--sync", "--name", name}, {Variable()})) return std::nullopt;
        return search.ReadLine(std::chrono::seconds(20));
    }
    // The first window named name, once it has the keyboard focus.
    std::optional<std::string> FocusWindow(const std::string& name) const {
        const std::optional<std::string> window = FindWindow(name);
        if (!window || !Xdo("windowfocus --sync " + *window)) return std::nullopt;
        return window;
    }

private:
    ChildProcess server_;
    std::string name_;
};

}  // namespace testsupport
