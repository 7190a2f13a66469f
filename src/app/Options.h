#pragma once

#include "foundation/error/Error.h"

#include <QSize>
#include <QStringList>

namespace ostrel::editor {

enum class EditorLayout { Mobile, Desktop };

/// The settings from the command line. Each falls back on its environment variable; empty means the default.
struct Options
{
    static ErrorOr<Options> Parse(const QStringList& arguments);

    /// Tells the libraries their folders, addresses and device.
    Error Apply() const;

    /// The answer to --help or --version, if one was asked for.
    QString answer;

    QString dataDir;
    EditorLayout layout = EditorLayout::Mobile;
    QSize size{1280, 720};
    QString gameCommand;
    QString accountUrl;
    QString scenarioUrl;
    QString caFile;
};

} // namespace ostrel::editor
