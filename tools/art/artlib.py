"""Shared drawing vocabulary of the art tool: one palette, one line weight, and a small SVG builder.

Every number written into an SVG goes through num() so the text is the same on every run and every
machine; nothing here reads the clock or an unseeded random source.
"""

LINE = 2.0          # outline width in pixels, the same for every sprite
INK = "#3b3551"     # outline colour
FONT = "DejaVu Sans"

PALETTE = {
    "white": "#ffffff", "paper": "#f6f3ea", "cream": "#fbefd5", "ink": INK, "shadow": "#2a2540",
    "grey": "#a9adb8", "lightgrey": "#d9dce3", "darkgrey": "#6d7080", "steel": "#8fa3b8",
    "red": "#e4574f", "pink": "#f39aa6", "orange": "#f39a3c", "yellow": "#f6cf4a", "lime": "#9ccf4c",
    "green": "#56b870", "teal": "#3fb5a8", "sky": "#7cc7ee", "blue": "#4d8ad9", "navy": "#34508f",
    "purple": "#9a6cd1", "violet": "#c59be8", "brown": "#a8714a", "wood": "#c99660", "tan": "#e9c39b",
    "skin1": "#f7d4b5", "skin2": "#e8b48a", "skin3": "#c98c5e", "skin4": "#8f5b3a", "skin5": "#fbe1c8",
    "hair1": "#3b2a20", "hair2": "#7a4a2a", "hair3": "#d9a441", "hair4": "#c9c9c9", "hair5": "#b2432f",
    "mint": "#bfe8d6", "glass": "#cfeaf7", "gold": "#f5c542", "coin": "#f5b82e",
    "band_green": "#74ff29", "band_yellow": "#ffdf30", "band_red": "#f10600",
}

# The five sickness kinds share one colour each everywhere (doctor coats, bed blankets, tubes,
# records), so a player links a patient's bubble to the doctor and the result at a glance.
SICK_COLORS = {1: "#9a6cd1", 2: "#4d8ad9", 3: "#e4574f", 4: "#56b870", 5: "#f6cf4a"}
SICK_NAMES = {1: "purple", 2: "blue", 3: "red", 4: "green", 5: "yellow"}


def color(c):
    return PALETTE.get(c, c)


def num(v):
    text = "%.2f" % float(v)
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def mix(c1, c2, t):
    a, b = color(c1).lstrip("#"), color(c2).lstrip("#")
    out = []
    for i in (0, 2, 4):
        x, y = int(a[i:i + 2], 16), int(b[i:i + 2], 16)
        out.append(round(x + (y - x) * t))
    return "#%02x%02x%02x" % tuple(out)


def dark(c, t=0.25):
    return mix(c, "#1e1a30", t)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


class Svg:
    """Collects SVG elements in drawing order. Shapes are outlined in the shared ink unless told."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.parts = []
        self._group_depth = 0

    def _style(self, fill, stroke, width, opacity):
        s = ' fill="%s"' % (color(fill) if fill else "none")
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                color(stroke), num(LINE if width is None else width))
        if opacity is not None and opacity < 1:
            s += ' opacity="%s"' % num(opacity)
        return s

    def rect(self, x, y, w, h, fill, r=0, stroke=INK, width=None, opacity=None):
        rr = ' rx="%s"' % num(r) if r else ""
        self.parts.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            num(x), num(y), num(w), num(h), rr, self._style(fill, stroke, width, opacity)))

    def circle(self, cx, cy, r, fill, stroke=INK, width=None, opacity=None):
        self.parts.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (
            num(cx), num(cy), num(r), self._style(fill, stroke, width, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, width=None, opacity=None):
        self.parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            num(cx), num(cy), num(rx), num(ry), self._style(fill, stroke, width, opacity)))

    def poly(self, points, fill, stroke=INK, width=None, opacity=None, closed=True):
        pts = " ".join("%s,%s" % (num(x), num(y)) for x, y in points)
        tag = "polygon" if closed else "polyline"
        self.parts.append('<%s points="%s"%s/>' % (tag, pts, self._style(fill if closed else None, stroke,
                                                                         width, opacity)))

    def line(self, x1, y1, x2, y2, stroke=INK, width=None, opacity=None):
        self.poly([(x1, y1), (x2, y2)], None, stroke, width, opacity, closed=False)

    def path(self, d, fill, stroke=INK, width=None, opacity=None):
        self.parts.append('<path d="%s"%s/>' % (d, self._style(fill, stroke, width, opacity)))

    def text(self, x, y, text, size, fill="ink", weight="bold", anchor="middle", stroke=None, width=None):
        outline = ""
        if stroke:
            outline = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (
                color(stroke), num(width or LINE))
        self.parts.append('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" '
                          'text-anchor="%s" fill="%s"%s>%s</text>' % (
                              num(x), num(y), FONT, num(size), weight, anchor, color(fill), outline, esc(text)))

    def group(self, transform):
        self.parts.append('<g transform="%s">' % transform)
        self._group_depth += 1

    def end(self):
        self.parts.append("</g>")
        self._group_depth -= 1

    def raw(self, text):
        self.parts.append(text)

    def body(self):
        assert self._group_depth == 0, "unclosed group"
        return "\n".join(self.parts)


def document(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


class Sprite:
    def __init__(self, name, w, h, meaning, svg):
        self.name, self.w, self.h, self.meaning = name, int(w), int(h), meaning
        self.body = svg.body() if isinstance(svg, Svg) else svg

    def svg_text(self):
        return document(self.w, self.h, self.body)


class Sheet:
    """The sprites of one group, in the order they are added; names must be unique."""

    def __init__(self):
        self.sprites = []
        self._names = set()

    def add(self, name, w, h, meaning, draw):
        assert name not in self._names, name
        svg = Svg(w, h)
        draw(svg)
        self.sprites.append(Sprite(name, w, h, meaning, svg))
        self._names.add(name)
        return name
