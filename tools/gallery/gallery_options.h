// The gallery's command line: its own flags anywhere, the screen options (--screen, --dpi,
// --zoom and their variables) as the player takes them.
#pragma once

#include <string>
#include <vector>

#include "platform/host/screen_options.h"

namespace gallery {

struct GalleryOptions {
    ce::ScreenOptions screen;
    bool headless = false;  // the headless host instead of the SDL window
    bool state = false;  // JSON lines of every user-visible change on stdout
    std::string screenshot;  // opens the dialog and the popup menu, writes the screen, exits
    std::string screenshotOnExit;  // writes the screen when the main window closes
};

// False (with a message in *error) for an unknown argument, a flag without its value or a
// malformed screen option.
bool ParseGalleryOptions(const std::vector<std::string>& arguments, GalleryOptions* options, std::string* error);

}  // namespace gallery
