// The main window's file commands: open and add files through the chooser, open a stream address
// through the URL dialog, and save the playlist under a name asked with the save form.
#include "app/main_window.h"
#include "playlist/playlist_files.h"
#include "prefs/chooser/chooser.h"
#include "prefs/chooser/playlist_save_form.h"
#include "prefs/location/open_url_dialog.h"

namespace {

// The types the player plays or reads as playlists, before the plug-ins' own.
const std::vector<std::u16string> kBuiltInTypes{u"rmp", u"mp3", u"mp2", u"mpa", u"ogg", u"wav", u"m3u", u"pls"};

}  // namespace

void MainWindow::OpenFiles(bool add) {
    if (fileDialogOpen_) return;
    fileDialogOpen_ = true;
    ChooserContext context;
    context.checkBoxes = true;
    context.extensions = kBuiltInTypes;
    context.moreExtensions = Settings().pluginExtensions;
    context.includeSubfolders = Settings().SearchSubFolders != 0;
    const bool chosen = ChooseFiles(context, Handle());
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

void MainWindow::SavePlaylistAs() {
    if (fileDialogOpen_) return;
    fileDialogOpen_ = true;
    const std::optional<std::u16string> name = AskPlaylistSaveName(Handle(), ce::WideView(Settings().LastDir));
    fileDialogOpen_ = false;
    if (name) SavePlaylist(Entries(), *name);
}
