// Entry point of the player program: the resources, the screen options, the application.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/player_app.h"
#include "app/settings/language_setting.h"
#include "platform/host/screen_options.h"
#include "resources/built_in_resources.h"

// Registers the resources for the stored language, parses the screen options and runs the
// application on the arguments left over. Invalid options end the program with status 2 before the
// application object is made.
int main(int argc, char** argv) {
    RegisterBuiltInResources(StoredLanguage());
    const ce::ParsedScreenOptions parsed =
        ce::ParseScreenOptions(std::vector<std::string>(argv + 1, argv + argc),
                               [](const char* name) -> const char* { return std::getenv(name); });
    if (!parsed.valid) {
        std::fprintf(stderr, "usage: tavorin [--screen WxH] [--dpi N] [--zoom N] [--state] [PATH...]\n");
        return 2;
    }
    std::vector<std::string> paths = parsed.remaining;
    MainApp app;
    // Takes out the first "--state" only; a second one stays among the paths.
    if (const auto state = std::find(paths.begin(), paths.end(), "--state"); state != paths.end()) {
        paths.erase(state);
        app.EnableStateOutput();
    }
    char folder[4096] = {};
    // A failed getcwd gives an empty folder, with which CommandLineList leaves relative paths as
    // given.
    const std::string workingFolder = getcwd(folder, sizeof(folder)) != nullptr ? folder : "";
    return app.Run(parsed.options, paths, workingFolder);
}
