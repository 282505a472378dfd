// tavorin-cli: the engine without the window, for scripts, tests and measurements. Every
// subcommand writes JSON lines that outside tools parse; keep their fields stable.
#include <cstdio>
#include <cstring>

#include "cli/commands.h"
#include "cli/lyrics_command.h"
#include "cli/playlist_command.h"
#include "cli/settings_command.h"
#include "platform/base/path.h"
#include "platform/base/wide_string.h"

namespace {

// Picks the subcommand named by the first argument and turns its result into the process's exit
// status. One table serves both the lookup and the usage text, so a new entry appears in both. The
// path and text conversions defined here are shared by the commands.
struct Subcommand {
    const char* name;
    ExitStatus (*run)(int count, char** arguments);
    const char* usage;
};

constexpr Subcommand kSubcommands[] = {
    {"info", RunInfo, "info [--scan-completely] PATH..."},
    {"decode", RunDecode,
     "decode [--eq PREAMP,B0,...,B9] [--reverb D,R] [--echo D,R] [--surround R] [--chorus R] [--bass L]\n"
     "                   [--scan-completely] [--suppress-zero] [--fade] [--seek MS] PATH -o OUT.wav"},
    {"play", RunPlay, "play [--device sdl|null] [--lyrics TRACK] PATH|URL"},
    {"lyrics", RunLyricsCommand, "lyrics TRACK [--at SECONDS]..."},
    {"playlist", RunPlaylistCommand, "playlist FILE..."},
    {"settings", RunSettingsCommand, "settings list | get NAME | set NAME VALUE | reset NAME"},
};

}  // namespace

// Writes to standard error, which keeps standard output for JSON, and returns kUsage so that a
// caller can end with "return PrintUsage()".
ExitStatus PrintUsage() {
    const char* lead = "usage:";
    for (const Subcommand& subcommand : kSubcommands) {
        std::fprintf(stderr, "%-6s tavorin-cli %s\n", lead, subcommand.usage);
        // Only the first row shows "usage:"; the %-6s pads the empty lead to the same six columns,
        // so the commands line up.
        lead = "";
    }
    std::fputs(
        "Equalizer values are 0 to 63: 31 is flat, lower is louder. Effect delays are 0 to 2000 ms,\n"
        "rates 0 to 100, the bass level 0 to 20.\n",
        stderr);
    return ExitStatus::kUsage;
}

std::u16string ArgumentPath(const char* text) { return ce::WidePath(text); }

std::string DisplayText(const std::u16string& text) { return ce::ToUtf8(text); }

namespace {

ExitStatus Run(int argc, char** argv) {
    if (argc < 2) return PrintUsage();
    for (const Subcommand& subcommand : kSubcommands) {
        // Skips the program and subcommand names: "tavorin-cli info a.mp3" has argc 3 and passes
        // count 1, with "a.mp3" as arguments[0].
        if (std::strcmp(argv[1], subcommand.name) == 0) return subcommand.run(argc - 2, argv + 2);
    }
    return PrintUsage();
}

}  // namespace

int main(int argc, char** argv) { return static_cast<int>(Run(argc, argv)); }
