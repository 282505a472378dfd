// The two interfaces of a desktop's media controls, served from the last published state.
#include "desktop/mpris/mpris_object.h"

#include <sdbus-c++/sdbus-c++.h>

#include <algorithm>
#include <map>

#include "desktop/mpris/mpris_changes.h"
#include "desktop/mpris/mpris_values.h"

namespace {

// Answers desktop clients from the last state given to Show and turns their calls into
// MprisRequest values. Register ties each method and property to a handler: getters read shown_
// and sampled_, while methods and setters only pass a request to sink_. A setter therefore leaves
// shown_ alone, and a client reads the new value only once a later Show brings it. No lock guards
// these members, so Show has to run on the thread that dispatches the bus calls.
constexpr char kObjectPath[] = "/org/mpris/MediaPlayer2";
constexpr char kRoot[] = "org.mpris.MediaPlayer2";
constexpr char kPlayer[] = "org.mpris.MediaPlayer2.Player";
// As the desktop file of the associations names the program.
constexpr char kIdentity[] = "Tavorin";
constexpr char kDesktopEntry[] = "tavorin";

using Metadata = std::map<std::string, sdbus::Variant>;

// The track id is put in for every state; the other entries only when they hold something, so an
// unknown length or tag is absent rather than sent as 0 or an empty string.
Metadata MetadataOf(const MprisTrack& track) {
    Metadata metadata;
    metadata["mpris:trackid"] = sdbus::Variant(sdbus::ObjectPath(TrackObjectPath(track.serial)));
    // Serial 0 stands for no current entry: the id is then the "no track" path, and texts still in
    // the record are not sent.
    if (track.serial == 0) return metadata;
    if (track.lengthUs > 0) metadata["mpris:length"] = sdbus::Variant(track.lengthUs);
    if (!track.title.empty()) metadata["xesam:title"] = sdbus::Variant(track.title);
    // The bus types this entry as a list of strings, so the one artist text goes out as a list of
    // one and is not split.
    if (!track.artist.empty()) metadata["xesam:artist"] = sdbus::Variant(std::vector<std::string>{track.artist});
    if (!track.album.empty()) metadata["xesam:album"] = sdbus::Variant(track.album);
    if (!track.url.empty()) metadata["xesam:url"] = sdbus::Variant(track.url);
    if (!track.lyrics.empty()) metadata["xesam:asText"] = sdbus::Variant(track.lyrics);
    return metadata;
}

// Track, level and location keep their defaults here; handlers that need them fill them in before
// calling sink_.
MprisRequest RequestOf(MprisRequest::Kind kind, std::int64_t value = 0) {
    MprisRequest request;
    request.kind = kind;
    request.value = value;
    return request;
}

}  // namespace

// Register comes after both members are set, since its handlers use object_ and sink_. They
// capture this, so the object must stay at one address.
MprisObject::MprisObject(sdbus::IConnection& connection, RequestSink sink)
    : object_(sdbus::createObject(connection, kObjectPath)), sink_(std::move(sink)) {
    Register();
}

// Defined here because the header only forward-declares IObject, and unique_ptr needs the whole
// type to delete it.
MprisObject::~MprisObject() = default;

void MprisObject::Register() {
    using Kind = MprisRequest::Kind;
    sdbus::IObject& object = *object_;
    // Makes the handler for a method without arguments. The inner lambda copies kind and this, so
    // it stays valid after Register returns and ask is gone.
    const auto ask = [this](Kind kind) { return [this, kind] { sink_(RequestOf(kind)); }; };

    object.registerMethod("Raise").onInterface(kRoot).implementedAs(ask(Kind::kRaise));
    object.registerMethod("Quit").onInterface(kRoot).implementedAs(ask(Kind::kQuit));
    object.registerProperty("CanQuit").onInterface(kRoot).withGetter([] { return true; });
    object.registerProperty("CanRaise").onInterface(kRoot).withGetter([] { return true; });
    object.registerProperty("HasTrackList").onInterface(kRoot).withGetter([] { return false; });
    object.registerProperty("Identity").onInterface(kRoot).withGetter([] { return std::string(kIdentity); });
    object.registerProperty("DesktopEntry").onInterface(kRoot).withGetter([] { return std::string(kDesktopEntry); });
    // Keep in step with LocationOfUri, which decides what OpenUri accepts: a scheme listed here
    // but refused there would earn clients an error.
    object.registerProperty("SupportedUriSchemes").onInterface(kRoot).withGetter([] {
        return std::vector<std::string>{"file", "http"};
    });
    // The built-in formats; plug-ins add types that only the file's extension tells.
    object.registerProperty("SupportedMimeTypes").onInterface(kRoot).withGetter([] {
        return std::vector<std::string>{"audio/mpeg", "audio/ogg", "audio/x-vorbis+ogg", "audio/x-wav", "audio/wav"};
    });

    object.registerMethod("Next").onInterface(kPlayer).implementedAs(ask(Kind::kNext));
    object.registerMethod("Previous").onInterface(kPlayer).implementedAs(ask(Kind::kPrevious));
    object.registerMethod("Pause").onInterface(kPlayer).implementedAs(ask(Kind::kPause));
    object.registerMethod("PlayPause").onInterface(kPlayer).implementedAs(ask(Kind::kPlayPause));
    object.registerMethod("Stop").onInterface(kPlayer).implementedAs(ask(Kind::kStop));
    object.registerMethod("Play").onInterface(kPlayer).implementedAs(ask(Kind::kPlay));
    // The offset is relative and may be negative. It is passed on unchecked; PerformRequest bounds
    // it and adds it to the position of that moment.
    object.registerMethod("Seek").onInterface(kPlayer).withInputParamNames("Offset").implementedAs(
        [this](std::int64_t offset) { sink_(RequestOf(Kind::kSeekBy, offset)); });
    object.registerMethod("SetPosition")
        .onInterface(kPlayer)
        .withInputParamNames("TrackId", "Position")
        .implementedAs([this](const sdbus::ObjectPath& track, std::int64_t position) {
            // A path of no track of ours is ignored, as the interface asks for a stale id.
            const std::optional<std::int64_t> serial = TrackSerialOf(track);
            // The "no track" path parses to 0, the serial of a state without an entry, so it is
            // dropped before it could match one. Whether a real serial is still the current one is
            // tested later, in PerformRequest.
            if (!serial || *serial == 0) return;
            MprisRequest request = RequestOf(Kind::kSetPosition, position);
            request.track = *serial;
            sink_(std::move(request));
        });
    object.registerMethod("OpenUri").onInterface(kPlayer).withInputParamNames("Uri").implementedAs(
        [this](const std::string& uri) {
            // Checked before queueing, while the caller still waits for its reply: the thrown
            // error becomes a D-Bus error. Once the request is queued, the client hears nothing of
            // how the opening went.
            std::optional<std::u16string> location = LocationOfUri(uri);
            if (!location) throw sdbus::Error("org.freedesktop.DBus.Error.NotSupported", "unsupported URI: " + uri);
            MprisRequest request = RequestOf(Kind::kOpenLocation);
            request.location = std::move(*location);
            sink_(std::move(request));
        });
    object.registerSignal("Seeked").onInterface(kPlayer).withParameters<std::int64_t>("Position");

    object.registerProperty("PlaybackStatus").onInterface(kPlayer).withGetter([this] {
        return std::string(PlaybackStatusName(shown_.status));
    });
    object.registerProperty("LoopStatus")
        .onInterface(kPlayer)
        .withGetter([this] { return std::string(LoopStatusName(shown_.repeat)); })
        .withSetter([this](const std::string& name) {
            // The name is turned into the repeat number here, so an unknown one reaches the client
            // as an error and never enters the queue.
            const std::optional<int> repeat = RepeatOfLoopStatus(name);
            if (!repeat) throw sdbus::Error("org.freedesktop.DBus.Error.InvalidArgs", "unknown loop status: " + name);
            sink_(RequestOf(Kind::kSetRepeat, *repeat));
        });
    object.registerProperty("Shuffle")
        .onInterface(kPlayer)
        .withGetter([this] { return shown_.shuffle; })
        .withSetter([this](const bool& shuffle) { sink_(RequestOf(Kind::kSetShuffle, shuffle ? 1 : 0)); });
    object.registerProperty("Volume")
        .onInterface(kPlayer)
        .withGetter([this] { return shown_.volume; })
        .withSetter([this](const double& level) {
            MprisRequest request = RequestOf(Kind::kSetVolume);
            // Out-of-range levels are pulled to the nearest end instead of refused: 1.7 becomes
            // 1.0 and -0.2 becomes 0.0.
            request.level = std::clamp(level, 0.0, 1.0);
            sink_(std::move(request));
        });
    object.registerProperty("Metadata").onInterface(kPlayer).withGetter([this] { return MetadataOf(shown_.track); });
    // Worked out at each read. The flag tells clients that no PropertiesChanged will announce it,
    // so they must not rely on a cached value.
    object.registerProperty("Position")
        .onInterface(kPlayer)
        .withGetter([this] { return PositionNow(); })
        .withUpdateBehavior(sdbus::Flags::EMITS_NO_SIGNAL);
    // Equal minimum and maximum tell clients that the speed is fixed, and without a setter the
    // rate is read-only.
    for (const char* name : {"Rate", "MinimumRate", "MaximumRate"}) {
        object.registerProperty(name).onInterface(kPlayer).withGetter([] { return 1.0; });
    }
    // CanGoNext, CanGoPrevious and CanPlay share one condition, and ChangedProperties names the
    // three together. Giving one of them a condition of its own needs a matching change there, or
    // clients keep a stale value.
    object.registerProperty("CanGoNext").onInterface(kPlayer).withGetter([this] { return CanPlay(shown_); });
    object.registerProperty("CanGoPrevious").onInterface(kPlayer).withGetter([this] { return CanPlay(shown_); });
    object.registerProperty("CanPlay").onInterface(kPlayer).withGetter([this] { return CanPlay(shown_); });
    object.registerProperty("CanPause").onInterface(kPlayer).withGetter([this] { return CanPause(shown_); });
    object.registerProperty("CanSeek").onInterface(kPlayer).withGetter([this] { return CanSeek(shown_); });
    object.registerProperty("CanControl")
        .onInterface(kPlayer)
        .withGetter([] { return true; })
        .withUpdateBehavior(sdbus::Flags::CONST_PROPERTY_VALUE);
    // Puts the collected interfaces on the bus, so every registration has to stand above this
    // call.
    object.finishRegistration();
}

// Sampled at 60,000,000 while playing and read 2.5 seconds later, this gives 62,500,000, or
// 61,000,000 if the track is only that long. The steady clock keeps changes of the wall clock out
// of the sum.
std::int64_t MprisObject::PositionNow() const {
    std::int64_t position = shown_.positionUs;
    if (shown_.status == MprisStatus::kPlaying) {
        position += std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sampled_).count();
    }
    // A length of 0 means unknown, as for a stream, and sets no upper bound.
    if (shown_.track.lengthUs > 0) position = std::min(position, shown_.track.lengthUs);
    return std::max<std::int64_t>(position, 0);
}

void MprisObject::Show(const MprisState& state, Clock::time_point sampled, bool seeked) {
    // Compared before shown_ is overwritten, or nothing would ever differ.
    const std::vector<std::string> changed = ChangedProperties(shown_, state);
    shown_ = state;
    sampled_ = sampled;
    // Sent after shown_ is replaced, because the signal's values are fetched through the getters,
    // which read it. An empty list sends nothing, as when only the position moved.
    if (!changed.empty()) object_->emitPropertiesChangedSignal(kPlayer, changed);
    if (seeked) object_->emitSignal("Seeked").onInterface(kPlayer).withArguments(PositionNow());
}
