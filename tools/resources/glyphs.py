"""One-colour symbols, from the icon packages and from our own sheet.

A glyph is named "bi:<name>" (Bootstrap Icons), "mdi:<name>" (Material Design Icons) or, when it is ours, by its
bare name. All of them fill about 20 units of a square of 24.
"""

import functools
import re
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

from resources import svg

BOOTSTRAP = Path("/usr/share/bootstrap-icons/svg")
MATERIAL = Path("/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg")
OWN = Path(__file__).resolve().parents[2] / "assets/drawings/glyphs.svg"


class Glyph(NamedTuple):
    paths: list  # The attributes of each path. One with a "stroke-width" is a line.
    transform: str | None = None  # Into the square of 24.
    unit: float = 1  # The glyph's own units in one of that square.


@functools.cache
def _elements(file, tag, key):
    return {found.get(key): found for found in ElementTree.parse(file).iterfind(f".//{{*}}{tag}")}


def _paths(parent):
    return [path.attrib for path in parent.iterfind(".//{*}path")]


def _find(name):
    source, _, bare = name.rpartition(":")
    if source == "bi":
        return Glyph(_paths(ElementTree.parse(BOOTSTRAP / f"{bare}.svg")), "translate(2 2) scale(1.25)", 0.8)
    if source == "mdi":
        outline = _elements(MATERIAL, "glyph", "glyph-name")[bare].get("d")
        # The font spells its coordinates with sixteen digits.
        outline = re.sub(r"-?\d+\.\d+(e-\d+)?", lambda found: f"{round(float(found[0]), 1):g}", outline)
        # It also leaves its contours open, which an outline would show.
        outline = "".join(f"M{contour.strip()}z" for contour in outline.split("M")[1:])
        return Glyph([{"d": outline}], "translate(0 21) scale(.046875 -.046875)", 512 / 24)
    return Glyph(_paths(_elements(OWN, "g", "id")[name]))


def _paint(found, color, spread):
    for attributes in found.paths:
        widening = 2 * spread * found.unit
        if "stroke-width" in attributes:
            yield svg.line(attributes["d"], color, float(attributes["stroke-width"]) + widening)
        else:
            edge = {"stroke": color, "stroke_width": widening} if spread else {}
            yield svg.path(attributes["d"], color, fill_rule=attributes.get("fill-rule"), **edge)


def glyph(name, x, y, size, color="#ffffff", outline=None, outline_width=1.0, **placement):
    """The glyph centred on a point. The outline's width is in the units of the square of 24."""
    try:
        found = _find(name)
    except (KeyError, FileNotFoundError) as missing:
        raise SystemExit(f'There is no glyph "{name}": {missing}') from None
    layers = [_paint(found, outline, outline_width) if outline else "", _paint(found, color, 0)]
    centred = svg.at(-12, -12, svg.element("g", layers, transform=found.transform))
    return svg.at(x, y, centred, scale=size / 24, **placement)
