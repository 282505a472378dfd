// tavorin-cli settings: lists, reads, writes and resets the player's stored settings by their
// registry value names, through the same settings classes the player uses.
#pragma once

#include "cli/exit_status.h"

// arguments are those after "settings": list | get NAME | set NAME VALUE | reset NAME.
// Failed when the store did not keep the change; a usage error for an unknown name or a value not
// of its type.
ExitStatus RunSettingsCommand(int argc, char** argv);
