// tavorin-cli playlist FILE...: the entries the player would take from playlist files.
#pragma once

#include "cli/exit_status.h"

// argc and argv are the arguments after the subcommand's name. Prints one JSON line per entry,
// {"path", "title"} with title null when the file gave none; an entry left out for its length or
// for being a pipe or device adds its "error", and a file that cannot be read gives {"playlist", "error"}. Failed when
// a file or an entry was left out (after printing the rest).
ExitStatus RunPlaylistCommand(int argc, char** argv);
