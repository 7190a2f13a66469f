"""Sky, land and weather, for the event tiles and the backdrops. Whatever looks random is seeded."""

from random import Random
from typing import NamedTuple

from drawings.palette import AMBER, PAPER, SLATE, WHITE, darker, lighter
from resources.svg import at, circle, glow, gradient, line, path, polar, polygon, rect

SIDE = 256


class Light(NamedTuple):
    """The colours of a landscape at one hour."""

    zenith: str
    horizon: str
    far: str
    middle: str
    near: str


DAY = Light("#5fb0d4", "#dff0ea", "#9dbfc4", "#8fb777", "#6c9d58")
DRY = Light("#6fb6c9", "#f7ecd0", "#cdb9a0", "#dcbb85", "#c9a067")
NOON = Light("#f2c56b", "#fcf0cf", "#e9c48b", "#dfa964", "#c98a4b")
DAWN = Light("#7f9fc9", "#fbd9b5", "#b7a5b8", "#8a9a86", "#5f7d62")
SUNSET = Light("#c9566a", "#fbc877", "#c97a6b", "#93505a", "#55324a")
DUSK = Light("#37396f", "#e8927c", "#7d5f8a", "#524673", "#312e52")
NIGHT = Light("#101d38", "#2f5878", "#294a66", "#1e3850", "#15283a")
STORM = Light("#37454f", "#93a5a6", "#667b80", "#4f6a63", "#3b544b")
FROST = Light("#8fb4d4", "#eaf2f5", "#a9bfd4", "#dbe7ef", "#f7fafb")
BLAZE = Light("#3a1f2b", "#e2653a", "#8a3b35", "#562a2e", "#2c1c24")
MIST = Light("#8ec7bd", "#f1f3dc", "#9cc4b2", "#5f9c8a", "#35705f")


def sky(light, horizon=180):
    return [rect(0, 0, SIDE, SIDE, light.horizon), rect(0, 0, SIDE, horizon, gradient(light.zenith, light.horizon))]


def sun(x, y, radius=18, color="#fff4cf"):
    return [circle(x, y, radius * 2.6, glow(color, 0.6)), circle(x, y, radius, color)]


def moon(x, y):
    return [circle(x, y, 40, glow(PAPER, 0.25)), at(x, y, path("M2 -15A15 15 0 1 0 14 6 12 12 0 0 1 2 -15Z", PAPER))]


def scatter(seed, count, left, top, right, bottom):
    """Points from the farthest to the nearest."""
    random = Random(seed)
    points = [(round(random.uniform(left, right)), round(random.uniform(top, bottom))) for _ in range(count)]
    return sorted(points, key=lambda point: point[1])


def specks(points, color, size, stroke="h.1", **attributes):
    """The same small stroke at every point: stars, snow, rain or grass."""
    return line("".join(f"M{x} {y}{stroke}" for x, y in points), color, size, **attributes)


def stars(bottom=130):
    return specks(scatter(5, 34, 0, 0, SIDE, bottom), PAPER, 1.7, opacity=0.8)


def rain(color=WHITE):
    return specks(scatter(3, 70, 0, -10, 270, 240), color, 1.2, "l-5 14", opacity=0.4)


def tufts(top, color, seed=1):
    return specks(scatter(seed, 12, 4, top, 250, 252), color, 1.4, "l-2 -5m4 5v-7m2 7l2 -5")


def cloud(x, y, scale=1, color=WHITE, opacity=0.85):
    outline = "M-30 0a8 8 0 0 1 3 -15 15 15 0 0 1 28 -6 11 11 0 0 1 19 6 8 8 0 0 1 7 15Z"
    return at(x, y, path(outline, color, opacity=opacity), scale=scale)


def birds(x, y, color=SLATE):
    return specks([(x, y), (x + 17, y - 9), (x + 27, y + 5)], color, 1.4, "q4 -4 6 1q2 -5 6 -1")


def ground(top, color):
    return rect(0, top, SIDE, SIDE - top, gradient(color, darker(color, 0.12)))


def hills(level, height, color, seed=0, count=3, width=SIDE, bottom=SIDE):
    """Rolling land whose crests rise up to `height` above the level."""
    random = Random(seed)
    step = width // count + 1
    tops = [round(level - height * random.uniform(0.5, 1) * ((place + seed) % 2)) for place in range(count + 1)]
    curves = (f"S{step * place - step // 2} {top} {step * place} {top}" for place, top in enumerate(tops) if place)
    return path(f"M0 {bottom}V{tops[0]}{''.join(curves)}V{bottom}Z", color)


def peak(x, base, height, color, snow=None):
    """A mountain with its right side in shade."""
    return at(
        x,
        base,
        path("M-105 0L-58 -48 -44 -52 0 -100 26 -72 38 -68 105 0Z", color),
        path("M0 -100L26 -72 38 -68 105 0H22L2 -30 12 -52 -2 -72Z", darker(color, 0.13)),
        path("M0 -100L26 -72 16 -74 11 -62 1 -73 -10 -63 -14 -73 -28 -69Z", snow) if snow else "",
        scale=height / 100,
    )


def peaks(base, height, color, seed=0, snow=None, width=SIDE):
    random = Random(seed)
    step = round(height * 0.95)
    places = [(x + random.randint(-step, step) // 4, random.uniform(0.6, 1)) for x in range(0, width + step, step)]
    return [peak(x, base, height * size, color, snow) for x, size in sorted(places, key=lambda place: -place[1])]


def land(light, horizon=170, seed=0, behind=(), mountains=70):
    """Sky, distant mountains, hills and a plain. `behind` goes between the sky and the mountains."""
    return [
        sky(light, horizon),
        behind,
        peaks(horizon, mountains, light.far, seed) if mountains else hills(horizon - 8, 16, light.far, seed + 1),
        hills(horizon, 16, light.middle, seed),
        hills(horizon + 26, 10, light.near, seed + 1, 2),
    ]


def water(top, color="#4a9fb8", seed=2):
    ripples = specks(scatter(seed, 16, -10, top + 6, 250, 252), lighter(color, 0.5), 1.6, "h16", opacity=0.6)
    return [rect(0, top, SIDE, SIDE - top, gradient(lighter(color, 0.15), darker(color))), ripples]


def road(top, color="#555e63", x=128):
    """A road that runs from the viewer to the horizon."""
    depth = SIDE - top
    dashes = (
        polygon(
            [
                (x - 4 * far, top + depth * far),
                (x + 4 * far, top + depth * far),
                (x + 4 * near, top + depth * near),
                (x - 4 * near, top + depth * near),
            ],
            PAPER,
        )
        for far, near in [(0.08, 0.14), (0.22, 0.33), (0.45, 0.62), (0.78, 1.0)]
    )
    return [polygon([(x - 4, top), (x + 4, top), (x + 96, SIDE), (x - 96, SIDE)], color), dashes]


def furrows(top, color):
    """Rows of a field, meeting at the horizon."""
    return [
        polygon([(128 + 22 * row, top), (128 + 74 * row, SIDE), (158 + 74 * row, SIDE), (135 + 22 * row, top)], color)
        for row in range(-6, 6)
    ]


def skyline(base, height, color, seed=0, lit=None, left=0, right=SIDE):
    random = Random(seed)
    unit = height / 10
    while left < right:
        width, storeys = round(unit * random.choice((2, 3, 3, 4))), random.randint(4, 10)
        top = round(base - storeys * unit)
        yield rect(left, top, width + 1, base - top, darker(color, random.uniform(0, 0.1)))
        if lit:
            columns = range(left + round(unit * 0.7), left + width - round(unit * 0.4), round(unit * 0.8))
            windows = [(x, round(top + unit * floor)) for x in columns for floor in range(1, storeys)]
            shining = [window for window in windows if random.random() < 0.55]
            yield specks(shining, lit, unit * 0.35, f"v{unit * 0.45:.1f}", stroke_linecap="butt")
        left += width


def smoke(x, y, scale=1, color="#4b4a4f"):
    puffs = [(38, -104, 27), (14, -84, 22), (22, -62, 18), (5, -44, 15), (7, -24, 11), (0, -8, 8)]
    return at(x, y, [circle(*puff, lighter(color, -puff[1] / 500)) for puff in puffs], scale=scale)


def fire(x, y, scale=1):
    flame = "M0 0C-20 0 -22 -16 -13 -30L-9 -20C-10 -34 -4 -42 3 -50 3 -36 12 -34 12 -22L16 -29C23 -14 18 0 0 0Z"
    layers = [at(0, 0, path(flame, color), scale=size) for color, size in [("#ee6a2e", 1), (AMBER, 0.68), (PAPER, 0.3)]]
    return at(x, y, circle(0, -18, 52, glow("#ffb04a", 0.5)), layers, scale=scale)


def burst(x, y, radius):
    def star(size, color):
        points = (polar(0, 0, size * (0.5 if ray % 2 else 1 - ray % 3 * 0.14), ray * 15 + 7) for ray in range(24))
        return polygon(points, color)

    return at(
        x,
        y,
        circle(0, 0, radius * 1.7, glow("#ffb04a", 0.7)),
        star(radius, "#ee6a2e"),
        star(radius * 0.7, AMBER),
        star(radius * 0.38, PAPER),
    )
