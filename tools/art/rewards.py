"""Art of the reward moments: the glow behind won stars and prizes, the reward box's stars, emblem,
gift box, booster box and title ribbons, the generic reward icon and the purchase spinner."""
import math

from artlib import dark, light
from ui import star

BASE = "Sprites/Rewards/"


def glow(s):
    # Drawn near white so each layout's tint gives it its colour.
    for r, o in ((58, 0.25), (44, 0.45), (30, 0.8)):
        s.circle(64, 64, r, "#ffffff", stroke=None, opacity=o)
    for i in range(8):
        s.group("rotate(%d 64 64)" % (i * 45))
        s.poly([(60, 64), (64, 2), (68, 64)], "#ffffff", stroke=None, opacity=0.55)
        s.end()
    star(s, 64, 64, 22, "#ffffff")


def big_star(fill):
    def d(s):
        star(s, 60, 62, 54, fill)
        if fill != "lightgrey":
            star(s, 60, 58, 26, light(fill, 0.45))
    return d


def emblem(s):
    s.circle(100, 100, 92, "#fff3c4", stroke=None, opacity=0.6)
    for i in range(12):
        s.group("rotate(%d 100 100)" % (i * 30))
        s.poly([(92, 100), (100, 4), (108, 100)], "#ffe27a", stroke=None, opacity=0.7)
        s.end()
    star(s, 100, 104, 70, "gold")
    star(s, 100, 98, 32, light("#f5c542", 0.5))


def gift_box(s):
    s.rect(30, 96, 260, 170, "#c98a3b", r=12)
    s.rect(30, 96, 260, 40, dark("#c98a3b", 0.18), r=12, stroke=None)
    s.rect(14, 70, 292, 44, "#e0a24f", r=12)
    s.rect(140, 70, 40, 196, "red", stroke=None)
    s.path("M160 70 C120 20 80 30 96 58 C104 72 140 72 160 70 Z", "red")
    s.path("M160 70 C200 20 240 30 224 58 C216 72 180 72 160 70 Z", "red")
    s.circle(160, 68, 14, dark("#e4574f", 0.2))


def booster_box(s):
    s.rect(10, 30, 140, 120, "blue", r=16)
    s.rect(18, 36, 124, 30, "#ffffff", r=10, stroke=None, opacity=0.25)
    s.poly([(80, 50), (96, 86), (84, 86), (92, 126), (62, 80), (76, 80)], "yellow")
    s.rect(58, 8, 44, 30, "navy", r=8)


def ribbon(kind):
    def d(s):
        s.path("M10 70 L120 70 L96 110 L120 150 L10 150 L38 110 Z", dark("#e4574f", 0.2))
        s.path("M890 70 L780 70 L804 110 L780 150 L890 150 L862 110 Z", dark("#e4574f", 0.2))
        s.rect(90, 40, 720, 120, "red", r=20)
        s.rect(100, 48, 700, 36, "#ffffff", r=14, stroke=None, opacity=0.22)
        for x in (190, 710):
            if kind == "star":
                star(s, x, 100, 34, "gold")
            else:
                s.group("translate(%d 72)" % (x - 30))
                s.circle(18, 28, 14, "gold")
                s.circle(18, 28, 6, "red")
                s.rect(30, 24, 32, 8, "gold", r=3)
                s.rect(52, 32, 7, 12, "gold")
                s.end()
        for x in range(300, 620, 64):
            star(s, x + 32, 100, 12, "#ffe27a")
    return d


def reward_icon(s):
    s.rect(14, 40, 92, 70, "purple", r=10)
    s.rect(8, 26, 104, 24, light("#9a6cd1", 0.25), r=8)
    s.rect(52, 26, 16, 84, "yellow", stroke=None)
    s.circle(60, 24, 10, "yellow")


def spinner(s):
    for i in range(12):
        a = i * math.pi / 6
        x, y = 80 + 52 * math.sin(a), 80 - 52 * math.cos(a)
        s.circle(x, y, 11, "#ffffff", stroke=None, opacity=0.25 + 0.75 * i / 11)


def add(sheet, catalogue):
    sprites = {
        "glow": sheet.add(BASE + "star_effect", 128, 128, "soft glow behind a won star or prize", glow),
        "star_on": sheet.add(BASE + "star_on", 120, 120, "reward box star, earned", big_star("gold")),
        "star_off": sheet.add(BASE + "star_off", 120, 120, "reward box star, not earned", big_star("lightgrey")),
        "emblem": sheet.add(BASE + "star_emblem", 200, 200, "reward box emblem, a shining star", emblem),
        "gift": sheet.add(BASE + "gift_box", 320, 280, "closed gift box of a reward", gift_box),
        "boost": sheet.add(BASE + "box_boost", 160, 160, "booster box target of flying boosters", booster_box),
        "icon": sheet.add(BASE + "icon_reward", 120, 120, "generic reward icon before the real one is set",
                          reward_icon),
        "loading": sheet.add(BASE + "icon_loading", 160, 160, "purchase in progress spinner", spinner),
    }
    for kind in ("star", "key"):
        sprites["banner_" + kind] = sheet.add(BASE + "banner_" + kind, 900, 200,
                                              "reward box title ribbon, %s box" % kind, ribbon(kind))
    catalogue["Rewards"] = sprites
