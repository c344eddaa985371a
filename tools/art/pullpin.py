"""Art of the pull-pin puzzle: the backdrop, walls and floors, the pins, the items (good pills and bad
germs), the explosive, the order bubble with the ordered kit, the effects, the hint hand and the HUD's
home button. Sprites are drawn at 100 pixels to the world unit (the level tool sizes walls and floors by
scaling their unit squares)."""
from artlib import dark, light

BASE = "Sprites/MiniGamePullPin/"


def backdrop(s):
    s.rect(0, 0, 1920, 1080, "#dff1f4", stroke=None)
    s.rect(0, 760, 1920, 320, "#cde3c8", stroke=None)
    for x in range(0, 1920, 160):
        s.rect(x, 760, 158, 12, "#b7d3b1", stroke=None)
    s.rect(560, 60, 800, 960, "#f6f3ea", r=36, stroke="#a9adb8", width=6)
    s.rect(600, 100, 720, 880, "#ffffff", r=26, stroke=None, opacity=0.6)
    s.rect(40, 700, 380, 60, "#c99660", r=12)
    s.rect(1500, 700, 380, 60, "#c99660", r=12)


def unit(c, edge=None):
    def d(s):
        s.rect(0, 0, 100, 100, c, stroke=edge or dark(c, 0.3), width=8)
        s.rect(12, 12, 76, 20, "#ffffff", stroke=None, opacity=0.25)
    return d


def band(s):
    s.rect(0, 0, 100, 100, "#56b870", stroke=None, opacity=0.35)
    for x in range(0, 100, 25):
        s.poly([(x, 30), (x + 12, 70), (x + 24, 30)], "#56b870", stroke=None, opacity=0.7)


def pin(c):
    def d(s):
        s.rect(0, 8, 200, 24, "#d9dce3", r=10, stroke="#6d7080", width=3)
        s.rect(6, 12, 188, 6, "#ffffff", r=3, stroke=None, opacity=0.6)
        s.circle(196, 20, 18, c, stroke=dark(c, 0.3), width=3)
        s.circle(191, 14, 6, "#ffffff", stroke=None, opacity=0.5)
    return d


def pill(c1, c2):
    def d(s):
        s.circle(30, 30, 27, c1)
        s.path("M30 3 A27 27 0 0 1 30 57 Z", c2, stroke=None)
        s.circle(30, 30, 27, None)
        s.ellipse(20, 18, 9, 5, "#ffffff", stroke=None, opacity=0.6)
    return d


def capsule(s):
    s.circle(30, 30, 27, "#f6cf4a")
    s.rect(14, 20, 32, 20, "#ffffff", r=10, stroke="#3b3551", width=2)
    s.rect(14, 20, 16, 20, "#e4574f", r=8, stroke=None)


def germ(c):
    def d(s):
        for x, y in ((30, 3), (57, 30), (30, 57), (3, 30), (10, 10), (50, 10), (50, 50), (10, 50)):
            s.line(30, 30, x, y, stroke=dark(c, 0.3), width=4)
        s.circle(30, 30, 20, c)
        s.circle(24, 26, 4, "#ffffff", stroke=None)
        s.circle(36, 26, 4, "#ffffff", stroke=None)
        s.path("M22 38 Q30 32 38 38", None, stroke="#3b3551", width=3)
    return d


def tnt(s):
    s.path("M48 10 q10 -8 16 2", None, stroke="#6d7080", width=4)
    s.circle(64, 10, 5, "#f39a3c", stroke=None)
    s.circle(35, 38, 31, "#e4574f")
    s.rect(16, 30, 38, 16, "#fbefd5", r=4, stroke=None)
    s.text(35, 44, "TNT", 14, fill="#e4574f")


def medkit(s):
    s.rect(6, 14, 68, 54, "#ffffff", r=10)
    s.rect(28, 4, 24, 14, "#ffffff", r=4)
    s.rect(32, 26, 16, 32, "#e4574f", stroke=None)
    s.rect(24, 34, 32, 16, "#e4574f", stroke=None)


def bubble(s):
    s.rect(6, 6, 148, 120, "#ffffff", r=34)
    s.poly([(40, 122), (30, 150), (70, 124)], "#ffffff")
    s.rect(30, 118, 44, 8, "#ffffff", stroke=None)


def burst(c):
    def d(s):
        pts = []
        import math
        for i in range(16):
            r = 48 if i % 2 == 0 else 22
            a = math.pi * 2 * i / 16
            pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
        s.poly(pts, c, stroke=dark(c, 0.2))
        s.circle(50, 50, 14, light(c, 0.5), stroke=None)
    return d


def hand(s):
    s.rect(34, 8, 20, 52, "#f7d4b5", r=10)
    s.rect(20, 44, 52, 40, "#f7d4b5", r=16)
    s.rect(22, 80, 48, 14, "#4d8ad9", r=4)


def window(s):
    s.rect(4, 4, 232, 172, "#ffffff", r=10, stroke="#a8714a", width=8)
    s.rect(16, 16, 208, 148, "#bfe4f7", stroke=None)
    s.line(120, 16, 120, 164, stroke="#a8714a", width=6)
    s.line(16, 90, 224, 90, stroke="#a8714a", width=6)
    s.circle(180, 50, 18, "#f6cf4a", stroke=None)


def speed(s):
    for x in (10, 60, 110):
        s.poly([(x, 10), (x + 40, 40), (x, 70), (x + 15, 40)], "#f39a3c")


def home(s):
    s.circle(60, 60, 56, "#4d8ad9")
    s.poly([(30, 62), (60, 32), (90, 62)], "white", stroke=None)
    s.rect(40, 60, 40, 32, "white", stroke=None)
    s.rect(54, 72, 12, 20, "#4d8ad9", stroke=None)


def badge(s):
    s.circle(110, 110, 104, "#fbefd5", stroke="#e9c39b", width=6)
    s.circle(110, 110, 86, "#ffffff", stroke=None, opacity=0.6)


def rays(s):
    import math
    for i in range(12):
        a, b = math.pi * 2 * i / 12, math.pi * 2 * (i + 0.5) / 12
        s.poly([(450, 450), (450 + 450 * math.cos(a), 450 + 450 * math.sin(a)),
                (450 + 450 * math.cos(b), 450 + 450 * math.sin(b))], "#f6cf4a", stroke=None, opacity=0.35)


def ribbon(c, words):
    def d(s):
        s.poly([(0, 60), (60, 40), (60, 130), (0, 110), (24, 85)], dark(c, 0.2))
        s.poly([(620, 60), (560, 40), (560, 130), (620, 110), (596, 85)], dark(c, 0.2))
        s.rect(40, 20, 540, 100, c, r=18)
        s.text(310, 90, words, 52, fill="white")
    return d


def add(sheet, catalogue):
    red, blue, green, purple = "#e4574f", "#4d8ad9", "#56b870", "#9a6cd1"
    entries = [
        ("backdrop", 1920, 1080, "pull-pin scene: the room behind the puzzle", backdrop),
        ("wall", 100, 100, "pull-pin: a wall or ceiling piece (scaled)", unit("#8fa3b8")),
        ("floor", 100, 100, "pull-pin: the goal floor (scaled)", unit(green)),
        ("floor_fake", 100, 100, "pull-pin: a wrong floor (scaled)", unit(red)),
        ("band", 100, 100, "pull-pin: a goal zone items fall through (scaled)", band),
        ("pin", 220, 40, "pull-pin: a pin pulled out once", pin(red)),
        ("pin_flip", 220, 40, "pull-pin: a pin that flips open and closed", pin(blue)),
        ("pill_red", 60, 60, "pull-pin: good item, red pill", pill(red, "#ffffff")),
        ("pill_blue", 60, 60, "pull-pin: good item, blue pill", pill(blue, "#ffffff")),
        ("capsule", 60, 60, "pull-pin: good item, capsule", capsule),
        ("germ_green", 60, 60, "pull-pin: bad item, green germ", germ(green)),
        ("germ_purple", 60, 60, "pull-pin: bad item, purple germ", germ(purple)),
        ("tnt", 70, 70, "pull-pin: explosive", tnt),
        ("medkit", 80, 72, "pull-pin: the ordered item", medkit),
        ("bubble", 160, 156, "pull-pin: the order bubble", bubble),
        ("burst_good", 100, 100, "pull-pin: effect where a good item lands", burst("#f6cf4a")),
        ("burst_gone", 100, 100, "pull-pin: effect where an item vanishes", burst("#a9adb8")),
        ("blast", 100, 100, "pull-pin: explosion", burst("#f39a3c")),
        ("Hand/stand", 92, 96, "pull-pin: hint hand (its figure's one pose)", hand),
        ("window", 240, 180, "pull-pin scene: window", window),
        ("speed", 160, 80, "pull-pin: the speed arrows", speed),
        ("home", 120, 120, "pull-pin HUD: home button", home),
        ("badge", 220, 220, "pull-pin win: a reward badge", badge),
        ("rays", 900, 900, "pull-pin win: rays behind the popup", rays),
        ("title_win", 620, 150, "pull-pin win: the English title", ribbon(green, "Well done!")),
        ("title_lose", 620, 150, "pull-pin lose: the English title", ribbon(red, "Oh no!")),
    ]
    catalogue["PullPin"] = {name: sheet.add(BASE + name, w, h, meaning, draw) for name, w, h, meaning, draw in entries}
