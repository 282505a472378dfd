// The registry store's file on disk: where it lives, reading it whole, writing it atomically and
// moving a damaged one aside.
#pragma once

#include <string>
#include <string_view>

namespace ce {

// $TAVORIN_HOME/registry.txt, else $XDG_CONFIG_HOME/tavorin/registry.txt, else
// ~/.config/tavorin/registry.txt.
std::u16string DefaultRegistryFilePath();

enum class RegistryFileRead { Missing, Loaded, Unreadable };

// Reads the whole file into text. Anything but a readable regular file of sane size that exists
// is Unreadable.
RegistryFileRead ReadRegistryFile(std::u16string_view path, std::string& text);

// Renames the file to <path>.damaged-N with the first N not in use. False when it could not.
bool MoveRegistryFileAside(std::u16string_view path);

// Replaces the file with text (ReplaceFile, mode 0600 for a new file). A missing folder is
// created (0700). On failure the old file is untouched.
bool WriteRegistryFile(std::u16string_view path, std::string_view text);

}  // namespace ce
