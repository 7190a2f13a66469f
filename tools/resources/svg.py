"""Shapes as SVG text, within what QtSvg draws: no masks, clip paths, filters or text.

Every function returns markup. Keyword arguments become attributes, with "-" for "_".
"""

import math
import re
import zlib

_gradients = {}


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def join(parts):
    """Markup from markup, or from any nesting of lists and generators of it."""
    return parts if isinstance(parts, str) else "".join(join(part) for part in parts)


def element(tag, *children, **attributes):
    listed = "".join(
        f' {name.replace("_", "-")}="{number(value)}"' for name, value in attributes.items() if value is not None
    )
    return f"<{tag}{listed}>{join(children)}</{tag}>" if children else f"<{tag}{listed}/>"


def document(width, height, *parts, pixels=None):
    """A whole file, drawn in a space of width by height units. `pixels` is the width of its texture."""
    body = join(parts)
    used = [_gradients[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body)))]
    scale = (pixels or width) / width
    return element(
        "svg",
        element("defs", used) if used else "",
        body,
        xmlns="http://www.w3.org/2000/svg",
        width=round(width * scale),
        height=round(height * scale),
        viewBox=f"0 0 {width} {height}",
        stroke_linecap="round",
        stroke_linejoin="round",
    )


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(course, color, width, **attributes):
    return path(course, "none", stroke=color, stroke_width=width, **attributes)


def rect(x, y, width, height, fill, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, ry=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, across, down, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **attributes)


def through(points):
    """The path data of straight lines through the points."""
    return "M" + " ".join(f"{number(x)} {number(y)}" for x, y in points)


def polygon(points, fill, **attributes):
    return path(through(points) + "Z", fill, **attributes)


def polar(x, y, radius, degrees):
    """The point at a distance and a clockwise angle from the right."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def at(x, y, *parts, scale=1, turn=0, flip=False, **attributes):
    """Parts that are drawn around the origin, moved into place."""
    steps = f"translate({number(x)} {number(y)})"
    if turn:
        steps += f" rotate({number(turn)})"
    if scale != 1 or flip:
        steps += f" scale({-scale if flip else scale:.4g} {scale:.4g})"
    return element("g", parts, transform=steps, **attributes)


def mirrored(*parts):
    """The parts and their reflection in the vertical axis."""
    half = join(parts)
    return half + at(0, 0, half, flip=True)


def mix(first, second, share):
    """The colour that lies a share of the way from the first to the second."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def _gradient(tag, stops, **geometry):
    name = f"g{zlib.crc32(repr((stops, geometry)).encode()):x}"
    marks = (element("stop", offset=offset, stop_color=color, stop_opacity=opacity) for offset, color, opacity in stops)
    _gradients[name] = element(tag, marks, id=name, **geometry)
    return f"url(#{name})"


def gradient(*colors, across=False):
    """A fill that passes evenly through the colours, downwards or across."""
    stops = [(step / (len(colors) - 1), color, None) for step, color in enumerate(colors)]
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=int(across), y2=int(not across))


def glow(color, opacity=1):
    """A fill that fades out from its middle."""
    return _gradient("radialGradient", [(0, color, opacity), (1, color, 0)], cx=0.5, cy=0.5, r=0.5)
