/*
 * Gathers the facts from Qt, `sysconf` and two Linux system files. A file that cannot be opened
 * reads as empty text, so a missing fact leaves the others intact.
 */
#include "platform/system/Machine.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSysInfo>

#include <unistd.h>

namespace ostrel {
namespace {

QString ReadSystemFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString ProcessorName()
{
    // The dot stops at a line break, so the capture ends with its line, and the first processor
    // listed speaks for all.
    static const QRegularExpression line(R"(model name\s*: (.+))");
    const QRegularExpressionMatch match = line.match(ReadSystemFile("/proc/cpuinfo"));
    return match.hasMatch() ? match.captured(1) : QSysInfo::currentCpuArchitecture();
}

} // namespace

Machine Machine::Describe()
{
    constexpr qint64 bytesPerMegabyte = 1 << 20;
    constexpr int longestPaintableSide = 32767;
    // Memory is pages times page size: 4,194,304 pages of 4,096 bytes give 16,384 megabytes.
    return {
        .name = QSysInfo::machineHostName(),
        .model = ReadSystemFile("/sys/class/dmi/id/product_name"),
        .operatingSystem = QSysInfo::prettyProductName(),
        .processor = ProcessorName(),
        .memoryMegabytes = qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / bytesPerMegabyte,
        .graphicsDevice = "Software raster (" + QGuiApplication::platformName() + ")",
        .maxTextureSize = longestPaintableSide,
        .shaderLevel = 0,
        .graphicsMegabytes = 0,
    };
}

} // namespace ostrel
