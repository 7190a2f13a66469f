#pragma once

#include "foundation/audio/SoundChannel.h"
#include "platform/frames/Routine.h"
#include "platform/sound/AudioSource.h"

#include <QHash>

#include <array>
#include <memory>

namespace ostrel {

struct AudioSettings;

/// The one sound player: a few short sounds at a time, and looping music. The scene owns it, on the main thread.
/// Making it costs little, since the sound device is opened only for the first sound.
class SoundController : public QObject
{
public:
    enum class Group { sfx, ui };

    static constexpr int poolSize = 5;
    // In decibels, so the last two come out as the full level.
    static constexpr float DefaultBGMVolume = 0;
    static constexpr float DefaultSFXVolume = -6;
    static constexpr float DefaultUIVolume = 1;
    static constexpr float DefaultMASTERVolume = 1;

    /// Takes the mixer, the interface sounds and the user's settings from the service locator.
    explicit SoundController(QObject* parent = nullptr);

    /// The controller in the scene, or else a new one that lasts the whole run.
    static SoundController& sharedInstance();

    static void Click();
    static void Clack();
    /// Plays a built-in sound as `FireAudio` does.
    static AudioSource* Play(const QString& id, Group group = Group::sfx, float vol = 1);
    /// As `FireAudio`, but a null clip is passed over silently.
    static AudioSource* Play(const SharedClip& clip, Group group = Group::sfx, float vol = 1);
    /// Moves the music's volume up (`dir` 1) or down (-1) to the target. `time` is the seconds for the whole range.
    static void FadeBGM(float targetVol, float time, int dir);

    void ApplySettings(const AudioSettings& settings);

    /// Whether a loaded clip is kept for the next load of the same path.
    enum class Cache { Store, Skip };
    /// Null when the path names no sound.
    SharedClip Load(const QString& resourcepath, Cache cache);
    /// The source that plays the clip. Null when all are busy, and for a null clip, which is logged.
    AudioSource* FireAudio(const SharedClip& clip, Group group, float vol);

    /// Fades the current track out and this one in. The track that is already playing restarts at once.
    void PlayMusic(const SharedClip& clip, float fadeTime);
    const AudioSource& Music() const { return bgm; }

    void StopAllClips();
    void StopMusic();
    void StopAllAudio();

private:
    SoundChannel MakeChannel(const QString& groupName, const QString& parameter, float level) const;
    Routine SwitchMusic(SharedClip target, float fadeTime);
    Routine FadeVolume(float target, float time, int dir);

    // The channels are made from the mixer, so it comes first.
    std::shared_ptr<AudioMixer> mixer;

public:
    // These carry the user's volumes.
    SoundChannel GlobalMasterChannel = MakeChannel("Master", "GlobalMasterVol", 0);
    SoundChannel GlobalSFXChannel = MakeChannel("Global SFX", "GlobalSFXVol", 0);
    SoundChannel GlobalBGMChannel = MakeChannel("Global BGM", "GlobalBGMVol", 0);
    // These carry the user's switches, as mutes on top of fixed levels.
    SoundChannel MasterChannel = MakeChannel("Dynamic Master", "MasterVol", DefaultMASTERVolume);
    SoundChannel SFXChannel = MakeChannel("SFX", "SFXVol", DefaultSFXVolume);
    SoundChannel UIChannel = MakeChannel("UI", "UIVol", DefaultUIVolume);
    SoundChannel BGMChannel = MakeChannel("BGM", "BGMVol", DefaultBGMVolume);

private:
    QHash<QString, SharedClip> sfxCache;
    SharedClip click;
    SharedClip clack;
    SharedClip targetMusic;

    std::array<AudioSource, poolSize> pool;
    int poolHead = 0;
    AudioSource bgm;
    /// Owns the fades and music switches; replacing it stops them all.
    std::unique_ptr<QObject> routines = std::make_unique<QObject>();
};

} // namespace ostrel
