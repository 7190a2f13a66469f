"""Government, money and public opinion."""

from drawings.palette import (
    AMBER, BROWN, GREEN, GREY, INK, MINT, NAVY, ORANGE, PAPER, RED, SLATE, TEAL, WHITE, darker, lighter,
)
from drawings.props import LAMP, SKINS, WOOD, crowd, flag, person
from drawings.scenery import DAY, DRY, SIDE, SUNSET, cloud, ground, land, sky, skyline
from resources.glyphs import glyph
from resources.svg import at, circle, ellipse, glow, gradient, line, mirrored, mix, path, rect


def _room(wall, desk, top=184):
    return [
        rect(0, 0, SIDE, SIDE, wall),
        circle(128, 100, 150, glow(WHITE, 0.25)),
        ground(top, desk),
        rect(0, top, SIDE, 4, lighter(desk)),
    ]


def _desk(color):
    """Seen from above."""
    return [
        rect(0, 0, SIDE, SIDE, gradient(lighter(color, 0.08), darker(color))),
        line("M0 52H256M0 116H256M0 180H256M0 244H256", darker(color, 0.3), 1.5),
    ]


def _sheet(x, y, width, height, turn, *content, color=PAPER):
    left, top = -width // 2, -height // 2
    return at(
        x,
        y,
        rect(left + 4, top + 5, width, height, INK, opacity=0.25),
        rect(left, top, width, height, color),
        content,
        turn=turn,
    )


def _writing(x, y, width, rows):
    return line("".join(f"M{x} {y + 10 * row}h{width - row % 3 * 7}" for row in range(rows)), "#a9aca6", 3)


def _coins(x, y, count):
    return [
        rect(x - 16 + coin % 3, y - 7 * coin - 7, 32, 7, AMBER, 3, stroke=darker(AMBER, 0.3)) for coin in range(count)
    ]


def _coffee(x, y):
    return [
        circle(x + 3, y + 4, 24, INK, opacity=0.25),
        circle(x, y, 24, "#dfe3e0"),
        line(f"M{x} {y}l20 14", WHITE, 7),
        circle(x, y, 17, WHITE),
        circle(x, y, 13, "#4a2c1c"),
    ]


def unflag():
    """The flag of the mission: a dove under three stars."""
    cloth = "M52 44C100 22 140 66 226 40V148C140 174 100 130 52 152Z"
    return [
        land(DRY._replace(zenith="#8cc6d9"), 212, 3, [cloud(222, 26, 0.6), cloud(14, 110, 0.7)], 54),
        path(cloth, gradient(TEAL, lighter(TEAL, 0.14), darker(TEAL, 0.16), lighter(TEAL, 0.06), across=True)),
        line("M54 143C100 121 140 165 225 139", PAPER, 4, stroke_linecap="butt"),
        glyph("dove", 128, 94, 76, PAPER),
        [glyph("bi:star-fill", x, y, 17, AMBER) for x, y in [(186, 72), (198, 93), (186, 114)]],
        line("M49 256V32", "#e9e6dd", 6),
        line("M51 256V34", GREY, 2),
        circle(49, 27, 7, AMBER),
    ]


def parliament():
    return [
        sky(DAY),
        cloud(44, 64),
        cloud(216, 84, 0.8),
        flag(128, 56, 0.7),
        path("M86 104A42 50 0 0 1 170 104Z", gradient(MINT, TEAL, across=True)),
        rect(80, 100, 96, 20, "#e2dac8"),
        rect(16, 146, 224, 62, "#cfc5b0"),
        rect(62, 140, 132, 68, "#8f8777"),
        [rect(x, 140, 11, 68, PAPER) for x in range(62, 190, 24)],
        [rect(x, 162, 10, 26, SLATE, 4) for x in (24, 42, 204, 222)],
        path("M52 144V136L128 106 204 136V144Z", PAPER),
        circle(128, 127, 7, AMBER),
        ground(208, DAY.near),
        path("M56 208H200L232 256H24Z", "#ddd5c3"),
        line("M52 216H204M44 227H212M35 241H221", "#b5ac98", 2),
    ]


def election():
    return [
        _room("#5f8fc0", WOOD, 214),
        line("M0 14Q128 54 256 14", PAPER, 1.2),
        [
            at(x, 34 - (x - 128) ** 2 / 820, path("M-10 0H10L0 22Z", [AMBER, PAPER, TEAL][x % 3]), turn=(128 - x) / 8)
            for x in range(16, 256, 28)
        ],
        path("M56 152L76 128H180L200 152Z", "#ddd5c3"),
        rect(92, 137, 72, 7, INK, 3),
        _sheet(128, 104, 52, 68, 8, glyph("tick", 0, 2, 40, GREEN), color=WHITE),
        line("M262 50L192 72", NAVY, 30),
        line("M186 74L164 80", SKINS[3], 24),
        line("M166 84L144 90", SKINS[3], 10),
        rect(56, 152, 144, 82, PAPER),
        circle(128, 193, 26, TEAL),
        glyph("dove", 128, 193, 36),
    ]


def protest():
    def placard(x, y, turn, color, symbol):
        return at(
            x, y, line("M0 0V80", WOOD, 4), rect(-30, -22, 60, 44, color, 3), glyph(symbol, 0, 0, 38, INK), turn=turn
        )

    return [
        sky(SUNSET),
        skyline(200, 120, SUNSET.far, 7),
        ground(196, SUNSET.middle),
        placard(52, 104, -10, PAPER, "bi:peace"),
        placard(130, 76, 4, AMBER, "bi:megaphone-fill"),
        placard(206, 110, 12, PAPER, "mdi:scale-balance"),
        crowd([(x, 226) for x in range(4, 256, 34)], 1.3, waving=True),
        crowd([(x, 290 + x % 9) for x in range(236, 0, -52)], 1.8, waving=True),
    ]


def speech():
    return [
        rect(0, 0, SIDE, SIDE, "#7a2c35"),
        line("".join(f"M{x} 0V200" for x in range(10, 256, 26)), "#63222c", 9),
        ground(196, WOOD),
        path("M108 0H148L204 206H52Z", LAMP, opacity=0.22),
        flag(24, 200, 1.8, pole=AMBER),
        flag(232, 200, 1.8, pole=AMBER, flip=True),
        person(128, 204, 2.3, NAVY, holding=[path("M-4 -46H4L0 -34Z", PAPER), line("M0 -45V-37", RED, 1.6)]),
        path("M92 134H164L156 210H100Z", "#b98a52"),
        rect(88, 130, 80, 8, "#d3a76c", 2),
        line("M106 130L114 112", INK, 2.5),
        circle(128, 166, 16, TEAL),
        glyph("dove", 128, 166, 22),
        [[circle(x, 228 + x % 7, 14, INK), ellipse(x, 264, 24, 22, INK)] for x in range(12, 256, 39)],
    ]


def treaty():
    return [
        _desk("#7d5236"),
        _sheet(
            118,
            128,
            150,
            196,
            -6,
            glyph("dove", 0, -66, 44, TEAL),
            _writing(-54, -32, 108, 7),
            line("M-56 64q8 -26 12 -6t10 -6 10 2 16 -4", NAVY, 2),
            path("M30 66L22 104 34 98 40 106 44 70 52 102 58 94 66 96 50 62Z", darker(RED)),
            circle(40, 62, 17, RED),
            glyph("bi:star-fill", 40, 62, 20, lighter(RED, 0.35)),
        ),
        at(
            212,
            140,
            rect(-6, -66, 12, 100, INK, 5),
            rect(-6, -30, 12, 5, AMBER),
            path("M-6 32H6L0 56Z", AMBER),
            turn=18,
        ),
    ]


def corruption():
    notes = (
        [rect(x, y, 42, 22, "#86b97a", stroke="#3f7347", stroke_width=1.5), circle(x + 21, y + 11, 6, "#3f7347")]
        for y in (146, 160)
        for x in (62, 107, 152)
    )
    return [
        _room("#22303a", "#4a3327", 196),
        path("M112 34H144L236 200H20Z", LAMP, opacity=0.2),
        line("M128 0V20", INK, 3),
        circle(128, 38, 9, LAMP),
        path("M100 38Q104 14 128 14T156 38Z", TEAL),
        rect(54, 92, 148, 86, "#5b3a22", 8),
        rect(62, 100, 132, 70, "#8a2f35", 4),
        notes,
        rect(48, 178, 160, 38, "#7b4e2d", 6),
        line("M110 196V206H146V196", INK, 4),
        [rect(x, 178, 12, 12, AMBER) for x in (70, 174)],
        _coins(226, 240, 5),
        _coins(34, 244, 3),
    ]


def headlines():
    return [
        _desk("#3f7f86"),
        _sheet(126, 138, 170, 190, 7, color="#d9d4c7"),
        _sheet(
            120,
            132,
            170,
            190,
            -5,
            glyph("mdi:earth", -60, -74, 26, INK),
            line("M-38 -74H70", INK, 13, stroke_linecap="butt", stroke_dasharray="16 3 10 3 22 8"),
            line("M-72 -56H72", INK, 1.5),
            line("M-72 -40H72", RED, 14, stroke_linecap="butt", stroke_dasharray="38 6 58 6"),
            rect(-72, -24, 80, 66, "#a9c4c9"),
            glyph("mdi:bank", -32, 12, 62, SLATE),
            _writing(18, -21, 54, 11),
            _writing(-71, 54, 78, 4),
        ),
        _coffee(220, 220),
    ]


def strategy():
    return [
        _desk("#4a3a30"),
        _sheet(
            128,
            126,
            216,
            190,
            -4,
            path("M-108 -95H-10Q-30 -50 -4 -20T-30 40 -40 95H-108Z", "#bfd0a0"),
            path("M108 -95V10Q60 20 44 -20T30 -95Z", "#e6b09c"),
            line("M-108 50Q-50 20 0 52T108 56", "#7fb5cc", 6),
            line("M-36 -95V95M36 -95V95M-108 0H108", INK, 1, opacity=0.12),
            [glyph("mountains", x, y, 28, BROWN) for x, y in [(-70, -66), (8, -64), (70, 28)]],
            line("M-64 8Q-20 -44 40 -42M28 -54L42 -42 28 -30", darker(GREEN), 6),
            line("M-10 74Q56 50 66 -14", darker(GREEN), 4, stroke_dasharray="2 9"),
            circle(-70, 16, 15, darker(GREEN)),
            glyph("bi:star-fill", -70, 16, 20),
            circle(72, -44, 21, "none", stroke=RED, stroke_width=3.5),
            glyph("cross", 72, -44, 34, RED),
            color="#efe2c0",
        ),
        circle(44, 218, 26, AMBER),
        circle(44, 218, 21, PAPER),
        at(44, 218, path("M-6 0L0 -18 6 0Z", RED), path("M-6 0L0 18 6 0Z", SLATE), turn=30),
    ]


def justice():
    pan = [line("M62 -108L40 -52M62 -108L84 -52", AMBER, 1.6), path("M36 -52H88Q82 -34 62 -34T36 -52Z", AMBER)]
    return [
        _room("#2f4a5c", "#6b4028", 196),
        [[rect(x, 0, 30, 196, "#43627a"), line(f"M{x + 10} 0V194M{x + 20} 0V194", "#2f4a5c", 2)] for x in (4, 222)],
        at(
            128,
            196,
            mirrored(pan, line("M0 -120Q34 -122 62 -108", AMBER, 6)),
            rect(-4, -134, 8, 130, darker(AMBER, 0.15)),
            circle(0, -138, 9, AMBER),
            path("M-36 6Q-30 -14 0 -16T36 6Z", AMBER),
        ),
        rect(158, 232, 64, 11, "#3a2216", 4),
        at(
            188,
            214,
            line("M0 0H-92", "#c08a52", 7),
            rect(-13, -20, 26, 38, "#a8703f", 5),
            rect(-13, -5, 26, 8, AMBER),
            turn=-12,
        ),
    ]


def economy():
    return [
        _room("#e6c98f", "#3f6f73", 206),
        rect(26, 26, 204, 150, PAPER, 6, stroke=SLATE, stroke_width=5),
        [
            rect(46 + 35 * place, 162 - height, 24, height, mix(MINT, TEAL, place / 4))
            for place, height in enumerate([24, 42, 36, 66, 92])
        ],
        line("M48 116L92 88 126 100 200 46M180 44L202 44 198 66", ORANGE, 6),
        _coins(148, 240, 3),
        _coins(184, 238, 6),
        _coins(220, 242, 9),
        glyph("money-bag", 56, 204, 92, "#b98a52", WOOD, 0.4),
    ]
