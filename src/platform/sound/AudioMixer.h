#pragma once

#include <QObject>

#include <memory>
#include <optional>

namespace ostrel {

class AudioMixer;

/// The level in decibels at which nothing is heard.
inline constexpr float silentLevel = -80;

/// A stage that sounds pass through, on into the group above it. Its mixer owns it.
class AudioMixerGroup : public QObject
{
    Q_OBJECT

public:
    /// `output` is null for the last stage. The level is exposed under the parameter's name.
    AudioMixerGroup(AudioMixer& mixer, QString name, AudioMixerGroup* output, QString parameter);

    const QString& Name() const { return name; }
    AudioMixer& Mixer() const;
    /// The factor that this group and all above it apply together.
    float Gain() const;

signals:
    void GainChanged();

private:
    friend class AudioMixer;

    QString name;
    AudioMixerGroup* output;
    QString parameter;
    float level = 0;
};

/// A tree of groups whose levels are set by name, in decibels. It belongs to the main thread.
class AudioMixer : public QObject
{
public:
    /// Null when the path names no built-in mixer. The resource lists each group after the one that it feeds.
    static std::shared_ptr<AudioMixer> Load(const QString& path);

    /// In the order they were made.
    QList<AudioMixerGroup*> Groups() const;
    /// The first group of that name, or null.
    AudioMixerGroup* FindGroup(const QString& name) const;

    /// False when no group exposes the parameter.
    bool SetFloat(const QString& parameter, float decibels);
    std::optional<float> GetFloat(const QString& parameter) const;

private:
    AudioMixerGroup* FindBy(QString AudioMixerGroup::*key, const QString& value) const;
};

} // namespace ostrel
