"""Decoration art of the hospital maps: every decoration's finished look (cut into three bands that drop
in one after another when it is finished), the building site that stands in its place before (three
pieces that fly off), its icon for the choice popup and the teaser, and the smile a finished decoration
grows. Each hospital paints the shared kinds of decoration in its own colours, so a map grows visibly,
place by place, as it is decorated. The tables come from tools/datagen/decoration.py."""
import importlib.util
import os
import sys

from artlib import dark, light


def _tables():
    """The decoration tables' generator (tools/datagen/decoration.py, a module of the same name)."""
    datagen = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "datagen")
    if datagen not in sys.path:
        sys.path.append(datagen)  # its own imports (tablegen)
    spec = importlib.util.spec_from_file_location("decoration_tables", os.path.join(datagen, "decoration.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


tables = _tables()

BANDS = 3
ICON = 140
# Building sites by the largest kind a place takes: (width, height) in pixels.
SITES = {"small": (110, 70), "tall": (70, 180), "wide": (180, 130)}


# Each hospital's colours, those of its grounds and building: (sky, wall, roof, trim).
COLOURS = {1: ("#9fd8f2", "#fdf6e8", "#e4574f", "#a8714a"), 2: ("#b9dcf0", "#eef3f8", "#4d8ad9", "#34508f"),
           3: ("#8fd3f4", "#ffffff", "#3fb5a8", "#6cc3d1"), 4: ("#a9cfe8", "#f1e4cf", "#8a5a3a", "#b48a65"),
           5: ("#bfe6f5", "#f8f4e6", "#56b870", "#86b86a"), 6: ("#2a2458", "#dfe4f6", "#8e7fd0", "#7cc7ee"),
           7: ("#f4d9c6", "#fbefd5", "#b2432f", "#f5c542")}


def palette(h):
    sky, wall, roof, trim = COLOURS[h]
    return {"main": roof, "second": trim, "wall": wall, "sky": sky}


# --- the kinds: each draws into a w x h box standing on its bottom edge ---

def flowers(s, w, h, p):
    s.ellipse(w / 2, h - 14, w / 2 - 4, 12, "#7a4a2a")
    for i, c in enumerate(("red", "yellow", p["main"], "pink", "violet")):
        x = 14 + i * (w - 28) / 4
        s.line(x, h - 18, x, h - 38, stroke="#3f8f5a", width=3)
        s.circle(x, h - 42, 9, c)
        s.circle(x, h - 42, 3, "yellow", stroke=None)


def planter(s, w, h, p):
    s.poly([(18, h - 30), (w - 18, h - 30), (w - 26, h - 4), (26, h - 4)], p["second"])
    for x in (30, w / 2, w - 30):
        s.circle(x, h - 40, 16, "#56b870")
    s.circle(w / 2, h - 52, 8, p["main"])


def bench(s, w, h, p):
    s.rect(14, h - 70, w - 28, 16, light(p["second"], 0.2), r=4)
    s.rect(10, h - 44, w - 20, 14, p["second"], r=4)
    for x in (22, w - 30):
        s.rect(x, h - 32, 8, 28, "#6d7080")
    s.rect(16, h - 62, w - 32, 4, dark(p["second"], 0.2), stroke=None)


def parasol(s, w, h, p):
    s.line(w / 2, 30, w / 2, h - 10, stroke="#6d7080", width=5)
    s.path("M10 42 Q%s -6 %s 42 Z" % (w / 2, w - 10), p["main"])
    s.path("M%s 42 Q%s 10 %s 42" % (w / 2 - 20, w / 2, w / 2 + 20), None, stroke="white", width=3)
    s.ellipse(w / 2, h - 40, w / 2 - 20, 10, "white")
    s.rect(w / 2 - 4, h - 40, 8, 34, "#6d7080", stroke=None)
    for x in (20, w - 20):
        s.rect(x - 10, h - 34, 20, 30, p["second"], r=4)


def lamp(s, w, h, p):
    s.rect(w / 2 - 5, 40, 10, h - 50, "#4b4f5c")
    s.rect(w / 2 - 14, h - 14, 28, 10, "#4b4f5c", r=3)
    s.poly([(w / 2 - 18, 40), (w / 2 + 18, 40), (w / 2 + 12, 14), (w / 2 - 12, 14)], "#fff3b0")
    s.rect(w / 2 - 16, 8, 32, 8, p["main"], r=3)
    s.circle(w / 2, 6, 4, p["main"])


def palmlamp(s, w, h, p):
    lamp(s, w, h, p)
    s.rect(w / 2 - 14, h - 70, 28, 8, p["second"], r=4)


def neonlamp(s, w, h, p):
    s.rect(w / 2 - 4, 30, 8, h - 40, "#3d3a70")
    s.rect(w / 2 - 14, h - 14, 28, 10, "#3d3a70", r=3)
    s.circle(w / 2, 24, 18, None, stroke="#7cc7ee", width=5)
    s.circle(w / 2, 24, 8, "#f6f3ea", stroke=None)


def fountain(s, w, h, p):
    s.ellipse(w / 2, h - 22, w / 2 - 6, 18, light(p["second"], 0.3))
    s.ellipse(w / 2, h - 26, w / 2 - 20, 10, "#7cc7ee", stroke=None)
    s.rect(w / 2 - 8, h - 80, 16, 56, light(p["second"], 0.3))
    s.ellipse(w / 2, h - 82, 30, 9, light(p["second"], 0.3))
    for dx in (-1, 1):
        s.path("M%s %s q%s -40 %s 0" % (w / 2, h - 90, dx * 30, dx * 50), None, stroke="#7cc7ee", width=4)
    s.circle(w / 2, h - 100, 6, "#7cc7ee", stroke=None)


def snowman(s, w, h, p):
    s.circle(w / 2, h - 34, 30, "white")
    s.circle(w / 2, h - 86, 22, "white")
    s.rect(w / 2 - 16, h - 124, 32, 16, "#3b3551", stroke=None)
    s.rect(w / 2 - 22, h - 110, 44, 5, "#3b3551", stroke=None)
    s.poly([(w / 2, h - 86), (w / 2 + 18, h - 82), (w / 2, h - 80)], "orange")
    s.rect(w / 2 - 24, h - 68, 48, 8, p["main"], r=4)


def hologram(s, w, h, p):
    s.ellipse(w / 2, h - 16, w / 2 - 10, 12, "#3d3a70")
    s.poly([(w / 2 - 36, h - 20), (w / 2 + 36, h - 20), (w / 2 + 16, 20), (w / 2 - 16, 20)], "#7cc7ee",
           stroke=None, opacity=0.5)
    s.circle(w / 2, 50, 16, None, stroke="#f6f3ea", width=3)
    s.rect(w / 2 - 4, 40, 8, 20, "#e4574f", stroke=None)
    s.rect(w / 2 - 10, 46, 20, 8, "#e4574f", stroke=None)


def sign(s, w, h, p):
    for x in (24, w - 32):
        s.rect(x, h - 50, 8, 46, "#6d7080")
    s.rect(8, 14, w - 16, h - 62, p["main"], r=10)
    s.rect(16, 22, w - 32, h - 78, "white", r=6)
    s.rect(w / 2 - 6, 30, 12, h - 94, "#e4574f", stroke=None)
    s.rect(w / 2 - (h - 94) / 2, 24 + (h - 78) / 2 - 6, h - 94, 12, "#e4574f", stroke=None)


def bikes(s, w, h, p):
    s.rect(8, h - 12, w - 16, 8, "#6d7080", r=3)
    for i, c in enumerate((p["main"], "teal", "yellow")):
        x = 34 + i * (w - 68) / 2
        s.circle(x - 16, h - 30, 16, None, stroke="#3b3551", width=3)
        s.circle(x + 16, h - 30, 16, None, stroke="#3b3551", width=3)
        s.poly([(x - 16, h - 30), (x, h - 52), (x + 16, h - 30)], None, stroke=c, width=4, closed=False)
        s.line(x, h - 52, x + 6, h - 62, stroke="#3b3551", width=3)


def vending(s, w, h, p):
    s.rect(6, 6, w - 12, h - 12, p["main"], r=8)
    s.rect(14, 16, w - 40, h - 56, "#cfeaf7", r=4)
    for row in range(3):
        for col in range(2):
            s.circle(26 + col * 18, 30 + row * 22, 6, ("red", "yellow", "green")[row])
    s.rect(w - 22, 20, 10, 30, "#3b3551", r=2)
    s.rect(14, h - 34, w - 28, 14, "#3b3551", r=3)


def slide(s, w, h, p):
    s.rect(20, 20, 10, h - 26, "#6d7080")
    s.rect(60, 20, 10, h - 26, "#6d7080")
    for y in range(34, h - 10, 18):
        s.line(22, y, 68, y, stroke="#6d7080", width=4)
    s.rect(14, 14, 62, 12, p["second"], r=4)
    s.path("M70 18 C110 20 120 %s %s %s L%s %s C110 %s 100 36 70 36 Z" % (h - 40, w - 8, h - 12, w - 8, h - 28,
                                                                          h - 56), p["main"])


def busstop(s, w, h, p):
    s.rect(10, 20, w - 20, 12, p["main"], r=4)
    s.rect(18, 32, 8, h - 38, "#6d7080")
    s.rect(w - 26, 32, 8, h - 38, "#6d7080")
    s.rect(30, 36, w - 60, h - 80, "#cfeaf7", opacity=0.8)
    s.rect(30, h - 42, w - 60, 12, p["second"], r=4)
    s.circle(w - 40, 10, 10, "yellow")
    s.text(w - 40, 15, "B", 13)


def ambulance(s, w, h, p):
    s.rect(6, 24, w - 60, h - 46, "white", r=8)
    s.path("M%s 44 L%s 44 L%s %s L%s %s Z" % (w - 56, w - 26, w - 6, h - 22, w - 56, h - 22), "white")
    s.rect(w - 50, 50, 22, 20, "#cfeaf7", r=3)
    s.rect(6, h - 50, w - 12, 8, p["main"], stroke=None)
    s.rect(40, 40, 12, 36, "#e4574f", stroke=None)
    s.rect(28, 52, 36, 12, "#e4574f", stroke=None)
    s.rect(w / 2 - 30, 14, 26, 10, "#4d8ad9", r=3)
    for x in (36, w - 40):
        s.circle(x, h - 20, 16, "#3b3551")
        s.circle(x, h - 20, 7, "#d9dce3")


def kiosk(s, w, h, p):
    s.rect(14, 46, w - 28, h - 52, p["wall"])
    s.poly([(4, 50), (w / 2, 10), (w - 4, 50)], p["main"])
    s.rect(w / 2 - 16, h - 52, 32, 46, dark(p["second"], 0.1), r=3)
    for x in (26, w - 50):
        s.rect(x, 60, 24, 22, "#cfeaf7", r=3)
    s.rect(w / 2 - 30, 52, 60, 14, "white", r=3)
    s.text(w / 2, 63, "RECORDS", 10)


def statue(s, w, h, p):
    s.rect(w / 2 - 34, h - 36, 68, 30, "#d9dce3", r=4)
    s.rect(w / 2 - 26, h - 46, 52, 12, "#a9adb8", r=3)
    s.circle(w / 2, 34, 16, "#a9adb8")
    s.path("M%s 52 L%s 52 L%s %s L%s %s Z" % (w / 2 - 18, w / 2 + 18, w / 2 + 24, h - 46, w / 2 - 24, h - 46),
           "#a9adb8")
    s.line(w / 2 + 18, 60, w / 2 + 36, 30, stroke="#a9adb8", width=8)
    s.circle(w / 2 + 38, 26, 7, "gold")


def boat(s, w, h, p):
    s.path("M10 %s L%s %s L%s %s L30 %s Z" % (h - 50, w - 10, h - 50, w - 30, h - 14, h - 14), p["main"])
    s.rect(10, h - 56, w - 20, 8, "white", r=3)
    s.line(40, h - 60, 20, h - 100, stroke="#a8714a", width=5)
    s.line(w - 40, h - 60, w - 20, h - 100, stroke="#a8714a", width=5)
    s.ellipse(w / 2, h - 8, w / 2 - 6, 6, "#4fb3d9", stroke=None, opacity=0.7)


def sled(s, w, h, p):
    s.path("M16 %s L%s %s Q%s %s %s %s" % (h - 14, w - 30, h - 14, w - 6, h - 14, w - 12, h - 36), None,
           stroke="#6d7080", width=5)
    s.rect(24, h - 54, w - 60, 22, p["main"], r=5)
    for x in (34, w - 50):
        s.line(x, h - 32, x, h - 14, stroke="#6d7080", width=4)
    s.rect(30, h - 80, 40, 26, "white", r=4)
    s.rect(42, h - 80, 16, 26, "#e4574f", stroke=None)


def greenhouse(s, w, h, p):
    s.rect(12, 50, w - 24, h - 56, "#cfeaf7", opacity=0.9)
    s.poly([(6, 54), (w / 2, 12), (w - 6, 54)], "#cfeaf7", opacity=0.9)
    for x in range(30, w - 20, 30):
        s.line(x, 40, x, h - 6, stroke="white", width=3)
    for x in range(24, w - 20, 24):
        s.circle(x, h - 24, 10, "#56b870")
        s.circle(x, h - 34, 5, p["main"], stroke=None)


def drone(s, w, h, p):
    s.ellipse(w / 2, h - 20, w / 2 - 10, 16, "#3d3a70")
    s.ellipse(w / 2, h - 22, w / 2 - 30, 9, None, stroke="#7cc7ee", width=4)
    s.rect(w / 2 - 24, 54, 48, 20, "white", r=8)
    for x in (w / 2 - 50, w / 2 + 50):
        s.line(w / 2, 62, x, 46, stroke="#6d7080", width=4)
        s.ellipse(x, 44, 22, 5, "#7cc7ee")
    s.rect(w / 2 - 5, 58, 10, 10, "#e4574f", stroke=None)


def carriage(s, w, h, p):
    s.rect(30, 26, w - 60, h - 70, p["main"], r=14)
    s.rect(48, 40, w - 96, 30, "#cfeaf7", r=6)
    s.circle(w / 2, 18, 8, "gold")
    for x in (46, w - 46):
        s.circle(x, h - 26, 20, None, stroke="gold", width=5)
        s.circle(x, h - 26, 4, "gold")


KINDS = {"flowers": (110, 70, flowers), "planter": (110, 70, planter), "bench": (140, 80, bench),
         "parasol": (150, 120, parasol), "lamp": (60, 180, lamp), "palmlamp": (60, 180, palmlamp),
         "neonlamp": (60, 180, neonlamp), "fountain": (170, 130, fountain), "snowman": (110, 130, snowman),
         "hologram": (150, 130, hologram), "sign": (150, 120, sign), "bikes": (170, 80, bikes),
         "vending": (80, 130, vending), "slide": (170, 130, slide), "busstop": (170, 140, busstop),
         "ambulance": (200, 110, ambulance), "kiosk": (150, 150, kiosk), "statue": (110, 160, statue),
         "boat": (170, 110, boat), "sled": (160, 100, sled), "greenhouse": (170, 130, greenhouse),
         "drone": (170, 110, drone), "carriage": (180, 130, carriage)}


def size_of(kind):
    w, h, _ = KINDS[kind]
    return w, h


def full(kind, p):
    w, h, draw = KINDS[kind]

    def d(s):
        s.ellipse(w / 2, h - 4, w / 2 - 4, 5, "#2a2540", stroke=None, opacity=0.2)
        draw(s, w, h, p)
    return d


def band(kind, p, k, clip_id):
    """Band k (0 at the bottom) of the finished look: the whole drawing seen through one third."""
    w, h, _ = KINDS[kind]
    top = h * (BANDS - 1 - k) / BANDS
    # The bands overlap by a pixel so no seam shows between them.
    y0, y1 = max(0, top - 1), min(h, top + h / BANDS + 1)

    def d(s):
        s.raw('<defs><clipPath id="%s"><rect x="0" y="%s" width="%s" height="%s"/></clipPath></defs>'
              '<g clip-path="url(#%s)">' % (clip_id, y0, w, y1 - y0, clip_id))
        full(kind, p)(s)
        s.raw("</g>")
    return d


def site_piece(size, k):
    w, h = SITES[size]

    def ground(s):
        s.ellipse(w / 2, h - 10, w / 2 - 4, 9, "#c99660", opacity=0.9)
        posts = max(3, int(w // 34))
        for i in range(posts):
            x = 8 + i * (w - 16) / (posts - 1)
            s.rect(x - 3, h - 40, 6, 32, "#f39a3c", r=2)
        s.rect(6, h - 36, w - 12, 7, "white", r=2)
        s.rect(6, h - 24, w - 12, 7, "#f39a3c", r=2)

    def cones(s):
        for x in (18, w - 18):
            s.poly([(x - 11, h - 6), (x + 11, h - 6), (x + 2, h - 34), (x - 2, h - 34)], "#f39a3c")
            s.rect(x - 7, h - 22, 14, 5, "white", stroke=None)

    def crate(s):
        bw, bh = min(50, w - 20), min(46, h - 20)
        s.rect(w / 2 - bw / 2, h - 8 - bh, bw, bh, "#c99660", r=3)
        s.line(w / 2 - bw / 2, h - 8 - bh, w / 2 + bw / 2, h - 8, stroke="#a8714a", width=3)
        s.rect(w / 2 - 12, h - 30 - bh, 24, 22, "#f6cf4a", r=3)
        s.text(w / 2, h - 13 - bh, "!", 18)
    return (ground, cones, crate)[k]


def icon(kind, p):
    w, h, _ = KINDS[kind]
    scale = min((ICON - 30) / w, (ICON - 30) / h)

    def d(s):
        s.circle(ICON / 2, ICON / 2, ICON / 2 - 4, light(p["sky"], 0.3), width=3)
        s.group("translate(%s %s) scale(%s)" % ((ICON - w * scale) / 2, (ICON - h * scale) / 2, round(scale, 4)))
        full(kind, p)(s)
        s.end()
    return d


def smile(s):
    s.circle(32, 32, 28, "#f6cf4a", width=3)
    s.circle(22, 26, 4, "#3b3551", stroke=None)
    s.circle(42, 26, 4, "#3b3551", stroke=None)
    s.path("M18 38 Q32 52 46 38", None, stroke="#3b3551", width=4)


def add(sheet, catalogue):
    looks = {}
    for size, (w, h) in SITES.items():
        for k in range(BANDS):
            sheet.add("Sprites/Decorate/Site_%s_%d" % (size, k), w, h,
                      "building site of a %s decoration, piece %d" % (size, k), site_piece(size, k))
    for h in range(1, len(tables.KINDS) + 1):
        p = palette(h)
        for row in tables.decorations(h):
            did = row["ID"]
            kind = tables.kind_of(h, did)
            w, hh = size_of(kind)
            names = []
            for k in range(BANDS):
                names.append(sheet.add("Sprites/Decorate/Hos%d/%d_%d" % (h, did, k), w, hh,
                                       "hospital %d decoration %d (%s), finished, band %d from the bottom" % (
                                           h, did, kind, k), band(kind, p, k, "band-%d-%d-%d" % (h, did, k))))
            names.append(sheet.add("Decorate/UIOption/Hos%d/%d" % (h, did), ICON, ICON,
                                   "hospital %d decoration %d (%s), choice icon" % (h, did, kind), icon(kind, p)))
            looks["%d/%d" % (h, did)] = names
    catalogue["ItemDecorate.option1"] = looks
    sheet.add("Sprites/Decorate/smile", 64, 64, "smile over a finished decoration", smile)
