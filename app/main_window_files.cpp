// The main window's file commands: open and add files through the chooser, open a stream address
// through the URL dialog, and save the playlist under a name asked with the save form; also for
// the playlist editor and the bookmark manager, over their dialogs.
#include "app/main_window.h"
#include "playlist/playlist_files.h"
#include "prefs/chooser/chooser.h"
#include "prefs/chooser/playlist_save_form.h"
#include "prefs/location/open_url_dialog.h"

namespace {

// The types the player plays or reads as playlists, before the plug-ins' own.
const std::vector<std::u16string> kBuiltInTypes{u"rmp", u"mp3", u"mp2", u"mpa", u"ogg", u"wav", u"m3u", u"pls"};

// The chooser over every type the player takes.
ChooserContext PlayableFiles(const AppSettings& settings, bool checkBoxes) {
    ChooserContext context;
    context.checkBoxes = checkBoxes;
    context.extensions = kBuiltInTypes;
    context.moreExtensions = settings.pluginExtensions;
    context.includeSubfolders = settings.SearchSubFolders != 0;
    return context;
}

}  // namespace

void MainWindow::OpenFiles(bool add) { OpenFilesOver(Handle(), add); }

void MainWindow::OpenFilesOver(ce::HWND owner, bool add) {
    if (fileDialogOpen_) return;
    fileDialogOpen_ = true;
    ChooserContext context = PlayableFiles(Settings(), true);
    const bool chosen = ChooseFiles(context, owner);
    fileDialogOpen_ = false;
    if (!chosen) return;
    Settings().SearchSubFolders = context.includeSubfolders ? 1 : 0;
    if (!context.result.empty()) {
        const ce::HWND list = playlistControl_->Window();
        ce::SendMessage(list, ce::WM_SETREDRAW, 0, 0);
        if (!add) playlistControl_->DeleteAll();
        for (const std::u16string& path : context.result) {
            if (IsPlaylistFile(path)) {
                LoadPlaylist(Entries(), path);
            } else {
                Entries().AddFile(path);
            }
        }
        ce::SendMessage(list, ce::WM_SETREDRAW, 1, 0);
        playlistControl_->Refresh();
    }
    if (!add && Entries().Count() > 0) Play(-1);
}

void MainWindow::OpenUrl() {
    char16_t url[ce::kMaxPath] = {};
    if (!OpenUrlDialog(Handle(), url)) return;
    playlistControl_->DeleteAll();
    Entries().AddFile(ce::WideView(url));
    playlistControl_->Refresh();
    if (Entries().Count() > 0) Play(-1);
}

void MainWindow::SavePlaylistAs() { SavePlaylistOver(Handle()); }

void MainWindow::SavePlaylistOver(ce::HWND owner) {
    if (fileDialogOpen_) return;
    fileDialogOpen_ = true;
    const std::optional<std::u16string> name = AskPlaylistSaveName(owner, ce::WideView(Settings().LastDir));
    fileDialogOpen_ = false;
    if (name) SavePlaylist(Entries(), *name);
}

std::optional<std::u16string> MainWindow::ChooseBookmarkFile(ce::HWND owner) {
    if (fileDialogOpen_) return std::nullopt;
    fileDialogOpen_ = true;
    ChooserContext context = PlayableFiles(Settings(), false);
    const bool chosen = ChooseFiles(context, owner);
    fileDialogOpen_ = false;
    if (!chosen || context.result.empty()) return std::nullopt;
    return context.result.front();
}
