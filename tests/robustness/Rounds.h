#pragma once

#include <QtGlobal>

namespace ostrel {

/// How often a test repeats: its own brief number, unless the environment variable ROBUSTNESS_ROUNDS asks for another.
inline int Rounds(int usual)
{
    const int asked = qEnvironmentVariableIntValue("ROBUSTNESS_ROUNDS");
    return asked > 0 ? asked : usual;
}

/// The seed of all random choices, which is 0 unless ROBUSTNESS_SEED is set.
inline unsigned Seed()
{
    return unsigned(qEnvironmentVariableIntValue("ROBUSTNESS_SEED"));
}

} // namespace ostrel
