// Playlist benchmarks: adding 20,000 existing files, one by one or as a folder (goal under 2 s),
// and reading and writing an M3U of 20,000 entries (goal under 1 s each).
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

constexpr int kEntryCount = 20000;

// A folder of small files that stays for the whole run.
class Library {
public:
    Library() {
        char pattern[] = "/tmp/tavorin-playlist-bench-XXXXXX";
        folder_ = ce::WidePath(mkdtemp(pattern));
        for (int index = 0; index < kEntryCount; ++index) {
            paths_.push_back(ce::JoinPath(folder_, u"track " + ce::FromUtf8(std::to_string(index)) + u".mp3"));
            ce::File file;
            file.Create(paths_.back());
        }
    }
    ~Library() {
        for (const std::u16string& path : paths_) ce::DeleteFile(path);
        ce::DeleteFile(ListPath());
        rmdir(ce::NativePath(folder_).c_str());
    }

    const std::vector<std::u16string>& Paths() const { return paths_; }
    const std::u16string& Folder() const { return folder_; }
    std::u16string ListPath() const { return ce::JoinPath(folder_, u"list.m3u"); }

private:
    std::u16string folder_;
    std::vector<std::u16string> paths_;
};

Library& SharedLibrary() {
    static Library library;
    return library;
}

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
    SharedLibrary();
    for (auto _ : state) {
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
    FillPlaylist(playlist);
    for (auto _ : state) benchmark::DoNotOptimize(WriteM3u(playlist, SharedLibrary().ListPath()));
}
BENCHMARK(WritePlaylist)->Unit(benchmark::kMillisecond);

void ReadPlaylist(benchmark::State& state) {
    {
        Playlist playlist(SharedEngine());
        FillPlaylist(playlist);
        WriteM3u(playlist, SharedLibrary().ListPath());
    }
    for (auto _ : state) {
        Playlist playlist(SharedEngine());
        ReadM3u(playlist, SharedLibrary().ListPath());
        benchmark::DoNotOptimize(playlist.Count());
    }
}
BENCHMARK(ReadPlaylist)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
