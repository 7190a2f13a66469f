#pragma once

#include "platform/resources/Sprite.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

/// The built-in resources. A path has no extension and ignores case: "icons/save".
/// Sprites belong to the main thread; everything else may be asked from any thread.
namespace ostrel::Resources {

bool Exists(const QString& path);
std::optional<QByteArray> LoadBytes(const QString& path);
std::optional<QString> LoadText(const QString& path);

/// Absent when the path names no picture. The sprite is named after its file, without folder or extension.
Sprite LoadSprite(const QString& path);

/// The paths of the resources directly in a folder, in alphabetical order.
QStringList List(const QString& folder);

/// Reads which file serves each path, as the first look-up does otherwise.
void ReadIndex();

/// Lays the files below a folder over the built-in ones.
void Mount(const QString& folder);

} // namespace ostrel::Resources
