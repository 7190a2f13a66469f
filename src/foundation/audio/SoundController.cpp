/*
 * Plays short sounds from a fixed pool of sources and music from one looping source. The static
 * calls reach the shared controller, which loads clips through a cache by path and hands them to
 * FireAudio to pick a source and route it to a channel. Fades and track changes are routines that
 * advance once a frame and work on the volume of the music source. They live as long as the object
 * in routines, so replacing that object ends them.
 */
#include "foundation/audio/SoundController.h"

#include "foundation/extensions/SceneSearch.h"
#include "foundation/logging/Log.h"
#include "foundation/services/FoundationServices.h"
#include "platform/math/Numbers.h"

namespace ostrel {

SoundController::SoundController(QObject* parent)
    : QObject(parent), mixer(FoundationServices::sharedInstance().GetAudioMixer())
{
    setObjectName("SoundController");
    for (AudioSource& source : pool)
        SFXChannel.LinkAudioSource(source);
    BGMChannel.LinkAudioSource(bgm);
    bgm.SetLooping(true);

    FoundationServices& services = FoundationServices::sharedInstance();
    click = Load(services.GetClickSound(), Cache::Store);
    clack = Load(services.GetClackSound(), Cache::Store);
    ApplySettings(*services.GetAudioSettings());
}

SoundController& SoundController::sharedInstance()
{
    // The pointer turns null when the controller is destroyed, so the next call finds or makes
    // another instead of using a dead one.
    static QPointer<SoundController> instance;
    if (!instance)
        instance = Utils::FindComponentInScene<SoundController>(Scene::Inactive::Skip);
    if (!instance)
        instance = new SoundController(&Scene::Persistent());
    return *instance;
}

void SoundController::Click()
{
    Play(sharedInstance().click, Group::ui);
}

void SoundController::Clack()
{
    Play(sharedInstance().clack, Group::ui);
}

AudioSource* SoundController::Play(const QString& id, Group group, float vol)
{
    SoundController& controller = sharedInstance();
    return controller.FireAudio(controller.Load(id, Cache::Store), group, vol);
}

AudioSource* SoundController::Play(const SharedClip& clip, Group group, float vol)
{
    return clip ? sharedInstance().FireAudio(clip, group, vol) : nullptr;
}

void SoundController::FadeBGM(float targetVol, float time, int dir)
{
    SoundController& controller = sharedInstance();
    // Routines that are already running go on; this one ends with them when PlayMusic replaces
    // their owner.
    StartRoutine(*controller.routines, controller.FadeVolume(targetVol, time, dir));
}

void SoundController::ApplySettings(const AudioSettings& settings)
{
    GlobalMasterChannel.SetVolume(settings.MasterVolume);
    GlobalSFXChannel.SetVolume(settings.SFXVolume);
    GlobalBGMChannel.SetVolume(settings.MusicVolume);
    MasterChannel.SetMuted(!settings.MasterVol);
    SFXChannel.SetMuted(!settings.SFXVol);
    BGMChannel.SetMuted(!settings.MusicVol);
    UIChannel.SetMuted(!settings.UIVol);
}

SharedClip SoundController::Load(const QString& resourcepath, Cache cache)
{
    // Failed loads are stored as null clips, so null here means either a new path or one that
    // failed before. Both go on to load.
    if (SharedClip cached = sfxCache.value(resourcepath))
        return cached;

    SharedClip clip = AudioClip::Load(resourcepath);
    // A key that is present at this point holds a null clip from an earlier failure. It is
    // reported and not stored again.
    if (cache == Cache::Store && sfxCache.contains(resourcepath))
        Log::Error("failed to load AudioClip {0}, because: {1}", resourcepath, "an earlier load found no sound there");
    else if (cache == Cache::Store)
        sfxCache.insert(resourcepath, clip);
    return clip;
}

AudioSource* SoundController::FireAudio(const SharedClip& clip, Group group, float vol)
{
    if (!clip) {
        Log::Error("Unable to play AudioClip, clip is null");
        return nullptr;
    }
    // If the next source in turn is busy, the free one nearest the end is taken: with 0 busy and 2
    // and 4 free, that is 4. With none free the new sound is dropped and no playing one is cut
    // off.
    if (pool[poolHead].IsPlaying()) {
        const auto lastFree = std::ranges::find_if_not(pool.rbegin(), pool.rend(), &AudioSource::IsPlaying);
        if (lastFree == pool.rend())
            return nullptr;
        poolHead = static_cast<int>(&*lastFree - pool.data());
    }

    // Uses the current place and moves the head on, from 4 back to 0. The source is routed anew
    // each time, since its last sound may have belonged to the other group.
    AudioSource& source = pool[std::exchange(poolHead, (poolHead + 1) % poolSize)];
    (group == Group::ui ? UIChannel : SFXChannel).LinkAudioSource(source);
    source.SetClip(clip);
    source.SetVolume(vol);
    source.Play();
    return &source;
}

void SoundController::PlayMusic(const SharedClip& clip, float fadeTime)
{
    if (!clip)
        return;
    targetMusic = clip;
    // Destroying the old owner stops a running fade or switch first, so two routines do not pull
    // the volume in different directions.
    routines = std::make_unique<QObject>();
    StartRoutine(*routines, SwitchMusic(targetMusic, fadeTime));
}

void SoundController::StopAllClips()
{
    std::ranges::for_each(pool, &AudioSource::Stop);
}

void SoundController::StopMusic()
{
    bgm.Stop();
}

void SoundController::StopAllAudio()
{
    StopAllClips();
    StopMusic();
}

SoundChannel SoundController::MakeChannel(const QString& groupName, const QString& parameter, float level) const
{
    // Without a mixer the group is null, and the channel only remembers its settings.
    SoundChannel channel(parameter, mixer ? mixer->FindGroup(groupName) : nullptr);
    channel.SetLevel(level);
    return channel;
}

// The clip is taken by value so that the routine holds its own reference while it waits between
// frames.
Routine SoundController::SwitchMusic(SharedClip target, float fadeTime)
{
    // The fade-out is skipped when no clip is set or the name is the same, so the track starts at
    // once.
    if (bgm.Clip() && bgm.Clip()->name != target->name)
        co_await FadeVolume(0, fadeTime, -1);

    bgm.Stop();
    bgm.SetClip(target);
    bgm.Play();
    co_await FadeVolume(1, fadeTime, 1);
}

Routine SoundController::FadeVolume(float target, float time, int dir)
{
    target = Clamp01(target);
    if (dir != 1 && dir != -1)
        Log::Warning("Attempted to call IFadeVol with dir {0}, please ensure dir is only 1 or -1", dir);
    // Any other dir still works by its sign: -3 fades down, 0 fades up.
    const float direction = dir < 0 ? -1 : 1;

    // Multiplying by the direction lets one test serve both ways: from 0.4 down to 0 it is -0.4 *
    // -1 = 0.4. A volume already at or past the target ends the fade at once.
    while ((target - bgm.Volume()) * direction > 0) {
        // With a time of 2 seconds, a frame of 0.02 seconds moves the volume by 0.01. A time of 0
        // or less jumps to the target.
        bgm.SetVolume(time > 0 ? bgm.Volume() + FrameClock::DeltaTime() / time * direction : target);
        co_await NextFrame();
    }
}

} // namespace ostrel
