// The station source: connect, request and headers, the network thread filling blocks, and
// the reads and queries of the engine and the window.
#include "engine/stream/stream_source.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/stream/http_response.h"
#include "platform/base/code_page.h"

namespace {

constexpr std::uint32_t kWaitStepMs = 200;
constexpr std::uint32_t kConnectLimitMs = 15000;
constexpr std::uint32_t kReceiveLimitMs = 5000;
constexpr std::uint32_t kReadStepMs = 100;

// Copies text into a 260-character buffer, cut before a surrogate pair it cannot hold whole.
void CopyText(char16_t* destination, std::u16string_view text) {
    // One unit is kept for the terminator. A text of 300 units whose unit 258 is a high surrogate
    // is cut to 258 units, not 259.
    std::size_t length = std::min<std::size_t>(text.size(), kMapPathLength - 1);
    if (length > 0 && length < text.size() && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
    std::copy_n(text.data(), length, destination);
    destination[length] = 0;
}

std::u16string_view TextOf(const char16_t* buffer) {
    return std::u16string_view(buffer, std::char_traits<char16_t>::length(buffer));
}

// A record's fixed text, which need not be terminated.
std::u16string_view RecordText(const char16_t (&buffer)[kMapPathLength]) {
    return std::u16string_view(buffer, std::find(buffer, buffer + kMapPathLength, 0) - buffer);
}

std::string ToMultiByte(std::u16string_view text) { return ce::WideToMultiByte(ce::kCodePageAnsi, text); }

}  // namespace

StreamSource::StreamSource() : socketLayerStarted_(ce::StartSocketLayer()) {}

StreamSource::~StreamSource() { StopNetworkThread(); }

void StreamSource::SetNotifyWindow(ce::HWND window) { notifyWindow_ = window; }

void StreamSource::SetStopFlag(const std::atomic<std::int32_t>* stop) { stop_ = stop; }

BOOL StreamSource::AcceptUrl(const char16_t* url) {
    if (!socketLayerStarted_ || url == nullptr || !TextOf(url).starts_with(u"http://")) return 0;
    ce::ScopedLock lock(textLock_);
    CopyText(url_, TextOf(url));
    return 1;
}

// Refused while blocks exist, because bufferBlocks_ must stay the number Connect allocated:
// GetBufferInfo computes the total from it. Both checks come before the first assignment, so a
// refusal changes nothing.
BOOL StreamSource::SetOptions(const MapStreamingOptions& options) {
    {
        ce::ScopedLock blocks(blockListLock_);
        if (!blocks_.empty()) return 0;
    }
    if (options.bufferBlocks < 2 || options.bufferBlocks > kMaxBufferBlocks) return 0;
    ce::ScopedLock lock(textLock_);
    bufferBlocks_ = options.bufferBlocks;
    // Keeps prebufferBlocks_ within the buffer even when the requested value is under 2 and
    // ignored: with 2 buffer blocks, an old prebuffer of 6 and a request of 1, it becomes 2.
    prebufferBlocks_ = std::min(prebufferBlocks_, bufferBlocks_);
    const std::int32_t prebuffer = std::min(bufferBlocks_, options.prebufferBlocks);
    if (prebuffer >= 2) prebufferBlocks_ = prebuffer;
    useProxy_ = options.useProxy != 0;
    CopyText(proxy_, RecordText(options.proxy));
    CopyText(userAgent_, RecordText(options.userAgent));
    return 1;
}

void StreamSource::GetOptions(MapStreamingOptions* options) {
    ce::ScopedLock lock(textLock_);
    options->bufferBlocks = bufferBlocks_;
    options->prebufferBlocks = prebufferBlocks_;
    options->useProxy = useProxy_ ? 1 : 0;
    CopyText(options->proxy, TextOf(proxy_));
    CopyText(options->userAgent, TextOf(userAgent_));
}

// Holds connectionLock_ until the headers are accepted or the attempt fails, so a
// StopNetworkThread call from another thread waits that long. StopNetworkThread takes the lock
// again on this thread, so the lock must allow re-entry.
BOOL StreamSource::Connect() {
    ce::ScopedLock lock(connectionLock_);
    if (!socketLayerStarted_) return 0;
    StopNetworkThread();

    ConnectionSettings settings;
    std::int32_t blockCount;
    {
        ce::ScopedLock texts(textLock_);
        settings = {std::u16string(TextOf(url_)), std::u16string(TextOf(proxy_)), std::u16string(TextOf(userAgent_)),
                    useProxy_};
        blockCount = bufferBlocks_;
    }
    {
        ce::ScopedLock blocks(blockListLock_);
        // blocks_ owns the memory; freeBlocks_ and filledBlocks_ only pass raw pointers to it
        // between the network thread and Read.
        for (std::int32_t index = 0; index < blockCount; ++index) {
            blocks_.push_back(std::make_unique<NetworkBlock>());
            blocks_.back()->fill = 0;
            blocks_.back()->readPosition = 0;
            freeBlocks_.push_back(blocks_.back().get());
        }
    }
    freeEvent_.Set();
    // FreeBlocks left this event set. Still set, it would send Read to an empty list and make it
    // return 0 before the first block arrives.
    dataEvent_.Reset();
    icyStation_ = 0;
    aborted_ = 0;
    ended_ = 0;
    connectedEvent_.Reset();

    networkThread_ = ce::Thread::Create([this, settings] { return RunNetworkThread(settings); });
    if (networkThread_) {
        ce::Event* events[] = {&connectedEvent_, &networkThread_->FinishedEvent()};
        if (ce::WaitForAny(events, 2, ce::kInfinite) == 0) return 1;
        networkThread_.reset();
    }
    FreeBlocks();
    return 0;
}

void StreamSource::StopNetworkThread() {
    ce::ScopedLock lock(connectionLock_);
    if (networkThread_) {
        aborted_ = 1;
        freeEvent_.Set();
        dataEvent_.Set();
        // The wait holds connectionLock_, so nothing on the network thread may take that lock. The
        // blocks are freed only afterwards, since until then the thread may be receiving into one.
        networkThread_->Wait();
        networkThread_.reset();
    }
    FreeBlocks();
    icyStation_ = 0;
    {
        ce::ScopedLock texts(textLock_);
        lastMetadata_.clear();
    }
    aborted_ = 0;
    ended_ = 0;
}

void StreamSource::Close() {
    // Comes before textLock_ is taken: the network thread needs that lock in HandleMetadata, and
    // waiting for the thread while holding it would deadlock.
    StopNetworkThread();
    ce::ScopedLock lock(textLock_);
    url_[0] = 0;
    stationName_[0] = 0;
    stationGenre_[0] = 0;
    stationUrl_[0] = 0;
    lastMetadata_.clear();
}

// Blocks until count bytes are copied, crossing blocks as needed: with 100 bytes left in the front
// block, a read of 300 takes those and then 200 from the next. On 0, done still tells how many
// bytes were copied before the data ran out or a stop came.
BOOL StreamSource::Read(void* buffer, std::uint32_t count, std::uint32_t* done) {
    *done = 0;
    auto* out = static_cast<std::uint8_t*>(buffer);
    while (*done < count) {
        // The event is tested before the socket, so blocks queued before the connection closed are
        // still delivered.
        while (!dataEvent_.Wait(kReadStepMs)) {
            if (!HasSocket()) return 0;
        }
        ce::ScopedLock lock(blockListLock_);
        // A set event with an empty list is the wake-up FreeBlocks gives when the connection is
        // stopped.
        if (filledBlocks_.empty()) return 0;
        NetworkBlock* block = filledBlocks_.front();
        const std::uint32_t length = std::min(count - *done, block->fill - block->readPosition);
        std::memcpy(out + *done, block->data + block->readPosition, length);
        block->readPosition += length;
        *done += length;
        if (block->readPosition == block->fill) {
            filledBlocks_.pop_front();
            block->fill = 0;
            block->readPosition = 0;
            freeBlocks_.push_back(block);
            freeEvent_.Set();
            // Reset under the same lock QueueFilledBlock sets it under; otherwise a block queued
            // in between could lose its signal.
            if (filledBlocks_.empty()) dataEvent_.Reset();
        }
    }
    return 1;
}

int StreamSource::FilledCount() {
    ce::ScopedLock lock(blockListLock_);
    return static_cast<int>(filledBlocks_.size());
}

std::int32_t StreamSource::PrebufferBlocks() {
    ce::ScopedLock lock(textLock_);
    return prebufferBlocks_;
}

void StreamSource::GetBufferInfo(std::int32_t* total, std::int32_t* filled) {
    *total = 0;
    *filled = 0;
    if (!HasSocket()) return;
    {
        ce::ScopedLock lock(textLock_);
        *total = bufferBlocks_ * static_cast<std::int32_t>(kBlockBytes);
    }
    *filled = FilledCount() * static_cast<std::int32_t>(kBlockBytes);
}

// Returns 1 when at least one text is known. An output whose text is empty is left as it was, and
// a null output is skipped.
BOOL StreamSource::GetStationInfo(char16_t* name, char16_t* genre, char16_t* url) {
    ce::ScopedLock lock(textLock_);
    if (stationName_[0] == 0 && stationGenre_[0] == 0 && stationUrl_[0] == 0) return 0;
    const std::pair<const char16_t*, char16_t*> copies[] = {
        {stationName_, name}, {stationGenre_, genre}, {stationUrl_, url}};
    for (const auto& [text, destination] : copies) {
        if (text[0] != 0 && destination != nullptr) CopyText(destination, TextOf(text));
    }
    return 1;
}

BOOL StreamSource::GetCurrentTitle(char16_t* title) {
    std::string metadata;
    {
        ce::ScopedLock lock(textLock_);
        metadata = lastMetadata_;
    }
    std::string text;
    if (metadata.empty() || !ParseStreamTitle(metadata, &text)) return 0;
    CopyText(title, ce::MultiByteToWide(ce::kCodePageAnsi, text));
    return 1;
}

// aborted_ ends one connection and is cleared by Connect and StopNetworkThread. The flag behind
// stop_ is only read here, so its owner has to clear it before a new connection can succeed.
bool StreamSource::Aborted() const { return aborted_.load() != 0 || (stop_ != nullptr && stop_->load() != 0); }

std::uint32_t StreamSource::RunNetworkThread(const ConnectionSettings& settings) {
    // Taken before connecting because Request stores the body bytes that arrive along with the
    // headers in it.
    NetworkBlock* block = TakeFreeBlock();
    if (block == nullptr) return 1;
    std::u16string target = settings.url;
    for (int redirects = 0;; ++redirects) {
        std::u16string redirect;
        const RequestResult result = Request(target, settings, block, &redirect);
        if (result == RequestResult::kConnected) break;
        if (result == RequestResult::kFailed || redirects == kMaxRedirects) return 1;
        target = redirect;
    }
    // Set only after Request has stored the station texts and reset the stripper, so both are
    // ready when Connect returns 1.
    connectedEvent_.Set();

    while (ended_.load() == 0) {
        if (block == nullptr) {
            while (!freeEvent_.Wait(kWaitStepMs)) {
                if (Aborted()) break;
            }
            if (Aborted()) break;
            block = TakeFreeBlock();
            if (block == nullptr) continue;
        }
        const bool connected = FillBlock(block);
        if (Aborted()) break;
        // Comes before the connected check, so bytes received ahead of a timeout or an error still
        // reach the reader. A block that got no audio is kept for the next pass.
        if (block->fill > 0) {
            QueueFilledBlock(block);
            block = nullptr;
        }
        if (!connected) break;
    }
    CloseConnection();
    return 0;
}

// One exchange, from the host lookup to the end of the headers. On kConnected the socket stays
// open in socket_ and first holds the leading audio; the other results leave no socket open.
StreamSource::RequestResult StreamSource::Request(const std::u16string& target, const ConnectionSettings& settings,
                                                  NetworkBlock* first, std::u16string* redirect) {
    std::string userAgent = ToMultiByte(settings.userAgent);
    if (userAgent.size() > kRequestTextLimit) userAgent.resize(kRequestTextLimit);
    const std::string url = ToMultiByte(target);
    RequestTarget destination;
    if (!ParseRequestTarget(url, ToMultiByte(settings.proxy), settings.useProxy, &destination))
        return RequestResult::kFailed;
    const std::string request = FormatStreamRequest(destination.path, destination.host, userAgent);
    if (request.empty()) return RequestResult::kFailed;

    ce::SocketAddress address;
    if (!ce::ResolveHost(destination.host.c_str(), destination.port, &address, kWaitStepMs,
                         [this] { return Aborted(); })) {
        return RequestResult::kFailed;
    }
    const ce::Socket socket = ce::OpenTcpSocket(address);
    if (socket == ce::kInvalidSocket) return RequestResult::kFailed;
    socket_ = socket;
    if (!ce::StartConnect(socket, address) || !WaitReady(socket, ce::SocketDirection::kWritable, kConnectLimitMs) ||
        !SendRequest(socket, request)) {
        CloseConnection();
        return RequestResult::kFailed;
    }

    char header[kHeaderBufferSize];
    std::size_t fill = 0;
    int status = -1;
    std::size_t headerEnd = 0;
    while (headerEnd == 0) {
        // The last byte of the buffer stays unused, so headers that have not ended after 2,047
        // bytes fail the request. The 5-second limit starts anew for each receive.
        if (fill >= kHeaderBufferSize - 1 || !WaitReady(socket, ce::SocketDirection::kReadable, kReceiveLimitMs)) {
            CloseConnection();
            return RequestResult::kFailed;
        }
        const long received = ce::Receive(socket, header + fill, kHeaderBufferSize - 1 - fill);
        if (received <= 0) {
            CloseConnection();
            return RequestResult::kFailed;
        }
        fill += static_cast<std::size_t>(received);
        const std::string_view response(header, fill);
        // The status line is read once it has arrived whole, however the server splits it.
        if (status < 0 && response.find('\n') != std::string_view::npos) {
            status = ParseStatusCode(response);
            // Other redirects such as 301 count as failures, and so does the -1 of a status line
            // without a number.
            if (status != 200 && status != 302) {
                CloseConnection();
                return RequestResult::kFailed;
            }
        }
        headerEnd = FindHeaderEnd(response);
    }
    // Cut at headerEnd, because the key search would otherwise run on into the audio bytes.
    const std::string headers(header, headerEnd);

    if (status == 302) {
        CloseConnection();
        std::string location;
        if (!ParseLocation(headers, &location)) return RequestResult::kFailed;
        *redirect = ce::MultiByteToWide(ce::kCodePageAnsi, location);
        return redirect->empty() ? RequestResult::kFailed : RequestResult::kRedirect;
    }

    // Has to precede Strip: it resets the stripper to this response's interval, which is counted
    // from the first body byte.
    StoreStationTexts(headers);
    const std::size_t bodyLength = fill - headerEnd;
    std::memcpy(first->data, header + headerEnd, bodyLength);
    first->fill = static_cast<std::uint32_t>(
        stripper_.Strip(first->data, bodyLength, [this](std::string_view text) { HandleMetadata(text); }));
    first->readPosition = 0;
    return RequestResult::kConnected;
}

bool StreamSource::SendRequest(ce::Socket socket, const std::string& request) {
    std::size_t sent = 0;
    while (sent < request.size()) {
        const long count = ce::SendSome(socket, request.data() + sent, request.size() - sent);
        if (count < 0) return false;
        if (count == 0 && !WaitReady(socket, ce::SocketDirection::kWritable, kReceiveLimitMs)) return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

void StreamSource::StoreStationTexts(const std::string& headers) {
    const StationHeaders station = ParseStationHeaders(headers);
    if (station.icyStation) icyStation_ = 1;
    stripper_.Reset(station.metaInterval);
    ce::ScopedLock lock(textLock_);
    const std::pair<const std::string*, char16_t*> texts[] = {
        {&station.name, stationName_}, {&station.genre, stationGenre_}, {&station.url, stationUrl_}};
    for (const auto& [text, destination] : texts) {
        if (!text->empty()) CopyText(destination, ce::MultiByteToWide(ce::kCodePageAnsi, *text));
    }
}

// Returns true for a full block or when the server ends the stream, which sets ended_; false on a
// timeout, an error or a stop. In each case fill counts the audio that arrived.
bool StreamSource::FillBlock(NetworkBlock* block) {
    const ce::Socket socket = socket_.load();
    while (block->fill < kBlockBytes) {
        if (!WaitReady(socket, ce::SocketDirection::kReadable, kReceiveLimitMs)) return false;
        const long received = ce::Receive(socket, block->data + block->fill, kBlockBytes - block->fill);
        if (received == 0) {
            ended_ = 1;
            return true;
        }
        if (received < 0) return false;
        block->fill +=
            static_cast<std::uint32_t>(stripper_.Strip(block->data + block->fill, static_cast<std::size_t>(received),
                                                       [this](std::string_view text) { HandleMetadata(text); }));
    }
    return true;
}

// Runs on the network thread from inside Strip. text points into the stripper's buffer, which the
// next block overwrites, so it is copied here.
void StreamSource::HandleMetadata(std::string_view text) {
    {
        ce::ScopedLock lock(textLock_);
        lastMetadata_.assign(text);
    }
    std::string title;
    if (!ParseStreamTitle(text, &title)) return;
    // The message carries only a pointer to the slot, and the window reads it later. The ring
    // keeps a title intact until the kTitleSlots-th title after it.
    char16_t* slot = titleSlots_[nextTitleSlot_];
    nextTitleSlot_ = (nextTitleSlot_ + 1) % kTitleSlots;
    CopyText(slot, ce::MultiByteToWide(ce::kCodePageAnsi, title));
    const ce::HWND window = notifyWindow_.load();
    if (window != nullptr) ce::PostMessage(window, WM_MAP_STREAM_TITLE, reinterpret_cast<ce::WPARAM>(slot), 0);
}

// False on a stop, a socket error or the limit. The limit is tested only after a step, so a wait
// can run about 200 ms over it.
bool StreamSource::WaitReady(ce::Socket socket, ce::SocketDirection direction, std::uint32_t limitMs) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (Aborted()) return false;
        const ce::SocketWait result = ce::WaitSocket(socket, direction, kWaitStepMs);
        if (result == ce::SocketWait::kReady) return true;
        if (result == ce::SocketWait::kError) return false;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(limitMs)) return false;
    }
}

// freeEvent_ follows the list: reset when the last block goes, set when Read returns one. Null
// means the list was empty, and the caller has to wait again.
StreamSource::NetworkBlock* StreamSource::TakeFreeBlock() {
    ce::ScopedLock lock(blockListLock_);
    if (freeBlocks_.empty()) return nullptr;
    NetworkBlock* block = freeBlocks_.front();
    freeBlocks_.pop_front();
    if (freeBlocks_.empty()) freeEvent_.Reset();
    return block;
}

void StreamSource::QueueFilledBlock(NetworkBlock* block) {
    ce::ScopedLock lock(blockListLock_);
    filledBlocks_.push_back(block);
    dataEvent_.Set();
}

// Needs the network thread ended, as it may hold a block that is in neither list. Setting
// dataEvent_ wakes a waiting Read, which finds no block and returns 0.
void StreamSource::FreeBlocks() {
    ce::ScopedLock lock(blockListLock_);
    freeBlocks_.clear();
    filledBlocks_.clear();
    blocks_.clear();
    freeEvent_.Set();
    dataEvent_.Set();
}

// The exchange hands the handle to one caller only, so a second call cannot close it again.
void StreamSource::CloseConnection() { ce::CloseSocket(socket_.exchange(ce::kInvalidSocket)); }
