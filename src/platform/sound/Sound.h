#pragma once

#include "platform/sound/AudioClip.h"

namespace ostrel {

/// A loopback device plays nothing: it mixes into memory when asked to.
enum class SoundTarget { Speakers, Loopback };

/// Tells apart the sounds that play at the same time: the address of whoever plays one.
using VoiceId = const void*;

/// A clip and the way to play it.
struct Sound
{
    SharedClip clip;
    float gain = 1;
    bool isLooping = false;
};

} // namespace ostrel
