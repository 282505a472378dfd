// tavorin-cli playlist FILE...: the entries the player would take from playlist files.
#pragma once

// argc and argv are the arguments after the subcommand's name. Prints one JSON line per entry,
// {"path", "title"} with title null when the file gave none. Returns 1 when a file cannot be
// opened (after printing what the others gave), 2 without files.
int RunPlaylistCommand(int argc, char** argv);
