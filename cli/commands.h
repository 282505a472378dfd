// The subcommands of tavorin-cli and the argument helpers they share.
#pragma once

#include <string>

#include "cli/exit_status.h"

// arguments are those after the subcommand's name.
ExitStatus RunInfo(int count, char** arguments);
ExitStatus RunDecode(int count, char** arguments);
ExitStatus RunPlay(int count, char** arguments);

// The usage text on standard error; returns ExitStatus::kUsage.
ExitStatus PrintUsage();

// A command-line path as the engine takes it (UTF-16), and its text for output (valid UTF-8).
std::u16string ArgumentPath(const char* text);
std::string DisplayText(const std::u16string& text);
