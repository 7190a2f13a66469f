"""The layers of an initiative's tile: its hex, its icon and the overlays on top.

Hexes have flat tops. They and the overlays share one canvas, so both are drawn into the same rectangle.
"""

from drawings.icons import icon, manifest
from drawings.palette import (
    AMBER, BLUE, BROWN, GREEN, GREY, INK, MINT, NAVY, OLIVE, ORANGE, PINK, PURPLE, RED, SLATE, TEAL, WHITE, darker,
    lighter,
)
from resources.glyphs import glyph
from resources.svg import at, circle, document, gradient, line, mirrored, mix, path, polar, polygon, through

WIDTH, HEIGHT = 148, 128
# The face lies a little high, which leaves room for the tile's edge below it.
FACE_X, FACE_Y = 74, 61.5
EDGE = 5.5
OUTLINE = "#1d2a30"

CORNERS = {
    "1": ("one", SLATE),
    "2": ("two", SLATE),
    "3": ("three", SLATE),
    "4": ("four", SLATE),
    "5": ("five", SLATE),
    "alert": ("mdi:exclamation", ORANGE),
    "arrow_down": ("down", RED),
    "arrow_left": ("left", BLUE),
    "arrow_right": ("right", BLUE),
    "arrow_up": ("up", GREEN),
    "check": ("tick", GREEN),
    "clock": ("mdi:timer-sand", BLUE),
    "coalition": ("mdi:earth", BLUE),
    "cross": ("cross", RED),
    "eye": ("bi:eye-fill", PURPLE),
    "gear": ("bi:gear-fill", SLATE),
    "heart": ("mdi:heart", PINK),
    "lightning": ("bi:lightning-charge-fill", ORANGE),
    "minus": ("minus", RED),
    "money": ("mdi:currency-usd", darker(AMBER)),
    "national": ("bi:flag-fill", GREEN),
    "people": ("bi:people-fill", TEAL),
    "plus": ("plus", GREEN),
    "remote": ("mountains", BROWN),
    "rural": ("mdi:barley", OLIVE),
    "shield": ("bi:shield-fill", NAVY),
    "skull": ("skull", RED),
    "star": ("bi:star-fill", darker(AMBER)),
    "target": ("mdi:crosshairs-gps", RED),
    "urban": ("mdi:city", SLATE),
}


def canvas(*parts):
    return document(WIDTH, HEIGHT, at(FACE_X, FACE_Y, parts))


def corners(radius):
    """Clockwise from the right."""
    return [polar(0, 0, radius, 60 * corner) for corner in range(6)]


def hexagon(radius, fill, rounding=4):
    """The stroke rounds the corners."""
    return polygon(corners(radius - rounding), fill, stroke=fill, stroke_width=2 * rounding)


def ring(radius, color, width, **attributes):
    return polygon(corners(radius), "none", stroke=color, stroke_width=width, **attributes)


def tile(color, *pattern, second=None, pressed=False):
    """A slab with a bevelled rim, lit from above. With a second colour it changes from left to right."""

    def paint(shade):
        return gradient(shade(color), shade(second), across=True) if second else shade(color)

    outer, inner = corners(68), corners(61)
    bevels = zip(range(6), [INK, INK, INK, WHITE, WHITE, WHITE], [0.2, 0.26, 0.1, 0.2, 0.36, 0.12])
    return canvas(
        at(0, EDGE, hexagon(70, paint(lambda base: darker(base, 0.55)))),
        at(
            0,
            EDGE - 2 if pressed else 0,
            hexagon(70, paint(lambda base: base)),
            pattern,
            polygon([inner[3], inner[4], inner[5], (44, -29)], WHITE, opacity=0.07),
            [
                polygon([outer[side], outer[side - 5], inner[side - 5], inner[side]], light, opacity=strength)
                for side, light, strength in bevels
            ],
        ),
    )


def hexes():
    def dull(color):
        return mix(color, "#46535a", 0.65)

    def gilt(color=AMBER):
        return ring(56, color, 2.5)

    def half(color):
        _, lower_right, lower_left, _, _, upper_right = corners(66)
        return polygon([upper_right, (66, 0), lower_right, lower_left], color, stroke=color, stroke_width=8)

    colors = {"blue": BLUE, "brask": RED, "brown": BROWN, "grey": darker(GREY, 0.1), "orange": ORANGE, "pink": PINK}
    for name, color in (colors | {"purple": PURPLE, "ultramarine": NAVY, "yellow": "#dfae2c"}).items():
        yield f"{name}_on3d", tile(color)
    yield "on3d", tile(GREEN)
    yield "half_on3d", tile(GREEN, second=BLUE)
    yield "governor_on3d", tile(darker(GREEN), gilt())
    yield "governor_half_on3d", tile(GREEN, half(BLUE), gilt())
    yield "hazard_on3d", tile("#dfae2c", ring(55, INK, 9, stroke_dasharray="9.17", stroke_linecap="butt"))

    yield "on3d 1", tile(lighter(GREEN))
    yield "blue_on3d 1", tile(lighter(BLUE))
    yield "half_on3d 1", tile(lighter(GREEN), second=lighter(BLUE))
    yield "governor_on3d 1", tile(lighter(GREEN), gilt())
    yield "governor_half_on3d 1", tile(lighter(GREEN), half(lighter(BLUE)), gilt())

    yield "off_slightly3d", tile(dull(GREEN), pressed=True)
    yield "blue_off_slightly3d", tile(dull(BLUE), pressed=True)
    yield "half_off3d", tile(dull(GREEN), second=dull(BLUE), pressed=True)
    yield "governor_off_slightly3d", tile(dull(GREEN), gilt(dull(AMBER)), pressed=True)
    yield "governor_half_off3d", tile(dull(GREEN), half(dull(BLUE)), gilt(dull(AMBER)), pressed=True)


def edged(course, color, width):
    """A line that shows on a hex of any colour."""
    return line(course, OUTLINE, width + 3.5) + line(course, color, width)


def row(count, spacing):
    return [(place - (count - 1) / 2) * spacing for place in range(count)]


def full_overlays():
    for level in range(1, 6):
        pips = (circle(x, 45, 5, WHITE, stroke=OUTLINE, stroke_width=2) for x in row(level, 12))
        yield f"level_{level}", pips
    for count in range(1, 4):
        yield f"stars_{count}", [glyph("bi:star-fill", x, 44, 20, AMBER, OUTLINE, 2) for x in row(count, 19)]
    for name, color in {"gold": AMBER, "red": lighter(RED, 0.1), "teal": MINT, "white": WHITE}.items():
        yield f"ring_{name}", edged(through(corners(59)) + "Z", color, 3.5)

    leaves = (
        at(*polar(0, 0, 48, angle), path("M0 7Q-8 -1 -5 -9 0 -6 0 1 1 -6 7 -8 8 1 0 7Z", AMBER), turn=angle)
        for angle in range(-25, 80, 15)
    )
    yield "laurel", at(0, 0, mirrored(leaves), stroke=OUTLINE, stroke_width=1.2)
    yield "ban", edged("M-31 -31A44 44 0 0 0 31 31 44 44 0 0 0 -31 -31L31 31", RED, 6)
    yield "cross", edged("M-30 -30L30 30M30 -30L-30 30", RED, 6)
    yield "target", edged("M0 -44A44 44 0 0 0 0 44 44 44 0 0 0 0 -44M0 -52V-37M0 52V37M-52 0H-37M52 0H37", WHITE, 3)
    yield "hazard", [ring(57, OUTLINE, 9), ring(57, AMBER, 6, stroke_dasharray="9.5", stroke_linecap="butt")]
    yield "signal", mirrored(edged("M41 -14Q47 0 41 14M49 -21Q59 0 49 21", WHITE, 3))
    yield "upgrade", mirrored(edged("M40 -2L47 -9 54 -2M40 10L47 3 54 10", MINT, 3.5))
    yield "sparkles", [
        at(x, y, path("M0 -9Q1 -1 9 0 1 1 0 9 -1 1 -9 0 -1 -1 0 -9Z", AMBER, stroke=OUTLINE), scale=size)
        for x, y, size in [(-34, -30, 1.4), (-49, -4, 0.8), (42, 16, 1.3), (27, 40, 0.8), (30, -40, 0.8)]
    ]


def corner_overlay(symbol, color):
    return at(
        30,
        -31,
        circle(0, 0, 19, OUTLINE),
        circle(0, 0, 16, color, stroke=WHITE, stroke_width=2),
        glyph(symbol, 0, 0, 24),
    )


def tech_icon(color, outline, symbol, badge=None):
    """The outline keeps it legible on a yellow hex and on the picker's pale cells."""
    parts = [glyph(symbol, 12, 12, 22.5, color, outline, 0.9)]
    if badge:
        parts.append(glyph(badge, 19.5, 5, 9, color, outline, 2.2))
    return icon(parts)


def pictures():
    for name, picture in hexes():
        yield f"hexpreviews/hex_{name}", picture
    yield "icons/hex_empty", canvas(
        at(0, 2.5, polygon(corners(68), INK, opacity=0.35), ring(68, WHITE, 2, opacity=0.2))
    )
    yield "icons/hex_selected", canvas(at(0, 2.5, ring(69, WHITE, 6)))
    yield "icons/padlock", icon(glyph("mdi:lock", 12, 12.5, 23, AMBER, OUTLINE, 1.3))

    for name, *symbols in manifest("techicons.txt"):
        yield f"techicons/{name}", tech_icon(WHITE, OUTLINE, *symbols)
        yield f"techicons/{name}_off", tech_icon(lighter(GREY, 0.25), SLATE, *symbols)

    yield "techoverlays/blank_40", document(40, 40)
    for name, parts in full_overlays():
        yield f"techoverlays/full_{name}", canvas(parts)
    for name, look in CORNERS.items():
        yield f"techoverlays/corner_{name}", canvas(corner_overlay(*look))
