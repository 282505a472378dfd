// What the player window offers its media-player peer. Every call is made on the window thread.
#pragma once

#include <cstdint>
#include <string>

#include "desktop/mpris/mpris_state.h"

class MprisPlayer {
public:
    // The state as it is now; the peer numbers the tracks (track.serial is left at 0).
    virtual MprisState CurrentState() = 0;
    // A command of the player's (resources/command_ids.h), run as a menu or key would run it.
    virtual void RunCommand(std::uint16_t command) = 0;
    // The window tells the peer of the seek (MprisPeer::NoteSeek), as of any other.
    virtual void SeekToPosition(std::int32_t ms) = 0;
    // Replaces the playlist with the file, folder, playlist file or stream and plays it, as a
    // second start handing the path over does.
    virtual void OpenLocation(const std::u16string& location) = 0;
    virtual void SetVolume(double level) = 0;
    // Brings a hidden or minimized player back; a shown one stays as it is.
    virtual void Raise() = 0;

protected:
    ~MprisPlayer() = default;
};

// Runs one request against the player as it stands now: play, pause and stop only when they
// change something, seeks kept within the track (past its end: the next track), a position only
// for the track it names.
void PerformRequest(const MprisRequest& request, const MprisState& state, MprisPlayer& player);
