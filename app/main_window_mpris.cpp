// The main window as the media-player peer sees it: its state in the peer's terms, and the few
// things a desktop client asks that are not one of the player's commands.
#include "app/main_window.h"
#include "app/panel_texts.h"
#include "desktop/mpris/mpris_values.h"
#include "platform/audio/wave_out.h"
#include "platform/base/wide_string.h"
#include "resources/command_ids.h"

namespace {

std::string LyricsText(const LyricsDocument& lyrics) {
    if (!lyrics.IsLoaded()) return {};
    std::u16string text;
    for (std::size_t index = 0; index < lyrics.LineCount(); ++index) {
        const std::u16string& line = lyrics.LineAt(index).text;
        if (index > 0) text += u'\n';
        if (line != u" ") text += line;  // the document's stand-in for an empty line
    }
    return ce::ToUtf8(text);
}

MprisStatus StatusOf(MapState state) {
    switch (state) {
        case MAP_PLAYING:
        case MAP_STARTING:
            return MprisStatus::kPlaying;
        case MAP_PAUSED:
            return MprisStatus::kPaused;
        case MAP_STOPPED:
            break;
    }
    return MprisStatus::kStopped;
}

}  // namespace

MprisState MainWindow::CurrentState() {
    PlayerEngine* engine = Engine();
    MprisState state;
    state.status = StatusOf(mapGetState(engine));
    state.repeat = Settings().Repeat;
    state.shuffle = Entries().Shuffle();
    std::uint32_t volume = 0;
    ce::waveOutGetVolume(nullptr, &volume);
    state.volume = VolumePercent(volume) / 100.0;
    state.entry = Entries().CurrentIndex();
    const PlaylistEntry* entry = Entries().CurrentEntry();
    if (entry == nullptr) return state;
    const std::int64_t duration = mapGetDuration(engine);
    state.canSeek = !Playlist::IsUrl(entry->path) && duration > 0;
    state.positionUs = std::int64_t{mapGetPosition(engine)} * 1000;
    MprisTrack& track = state.track;
    track.lengthUs = duration * 1000;
    // The title tag alone (the panel's name also carries the artist), else the panel's name.
    std::u16string title = entry->tags.title;
    if (title.empty()) Entries().DisplayName(state.entry, title);
    track.title = ce::ToUtf8(title);
    track.artist = ce::ToUtf8(entry->tags.artist);
    track.album = ce::ToUtf8(entry->tags.album);
    track.url = LocationUrl(entry->path);
    track.lyrics = LyricsText(Lyrics());
    return state;
}

void MainWindow::RunCommand(std::uint16_t command) { ce::SendMessage(Handle(), ce::WM_COMMAND, command, 0); }

void MainWindow::SeekToPosition(std::int32_t ms) { Seek(ms); }

void MainWindow::OpenLocation(const std::u16string& location) {
    // The hand-over of a second start: the list of one path, ended by two zeros.
    std::u16string list = location;
    list.append(2, u'\0');
    const ce::COPYDATASTRUCT data{kCommandLineTag, static_cast<std::uint32_t>(list.size() * sizeof(char16_t)),
                                  list.data()};
    ce::SendMessage(Handle(), ce::WM_COPYDATA, reinterpret_cast<ce::WPARAM>(Handle()),
                    reinterpret_cast<ce::LPARAM>(&data));
}

void MainWindow::SetVolume(double level) {
    const auto channel = static_cast<std::uint32_t>(std::clamp(level, 0.0, 1.0) * 65535.0 + 0.5);
    ce::waveOutSetVolume(nullptr, channel * 0x10001u);
}

void MainWindow::Raise() {
    if (!ce::IsWindowVisible(Handle()) || ce::IsIconic(Handle())) OnCommand(kCommandShowHide);
}
