// The lyrics search dialog: searches a lyrics service by artist and title for a playlist entry
// and downloads the chosen result as the entry's lyrics file. Modeless, made hidden with the main
// window and shown for each download command. Requests run on a worker thread; closing cancels.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/main_settings.h"
#include "platform/base/thread.h"
#include "platform/ui/dialogs/dialog.h"
#include "playlist/playlist_entry.h"
#include "prefs/lyrics_search/search_job.h"

// The message the worker posts to the dialog when its request ended.
inline constexpr ce::UINT kMessageSearchJobDone = ce::WM_USER + 200;

class LyricsSearchDialog {
public:
    struct Owner {
        ce::HWND window;
        MainSettings& settings;
        std::function<int()> currentIndex;  // the playing entry's index
        std::function<void()> reloadLyrics;  // of the playing entry
    };

    explicit LyricsSearchDialog(Owner owner);
    // Cancels a running request and waits for its thread, then destroys the window.
    ~LyricsSearchDialog();
    LyricsSearchDialog(const LyricsSearchDialog&) = delete;
    LyricsSearchDialog& operator=(const LyricsSearchDialog&) = delete;

    // The hidden dialog; false when it cannot be made.
    bool Create();
    // Keeps the rows for the entry served last, else clears them; fills the edits from the
    // entry's tags (the playlist title when the tags have none) and shows the dialog.
    void Open(const PlaylistEntry& entry, int index);
    ce::HWND Window() const { return dialog_; }
    // A request is running.
    bool Busy() const { return worker_ != nullptr; }
    // Messages go to sink instead of a message box (tests).
    void SetMessageSink(std::function<void(std::uint16_t)> sink) { messageSink_ = std::move(sink); }

private:
    struct Pending;

    static ce::INT_PTR Procedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
    bool Handle(ce::UINT message, ce::WPARAM wParam);
    void Initialize(ce::HWND dialog);
    void Layout();
    void OnCommand(int id);
    void Search();
    void Download();
    void Close();
    void Start(std::shared_ptr<Pending> pending, std::function<void(Pending&)> work);
    void OnJobDone();
    void ShowSearchAnswer(const SearchAnswer& answer);
    void ClearResults();
    void UpdateButtons();
    void Message(std::uint16_t text);
    std::u16string ItemText(int id) const;

    Owner owner_;
    std::function<void(std::uint16_t)> messageSink_;
    ce::HWND dialog_ = nullptr;
    std::u16string entryPath_;
    std::u16string lyricsPath_;
    int entryIndex_ = -1;
    bool downloaded_ = false;
    std::vector<SearchResult> results_;
    std::shared_ptr<Pending> pending_;
    std::unique_ptr<ce::Thread> worker_;
};
