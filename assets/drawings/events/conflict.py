"""Soldiers, insurgents and the war between them."""

from drawings.palette import BROWN, GREEN, GREY, INK, OLIVE, ORANGE, PAPER, RED, SAND, SLATE, darker
from drawings.props import (
    CLAY, SKINS, STEEL, WOOD, block, crate, flag, helicopter, house, insurgent, jet, palm, person, pickup, rock,
    sandbags, soldier, tank, tent, truck, watchtower,
)
from drawings.scenery import (
    BLAZE, DAWN, DAY, DRY, DUSK, NIGHT, NOON, SIDE, STORM, SUNSET, burst, cloud, fire, ground, hills, land, moon, peaks,
    road, sky, skyline, smoke, specks, stars, sun, tufts,
)
from resources.glyphs import glyph
from resources.svg import at, ellipse, glow, line, path, rect


def armour():
    return [
        land(NOON, 150, 3, sun(60, 50, 22), 60),
        tank(206, 152, 0.45, "#8f8455"),
        ellipse(30, 218, 56, 30, glow("#f7e3b8", 0.9)),
        tank(122, 238, 1.8),
        rock(232, 250, 0.8, BROWN),
    ]


def airstrike():
    return [
        land(DUSK, 196, 4, mountains=66),
        smoke(170, 196, 0.8, "#3b3548"),
        burst(170, 200, 40),
        burst(96, 214, 20),
        hills(236, 14, darker(DUSK.near, 0.3), 1),
        jet(70, 112, 0.7, "#2b3346", turn=-12),
        jet(156, 58, 1.4, "#c3ccd4", turn=-12),
    ]


def surveillance():
    return [
        rect(0, 0, SIDE, SIDE, "#c9ad78"),
        [
            rect(x, y, 84, 66, color, 4)
            for x, y, color in [(-10, 6, "#8fa860"), (82, -20, "#b5b568"), (-20, 190, "#a5b06a"), (190, 10, "#7d9c5a")]
        ],
        line("M-10 120Q90 100 120 170T180 270", "#5fa9bd", 14),
        line("M60 270Q130 150 266 116", "#eadbb5", 9),
        [
            [rect(x + 3, y + 3, 20, 16, WOOD, opacity=0.5), rect(x, y, 20, 16, PAPER)]
            for x, y in [(176, 174), (204, 166), (194, 196), (226, 206)]
        ],
        glyph("mdi:crosshairs", 200, 188, 112, RED, opacity=0.9),
        glyph("drone", 84, 124, 130, INK, turn=125, opacity=0.2),
        glyph("drone", 94, 88, 170, "#eef1f2", SLATE, 0.2, turn=125),
    ]


def airlift():
    return [
        land(DAWN, 196, 2, sun(222, 30, 14), 96),
        helicopter(46, 136, 0.45, SLATE, turn=6),
        line("M142 110Q138 170 144 226", STEEL, 1.6),
        helicopter(142, 92, 1.7, turn=4),
        ellipse(144, 238, 100, 22, glow(SAND, 0.8)),
        person(128, 204, 0.8, OLIVE, "helmet", waving=True),
        soldier(176, 244, 0.85, walking=True),
    ]


def convoy():
    return [
        land(DRY, 140, 7, cloud(206, 36), 100),
        path("M0 166L256 150V166L0 186Z", "#a58a68"),
        truck(200, 162, 0.5, flip=True, turn=-4),
        truck(136, 167, 0.5, flip=True, turn=-4),
        truck(70, 172, 0.5, flip=True, turn=-4),
        path("M0 208L256 222V256H0Z", "#8f7658"),
        truck(30, 232, 1.2, turn=3),
        truck(164, 242, 1.4, turn=3),
    ]


def patrol():
    return [
        sky(DRY),
        peaks(160, 90, DRY.far, 5),
        house(130, 176, 1),
        block(30, 186, 1.4, CLAY, 4),
        house(214, 186, 1.7, "#dca98a"),
        palm(164, 178, 1.3),
        ground(176, DRY.middle),
        person(212, 198, 0.6, ORANGE, waving=True, flip=True),
        soldier(44, 226, 1.2, walking=True, skin=SKINS[1]),
        soldier(100, 236, 1.4, walking=True, skin=SKINS[2]),
        soldier(166, 248, 1.6, walking=True),
    ]


def checkpoint():
    return [
        land(DAY._replace(middle="#b5b77f", near="#a39f68"), 134, 1, mountains=64),
        road(134, x=140),
        watchtower(36, 196, 1.6),
        line("M76 226V190M214 226V196", STEEL, 7),
        line("M64 192H232", PAPER, 9),
        line("M72 192H232", RED, 9, stroke_dasharray="18", stroke_linecap="butt"),
        soldier(226, 250, 1.4, flip=True),
        sandbags(38, 248, 1.2),
    ]


def garrison():
    stone = "#d3ac7a"

    def battlements(left, top, width, color):
        return [
            rect(left, top, width, 206 - top, color),
            [rect(x, top - 9, 10, 10, color) for x in range(left, left + width, 17)],
        ]

    return [
        land(SUNSET._replace(zenith="#7f8fc0"), 186, 6, sun(128, 110, 24)),
        flag(50, 100, 1),
        battlements(56, 142, 146, darker(stone, 0.14)),
        [[battlements(x, 104, 44, stone), rect(x + 18, 122, 8, 18, WOOD, 4)] for x in (26, 186)],
        path("M106 206V178a22 22 0 0 1 44 0V206Z", "#4a3024"),
        ground(204, "#9c7454"),
        path("M106 204H150L184 256H72Z", "#c7a072"),
        soldier(88, 226, 0.85),
        soldier(168, 226, 0.85, flip=True),
    ]


def insurgent_camp():
    return [
        land(NIGHT, 170, 5, [stars(), moon(206, 42)], 100),
        ellipse(128, 222, 120, 38, glow("#f09a4a", 0.55)),
        flag(106, 190, 1.4, RED, GREY),
        tent(52, 200, 1.3, "#8a7a5c"),
        tent(206, 196, 1.1, "#7a6c54", flip=True),
        fire(130, 230, 0.9),
        line("M114 234L146 228M114 228L146 234", WOOD, 5),
        insurgent(72, 244, 1.2),
        insurgent(184, 242, 1.2, flip=True),
        crate(230, 246, 0.9, OLIVE),
    ]


def ambush():
    return [
        land(NOON._replace(zenith="#d98f5c"), 160, 8, mountains=90),
        path("M256 176Q170 186 90 256H230Q236 220 256 206Z", "#ecd2a0"),
        truck(196, 218, 0.8, flip=True, turn=-14),
        burst(146, 222, 22),
        path("M0 138L62 134 104 150 96 190 110 214 84 256H0Z", "#7d4e36"),
        path("M104 150L96 190 110 214 84 256H50L72 190Z", "#5f3a2b"),
        insurgent(26, 140, 1.2),
        insurgent(66, 142, 1.3),
        rock(88, 152, 1.1, "#93603f"),
    ]


def minefield():
    def mine(x, y, scale):
        return at(
            x,
            y,
            ellipse(0, 2, 24, 6, WOOD, opacity=0.5),
            rect(-17, -9, 34, 11, STEEL, 4),
            ellipse(0, -9, 17, 5, OLIVE),
            rect(-4, -14, 8, 5, RED, 2),
            scale=scale,
        )

    return [
        land(STORM._replace(horizon="#d9d5b8", middle="#8f9468", near="#a39468"), 140, 2, mountains=50),
        line("M14 190V140M134 184V140M240 190V140", WOOD, 4),
        line("M0 150Q70 160 134 148 190 160 256 148M0 170Q70 180 134 166 190 178 256 168", STEEL, 1.4),
        specks([(x, 152) for x in range(28, 256, 24)], STEEL, 1.2, "l5 6m0 -6l-5 6"),
        at(
            76,
            230,
            line("M0 0V-90", WOOD, 7),
            path("M0 -160L50 -74H-50Z", RED, stroke=PAPER, stroke_width=5),
            glyph("skull", 0, -104, 46),
            turn=-5,
        ),
        mine(212, 202, 0.8),
        mine(160, 234, 1.4),
        tufts(200, OLIVE),
    ]


def ruins():
    wall = "#54424a"
    return [
        sky(BLAZE._replace(zenith="#5c4a55", horizon="#f0a868")),
        skyline(200, 90, "#a5705f", 9),
        smoke(150, 170, 1.3, "#463a42"),
        fire(140, 208, 1.2),
        path("M14 214V70H52L60 92 76 86 84 124 104 132V214Z", wall),
        path("M166 214V150L184 140 190 112 208 120 220 96H246V214Z", darker(wall)),
        [
            rect(x, y, 12, 17, "#e8955f")
            for x, y in [
                (26, 88),
                (26, 124),
                (54, 124),
                (26, 160),
                (54, 160),
                (80, 160),
                (222, 124),
                (222, 160),
                (192, 160),
            ]
        ],
        ground(208, BLAZE.near),
        [rock(x, y, size, wall) for x, y, size in [(106, 220, 1.1), (36, 236, 0.8), (226, 226, 1)]],
        pickup(164, 246, 0.9, "#6b5458", turn=-6),
    ]


def recruits():
    ranks = [(186, 0.8, range(84, 256, 28)), (214, 1.05, range(100, 256, 36)), (248, 1.35, range(118, 256, 48))]
    return [
        land(DAY._replace(near="#bfa97a"), 130, 4, cloud(200, 40), 56),
        tent(200, 142, 0.8, OLIVE),
        tent(132, 140, 0.7, OLIVE),
        flag(22, 180, 2.2),
        [soldier(x, y, scale, flip=True, skin=SKINS[x % 7 % 4]) for y, scale, places in ranks for x in places],
        person(44, 246, 1.5, darker(OLIVE), skin=SKINS[1], holding=rect(8, -42, 11, 15, PAPER, 1)),
    ]


def ceasefire():
    return [
        land(DAWN, 180, 1, sun(128, 150, 36), mountains=0),
        glyph("dove", 128, 60, 72),
        flag(24, 214, 1.4, GREEN),
        flag(232, 214, 1.4, RED, flip=True),
        person(104, 238, 1.8, OLIVE, "helmet", holding=[]),
        person(152, 238, 1.8, "#4a4038", "mask", SKINS[3], flip=True, holding=[]),
        glyph("rifle", 52, 242, 50, INK, turn=8),
        glyph("rifle", 206, 242, 50, INK, turn=-8, flip=True),
    ]
