// The built player run as a program of its own with --state, on the null audio driver and a
// per-user folder of the test's: its state lines read until one shows what a test waits for.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/json_field.h"

namespace playertest {

class PlayerProcess {
public:
    // environment: more "NAME=value" entries, e.g. the display to use.
    bool Start(const std::string& home, const std::vector<std::string>& paths,
               const std::vector<std::string>& environment = {"SDL_VIDEODRIVER=offscreen"}) {
        std::vector<std::string> arguments{TAVORIN_PLAYER, "--screen", "240x320", "--dpi", "96", "--state"};
        arguments.insert(arguments.end(), paths.begin(), paths.end());
        // SDL's X11, GL and D-Bus libraries, loaded at run time, keep a few blocks to the end that
        // a leak check cannot name, so cannot be suppressed by name: it is off for the program.
        std::vector<std::string> variables{"TAVORIN_HOME=" + home, "TAVORIN_AUDIO=null", "ASAN_OPTIONS=detect_leaks=0"};
        variables.insert(variables.end(), environment.begin(), environment.end());
        return child_.Start(arguments, variables);
    }

    // The first state line for which accept is true, read within timeout; the line last read
    // stays in Last().
    std::optional<std::string> WaitFor(const std::function<bool(const std::string&)>& accept,
                                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            const std::optional<std::string> line =
                child_.ReadLine(std::chrono::duration_cast<std::chrono::milliseconds>(end - now));
            if (!line) return std::nullopt;
            last_ = *line;
            if (accept(*line)) return line;
        }
        return std::nullopt;
    }

    // A line whose field has the value exactly (a text without its quotes).
    std::optional<std::string> WaitForField(const std::string& field, const std::string& value,
                                            std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        return WaitFor([&](const std::string& line) { return testsupport::FieldText(line, field) == value; }, timeout);
    }

    const std::string& Last() const { return last_; }
    testsupport::ChildProcess& Child() { return child_; }

private:
    testsupport::ChildProcess child_;
    std::string last_;
};

}  // namespace playertest
