// tavorin-cli playlist: reads playlist files into one playlist, appending, as the player does
// when it opens them, and prints its entries.
#include "cli/playlist_command.h"

#include <cstdio>

#include "cli/commands.h"
#include "cli/json_line.h"
#include "engine/map_api.h"
#include "playlist/playlist.h"
#include "playlist/playlist_files.h"

int RunPlaylistCommand(int argc, char** argv) {
    if (argc < 1) {
        std::fputs("usage: tavorin-cli playlist FILE...\n", stderr);
        return kExitUsage;
    }
    PlayerEngine* engine = mapCreate();
    int status = kExitOk;
    {
        // Built on the engine, the playlist lives in this inner block so that it is destroyed
        // before mapDestroy runs.
        Playlist playlist(engine);
        for (int index = 0; index < argc; ++index) {
            // A file that fails only sets the status; the loop goes on, and the entries of the
            // other files still reach the output.
            if (!LoadPlaylist(playlist, ArgumentPath(argv[index]))) {
                std::fprintf(stderr, "tavorin-cli: cannot read playlist %s\n", argv[index]);
                status = kExitFailed;
            }
        }
        // Printing starts after the last file was read, so the lines show the combined playlist in
        // its final order, not one group per file as it loads.
        for (int index = 0; index < playlist.Count(); ++index) {
            const PlaylistEntry* entry = playlist.Entry(index);
            const std::u16string title(ce::WideView(entry->playlistTitle));
            JsonLine line;
            line.Add("path", DisplayText(std::u16string(ce::WideView(entry->path))));
            if (title.empty()) {
                line.AddNull("title");
            } else {
                line.Add("title", DisplayText(title));
            }
            line.Print();
        }
    }
    mapDestroy(engine);
    return status;
}
