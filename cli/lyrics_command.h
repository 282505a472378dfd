// tavorin-cli lyrics TRACK [--at SECONDS]...: the lyrics document of a track as JSON lines.
#pragma once

#include "cli/exit_status.h"

// arguments are those after the subcommand's name. Failed when the track has no lyrics file that
// can be read (the summary line says why).
ExitStatus RunLyricsCommand(int argc, char** argv);
