// Library code: no program uses it yet.
#pragma once

#include "foundation/timing/Stopwatch.h"

#include <QString>

namespace ostrel {

/// Times a task from its construction, and logs the time when it goes out of scope.
class [[nodiscard]] Benchmark
{
public:
    explicit Benchmark(QString title);
    ~Benchmark() { Dispose(); }
    Q_DISABLE_COPY_MOVE(Benchmark)

    void Pause() { stopwatch.Stop(); }
    void Resume() { stopwatch.Start(); }
    qint64 Millies() const { return static_cast<qint64>(stopwatch.Milliseconds()); }

    /// Logs the time so far as a debug line, and goes on timing.
    void End() const;
    /// Logs the time now instead of at the end of the scope.
    void Dispose();

private:
    QString title;
    Stopwatch stopwatch;
    bool isDisposed = false;
};

} // namespace ostrel
