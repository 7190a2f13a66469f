#pragma once

#include "foundation/error/Error.h"
#include "platform/resources/Sprite.h"

#include <functional>
#include <stop_token>

/// Turns an image reference into a sprite. With an extension, and given an images folder, it names a file directly in
/// that folder; otherwise a built-in picture.
namespace ostrel::editor::LoadFromScenario {

ErrorOr<Sprite> LoadSprite(const QString& scenarioImagesPath, const QString& spriteName);

/// Reads and decodes a file on a worker. The sprite is named `spriteName`. A failure is shown in a popup in place of
/// the callback; after a stop request neither comes.
void LoadSpriteAsync(const QString& scenarioImagesPath, const QString& spriteName, std::stop_token token,
                     std::function<void(const Sprite&)> onLoad);

/// As `LoadSprite`, but a file is read and decoded on a worker; a built-in picture comes at once. After a stop request
/// no answer comes.
void ReadSpriteAsync(const QString& scenarioImagesPath, const QString& spriteName, std::stop_token token,
                     std::function<void(const ErrorOr<Sprite>&)> onResult);

} // namespace ostrel::editor::LoadFromScenario
