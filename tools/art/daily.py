"""Art of the daily features: the login calendar's day cells (waiting, today, taken), the tick of a taken
day and the daily gift's button in its two states."""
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
    }
