/*
 * Limits how often a key may do something, by counting events in a sliding window or by a wait
 * that doubles with each failure. Both classes lock their mutex for the whole of each public call,
 * so threads can share an object.
 */
#include "service/Limits.h"

#include <algorithm>

namespace ostrel::service {
namespace {

using namespace std::chrono_literals;

constexpr auto firstWait = 30s;
constexpr auto longestWait = std::chrono::seconds(15min);
// This must stay longer than the longest wait, or an entry would be forgotten while its wait still
// runs.
constexpr auto memory = std::chrono::seconds(1h);
/// Keys of a window that has passed are dropped every so many events, so that many keys take no lasting memory.
constexpr int eventsBetweenCleanUps = 1'000;

} // namespace

bool RateLimit::Take(const std::string& key)
{
    const SystemClock::time_point now = SystemClock::now();
    const std::scoped_lock guard(mutex);
    // The clean-up must come before the reference below is taken, since it may erase that very
    // entry. Refused calls count towards it too.
    if (++takenSinceCleanUp >= eventsBetweenCleanUps)
        ForgetOld(now);

    std::deque<SystemClock::time_point>& times = events[key];
    // With a count of 2 and a window of 60 s, events at 0 s and 10 s refuse a third at 59 s; at 60
    // s the first one leaves and the third is taken.
    while (!times.empty() && times.front() <= now - window)
        times.pop_front();
    if (std::ssize(times) >= count)
        return false;
    times.push_back(now);
    return true;
}

// The caller must hold the mutex.
void RateLimit::ForgetOld(SystemClock::time_point now)
{
    takenSinceCleanUp = 0;
    std::erase_if(events,
                  [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= now - window; });
}

std::chrono::seconds Backoff::Wait(const std::string& key)
{
    const SystemClock::time_point now = SystemClock::now();
    const std::scoped_lock guard(mutex);
    const auto found = failures.find(key);
    if (found == failures.end())
        return {};
    if (found->second.last <= now - memory) {
        failures.erase(found);
        return {};
    }
    const int beyond = found->second.count - freeFailures;
    if (beyond < 0)
        return {};
    // With 3 free failures, the third one brings 30 s, the fourth 60 s, the seventh 480 s, and the
    // eighth 900 s instead of 960 s. The bound on the shift keeps the product from overflowing.
    const auto wait = std::min<std::chrono::seconds>(firstWait * (1LL << std::min(beyond, 10)), longestWait);
    // Rounding up keeps a rest of 0.2 s from being reported as zero, which would mean that the key
    // may try.
    return std::max(std::chrono::ceil<std::chrono::seconds>(found->second.last + wait - now), 0s);
}

void Backoff::Fail(const std::string& key)
{
    const SystemClock::time_point now = SystemClock::now();
    const std::scoped_lock guard(mutex);
    // Old failures are forgotten here too, so that the keys of an attack do not stay.
    if (failures.size() > 100'000)
        std::erase_if(failures, [&](const auto& entry) { return entry.second.last <= now - memory; });
    Failures& entry = failures[key];
    // A new entry has a count of 0, so both branches make it 1.
    entry.count = entry.last <= now - memory ? 1 : entry.count + 1;
    entry.last = now;
}

void Backoff::Forgive(const std::string& key)
{
    const std::scoped_lock guard(mutex);
    failures.erase(key);
}

} // namespace ostrel::service
