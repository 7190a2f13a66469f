#pragma once

#include "foundation/serialization/Serializable.h"
#include "foundation/simulation/ISimulator.h"
#include "platform/frames/FrameClock.h"

#include <QObject>

namespace ostrel {

/// The base of a game's simulation, and the home of the multipliers that pause, slow or hasten all that follows it.
/// They belong to the main thread.
class FoundationSimulator : public QObject, public Serializable, public ISimulator
{
public:
    using QObject::QObject;

    /// The seconds of the current frame, or none while paused.
    static float RealTime() { return FrameClock::DeltaTime() * pauseMultiplier; }
    static float Speed() { return deltaTimeMultiplier * pauseMultiplier * mpTimeMultiplier * mpTimeSlower; }
    static float AnimationSpeed() { return deltaTimeAnimationMultiplier * pauseMultiplier; }

    static void ResetFoundationStaticVariables()
    {
        pauseMultiplier = deltaTimeMultiplier = deltaTimeAnimationMultiplier = mpTimeMultiplier = mpTimeSlower = 1;
    }

    static inline float pauseMultiplier = 1;
    static inline float deltaTimeMultiplier = 1;
    static inline float deltaTimeAnimationMultiplier = 1;
    static inline float mpTimeMultiplier = 1;
    static inline float mpTimeSlower = 1;
};

} // namespace ostrel
