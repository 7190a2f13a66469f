#pragma once

#include "platform/http/HttpRequest.h"

#include <chrono>
#include <functional>
#include <memory>

/// The HTTPS transport is a library of its own, loaded when it is first needed: it brings Qt Network and TLS, which the
/// program's first frame has no use for. These are the few types that cross into it.
namespace ostrel {

/// A request under way. Destroying it aborts the request.
class HttpTransfer
{
public:
    virtual ~HttpTransfer() = default;
    /// Called once when the request has ended, from the event loop, so that whoever waits does not go on from inside
    /// Qt's own signal.
    virtual void WhenEnded(const std::function<void(HttpReply)>& done) = 0;
};

/// What bounds each request of a network.
struct HttpLimits
{
    std::chrono::milliseconds stallTimeout;
    std::chrono::milliseconds deadline;
    int maxRedirects;
};

/// The connections that are made under one trust. It may be made on any thread, and is used on the main thread.
class HttpNetwork
{
public:
    virtual ~HttpNetwork() = default;
    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request, const HttpLimits& limits) = 0;
};

/// What the loaded library offers.
class HttpLibrary
{
public:
    /// Null, with the reason, when the library cannot be loaded. A load under way on another thread is waited for.
    static const HttpLibrary* Load(QString* failure = nullptr);

    /// Null if the file holds no certificate; an empty path names none besides the system's. Reading the system's
    /// certificates takes long enough to be seen, so this is called on a worker.
    virtual std::unique_ptr<HttpNetwork> Trust(const QString& caFile) const = 0;

    virtual ~HttpLibrary() = default;
};

} // namespace ostrel

/// The one symbol that the library exports.
extern "C" Q_DECL_EXPORT const ostrel::HttpLibrary* OstrelHttpLibrary();
