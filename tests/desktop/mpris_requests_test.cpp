// Each request a client makes, judged against the player's state, as the commands and calls the
// player receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/mpris/mpris_player.h"
#include "resources/command_ids.h"

namespace {

using Kind = MprisRequest::Kind;

// Checks PerformRequest alone, with no bus, window or second thread: it takes a request and a
// state and answers by calling the player. The recording player turns each call into a line of
// text, so comparing one vector shows what was called, in which order, and that nothing else was.
// Its own CurrentState is a default one, because the state that counts is the one passed to
// PerformRequest. The helpers below build a common starting state and the requests, and each table
// row varies them.
class RecordingPlayer : public MprisPlayer {
public:
    MprisState CurrentState() override { return {}; }
    void RunCommand(std::uint16_t command) override { calls.push_back("command " + std::to_string(command)); }
    void SeekToPosition(std::int32_t ms) override { calls.push_back("seek " + std::to_string(ms)); }
    void OpenLocation(const std::u16string& location) override {
        // Narrows each UTF-16 unit to one char, which keeps the text intact just for ASCII
        // locations such as the one used here.
        calls.push_back("open " + std::string(location.begin(), location.end()));
    }
    void SetVolume(double level) override { calls.push_back("volume " + std::to_string(level)); }
    void Raise() override { calls.push_back("raise"); }

    std::vector<std::string> calls;
};

// The starting point for the table's numbers: 10 s into a seekable track of 60 s whose serial is
// 3. Changing any of these changes the expected seeks.
MprisState Track(MprisStatus status) {
    MprisState state;
    state.status = status;
    state.entry = 0;
    state.canSeek = true;
    state.positionUs = 10'000'000;
    state.track.serial = 3;
    state.track.lengthUs = 60'000'000;
    return state;
}

// What value means depends on the kind: microseconds for a seek or position, the repeat mode for a
// loop, 1 or 0 for shuffle. The track serial matters to kSetPosition, where 3 matches the state
// and 2 is stale.
MprisRequest Request(Kind kind, std::int64_t value = 0, std::int64_t track = 0) {
    MprisRequest request;
    request.kind = kind;
    request.value = value;
    request.track = track;
    return request;
}

// Has to give the same text as RecordingPlayer::RunCommand, or no expected command would match.
std::string Command(std::uint16_t command) { return "command " + std::to_string(command); }

TEST(MprisRequestsTest, RequestsBecomeTheCommandsThatChangeSomething) {
    // Left at its defaults this is the empty list: play, next and the like do nothing, while raise
    // and quit still go through.
    MprisState noEntry;
    MprisState stream = Track(MprisStatus::kPlaying);
    // Without seeking, a pause is dropped as well as a seek.
    stream.canSeek = false;
    MprisState repeatAll = Track(MprisStatus::kPlaying);
    repeatAll.repeat = 1;
    // Seeks are relative to 10,000,000 us: 5,000,000 more gives 15,000,000, so "seek 15000";
    // 20,000,000 back is held at 0; 55,000,000 on is past 60,000,000 and becomes the next track.
    // INT64_MAX must end the same way, though adding it to the position would overflow. An
    // absolute position is stricter: 60,000,000 is accepted, while 60,000,001 and -1 are ignored.
    struct Case {
        const char* what;
        MprisRequest request;
        MprisState state;
        std::vector<std::string> calls;
    } const cases[] = {
        {"play while stopped", Request(Kind::kPlay), Track(MprisStatus::kStopped), {Command(kCommandPlayPause)}},
        {"play while paused", Request(Kind::kPlay), Track(MprisStatus::kPaused), {Command(kCommandPlayPause)}},
        {"play while playing", Request(Kind::kPlay), Track(MprisStatus::kPlaying), {}},
        {"play with an empty list", Request(Kind::kPlay), noEntry, {}},
        {"pause while playing", Request(Kind::kPause), Track(MprisStatus::kPlaying), {Command(kCommandPlayPause)}},
        {"pause while paused", Request(Kind::kPause), Track(MprisStatus::kPaused), {}},
        {"pause a stream", Request(Kind::kPause), stream, {}},
        {"play-pause", Request(Kind::kPlayPause), Track(MprisStatus::kPaused), {Command(kCommandPlayPause)}},
        {"stop while playing", Request(Kind::kStop), Track(MprisStatus::kPlaying), {Command(kCommandStop)}},
        {"stop while stopped", Request(Kind::kStop), Track(MprisStatus::kStopped), {}},
        {"next", Request(Kind::kNext), Track(MprisStatus::kStopped), {Command(kCommandNext)}},
        {"previous", Request(Kind::kPrevious), Track(MprisStatus::kPlaying), {Command(kCommandPrevious)}},
        {"next with an empty list", Request(Kind::kNext), noEntry, {}},
        {"seek on", Request(Kind::kSeekBy, 5'000'000), Track(MprisStatus::kPlaying), {"seek 15000"}},
        {"seek back before the start", Request(Kind::kSeekBy, -20'000'000), Track(MprisStatus::kPaused), {"seek 0"}},
        {"seek past the end",
         Request(Kind::kSeekBy, 55'000'000),
         Track(MprisStatus::kPlaying),
         {Command(kCommandNext)}},
        {"seek by the largest offset",
         Request(Kind::kSeekBy, INT64_MAX),
         Track(MprisStatus::kPlaying),
         {Command(kCommandNext)}},
        {"seek by the smallest offset", Request(Kind::kSeekBy, INT64_MIN), Track(MprisStatus::kPlaying), {"seek 0"}},
        {"seek a stream", Request(Kind::kSeekBy, 5'000'000), stream, {}},
        {"position on the track",
         Request(Kind::kSetPosition, 30'000'000, 3),
         Track(MprisStatus::kPlaying),
         {"seek 30000"}},
        {"position at the very end",
         Request(Kind::kSetPosition, 60'000'000, 3),
         Track(MprisStatus::kPlaying),
         {"seek 60000"}},
        {"position on a stale track", Request(Kind::kSetPosition, 30'000'000, 2), Track(MprisStatus::kPlaying), {}},
        {"position past the end", Request(Kind::kSetPosition, 60'000'001, 3), Track(MprisStatus::kPlaying), {}},
        {"position before the start", Request(Kind::kSetPosition, -1, 3), Track(MprisStatus::kPlaying), {}},
        {"loop track", Request(Kind::kSetRepeat, 2), Track(MprisStatus::kPlaying), {Command(kCommandRepeatOne)}},
        {"loop as it is", Request(Kind::kSetRepeat, 1), repeatAll, {}},
        {"loop none", Request(Kind::kSetRepeat, 0), repeatAll, {Command(kCommandRepeatNone)}},
        {"shuffle on", Request(Kind::kSetShuffle, 1), Track(MprisStatus::kPlaying), {Command(kCommandShuffle)}},
        {"shuffle as it is", Request(Kind::kSetShuffle, 0), Track(MprisStatus::kPlaying), {}},
        {"raise", Request(Kind::kRaise), noEntry, {"raise"}},
        {"quit", Request(Kind::kQuit), noEntry, {Command(kCommandExit)}},
    };
    for (const Case& c : cases) {
        // A new player for each case, so calls from one row cannot show up in the next.
        RecordingPlayer player;
        PerformRequest(c.request, c.state, player);
        EXPECT_EQ(player.calls, c.calls) << c.what;
    }
}

TEST(MprisRequestsTest, LocationsAndVolumeGoThroughAsAsked) {
    RecordingPlayer player;
    MprisRequest open = Request(Kind::kOpenLocation);
    open.location = u"/music/a.mp3";
    // The state is a default one, so opening and setting the volume must work with an empty list
    // too.
    PerformRequest(open, {}, player);
    MprisRequest volume = Request(Kind::kSetVolume);
    volume.level = 0.25;
    PerformRequest(volume, {}, player);
    EXPECT_EQ(player.calls, (std::vector<std::string>{"open /music/a.mp3", "volume 0.250000"}));
}

}  // namespace
