/*
 * Turns environment variables into UTF-16 folder paths, with fixed places as fallbacks. Each
 * public call reads the environment afresh and keeps nothing between calls. The player's two
 * folders build on the XDG ones, which in turn fall back to the home folder, and an empty string
 * handed up this chain means that no place was found.
 */
#include "platform/base/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/base/path.h"

namespace ce {
namespace {

std::u16string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != 0 ? WidePath(value) : std::u16string();
}

std::u16string AbsoluteVariable(const char* name) {
    std::u16string value = Variable(name);
    return value.starts_with(kPathSeparator) ? value : std::u16string();
}

std::u16string UnderHome(const char* name, std::u16string_view underHome) {
    if (std::u16string folder = AbsoluteVariable(name); !folder.empty()) return folder;
    const std::u16string home = HomeFolder();
    return home.empty() ? std::u16string() : JoinPath(home, underHome);
}

std::u16string PlayerFolder(const std::u16string& base) {
    // The override is the folder itself: nothing is appended, so data and settings then share one
    // folder.
    if (std::u16string folder = Variable("TAVORIN_HOME"); !folder.empty()) return folder;
    return base.empty() ? std::u16string() : JoinPath(base, u"tavorin");
}

}  // namespace

std::u16string HomeFolder() {
    if (std::u16string home = AbsoluteVariable("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/' ? WidePath(user->pw_dir)
                                                                                : std::u16string();
}

std::u16string XdgDataHome() { return UnderHome("XDG_DATA_HOME", u".local/share"); }

std::u16string XdgConfigHome() { return UnderHome("XDG_CONFIG_HOME", u".config"); }

std::vector<std::u16string> XdgDataDirs() {
    std::vector<std::u16string> folders;
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::string_view rest = value != nullptr ? value : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // Empty and relative entries are dropped: "/a::b:/c" gives /a and /c.
        if (!folder.empty() && folder.front() == '/') folders.push_back(WidePath(folder));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    // Also reached when the variable holds no absolute entry, so the list is never empty.
    if (folders.empty()) folders = {u"/usr/local/share", u"/usr/share"};
    return folders;
}

std::u16string UserDataFolder() { return PlayerFolder(XdgDataHome()); }

std::u16string UserConfigFolder() { return PlayerFolder(XdgConfigHome()); }

}  // namespace ce
