#pragma once

#include "foundation/error/Error.h"

#include <QImage>
#include <QStringList>

/// The pictures that a user adds to a scenario: how they are read, named, stored and listed. Errors are fit to show.
namespace ostrel::editor::ImageFiles {

/// As 32 lower-case hexadecimal digits.
QString GetMD5Hash(const QByteArray& bytes);
QString GetMD5Hash(const QString& imageName);

/// The name under which a picked file can be stored and found again: its own, unless that could lead out of the
/// folder, would hide it from the list, or belongs to the scenario's icon.
QString StorableName(const QString& pickedPath);

struct Picture
{
    QByteArray bytes;
    QImage texture;
};

/// Given `longestSide`, a larger picture is read at that size, however large the file is.
ErrorOr<Picture> Read(const QString& path, std::optional<int> longestSide = std::nullopt);

/// Stores a picture as PNG. Here and in `Copy`, a file of that name stays until the new one is whole.
Error Write(const QString& imagesDirectory, const QString& name, const QImage& texture);
/// Stores a picture as PNG under the name, unless another picture has it: then under the first free name made from it,
/// such as "photo_2.png". Gives the name used.
ErrorOr<QString> Store(const QString& imagesDirectory, const QString& name, const QImage& texture);
Error Copy(const QString& imagesDirectory, const QString& from, const QString& to);

/// The names of the user's pictures, by kind and then by name. The scenario's icon is not one of them.
ErrorOr<QStringList> List(const QString& imagesDirectory);

} // namespace ostrel::editor::ImageFiles
