#pragma once

#include <QMap>
#include <QString>

namespace ostrel {

/// Contents by relative path.
using FileTree = QMap<QString, QByteArray>;

enum class Packing { Stored, Deflated };

/// A zip archive with exactly these names, however hostile they are.
QByteArray ZipOf(const FileTree& files, Packing packing = Packing::Stored);

void WriteTree(const QString& folder, const FileTree& files);
/// All files below a folder; none if it is missing.
FileTree ReadTree(const QString& folder);

} // namespace ostrel
