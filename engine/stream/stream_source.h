// The HTTP/ICY station source: one connection at a time, filled by a network thread into a ring
// of 2,048-byte blocks that the engine's stream thread reads, with the in-band titles posted to
// the notify window.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/map_api.h"
#include "engine/stream/icy_metadata.h"
#include "platform/base/sync.h"
#include "platform/base/thread.h"
#include "platform/net/socket.h"

// Threads: the window thread sets the URL and options and asks for buffer, station and title
// information; the engine's stream thread connects, reads and stops; the network thread (the
// source's own) fills blocks and posts titles. Every public method is safe from the window and
// stream threads at once; Connect and StopNetworkThread take turns. The source's locks are
// innermost: a caller may hold its own locks, and the source takes none of them.
class StreamSource {
public:
    static constexpr std::uint32_t kBlockBytes = 2048;
    static constexpr std::int32_t kMaxBufferBlocks = 8192;
    // Redirects followed for one connect before it is given up.
    static constexpr int kMaxRedirects = 10;
    // Posted titles rotate through this many buffers.
    static constexpr int kTitleSlots = 8;

    StreamSource();
    // Stops the network thread.
    ~StreamSource();
    StreamSource(const StreamSource&) = delete;
    StreamSource& operator=(const StreamSource&) = delete;

    // Where WM_MAP_STREAM_TITLE goes; null posts nothing. Its wParam points to a title owned by
    // the source that stays untouched until kTitleSlots - 1 further titles have been posted.
    void SetNotifyWindow(ce::HWND window);
    // A flag owned by the caller (the engine's stop request), set before the first Connect.
    // While it is non-zero a connect in progress gives up and the network thread ends, each
    // within about 200 ms, so that a stop never waits for a network time-out.
    void SetStopFlag(const std::atomic<std::int32_t>* stop);

    // The URL must begin with "http://" and the socket layer must have started.
    BOOL AcceptUrl(const char16_t* url);
    // Refused while connected (blocks exist), for fewer than 2 buffer blocks or more than
    // kMaxBufferBlocks. A prebuffer below 2 leaves the previous one; it never exceeds the buffer.
    BOOL SetOptions(const MapStreamingOptions& options);
    void GetOptions(MapStreamingOptions* options);

    // Stream thread. Starts the network thread on the accepted URL and waits until the response
    // headers of the station (after at most kMaxRedirects redirects) were read: TRUE, the thread
    // now fills blocks. FALSE when the connection failed; nothing is left running then.
    BOOL Connect();
    // Ends the network thread (within about 200 ms), frees the blocks and forgets the station
    // flag, the last metadata block and the end-of-stream flag. Safe without a connection.
    void StopNetworkThread();
    // StopNetworkThread, then forgets the URL and the station texts.
    void Close();

    // Stream thread. Copies count bytes of received audio into buffer, waiting for the network
    // thread: TRUE when all were copied; FALSE when the connection is gone (or stopped) and the
    // buffered bytes ran out first, with done telling how many were copied.
    BOOL Read(void* buffer, std::uint32_t count, std::uint32_t* done);

    int FilledCount();
    std::int32_t PrebufferBlocks();
    // True while the network thread holds a socket (between a successful connect and the end of
    // the connection).
    bool HasSocket() const { return socket_.load() != ce::kInvalidSocket; }
    // A station header ("icy-name" and the like) was seen on this connection.
    bool IcyStation() const { return icyStation_.load() != 0; }
    // The server closed the connection (a normal end of the stream).
    bool Ended() const { return ended_.load() != 0; }

    // Bytes of all blocks and of the filled ones; 0 and 0 without a socket.
    void GetBufferInfo(std::int32_t* total, std::int32_t* filled);
    // FALSE when name, genre and URL are all empty; else copies each non-empty one to its
    // non-null buffer (260 characters).
    BOOL GetStationInfo(char16_t* name, char16_t* genre, char16_t* url);
    // The title of the last complete metadata block into title (260 characters).
    BOOL GetCurrentTitle(char16_t* title);

private:
    struct NetworkBlock {
        std::uint8_t data[kBlockBytes];
        std::uint32_t fill;
        std::uint32_t readPosition;
    };
    // What one connection is made with, copied when it starts.
    struct ConnectionSettings {
        std::u16string url;
        std::u16string proxy;
        std::u16string userAgent;
        bool useProxy;
    };
    enum class RequestResult { kConnected, kFailed, kRedirect };

    std::uint32_t RunNetworkThread(const ConnectionSettings& settings);
    RequestResult Request(const std::u16string& target, const ConnectionSettings& settings, NetworkBlock* first,
                          std::u16string* redirect);
    bool SendRequest(ce::Socket socket, const std::string& request);
    // Fills block until it is full or the stream ended; false when the connection is lost
    // (time-out, error, stop) and the thread must end.
    bool FillBlock(NetworkBlock* block);
    NetworkBlock* TakeFreeBlock();
    void QueueFilledBlock(NetworkBlock* block);
    void FreeBlocks();
    void CloseConnection();
    bool Aborted() const;
    // Waits in 200 ms steps until the socket is ready, for at most limitMs; false on a time-out,
    // a socket error or a stop.
    bool WaitReady(ce::Socket socket, ce::SocketDirection direction, std::uint32_t limitMs);
    void StoreStationTexts(const std::string& headers);
    void HandleMetadata(std::string_view text);

    bool socketLayerStarted_;
    std::atomic<ce::HWND> notifyWindow_{nullptr};
    const std::atomic<std::int32_t>* stop_ = nullptr;

    // Guards the texts, the options and the last metadata block.
    ce::CriticalSection textLock_;
    char16_t url_[kMapPathLength] = {};
    char16_t proxy_[kMapPathLength] = {};
    char16_t userAgent_[kMapPathLength] = u"Unknown";
    char16_t stationName_[kMapPathLength] = {};
    char16_t stationGenre_[kMapPathLength] = {};
    char16_t stationUrl_[kMapPathLength] = {};
    bool useProxy_ = false;
    std::int32_t bufferBlocks_ = 32;
    std::int32_t prebufferBlocks_ = 16;
    std::string lastMetadata_;

    std::atomic<ce::Socket> socket_{ce::kInvalidSocket};
    std::atomic<std::int32_t> icyStation_{0};
    std::atomic<std::int32_t> aborted_{0};
    std::atomic<std::int32_t> ended_{0};

    // Network thread only.
    IcyMetadataStripper stripper_;
    char16_t titleSlots_[kTitleSlots][kMapPathLength] = {};
    int nextTitleSlot_ = 0;

    // Guards the block lists and the fields of the blocks in them.
    ce::CriticalSection blockListLock_;
    std::vector<std::unique_ptr<NetworkBlock>> blocks_;
    std::deque<NetworkBlock*> freeBlocks_;
    std::deque<NetworkBlock*> filledBlocks_;

    ce::Event connectedEvent_{true, false};
    ce::Event dataEvent_{true, false};
    ce::Event freeEvent_{true, false};

    // Serialises Connect and StopNetworkThread.
    ce::CriticalSection connectionLock_;
    std::unique_ptr<ce::Thread> networkThread_;
};
