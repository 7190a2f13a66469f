"""The portraits of the governors, drawn around the middle of the face."""

from drawings.palette import AMBER, BLUE, GREEN, GREY, INK, NAVY, OLIVE, PAPER, RED, SAND, TEAL, WHITE, darker, lighter
from resources.glyphs import glyph
from resources.svg import at, circle, document, ellipse, gradient, line, mirrored, path, polar, rect

FAIR, ROSY, TAN, BRONZE, DEEP = "#f0c7a4", "#e8b194", "#d29c6e", "#b27a50", "#7d5036"
BLACK_HAIR = "#24201f"
SLIM = "M-39 -18C-39 -66 39 -66 39 -18 39 18 24 50 0 50S-39 18 -39 -18Z"
BROAD = "M-42 -18C-42 -68 42 -68 42 -18V12C42 36 22 52 0 52S-42 36 -42 12Z"


def portrait(backdrop, *parts):
    return document(
        256,
        256,
        rect(0, 0, 256, 256, gradient(lighter(backdrop, 0.12), darker(backdrop, 0.25))),
        circle(128, 122, 104, WHITE, opacity=0.13),
        at(128, 116, parts, scale=1.12),
    )


def torso(skin, coat, width=92):
    shoulders = f"M0 60H26L{width - 24} 76Q{width} 84 {width + 3} 126H0Z"
    return [
        path(shoulders, darker(coat, 0.12)),
        at(0, 0, path(shoulders, coat), rect(-1, 60, 2, 66, coat), flip=True),
        path("M-18 30V62L0 84 18 62V30Z", skin),
        path("M-18 30V50Q0 68 18 56V30Z", darker(skin, 0.22)),
    ]


def suit(skin, coat, shirt=PAPER, tie=None, width=92):
    return [
        torso(skin, coat, width),
        path("M-19 58L0 74 19 58 28 64 8 126H-8L-28 64Z", shirt),
        path("M-7 76L0 72 7 76 4 85 8 126H-8L-4 85Z", tie) if tie else path("M-15 60L0 90 15 60Z", skin),
        mirrored(
            path("M18 54L2 73 13 85 27 63Z", lighter(shirt, 0.5)),
            path("M26 60L44 68 42 86 33 89 39 97 14 126H4Z", darker(coat, 0.28)),
        ),
    ]


def head(skin, shape=SLIM):
    ear = 42 if shape == BROAD else 39
    shade = darker(skin, 0.16)
    return [
        mirrored(ellipse(ear, 2, 7, 11, darker(skin, 0.08)), ellipse(ear + 1, 2, 3, 6, darker(skin, 0.2))),
        path(shape, shade),
        at(-2, -0.5, path(shape, skin), scale=0.95),
        mirrored(ellipse(23, 16, 9, 6, RED, opacity=0.1)),
        path("M2 -4Q4 8 8 15 6 21 -5 18 3 15 2 -4Z", darker(skin, 0.24)),
    ]


def eyes(brow, frown=0, weight=3.5, glance=0):
    """A frown above zero draws the brows down towards the nose."""
    return [
        mirrored(path("M9 -3Q17 -11 25 -3 17 3 9 -3Z", WHITE)),
        [[circle(x + glance, -3.5, 3.6, "#2b1d17"), circle(x + glance - 1, -4.5, 1, WHITE)] for x in (-17, 17)],
        mirrored(
            line("M9 -3Q17 -11 25.5 -3.5", "#2b1d17", 1.8),
            line(f"M8 {frown - 15}Q18 {-19 + frown / 3:.1f} 28 {-15 - frown / 3:.1f}", brow, weight),
        ),
    ]


def mouth(smile=5, color="#7c3a30", width=2.6):
    return line(f"M-11 30Q0 {30 + smile} 11 30", color, width)


def lips(color):
    return [path("M-12 29Q-4 25 0 28 4 25 12 29 0 44 -12 29Z", color), path("M-9 30Q0 32 9 30 0 36 -9 30Z", WHITE)]


def spectacles(color, rounding):
    lens = rect(5, -13, 26, 21, WHITE, rounding, fill_opacity=0.16, stroke=color, stroke_width=2.6)
    return mirrored(lens, line("M0 -6L5 -5M31 -6L39 -8", color, 2.6))


def moustache(color):
    return mirrored(path("M0 20Q12 17 18 24T28 27Q20 38 0 27Z", color))


def civil_servant():
    hair = "#4b3425"
    return portrait(
        "#3f9c96",
        suit(TAN, "#5d6b78", tie=TEAL),
        rect(46, 98, 24, 17, PAPER, 2),
        rect(46, 98, 24, 5, TEAL, 2),
        head(TAN),
        path("M-39 0Q-52 -46 -26 -54 -4 -72 26 -58 50 -50 39 0L34 -24 24 -37Q-6 -26 -24 -38L-34 -24Z", hair),
        line("M-22 -48Q0 -60 24 -50", lighter(hair, 0.15), 3),
        eyes(hair, -2),
        spectacles("#2c3338", 5),
        mouth(8),
    )


def economist():
    return portrait(
        "#d9a441",
        [circle(*polar(0, -20, 42, angle), 21, BLACK_HAIR) for angle in range(150, 391, 24)],
        suit(DEEP, "#2f6f73", shirt="#f3e2c0"),
        line("M-14 66Q0 90 14 66", AMBER, 2),
        head(DEEP),
        [circle(*polar(0, -10, 41, angle), 12, BLACK_HAIR) for angle in range(206, 340, 18)],
        mirrored(circle(41, 20, 7, "none", stroke=AMBER, stroke_width=2.5)),
        eyes(BLACK_HAIR, -2, 2.6),
        spectacles("#f0d9a8", 11),
        lips("#8f2f35"),
    )


def general():
    uniform, hair = "#56633f", "#d5d6d2"
    ribbons = [RED, AMBER, BLUE, PAPER, GREEN, RED]
    return portrait(
        "#7f9bb0",
        suit(ROSY, uniform, "#cdbf94", darker(uniform, 0.4), 100),
        mirrored(line("M50 72L80 82", AMBER, 9), glyph("bi:star-fill", 34, 76, 11, AMBER)),
        [rect(44 + place % 3 * 11, 102 + place // 3 * 7, 10, 6, color) for place, color in enumerate(ribbons)],
        head(ROSY, BROAD),
        mirrored(path("M42 -30V2L36 -6 33 -30Z", hair), line("M12 5Q18 8 25 4", darker(ROSY), 1.4)),
        eyes(darker(hair, 0.15), 5, 5),
        line("M-9 37Q0 34 9 37", "#7c3a30", 2.4),
        moustache(lighter(hair, 0.4)),
        path("M-43 -40L-60 -60Q0 -104 60 -60L43 -40Z", uniform),
        path("M-43 -46Q0 -56 43 -46V-30H-43Z", "#9c332d"),
        path("M-45 -31Q0 -42 45 -31 36 -18 0 -19 -36 -18 -45 -31Z", INK),
        line("M-42 -33Q0 -42 42 -33", AMBER, 2.6),
        glyph("bi:star-fill", 0, -63, 22, AMBER),
    )


def banker():
    hair = "#8b8580"
    return portrait(
        "#4c9468",
        suit(FAIR, "#26344f", tie=PAPER, width=102),
        mirrored(line("M44 90V126M56 74V126M68 78V126M80 82V126M92 96V126", WHITE, 0.8, opacity=0.25)),
        mirrored(path("M0 77L17 69V86Z", "#a8322f")),
        circle(0, 78, 4.5, "#7f2424"),
        path("M52 108L59 96 64 103 69 98 73 108Z", PAPER),
        head(FAIR, BROAD),
        mirrored(path("M41 -4Q54 -26 35 -44 38 -30 34 -20Z", hair)),
        line("M-24 -42Q-16 -49 -6 -49", WHITE, 4, opacity=0.45),
        line("M-14 -30Q0 -33 14 -30M-10 44Q0 48 10 44", darker(FAIR, 0.16), 1.6),
        eyes(hair, -3),
        circle(17, -3, 13, WHITE, fill_opacity=0.2, stroke="#b98a25", stroke_width=2.4),
        line("M29 3Q42 50 50 92", "#d9a93a", 1.4),
        mouth(9),
        mirrored(path("M1 22Q10 19 15 24 21 26 24 19 22 32 1 26Z", darker(hair, 0.3))),
    )


def smuggler():
    hat, hair = "#54402f", "#2e211b"
    return portrait(
        "#73609e",
        path("M-40 -26Q-56 20 -40 46H40Q56 20 40 -26Z", hair),
        suit(TAN, "#7b4e2d", shirt="#c9bda4"),
        path("M-24 54Q0 72 24 54L26 66 2 98 -26 66Z", "#b8433a"),
        line("M-16 68Q0 78 16 68", darker(RED, 0.35), 2),
        head(TAN),
        path("M-35 10Q-26 26 -14 23 0 19 14 23 26 26 35 10 26 50 0 50T-35 10Z", hair, opacity=0.3),
        eyes(hair, 3, glance=3),
        path("M-12 31Q4 33 15 25 8 42 -12 31Z", WHITE, stroke="#6a3328", stroke_width=1.6),
        rect(4, 30, 4.5, 5, AMBER),
        line("M-28 4L-22 18", lighter(ROSY, 0.2), 2),
        circle(41, 15, 4.5, "none", stroke=AMBER, stroke_width=2),
        at(
            0,
            -32,
            path("M-40 0L-33 -38Q-16 -50 0 -41 16 -50 33 -38L40 0Z", hat),
            path("M-38 -15Q0 -8 38 -15L40 0H-40Z", INK),
            path("M-72 0Q-60 -10 -40 -6 0 2 40 -6 60 -10 72 0 40 13 0 12T-72 0Z", lighter(hat, 0.1)),
            turn=-7,
        ),
    )


def warlord():
    beard, fur = "#2f2a28", "#b9a486"
    return portrait(
        "#b5523f",
        torso(BRONZE, "#4a4636", 104),
        line("M-52 80L44 134", "#5b3a22", 20),
        [at(-40 + 13 * step, 87 + 7.3 * step, line("M0 -9V9", AMBER, 6), turn=29) for step in range(6)],
        mirrored([circle(x, y, 15, fur) for x, y in [(32, 60), (48, 66), (64, 72), (80, 80), (92, 92)]]),
        mirrored(line("M44 64l4 8M62 70l3 8M80 78l2 8", darker(fur), 2)),
        head(BRONZE, BROAD),
        path("M-42 -6Q-36 18 -20 21 0 15 20 21 36 18 42 -6 52 50 22 70L0 86 -22 70Q-52 50 -42 -6Z", beard),
        line("M-8 50L-4 72M8 50L4 72M-24 42L-17 60M24 42L17 60", GREY, 2, opacity=0.7),
        path("M-11 34Q0 27 11 34 0 37 -11 34Z", "#b06a55"),
        eyes(beard, 7, 5.5),
        line("M20 -26L15 14", lighter(BRONZE, 0.35), 2.4),
        line("M-41 -26L42 4", INK, 3),
        path("M6 -10L29 -3Q27 10 16 8T6 -10Z", INK),
        path("M6 -10Q18 -15 29 -3Z", INK),
        path("M-45 -28Q-52 -74 0 -76T45 -28Q0 -38 -45 -28Z", "#5e5040"),
        [circle(x, -39 + x * x / 260, 12, fur) for x in range(-40, 41, 10)],
    )


def tank_commander():
    leather, hair = "#4a3a2d", "#b5562c"
    goggle = rect(4, -56, 30, 22, "#9fd6dc", 10, stroke="#c9b98f", stroke_width=4)
    return portrait(
        "#c2a670",
        suit(FAIR, OLIVE, shirt="#39412c"),
        glyph("tank", -60, 106, 26, SAND),
        glyph("rank", 62, 106, 18, AMBER),
        path("M-48 26V-22C-48 -84 48 -84 48 -22V26Z", leather),
        [ellipse(-36 - step, 36 + 12 * step, 9 - step * 0.7, 9, darker(hair, step % 2 * 0.15)) for step in range(5)],
        head(FAIR),
        path("M-38 -8Q-36 -36 0 -36T38 -8Q30 -26 14 -29 -14 -18 -30 -22Z", hair),
        path("M-46 -14Q-50 -68 0 -68T46 -14Q38 -36 0 -36T-46 -14Z", leather),
        mirrored(
            line("M10 -67V-56M26 -62V-54", lighter(leather), 7),
            line("M0 -45H30L45 -34", INK, 6),
            goggle,
            line("M12 -42L18 -50", WHITE, 2.5, opacity=0.8),
            rect(37, -14, 17, 36, darker(leather, 0.35), 8),
        ),
        eyes(darker(hair), 4, 3),
        mirrored([circle(x, y, 1, hair) for x, y in [(16, 10), (22, 12), (27, 8)]]),
        line("M-10 31Q2 36 12 28", "#a8483f", 3.2),
        line("M47 18Q44 38 24 38", INK, 2.5),
        ellipse(23, 38, 5, 4, INK),
    )


def development_director():
    return portrait(
        "#4f9bd0",
        path("M-42 -30Q-58 30 -46 62H46Q58 30 42 -30Z", BLACK_HAIR),
        torso(BRONZE, "#e9eef0"),
        mirrored(
            path("M28 61L60 73 66 126H12Z", "#ee7d2b"),
            path("M40 66L50 69 48 126H37Z", "#f5efc8"),
            path("M18 55L1 82 16 88 28 63Z", WHITE),
        ),
        at(74, 104, rect(-9, -48, 18, 80, NAVY, 3), ellipse(0, -47, 9, 4, PAPER), rect(-9, -16, 18, 4, PAPER), turn=14),
        head(BRONZE),
        path("M-40 8Q-46 -40 0 -42T40 8Q36 -20 8 -32 -26 -24 -34 -12Z", BLACK_HAIR),
        eyes(BLACK_HAIR, -1, 2.8),
        lips("#a63f45"),
        path("M-45 -34Q-46 -78 0 -78T45 -34Z", "#f5c431"),
        path("M14 -77Q46 -70 45 -34H28Q30 -62 14 -77Z", "#dba622"),
        rect(-8, -82, 16, 42, "#ffd95c", 5),
        path("M-53 -30Q-52 -38 -44 -38 0 -44 44 -38 52 -38 53 -30 0 -34 -53 -30Z", "#dba622"),
    )


def billionaire():
    hair = "#e7e3da"
    return portrait(
        "#35426b",
        suit(TAN, "#efe9dc", shirt="#7a3f8f"),
        line("M-15 62Q0 104 15 62", AMBER, 3),
        glyph("bi:gem", 0, 92, 16, AMBER),
        path("M52 108L59 95 64 103 70 98 73 108Z", "#7a3f8f"),
        head(TAN),
        path("M-39 0Q-50 -36 -36 -50 -34 -74 0 -72 44 -80 44 -44 46 -20 39 0L33 -30Q0 -44 -33 -30Z", hair),
        line("M-26 -44Q-16 -62 8 -63M-6 -45Q6 -58 30 -58M16 -43Q24 -50 36 -48", darker(hair, 0.18), 2),
        mirrored(
            line("M9 -20Q18 -24 28 -20", darker(hair, 0.35), 3),
            path("M4 -12H33Q36 11 21 10T4 -12Z", gradient(INK, "#6b4a7a"), stroke=AMBER, stroke_width=2),
            line("M0 -11H5M33 -10L39 -9", AMBER, 2),
        ),
        [line(f"M{x} 1l7 -9", WHITE, 2, opacity=0.5) for x in (-25, 15)],
        path("M-17 26Q0 31 17 26 12 41 0 41T-17 26Z", WHITE, stroke="#8a4a38", stroke_width=1.6),
    )


GOVERNORS = {
    "banker": banker,
    "billionaire": billionaire,
    "civilservant": civil_servant,
    "economist": economist,
    "general": general,
    "projectmanager": development_director,
    "smuggler": smuggler,
    "tankcommander": tank_commander,
    "warlord": warlord,
}


def pictures():
    for name, draw in GOVERNORS.items():
        yield f"governors/governor_{name}", draw()
