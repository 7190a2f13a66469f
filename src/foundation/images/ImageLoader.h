#pragma once

#include "platform/resources/Sprite.h"

/// Turns an image reference, which names a file or a built-in picture, into a sprite. For the main thread.
namespace ostrel::ImageLoader {

/// Without a root folder a built-in picture comes first; with one, the file does, and no file outside it is read.
/// The sprite is named `imagePath`, and `cacheSprite` is the answer if it has that name. Absent when nothing is found.
Sprite Load(const QString& imagePath, const QString& rootDirectory = {}, const Sprite& cacheSprite = {});
bool TryLoad(const QString& imagePath, Sprite& res, const QString& rootDirectory = {}, const Sprite& cacheSprite = {});

} // namespace ostrel::ImageLoader
