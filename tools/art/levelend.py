"""Art of the level-end popups: the win banner, the reward icons (coin, gem, card, key), the key-header
slots, the lucky bar's cells and pointer, the streak steps and the no-ad notice's icon."""
from artlib import dark, light
from ui import coin, key, star


def banner(s):
    s.path("M10 40 L60 40 L44 70 L60 100 L10 100 L26 70 Z", "#c23b4a")
    s.path("M700 40 L650 40 L666 70 L650 100 L700 100 L684 70 Z", "#c23b4a")
    s.rect(50, 20, 610, 90, "#e4574f", r=14)
    s.rect(58, 26, 594, 28, "#ffffff", r=10, stroke=None, opacity=0.2)
    for x in (110, 355, 600):
        star(s, x, 20, 18, "#ffd34d")


def gem(s, c="#ff2a7f"):
    s.poly([(28, 6), (48, 20), (28, 52), (8, 20)], c)
    s.poly([(28, 6), (38, 20), (28, 52), (18, 20)], light(c, 0.35), stroke=None)
    s.line(8, 20, 48, 20, stroke=dark(c, 0.3), width=1.6)


def card(s):
    s.rect(10, 4, 36, 48, "#3a7bd5", r=5)
    s.rect(15, 9, 26, 38, "#ffffff", r=3, stroke=None, opacity=0.9)
    star(s, 28, 28, 10, "#ffd34d")


def key_slot(filled):
    def d(s):
        s.circle(28, 28, 24, "#ffe9a8" if filled else "#b9bdc8")
        if filled:
            s.group("translate(0 0)")
            key(s)
            s.end()
        else:
            s.circle(28, 28, 12, "#8a8f9c", stroke=None)
    return d


def lucky_cell(c):
    def d(s):
        s.rect(3, 3, 114, 74, c, r=12)
        s.rect(9, 8, 102, 24, "#ffffff", r=8, stroke=None, opacity=0.25)
    return d


def pointer(s):
    s.poly([(20, 4), (36, 4), (28, 20)], "#ffd34d")
    s.rect(25, 18, 6, 86, "#ffd34d", r=3)
    s.poly([(20, 120), (36, 120), (28, 104)], "#ffd34d")


def streak_step(reached):
    def d(s):
        s.circle(40, 40, 34, "#ff8a3d" if reached else "#c4c8d2")
        s.path("M40 16 C52 30 56 38 52 50 C48 62 32 62 28 50 C26 42 32 36 34 28 C38 34 40 36 42 38 Z",
               "#ffd34d" if reached else "#e6e8ee")
    return d


def no_ad(s):
    s.rect(6, 14, 68, 48, "#3a7bd5", r=8)
    s.poly([(32, 26), (52, 38), (32, 50)], "white", stroke=None)
    s.line(10, 66, 70, 10, stroke="#e4574f", width=7)


def add(sheet, catalogue):
    base = "Sprites/LevelEnd/"
    sprites = {
        "banner": sheet.add(base + "banner_win", 710, 120, "win popup banner ribbon", banner),
        "coin": sheet.add(base + "coin", 56, 56, "win popup coin reward", coin),
        "gem": sheet.add(base + "gem", 56, 56, "win popup gem reward", gem),
        "card": sheet.add(base + "card", 56, 56, "win popup decoration card", card),
        "key_on": sheet.add(base + "key_full", 56, 56, "key header slot, key collected", key_slot(True)),
        "key_off": sheet.add(base + "key_empty", 56, 56, "key header slot, empty", key_slot(False)),
        "pointer": sheet.add(base + "lucky_pointer", 56, 124, "lucky bar pointer", pointer),
        "step_on": sheet.add(base + "streak_on", 80, 80, "win streak step reached", streak_step(True)),
        "step_off": sheet.add(base + "streak_off", 80, 80, "win streak step not reached", streak_step(False)),
        "no_ad": sheet.add(base + "no_ad", 80, 76, "no rewarded ad ready notice", no_ad),
    }
    for i, c in enumerate(("#56b870", "#4d8ad9", "#e4574f", "#4d8ad9", "#56b870")):
        sprites["cell%d" % i] = sheet.add(base + "lucky_cell_%d" % i, 120, 80, "lucky bar cell %d" % i, lucky_cell(c))
    catalogue["GameWinController"] = sprites
