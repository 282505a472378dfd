/*
 * Works out the user's and the system's base folders from environment variables, reading them
 * afresh on each call and keeping nothing in between.
 */
#include "platform/base/xdg_folders.h"

#include <cstdlib>
#include <string_view>

#include "platform/base/path.h"

namespace ce {
namespace {

std::u16string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? WidePath(value) : std::u16string();
}

// HOME passes the same test as the variable itself, so a relative HOME gives an empty result and
// not a path that depends on the working directory.
std::u16string HomeOr(const char* name, std::u16string_view underHome) {
    if (std::u16string folder = AbsoluteVariable(name); !folder.empty()) return folder;
    const std::u16string home = AbsoluteVariable("HOME");
    return home.empty() ? std::u16string() : JoinPath(home, underHome);
}

}  // namespace

std::u16string XdgDataHome() { return HomeOr("XDG_DATA_HOME", u".local/share"); }

std::u16string XdgConfigHome() { return HomeOr("XDG_CONFIG_HOME", u".config"); }

std::vector<std::u16string> XdgDataDirs() {
    std::vector<std::u16string> folders;
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::string_view rest = value != nullptr ? value : "";
    // Cuts one folder off the front per round, keeping the order: "/a::b:/c" yields /a and /c, as
    // the empty piece and the relative b are dropped.
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty() && folder.front() == '/') folders.push_back(WidePath(folder));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    if (folders.empty()) folders = {u"/usr/local/share", u"/usr/share"};
    return folders;
}

}  // namespace ce
