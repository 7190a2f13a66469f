/*
 * Builds zip archives in memory byte by byte, so that a test controls every name in them, and
 * copies file trees to and from disk. ZipOf grows the entries and the directory side by side and
 * joins them at the end.
 */
#include "support/online/Archives.h"

#include "support/Files.h"

#include <QDataStream>
#include <QDirIterator>

namespace ostrel {
namespace {

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = ~0u;
    for (const char byte : bytes) {
        // Where char is signed, a byte from 0x80 up would otherwise widen with ones and spoil the
        // upper bits.
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

// Each number takes the width of its type, so callers must pass quint16 or quint32 as the field
// demands.
QByteArray LittleEndian(auto... numbers)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    (stream << ... << numbers);
    return bytes;
}

} // namespace

QByteArray ZipOf(const FileTree& files, Packing packing)
{
    constexpr quint16 version = 20, utf8Names = 0x800, midnight = 0, firstDay = 0x21, none = 0;
    const quint16 method = packing == Packing::Deflated ? 8 : 0;

    QByteArray entries;
    QByteArray directory;
    for (const auto& [path, content] : files.asKeyValueRange()) {
        const QByteArray name = path.toUtf8();
        // Deflate is what zlib's stream holds between its header of two bytes and its checksum of four.
        const QByteArray packed = packing == Packing::Deflated ? qCompress(content, 9).mid(4 + 2).chopped(4) : content;
        const QByteArray facts =
            LittleEndian(version, utf8Names, method, midnight, firstDay, Crc32(content), quint32(packed.size()),
                         quint32(content.size()), quint16(name.size()), none);
        // This has to come before the entry is added, as entries.size() is the offset where it
        // will start. A stored file "a" holding "hi" takes 30 + 1 + 2 bytes, so the next one
        // starts at 33.
        directory += "PK\1\2" + LittleEndian(version) + facts +
                     LittleEndian(none, none, none, quint32(none), quint32(entries.size())) + name;
        entries += "PK\3\4" + facts + name + packed;
    }
    const auto count = quint16(files.size());
    return entries + directory + "PK\5\6" +
           LittleEndian(none, none, count, count, quint32(directory.size()), quint32(entries.size()), none);
}

void WriteTree(const QString& folder, const FileTree& files)
{
    for (const auto& [path, content] : files.asKeyValueRange())
        WriteFile(folder + '/' + path, content);
}

FileTree ReadTree(const QString& folder)
{
    FileTree files;
    // Without Hidden, names that begin with a dot would be left out.
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        files[QDir(folder).relativeFilePath(path)] = ReadFile(path);
    }
    return files;
}

} // namespace ostrel
