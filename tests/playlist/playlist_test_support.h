// Shared by the playlist tests: a scratch folder of small files, one engine (with the test
// plug-ins when they are built), and a host that records what the playlist asked of its window.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/map_api.h"
#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "playlist/playlist.h"
#include "tests/support/temporary_folder.h"

inline PlayerEngine* TestEngine() {
    static PlayerEngine* engine = [] {
        setenv("TAVORIN_AUDIO", "null", 1);
#ifdef TAVORIN_TEST_PLUGIN_FOLDER
        setenv("TAVORIN_PLUGIN_PATH", TAVORIN_TEST_PLUGIN_FOLDER, 1);
#endif
        return mapCreate();
    }();
    return engine;
}

// A fresh folder per test with small files written into it.
class ScratchFolder {
public:
    ScratchFolder() { EXPECT_TRUE(root_.Valid()); }

    std::u16string Path(std::u16string_view relative = {}) const {
        return relative.empty() ? root_.Path() : root_.Child(relative);
    }
    // Writes a file (and its folders) and returns its path.
    std::u16string Write(std::u16string_view relative, std::string_view content = "") const {
        const std::filesystem::path path(ce::NativePath(Path(relative)));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return Path(relative);
    }
    // An MPEG file of no sound with an ID3v1 tag giving title and artist.
    std::u16string WriteTagged(std::u16string_view relative, const std::string& title) const {
        std::string trailer(128, '\0');
        trailer.replace(0, 3, "TAG");
        trailer.replace(3, title.size(), title);
        trailer.replace(33, title.size(), title);
        return Write(relative, std::string("ID3\x03\0\0\0\0\0\0", 10) + trailer);
    }
    std::string Read(std::u16string_view relative) const {
        std::ifstream input(ce::NativePath(Path(relative)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(input), {});
    }

private:
    ce::testing::TemporaryFolder root_;
};

// Paths of the playlist's entries, relative to folder when they lie in it.
inline std::vector<std::u16string> EntryPaths(const Playlist& playlist, std::u16string_view folder = {}) {
    std::vector<std::u16string> paths;
    for (int index = 0; index < playlist.Count(); ++index) {
        std::u16string_view path = playlist.Entry(index)->path;
        if (!folder.empty() && path.starts_with(folder) && path.size() > folder.size())
            path.remove_prefix(folder.size() + 1);
        paths.emplace_back(path);
    }
    return paths;
}

inline std::vector<std::u16string> EntryTitles(const Playlist& playlist) {
    std::vector<std::u16string> titles;
    for (int index = 0; index < playlist.Count(); ++index) titles.push_back(playlist.Entry(index)->playlistTitle);
    return titles;
}

// Records each request as a word, and the change notices apart; opening makes the entry current,
// as the window's Open does.
class RecordingHost : public PlaylistHost {
public:
    Playlist* playlist = nullptr;
    std::vector<std::string> calls;
    std::vector<PlaylistChange> changes;

    void OpenEntry(int index) override {
        calls.push_back("open " + std::to_string(index));
        playlist->SetCurrentIndex(index);
    }
    void StopPlayback() override { calls.push_back("stop"); }
    void CloseSource() override { calls.push_back("close"); }
    void Redraw(PlaylistRedraw part) override {
        static const char* const kNames[] = {"redraw number", "redraw time", "redraw window"};
        calls.push_back(kNames[static_cast<int>(part)]);
    }
    void ClearLyrics() override { calls.push_back("no lyrics"); }
    void EntriesChanged(const PlaylistChange& change) override { changes.push_back(change); }
    void BeginWait() override { calls.push_back("wait"); }
    void EndWait() override { calls.push_back("done"); }
};
