/*
 * Packs a folder into a zip archive and unpacks one, through libzip functions that are looked up
 * at run time. Both ways begin with Open, which loads the library, so the handles and their
 * deleters can rely on it afterwards. Packing walks the folder recursively and leaves the writing
 * to the closing of the archive. Unpacking takes the entries by index, checks each name before it
 * touches the disk, and lists what it makes, so that a failure can be undone.
 */
#include "foundation/io/ZipManager.h"

#include "foundation/io/AtomicWrite.h"
#include "foundation/logging/Log.h"
#include "platform/system/LoadedLibrary.h"

#include <QDirIterator>

#include <sys/stat.h>
#include <zip.h>

#include <ranges>

namespace ostrel::ZipManager {
namespace {

/// libzip, loaded at the first archive (or on a worker once the first frame is drawn): no step before needs it, and
/// loading it with its own libraries at start would hold up the window.
struct LibZip
{
// The formatter would run the list of functions into one line, and the members into it.
// clang-format off
#define LIBZIP_FUNCTIONS(F) \
    F(zip_discard) \
    F(zip_fclose) \
    F(zip_strerror) \
    F(zip_open) \
    F(zip_error_init_with_code) \
    F(zip_error_strerror) \
    F(zip_error_fini) \
    F(zip_source_file) \
    F(zip_file_add) \
    F(zip_source_free) \
    F(zip_set_file_compression) \
    F(zip_dir_add) \
    F(zip_get_num_entries) \
    F(zip_close) \
    F(zip_stat_index) \
    F(zip_file_get_external_attributes) \
    F(zip_get_name) \
    F(zip_fopen_index) \
    F(zip_fread) \
    F(zip_file_strerror)

    /// Null if the library or one of its functions is missing.
    static const LibZip* Load() { return LoadedLibrary::Load<LibZip>("libzip.so.4"); }
    void FindIn(LoadedLibrary& library)
    {
        // The same list makes the members below, so a further function is added in one place.
        LIBZIP_FUNCTIONS(OSTREL_LIBRARY_LOOKUP)
    }

    LIBZIP_FUNCTIONS(OSTREL_LIBRARY_MEMBER)
#undef LIBZIP_FUNCTIONS
};
// clang-format on

/// Only called once `LibZip::Load()` has answered.
const LibZip& Zip()
{
    return *LibZip::Load();
}

using Archive = std::unique_ptr<zip_t, decltype([](zip_t* archive) { Zip().zip_discard(archive); })>;
using EntryReader = std::unique_ptr<zip_file_t, decltype([](zip_file_t* entry) { Zip().zip_fclose(entry); })>;

Error ErrorOf(zip_t* archive)
{
    return Error(QString::fromUtf8(Zip().zip_strerror(archive)));
}

ErrorOr<Archive> Open(const QString& path, int flags)
{
    if (!LibZip::Load())
        return Error("Could not load the archive library libzip.so.4.");
    int code = 0;
    if (zip_t* archive = Zip().zip_open(QFile::encodeName(path), flags, &code))
        return Archive(archive);

    // A failed open leaves no archive to ask, only a number, so the text comes from an error
    // object made for it. The text is copied before that object is released.
    zip_error_t error;
    Zip().zip_error_init_with_code(&error, code);
    const QString reason = QString::fromUtf8(Zip().zip_error_strerror(&error));
    Zip().zip_error_fini(&error);
    return Error(Format("Could not open the archive '{0}': {1}", path, reason));
}

Error AddFile(zip_t* archive, const QString& path, const QString& name)
{
    constexpr int bestCompression = 9;
    // Start 0 and length -1 take the whole file. Its contents are read only when the archive is
    // closed, so it has to stay in place until then.
    zip_source_t* source = Zip().zip_source_file(archive, QFile::encodeName(path), 0, -1);
    const zip_int64_t index = source ? Zip().zip_file_add(archive, name.toUtf8(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // The archive takes over the source only when adding succeeds; until then it is ours to
        // free.
        Zip().zip_source_free(source);
        return ErrorOf(archive);
    }
    return Zip().zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, bestCompression) < 0 ? ErrorOf(archive)
                                                                                               : Error::none;
}

/// The prefix is empty or ends in a slash. Only an empty folder needs an entry of its own.
Error AddFolder(zip_t* archive, const QString& path, const QString& prefix)
{
    const QDir folder(path);
    if (!folder.exists() || !folder.isReadable())
        return Error(Format("Could not read the folder '{0}'.", path));

    QFileInfoList items = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // This comes before the test for emptiness, so a folder that holds nothing but staged files
    // still gets its own entry.
    items.removeIf([](const QFileInfo& item) { return StagedFiles::IsTemporary(item.fileName()); });
    if (items.isEmpty() && !prefix.isEmpty() && Zip().zip_dir_add(archive, prefix.toUtf8(), ZIP_FL_ENC_UTF_8) < 0)
        return ErrorOf(archive);
    for (const QFileInfo& item : items) {
        const QString name = prefix + item.fileName();
        const Error added =
            item.isDir() ? AddFolder(archive, item.filePath(), name + u'/') : AddFile(archive, item.filePath(), name);
        if (added.HasError())
            return added;
    }
    return Error::none;
}

Error Pack(const QString& src, const QString& dest, Entries entries)
{
    // ZIP_EXCL makes an existing `dest` an error, so no archive is replaced or added to.
    ErrorOr<Archive> opened = Open(dest, ZIP_CREATE | ZIP_EXCL);
    if (opened.HasError())
        return opened.Demote();
    Archive& archive = opened.GetValue();

    // With `src` "/home/saves" the prefix is "saves/", and its file "slot/1.dat" becomes
    // "saves/slot/1.dat". The absolute path gives a real name even for a `src` of ".".
    const QString prefix = entries == Entries::InFolder ? QDir(QDir(src).absolutePath()).dirName() + u'/' : QString();
    if (const Error added = AddFolder(archive.get(), src, prefix); added.HasError())
        return added;

    // The library writes no file for an archive without entries, which is just the closing record.
    if (Zip().zip_get_num_entries(archive.get(), 0) == 0)
        return WriteAtomically(dest, QByteArray("PK\5\6").leftJustified(22, '\0'));

    // Closing writes a temporary file and renames it, so a failure leaves nothing at `dest`.
    if (Zip().zip_close(archive.get()) < 0)
        return ErrorOf(archive.get());
    // A successful close has freed the archive, so the deleter must not discard it again. After a
    // failure it still exists, to be asked for the reason and then discarded.
    std::ignore = archive.release();
    return Error::none;
}

/// Unpacks one archive, and removes what it has made unless it gets to the end.
class Extraction
{
public:
    Extraction(zip_t* archive, const QString& dest) : archive(archive), root(QDir(dest).absolutePath()) {}
    ~Extraction()
    {
        // The newest goes first, so a folder's contents are gone before the folder itself. One
        // that holds anything else is not empty and stays.
        for (const QString& path : created | std::views::reverse)
            std::remove(QFile::encodeName(path));
    }
    Q_DISABLE_COPY_MOVE(Extraction)

    Error Run(QStringConverter::Encoding encoding)
    {
        // The declared sizes allow an early refusal, before anything is made. ExtractFile counts
        // the real bytes against the same limit.
        const zip_int64_t count = Zip().zip_get_num_entries(archive, 0);
        if (count > maxEntries || DeclaredSize(count) > maxExtractedBytes)
            return TooLarge();
        // A root that was there before is not listed, and so outlasts a failure.
        if (!QFileInfo::exists(root))
            created.append(root);
        if (!QDir().mkpath(root))
            return CannotCreate(root);

        for (zip_int64_t index = 0; index < count; ++index) {
            // The raw name is the bytes as stored, so the caller's encoding alone decides how they
            // read. A new decoder for each name carries nothing over from the one before.
            const QString name =
                QStringDecoder(encoding)(QByteArrayView(Zip().zip_get_name(archive, index, ZIP_FL_ENC_RAW)));
            if (const Error extracted = ExtractEntry(index, name); extracted.HasError())
                return extracted;
        }
        // From here on the destructor finds nothing to remove.
        created.clear();
        return Error::none;
    }

private:
    static Error TooLarge() { return Error("The archive is too large to extract."); }
    static Error CannotCreate(const QString& folder)
    {
        return Error(Format("Could not create the folder '{0}'.", folder));
    }

    double DeclaredSize(zip_int64_t count) const
    {
        // Two declared sizes of 2^63 would add up to 0 in 64-bit integers; as a double the sum
        // stays 2^64 and is refused.
        double total = 0;
        for (zip_int64_t index = 0; index < count; ++index)
            if (zip_stat_t entry; Zip().zip_stat_index(archive, index, 0, &entry) == 0)
                total += double(entry.size);
        return total;
    }

    bool IsLink(zip_int64_t index) const
    {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        Zip().zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
        // The upper half holds the Unix file mode: 0xA1FF0000 gives 0xA1FF, a link with all
        // permissions.
        return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
    }

    Error ExtractEntry(zip_int64_t index, QString name)
    {
        // Some packers separate folders by backslashes.
        name.replace(u'\\', u'/');
        QStringList folders = name.split(u'/');
        // Whole parts are compared, so "a/../b" is refused and "a..b" is not. The second test
        // catches drive names such as "C:/x". Backslashes are already slashes here, so "..\x" is
        // caught as well.
        if (name.startsWith(u'/') || name.mid(1, 2) == ":/" || folders.contains("..") || IsLink(index))
            return Error(Format("The archive's entry '{0}' leads out of the destination folder.", name));

        // "maps/" splits into "maps" and an empty last part, so only the folder is made.
        // "maps/a.png" makes the folder too, whether or not it has an entry of its own.
        const QString file = folders.takeLast();
        QString path = root;
        for (const QString& folder : folders) {
            path += u'/' + folder;
            if (const Error made = MakeFolder(path); made.HasError())
                return made;
        }
        return file.isEmpty() ? Error::none : ExtractFile(index, path + u'/' + file);
    }

    Error MakeFolder(const QString& path)
    {
        // A link to a folder does not pass for one. Making the folder then fails on the taken
        // name, and nothing is written through the link.
        if (const QFileInfo existing(path); existing.isDir() && !existing.isSymLink())
            return Error::none;
        // One name can hold many nested folders, so the limit on entries does not bound them. The
        // list counts files and folders together.
        if (created.size() > 2 * maxEntries)
            return TooLarge();
        if (!QDir().mkdir(path))
            return CannotCreate(path);
        created.append(path);
        return Error::none;
    }

    Error ExtractFile(zip_int64_t index, const QString& path)
    {
        const EntryReader entry(Zip().zip_fopen_index(archive, index, 0));
        if (!entry)
            return ErrorOf(archive);

        QFile file(path);
        const auto cannotWrite = [&] { return Error(Format("Could not write '{0}': {1}", path, file.errorString())); };
        // NewOnly fails on a file that exists, so none is overwritten, and a second entry of the
        // same name ends the extraction. Without a buffer, a full disk shows in the result of the
        // write itself.
        if (!file.open(QIODevice::NewOnly | QIODevice::Unbuffered))
            return cannotWrite();
        // Listed only once it is open: a file that was already there must not be deleted by the
        // destructor.
        created.append(path);

        std::array<char, 64 * 1024> buffer;
        while (const zip_int64_t size = Zip().zip_fread(entry.get(), buffer.data(), buffer.size())) {
            if (size < 0)
                return Error(Format("The archive is damaged: {0}", Zip().zip_file_strerror(entry.get())));
            // The sizes that an archive declares may be lies.
            extractedBytes += size;
            // The count runs over all entries and is tested before the write, so no more than the
            // limit reaches the disk.
            if (extractedBytes > maxExtractedBytes)
                return TooLarge();
            if (file.write(buffer.data(), size) != size)
                return cannotWrite();
        }
        return Error::none;
    }

    zip_t* archive;
    QString root;
    QStringList created;
    qint64 extractedBytes = 0;
};

} // namespace

bool CreateZipArchive(const QString& src, const QString& dest, Entries entries)
{
    const Error result = Pack(src, dest, entries);
    if (result.HasError())
        Log::Error("Failed to create the zip archive from {0} to {1} with exception: {2}", src, dest,
                   result.GetLocalisedError());
    return !result.HasError();
}

void LoadLibrary()
{
    // A failure needs no report here, since Open asks again and gives the error.
    std::ignore = LibZip::Load();
}

Error DecompressZipArchive(const QString& srcPath, const QString& dest, QStringConverter::Encoding encoding)
{
    const ErrorOr<Archive> archive = Open(srcPath, ZIP_RDONLY);
    // The extraction is a temporary, so its cleaning up is over before the archive is closed and
    // the caller sees the result.
    return archive.HasError() ? archive.Demote() : Extraction(archive.GetValue().get(), dest).Run(encoding);
}

} // namespace ostrel::ZipManager
