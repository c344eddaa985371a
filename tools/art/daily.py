"""Art of the daily features: the login calendar's day cells (waiting, today, taken), the tick of a taken
day, the daily gift's button in its two states, and the device book's tabs, cups, decoration cards and
lock."""
from artlib import dark, light

BASE = "Sprites/Daily/"
W, H = 260, 300


def cell(fill, edge):
    def d(s):
        s.rect(6, 10, W - 12, H - 16, dark(fill, 0.25), r=26, stroke=None)
        s.rect(6, 4, W - 12, H - 16, fill, r=26, stroke=edge, width=6)
        s.rect(20, 16, W - 40, 56, light(fill, 0.35), r=18, stroke=None)
        s.circle(W / 2, 150, 80, light(fill, 0.5), stroke=None, opacity=0.7)
    return d


def tick(s):
    s.circle(60, 60, 54, "#56b870", width=5)
    s.poly([(30, 62), (50, 84), (92, 38), (84, 30), (50, 68), (38, 54)], "#ffffff", stroke=None)


def button(fill):
    def d(s):
        s.rect(4, 10, 412, 106, dark(fill, 0.25), r=30, stroke=None)
        s.rect(4, 4, 412, 106, fill, r=30, width=5)
        s.rect(24, 14, 372, 34, light(fill, 0.35), r=16, stroke=None)
    return d


def tab(fill):
    def d(s):
        s.rect(4, 8, 352, 100, dark(fill, 0.25), r=24, stroke=None)
        s.rect(4, 4, 352, 100, fill, r=24, width=5)
        s.rect(22, 12, 316, 30, light(fill, 0.35), r=14, stroke=None)
    return d


def cup(fill):
    def d(s):
        s.path("M30 20 H90 V44 C90 70 72 82 60 82 C48 82 30 70 30 44 Z", fill, width=4)
        s.path("M30 28 C14 28 14 54 32 56 M90 28 C106 28 106 54 88 56", "none", width=5)
        s.rect(52, 80, 16, 14, dark(fill, 0.2), width=3)
        s.rect(36, 94, 48, 12, dark(fill, 0.3), r=4, width=3)
    return d


def deco_card(fill, edge):
    def d(s):
        s.rect(6, 12, 388, 300, dark(fill, 0.2), r=28, stroke=None)
        s.rect(6, 6, 388, 300, fill, r=28, stroke=edge, width=6)
        s.ellipse(200, 150, 150, 100, light(fill, 0.45), stroke=None, opacity=0.8)
    return d


def card_hide(s):
    s.rect(10, 6, 60, 84, "#9aa3b2", r=10, width=4)
    s.poly([(40, 26), (46, 42), (62, 42), (49, 52), (54, 68), (40, 58), (26, 68), (31, 52), (18, 42), (34, 42)],
           "#c9ced8", stroke=None)


def lock(s):
    s.path("M28 46 V34 C28 14 72 14 72 34 V46", "none", width=8)
    s.rect(18, 44, 64, 50, "#f2b632", r=10, width=4)
    s.circle(50, 66, 8, "#6b4a12", stroke=None)


def add(sheet, catalogue):
    catalogue["Daily"] = {
        "cell_unclaim": sheet.add(BASE + "cell_unclaim", W, H, "calendar day still to come", cell("#8fc3ef", "#4a7fc0")),
        "cell_today": sheet.add(BASE + "cell_today", W, H, "calendar day to claim today", cell("#ffd36b", "#e09a1f")),
        "cell_claimed": sheet.add(BASE + "cell_claimed", W, H, "calendar day already claimed",
                                  cell("#b9c0cc", "#7d8594")),
        "button_green": sheet.add(BASE + "button_green", 420, 120, "daily gift button, a gift can be taken",
                                  button("#2eaa4a")),
        "button_grey": sheet.add(BASE + "button_grey", 420, 120, "daily gift button, none left today",
                                 button("#8a94a6")),
        "tick": sheet.add(BASE + "tick", 120, 120, "tick over a claimed calendar day", tick),
        "tab_on": sheet.add(BASE + "tab_on", 360, 112, "device book tab, the one open", tab("#ffd36b")),
        "tab_off": sheet.add(BASE + "tab_off", 360, 112, "device book tab, not open", tab("#8fc3ef")),
        "cup_on": sheet.add(BASE + "cup_on", 120, 110, "achievement cup, level reached", cup("#f5c542")),
        "cup_off": sheet.add(BASE + "cup_off", 120, 110, "achievement cup, level not reached", cup("#b9c0cc")),
        "deco_unlock": sheet.add(BASE + "deco_unlock", 400, 320, "construction item that the level has opened",
                                 deco_card("#fff4d6", "#e09a1f")),
        "deco_lock": sheet.add(BASE + "deco_lock", 400, 320, "construction item still locked by level",
                               deco_card("#c4cad6", "#7d8594")),
        "card_hide": sheet.add(BASE + "card_hide", 80, 96, "card price the player cannot pay yet", card_hide),
        "lock": sheet.add(BASE + "lock", 100, 100, "padlock over a locked construction item", lock),
    }
