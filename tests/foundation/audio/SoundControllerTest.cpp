/*
 * Plays sounds through the shared controller and checks them in two ways: by rendering the
 * loopback output and measuring its loudest sample, or by asking the sources and the device for
 * their state. The controller is deleted after each fixture test, so sources and volumes start
 * afresh. Fades advance only with frames stepped by hand, whereas the device is awaited in real
 * time. Mixer channels and the reading of WAV data are tested without a controller.
 */
#include "foundation/audio/SoundController.h"

#include "foundation/services/FoundationServices.h"
#include "platform/resources/Resources.h"
#include "platform/sound/SoundOutput.h"
#include "support/ConsoleCapture.h"

#include <QTest>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

using namespace std::chrono_literals;

class SoundServices : public FoundationServices
{
public:
    SoundServices() : FoundationServices(true) {}

    QString GetClickSound() override { return "audio/buttonclick"; }
    QString GetClackSound() override { return "audio/buttonclose"; }
    std::shared_ptr<AudioMixer> GetAudioMixer() override { return AudioMixer::Load("MasterMixer"); }
    std::shared_ptr<AudioSettings> GetAudioSettings() override { return std::make_shared<AudioSettings>(); }
};

/// A steady level that outlasts any test.
SharedClip Drone(const QString& name = "drone")
{
    // A level of 16,000 is about half of what a 16-bit sample can hold, well above the thresholds
    // used here.
    return std::make_shared<AudioClip>(AudioClip{name, 1, 1000, std::vector<qint16>(600'000, 16'000)});
}

class Sounds : public testing::Test
{
protected:
    Sounds()
    {
        FoundationServices::SetupOnce<SoundServices>();
        FrameClock::SetManual(true);
    }

    // The next request for the shared instance then makes a new controller, so no playing sound or
    // full pool carries over to another test.
    ~Sounds() override { delete &Controller(); }

    static SoundController& Controller() { return SoundController::sharedInstance(); }
};

class LoopbackSounds : public Sounds
{
protected:
    /// The loudest sample of the next half second.
    float Peak() const
    {
        const std::vector<float> samples = output->Render(500ms);
        // An empty result would leave the peak at 0 and pass for silence, so it is reported as a
        // failure of its own.
        EXPECT_FALSE(samples.empty());
        float peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    float PeakOfClick(const AudioSettings& settings) const
    {
        // Earlier sounds are stopped first, or what remains of them would be measured along with
        // this click.
        Controller().StopAllClips();
        Controller().ApplySettings(settings);
        SoundController::Click();
        return Peak();
    }

    // Asked for before the test body plays anything and held until the test ends, so one loopback
    // output serves all its measurements.
    std::shared_ptr<SoundOutput> output = SoundOutput::Shared(SoundTarget::Loopback);
};

TEST_F(LoopbackSounds, AClickIsAudibleAndSilentWhenMuted)
{
    const float full = PeakOfClick({});
    EXPECT_GT(full, 0.1f);
    EXPECT_EQ(PeakOfClick({.UIVol = false}), 0);
    EXPECT_EQ(PeakOfClick({.MasterVol = false}), 0);
    EXPECT_EQ(PeakOfClick({.MasterVolume = 0}), 0);
    // A click belongs to the interface channel, so switching off effects and music must not change
    // its level.
    EXPECT_NEAR(PeakOfClick({.SFXVol = false, .MusicVol = false}), full, 0.001);
    // Volume acts linearly on the samples: half the setting gives half the peak.
    EXPECT_NEAR(PeakOfClick({.MasterVolume = 0.5f}), full / 2, 0.001);

    SoundController::Clack();
    EXPECT_GT(Peak(), 0.05f);
}

TEST_F(LoopbackSounds, SettingsReachASoundThatIsAlreadyPlaying)
{
    // The drone is not an interface sound, so it must be heard although that channel is off.
    Controller().ApplySettings({.UIVol = false});
    SoundController::Play(Drone());
    EXPECT_GT(Peak(), 0.1f);

    Controller().ApplySettings({.MasterVol = false});
    // The sound is already running when the setting changes, so the half second in which the
    // change takes hold is discarded. Only the next one must be fully silent.
    Peak();
    EXPECT_EQ(Peak(), 0);
}

TEST_F(LoopbackSounds, MusicLoopsUntilItIsStopped)
{
    Controller().PlayMusic(Controller().Load("audio/buttonclick", SoundController::Cache::Skip), 0);
    // Rendering and dropping the first half second moves the measurement to a later stretch of the
    // music.
    Peak();
    EXPECT_GT(Peak(), 0.1f);

    Controller().StopAllAudio();
    Peak();
    EXPECT_EQ(Peak(), 0);
}

TEST_F(Sounds, TheDeviceIsOpenedByTheFirstSoundAndRestsAfterTheLast)
{
    Controller().ApplySettings({});
    // The temporary pointer is the only owner, so applying settings alone has not made the
    // controller take hold of the output.
    EXPECT_EQ(SoundOutput::Shared().use_count(), 1) << "nobody else holds the output";

    AudioSource* source = SoundController::Play(Drone());
    const auto output = SoundOutput::Shared();
    EXPECT_TRUE(output->IsAwake());

    source->Stop();
    // A short click follows the stopped drone, so the device has to rest after a sound that ended
    // by itself.
    SoundController::Click();
    // Asking is a request too, and the device rests only when it is left alone.
    for (int attempt = 0; attempt < 30 && output->IsAwake(); ++attempt)
        QTest::qSleep(1000);
    EXPECT_FALSE(output->IsAwake());
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(Sounds, HavingNoDeviceIsNoError)
{
    // OpenAL Soft chooses its drivers from this variable, so it has to be set before the first
    // sound opens a device. The source still counts as playing, and nothing is written to the
    // console.
    qputenv("ALSOFT_DRIVERS", "none");
    const ConsoleCapture console;
    EXPECT_TRUE(SoundController::Play(Drone())->IsPlaying());
    EXPECT_FALSE(SoundOutput::Shared()->IsAwake());
    EXPECT_THAT(console.Lines(), testing::IsEmpty());
}

TEST_F(Sounds, AFullPoolDropsASoundAndABusyHeadTakesTheLastFreeSource)
{
    std::array<AudioSource*, SoundController::poolSize> sources{};
    // Drones do not end during the test, so the pool stays full and the next request gets a null
    // pointer.
    std::ranges::generate(sources, [] { return SoundController::Play(Drone()); });
    EXPECT_EQ(SoundController::Play(Drone()), nullptr);

    sources[1]->Stop();
    sources[2]->Stop();
    // Sources 1 and 2 are both free while the next one in turn is busy, and the later of the two
    // is taken. Once all are free, the turn continues after it, with source 3.
    EXPECT_EQ(SoundController::Play(Drone()), sources[2]);

    Controller().StopAllClips();
    EXPECT_EQ(SoundController::Play(Drone()), sources[3]);
}

TEST_F(Sounds, AMissingClipIsReportedWhenAskedForByPath)
{
    const ConsoleCapture console;
    // A null clip passed directly is dropped without a message. The two requests by path each
    // report a null clip, but the failed load is reported only the first time.
    EXPECT_EQ(SoundController::Play(SharedClip()), nullptr);
    EXPECT_EQ(SoundController::Play("MasterMixer"), nullptr);
    EXPECT_EQ(SoundController::Play("MasterMixer"), nullptr);
    EXPECT_EQ(console.Count("Unable to play AudioClip, clip is null"), 2);
    EXPECT_EQ(console.Count("failed to load AudioClip MasterMixer, because: "), 1);
}

TEST_F(Sounds, AnotherTrackFadesOverAndTheSameTrackRestarts)
{
    const AudioSource& music = Controller().Music();
    const auto run = [](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            FrameClock::Step(0.125f);
    };
    Controller().PlayMusic(Drone("first"), 1);
    // The two drones are separate objects with the same name and count as the same track. The
    // volume is full without a single frame, so a restart does not fade.
    Controller().PlayMusic(Drone("first"), 1);
    EXPECT_EQ(music.Volume(), 1);

    Controller().PlayMusic(Drone("skipped"), 1);
    // The second request replaces the one still waiting, so after the fade the music goes straight
    // to the latest track.
    Controller().PlayMusic(Drone("second"), 1);
    // Four frames of 0.125 seconds make half of the one-second fade, so the old track stands near
    // half volume. The tolerance is just over one frame's share.
    run(4);
    EXPECT_EQ(music.Clip()->name, "first");
    EXPECT_NEAR(music.Volume(), 0.5f, 0.13f);

    // Two more seconds cover the rest of the fade out and the whole fade in.
    run(16);
    EXPECT_EQ(music.Clip()->name, "second");
    EXPECT_EQ(music.Volume(), 1);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(Sounds, AFadeWithoutTimeJumpsAndAnOddDirectionIsMended)
{
    const ConsoleCapture console;
    // A fade of zero length sets the volume at once, before any frame is stepped.
    SoundController::FadeBGM(0.25f, 0, -1);
    EXPECT_EQ(Controller().Music().Volume(), 0.25f);
    FrameClock::Step();

    // The target of 9 is held to the highest volume, 1. The unknown direction is reported once and
    // the change still takes place.
    SoundController::FadeBGM(9, 0, 7);
    EXPECT_EQ(Controller().Music().Volume(), 1);
    EXPECT_EQ(console.Count("IFadeVol with dir 7,"), 1);
}

TEST(SoundChannel, AMutedChannelKeepsItsLevelForLater)
{
    const auto mixer = AudioMixer::Load("MasterMixer");
    SoundChannel channel("UIVol", mixer->FindGroup("UI"));
    // Levels are in decibels with 0 as the ceiling, and a volume of 0 maps to -80.
    channel.SetLevel(5);
    EXPECT_EQ(channel.Level(), 0);
    channel.SetVolume(0);
    EXPECT_EQ(channel.Level(), -80);

    channel.Mute();
    // While muted, the channel remembers the new volume but the mixer stays at -80. Unmuting then
    // applies it: 20 times the decimal logarithm of 0.5 is about -6.02.
    channel.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(channel.Volume(), 0.5f);
    EXPECT_EQ(mixer->GetFloat("UIVol"), -80);
    channel.UnMute();
    EXPECT_NEAR(*mixer->GetFloat("UIVol"), -6.02, 0.01);
}

TEST(AudioClip, AFileThatIsCutShortIsNoClip)
{
    const QByteArray file = Resources::LoadBytes("audio/buttonclick").value();
    EXPECT_TRUE(AudioClip::FromWav(file, "whole"));
    // Each shorter beginning of the file, from no bytes to all but one, must be refused. The
    // assertion stops at the first length that is accepted.
    for (qsizetype size = 0; size < file.size(); ++size)
        ASSERT_FALSE(AudioClip::FromWav(file.first(size), "cut")) << size;
}

} // namespace
} // namespace ostrel
