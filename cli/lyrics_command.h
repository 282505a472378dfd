// tavorin-cli lyrics TRACK [--at SECONDS]...: the lyrics document of a track as JSON lines.
#pragma once

// arguments are those after the subcommand's name. 0 when lyrics were read, 1 when the track has
// no lyrics file (the lines are printed all the same), 2 on a usage error.
int RunLyricsCommand(int argc, char** argv);
