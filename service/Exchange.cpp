#include "service/Exchange.h"

#include "service/Head.h"

#include <openssl/err.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace ostrel::service {
namespace {

using namespace std::chrono_literals;

/// What a refused client still sends is read and dropped for this long after the answer, or after its last bytes,
/// since closing a socket with unread bytes would reset the connection and lose the answer.
constexpr auto lingerPatience = 5s;
constexpr auto longestLinger = 30s;
constexpr std::size_t chunkBytes = 16 << 10;
/// Then a client connects anew, so that no connection lives for ever.
constexpr int maxRequestsPerConnection = 100;

bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

/// A socket on which whole requests reach the workers; -1 if they take no more.
int ConnectToWorkers(const std::filesystem::path& workers)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::strncpy(address.sun_path, workers.c_str(), sizeof address.sun_path - 1);
    if (socket >= 0 && connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return socket;
    if (socket >= 0)
        close(socket);
    return -1;
}

} // namespace

Exchange::Exchange(SSL_CTX* context, const ConnectionSettings& settings, const std::filesystem::path& folder,
                   int client, std::string address, Clock::time_point now)
    : client(client), address(std::move(address)), deadline(now + settings.headDeadline), settings(settings),
      tls(SSL_new(context)), tlsWants(EPOLLIN), answer(folder)
{
    if (!tls || SSL_set_fd(tls.get(), client) != 1)
        stage = Stage::Done;
}

Exchange::~Exchange()
{
    CloseWorker();
    close(client);
}

bool Exchange::Advance(const std::filesystem::path& workers, Clock::time_point now)
{
    // A few steps at a time, so that a fast client does not starve the others.
    for (int step = 0; step < 64; ++step)
        if (stage == Stage::Done || !Step(workers, now))
            return false;
    return true;
}

std::uint32_t Exchange::ClientEvents() const
{
    if (stage == Stage::Relay && answer.IsEmpty())
        return 0;
    return tlsWants;
}

std::uint32_t Exchange::WorkerEvents() const
{
    return (forwarded < request.size() ? std::uint32_t(EPOLLOUT) : 0) | (isAnswerWhole ? 0 : std::uint32_t(EPOLLIN));
}

bool Exchange::Step(const std::filesystem::path& workers, Clock::time_point now)
{
    // The queue of errors belongs to the thread, and a stale entry would be taken for this call's.
    ERR_clear_error();
    switch (stage) {
    case Stage::Handshake:
        if (const int result = SSL_accept(tls.get()); result != 1)
            return WaitForTls(result);
        stage = Stage::Head;
        return true;
    case Stage::Head: return ReadHead(now);
    case Stage::Body: return ReadBody(workers, now);
    case Stage::Relay: return Relay(now);
    case Stage::Linger: return Linger(now);
    case Stage::Done: return false;
    }
    return false;
}

bool Exchange::ReadHead(Clock::time_point now)
{
    // Only the new bytes are searched, so a client that sends one byte at a time costs no more than another. What
    // came with the last request may hold the whole head of this one.
    while (received.find("\r\n\r\n", searchedBytes < 3 ? 0 : searchedBytes - 3) == received.npos) {
        searchedBytes = received.size();
        if (received.size() >= maxHeadBytes)
            break;
        char chunk[chunkBytes];
        const int length = SSL_read(tls.get(), chunk, sizeof chunk);
        if (length <= 0)
            return WaitForTls(length);
        received.append(chunk, length);
    }
    searchedBytes = 0;

    const HeadReading head = service::ReadHead(received, address, settings.proxies);
    if (head.state == HeadReading::State::Refused) {
        Refuse(head.status, head.text, now);
        return true;
    }
    const std::string_view early = std::string_view(received).substr(head.headBytes, head.bodyBytes);
    request = head.text;
    request += early;
    bodyLeft = head.bodyBytes - early.size();
    keepsAlive = head.keepsAlive;
    // A client may send its next request before the answer to this one.
    received.erase(0, head.headBytes + early.size());
    stage = Stage::Body;
    deadline = now + settings.stepDeadline;
    return true;
}

bool Exchange::ReadBody(const std::filesystem::path& workers, Clock::time_point now)
{
    if (bodyLeft == 0) {
        worker = ConnectToWorkers(workers);
        if (worker < 0) {
            Refuse(503, "The server is busy. Please try again in a moment.", now);
            return true;
        }
        stage = Stage::Relay;
        deadline = now + settings.stepDeadline;
        return true;
    }

    const std::size_t oldSize = request.size();
    request.resize(oldSize + std::min(bodyLeft, chunkBytes));
    const int length = SSL_read(tls.get(), request.data() + oldSize, static_cast<int>(request.size() - oldSize));
    request.resize(oldSize + std::max(length, 0));
    if (length <= 0)
        return WaitForTls(length);
    bodyLeft -= length;
    deadline = now + settings.stepDeadline;
    return true;
}

bool Exchange::Relay(Clock::time_point now)
{
    bool hasMoved = false;
    if (worker >= 0 && forwarded < request.size()) {
        const ssize_t sent = send(worker, request.data() + forwarded, request.size() - forwarded, MSG_NOSIGNAL);
        if (sent < 0 && !WouldBlock()) {
            stage = Stage::Done;
            return false;
        }
        forwarded += std::max<ssize_t>(sent, 0);
        hasMoved = sent > 0;
        // The request's memory goes. The socket stays open both ways: the workers take a half-closed one for a
        // client that has left.
        if (forwarded == request.size()) {
            request = {};
            forwarded = 0;
        }
    }

    if (worker >= 0 && !isAnswerWhole) {
        char chunk[chunkBytes];
        const ssize_t length = recv(worker, chunk, sizeof chunk, 0);
        if (length < 0 && !WouldBlock()) {
            stage = Stage::Done;
            return false;
        }
        // The head is changed before any of it is sent, so it stays in memory.
        const std::string_view bytes(chunk, std::max<ssize_t>(length, 0));
        if (!isAnswerHeadReady) {
            answer.Front().append(bytes);
        } else if (length > 0 && !answer.Push(bytes)) {
            stage = Stage::Done;
            return false;
        }
        if (length >= 0) {
            isAnswerWhole = length == 0;
            hasMoved = true;
        }
        if (isAnswerWhole)
            CloseWorker();
    }

    if (!isAnswerHeadReady && !PrepareAnswerHead())
        return hasMoved;
    const std::optional<std::string_view> unsent = answer.Next();
    if (!unsent) {
        stage = Stage::Done;
        return false;
    }
    if (!unsent->empty()) {
        const int length = static_cast<int>(std::min<std::size_t>(unsent->size(), INT_MAX));
        const int written = SSL_write(tls.get(), unsent->data(), length);
        if (written <= 0)
            return WaitForTls(written) || hasMoved;
        answer.Pop(written);
        deadline = now + settings.stepDeadline;
        hasMoved = true;
    }

    if (isAnswerWhole && answer.IsEmpty()) {
        // A refused client may still be sending, and would take a closing connection for a failure.
        if (isRefusal) {
            stage = Stage::Linger;
            lingerEnd = now + longestLinger;
            deadline = now + lingerPatience;
            return true;
        }
        if (keepsAlive) {
            ++answeredRequests;
            WaitForNextRequest(now);
            return true;
        }
        SSL_shutdown(tls.get());
        stage = Stage::Done;
        return false;
    }
    return hasMoved;
}

bool Exchange::PrepareAnswerHead()
{
    std::string& front = answer.Front();
    const std::size_t headEnd = front.find("\r\n\r\n");
    if (headEnd == front.npos) {
        // A worker that ends before its head is whole has failed, and the client learns it from the closing.
        keepsAlive = isAnswerWhole ? false : keepsAlive;
        return isAnswerWhole;
    }
    isAnswerHeadReady = true;
    // The workers close each connection after one answer, but the connection to the client can carry more, provided
    // the answer states where it ends.
    const std::string_view head = std::string_view(front).substr(0, headEnd + 2);
    constexpr std::string_view closing = "\r\nConnection: close\r\n";
    const std::size_t connection = head.find(closing);
    // The last answer says so, or the client could send its next request into a closing connection.
    keepsAlive = keepsAlive && answeredRequests + 1 < maxRequestsPerConnection && connection != head.npos &&
                 head.find("\r\nContent-Length: ") != head.npos;
    if (keepsAlive)
        front.replace(connection, closing.size(), "\r\nConnection: keep-alive\r\n");
    return true;
}

void Exchange::WaitForNextRequest(Clock::time_point now)
{
    stage = Stage::Head;
    answer.Clear();
    isAnswerWhole = false;
    isAnswerHeadReady = false;
    tlsWants = EPOLLIN;
    deadline = now + settings.headDeadline;
}

bool Exchange::Linger(Clock::time_point now)
{
    // Read through the encryption, so that a client that has said it sends no more is let go at once.
    char chunk[chunkBytes];
    const int length = SSL_read(tls.get(), chunk, sizeof chunk);
    if (length <= 0)
        return WaitForTls(length);
    deadline = std::min(now + lingerPatience, lingerEnd);
    return true;
}

bool Exchange::WaitForTls(int result)
{
    switch (SSL_get_error(tls.get(), result)) {
    case SSL_ERROR_WANT_READ: tlsWants = EPOLLIN; return false;
    case SSL_ERROR_WANT_WRITE: tlsWants = EPOLLOUT; return false;
    default: stage = Stage::Done; return false;
    }
}

void Exchange::Refuse(int status, const std::string& text, Clock::time_point now)
{
    CloseWorker();
    request = {};
    received = {};
    answer.Clear();
    answer.Front() = RefusalAnswer(status, text);
    isAnswerWhole = true;
    isAnswerHeadReady = true;
    isRefusal = true;
    keepsAlive = false;
    stage = Stage::Relay;
    deadline = now + settings.stepDeadline;
}

void Exchange::CloseWorker()
{
    if (worker >= 0)
        close(worker);
    worker = -1;
    isWorkerWatched = false;
}

} // namespace ostrel::service
