/*
 * Answers from a few process-wide values, with Qt's standard folders standing in until others are
 * set.
 */
#include "platform/system/Application.h"

#include <QDir>
#include <QStandardPaths>

#include <thread>

namespace ostrel::Application {
namespace {

// Taken while statics are initialised, before `main` and on the same thread.
const std::thread::id mainThread = std::this_thread::get_id();
QString dataPath;
QString cachePath;

} // namespace

QString Version()
{
    return OSTREL_VERSION;
}

bool IsMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

QString PersistentDataPath()
{
    return dataPath.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataPath;
}

void SetPersistentDataPath(const QString& path)
{
    // Made absolute now, so a later change of the working directory does not move the folder.
    dataPath = QDir(path).absolutePath();
}

QString TemporaryCachePath()
{
    return cachePath.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : cachePath;
}

void SetTemporaryCachePath(const QString& path)
{
    cachePath = QDir(path).absolutePath();
}

QString Setting(const char* name, const QString& fallback)
{
    // A variable that is set but empty counts as set, so the fallback is not used.
    return qEnvironmentVariable(QByteArray("SCENARIO_CREATOR_") + name, fallback);
}

} // namespace ostrel::Application
