// Where the per-user files live.
#include "platform/base/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/base/path.h"

namespace ce {

namespace {

std::u16string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != 0 ? WidePath(value) : std::u16string();
}

std::u16string HomeFolder() {
    std::u16string home = Variable("HOME");
    if (home.empty()) {
        if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
            home = WidePath(user->pw_dir);
    }
    return home;
}

}  // namespace

std::u16string UserDataFolder() {
    if (std::u16string folder = Variable("TAVORIN_HOME"); !folder.empty()) return folder;
    std::u16string data = Variable("XDG_DATA_HOME");
    if (!data.starts_with(kPathSeparator)) {
        const std::u16string home = HomeFolder();
        if (home.empty()) return {};
        data = JoinPath(home, u".local/share");
    }
    return JoinPath(data, u"tavorin");
}

}  // namespace ce
