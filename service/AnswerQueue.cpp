#include "service/AnswerQueue.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace ostrel::service {

AnswerQueue::~AnswerQueue()
{
    Clear();
}

bool AnswerQueue::Push(std::string_view bytes)
{
    // While the file holds bytes that are still to be sent, later ones have to follow them there.
    if (read == written && front.size() - sent + bytes.size() <= memoryBytes) {
        front.erase(0, sent);
        sent = 0;
        front.append(bytes);
        return true;
    }
    if (file < 0) {
        std::string pattern = (folder / "answer-XXXXXX").string();
        file = mkostemp(pattern.data(), O_CLOEXEC);
        if (file < 0)
            return false;
        unlink(pattern.c_str());
    }
    while (!bytes.empty()) {
        const ssize_t length = pwrite(file, bytes.data(), bytes.size(), static_cast<off_t>(written));
        if (length <= 0)
            return false;
        written += length;
        bytes.remove_prefix(length);
    }
    return true;
}

std::optional<std::string_view> AnswerQueue::Next()
{
    if (sent == front.size() && read < written) {
        front.resize(std::min<std::uint64_t>(memoryBytes, written - read));
        const ssize_t length = pread(file, front.data(), front.size(), static_cast<off_t>(read));
        if (length <= 0)
            return std::nullopt;
        front.resize(length);
        read += length;
        sent = 0;
        // The disk is given back as soon as all of it has been read.
        if (read == written && ftruncate(file, 0) == 0)
            read = written = 0;
    }
    return std::string_view(front).substr(sent);
}

void AnswerQueue::Clear()
{
    front = {};
    sent = 0;
    if (file >= 0)
        close(file);
    file = -1;
    written = read = 0;
}

} // namespace ostrel::service
