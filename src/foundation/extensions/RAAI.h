// Library code: no program uses it yet.
#pragma once

#include <QtGlobal>

#include <functional>

namespace ostrel {

/// A scope guard that runs one function when it is made and another when it is disposed of.
class [[nodiscard]] RAAI
{
public:
    RAAI(const std::function<void()>& constructor, std::function<void()> destructor) : destructor(std::move(destructor))
    {
        constructor();
    }
    /// Disposes of the guard unless that was done by hand.
    ~RAAI()
    {
        if (!isDisposed)
            Dispose();
    }
    Q_DISABLE_COPY_MOVE(RAAI)

    /// Every call runs the second function.
    void Dispose()
    {
        isDisposed = true;
        destructor();
    }

private:
    std::function<void()> destructor;
    bool isDisposed = false;
};

} // namespace ostrel
