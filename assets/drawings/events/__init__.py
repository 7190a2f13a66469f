"""The event tiles: little scenes of 256 by 256. Each public function of these modules draws the tile of its name."""

import inspect

from drawings.events import conflict, country, politics, society
from drawings.scenery import SIDE
from resources.svg import document


def pictures():
    for module in conflict, country, politics, society:
        for name, draw in inspect.getmembers(module, inspect.isfunction):
            if draw.__module__ == module.__name__ and not name.startswith("_"):
                yield f"events/{name}", document(SIDE, SIDE, draw())
