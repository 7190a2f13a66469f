#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::service {

/// An answer on its way from a worker to a client. Beyond a few hundred kilobytes, what the client has not yet taken
/// waits in a file that nobody else can open, so that a client that reads slowly holds little memory and no worker.
class AnswerQueue
{
public:
    static constexpr std::size_t memoryBytes = 256 << 10;

    /// The file, if one is needed, is made in `folder`.
    explicit AnswerQueue(std::filesystem::path folder) : folder(std::move(folder)) {}
    ~AnswerQueue();
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    /// The first bytes, all in memory until any is sent, where the head of the answer can be changed.
    std::string& Front() { return front; }
    /// False if the file could not take them.
    [[nodiscard]] bool Push(std::string_view bytes);
    /// The bytes to send next, from the file once those in memory are sent; empty if there are none. None if the
    /// file could not be read.
    [[nodiscard]] std::optional<std::string_view> Next();
    void Pop(std::size_t count) { sent += count; }
    bool IsEmpty() const { return sent == front.size() && read == written; }
    void Clear();

private:
    std::filesystem::path folder;
    std::string front;
    std::size_t sent = 0;
    int file = -1;
    std::uint64_t written = 0;
    std::uint64_t read = 0;
};

} // namespace ostrel::service
