// Takes the gallery's flags out of the command line and leaves the rest to the screen options.
#include "tools/gallery/gallery_options.h"

#include <cstdlib>

namespace gallery {

// Splits the command line in one pass: gallery flags go straight into *options, the rest is
// collected in order for ce::ParseScreenOptions, and what that parser leaves over is refused. On
// failure the flags already read stay in *options, while options->screen is assigned only on
// success.
bool ParseGalleryOptions(const std::vector<std::string>& arguments, GalleryOptions* options, std::string* error) {
    std::vector<std::string> screenArguments;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        std::string* pathOption = argument == "--screenshot"           ? &options->screenshot
                                  : argument == "--screenshot-on-exit" ? &options->screenshotOnExit
                                                                       : nullptr;
        if (pathOption != nullptr) {
            // The next argument is taken as the path even if it starts with dashes.
            if (index + 1 == arguments.size() || arguments[index + 1].empty()) {
                *error = argument + " needs a path";
                return false;
            }
            *pathOption = arguments[++index];
        } else if (argument == "--headless") {
            options->headless = true;
        } else if (argument == "--state") {
            options->state = true;
        } else {
            screenArguments.push_back(argument);
        }
    }
    const ce::ParsedScreenOptions parsed =
        ce::ParseScreenOptions(screenArguments, [](const char* name) -> const char* { return std::getenv(name); });
    if (!parsed.valid) {
        *error = "malformed screen option";
        return false;
    }
    // The loop can't tell unknown arguments from screen options, so they surface here and the
    // first is named.
    if (!parsed.remaining.empty()) {
        *error = "unknown argument " + parsed.remaining.front();
        return false;
    }
    options->screen = parsed.options;
    return true;
}

}  // namespace gallery
