#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

namespace ostrel {

struct AudioClip;
/// A clip never changes, so any thread may hold on to one. Null stands for no clip.
using SharedClip = std::shared_ptr<const AudioClip>;

/// A decoded sound in mono or stereo.
struct AudioClip
{
    /// Null when the path names no built-in sound. The clip is named after its file, without folder or extension.
    static SharedClip Load(const QString& path);
    /// Null unless the bytes are a whole WAV file of 16-bit PCM.
    static SharedClip FromWav(QByteArrayView bytes, QString name);

    std::chrono::duration<double> Length() const;

    QString name;
    int channels = 1;
    int sampleRate = 44100;
    /// The channels take turns.
    std::vector<qint16> samples;
};

} // namespace ostrel
