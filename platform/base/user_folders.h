// The per-user data folder: $TAVORIN_HOME when set, else $XDG_DATA_HOME/tavorin (an absolute
// value only, as the base-directory rules say), else ~/.local/share/tavorin. Empty when no home
// folder is known.
#pragma once

#include <string>

namespace ce {

std::u16string UserDataFolder();

}  // namespace ce
