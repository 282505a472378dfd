// The object /org/mpris/MediaPlayer2 with the root and player interfaces, on the bus thread: its
// properties read the last state shown to it, its methods become requests for the window.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "desktop/mpris/mpris_state.h"

namespace sdbus {
class IConnection;
class IObject;
}  // namespace sdbus

class MprisObject {
public:
    using Clock = std::chrono::steady_clock;
    using RequestSink = std::function<void(MprisRequest)>;

    // Registers the interfaces on connection; throws sdbus::Error when the bus refuses them.
    MprisObject(sdbus::IConnection& connection, RequestSink sink);
    ~MprisObject();
    MprisObject(const MprisObject&) = delete;
    MprisObject& operator=(const MprisObject&) = delete;

    // The state the window published at sampled: PropertiesChanged names what differs from the
    // state shown before, and Seeked follows when the position jumped.
    void Show(const MprisState& state, Clock::time_point sampled, bool seeked);

private:
    void Register();
    // Where playback stands now: the sampled position, moved on by the time since while playing.
    std::int64_t PositionNow() const;

    std::unique_ptr<sdbus::IObject> object_;
    RequestSink sink_;
    MprisState shown_;
    Clock::time_point sampled_ = Clock::now();
};
