/*
 * Finds a sprite for a path among built-in resources and image files. Without a root directory the
 * resources are tried first, then the path as a file. With one, the file below it comes first and
 * the resources are the fallback. An empty sprite means that nothing was found.
 */
#include "foundation/images/ImageLoader.h"

#include "foundation/images/ImageDecoder.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"

#include <QDir>

namespace ostrel::ImageLoader {
namespace {

bool LeavesItsFolder(const QString& path)
{
    // Cleaning resolves inner steps first: "a/../b.png" stays inside, while "a/../../b.png"
    // becomes "../b.png" and is refused.
    return QDir::isAbsolutePath(path) || QDir::cleanPath(path).startsWith("../");
}

Sprite FromFile(const QString& imagePath, const QString& root)
{
    const bool hasExtension = imagePath.endsWith(".png") || imagePath.endsWith(".jpg") || imagePath.endsWith(".jpeg");
    QString path = hasExtension ? imagePath : imagePath + ".png";
    if (!root.isEmpty()) {
        // The reference may come from a downloaded scenario.
        if (LeavesItsFolder(path))
            return {};
        path = QDir(root).filePath(path);
    }
    if (!QFileInfo(path).isFile())
        return {};

    const ErrorOr<QImage> image = ImageDecoder::DecodeFile(path);
    if (image.HasError())
        Log::Warning("Error reading image data from {0}", path);
    return Sprite(image.GetValue());
}

/// Tries ever shorter tails of the path.
Sprite SearchBuiltIn(const QString& imagePath, const QString& root)
{
    const QFileInfo reference(imagePath);
    // A reference with an extension keeps only its base name: "art/cat.png" under "packs/one"
    // tries "packs/one/cat", "one/cat", then "cat". Without an extension the root is left out.
    // Each pass cuts through one slash, so the loop ends.
    QString candidate = reference.suffix().isEmpty() ? imagePath : QDir(root).filePath(reference.completeBaseName());
    Sprite sprite = Resources::LoadSprite(candidate);
    while (!sprite && candidate.contains(u'/')) {
        candidate.remove(0, candidate.indexOf(u'/') + 1);
        sprite = Resources::LoadSprite(candidate);
    }
    return sprite;
}

} // namespace

Sprite Load(const QString& imagePath, const QString& rootDirectory, const Sprite& cacheSprite)
{
    if (cacheSprite && cacheSprite.Name() == imagePath)
        return cacheSprite;

    Sprite sprite = rootDirectory.isEmpty() ? Resources::LoadSprite(imagePath) : Sprite();
    if (!sprite)
        sprite = FromFile(imagePath, rootDirectory);
    if (!sprite && !rootDirectory.isEmpty())
        sprite = SearchBuiltIn(imagePath, rootDirectory);
    // The cache check above compares this name, so it must be the path exactly as requested, not
    // the one that matched.
    if (sprite)
        sprite.SetName(imagePath);
    return sprite;
}

bool TryLoad(const QString& imagePath, Sprite& res, const QString& rootDirectory, const Sprite& cacheSprite)
{
    res = Load(imagePath, rootDirectory, cacheSprite);
    return bool(res);
}

} // namespace ostrel::ImageLoader
