"""The icons of the interface, the marks of the product and its maker, and the badges of the option lists."""

from pathlib import Path

from drawings import palette
from drawings.palette import (
    AMBER, BLUE, GREEN, GREY, INK, MINT, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SLATE, TEAL, WHITE, darker, lighter,
)
from resources.glyphs import glyph
from resources.svg import at, circle, document, gradient, line, path, polar, polygon, rect
from resources.tree import read_lines

FLAGS = Path("/usr/share/iso-flags-svg/country-4x3")
COUNTRIES = {
    "chinese": "cn",
    "chinese_traditional": "tw",
    "english": "gb",
    "french": "fr",
    "german": "de",
    "italian": "it",
    "japanese": "jp",
    "korean": "kr",
    "portuguese": "pt",
    "russian": "ru",
    "spanish": "es",
    "turkish": "tr",
}

CATEGORIES = {
    "alternatereality": ("mdi:call-split", ORANGE),
    "comedy": ("bi:emoji-laughing-fill", darker(AMBER, 0.12)),
    "fantasy": ("mdi:auto-fix", PURPLE),
    "horror": ("skull", darker(RED, 0.3)),
    "none": ("minus", GREY),
    "realworld": ("bi:globe-europe-africa", TEAL),
    "romance": ("mdi:heart", PINK),
    "scifi": ("bi:rocket-takeoff-fill", NAVY),
}


def manifest(name):
    """The rows of a table that lies beside this file."""
    return [row.split() for row in read_lines(Path(__file__).with_name(name))]


def icon(*parts):
    return document(24, 24, parts, pixels=128)


def plain_icon(name, *colors):
    return icon(glyph(name, 12, 12, 24, *(getattr(palette, color) for color in colors), outline_width=0.8))


def product_mark():
    """A flag on a summit, seen through a hex."""

    def corners(radius):
        return [polar(64, 64, radius, 30 + 60 * corner) for corner in range(6)]

    return [
        polygon(corners(54), gradient("#0f5f63", "#2fb3a3", "#9fe3cf")),
        circle(41, 52, 9, AMBER),
        path("M17 84L38 62 54 78 90 58 111 78V91L64 118 17 91Z", "#0f6a69"),
        path("M25 96L66 52 104 95 64 118Z", PAPER),
        path("M66 52L104 95 64 118 73 92 62 80 69 68Z", "#c5d2cb"),
        path("M17 91Q42 84 64 97T104 95L64 118Z", "#0c3d42"),
        line("M66 54V25", PAPER, 3),
        path("M67.5 24H90L84 32 90 40H67.5Z", AMBER),
        polygon(corners(56), "none", stroke=darker(TEAL, 0.55), stroke_width=10),
        polygon(corners(55), "none", stroke=PAPER, stroke_width=4),
    ]


def maker_mark():
    """A kite on the wind."""
    kite = [
        line("M0 34Q-10 48 4 56T6 76", PAPER, 2.5),
        path("M0 -34L-28 -8H0Z", WHITE),
        path("M0 -34L28 -8H0Z", AMBER),
        path("M0 36L-28 -8H0Z", MINT),
        path("M0 36L28 -8H0Z", PAPER),
        path("M-5 62L13 50 12 61 -3 50Z", AMBER),
    ]
    return [circle(64, 64, 62, gradient(lighter(TEAL, 0.1), darker(TEAL, 0.45))), at(74, 48, kite, turn=36, scale=0.92)]


def difficulty(color, *emblem):
    shield = "M12 1L21.5 4V12C21.5 17.5 17.5 21 12 23 6.5 21 2.5 17.5 2.5 12V4Z"
    shade = "M12 1L21.5 4V12C21.5 17.5 17.5 21 12 23Z"
    return icon(path(shield, color), path(shade, darker(color, 0.15)), emblem)


def stripes(count):
    return [line(f"M7.5 {14.6 - 2 * count + 4 * step:.1f}l4.5 -3 4.5 3", WHITE, 2) for step in range(count)]


def pictures():
    for name, *look in manifest("icons.txt"):
        yield f"icons/{name}", plain_icon(*look)
    yield "icons/zazodara", document(128, 128, product_mark(), pixels=256)
    tile = rect(0, 0, 128, 128, gradient("#24363d", INK), 28)
    yield "icons/zazodara_app_icon", document(128, 128, tile, at(9, 9, product_mark(), scale=110 / 128), pixels=256)
    yield "icons/ostrel_kyvex", document(128, 128, maker_mark(), pixels=256)

    for name, (symbol, color) in CATEGORIES.items():
        yield f"categoryicons/{name}", icon(circle(12, 12, 11.5, color), glyph(symbol, 12, 12, 16.5))

    yield "difficulty/difficulty_any", difficulty(SLATE, glyph("mdi:help", 12, 11.5, 13))
    yield "difficulty/difficulty_casual", difficulty(GREEN, stripes(1))
    yield "difficulty/difficulty_normal", difficulty(BLUE, stripes(2))
    yield "difficulty/difficulty_brutal", difficulty(ORANGE, stripes(3))
    yield "difficulty/difficulty_mega_brutal", difficulty(RED, glyph("skull", 12, 11.5, 14))

    for language, country in COUNTRIES.items():
        yield f"flags/flag_{language}", (FLAGS / f"{country}.svg").read_text(encoding="utf-8")
