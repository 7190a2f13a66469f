/*
 * Serves files by path through one shared, locked index that maps a lower-cased path to its file.
 * The index is filled on first use, from the build's list or else by walking the tree, and
 * mounting a folder later replaces entries of the same path. Look-ups copy the entry out, so the
 * file is read after the lock is released. Sprites are kept per file in a table that has no lock.
 */
#include "platform/resources/Resources.h"

#include <QDirIterator>
#include <QFile>

#include <mutex>

namespace ostrel::Resources {
namespace {

struct Entry
{
    QString path;
    QString file;
    // Set only from a list line with all five fields; otherwise the sprite has to find these out
    // from the file.
    std::optional<Sprite::Facts> facts;
};

/// Knows which file serves each path.
class Index
{
public:
    Index()
    {
        // The build lists the tree, with what it found out about each picture; a tree without the list is walked.
        if (!Read(":/index.tsv"))
            Add(":/resources");
    }

    void Add(const QString& root)
    {
        const std::scoped_lock lock(mutex);
        for (QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            // Cuts the extension, then the root and its slash: ":/resources/icons/save.svg" below
            // ":/resources" becomes "icons/save".
            const QString path = file.left(file.lastIndexOf(u'.')).mid(root.size() + 1);
            entries[path.toLower()] = {path, file, std::nullopt};
        }
    }

    /// Lines of a path, the extension of its file and, for a picture, its width, height and whether it is white.
    bool Read(const QString& list)
    {
        QFile file(list);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const std::scoped_lock lock(mutex);
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            // Also skips the empty piece that `split` leaves after a final line break.
            if (fields.size() < 2)
                continue;
            const QString path = QString::fromUtf8(fields[0]);
            Entry entry{path, ":/resources/" + path + QString::fromUtf8(fields[1]), std::nullopt};
            if (fields.size() == 5)
                entry.facts = Sprite::Facts{{fields[2].toInt(), fields[3].toInt()}, fields[4] == "1"};
            entries[path.toLower()] = std::move(entry);
        }
        return true;
    }

    std::optional<Entry> Find(const QString& path)
    {
        const std::scoped_lock lock(mutex);
        const auto found = entries.find(path.toLower());
        return found != entries.end() ? std::optional(found->second) : std::nullopt;
    }

    QStringList List(const QString& folder)
    {
        const std::scoped_lock lock(mutex);
        const QString prefix = folder.toLower() + u'/';
        QStringList paths;
        // Keys are sorted, so a folder's entries lie together from `lower_bound` on. For "icons"
        // this takes "icons/save", while the search for a further slash drops "icons/small/save".
        for (auto at = entries.lower_bound(prefix); at != entries.end() && at->first.startsWith(prefix); ++at)
            if (at->first.indexOf(u'/', prefix.size()) < 0)
                paths.append(at->second.path);
        return paths;
    }

private:
    // Not recursive, and each method above takes it for itself, so none of them may call another
    // while holding it.
    std::mutex mutex;
    std::map<QString, Entry> entries;
};

Index& TheIndex()
{
    static Index index;
    return index;
}

bool IsPicture(const QString& file)
{
    return file.endsWith(".svg") || file.endsWith(".png") || file.endsWith(".jpg");
}

} // namespace

bool Exists(const QString& path)
{
    return TheIndex().Find(path).has_value();
}

std::optional<QByteArray> LoadBytes(const QString& path)
{
    const std::optional<Entry> entry = TheIndex().Find(path);
    if (!entry)
        return std::nullopt;
    QFile file(entry->file);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

std::optional<QString> LoadText(const QString& path)
{
    const std::optional<QByteArray> bytes = LoadBytes(path);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

Sprite LoadSprite(const QString& path)
{
    const std::optional<Entry> entry = TheIndex().Find(path);
    if (!entry || !IsPicture(entry->file))
        return {};

    // Never destroyed: drawings may not outlive the application object, and at exit nothing needs freeing.
    static auto& spritesByFile = *new QHash<QString, Sprite>;
    // Keyed by file rather than path, so spellings that differ in case share one picture, and a
    // file mounted over a path gets a sprite of its own.
    Sprite& sprite = spritesByFile[entry->file];
    if (!sprite)
        sprite = Sprite::FromBuiltInFile(entry->file, entry->path.section(u'/', -1), entry->facts);
    return sprite;
}

QStringList List(const QString& folder)
{
    return TheIndex().List(folder);
}

void ReadIndex()
{
    TheIndex();
}

void Mount(const QString& folder)
{
    // `cleanPath` drops a trailing slash; with it, `Add` would cut the first letter off each path.
    TheIndex().Add(QDir::cleanPath(folder));
}

} // namespace ostrel::Resources
