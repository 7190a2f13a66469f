#pragma once

#include "robustness/fuzzing/Mutator.h"

#include <functional>

namespace ostrel {

/// A reader of outside bytes, and how to provoke it.
struct FuzzTarget
{
    /// Also the folder below "inputs" that keeps the inputs which once broke the reader.
    QString name;
    int usualRounds = 3'000;
    QByteArrayList words;
    std::function<QByteArray(Mutator&)> make;
    /// Checks what must hold for any input, and tells whether the reader accepted this one.
    std::function<bool(const QByteArray&)> read;
};

/// Gives the reader the kept inputs and then new ones, with the console silenced. The first input that fails or crashes
/// the test is left in the working folder as "<name>.input".
void Fuzz(const FuzzTarget& target);

} // namespace ostrel
