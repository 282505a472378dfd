// The subcommands of tavorin-cli and the argument helpers they share. Each command returns the
// process exit status: 0 done, 1 a path or the run failed, 2 a usage error.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// arguments are those after the subcommand's name.
int RunInfo(int count, char** arguments);
int RunDecode(int count, char** arguments);
int RunPlay(int count, char** arguments);

// The usage text on standard error; returns kExitUsage.
int PrintUsage();

// A decimal integer, the whole argument; false otherwise.
bool ParseInteger(const char* text, std::int32_t* value);
// A command-line path as the engine takes it (UTF-16), and its text for output (valid UTF-8).
std::u16string ArgumentPath(const char* text);
std::string DisplayText(const std::u16string& text);
