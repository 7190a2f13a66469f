#pragma once

#include <QStringList>

namespace ostrel {

/// Collects what is written to the console, from any thread, for as long as it lives.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    Q_DISABLE_COPY_MOVE(ConsoleCapture)

    QStringList Lines() const;
    /// The number of lines that contain the text.
    qsizetype Count(const QString& text) const { return Lines().filter(text).size(); }

private:
    QtMessageHandler previous;
};

} // namespace ostrel
