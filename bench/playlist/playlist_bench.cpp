// Playlist benchmarks: adding 20,000 existing files, one by one or as a folder (goal under 2 s),
// writing an M3U of 20,000 entries (goal under 1 s), and reading an M3U or a PLS of 20,000
// entries as tavorin-cli playlist does (goal under 300 ms each).
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/path.h"
#include "playlist/playlist.h"
#include "playlist/playlist_files.h"

namespace {

// Library's files, WritePls's entries and the count ReadPlaylist expects all use this number, so a
// change here keeps them in step.
constexpr int kEntryCount = 20000;

// A folder of small files that stays for the whole run.
class Library {
public:
    Library() {
        char pattern[] = "/tmp/tavorin-playlist-bench-XXXXXX";
        // mkdtemp replaces the X's in the array itself, so pattern must be writable and holds the
        // real folder name afterwards.
        if (mkdtemp(pattern) == nullptr) {
            std::perror("tavorin-playlist-bench");
            std::exit(1);
        }
        folder_ = ce::WidePath(pattern);
        for (int index = 0; index < kEntryCount; ++index) {
            // The names run from "track 0.mp3" to "track 19999.mp3". WritePls spells the same
            // names out again, so both must change together for its entries to find their files.
            paths_.push_back(ce::JoinPath(folder_, u"track " + ce::FromUtf8(std::to_string(index)) + u".mp3"));
            ce::File file;
            file.Create(paths_.back());
        }
    }
    // rmdir removes only an empty folder, so the tracks and both lists go first. The lists are
    // deleted whether or not a benchmark wrote them, and the results are ignored.
    ~Library() {
        for (const std::u16string& path : paths_) ce::DeleteFile(path);
        ce::DeleteFile(ListPath());
        ce::DeleteFile(PlsPath());
        rmdir(ce::NativePath(folder_).c_str());
    }

    const std::vector<std::u16string>& Paths() const { return paths_; }
    const std::u16string& Folder() const { return folder_; }
    std::u16string ListPath() const { return ce::JoinPath(folder_, u"list.m3u"); }
    std::u16string PlsPath() const { return ce::JoinPath(folder_, u"list.pls"); }

private:
    std::u16string folder_;
    std::vector<std::u16string> paths_;
};

// The folder is built on the first call and removed at normal program exit. A benchmark that calls
// this before its loop keeps the creation of the files out of its time.
Library& SharedLibrary() {
    static Library library;
    return library;
}

// One engine serves every playlist here and is not destroyed. The audio variable is set ahead of
// mapCreate, and the last argument 0 lets a value already in the environment win.
PlayerEngine* SharedEngine() {
    static PlayerEngine* engine = [] {
        setenv("TAVORIN_AUDIO", "null", 0);
        return mapCreate();
    }();
    return engine;
}

void FillPlaylist(Playlist& playlist) {
    for (const std::u16string& path : SharedLibrary().Paths()) playlist.AddFile(path);
}

void AddExistingFiles(benchmark::State& state) {
    // Called for its side effect: the 20,000 files exist before timing starts, so the first
    // iteration doesn't pay for them.
    SharedLibrary();
    for (auto _ : state) {
        // A fresh playlist for each iteration keeps the count from growing from one to the next.
        // Its construction and destruction are part of the measured time.
        Playlist playlist(SharedEngine());
        FillPlaylist(playlist);
        benchmark::DoNotOptimize(playlist.Count());
    }
}
BENCHMARK(AddExistingFiles)->Unit(benchmark::kMillisecond);

void AddFolderOfFiles(benchmark::State& state) {
    for (auto _ : state) {
        Playlist playlist(SharedEngine());
        playlist.AddFolder(SharedLibrary().Folder());
        benchmark::DoNotOptimize(playlist.Count());
    }
}
BENCHMARK(AddFolderOfFiles)->Unit(benchmark::kMillisecond);

void WritePlaylist(benchmark::State& state) {
    Playlist playlist(SharedEngine());
    // Filled once outside the loop, so the time covers WriteM3u alone, writing to the same path at
    // each iteration.
    FillPlaylist(playlist);
    for (auto _ : state) benchmark::DoNotOptimize(WriteM3u(playlist, SharedLibrary().ListPath()));
}
BENCHMARK(WritePlaylist)->Unit(benchmark::kMillisecond);

// Entries by bare name, relative to the playlist's folder, with titles or without (then every
// entry's tags are read from its file).
void WritePls(const std::u16string& path, bool titles) {
    // The whole list is gathered in memory and handed over in a single Write at the end.
    std::string text = "[playlist]\r\nNumberOfEntries=" + std::to_string(kEntryCount) + "\r\n";
    for (int index = 0; index < kEntryCount; ++index) {
        // PLS keys count from 1 while the tracks count from 0: index 0 gives "File1=track 0.mp3"
        // and index 19999 gives "File20000=track 19999.mp3".
        const std::string number = std::to_string(index + 1);
        text += "File" + number + "=track " + std::to_string(index) + ".mp3\r\n";
        if (titles) text += "Title" + number + "=Track " + std::to_string(index) + "\r\n";
        // A length of -1 is the format's way to say that the duration is unknown.
        text += "Length" + number + "=-1\r\n";
    }
    text += "Version=2\r\n";
    ce::File file;
    file.Create(path);
    file.Write(text.data(), static_cast<std::uint32_t>(text.size()));
}

// The caller must have written the list at path beforehand; only loading is timed here.
void ReadPlaylist(benchmark::State& state, const std::u16string& path) {
    for (auto _ : state) {
        Playlist playlist(SharedEngine());
        LoadPlaylist(playlist, path);
        // A list that loads with entries lost would look faster than it is, so a wrong count
        // reports the run as an error.
        if (playlist.Count() != kEntryCount) state.SkipWithError("entries missing");
        benchmark::DoNotOptimize(playlist.Count());
    }
}

void ReadM3uPlaylist(benchmark::State& state) {
    {
        // The list is written here rather than taken from WritePlaylist, so this benchmark also
        // works when run alone. The inner scope ends the source playlist before the timed reading
        // begins.
        Playlist playlist(SharedEngine());
        FillPlaylist(playlist);
        WriteM3u(playlist, SharedLibrary().ListPath());
    }
    ReadPlaylist(state, SharedLibrary().ListPath());
}
BENCHMARK(ReadM3uPlaylist)->Unit(benchmark::kMillisecond);

void ReadPlsPlaylist(benchmark::State& state) {
    // Both variants share one path, so the file is written anew at each call to match the
    // argument: 1 with titles, 0 without.
    WritePls(SharedLibrary().PlsPath(), state.range(0) != 0);
    ReadPlaylist(state, SharedLibrary().PlsPath());
}
BENCHMARK(ReadPlsPlaylist)->ArgName("titles")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
