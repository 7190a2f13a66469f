/*
 * Reads, names, writes and lists the picture files in a scenario's image folder. Reading yields
 * both the raw bytes and the decoded image: a copy writes the former unchanged, while new pictures
 * are encoded as PNG from the latter. Writes end in one helper, which asks Scenario for the path
 * inside the folder and replaces the file atomically. The functions keep no state between calls,
 * so the folder is looked at afresh each time, and failures come back as localised errors.
 */
#include "editor/uiwidgets/images/ImageFiles.h"

#include "foundation/images/ImageDecoder.h"
#include "foundation/io/AtomicWrite.h"
#include "foundation/localisation/Locale.h"
#include "platform/text/Format.h"
#include "scenarios/Scenario.h"
#include "scenarios/attributes/InputAttributes.h"
#include "scenarios/localisation/Tags.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

#include <filesystem>

namespace ostrel::editor::ImageFiles {
namespace {

bool IsScenarioIcon(const QString& name)
{
    // The scenario may travel to a file system that ignores case.
    return name.compare(u"preview.png", Qt::CaseInsensitive) == 0;
}

Error NotSaved(const QString& reason)
{
    return Error(
        Locale::Text<Tags::ErrorBox>("Saving the image to the scenario Images folder failed with error: {0}", reason));
}

// A null image makes save return false, so it is reported instead of being written as an empty
// file.
ErrorOr<QByteArray> EncodePng(const QImage& texture)
{
    QBuffer png;
    if (!texture.save(&png, "PNG"))
        return NotSaved(qt_error_string(EINVAL));
    return png.data();
}

/// Whether the file of that name holds just these bytes, which then need no name of their own.
bool Holds(const QString& imagesDirectory, const QString& name, const QByteArray& bytes)
{
    // A name without a path in the folder, or without a file, gives size 0. PNG data is never
    // empty, so the answer is then false. Comparing sizes first spares reading most files that
    // differ.
    QFile file(Scenario::ImagePathIn(imagesDirectory, name).value_or(QString()));
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

Error WriteBytes(const QString& imagesDirectory, const QString& name, const QByteArray& bytes)
{
    // A name for which Scenario gives no path is reported as a denied access, and nothing is
    // written.
    const std::optional<QString> file = Scenario::ImagePathIn(imagesDirectory, name);
    if (!file)
        return NotSaved(qt_error_string(EACCES));
    const Error written = WriteAtomically(*file, bytes);
    return written.HasError() ? NotSaved(written.GetLocalisedError()) : Error::none;
}

} // namespace

QString GetMD5Hash(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Hashes the UTF-8 form, so that a name gives the same hash whatever the local encoding is.
QString GetMD5Hash(const QString& imageName)
{
    return GetMD5Hash(imageName.toUtf8());
}

QString StorableName(const QString& pickedPath)
{
    // fileName has cut the folders off, so "/" needs no mention. A leading dot and each listed or
    // control character becomes "_": ".a:b.jpg" turns into "_a_b.jpg".
    static const QRegularExpression unfit(R"(^\.|[\\:*?"<>|\p{Cc}])");
    QString name = QFileInfo(pickedPath).fileName().replace(unfit, "_");
    if (!Scenario::IsCustomImage(name))
        name += ".png";
    // Tested last, because the ending added above can itself produce the icon's name: "preview"
    // would become "preview.png" and then "preview_imported.png".
    return IsScenarioIcon(name) ? Scenario::AddSuffix(name, "_imported") : name;
}

ErrorOr<Picture> Read(const QString& path, std::optional<int> longestSide)
{
    QFile file(path);
    const bool isOpen = file.open(QIODevice::ReadOnly);
    // A byte more than a picture may have tells the decoder that this one has too many.
    const QByteArray bytes = isOpen ? file.read(std::min(file.size(), ImageDecoder::maxFileBytes + 1)) : QByteArray();
    // The error is checked after the read as well, since a read that breaks off just returns fewer
    // bytes.
    if (!isOpen || file.error() != QFile::NoError)
        return Error(Locale::Text<Tags::ErrorBox>("Failed to read all bytes from the image with error: {0}",
                                                  file.errorString()));

    const ErrorOr<QImage> texture = ImageDecoder::Decode(bytes, longestSide);
    if (texture.HasError())
        return Error(Locale::Text<Tags::ErrorBox>("Failed to load image from path: {0}", path) + '\n' +
                     texture.GetLocalisedError());
    return Picture{bytes, texture.GetValue()};
}

Error Write(const QString& imagesDirectory, const QString& name, const QImage& texture)
{
    const ErrorOr<QByteArray> png = EncodePng(texture);
    return png.HasError() ? png.Demote() : WriteBytes(imagesDirectory, name, png.GetValue());
}

ErrorOr<QString> Store(const QString& imagesDirectory, const QString& name, const QImage& texture)
{
    const ErrorOr<QByteArray> png = EncodePng(texture);
    if (png.HasError())
        return png.Demote();

    // Folders, hidden files and broken links occupy a name too, so they are listed along with
    // plain files.
    const QStringList taken = QDir(imagesDirectory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    // If "a.png" holds another picture and "a_2.png" is free, number 1 is skipped and number 2 is
    // written. If "a.png" already holds these very bytes, its name is returned and nothing is
    // written.
    for (int number = 1;; ++number) {
        const QString candidate = number == 1 ? name : Scenario::AddSuffix(name, Format("_{0}", number));
        // Names are compared as a file system that ignores case would, since the scenario may travel to one.
        const bool isTaken = taken.contains(candidate, Qt::CaseInsensitive);
        // Where case matters, "A.png" makes "a.png" count as taken, yet Holds finds no "a.png" to
        // read, so the next number is tried.
        if (isTaken && !Holds(imagesDirectory, candidate, png.GetValue()))
            continue;
        if (const Error written = isTaken ? Error::none : WriteBytes(imagesDirectory, candidate, png.GetValue());
            written.HasError())
            return written;
        return candidate;
    }
}

Error Copy(const QString& imagesDirectory, const QString& from, const QString& to)
{
    // Read decodes the source as well, so a file that is no picture fails before the target is
    // touched.
    const ErrorOr<Picture> original = Read(Scenario::ImagePathIn(imagesDirectory, from).value_or(QString()));
    return original.HasError() ? original.Demote() : WriteBytes(imagesDirectory, to, original.GetValue().bytes);
}

ErrorOr<QStringList> List(const QString& imagesDirectory)
{
    const QDir folder(imagesDirectory);
    if (!folder.exists())
        return Error(Locale::Text<Tags::ErrorBox>("You must save the Scenario before uploading an image."));

    // Qt lists a folder that it cannot read as an empty one.
    std::error_code failure;
    const std::filesystem::directory_iterator probe(folder.filesystemPath(), failure);
    if (failure)
        return Error(Locale::Text<Tags::ErrorBox>("Loading uploaded images failed with error: {0}",
                                                  qt_error_string(failure.value())));

    QStringList names;
    // One call for each pattern keeps the kinds together; a single call with all patterns would
    // sort them into one another. Symbolic links are left out.
    for (const QString& pattern : ImageUploadAttribute::SupportedExtensions)
        names += folder.entryList({pattern}, QDir::Files | QDir::NoSymLinks);
    names.removeIf(IsScenarioIcon);
    return names;
}

} // namespace ostrel::editor::ImageFiles
