"""The landscapes behind the pages: dark and calm, with nothing that matters near an edge, since windows crop them.

They are flat shapes, which fill a large window quickly.
"""

from drawings.palette import AMBER, ORANGE, lighter
from drawings.props import house, lattice, palm, pine, watchtower
from drawings.scenery import birds, cloud, hills, peak, peaks, scatter, skyline, specks
from resources.svg import circle, document, gradient, line, mix, path, rect

WIDTH, HEIGHT = 640, 360
NEAREST = "#101c21"
# How far right of the moon, how low and how large.
CLOUDS = [(130, 96, 1.2), (290, 58, 0.8), (470, 82, 1)]


class Dusk:
    """The tones of one backdrop. Depth runs from 0 at the horizon to 1 at the viewer's feet."""

    def __init__(self, zenith, horizon):
        self.zenith, self.horizon = zenith, horizon

    def tone(self, depth):
        return mix(self.horizon, NEAREST, 0.16 + 0.74 * depth)

    def sky(self, moon_x, moon_y, radius=16):
        light = lighter(self.horizon, 0.22)
        return [
            rect(0, 0, WIDTH, HEIGHT, self.horizon),
            rect(0, 0, WIDTH, 220, gradient(self.zenith, self.horizon)),
            specks(scatter(moon_x, 60, 0, 0, WIDTH, 130), light, 1),
            [circle(moon_x, moon_y, radius + halo, light, opacity=0.08) for halo in (26, 12)],
            circle(moon_x, moon_y, radius, light),
            [cloud((moon_x + x) % WIDTH, y, size, self.horizon, 0.3) for x, y, size in CLOUDS],
        ]

    def hills(self, level, height, depth, seed, count=4):
        return hills(level, height, self.tone(depth), seed, count, WIDTH, HEIGHT)

    def peaks(self, base, height, depth, seed, snowy=False):
        snow = mix(self.tone(depth), lighter(self.horizon), 0.45) if snowy else None
        floor = rect(0, base - 1, WIDTH, HEIGHT - base + 1, self.tone(depth))
        return [peaks(base, height, self.tone(depth), seed, snow, WIDTH), floor]

    def pines(self, count, area, scale, depth):
        return [pine(x, y, scale * (0.8 + x % 5 / 10), self.tone(depth)) for x, y in scatter(count, count, *area)]

    def houses(self, depth, *places):
        lamp = mix(self.tone(depth), AMBER, 0.45)
        return [house(x, y, scale, self.tone(depth), lamp) for x, y, scale in places]

    def lake(self, top):
        ripples = specks(scatter(top, 30, 0, top + 5, WIDTH, top + 80), self.horizon, 1, "h22")
        return [rect(0, top, WIDTH, HEIGHT - top, self.tone(0.12)), ripples]


def valley():
    dusk = Dusk("#152c35", "#3f7775")
    river = "M336 261Q300 270 350 282T300 360H440Q470 296 376 276 330 268 346 261Z"
    return [
        dusk.sky(520, 92),
        dusk.peaks(232, 130, 0.05, 3, snowy=True),
        dusk.peaks(248, 70, 0.28, 6),
        dusk.hills(284, 26, 0.5, 1),
        path(river, dusk.tone(0.15)),
        dusk.houses(0.18, (166, 284, 0.45), (136, 290, 0.55), (196, 294, 0.5), (490, 284, 0.5)),
        dusk.hills(350, 44, 0.8, 1, 2),
        dusk.pines(6, (0, 340, 110, 366), 1.3, 1),
        dusk.pines(5, (540, 340, 640, 366), 1.4, 1),
    ]


def desert():
    dusk = Dusk("#1b2836", "#5f6f6c")
    return [
        dusk.sky(104, 132, 26),
        dusk.hills(214, 34, 0.08, 1, 5),
        dusk.hills(256, 48, 0.28, 2),
        dusk.houses(0.12, (470, 262, 0.6), (504, 266, 0.5)),
        dusk.hills(304, 50, 0.52, 3, 3),
        dusk.hills(352, 44, 0.78, 4, 3),
        [
            palm(x, y, size, dusk.tone(1), dusk.tone(1))
            for x, y, size in [(34, 362, 1.9), (84, 364, 1.3), (596, 362, 1.6)]
        ],
    ]


def forest():
    dusk = Dusk("#132a2e", "#41756a")
    return [
        dusk.sky(120, 86),
        dusk.peaks(224, 96, 0.04, 5),
        dusk.pines(44, (0, 238, WIDTH, 246), 0.6, 0.25),
        dusk.hills(238, 6, 0.25, 1),
        dusk.pines(26, (0, 292, WIDTH, 298), 0.9, 0.5),
        dusk.hills(294, 8, 0.5, 2),
        dusk.hills(344, 20, 0.78, 1, 2),
        dusk.pines(5, (0, 350, 130, 370), 2.2, 0.95),
        dusk.pines(6, (510, 350, 640, 370), 2.1, 0.95),
    ]


def city():
    dusk = Dusk("#162434", "#456a7a")
    return [
        dusk.sky(548, 74),
        dusk.peaks(240, 100, 0.02, 2),
        skyline(272, 100, dusk.tone(0.25), 4, right=WIDTH),
        skyline(280, 70, dusk.tone(0.55), 9, mix(dusk.tone(0.55), AMBER, 0.3), right=WIDTH),
        dusk.lake(278),
        dusk.hills(364, 46, 0.9, 1, 2),
    ]


def lake():
    dusk = Dusk("#142b38", "#3d727e")
    return [
        dusk.sky(96, 78),
        dusk.peaks(240, 150, 0.14, 8, snowy=True),
        dusk.hills(242, 20, 0.42, 1, 6),
        dusk.lake(246),
        path("M470 292H514L506 299H478ZM492 290V256L512 290ZM489 290V264L476 290Z", dusk.tone(0.65)),
        dusk.hills(366, 60, 0.82, 1, 2),
        dusk.pines(7, (0, 346, 100, 364), 1.2, 0.95),
    ]


def steppe():
    dusk = Dusk("#1a2c36", "#52776f")
    grass = specks(scatter(2, 50, 0, 326, WIDTH, 358), dusk.tone(0.95), 1, "l-2 -6m4 6v-9m2 9l3 -6")
    return [
        dusk.sky(540, 176, 32),
        dusk.hills(226, 22, 0.1, 2),
        dusk.hills(262, 22, 0.3, 1, 3),
        dusk.houses(0.14, (520, 278, 0.5), (552, 282, 0.6)),
        watchtower(84, 296, 1.2, dusk.tone(0.75)),
        dusk.hills(300, 22, 0.52, 3, 2),
        dusk.hills(330, 16, 0.74, 2, 3),
        grass,
        birds(130, 130, dusk.tone(0.6)),
    ]


def oil_fields():
    dusk = Dusk("#1c2532", "#566470")
    return [
        dusk.sky(130, 150, 24),
        dusk.peaks(240, 60, 0.08, 1),
        [lattice(x, 264, 0.5, dusk.tone(0.35)) for x in (170, 250, 400, 470)],
        dusk.hills(264, 10, 0.3, 1),
        [lattice(x, 316, size, dusk.tone(0.8)) for x, size in [(60, 1.5), (540, 1.1), (596, 1.7)]],
        dusk.hills(312, 12, 0.58, 2, 3),
        line("M0 330H640" + "".join(f"M{x} 330V350" for x in range(20, WIDTH, 60)), dusk.tone(0.88), 4),
        dusk.hills(350, 10, 0.88, 1),
    ]


def volcano():
    dusk = Dusk("#1c2433", "#4d6470")
    return [
        dusk.sky(90, 90),
        [cloud(x, y, size, dusk.tone(0.08), 1) for x, y, size in [(570, 76, 1.9), (532, 96, 1.2), (512, 114, 0.7)]],
        dusk.peaks(250, 70, 0.08, 4),
        path("M320 270Q450 200 488 114L506 119 526 113Q566 200 700 270Z", dusk.tone(0.3)),
        path("M526 113Q566 200 700 270H540Q540 180 514 117Z", dusk.tone(0.4)),
        line("M490 116L506 121 524 115M504 122L498 150 506 172 496 204", mix(dusk.tone(0.3), ORANGE, 0.4), 2),
        peak(70, 280, 110, dusk.tone(0.32)),
        dusk.hills(268, 22, 0.55, 2),
        dusk.houses(0.4, (100, 306, 0.5), (134, 310, 0.6)),
        dusk.hills(350, 36, 0.85, 1, 3),
    ]


def pictures():
    for place, draw in enumerate([valley, desert, forest, city, lake, steppe, oil_fields, volcano], 1):
        yield f"backgrounds/Scenario-Creator-Bg-{place}", document(WIDTH, HEIGHT, draw(), pixels=1920)
