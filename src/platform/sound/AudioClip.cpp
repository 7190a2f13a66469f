/*
 * Decodes WAV bytes into interleaved 16-bit samples. `Load` fetches the bytes from the resources
 * and hands them to `FromWav`, which looks up the format and data chunks, checks the format and
 * copies the samples out. A failure at any of these steps gives null rather than a partial clip.
 */
#include "platform/sound/AudioClip.h"

#include "platform/resources/Resources.h"

#include <QtEndian>

namespace ostrel {
namespace {

constexpr qsizetype fileHeaderSize = 12;
constexpr qsizetype chunkHeaderSize = 8;

/// The start of the chunk "fmt ".
struct WavFormat
{
    // The fields follow the file's order and add up to 16 bytes without padding, so the struct can
    // be copied straight from the chunk.
    quint16_le encoding;
    quint16_le channels;
    qint32_le sampleRate;
    quint32_le bytesPerSecond;
    quint16_le bytesPerFrame;
    quint16_le bitsPerSample;

    bool IsPlayable() const
    {
        constexpr quint16 pcm = 1;
        return encoding == pcm && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
    }
};

/// Empty when the chunk is missing or cut short.
QByteArrayView FindChunk(QByteArrayView file, QByteArrayView id)
{
    for (qsizetype at = fileHeaderSize; at + chunkHeaderSize <= file.size();) {
        const qsizetype size = qFromLittleEndian<quint32>(file.data() + at + id.size());
        const QByteArrayView rest = file.sliced(at + chunkHeaderSize);
        if (file.sliced(at).startsWith(id) && size <= rest.size())
            return rest.first(size);
        // Chunks start at even offsets: after one at 12 with 5 bytes of content, the next is at 12
        // + 8 + 5 + 1 = 26.
        at += chunkHeaderSize + size + size % 2;
    }
    return {};
}

} // namespace

SharedClip AudioClip::Load(const QString& path)
{
    const std::optional<QByteArray> bytes = Resources::LoadBytes(path);
    return bytes ? FromWav(*bytes, path.section(u'/', -1)) : nullptr;
}

SharedClip AudioClip::FromWav(QByteArrayView bytes, QString name)
{
    if (bytes.size() < fileHeaderSize || !bytes.startsWith("RIFF") || !bytes.first(fileHeaderSize).endsWith("WAVE"))
        return nullptr;

    const QByteArrayView formatChunk = FindChunk(bytes, "fmt ");
    const QByteArrayView data = FindChunk(bytes, "data");
    if (formatChunk.size() < qsizetype{sizeof(WavFormat)} || data.isEmpty())
        return nullptr;
    const auto format = qFromUnaligned<WavFormat>(formatChunk.data());
    if (!format.IsPlayable())
        return nullptr;

    // Only whole frames count: 10 bytes of stereo make 2 frames, or 4 samples, and the last 2
    // bytes are dropped.
    const std::size_t frames = data.size() / (format.channels * sizeof(qint16));
    AudioClip clip{std::move(name), format.channels, format.sampleRate, std::vector<qint16>(frames * format.channels)};
    qFromLittleEndian<qint16>(data.data(), std::ssize(clip.samples), clip.samples.data());
    return frames > 0 ? std::make_shared<const AudioClip>(std::move(clip)) : nullptr;
}

std::chrono::duration<double> AudioClip::Length() const
{
    // The samples of all channels are counted together, so 88200 of them in stereo at 44100 Hz
    // last one second.
    return std::chrono::duration<double>(static_cast<double>(samples.size()) / channels / sampleRate);
}

} // namespace ostrel
