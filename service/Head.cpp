/*
 * Turns the raw bytes of a request's head into the head that a worker reads, or into a refusal
 * with a status and a text. ReadHead is given all bytes received so far and starts afresh on each
 * call, so it keeps no state between calls. It copies the header lines one by one, leaves out or
 * rewrites those that the gateway decides itself, and takes the body's length from them.
 * RefusalAnswer builds the complete HTTP answer for a refusal.
 */
#include "service/Head.h"

#include "service/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace ostrel::service {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view headEnd = "\r\n\r\n";

bool IsNamed(std::string_view name, std::string_view wanted)
{
    // The characters are taken as unsigned, because tolower is undefined for negative values other
    // than EOF.
    return std::ranges::equal(name, wanted,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

HeadReading Refused(int status, std::string text)
{
    return {.state = HeadReading::State::Refused, .text = std::move(text), .status = status};
}

const char* ReasonOf(int status)
{
    switch (status) {
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    // Every status not listed above gets this phrase, so a new one needs its own case.
    default: return "Service Unavailable";
    }
}

} // namespace

HeadReading ReadHead(std::string_view received, std::string_view peer, const TrustedProxies& proxies)
{
    const std::size_t end = received.find(headEnd);
    // The limit includes the blank line: an end found at 65,532 makes 65,536 bytes and passes, one
    // byte more is refused. Without an end, 65,535 bytes may still wait for more, but 65,536 may
    // not.
    if (end == received.npos ? received.size() >= maxHeadBytes : end + headEnd.size() > maxHeadBytes)
        return Refused(431, "The request has too many or too long headers.");
    if (end == received.npos)
        return {};

    const std::string_view malformed = "The request is malformed.";
    const std::string_view head = received.substr(0, end);
    const std::size_t firstLineEnd = head.find(lineEnd);
    HeadReading reading{.state = HeadReading::State::Complete, .headBytes = end + headEnd.size()};
    std::string headers;
    std::string forwarded;

    bool hasLength = false;
    // Other versions of the protocol get one answer for each connection, even if they ask to keep
    // it.
    reading.keepsAlive = head.substr(0, firstLineEnd).ends_with(" HTTP/1.1");
    for (std::size_t at = firstLineEnd; at != head.npos && at < head.size();) {
        // Here `at` is the line end before the header. In a head that begins "GET / HTTP/1.1" it
        // is 14, so the first header starts at 16. With no header at all it is npos, and the loop
        // does not run.
        const std::size_t start = at + lineEnd.size();
        at = head.find(lineEnd, start);
        const std::string_view line = head.substr(start, at == head.npos ? head.npos : at - start);
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        // A header that is folded or whose name holds a space would be read one way here and another by the worker.
        if (colon == line.npos || name.empty() || name.find_first_of(" \t") != name.npos || HasControlCharacters(name))
            return Refused(400, std::string(malformed));
        // The client's own line is left out, so the one added below is the only one the worker
        // sees.
        if (IsNamed(name, peerHeader))
            continue;
        // Headers of one name are one list.
        if (IsNamed(name, "X-Forwarded-For"))
            forwarded.append(forwarded.empty() ? "" : ",").append(line.substr(colon + 1));
        // The workers' library would rather compress with brotli, at a setting so slow that an answer of a few
        // kilobytes takes ten milliseconds and more; gzip takes a fraction of one.
        if (IsNamed(name, "Accept-Encoding")) {
            // If gzip is not named, the worker sees no Accept-Encoding header at all.
            if (line.find("gzip", colon) != line.npos)
                headers.append(lineEnd).append("Accept-Encoding: gzip");
            continue;
        }
        if (IsNamed(name, "Transfer-Encoding"))
            return Refused(411, "A request must state its length and must not be encoded.");
        if (IsNamed(name, "Connection") && IsNamed(Trimmed(line.substr(colon + 1)), "close"))
            reading.keepsAlive = false;
        if (IsNamed(name, "Content-Length")) {
            const std::string_view digits = Trimmed(line.substr(colon + 1));
            const std::optional<std::int64_t> length = ParseNumber(digits);
            // A second length is refused even if it equals the first.
            if (hasLength || !length || *length < 0 || digits.starts_with('+'))
                return Refused(400, std::string(malformed));
            // The cast loses nothing, since negative lengths are refused above. Exactly 67,108,864
            // bytes still pass.
            if (static_cast<std::uint64_t>(*length) > maxBodyBytes)
                return Refused(413, "The upload is too large.");
            hasLength = true;
            reading.bodyBytes = static_cast<std::size_t>(*length);
        }
        headers.append(lineEnd).append(line);
    }
    // Each kept header brings the line end before it, so the parts join without gaps. The text can
    // differ in length from what was received, which is why headBytes is counted separately.
    reading.text = std::string(head.substr(0, firstLineEnd));
    reading.text.append(lineEnd).append(peerHeader).append(": ").append(ClientAddress(peer, forwarded, proxies));
    reading.text.append(headers).append(headEnd);
    return reading;
}

std::string RefusalAnswer(int status, std::string_view text)
{
    const std::string body = nlohmann::json{{"ok", false}, {"error", text}, {"type", "refused"}}.dump();
    return "HTTP/1.1 " + std::to_string(status) + ' ' + ReasonOf(status) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n" + body;
}

} // namespace ostrel::service
