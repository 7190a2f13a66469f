#pragma once

#include <QStringList>

#include <functional>

namespace ostrel {
class ImageUploadAttribute;
}

namespace ostrel::editor {

/// The "Image Selection" dialog: a grid of the user's pictures, followed by the built-in ones that a field allows.
/// It has closed by the time it reports a choice.
struct ImageSelection
{
    using OnChosen = std::function<void(const QString& reference)>;

    /// Returns at once. The user's pictures replace their placeholders as they are read.
    void Show(const ImageUploadAttribute& attribute) const;

    QString imagesDirectory;
    QStringList userImages;
    OnChosen onBuiltInChosen;
    OnChosen onUserImageChosen;
    std::function<void()> onImport;
};

} // namespace ostrel::editor
