"""What stands in a scene: plants, buildings, people, animals and vehicles.

Each is drawn with its feet on the origin, facing right, and `prop` adds the arguments that place it.
"""

import functools

from drawings.palette import (
    AMBER, GREY, INK, NAVY, OLIVE, ORANGE, PAPER, PURPLE, RED, SLATE, TEAL, WHITE, darker, lighter,
)
from resources.glyphs import glyph
from resources.svg import at, circle, ellipse, line, mirrored, path, rect, through

CLAY = "#e6cba0"
GLASS = "#bfe3e8"
LAMP = "#ffd97a"
STEEL = "#39464d"
WOOD = "#6b4830"
SKINS = ["#d29c6e", "#8a5a3c", "#f0c7a4", "#b27a50"]
CLOTHES = [TEAL, ORANGE, NAVY, PAPER, RED, AMBER, PURPLE]


def prop(draw):
    @functools.wraps(draw)
    def placed(x, y, scale=1, *arguments, flip=False, turn=0, **options):
        return at(x, y, draw(*arguments, **options), scale=scale, flip=flip, turn=turn)

    return placed


def shadow(width):
    return ellipse(0, 0, width, width * 0.11 + 1, INK, opacity=0.2)


@prop
def tree(color="#4c8a4f", fruit=None):
    crown = [circle(12, -34, 15, darker(color, 0.15)), circle(-12, -35, 15, color), circle(0, -48, 17, color)]
    places = [(-16, -34), (-5, -44), (8, -52), (14, -33), (1, -32), (-8, -56)]
    fruits = [circle(x, y, 2.6, fruit) for x, y in places] if fruit else ""
    return [shadow(18), path("M-4 0L-2 -30H2L4 0Z", WOOD), crown, circle(-5, -52, 8, lighter(color, 0.12)), fruits]


@prop
def pine(color="#2f6b55"):
    half = "M0 -64L11 -44H6L17 -26H10L22 -8H0Z"
    return [
        rect(-2, -9, 4, 9, darker(color, 0.4)),
        path("M0 -64L-11 -44H-6L-17 -26H-10L-22 -8H1Z", color),
        path(half, darker(color, 0.16)),
    ]


@prop
def palm(color="#3d8a57", trunk=WOOD):
    frond = path("M0 0Q16 -14 34 2 16 -4 0 0Z", color)
    return [
        line("M0 0Q-2 -34 8 -62", trunk, 4.5),
        at(8, -62, mirrored([at(0, 0, frond, turn=angle) for angle in (-50, -12, 28)])),
    ]


@prop
def rock(color=GREY):
    return [path("M-20 0L-15 -14 -2 -21 13 -15 21 0Z", color), path("M-2 -21L13 -15 21 0H3L5 -11Z", darker(color))]


@prop
def house(wall=CLAY, window=WOOD):
    return [
        rect(-24, -30, 36, 30, wall),
        rect(12, -30, 13, 30, darker(wall, 0.18)),
        rect(-26, -33, 53, 4, darker(wall, 0.3)),
        path("M-17 0V-14a5 5 0 0 1 10 0V0Z", darker(wall, 0.6)),
        rect(-1, -21, 8, 8, window),
    ]


@prop
def cottage(wall=PAPER, roof="#b5533c", window=SLATE):
    return [
        path("M-26 0V-24L-10 -40 6 -24V0Z", wall),
        rect(6, -24, 26, 24, darker(wall, 0.16)),
        path("M-10 -42H20L36 -22H7Z", roof),
        line("M-28 -23L-10 -41", roof, 3),
        rect(-15, -16, 10, 16, WOOD),
        rect(14, -17, 9, 8, window),
    ]


@prop
def block(wall=CLAY, storeys=4, bays=3, window=SLATE):
    width, height = 14 * bays + 8, 16 * storeys + 8
    left = -width // 2
    return [
        rect(left, -height, width, height, wall),
        rect(-left, -height, 10, height, darker(wall)),
        rect(left - 2, -height - 3, width + 14, 4, darker(wall, 0.35)),
        [
            rect(left + 7 + 14 * bay, 8 - height + 16 * floor, 8, 9, window)
            for bay in range(bays)
            for floor in range(storeys)
        ],
    ]


@prop
def tent(color=PAPER):
    return [
        shadow(36),
        path("M-12 -32H18L38 0H0Z", darker(color, 0.18)),
        path("M-34 0L-12 -32 10 0Z", color),
        path("M-20 0L-12 -22 -4 0Z", darker(color, 0.65)),
    ]


@prop
def flag(color=TEAL, pole=STEEL):
    return [line("M0 0V-60", pole, 2), path("M1 -59Q9 -63 16 -59T32 -59V-41Q24 -37 16 -41T1 -41Z", color)]


@prop
def crate(color="#b98a52"):
    return [rect(-12, -24, 24, 24, color), line("M-11 -23H11V-1H-11ZL11 -1M11 -23L-11 -1", darker(color, 0.28), 2)]


@prop
def barrel(color=RED):
    return [
        rect(-9, -26, 18, 26, color, 2),
        rect(3, -26, 6, 26, darker(color), 2),
        line("M-9 -18H9M-9 -8H9", darker(color, 0.4), 1.5),
    ]


@prop
def sandbags(color="#bfa673"):
    return [
        rect(-8 * count + 16 * bag, 8 * count - 41, 16, 9, color, 4, stroke=darker(color, 0.25))
        for count in (4, 3, 2)
        for bag in range(count)
    ]


@prop
def watchtower(color=WOOD):
    return [
        line("M-15 0L-10 -72M15 0L10 -72M-14 -4L12 -28 -11 -50M14 -4L-12 -28 11 -50", color, 2.4),
        rect(-15, -62, 30, 13, lighter(color, 0.12)),
        path("M-20 -72L0 -84 20 -72Z", darker(color)),
    ]


@prop
def lattice(color=STEEL):
    """The steel frame of a mast, a pylon or a derrick, 100 high."""
    return mirrored(line("M18 0L3 -100H0M18 0L-14 -24 11 -46 -8 -65 5 -82 -3 -100M0 -24H14M0 -46H11", color, 1.8))


def _headwear(kind, clothes):
    return {
        "hair": path("M-6.5 -52A6.5 7 0 1 1 6.3 -55Q0 -57 -3 -55Z", "#2b221e"),
        "scarf": path("M-8 -44Q-10 -61 0 -61T7 -54Q-3 -58 -3 -51T6 -47L7 -43Z", lighter(clothes, 0.3)),
        "helmet": path("M-8 -53Q-8 -62 0 -62T8 -54Z", darker(clothes, 0.25)),
        "hardhat": path("M-7 -55Q-7 -62 0 -62T7 -56L10 -54Z", "#f5c431"),
        "mask": path("M-7 -55Q-6 -61 0 -61T7 -55ZM-7 -52H7L2 -41 -7 -45Z", RED),
    }[kind]


@prop
def person(clothes=TEAL, wears="hair", skin=SKINS[0], waving=False, walking=False, holding=None):
    """60 high. What they hold is drawn in their own space; holding [] stretches out an empty hand."""
    legs = "M-2 -22L-8 -2M2 -22L7 -12 8 -2" if walking else "M-3.5 -22V-2M3.5 -22V-2"
    hem = "L10 -6H-10Z" if wears == "scarf" else "V-20H-7.5Z"
    hand = (15, -57) if waving else (13, -30) if holding is not None else (10, -24)
    return [
        shadow(12),
        line(legs, darker(clothes, 0.55), 5.5),
        line("M-7 -41L-10 -25", darker(clothes, 0.22), 4.5),
        path(f"M-7.5 -40Q-7 -46 0 -46T7.5 -40{hem}", clothes),
        circle(0, -53, 6.3, skin),
        _headwear(wears, clothes),
        holding or "",
        line(through([(6, -41), hand]), darker(clothes, 0.12), 4.5),
        circle(*hand, 2.5, skin),
    ]


def soldier(x, y, scale=1, clothes=OLIVE, wears="helmet", **options):
    return person(x, y, scale, clothes, wears, holding=glyph("rifle", 8, -33, 32, INK, turn=-20), **options)


def insurgent(x, y, scale=1, **options):
    return soldier(x, y, scale, "#4a4038", "mask", **options)


def crowd(places, scale=1, **options):
    for number, (x, y) in enumerate(places):
        wears = "scarf" if number % 3 == 1 else "hair"
        yield person(x, y, scale, CLOTHES[number % len(CLOTHES)], wears, SKINS[number % len(SKINS)], **options)


@prop
def camel(color="#9a6a3c"):
    return [
        line("M-17 -26L-21 0M-12 -26L-9 0M9 -26L6 0M13 -26L18 0M-22 -33L-25 -20", color, 3),
        path(
            "M-22 -28Q-23 -40 -13 -42 -4 -58 7 -42L15 -38Q21 -38 21 -50 22 -56 28 -55L36 -51 35 -47H28Q28 -26 12 -24 "
            "-10 -19 -22 -28Z",
            color,
        ),
        path("M-12 -44Q-4 -56 6 -44V-30H-12Z", RED),
        line("M-11 -31H5", AMBER, 2),
    ]


@prop
def sheep():
    return [
        shadow(15),
        line("M-8 -8V0M7 -8V0", STEEL, 2.6),
        ellipse(0, -14, 14, 9, PAPER),
        [circle(x, -20, 5, PAPER) for x in (-8, -1, 6)],
        ellipse(15, -18, 5.5, 4, STEEL),
    ]


def wheels(*places, radius=8):
    return [[circle(x, -radius, radius, "#20282c"), circle(x, -radius, radius * 0.42, GREY)] for x in places]


@prop
def truck(color=OLIVE, load=None, emblem=""):
    return [
        shadow(46),
        rect(-42, -16, 84, 7, STEEL),
        rect(-42, -46, 56, 31, load or lighter(color, 0.15), 4),
        emblem or line("M-28 -44V-18M-14 -44V-18M0 -44V-18", INK, 1, opacity=0.2),
        path("M16 -12V-39H31L37 -27 44 -25V-12Z", color),
        path("M20 -35H29L33 -27H20Z", GLASS),
        rect(41, -23, 3, 4, LAMP),
        wheels(-28, -10, 30),
    ]


@prop
def pickup(color=PAPER):
    return [
        shadow(40),
        path("M-38 -9V-23H-6V-36H14L23 -24 38 -21V-9Z", color),
        path("M-2 -32H12L18 -24H-2Z", SLATE),
        rect(-38, -15, 76, 6, darker(color, 0.25)),
        wheels(-22, 23),
    ]


@prop
def tank(color=OLIVE):
    return [
        shadow(52),
        line("M14 -37L62 -41", darker(color, 0.25), 4),
        line("M-18 -42L-23 -64", STEEL, 1),
        rect(-10, -48, 14, 5, darker(color, 0.25), 2),
        path("M-27 -28L-22 -44H10L22 -36 20 -28Z", lighter(color, 0.1)),
        rect(-44, -20, 88, 20, "#272e2c", 10),
        [circle(x, -9, 6, darker(color, 0.15)) for x in range(-33, 34, 13)],
        path("M-46 -16L-42 -29H32L48 -19V-16Z", color),
    ]


@prop
def helicopter(color=OLIVE):
    return [
        line("M-14 22H26L30 19M-4 12V22M16 12V22M2 -14V-23", STEEL, 2.4),
        path("M-66 -20H-60L-54 -8 -18 -8 -10 -16H14Q34 -12 36 4 36 14 20 14H-6Q-16 14 -22 3L-62 -3Z", color),
        path("M15 -12Q30 -8 32 2H15Z", GLASS),
        rect(-7, -9, 16, 17, darker(color, 0.5), 2),
        ellipse(2, -24, 58, 3, INK, opacity=0.45),
        circle(-62, -16, 10, INK, opacity=0.2),
    ]


@prop
def jet(color="#66757f"):
    return [
        line("M-48 0H-190", WHITE, 4, opacity=0.45),
        path("M-40 -3L-47 -24H-39L-24 -6H8Q20 -13 30 -5L52 1 26 6H-44Z", color),
        path("M9 -6Q19 -12 27 -5Z", GLASS),
        path("M6 2L-24 22H-32L-22 2Z", darker(color, 0.3)),
        path("M-44 -2L-58 1 -44 5Z", AMBER),
    ]
