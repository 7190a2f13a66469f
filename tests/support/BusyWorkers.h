#pragma once

#include "foundation/tasks/AsyncTools.h"

#include <atomic>

namespace ostrel {

/// Keeps every shared worker busy, as reads that hang on a stuck disk would, until it is freed or goes.
class BusyWorkers
{
public:
    BusyWorkers()
    {
        // As many as the largest pool has threads; with fewer threads the rest wait in line.
        for (int task = 0; task < 8; ++task)
            AsyncTools::ExecuteThreadedReturnMainThread(
                [&isBusy = isBusy] {
                    isBusy.wait(true);
                    return Error::none;
                },
                [](const Error&) {});
    }
    ~BusyWorkers()
    {
        Free();
        AsyncTools::WaitForWorkers();
    }
    Q_DISABLE_COPY_MOVE(BusyWorkers)

    void Free()
    {
        isBusy = false;
        isBusy.notify_all();
    }

private:
    std::atomic<bool> isBusy = true;
};

} // namespace ostrel
