// The peer on a private session bus, with a client of its own: the published state as the
// properties read and the signals that announce it, requests run on the window thread in the
// order they were made, and no bus at all.
#include "desktop/mpris/mpris_peer.h"

#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "resources/command_ids.h"
#include "tests/desktop/private_bus.h"

namespace {

using namespace std::chrono_literals;

// Runs the MPRIS peer on a real private bus, with a client proxy in the same process and the test
// thread acting as the window thread. A client's call leaves a request behind, which reaches the
// player once Pump takes the posted message and calls HandleRequests. State goes the other way: a
// test changes player_.state, Refresh publishes it, and the proxy's handlers store the signals
// under mutex_. Signals arrive in their own time, so tests wait for them through Pump.
constexpr char kPlayer[] = "org.mpris.MediaPlayer2.Player";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";

// A player whose play-pause command toggles its status, as the window's does.
class TogglingPlayer : public MprisPlayer {
public:
    MprisState CurrentState() override { return state; }
    void RunCommand(std::uint16_t command) override {
        commands.push_back(command);
        // A stopped player becomes playing as well; other commands are recorded without touching
        // the state.
        if (command == kCommandPlayPause) {
            state.status = state.status == MprisStatus::kPlaying ? MprisStatus::kPaused : MprisStatus::kPlaying;
        }
    }
    void SeekToPosition(std::int32_t ms) override {
        // Widened before multiplying: in 32 bits the product overflows past 2,147,483 ms, about 36
        // minutes. The position is stored before the peer is told, so CurrentState already returns
        // the new one.
        state.positionUs = std::int64_t{ms} * 1000;
        if (peer != nullptr) peer->NoteSeek();
    }
    void OpenLocation(const std::u16string&) override {}
    void SetVolume(double level) override { state.volume = level; }
    void Raise() override {}

    MprisState state;
    std::vector<std::uint16_t> commands;
    MprisPeer* peer = nullptr;  // told of each seek, as the window tells it
};

struct Signal {
    std::string member;
    std::map<std::string, sdbus::Variant> changed;
    std::int64_t position = 0;
};

class MprisPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus_.Start()) GTEST_SKIP() << "dbus-daemon makes the private bus";
        // Set before the peer is built: it is given no address, so this variable is how it and the
        // client's connection find the private bus.
        setenv("DBUS_SESSION_BUS_ADDRESS", bus_.Address().c_str(), 1);
        window_ = ce::CreateMessageWindow(nullptr);
        player_.state.entry = 0;
        player_.state.canSeek = true;
        player_.state.volume = 0.5;
        player_.state.positionUs = 2'000'000;
        player_.state.track = {0, 12'000'000, "one", "Artist", "Album", "file:///music/one.mp3", "first\nsecond"};
        peer_.emplace(window_, player_);
        player_.peer = &*peer_;
        peer_->Refresh();
        proxy_ = sdbus::createProxy(sdbus::createSessionBusConnection(), "org.mpris.MediaPlayer2.tavorin",
                                    "/org/mpris/MediaPlayer2");
        proxy_->uponSignal("PropertiesChanged")
            .onInterface(kProperties)
            .call([this](const std::string&, const std::map<std::string, sdbus::Variant>& changed,
                         const std::vector<std::string>&) {
                Record({"PropertiesChanged", changed, 0});
            });
        proxy_->uponSignal("Seeked").onInterface(kPlayer).call([this](std::int64_t position) {
            Record({"Seeked", {}, position});
        });
        proxy_->finishRegistration();
        // The name is taken on the bus thread: wait until it answers with the state published.
        ASSERT_TRUE(Pump([this] {
            try {
                return Get("Volume").get<double>() == 0.5;
            } catch (const sdbus::Error&) {
                // Until the name is owned the read throws, which here means not yet.
                return false;
            }
        }));
    }

    void TearDown() override {
        // The proxy goes first because its handlers call Record, and mutex_ and signals_, declared
        // after it, would otherwise be destroyed before it. The peer goes next, while the window
        // it was given still exists.
        proxy_.reset();
        peer_.reset();
        // TearDown also runs after a skipped SetUp, when no window was made.
        if (window_ != nullptr) ce::DestroyWindow(window_);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    sdbus::Variant Get(const char* property) { return proxy_->getProperty(property).onInterface(kPlayer); }
    // Returns while the request still waits: nothing runs it until the test thread enters Pump.
    void Call(const char* method) { proxy_->callMethod(method).onInterface(kPlayer); }

    void Record(Signal signal) {
        std::lock_guard lock(mutex_);
        signals_.push_back(std::move(signal));
    }
    std::vector<Signal> Signals() {
        std::lock_guard lock(mutex_);
        // A copy, so that callers can walk the list while the bus thread adds to it.
        return signals_;
    }

    // Runs the window thread's part (requests posted to the window) until done or 5 s.
    bool Pump(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            ce::MSG message;
            // Drains the messages before asking done, so the condition sees the effect of what was
            // already posted.
            while (ce::PeekMessage(&message, window_, 0, 0, ce::PM_REMOVE)) {
                if (message.message == MprisPeer::kRequestsMessage) peer_->HandleRequests();
            }
            if (done()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    desktoptest::PrivateBus bus_;
    ce::HWND window_ = nullptr;
    TogglingPlayer player_;
    std::optional<MprisPeer> peer_;
    std::unique_ptr<sdbus::IProxy> proxy_;
    std::mutex mutex_;
    std::vector<Signal> signals_;
};

TEST_F(MprisPeerTest, PropertiesReadThePublishedState) {
    EXPECT_EQ(Get("LoopStatus").get<std::string>(), "None");
    EXPECT_EQ(Get("Volume").get<double>(), 0.5);
    EXPECT_TRUE(Get("CanSeek").get<bool>());
    EXPECT_TRUE(Get("CanGoNext").get<bool>());
    EXPECT_EQ(Get("Position").get<std::int64_t>(), 2'000'000);  // stopped: as published
    const auto metadata = Get("Metadata").get<std::map<std::string, sdbus::Variant>>();
    // The track was set up with a leading 0 and is shown as 1: the peer numbers tracks itself. The
    // seek test below has to name this same path to be obeyed.
    EXPECT_EQ(metadata.at("mpris:trackid").get<sdbus::ObjectPath>(), "/org/tavorin/track/1");
    EXPECT_EQ(metadata.at("mpris:length").get<std::int64_t>(), 12'000'000);
    EXPECT_EQ(metadata.at("xesam:title").get<std::string>(), "one");
    EXPECT_EQ(metadata.at("xesam:artist").get<std::vector<std::string>>(), std::vector<std::string>{"Artist"});
    EXPECT_EQ(metadata.at("xesam:album").get<std::string>(), "Album");
    EXPECT_EQ(metadata.at("xesam:url").get<std::string>(), "file:///music/one.mp3");
    EXPECT_EQ(metadata.at("xesam:asText").get<std::string>(), "first\nsecond");
    const sdbus::Variant identity = proxy_->getProperty("Identity").onInterface("org.mpris.MediaPlayer2");
    EXPECT_EQ(identity.get<std::string>(), "Tavorin");
}

TEST_F(MprisPeerTest, AChangeIsAnnouncedWithJustWhatChanged) {
    player_.state.status = MprisStatus::kPlaying;
    player_.state.repeat = 2;
    peer_->Refresh();
    // The first state's own signal may still come in: the change is the one naming the loop.
    const auto announced = [this]() -> std::optional<std::map<std::string, sdbus::Variant>> {
        for (const Signal& signal : Signals()) {
            if (signal.changed.contains("LoopStatus")) return signal.changed;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(Pump([&] { return announced().has_value(); }));
    const auto changed = *announced();
    // Status and loop alone: volume, metadata and the rest stayed as first published, so they are
    // left out.
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed.at("PlaybackStatus").get<std::string>(), "Playing");
    EXPECT_EQ(changed.at("LoopStatus").get<std::string>(), "Track");
    // While playing, the position moves on between two states without a new one.
    std::this_thread::sleep_for(300ms);
    // 2,000,000 us at Refresh plus at least 300,000 slept gives about 2,300,000; the bound leaves
    // 50,000 to spare. No Refresh came between, so the peer adds the elapsed time itself.
    EXPECT_GE(Get("Position").get<std::int64_t>(), 2'250'000);
    // Nothing new: no signal.
    const std::size_t count = Signals().size();
    peer_->Refresh();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Signals().size(), count);
}

TEST_F(MprisPeerTest, RequestsRunOnTheWindowThreadInTheirOrder) {
    player_.state.status = MprisStatus::kPlaying;
    peer_->Refresh();
    // Pause then play, before the window saw either: it ends playing.
    Call("Pause");
    Call("Play");
    Call("Next");
    ASSERT_TRUE(Pump([this] { return player_.commands.size() == 3; }));
    // Each request is judged against the state the one before it left: Pause toggles playing to
    // paused, so Play toggles it back. Judged against the state at the time of the call, Play
    // would find the player playing and send nothing, leaving two commands.
    EXPECT_EQ(player_.commands, (std::vector<std::uint16_t>{kCommandPlayPause, kCommandPlayPause, kCommandNext}));
    EXPECT_EQ(player_.state.status, MprisStatus::kPlaying);
}

TEST_F(MprisPeerTest, ASeekOnTheTrackIsAnnouncedAndAStaleTrackIsIgnored) {
    proxy_->callMethod("SetPosition")
        .onInterface(kPlayer)
        .withArguments(sdbus::ObjectPath("/org/tavorin/track/7"), std::int64_t{9'000'000});
    proxy_->callMethod("SetPosition")
        .onInterface(kPlayer)
        .withArguments(sdbus::ObjectPath("/org/tavorin/track/1"), std::int64_t{8'000'000});
    std::optional<std::int64_t> seeked;
    ASSERT_TRUE(Pump([&] {
        for (const Signal& signal : Signals()) {
            // The latest Seeked wins. The request for 8,000,000 us reaches the player as 8000 ms
            // and comes back in the signal as 8,000,000 us.
            if (signal.member == "Seeked") seeked = signal.position;
        }
        return seeked.has_value();
    }));
    EXPECT_EQ(player_.state.positionUs, 8'000'000);
    EXPECT_EQ(seeked, 8'000'000);
}

TEST_F(MprisPeerTest, AnUnsupportedUriIsRefusedToTheClient) {
    // No Pump runs here, so the refusal has to come in the reply to the call itself and not from
    // HandleRequests.
    EXPECT_THROW(proxy_->callMethod("OpenUri").onInterface(kPlayer).withArguments(std::string("ftp://host/a.mp3")),
                 sdbus::Error);
}

TEST(MprisPeerWithoutBusTest, ThePeerRunsQuietlyWithoutASessionBus) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    const ce::HWND window = ce::CreateMessageWindow(nullptr);
    TogglingPlayer player;
    {
        // The inner scope ends the peer before the window it was given is destroyed.
        MprisPeer peer(window, player);
        player.state.status = MprisStatus::kPlaying;
        peer.Refresh();
        peer.HandleRequests();
    }
    EXPECT_TRUE(player.commands.empty());
    ce::DestroyWindow(window);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
