// A session bus of the test's own: dbus-daemon started in the foreground and ended with the test.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/xvfb_display.h"

namespace desktoptest {

class PrivateBus {
public:
    // False when dbus-daemon is missing or printed no address.
    bool Start() {
        if (!testsupport::HasPrograms({"dbus-daemon"})) return false;
        if (!daemon_.Start({"dbus-daemon", "--session", "--nofork", "--print-address=1"})) return false;
        const std::optional<std::string> line = daemon_.ReadLine(std::chrono::seconds(10));
        if (!line || line->empty()) return false;
        address_ = *line;
        return true;
    }
    const std::string& Address() const { return address_; }

private:
    testsupport::ChildProcess daemon_;
    std::string address_;
};

}  // namespace desktoptest
