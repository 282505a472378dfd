// The bus thread: connection, name, object, and one poll over the bus and the window's wake-ups.
#include "desktop/mpris/mpris_bus.h"

#include <errno.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <sdbus-c++/sdbus-c++.h>

#include <string>

#include "desktop/mpris/mpris_object.h"

namespace {

constexpr char kBusName[] = "org.mpris.MediaPlayer2.tavorin";
// Calls the thread makes itself (the name request) give up after this, so a stop never waits long.
constexpr std::chrono::seconds kCallTimeout{1};

// The player's name, or the per-instance form the interface names when another player holds it.
void RequestPlayerName(sdbus::IConnection& connection) {
    try {
        connection.requestName(kBusName);
    } catch (const sdbus::Error&) {
        connection.requestName(std::string(kBusName) + ".instance" + std::to_string(getpid()));
    }
}

}  // namespace

MprisBus::MprisBus(std::function<void()> requestsWaiting)
    : requestsWaiting_(std::move(requestsWaiting)), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake_ >= 0) thread_ = std::thread([this] { Run(); });
}

MprisBus::~MprisBus() {
    stopping_ = true;
    Wake();
    if (thread_.joinable()) thread_.join();
    if (wake_ >= 0) close(wake_);
}

void MprisBus::Wake() {
    const std::uint64_t one = 1;
    // The counter only fails to grow when it is already far past zero: the thread wakes anyway.
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
}

void MprisBus::Publish(const MprisState& state, bool seeked) {
    {
        std::lock_guard lock(mutex_);
        // A jump not yet shown stays a jump when a newer state replaces it.
        const bool pendingJump = published_ && published_->seeked;
        published_ = Published{state, std::chrono::steady_clock::now(), seeked || pendingJump};
    }
    Wake();
}

std::optional<MprisBus::Published> MprisBus::TakePublished() {
    std::lock_guard lock(mutex_);
    std::optional<Published> taken = std::move(published_);
    published_.reset();
    return taken;
}

std::vector<MprisRequest> MprisBus::TakeRequests() {
    std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

void MprisBus::Queue(MprisRequest request) {
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    requestsWaiting_();
}

void MprisBus::Run() {
    try {
        // No session bus, or one that refuses the player: no media controls, and no error either.
        const std::unique_ptr<sdbus::IConnection> connection = sdbus::createSessionBusConnection();
        connection->setMethodCallTimeout(kCallTimeout);
        RequestPlayerName(*connection);
        MprisObject object(*connection, [this](MprisRequest request) { Queue(std::move(request)); });
        while (!stopping_) {
            if (std::optional<Published> published = TakePublished()) {
                object.Show(published->state, published->sampled, published->seeked);
            }
            while (connection->processPendingRequest()) {
            }
            const sdbus::IConnection::PollData data = connection->getEventLoopPollData();
            pollfd watched[2] = {{data.fd, data.events, 0}, {wake_, POLLIN, 0}};
            if (poll(watched, 2, data.getPollTimeout()) < 0 && errno != EINTR) return;
            if ((watched[1].revents & POLLIN) != 0) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t got = read(wake_, &count, sizeof count);
            }
        }
    } catch (const sdbus::Error&) {
        // The bus went away: the player goes on without it.
    }
}
