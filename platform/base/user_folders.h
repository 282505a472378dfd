// Where the per-user files live: the home folder and the freedesktop base folders (a variable
// that is unset, empty or not absolute counts as unset, as the base-directory rules say), and the
// player's own data and settings folders under them.
#pragma once

#include <string>
#include <vector>

namespace ce {

// $HOME when absolute, else the user database's home; empty when neither is known.
std::u16string HomeFolder();
// $XDG_DATA_HOME, else ~/.local/share; empty without a home folder.
std::u16string XdgDataHome();
// $XDG_CONFIG_HOME, else ~/.config; empty without a home folder.
std::u16string XdgConfigHome();
// $XDG_DATA_DIRS split at ':', else /usr/local/share and /usr/share.
std::vector<std::u16string> XdgDataDirs();

// $TAVORIN_HOME when set, else XdgDataHome()/tavorin: playlists, presets, plug-ins.
std::u16string UserDataFolder();
// $TAVORIN_HOME when set, else XdgConfigHome()/tavorin: the settings store.
std::u16string UserConfigFolder();

}  // namespace ce
