#pragma once

#include <QString>

/// Facts about the running program. The folders are set at start-up and may then be read from any thread.
namespace ostrel::Application {

QString Version();

/// Whether the caller runs on the thread of the event loop.
bool IsMainThread();

/// Where scenarios, settings and logs are kept. It need not exist yet.
QString PersistentDataPath();
void SetPersistentDataPath(const QString& path);

/// Where files go that can be made again.
QString TemporaryCachePath();
void SetTemporaryCachePath(const QString& path);

/// A setting of the installation: the environment variable "SCENARIO_CREATOR_" + name, or else the fallback.
QString Setting(const char* name, const QString& fallback = {});

} // namespace ostrel::Application
