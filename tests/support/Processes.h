#pragma once

#include <QProcess>
#include <gtest/gtest.h>

namespace ostrel {

/// Runs a program of the system to its end and gives its output. An exit code other than 0 fails the test.
inline QByteArray RunTool(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace ostrel
