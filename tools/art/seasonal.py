"""Art of the seasonal set that the content server hands out: the three bands laid along the top edge
of the level's top bar (normal levels, the endless mode, the emergency rush). They come in the seasonal
bundle, placed by the top bar's seasonal slot while the set's window is open."""
from artlib import dark, light

BASE = "Sprites/Seasonal/"
W, H = 1000, 64


def snow(s):
    """Snow lying on the bar, with icicles hanging from it."""
    s.rect(8, 6, W - 16, 26, "#ffffff", r=13, stroke="#9cc7e6", width=4)
    for i in range(14):
        x = 40 + i * 66
        s.ellipse(x, 12, 30, 12, "#ffffff", stroke=None)
        length = 18 + (i * 7) % 16
        s.poly([(x - 8, 30), (x + 8, 30), (x, 30 + length)], "#d8efff", stroke="#9cc7e6", width=3)
    for x in (120, 430, 760):
        s.circle(x, 18, 4, light("#9cc7e6", 0.4), stroke=None)


def holly(s):
    """A green garland with berries."""
    s.path("M10 20 Q 260 52 500 20 Q 740 52 990 20", None, stroke="#2e7d32", width=14)
    for i in range(16):
        x = 30 + i * 62
        y = 22 + (10 if i % 2 else 4)
        s.ellipse(x - 10, y, 16, 8, "#43a047", stroke=dark("#43a047", 0.35), width=3)
        s.ellipse(x + 10, y, 16, 8, "#43a047", stroke=dark("#43a047", 0.35), width=3)
        s.circle(x, y + 6, 7, "#d32f2f", stroke=dark("#d32f2f", 0.35), width=2)


def lights(s):
    """A string of coloured bulbs: bright for the rush."""
    s.path("M6 14 Q 250 44 500 14 Q 750 44 994 14", None, stroke="#37474f", width=5)
    colours = ("#ffca28", "#ef5350", "#42a5f5", "#66bb6a")
    for i in range(20):
        x = 25 + i * 50
        t = (x - 6) / 494.0 if x < 500 else (x - 500) / 494.0
        y = 14 + 30 * 4 * t * (1 - t) * 0.5 + 8
        c = colours[i % 4]
        s.circle(x, y + 12, 14, light(c, 0.5), stroke=None, opacity=0.5)
        s.ellipse(x, y + 12, 8, 11, c, stroke=dark(c, 0.35), width=3)
        s.rect(x - 5, y - 2, 10, 6, "#78909c", r=2, stroke=None)


def add(sheet, catalogue):
    out = {}
    for n, (draw, meaning) in enumerate(((snow, "snow and icicles"), (holly, "holly garland"),
                                         (lights, "string of lights")), 1):
        out[f"imgEventTopbarGP{n}"] = sheet.add(
            f"{BASE}imgEventTopbarGP{n}", W, H, f"seasonal {meaning} along the level top bar's top edge "
            + ("(normal levels)", "(endless mode)", "(emergency rush)")[n - 1], draw)
    catalogue["Seasonal"] = out
