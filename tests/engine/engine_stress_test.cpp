// Rapid open, play, seek, pause and stop cycles from the window thread against live decode
// threads: no deadlock (a watchdog aborts the process), no lost or doubled end of a run.
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include "engine_test_support.h"

namespace engine_test {
namespace {

constexpr int kCycles = 500;
constexpr auto kWatchdogLimit = std::chrono::seconds(120);

// Aborts the process with a message when the test has not finished in time.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_changed_.wait_for(lock, kWatchdogLimit, [this] { return done_; })) {
                  std::fprintf(stderr, "engine stress: no progress for %lld s, deadlock\n",
                               static_cast<long long>(kWatchdogLimit.count()));
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_changed_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false;
    std::thread thread_;
};

TEST(EngineStress, RapidCyclesNeverDeadlock) {
    Watchdog watchdog;
    TemporaryFolder folder;
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    const std::string first = MakeMp3(folder, "first", 2.0);
    const std::string second = MakeMp3(folder, "second", 1.0);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const std::u16string tracks[] = {Wide(first), Wide(second)};

    PlayerEngine* engine = mapCreate();
    struct Destroy {
        PlayerEngine* engine;
        ~Destroy() { mapDestroy(engine); }
    } destroy{engine};  // after the listener has let the engine go
    MapOutputOptions options = DefaultOptions();
    options.bufferLenMs = 100;
    ASSERT_TRUE(mapSetOutputOptions(engine, &options));
    Listener listener(engine);
    std::mt19937 random(12345);
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        // mapOpen closes and stops a live run with controlLock held twice.
        ASSERT_TRUE(mapOpen(engine, tracks[cycle % 2].c_str()));
        mapPlay(engine);
        switch (random() % 6) {
            case 0:
                break;
            case 1:
                mapSeek(engine, static_cast<std::int32_t>(random() % 900));
                break;
            case 2:
                mapPause(engine);
                break;
            case 3:
                std::this_thread::sleep_for(std::chrono::milliseconds(random() % 4));
                mapPause(engine);
                mapSeek(engine, 500);
                mapPlay(engine);
                break;
            case 4:
                std::this_thread::sleep_for(std::chrono::milliseconds(random() % 3));
                mapSeekForward(engine, 200);
                mapStop(engine);
                mapPlay(engine);
                break;
            case 5:
                // Paused with every block queued: the stop must wake the waiting thread.
                listener.Pump(500, MAP_PLAYING);
                std::this_thread::sleep_for(std::chrono::milliseconds(random() % 30));
                mapPause(engine);
                if (random() % 2 != 0) mapSeek(engine, 300);
                break;
        }
        if (cycle % 3 == 0) mapStop(engine);
        listener.Pump(0);
    }
    mapStop(engine);
    listener.Pump(50);
    int starts = 0;
    int stops = 0;
    int pauses = 0;
    for (const StateMessage& message : listener.states) {
        starts += message.state == MAP_STARTING;
        stops += message.state == MAP_STOPPED;
        pauses += message.state == MAP_PAUSED;
        EXPECT_EQ(message.failure, 0);
    }
    EXPECT_GT(pauses, kCycles / 20);
    // Every run that started ended exactly once.
    EXPECT_EQ(starts, stops);
    EXPECT_EQ(mapGetState(engine), MAP_STOPPED);
}

}  // namespace
}  // namespace engine_test
