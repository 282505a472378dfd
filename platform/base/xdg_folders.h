// The freedesktop base folders. A variable that is unset, empty or not absolute counts as unset.
#pragma once

#include <string>
#include <vector>

namespace ce {

// $XDG_DATA_HOME, else $HOME/.local/share; empty when neither is known.
std::u16string XdgDataHome();
// $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is known.
std::u16string XdgConfigHome();
// $XDG_DATA_DIRS split at ':', else /usr/local/share and /usr/share.
std::vector<std::u16string> XdgDataDirs();

}  // namespace ce
