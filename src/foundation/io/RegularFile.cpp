#include "foundation/io/RegularFile.h"

#include "foundation/localisation/Locale.h"
#include "platform/system/Memory.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {
namespace {

constexpr qint64 bytesPerMegabyte = 1 << 20;

Error ReadFailure(const QString& path, int systemCode)
{
    return Error(Format("Could not read '{0}': {1}", path, qt_error_string(systemCode)));
}

/// Closes the descriptor on every way out.
struct Descriptor
{
    ~Descriptor()
    {
        if (number >= 0)
            ::close(number);
    }
    int number = -1;
};

} // namespace

ErrorOr<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait right here.
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.number < 0)
        return ReadFailure(path, errno);

    struct stat facts = {};
    if (::fstat(file.number, &facts) != 0)
        return ReadFailure(path, errno);
    if (!S_ISREG(facts.st_mode))
        return Error(Locale::Text("'{0}' is not a regular file.", path));
    if (facts.st_size > maxBytes)
        return Error(Locale::Text("'{0}' is larger than {1} MB.", path, maxBytes / bytesPerMegabyte));

    // A file that grows meanwhile is read as far as it reached when it was opened.
    QByteArray bytes(qsizetype(facts.st_size), Qt::Uninitialized);
    AdviseHugePages(bytes.data(), std::size_t(bytes.size()));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t read = ::read(file.number, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return ReadFailure(path, errno);
        if (read == 0)
            break;
        filled += read;
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace ostrel
