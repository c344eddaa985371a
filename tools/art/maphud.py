"""The map HUD's buttons and marks, and the level and goal popups' panels, cells and difficulty steps."""
import math

import ui
from artlib import dark, light

HUD = "Sprites/MapHUD/"
POP = "Sprites/LevelPopup/"


def round_button(c, draw_icon, size=128):
    def d(s):
        r = size / 2 - 3
        s.circle(size / 2, size / 2 + 2, r, dark(c, 0.3), stroke=None)
        s.circle(size / 2, size / 2, r, c)
        s.ellipse(size / 2, size / 2 - r * 0.45, r * 0.7, r * 0.3, "#ffffff", stroke=None, opacity=0.3)
        draw_icon(s, size)
    return d


def gear(s, n):
    c = n / 2
    for i in range(8):
        a = i * math.pi / 4
        s.circle(c + math.cos(a) * n * 0.27, c + math.sin(a) * n * 0.27, n * 0.08, "white")
    s.circle(c, c, n * 0.26, "white")
    s.circle(c, c, n * 0.1, "#8a94a6")


def map_pin(s, n):
    s.rect(n * 0.2, n * 0.25, n * 0.6, n * 0.5, "#f4eedc", r=6)
    s.path("M%.1f %.1f l%.1f %.1f l%.1f %.1f" % (n * 0.4, n * 0.25, 0, n * 0.5, 0, 0), None, width=2)
    s.path("M%.1f %.1f a%.1f %.1f 0 1 1 %.1f 0 q0 %.1f %.1f %.1f q%.1f %.1f %.1f %.1f Z" % (
        n * 0.5, n * 0.42, n * 0.12, n * 0.12, n * 0.24, n * 0.1, -n * 0.12, n * 0.2, -n * 0.12, -n * 0.1, -n * 0.12,
        -n * 0.2), "red")


def hanger(s, n):
    s.path("M%.1f %.1f q0 -%.1f %.1f -%.1f q%.1f 0 %.1f %.1f" % (n * 0.45, n * 0.35, n * 0.1, n * 0.08, n * 0.1,
                                                               n * 0.08, n * 0.08, n * 0.1), None, stroke="white",
           width=4)
    s.poly([(n * 0.5, n * 0.38), (n * 0.18, n * 0.66), (n * 0.82, n * 0.66)], None, stroke="white", width=5)


def puzzle(s, n):
    s.rect(n * 0.25, n * 0.3, n * 0.5, n * 0.45, "#ffd34d", r=6)
    s.circle(n * 0.5, n * 0.3, n * 0.1, "#ffd34d")
    s.circle(n * 0.75, n * 0.52, n * 0.1, "#ffd34d")


def book(s, n):
    s.rect(n * 0.26, n * 0.24, n * 0.48, n * 0.54, "#f4eedc", r=5)
    s.rect(n * 0.26, n * 0.24, n * 0.1, n * 0.54, "#e4574f", r=3)
    s.rect(n * 0.45, n * 0.38, n * 0.22, n * 0.06, "#4d8ad9", stroke=None)
    s.rect(n * 0.45, n * 0.52, n * 0.22, n * 0.06, "#4d8ad9", stroke=None)


def people(s, n):
    for x, c in ((0.38, "#f6cf4a"), (0.62, "#7cc7ee")):
        s.circle(n * x, n * 0.4, n * 0.1, "skin1")
        s.path("M%.1f %.1f q0 -%.1f %.1f -%.1f q%.1f 0 %.1f %.1f Z" % (
            n * (x - 0.14), n * 0.74, n * 0.2, n * 0.14, n * 0.2, n * 0.14, n * 0.14, n * 0.2), c)


def gift(s, n):
    s.rect(n * 0.24, n * 0.42, n * 0.52, n * 0.36, "#e4574f", r=4)
    s.rect(n * 0.2, n * 0.32, n * 0.6, n * 0.14, "#f06b63", r=4)
    s.rect(n * 0.46, n * 0.32, n * 0.08, n * 0.46, "#ffd34d", stroke=None)
    s.circle(n * 0.42, n * 0.28, n * 0.07, None, stroke="#ffd34d", width=4)
    s.circle(n * 0.58, n * 0.28, n * 0.07, None, stroke="#ffd34d", width=4)


def heart_smile(s, n):
    s.path("M%.1f %.1f c-%.1f -%.1f -%.1f -%.1f 0 -%.1f c%.1f %.1f %.1f %.1f 0 %.1f Z" % (
        n * 0.5, n * 0.78, n * 0.5, n * 0.3, n * 0.22, n * 0.62, n * 0.02, n * 0.24, -n * 0.34, n * 0.28, n * 0.36,
        n * 0.02), "#f06b9a")
    ui.smile(s, n * 0.5, n * 0.5, n * 0.13, "#ffd34d")


def ticket(s, n):
    s.rect(n * 0.18, n * 0.32, n * 0.64, n * 0.36, "#ffd34d", r=6)
    s.text(n * 0.5, n * 0.58, "PASS", n * 0.14, fill="#8a5a00")


def flag(s, n):
    s.line(n * 0.3, n * 0.2, n * 0.3, n * 0.82, stroke="white", width=4)
    for i in range(3):
        for j in range(2):
            s.rect(n * (0.32 + 0.12 * i), n * (0.22 + 0.12 * j), n * 0.12, n * 0.12,
                   "#3b3551" if (i + j) % 2 else "white", stroke=None)


def flame(s, n):
    s.path("M%.1f %.1f q-%.1f -%.1f %.1f -%.1f q%.1f %.1f %.1f %.1f q%.1f %.1f -%.1f %.1f Z" % (
        n * 0.5, n * 0.8, n * 0.3, n * 0.2, 0, n * 0.6, n * 0.05, n * 0.2, n * 0.15, n * 0.25, n * 0.12, n * 0.3,
        n * 0.15, n * 0.35), "#ff8a2a")
    s.path("M%.1f %.1f q-%.1f -%.1f %.1f -%.1f q%.1f %.1f 0 %.1f Z" % (
        n * 0.5, n * 0.78, n * 0.12, n * 0.12, n * 0.02, n * 0.3, n * 0.12, n * 0.14, n * 0.3), "#ffd34d")


def siren(s, n):
    s.rect(n * 0.3, n * 0.4, n * 0.4, n * 0.3, "#e4574f", r=8)
    s.rect(n * 0.24, n * 0.68, n * 0.52, n * 0.1, "#8a94a6", r=3)
    for x in (0.2, 0.8):
        s.line(n * x, n * 0.3, n * (x + (0.06 if x < 0.5 else -0.06)), n * 0.38, stroke="white", width=3)


def dress(s, n):
    s.poly([(n * 0.4, n * 0.22), (n * 0.6, n * 0.22), (n * 0.64, n * 0.4), (n * 0.78, n * 0.8), (n * 0.22, n * 0.8),
            (n * 0.36, n * 0.4)], "#f06b9a")


def box(s, n, c="#b57b3d"):
    s.rect(n * 0.22, n * 0.36, n * 0.56, n * 0.42, c)
    s.poly([(n * 0.22, n * 0.36), (n * 0.5, n * 0.24), (n * 0.78, n * 0.36)], light(c, 0.3))
    s.text(n * 0.5, n * 0.66, "$", n * 0.22, fill="white")


def no_ads(s, n):
    s.rect(n * 0.24, n * 0.34, n * 0.52, n * 0.32, "white", r=6)
    s.text(n * 0.5, n * 0.56, "AD", n * 0.18, fill="#3b3551")
    s.circle(n * 0.5, n * 0.5, n * 0.3, None, stroke="#e4574f", width=6)
    s.line(n * 0.29, n * 0.29, n * 0.71, n * 0.71, stroke="#e4574f", width=6)


def tag(s, n):
    s.poly([(n * 0.24, n * 0.3), (n * 0.6, n * 0.3), (n * 0.8, n * 0.5), (n * 0.6, n * 0.7), (n * 0.24, n * 0.7)],
           "#ffd34d")
    s.text(n * 0.46, n * 0.58, "%", n * 0.22, fill="#e4574f")


def sun(s, n):
    c = n / 2
    for i in range(8):
        a = i * math.pi / 4
        s.line(c + math.cos(a) * n * 0.2, c + math.sin(a) * n * 0.2, c + math.cos(a) * n * 0.34,
               c + math.sin(a) * n * 0.34, stroke="#ffd34d", width=5)
    s.circle(c, c, n * 0.17, "#ffd34d", stroke="#f39a3c", width=3)


def piggy(s, n):
    s.ellipse(n * 0.5, n * 0.55, n * 0.3, n * 0.22, "#f6a6c1")
    s.circle(n * 0.76, n * 0.52, n * 0.08, "#f39ab8")
    s.rect(n * 0.44, n * 0.3, n * 0.14, n * 0.05, "#3b3551", stroke=None)
    s.circle(n * 0.6, n * 0.48, n * 0.03, "ink", stroke=None)


FEATURES = (("gift", "#e4574f", gift, "daily reward"), ("happiness", "#f06b9a", heart_smile, "happiness tasks"),
            ("pass", "#9a6cd1", ticket, "season pass"), ("racing", "#4d8ad9", flag, "racing event"),
            ("streak", "#f39a3c", flame, "win streak"), ("rush", "#e4574f", siren, "emergency rush"),
            ("fashionweek", "#f06b9a", dress, "fashion week"), ("starter", "#56b870", box, "starter pack"),
            ("noads", "#4d8ad9", no_ads, "no-ads offer"), ("offer", "#f39a3c", tag, "time-limited offer"),
            ("piggy", "#f6a6c1", piggy, "piggy bank"),
            ("endless", "#3fb5a8", lambda s, n: box(s, n, "#f2c94c"), "endless treasure train"),
            ("summer", "#3fb5a8", sun, "summer kickoff packs"))
FIXED = (("settings", "#8a94a6", gear, "settings"), ("map", "#56b870", map_pin, "hospital picker"),
         ("wardrobe", "#9a6cd1", hanger, "wardrobe"), ("minigame", "#f39a3c", puzzle, "minigames"),
         ("device", "#4d8ad9", book, "device book"), ("social", "#3fb5a8", people, "team"))


def play_button(s):
    s.rect(4, 10, 412, 154, "#2f8f43", r=70, stroke=None)
    s.rect(4, 4, 412, 154, "#4cc262", r=70)
    s.rect(30, 14, 360, 50, "#ffffff", r=25, stroke=None, opacity=0.3)


def play_icon(s):
    s.circle(45, 45, 40, "white")
    s.poly([(34, 24), (34, 66), (68, 45)], "#4cc262")


def arrow(up, on=True):
    c = "#4d8ad9" if on else "#a9adb8"

    def d(s):
        s.rect(2, 2, 86, 56, c, r=18)
        pts = [(25, 40), (45, 18), (65, 40)] if up else [(25, 20), (45, 42), (65, 20)]
        s.poly(pts, "white")
    return d


def hand(s):
    s.path("M40 120 v-60 q0 -10 10 -10 q10 0 10 10 v-6 q0 -8 9 -8 q9 0 9 8 v4 q0 -8 9 -8 q9 0 9 8 v40 q0 30 "
           "-26 30 Z", "white")
    s.rect(40, 8, 20, 64, "white", r=10)


def add(sheet, catalogue):
    hud = {}
    for name, c, icon, meaning in FEATURES + FIXED:
        hud[name] = sheet.add(HUD + name, 128, 128, "map HUD button: %s" % meaning,
                              round_button(c, lambda s, n, icon=icon: icon(s, n)))
    hud["play"] = sheet.add(HUD + "play", 420, 170, "map HUD Play button", play_button)
    hud["play_icon"] = sheet.add(HUD + "play_icon", 90, 90, "Play button's triangle", play_icon)
    hud["burst"] = sheet.add(HUD + "burst", 360, 200, "level-up burst behind the level number",
                             lambda s: [ui.star(s, 40 + 70 * i, 40 + 60 * (i % 2), 18, "gold") for i in range(5)])
    for up in (True, False):
        hud["arrow_%s" % ("up" if up else "down")] = sheet.add(
            HUD + "arrow_%s" % ("up" if up else "down"), 90, 60, "column scroll arrow %s" % ("up" if up else "down"),
            arrow(up))
    hud["hand"] = sheet.add(HUD + "hand", 110, 130, "idle hand pointing at Play", hand)
    hud["dot"] = sheet.add(HUD + "dot", 34, 34, "notice dot", lambda s: (s.circle(17, 17, 14, "red"),
                                                                      s.text(17, 24, "!", 18, fill="white")))
    for kind, c in (("blue", "#4d8ad9"), ("grey", "#a9adb8")):
        hud["slot_" + kind] = sheet.add(HUD + "slot_" + kind, 160, 170, "column button back, %s" % kind,
                                        lambda s, c=c: s.rect(6, 6, 148, 158, c, r=28, opacity=0.55))
        hud["time_" + kind] = sheet.add(HUD + "time_" + kind, 140, 40, "countdown back, %s" % kind,
                                        lambda s, c=c: s.rect(2, 2, 136, 36, dark(c, 0.2), r=18))
    hud["column"] = sheet.add(HUD + "column", 200, 600, "frame of the offers column",
                              lambda s: s.rect(4, 4, 192, 592, "#ffffff", r=40, opacity=0.25))
    hud["avatar_back"] = sheet.add(HUD + "avatar_back", 120, 120, "avatar back",
                                   lambda s: s.circle(60, 60, 56, "#7cc7ee"))
    hud["avatar"] = sheet.add(HUD + "avatar", 100, 100, "default avatar",
                              lambda s: (s.circle(50, 40, 22, "skin1"), s.path("M14 96 q0 -36 36 -36 q36 0 36 36 Z",
                                                                               "#4d8ad9")))
    hud["frame"] = sheet.add(HUD + "frame", 120, 120, "default avatar frame",
                             lambda s: s.circle(60, 60, 54, None, stroke="gold", width=8))
    catalogue["map HUD"] = hud

    pop = {}
    pop["panel"] = sheet.add(POP + "panel", 300, 220, "level and goal popup panel",
                             lambda s: (s.rect(4, 4, 292, 212, "#f4eedc", r=36),
                                        s.rect(16, 16, 268, 188, "#fffaf0", r=28, stroke=None)))
    for kind, c in (("green", "#4cc262"), ("yellow", "#f5b82e")):
        pop["header_" + kind] = sheet.add(POP + "header_" + kind, 300, 120, "popup header, %s" % kind,
                                          lambda s, c=c: (s.rect(4, 4, 292, 112, c, r=30),
                                                          s.rect(20, 12, 260, 36, light(c, 0.35), r=18, stroke=None)))
    pop["cell"] = sheet.add(POP + "cell", 250, 150, "goal row cell",
                            lambda s: s.rect(4, 4, 242, 142, "#e6eef8", r=24))
    pop["btn_play"] = sheet.add(POP + "btn_play", 380, 130, "level popup Play", lambda s: (
        s.rect(4, 10, 372, 116, "#2f8f43", r=50, stroke=None), s.rect(4, 4, 372, 116, "#4cc262", r=50),
        s.rect(24, 12, 332, 40, "#ffffff", r=20, stroke=None, opacity=0.3)))
    colours = ("#56b870", "#f5b82e", "#e4574f")
    for i in range(6):
        c = colours[min(i // 2, 2)] if i else colours[0]
        pop["diff_%d" % i] = sheet.add(POP + "diff_%d" % i, 180, 90, "difficulty step look %d" % i,
                                       lambda s, c=c, i=i: s.rect(4, 4, 172, 82, c if i % 2 == 0 or i == 1 else
                                                                  light(c, 0.3), r=26))
    for up in (True, False):
        for on in (True, False):
            name = "arrow_%s%s" % ("up" if up else "down", "" if on else "_off")
            pop[name] = sheet.add(POP + name, 90, 60, "difficulty %s arrow%s" % ("up" if up else "down",
                                                                                 "" if on else ", inactive"), arrow(up, on))
    for i, c in enumerate(colours):
        pop["reward_info_%d" % i] = sheet.add(POP + "reward_info_%d" % i, 96, 96, "reward information, step %d" % (i + 1),
                                              lambda s, c=c: (s.circle(48, 48, 44, c),
                                                              s.text(48, 62, "i", 44, fill="white")))
        pop["reward_%d" % i] = sheet.add(POP + "reward_%d" % i, 64, 64, "reward chest, step %d" % (i + 1),
                                         lambda s, c=c: box(s, 64, c))
    pop["lock"] = sheet.add(POP + "lock", 48, 56, "locked difficulty", lambda s: (
        s.rect(8, 24, 32, 28, "#8a94a6", r=5), s.path("M14 24 v-8 a10 10 0 0 1 20 0 v8", None, width=4)))
    pop["check"] = sheet.add(POP + "check", 48, 48, "chosen booster", lambda s: (
        s.circle(24, 24, 20, "#56b870"), s.path("M14 24 l7 7 l13 -14", None, stroke="white", width=5)))
    pop["bubble"] = sheet.add(POP + "bubble", 420, 90, "unlock bubble", lambda s: s.rect(4, 4, 412, 82, "white", r=24))
    pop["streak"] = sheet.add(POP + "streak", 70, 70, "win-streak flame", lambda s: flame(s, 70))
    pop["streak_panel"] = sheet.add(POP + "streak_panel", 560, 110, "win-streak panel",
                                    lambda s: s.rect(4, 4, 552, 102, "#fff1d6", r=30))
    pop["badge"] = sheet.add(POP + "badge", 150, 60, "ad-boost badge", lambda s: s.rect(4, 4, 142, 52, "#9a6cd1", r=20))
    catalogue["level popup"] = pop
