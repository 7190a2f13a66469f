"""Daily life, and what is built for it."""

from drawings.palette import (
    AMBER, BLUE, BROWN, GREEN, GREY, INK, MINT, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SAND, SLATE, TEAL, WHITE,
)
from drawings.props import (
    CLAY, CLOTHES, GLASS, LAMP, STEEL, WOOD, block, crate, crowd, flag, house, lattice, person, pine, rock, tent, tree,
    truck, wheels,
)
from drawings.scenery import (
    DAWN, DAY, DRY, DUSK, MIST, NIGHT, Light, birds, cloud, ground, land, moon, peaks, road, scatter, sky, skyline,
    smoke, specks, stars, sun, water,
)
from resources.glyphs import glyph
from resources.svg import at, circle, ellipse, glow, line, mirrored, path, polar, rect, through


def city():
    return [
        sky(DUSK, 200),
        stars(70),
        moon(48, 42),
        skyline(200, 140, DUSK.far, 3),
        skyline(204, 110, DUSK.near, 8, LAMP),
        water(202, "#3a3f73"),
        specks(scatter(1, 18, 0, 208, 250, 246), LAMP, 1.8, "h12", opacity=0.6),
    ]


def _stall(x, color, goods):
    stripes = (
        path(f"M{left} -84h16v22a8 8 0 0 1 -16 0Z", PAPER if left % 32 else color) for left in range(-48, 48, 16)
    )
    heaps = (
        [circle(left + across, -28 - up, 4.5, good) for across, up in [(-8, 0), (0, 0), (8, 0), (-4, 7), (4, 7)]]
        for left, good in zip((-28, 0, 28), goods)
    )
    return at(x, 212, line("M-44 0V-80M44 0V-80", WOOD, 3), stripes, heaps, rect(-46, -26, 92, 26, "#a9784a"))


def market():
    return [
        sky(DRY),
        block(40, 190, 1.3, CLAY, 6),
        block(128, 190, 1.2, "#dca98a", 5, 4),
        block(216, 190, 1.3, "#efe0c2", 6),
        ground(188, DRY.middle),
        _stall(62, RED, [ORANGE, GREEN, AMBER]),
        _stall(194, TEAL, [PURPLE, RED, AMBER]),
        crowd([(110, 246), (146, 242), (26, 254)], 1.15),
    ]


def school():
    return [
        land(DAY, 170, 2, [sun(36, 36), cloud(204, 52)], mountains=0),
        block(122, 200, 1.5, "#f1d9a0", 2, 7, "#6fa9c0"),
        path("M34 138L56 112H96L126 82 156 112H200L222 138Z", "#b5533c"),
        circle(126, 114, 13, PAPER),
        line("M126 106V114L132 118", STEEL, 2),
        rect(110, 170, 26, 30, TEAL),
        path("M110 200H136L176 256H76Z", SAND),
        flag(16, 214, 1.3),
        crowd(
            [(72, 240), (112, 232), (150, 246), (192, 238)], 0.75, walking=True, holding=rect(-15, -43, 9, 16, RED, 3)
        ),
    ]


def hospital():
    def cross(x, y, size):
        return glyph("plus", x, y, size, TEAL, TEAL, 1.2)

    return [
        sky(DAY),
        cloud(216, 50),
        skyline(196, 90, DAY.far, 2),
        block(110, 200, 1.4, WHITE, 5, 7, "#79b8cc"),
        circle(114, 60, 25, WHITE),
        cross(114, 58, 40),
        rect(88, 170, 44, 30, SLATE),
        rect(80, 164, 60, 7, TEAL),
        ground(198, GREY),
        tree(18, 208, 1.1),
        rect(198, 191, 9, 6, BLUE, 2),
        truck(172, 244, 1.2, WHITE, PAPER, cross(-14, -31, 24)),
    ]


def well():
    return [
        land(DRY, 160, 4, sun(212, 44)),
        house(36, 178, 0.8),
        line("M72 200V108M144 200V108M72 128H156V140", WOOD, 5),
        path("M54 114L80 80H136L162 114Z", "#b5533c"),
        line("M108 128V152", STEEL, 1.5),
        path("M97 152H119L116 172H100Z", BLUE),
        rect(62, 186, 92, 46, "#a9a49a", 4),
        line("M62 202H154M62 217H154M86 188V202M130 188V202M108 202V217M84 217V231M132 217V231", "#7f7b74", 1.6),
        rect(58, 180, 100, 9, "#cbc6ba", 4),
        person(196, 240, 1.6, PURPLE, "scarf", flip=True, holding=ellipse(15, -24, 7, 9, "#c9703f")),
    ]


def construction():
    return [
        sky(DAWN),
        skyline(206, 100, DAWN.far, 6),
        block(150, 212, 1.3, "#d9cbb4", 2, 6),
        line("M92 158V108H208V158M92 132H208M130 108V158M170 108V158M92 158L130 132", "#a5482f", 4),
        lattice(48, 212, 1.7, "#e0a020"),
        line("M10 46H216L48 20ZM48 20V46", "#e0a020", 3.5),
        rect(8, 46, 20, 16, SLATE),
        line("M176 46V72L156 84M176 72L196 84", STEEL, 1.4),
        rect(144, 84, 64, 7, "#a5482f"),
        ground(210, "#b08f66"),
        person(96, 246, 1.1, ORANGE, "hardhat", waving=True),
        truck(196, 246, 0.9, AMBER, GREY),
    ]


def factory():
    return [
        sky(Light("#6f93a0", "#f0dfbd", *DAY[2:])),
        [
            [smoke(x + 8, top, 0.75, "#c9ccc9"), rect(x, top, 17, 130, "#9c4a38"), rect(x, top + 10, 17, 8, PAPER)]
            for x, top in [(164, 84), (202, 104)]
        ],
        path("M16 214V146L60 120V146L104 120V146L148 120V156H240V214Z", "#b9664a"),
        rect(148, 156, 92, 58, "#9c503c"),
        [rect(x, 160, 28, 18, LAMP) for x in (26, 68, 110)],
        rect(172, 176, 44, 38, STEEL),
        ground(212, "#6b7478"),
        truck(70, 244, 0.9, NAVY, PAPER),
        crate(188, 238, 0.9),
        crate(212, 238, 0.9),
    ]


def power_lines():
    def pylon(x, y, scale):
        return [
            lattice(x, y, scale, INK),
            at(x, y, line("M-24 -78H24L0 -88ZM-30 -58H30L0 -68Z", INK, 1.6), scale=scale),
        ]

    return [
        land(DUSK, 190, 3, stars(80), 50),
        pylon(206, 200, 0.8),
        pylon(72, 244, 2),
        line("M0 96Q14 96 24 88 110 150 187 138M120 88Q170 140 225 138L256 146M132 128Q180 162 230 154", INK, 1),
        house(164, 232, 0.8, DUSK.far, LAMP),
        house(216, 240, 0.9, DUSK.far, LAMP),
    ]


def wind_farm():
    def turbine(x, y, scale, angle):
        blades = [
            at(0, -100, path("M0 0Q9 -14 1 -56 -4 -20 0 0Z", WHITE), turn=angle + 120 * blade) for blade in range(3)
        ]
        return at(x, y, path("M-4 0L-2 -100H2L4 0Z", "#e8eeee"), blades, circle(0, -100, 4, GREY), scale=scale)

    return [
        land(DAY._replace(zenith="#3d93c9", horizon="#b5dfe6"), 186, 3, cloud(206, 44, 0.9), mountains=0),
        turbine(220, 190, 0.6, 50),
        turbine(164, 204, 0.85, 85),
        turbine(76, 232, 1.4, 15),
        [glyph("solar", x, 230, 44, NAVY, PAPER, 0.4) for x in (166, 214)],
    ]


def broadcast():
    waves = (
        line(f"M{reach} -{reach}q{reach * 0.8:.0f} {reach} 0 {2 * reach}", MINT, 3.5, opacity=1.2 - reach / 60)
        for reach in (16, 30, 44)
    )
    return [
        land(NIGHT, 200, 2, stars(160)),
        path("M20 256Q128 160 236 256Z", "#0f1e2c"),
        lattice(128, 214, 1.35, "#c9d6da"),
        at(128, 72, mirrored(waves), circle(0, 0, 20, glow(RED)), circle(0, 0, 6, "#ff7a66")),
        house(170, 232, 0.7, SLATE, LAMP),
    ]


def highway():
    return [
        sky(DRY),
        sun(128, 112, 22),
        peaks(140, 60, DRY.far, 8),
        ground(138, DRY.middle),
        road(138),
        line("M204 206V150M236 206V150", STEEL, 3),
        rect(192, 122, 56, 36, TEAL, 4, stroke=PAPER, stroke_width=2),
        glyph("up", 220, 140, 28),
        ellipse(92, 226, 28, 4, INK, opacity=0.3),
        rect(74, 184, 36, 30, STEEL, 6),
        glyph("bi:truck-front-fill", 92, 200, 64, ORANGE),
        rock(24, 190, 0.8, DRY.near),
    ]


def railway():
    def wagon(x, color):
        return at(x, 164, rect(0, -40, 54, 30, color, 2), wheels(11, 43, radius=5))

    return [
        land(MIST, 190, 5, sun(60, 54), 130),
        line("".join(f"M{x} 170V256M{x} 170l48 44M{x + 48} 170l-48 44h48" for x in range(-16, 256, 48)), WOOD, 3.5),
        [wagon(-8, ORANGE), wagon(50, NAVY), wagon(108, AMBER)],
        path("M166 156V118H214Q236 124 240 156Z", RED),
        path("M206 124H215Q225 128 229 138H206ZM174 124h22v12h-22Z", GLASS),
        rect(166, 144, 72, 4, PAPER),
        at(166, 164, wheels(12, 26, 58, radius=5)),
        rect(0, 164, 256, 7, STEEL),
        pine(22, 270, 1.2),
        pine(232, 274, 1.4),
    ]


def harbour():
    containers = (rect(66 + place % 4 * 30, 166 - place // 4 * 16, 29, 15, CLOTHES[place]) for place in range(7))
    return [
        sky(DAWN),
        sun(200, 120, 22),
        skyline(176, 50, DAWN.far, 1),
        water(174, "#4f8fa8"),
        lattice(226, 214, 1.5, "#b5533c"),
        line("M256 66H130L226 44ZM150 66V104", "#b5533c", 3),
        rect(135, 104, 30, 15, GREEN),
        rect(28, 132, 32, 50, PAPER),
        rect(32, 138, 24, 6, SLATE),
        rect(36, 118, 10, 14, RED),
        containers,
        path("M18 181H180L204 172 184 216H28Z", "#24384a"),
        rect(28, 210, 157, 6, RED),
        rect(200, 212, 56, 44, GREY),
        birds(70, 64),
    ]


def refugees():
    return [
        land(DAWN._replace(middle="#b5a088", near="#9c8468"), 140, 9, mountains=84),
        [tent(x, y, size) for x, y, size in [(120, 154, 0.5), (170, 156, 0.5), (222, 160, 0.6), (196, 186, 0.9)]],
        path("M0 226Q90 214 140 170H156Q140 236 60 256H0Z", "#cdb794"),
        person(126, 206, 0.8, NAVY, "scarf", walking=True),
        person(88, 232, 1.2, BROWN, walking=True, holding=ellipse(-14, -42, 11, 13, SAND)),
        person(30, 250, 1.4, PURPLE, "scarf", walking=True),
        person(58, 252, 0.8, ORANGE, walking=True),
    ]


def aid_drop():
    def parcel(x, y, scale, turn):
        canopy = "M-34 -52A35 35 0 0 1 34 -52Q23 -60 11 -52 0 -60 -11 -52 -23 -60 -34 -52Z"
        return at(
            x,
            y,
            line("M-34 -52L-9 -18M34 -52L9 -18M-11 -52L-3 -18M11 -52L3 -18", PAPER, 1),
            path(canopy, ORANGE),
            path("M-11 -52Q-10 -72 0 -79 10 -72 11 -52 0 -60 -11 -52Z", PAPER),
            crate(0, 4),
            scale=scale,
            turn=turn,
        )

    return [
        land(DRY._replace(zenith="#3d93c9"), 206, 3, [cloud(50, 130), cloud(214, 40, 0.8)], 44),
        parcel(44, 80, 0.65, 8),
        parcel(212, 140, 0.75, -10),
        parcel(124, 150, 1.5, 5),
        crowd([(52, 248), (82, 252), (190, 250)], 0.8, waving=True),
    ]


def festival():
    def firework(x, y, radius, color):
        rays = "".join(
            through([polar(x, y, radius * 0.45, angle), polar(x, y, radius, angle)]) for angle in range(0, 360, 24)
        )
        return [circle(x, y, radius * 1.4, glow(color, 0.4)), line(rays, color, 2.2)]

    lanterns = (circle(x, 166 - (x - 128) ** 2 / 600, 5, [LAMP, PINK, MINT][x % 3]) for x in range(8, 256, 20))
    return [
        sky(NIGHT._replace(horizon="#6b4a80"), 210),
        firework(72, 66, 42, AMBER),
        firework(180, 50, 30, PINK),
        firework(204, 112, 20, MINT),
        skyline(214, 70, NIGHT.near, 5, LAMP),
        line("M0 134Q128 188 256 134", PAPER, 1),
        lanterns,
        ground(212, "#4a3a5c"),
        crowd([(x, 246 + x % 8) for x in range(22, 256, 35)], 1, waving=True),
    ]


def epidemic():
    def germ(x, y, radius):
        spikes = (
            [line(through([(x, y), tip]), "#8fd16a", radius / 7), circle(*tip, radius / 6, "#c3ec8f")]
            for tip in (polar(x, y, radius * 1.4, angle) for angle in range(10, 370, 40))
        )
        return [spikes, circle(x, y, radius, "#6fb356"), circle(x - radius / 3, y - radius / 4, radius / 4, "#4d8c44")]

    return [
        land(MIST._replace(zenith="#1f4f52", horizon="#7fae94"), 186, 4, mountains=0),
        germ(176, 70, 34),
        germ(62, 50, 18),
        germ(96, 116, 11),
        tent(176, 226, 1.7),
        glyph("plus", 200, 200, 26, TEAL, TEAL, 1),
        person(62, 244, 1.5, WHITE, holding=[rect(-4, -52, 11, 5, GLASS, 2), rect(7, -29, 15, 11, TEAL, 2)]),
    ]
