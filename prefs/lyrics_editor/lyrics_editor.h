// The lyrics editor: a full-screen dialog listing every time tag of the playing track's lyrics
// with its time and text, a tool bar that controls playback, and a tap (or Enter, or the stamp
// button) that sets the selected row's time to the position being heard. Saving writes the
// lyrics file and, when the track has not changed, gives the document the new times.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lyrics/lyrics_document.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/notify.h"
#include "prefs/lyrics_editor/editor_rows.h"

// A save that wrote the rows: the file the rows were read from, the file written, and whether
// the document took the new times.
struct EditorSaved {
    std::u16string sourcePath;
    std::u16string savePath;
    bool documentUpdated = false;
};

// What the editor asks of the player window.
struct EditorPlayback {
    std::function<void()> play;  // the current entry
    std::function<void()> pause;  // pause or resume
    std::function<void()> stop;
    std::function<void(std::int32_t)> seek;
    std::function<std::int32_t()> position;  // ms of the sound being heard
    std::function<std::u16string()> currentTrack;  // the current entry's path
    std::function<void(const EditorSaved&)> saved;
};

class LyricsEditor {
public:
    // For the lyrics of track (the current entry), which document holds.
    LyricsEditor(ce::HWND owner, LyricsDocument& document, EditorPlayback playback, std::u16string track);
    ~LyricsEditor();
    LyricsEditor(const LyricsEditor&) = delete;
    LyricsEditor& operator=(const LyricsEditor&) = delete;

    // Runs the dialog modally until Done or close.
    void Run();
    // The same dialog without the modal loop (tests); closing hides it.
    bool Create();

    ce::HWND Window() const { return dialog_; }
    const std::vector<EditorRow>& Rows() const { return rows_; }

private:
    static ce::INT_PTR Procedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
    static ce::LRESULT ListProcedure(ce::HWND list, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
    bool Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
    void Initialize(ce::HWND dialog);
    void CreateToolBar();
    void Layout();
    void Fill();
    void OnCommand(int id);
    void OnListNotify(const ce::NMHDR& header);
    void Stamp();
    void Save();
    void Close();
    ce::HWND List() const;

    ce::HWND owner_;
    LyricsDocument& document_;
    EditorPlayback playback_;
    std::u16string track_;
    std::u16string sourcePath_;  // the file the document had loaded when the editor opened
    EditorSave save_;
    std::vector<EditorRow> rows_;
    ce::HWND dialog_ = nullptr;
    ce::HWND toolBar_ = nullptr;
};
