#pragma once

#include "service/AnswerQueue.h"
#include "service/ConnectionSettings.h"
#include "service/Handle.h"

#include <openssl/ssl.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ostrel::service {

using Clock = std::chrono::steady_clock;

/// One client's request and its answer, from the first byte of TLS to the last byte of the answer. It never waits:
/// `Advance` does what can be done at once, and the events it waits for tell when to call it again.
struct Exchange
{
    enum class Stage { Handshake, Head, Body, Relay, Linger, Done };

    /// What an event of the poller names: the client's socket, or the worker's.
    struct End
    {
        Exchange* exchange;
        bool isWorker;
    };

    /// A large answer waits in a file in `folder` while the client takes it.
    Exchange(SSL_CTX* context, const ConnectionSettings& settings, const std::filesystem::path& folder, int client,
             std::string address, Clock::time_point now);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// True if it could go on at once, but gives others their turn.
    bool Advance(const std::filesystem::path& workers, Clock::time_point now);
    /// What the poller is to watch for on each socket.
    std::uint32_t ClientEvents() const;
    std::uint32_t WorkerEvents() const;
    /// Whether a client could still hold this exchange without ever sending a request.
    bool IsIdle() const { return stage == Stage::Handshake || stage == Stage::Head; }

    Stage stage = Stage::Handshake;
    int client;
    int worker = -1;
    bool isWorkerWatched = false;
    bool isCounted = true;
    std::string address;
    Clock::time_point deadline;
    Clock::time_point lingerEnd;
    End clientEnd{this, false};
    End workerEnd{this, true};

private:
    bool Step(const std::filesystem::path& workers, Clock::time_point now);
    bool ReadHead(Clock::time_point now);
    bool ReadBody(const std::filesystem::path& workers, Clock::time_point now);
    bool Relay(Clock::time_point now);
    bool Linger(Clock::time_point now);
    /// False while the head of the worker's answer is incomplete. It decides whether the connection is kept.
    bool PrepareAnswerHead();
    void WaitForNextRequest(Clock::time_point now);
    /// False: the exchange has to wait for what TLS asks for, or has failed.
    bool WaitForTls(int result);
    void Refuse(int status, const std::string& text, Clock::time_point now);
    void CloseWorker();

    const ConnectionSettings& settings;
    Handle<SSL, SSL_free> tls;
    std::uint32_t tlsWants;
    std::string received;
    std::size_t searchedBytes = 0;
    std::string request;
    std::size_t forwarded = 0;
    std::size_t bodyLeft = 0;
    AnswerQueue answer;
    bool isAnswerWhole = false;
    bool isAnswerHeadReady = false;
    bool isRefusal = false;
    bool keepsAlive = false;
    int answeredRequests = 0;
};

} // namespace ostrel::service
