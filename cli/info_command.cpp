// tavorin-cli info: opens each path and prints its format, length and tags as one JSON line.
#include <cstring>

#include "cli/commands.h"
#include "cli/failure.h"
#include "cli/json_line.h"
#include "cli/open_track.h"
#include "engine/map_api.h"
#include "platform/base/wide_string.h"

namespace {

// Opens each path in turn with a single engine and prints one JSON line for it. RunInfo checks the
// options before it creates the engine, then PrintInfo opens a path, asks the engine for its
// stream data and, if the open succeeded, nests the tag object made here. A path that fails does
// not end the run; it only changes the exit status.
std::string TagsJson(const MapTagInfo& tags) {
    JsonLine object;
    object.Add("title", DisplayText(std::u16string(ce::WideView(tags.title))))
        .Add("artist", DisplayText(std::u16string(ce::WideView(tags.artist))))
        .Add("album", DisplayText(std::u16string(ce::WideView(tags.album))))
        .Add("comment", DisplayText(std::u16string(ce::WideView(tags.comment))))
        .Add("genre", DisplayText(std::u16string(ce::WideView(tags.genre))))
        .Add("year", tags.year)
        .Add("track", tags.track);
    return object.Text();
}

// Every line has every field; a path that does not open reports zeros, null tags and its error.
bool PrintInfo(PlayerEngine* engine, const char* argument) {
    const std::u16string path = ArgumentPath(argument);
    unsigned reason = 0;
    const bool opened = OpenTrack(engine, path, &reason);
    // Zeroed first, so a field the engine does not fill prints as 0.
    MapStreamInfo info = {};
    mapGetStreamInfo(engine, &info);
    MapTagInfo tags = {};
    // The tags are asked for only after a successful open; otherwise hasTags is false and the
    // field becomes null.
    const bool hasTags = opened && mapGetTagInfo(engine, &tags) != 0;
    JsonLine line;
    line.Add("path", DisplayText(path))
        .Add("open", opened)
        .Add("sourceType", static_cast<int>(mapGetSourceType(engine)))
        .Add("version", info.mpegVersion)
        .Add("layer", info.layer)
        .Add("channels", info.channels)
        .Add("sampleRate", info.sampleRate)
        .Add("bitrate", info.bitrate)
        .Add("durationMs", info.durationMs)
        .Add("totalSamples", static_cast<std::int64_t>(mapGetTotalSamples(engine)));
    if (hasTags) {
        line.AddRaw("tags", TagsJson(tags));
    } else {
        line.AddNull("tags");
    }
    // Must come before Print, since it adds the "error" field to the line as its last one.
    if (!opened) ReportFailure(&line, DisplayText(path), ReasonText(reason));
    line.Print();
    return opened;
}

}  // namespace

ExitStatus RunInfo(int count, char** arguments) {
    MapOutputOptions options = {2, 500, 10, 0, 0, 0, 0};
    int first = 0;
    // Options count only before the first path: in "a.mp3 --scan-completely" the second word is
    // taken as a path.
    for (; first < count && arguments[first][0] == '-'; ++first) {
        if (std::strcmp(arguments[first], "--scan-completely") != 0) return PrintUsage();
        options.scanCompletely = 1;
    }
    if (first == count) return PrintUsage();
    PlayerEngine* engine = mapCreate();
    // Set before the first open, so the options are in place for every path.
    mapSetOutputOptions(engine, &options);
    bool allOpened = true;
    // PrintInfo stands left of && so that it still runs after an earlier path has failed.
    for (int index = first; index < count; ++index) allOpened = PrintInfo(engine, arguments[index]) && allOpened;
    mapDestroy(engine);
    return allOpened ? ExitStatus::kDone : ExitStatus::kFailed;
}
