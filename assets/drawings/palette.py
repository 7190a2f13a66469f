"""The colours that all pictures share."""

from resources.svg import mix

INK = "#141c20"
WHITE = "#ffffff"
PAPER = "#f6f1e7"
TEAL = "#12867f"
MINT = "#6fd3c4"
GREEN = "#3d9a57"
RED = "#c9423a"
AMBER = "#f2b441"
ORANGE = "#e3803a"
BLUE = "#3787c4"
NAVY = "#2c4a8c"
PURPLE = "#8059b3"
PINK = "#d8629a"
BROWN = "#8f6340"
SAND = "#dfc08c"
OLIVE = "#68744a"
SLATE = "#4d626d"
GREY = "#87939a"


def lighter(color, share=0.2):
    return mix(color, WHITE, share)


def darker(color, share=0.2):
    return mix(color, INK, share)
