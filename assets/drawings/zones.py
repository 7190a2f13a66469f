"""The markers of the zone map. Shape as well as colour tells whose a marker is."""

from drawings.icons import icon
from drawings.palette import AMBER, BLUE, BROWN, GREEN, INK, PAPER, PURPLE, RED, SLATE, darker, lighter
from resources.glyphs import glyph
from resources.svg import path

SHIELD = "M12 1L22.3 2.8V13C22.3 18 17.5 21.5 12 23 6.5 21.5 1.7 18 1.7 13V2.8Z"
DISC = "M12 1a11 11 0 0 0 0 22 11 11 0 0 0 0 -22Z"
PLATE = "M5 1.2H19Q22.8 1.2 22.8 5V19Q22.8 22.8 19 22.8H5Q1.2 22.8 1.2 19V5Q1.2 1.2 5 1.2Z"

GOVERNMENT = {
    "icon_afghanfort": "fort",
    "map_garrison": "watchtower",
    "map_hq": "bi:star-fill",
    "remote_depot": "mountains",
    "rural_depot": "mdi:barley",
    "tank_depot": "tank",
    "urban_depot": "mdi:city",
}
INSURGENT = {
    "blockade": "barrier",
    "brask_ambush": "mdi:crosshairs-gps",
    "brask_armsfactory": "mdi:factory",
    "brask_base": "bi:flag-fill",
    "brask_controlpoint": "checkpoint",
    "brask_fanaticaloutpost": "mdi:fire",
    "brask_largeambush": "blast",
    "brask_rogueoutpost": "skull",
    "brask_smugglingpost": "money-bag",
    "brask_stronghold": "keep",
    "brask_trainingcomplex": "rounds",
    "map_braskcamp": "tent",
    "minefield": "mine",
    "tunnel": "tunnel",
}
NEUTRAL = {
    "cave_token": ("cave", BROWN),
    "map_cave": ("cave", SLATE),
    "map_vip": ("bi:person-fill", BLUE),
    "oilderrick": ("derrick", lighter(INK, 0.1)),
    "opium_building": ("poppy", PURPLE),
    "vip_icon": ("mdi:crown", darker(AMBER)),
}


def marker(shape, color, symbol, middle=12):
    return icon(
        path(shape, darker(color, 0.65), stroke=darker(color, 0.65), stroke_width=2),
        path(shape, color, stroke=PAPER, stroke_width=0.9),
        glyph(symbol, 12, middle, 16.5),
    )


def pictures():
    for name, symbol in GOVERNMENT.items():
        yield f"zoneicons/{name}", marker(SHIELD, darker(GREEN, 0.12), symbol, middle=11)
    for name, symbol in INSURGENT.items():
        yield f"zoneicons/{name}", marker(DISC, darker(RED, 0.06), symbol)
    for name, (symbol, color) in NEUTRAL.items():
        yield f"zoneicons/{name}", marker(PLATE, color, symbol)
