"""The live events' screens: the fashion week's intro banner, emerald, track-row backgrounds and level
badges, the endless train's free and paid boxes with their lock, and the pharmacy's step panel."""
from artlib import dark, light

EMERALD = "#1fa67a"
PINK = "#f06b9a"


def emerald(s, n=70):
    k = n / 70
    pts = [(35, 4), (62, 24), (52, 64), (18, 64), (8, 24)]
    s.poly([(x * k, y * k) for x, y in pts], EMERALD, width=3)
    s.poly([(x * k, y * k) for x, y in [(35, 4), (46, 24), (24, 24)]], light(EMERALD, 0.45), stroke=None)
    s.poly([(x * k, y * k) for x, y in [(24, 24), (46, 24), (35, 60)]], light(EMERALD, 0.2), stroke=None)


def banner(s):
    s.rect(4, 4, 552, 292, light(PINK, 0.55), r=30, width=4)
    for i in range(7):
        s.circle(60 + 75 * i, 40 + 30 * (i % 2), 6, "white", stroke=None, opacity=0.8)
    # A dress on its hanger between two emeralds.
    s.line(280, 40, 280, 70, width=5)
    s.poly([(250, 90), (310, 90), (300, 140), (350, 270), (210, 270), (260, 140)], PINK, width=4)
    s.rect(262, 132, 36, 12, dark(PINK, 0.3), r=4, stroke=None)
    for x in (110, 410):
        s.group("translate(%s,150)" % x)
        emerald(s, 80)
        s.end()


def row_back(on):
    c = "#fff4c7" if on else "#f3e6f2"
    return lambda s: (s.rect(4, 4, 212, 372, c, r=24, width=3),
                      s.rect(16, 16, 188, 40, light(c, 0.4), r=14, stroke=None))


def level_badge(c):
    return lambda s: (s.circle(45, 45, 40, c, width=4), s.circle(45, 38, 26, light(c, 0.3), stroke=None,
                                                                   opacity=0.7))


def chest(body, band):
    def draw(s):
        s.rect(20, 90, 160, 96, body, r=12, width=5)
        s.path("M20 96 Q100 20 180 96 Z", light(body, 0.2), width=5)
        s.rect(88, 40, 24, 146, band, r=4, width=3)
        s.rect(20, 92, 160, 16, band, r=4, width=3)
        s.rect(86, 104, 28, 30, "#f6cf4a", r=6, width=3)
    return draw


def padlock(s):
    s.path("M20 34 V24 A15 15 0 0 1 50 24 V34", None, width=7)
    s.rect(12, 32, 46, 34, "#8a94a6", r=8, width=4)
    s.circle(35, 48, 5, "ink", stroke=None)


def step_panel(s):
    s.rect(4, 4, 892, 72, "#e7f3ec", r=24, width=3)
    s.circle(44, 40, 24, "#56b870", width=3)


def add(sheet, catalogue):
    sheet.add("Sprites/Events/fashion_banner", 560, 300, "fashion week: the intro banner", banner)
    sheet.add("Sprites/Events/emerald", 70, 70, "fashion week: an emerald", emerald)
    for on in (False, True):
        sheet.add("Sprites/Events/fashion_row_%s" % ("on" if on else "off"), 220, 380,
                  "fashion week: a track row's back, %s" % ("claimable" if on else "plain"), row_back(on))
    for name, c in (("claimed", "#56b870"), ("claimable", "#f39a3c"), ("locked", "#8a94a6")):
        sheet.add("Sprites/Events/fashion_badge_" + name, 90, 90, "fashion week: a %s level's badge" % name,
                  level_badge(c))
    sheet.add("Sprites/Events/endless_free", 200, 200, "endless train: a free box", chest("#b57b3d", "#7a4b22"))
    sheet.add("Sprites/Events/endless_paid", 200, 200, "endless train: a paid box", chest("#9a6cd1", "#f6cf4a"))
    sheet.add("Sprites/Events/lock", 70, 70, "a locked box's padlock", padlock)
    sheet.add("Sprites/Events/pharmacy_step", 900, 80, "pharmacy: one step's panel", step_panel)
