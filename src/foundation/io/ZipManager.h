#pragma once

#include "foundation/error/Error.h"

#include <QStringConverter>

/// Packs folders into zip archives and unpacks them. Safe from any thread.
namespace ostrel::ZipManager {

/// An archive that holds more than this is refused.
inline constexpr qint64 maxEntries = 10'000;
inline constexpr qint64 maxExtractedBytes = 512 * 1024 * 1024;

/// Whether the entries of an archive lie in a folder named as the one packed, or at its top.
enum class Entries { InFolder, AtTop };

/// A failure is logged, gives false and leaves no archive behind; a file that is at `dest` already is such a failure,
/// and stays as it is. Staged files that were never committed are left out.
bool CreateZipArchive(const QString& src, const QString& dest, Entries entries);

/// Takes the archive for a stranger's: links and entries that lead out of `dest` are refused, and no file is replaced.
/// A failure takes back what had been extracted.
Error DecompressZipArchive(const QString& srcPath, const QString& dest,
                           QStringConverter::Encoding encoding = QStringConverter::Utf8);

/// Loads the archive library, which the calls above do at their first use, unless it is loaded already.
void LoadLibrary();

} // namespace ostrel::ZipManager
