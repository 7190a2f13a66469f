"""The two sounds of the buttons."""

import io
import math
import struct
import wave

RATE = 44100


def tap(pitch, glide, seconds):
    """A soft wooden knock: a gliding tone with one overtone, which dies away."""
    count = round(RATE * seconds)
    phase = 0.0
    for step in range(count):
        progress = step / count
        phase += math.tau * pitch * glide**progress / RATE
        # Starting and ending at zero keeps the speaker from cracking.
        envelope = min(1, step / 40) * math.exp(-5 * progress) * (1 - progress)
        yield 0.4 * envelope * (math.sin(phase) + 0.4 * (1 - progress) ** 4 * math.sin(2.76 * phase))


def encode(samples):
    file = io.BytesIO()
    with wave.open(file, "wb") as sound:
        sound.setparams((1, 2, RATE, 0, "NONE", ""))
        sound.writeframes(b"".join(struct.pack("<h", round(sample * 32767)) for sample in samples))
    return file.getvalue()


def sounds():
    yield "audio/buttonclick", encode(tap(980, 1.25, 0.06))
    yield "audio/buttonclose", encode(tap(620, 0.7, 0.09))
