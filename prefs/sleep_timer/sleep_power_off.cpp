// The suspend request as a child process, so the player needs no bus library of its own.
#include "prefs/sleep_timer/sleep_power_off.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// SuspendCommand chooses the words to run; SuspendSystem spawns them as a program found through
// PATH and blocks until it ends.
extern char** environ;

namespace {

std::vector<std::string> SuspendCommand() {
    const char* configured = std::getenv("TAVORIN_SUSPEND_COMMAND");
    if (configured == nullptr) return {"systemctl", "suspend", "--no-ask-password"};
    std::vector<std::string> words;
    std::istringstream stream(configured);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace

bool SuspendSystem() {
    std::vector<std::string> words = SuspendCommand();
    // A variable that is set but blank yields no words, so nothing is started.
    if (words.empty()) return false;
    std::vector<char*> arguments;
    // These pointers reach into words, which must stay unchanged until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) == -1) {
        // A signal may interrupt the wait, which is then repeated.
        if (errno != EINTR) return false;
    }
    // A child ended by a signal counts as a refusal.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
