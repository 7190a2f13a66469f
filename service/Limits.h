#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ostrel::service {

using SystemClock = std::chrono::steady_clock;

/// At most so many events for each key within a window. It is kept in memory: a restart forgets it, which gives
/// an attacker one more round and costs nothing to keep.
class RateLimit
{
public:
    RateLimit(int count, std::chrono::seconds window) : count(count), window(window) {}

    /// False, and nothing is counted, if the key has had its count within the window.
    bool Take(const std::string& key);

private:
    void ForgetOld(SystemClock::time_point now);

    int count;
    std::chrono::seconds window;
    std::mutex mutex;
    std::unordered_map<std::string, std::deque<SystemClock::time_point>> events;
    int takenSinceCleanUp = 0;
};

/// A wait that grows with each failure beyond a few, and that success or an hour without failures ends.
class Backoff
{
public:
    explicit Backoff(int freeFailures) : freeFailures(freeFailures) {}

    /// How long the key still has to wait before it may try again; zero if it may.
    std::chrono::seconds Wait(const std::string& key);
    void Fail(const std::string& key);
    void Forgive(const std::string& key);

private:
    struct Failures
    {
        int count = 0;
        SystemClock::time_point last;
    };

    int freeFailures;
    std::mutex mutex;
    std::unordered_map<std::string, Failures> failures;
};

} // namespace ostrel::service
