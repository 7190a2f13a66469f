"""The pictures and sounds that are made at build time. Each module fills one or more folders of the tree."""

from drawings import backdrops, events, governors, icons, initiatives, sounds, zones


def files():
    """The name and the bytes of every file."""
    for module in backdrops, events, governors, icons, initiatives, zones:
        for path, picture in module.pictures():
            yield f"{path}.svg", picture.encode()
    for path, sound in sounds.sounds():
        yield f"{path}.wav", sound
