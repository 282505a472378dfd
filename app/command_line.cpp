// Building the command-line list from the program's arguments and reading it back.
#include "app/command_line.h"

#include "platform/base/path.h"

// Joins the arguments into one zero-separated string and splits such a string again. With folder
// "/m", the arguments "a.mp3" and "/b.mp3" give "/m/a.mp3", zero, "/b.mp3", zero, zero.
std::u16string CommandLineList(const std::vector<std::string>& arguments, const std::string& workingFolder) {
    std::u16string list;
    for (const std::string& argument : arguments) {
        const bool absolute = argument.starts_with('/') || argument.find("://") != std::string::npos;
        std::string path = absolute || workingFolder.empty() ? argument : workingFolder + "/" + argument;
        list += ce::WidePath(path);
        list += u'\0';
    }
    if (!list.empty()) list += u'\0';
    return list;
}

std::vector<std::u16string> SplitCommandLineList(std::u16string_view list) {
    std::vector<std::u16string> paths;
    while (!list.empty() && list.front() != u'\0') {
        const std::size_t end = list.find(u'\0');
        paths.emplace_back(list.substr(0, end));
        // A last path without its zero still counts; going on would remove npos + 1, that is 0,
        // characters and loop for ever.
        if (end == std::u16string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return paths;
}
