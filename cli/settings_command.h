// tavorin-cli settings: lists, reads, writes and resets the player's stored settings by their
// registry value names, through the same settings classes the player uses.
#pragma once

// arguments are those after "settings": list | get NAME | set NAME VALUE | reset NAME.
// Exit status 0 done, 1 the store did not keep the change, 2 unknown name, wrong type or usage.
int RunSettingsCommand(int argc, char** argv);
