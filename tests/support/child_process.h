// A program run by a test: its standard output read line by line with a deadline, signals, and
// its exit status. The child is killed and reaped when the object goes, so a failing test leaves
// nothing running.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // arguments[0] is looked up on PATH; environment entries "NAME=value" are added to the test's.
    bool Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
    // The next line without its end, or nothing when none came before the deadline or the output ended.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    void Signal(int signal) const;
    // The exit code, or nothing when it did not end in time or ended by a signal.
    std::optional<int> Wait(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
};

}  // namespace testsupport
