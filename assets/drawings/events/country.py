"""The land, its weather and its disasters."""

from drawings.palette import (
    AMBER, BROWN, GREY, INK, NAVY, ORANGE, PAPER, RED, SAND, SLATE, TEAL, WHITE, darker, lighter,
)
from drawings.props import (
    CLAY, LAMP, STEEL, WOOD, barrel, block, camel, cottage, crate, crowd, house, lattice, palm, person, pickup, pine,
    rock, sheep, tent, tree, truck,
)
from drawings.scenery import (
    BLAZE, DAWN, DAY, DRY, DUSK, FROST, MIST, NOON, STORM, SUNSET, Light, birds, cloud, fire, furrows, ground, hills,
    land, moon, peak, peaks, rain, scatter, sky, skyline, smoke, specks, stars, sun, tufts, water,
)
from resources.glyphs import glyph
from resources.svg import at, circle, ellipse, glow, gradient, line, path, polar, rect


def cave():
    stone = "#8a7460"
    return [
        land(DUSK, 170, behind=[stars(70), moon(220, 34)]),
        path("M0 230V110L30 84 52 44 112 28 160 52 186 96 228 122 256 176V230Z", stone),
        path("M112 28L160 52 186 96 228 122 256 176V230H170L162 120 132 84Z", darker(stone, 0.25)),
        line("M52 46L62 82 40 116M96 56L110 76M16 160L34 140M200 140L212 176", darker(stone, 0.35), 2),
        path("M52 222L60 154 84 114 122 102 158 122 180 166 186 222Z", darker(stone, 0.55)),
        path("M68 222L74 160 92 128 99 146 106 122 124 118 131 138 139 126 164 168 170 222Z", INK),
        ground(218, "#5d4d47"),
        fire(120, 220, 0.7),
        rock(40, 238, 1.4, stone),
        rock(204, 242, 1.1, darker(stone, 0.1)),
        crate(152, 221, 0.8),
    ]


def mountain_pass():
    return [
        sky(DAY),
        cloud(200, 44),
        peak(128, 170, 120, "#9db4c8", WHITE),
        peak(6, 220, 190, "#6f8799", WHITE),
        peak(262, 220, 170, "#7b91a0", WHITE),
        path("M0 214Q70 190 128 160 190 190 256 206V256H0Z", DAY.near),
        path("M126 161Q156 178 118 192 70 212 112 256H190Q104 214 138 198 172 178 130 161Z", SAND),
        [pine(x, y, size) for x, y, size in [(70, 206, 0.5), (190, 210, 0.6), (28, 250, 1.1), (226, 254, 1.2)]],
        pickup(132, 236, 0.6, RED),
    ]


def caravan():
    return [
        sky(NOON),
        sun(184, 70, 28),
        hills(150, 36, NOON.far, 1),
        hills(182, 34, NOON.middle, 2),
        path("M0 196Q110 184 256 214V256H0Z", NOON.near),
        path("M0 250Q120 214 256 232V256H0Z", darker(NOON.near, 0.15)),
        camel(44, 200, 0.9, "#6f4527"),
        camel(122, 206, 1.2, "#7d4e2b"),
        line("M164 148Q180 178 196 178", WOOD, 1),
        person(204, 214, 1, NAVY, "scarf", walking=True),
    ]


def oasis():
    return [
        land(DRY, 150, 2, sun(52, 48), mountains=0),
        ellipse(128, 208, 112, 32, "#8fae62"),
        ellipse(128, 210, 92, 22, gradient("#6fd0cf", "#2f96ad")),
        line("M90 206H126M140 218H170", WHITE, 2, opacity=0.6),
        tent(96, 178, 0.8, "#b5533c"),
        palm(176, 186, 1.7),
        palm(214, 200, 1.3, flip=True),
        palm(30, 204, 1.4),
        tufts(238, "#5f8445"),
    ]


def forest():
    rows = [(150, 0.8, MIST.far, 22), (190, 1.2, MIST.middle, 36)]
    return [
        sky(MIST),
        sun(128, 62, 22),
        [
            [[pine(x, base + x % 9, size, color) for x in range(0, 270, gap)], ground(base - 10, color)]
            for base, size, color, gap in rows
        ],
        hills(214, 10, MIST.near, 1),
        path("M122 206H134Q140 230 176 256H86Q126 230 122 206Z", "#c9c08f"),
        pine(26, 256, 2.8, "#1f5246"),
        pine(228, 262, 3.1, "#1f5246"),
        birds(90, 46),
    ]


def wildfire():
    return [
        land(BLAZE, 170, 3),
        smoke(70, 150, 1.3, "#33262b"),
        smoke(170, 150, 1.1, "#33262b"),
        [fire(x, 208, size) for x, size in [(24, 1.4), (222, 1.7), (84, 2.3), (156, 2)]],
        ground(204, BLAZE.near),
        [pine(x, y, size, "#21171d") for x, y, size in [(118, 226, 1.1), (48, 244, 1.7), (196, 250, 1.8)]],
        specks(scatter(2, 26, 0, 30, 256, 150), AMBER, 2.2),
    ]


def flood():
    return [
        land(STORM, 140, 1, [cloud(64, 70, 1.4, "#7d8e94"), cloud(190, 54, 1.6, "#6b7c83")], 50),
        cottage(60, 178, 1.5),
        cottage(176, 166, 1.1, CLAY),
        tree(232, 176, 1.1),
        water(158, "#6f8f8c"),
        person(128, 226, 0.9, ORANGE, waving=True),
        person(160, 230, 0.8, NAVY, "scarf"),
        path("M92 208Q144 218 198 206L184 230H106Z", "#b5533c"),
        line("M92 231q13 -6 26 0t26 0 26 0 26 0", "#c5d8d4", 3),
        rain(),
    ]


def drought():
    cracks = (
        "M0 200L38 194 62 210 108 200 140 216 196 204 256 214M38 194L50 178M108 200L118 180M196 204L184 182"
        "M62 210L44 236 0 240M44 236L70 256M140 216L128 240 70 244M128 240L150 256M196 204L216 236 256 244"
        "M216 236L170 244"
    )
    return [
        sky(Light("#ee9a4d", *NOON[1:])),
        sun(84, 76, 36),
        hills(168, 12, NOON.far, 1),
        ground(172, "#d6a468"),
        line(cracks, "#8f6038", 2),
        line("M186 200L182 140", "#543826", 9),
        line(
            "M182 146L160 112 162 88M183 140L204 108 226 98M160 112L140 104M204 108L200 80M184 166L212 148",
            "#543826",
            4,
        ),
        birds(130, 50, WOOD),
    ]


def earthquake():
    return [
        sky(Light("#a08f84", "#ecd9bd", *DRY[2:])),
        skyline(180, 90, "#bfae9c", 4),
        block(62, 198, 1.4, CLAY, 5, turn=-10),
        block(186, 200, 1.3, "#c9856a", 4, turn=13),
        line("M50 78L62 108 50 126 68 156M206 110L188 134 198 152", INK, 2.5),
        ground(188, "#8f7a66"),
        path("M124 188L136 204 118 218 142 234 128 256H84L108 236 94 218 122 204Z", INK),
        [rock(x, y, size, CLAY) for x, y, size in [(40, 210, 0.8), (168, 212, 0.6), (216, 234, 1), (62, 240, 0.5)]],
        cloud(110, 192, 1.2, "#e2d3bb"),
        cloud(232, 196, 1, "#e2d3bb"),
    ]


def volcano():
    return [
        sky(BLAZE),
        smoke(124, 104, 1.1, "#40323a"),
        fire(128, 112, 1.3),
        path("M-10 220Q74 170 104 100L120 106 136 102 152 100Q182 170 266 220V256H-10Z", "#4a3038"),
        path("M152 100Q182 170 266 220V256H162Q164 150 140 102Z", "#37252e"),
        line("M112 106Q110 128 96 144T78 182M128 108Q122 140 130 160T124 204M146 106Q148 130 162 150", "#ee6a2e", 7),
        line("M112 106Q110 128 96 144M128 108Q122 140 130 160M146 106Q147 120 152 132", AMBER, 3),
        line("M106 102Q128 112 150 102", AMBER, 6),
        specks(scatter(4, 16, 70, 40, 190, 96), AMBER, 3.5),
        hills(226, 18, BLAZE.near, 2),
        house(48, 240, 0.7, "#6b4a48", LAMP),
        palm(214, 250, 0.9, INK, INK),
    ]


def storm():
    return [
        land(STORM, 190, 2, mountains=60),
        circle(140, 120, 90, glow("#fff4cf", 0.4)),
        path("M138 54L108 124H130L112 196 168 106H142L166 54Z", "#fff0a8"),
        [
            cloud(x, y, size, color, 1)
            for x, y, size, color in [(40, 56, 2.4, "#46545e"), (216, 60, 2.4, "#46545e"), (132, 70, 2.6, "#2b373f")]
        ],
        cottage(52, 228, 0.9, GREY, STEEL, LAMP),
        tree(208, 236, 1.1, "#2f4f42", turn=-12),
        rain(),
    ]


def sandstorm():
    billows = [(10, 60, 62), (76, 84, 46), (112, 128, 40), (136, 172, 34), (30, 150, 76)]
    return [
        land(NOON, 186, 1, sun(206, 54), mountains=0),
        house(216, 204, 0.9),
        palm(176, 206, 1, turn=16),
        [[circle(x, y, size, "#c98a4b"), circle(x - 8, y + 8, size * 0.85, "#ad7140")] for x, y, size in billows],
        ground(206, NOON.near),
        specks(scatter(6, 20, 0, 60, 200, 240), "#f7dfae", 1.6, "q16 -5 34 -1", opacity=0.6),
        pickup(172, 240, 1),
    ]


def winter():
    return [
        sky(FROST),
        peaks(170, 110, FROST.far, 4, WHITE),
        hills(176, 20, FROST.middle, 1),
        hills(208, 12, FROST.near, 2),
        smoke(136, 160, 0.45, "#c3ced8"),
        rect(131, 158, 9, 16, SLATE),
        cottage(116, 222, 1.4, "#a8643f", WHITE, LAMP),
        [pine(x, y, size, "#4a7a78") for x, y, size in [(200, 214, 0.9), (34, 232, 1.4), (230, 244, 1.4)]],
        specks(scatter(1, 60, 0, 0, 256, 250), WHITE, 3),
    ]


def harvest():
    return [
        land(DAY, 136, 4, [sun(208, 40), cloud(64, 52)], 50),
        cottage(50, 150, 0.7),
        ground(150, "#e8bf58"),
        furrows(150, "#d4a33f"),
        ellipse(160, 204, 46, 5, INK, opacity=0.2),
        glyph("tractor", 160, 168, 96, RED, darker(RED, 0.55), 0.35),
        [glyph("mdi:barley", x, 226 + x % 14, 76, "#fbe29a", "#a87826", 0.3, turn=x % 17 - 8) for x in (14, 46, 80)],
    ]


def poppy_field():
    def bloom(x, y):
        petals = [circle(*polar(0, -16, 4, angle), 4.6, "#d8434f") for angle in range(0, 360, 72)]
        return at(x, y, line("M0 8Q2 -4 0 -14", "#2f5c40", 1.4), petals, circle(0, -16, 2.4, INK), scale=(y - 128) / 58)

    return [
        land(DAWN, 128, 5, sun(70, 84), 76),
        house(196, 146, 0.6),
        specks(scatter(2, 70, 0, 148, 256, 176), "#e0666c", 3.5),
        [bloom(x, y) for x, y in scatter(9, 26, 4, 172, 252, 262)],
    ]


def orchard():
    return [
        land(MIST._replace(middle="#a5c47c", near="#86b062"), 140, 2, cloud(190, 44), 56),
        [tree(x, 162, 0.6, fruit=ORANGE) for x in range(16, 256, 45)],
        tree(70, 226, 2.4, fruit=ORANGE),
        tree(214, 204, 1.4, "#5c9a52", ORANGE),
        person(148, 234, 1.2, NAVY, "scarf", waving=True, flip=True),
        [circle(x, 222, 5, ORANGE) for x in (178, 186, 194)],
        crate(186, 246, 1),
    ]


def herding():
    return [
        sky(DAWN),
        sun(190, 96, 24),
        peaks(160, 80, DAWN.far, 7, PAPER),
        path("M0 140Q120 146 256 176V256H0Z", "#93a86f"),
        path("M0 214Q130 176 256 190V256H0Z", "#73935a"),
        [
            sheep(x, y, (y - 110) / 95, flip=x % 3 == 0)
            for x, y in [(110, 170), (150, 182), (212, 204), (132, 216), (190, 242)]
        ],
        person(52, 230, 1.6, BROWN, holding=line("M14 0V-60q0 -7 6 -5", WOOD, 1.8)),
        tufts(232, "#4f7042"),
    ]


def bridge():
    arches = "".join(f"H{x}V186a30 34 0 0 1 60 0V214" for x in (18, 98, 178))
    return [
        land(DAY, 150, 6, cloud(52, 44), 96),
        water(186),
        path(f"M0 214{arches}H256V134H0Z", "#cdb48c"),
        line("".join(f"M{x} 186a32 36 0 0 1 64 0" for x in (16, 96, 176)), "#a58b66", 4),
        truck(150, 132, 0.8, TEAL, PAPER),
        rect(0, 130, 256, 8, "#8f7656"),
        rock(20, 258, 1.7),
        rock(236, 260, 1.3),
    ]


def dam():
    return [
        sky(DAY, 110),
        peaks(96, 64, DAY.far, 2, WHITE),
        water(92, "#3d9fc0"),
        path("M30 112Q128 132 226 112L196 222H60Z", gradient("#e4e0d5", "#aaa99f")),
        line("M30 112Q128 132 226 112", PAPER, 7),
        [[rect(x, 130, 18, 94, gradient("#6fc4dc", WHITE)), rect(x - 2, 126, 22, 8, SLATE)] for x in (90, 119, 148)],
        water(218, "#3d9fc0"),
        [cloud(x, 228, 0.8, opacity=1) for x in (100, 156, 128)],
        path("M0 76L34 98 52 160 74 226 56 256H0Z", "#7d8567"),
        path("M256 70L222 100 206 164 184 226 204 256H256Z", "#646e57"),
        pine(20, 180, 0.8),
        pine(234, 220, 0.9),
    ]


def oil_field():
    dark = "#2c1f30"
    return [
        land(SUNSET, 186, 1, sun(128, 142, 40), mountains=0),
        lattice(212, 204, 1.2, dark),
        fire(212, 84, 0.5),
        line("M76 220L98 136 120 220M84 190H112M52 150V206M152 130V220", dark, 4),
        line("M44 152L148 118", dark, 10),
        path("M138 100Q166 110 160 146L146 136Z", dark),
        circle(52, 204, 15, dark),
        ground(216, dark),
        barrel(186, 242, 1, ORANGE),
        barrel(208, 246, 1, TEAL),
    ]


def village():
    homes = [(150, 128, 0.7), (196, 138, 0.8), (108, 152, 0.8), (160, 170, 1), (224, 184, 1), (62, 192, 1.1)]
    return [
        sky(DRY),
        peaks(150, 100, "#b3b4bd", 3, WHITE),
        path("M0 196Q90 116 170 120T256 136V256H0Z", "#bf9a68"),
        [house(x, y, size, lighter(CLAY, x % 5 / 12)) for x, y, size in homes],
        hills(222, 16, "#8da35e", 2),
        tree(18, 222, 1.1),
        crowd([(124, 238), (150, 242)], 0.85, walking=True),
        sheep(196, 240, 0.9),
    ]
