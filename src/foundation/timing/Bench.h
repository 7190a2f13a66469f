// Library code: no program uses it yet.
#pragma once

#include "foundation/timing/Stopwatch.h"

#include <QString>

#include <vector>

class QPainter;

/// Named timers for finding out where the time goes. They belong to the main thread.
namespace ostrel::Bench {

/// One timer for each label, in the order of first use.
class Suite
{
public:
    /// Ends a label's timing when it goes out of scope.
    class [[nodiscard]] ScopedBench
    {
    public:
        ScopedBench(Suite& suite, QString name) : suite(suite), name(std::move(name)) { suite.Begin(this->name); }
        ~ScopedBench() { suite.End(name); }
        Q_DISABLE_COPY_MOVE(ScopedBench)

    private:
        Suite& suite;
        QString name;
    };

    /// With `resetOnWrite` each `Begin` starts from zero. Without it, times add up until the next `Tick`.
    Suite(QString title, bool resetOnWrite) : title(std::move(title)), resetOnWrite(resetOnWrite) {}

    void Begin(const QString& ident);
    void End(const QString& ident);
    ScopedBench Scoped(const QString& ident) { return {*this, ident}; }
    /// Call this once in each measured cycle, such as a frame.
    void Tick();

    void LogToConsole() const;
    /// Draws a line for each label, and returns the offset at which to draw the next suite.
    float LogToGUI(QPainter& painter, float topoffset) const;

private:
    struct Measurements
    {
        QString label;
        Stopwatch timer;
    };

    QString title;
    std::vector<Measurements> results;
    bool resetOnWrite;
};

extern Suite Frame;
extern Suite Sim;
extern Suite Single;
extern Suite Load;
extern Suite Hex;

} // namespace ostrel::Bench
