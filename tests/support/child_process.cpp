// Child processes for tests: started on a pipe, read line by line with a deadline, signalled, reaped.
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace testsupport {

// Runs a program with its standard output on a pipe that a test can read against a deadline. Start
// forks and sets pid_ and output_, ReadLine cuts lines out of what it has gathered in pending_,
// and Signal and Wait act on pid_. Here a child that was not reaped yet gets SIGKILL, which it
// cannot catch, before the blocking waitpid.
ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
}

bool ChildProcess::Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    // Everything the child needs is built before the fork: after it, only exec is safe.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    // Added entries come before the inherited ones, so a lookup from the front finds an added
    // DISPLAY first.
    for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
    envp.push_back(nullptr);
    int pipeEnds[2];
    if (arguments.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
        // The copy made by dup2 does not carry O_CLOEXEC, so it outlives the exec while both
        // original ends close.
        dup2(pipeEnds[1], STDOUT_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        // A program that cannot be run shows as exit code 127 in Wait, not as a failed Start.
        _exit(127);
    }
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
    return pid_ > 0;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Buffered lines are served before the deadline is looked at; a partial line stays in
        // pending_ for the next call.
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{output_, POLLIN, 0};
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

void ChildProcess::Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Forgetting the reaped pid keeps Signal and the destructor from reaching a later
            // process with the same number.
            pid_ = -1;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

}  // namespace testsupport
