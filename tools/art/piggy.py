"""The piggy bank (the pig, its button, the popup's panel, rank markers, bubble and buttons, the info
popup's three steps) and the best-offer card's and save-me cell's backgrounds."""
import math

from artlib import dark, light

PINK = "#f59ab5"


def pig(s, x=0, y=0, k=1.0):
    """The pig, facing right, in a 300 x 260 box scaled by `k`."""
    p = lambda a, b: (x + a * k, y + b * k)
    s.ellipse(*p(70, 222), 22 * k, 30 * k, dark(PINK, 0.15))
    s.ellipse(*p(210, 222), 22 * k, 30 * k, dark(PINK, 0.15))
    s.ellipse(*p(140, 140), 120 * k, 92 * k, PINK, width=4)
    s.rect(*p(105, 52), 70 * k, 14 * k, "#3b3551", r=6 * k, stroke=None)  # the coin slot
    s.poly([p(64, 78), p(86, 30), p(110, 66)], dark(PINK, 0.1), width=4)
    s.ellipse(*p(250, 150), 36 * k, 30 * k, light(PINK, 0.25), width=4)
    s.circle(*p(242, 150), 6 * k, "#3b3551", stroke=None)
    s.circle(*p(260, 150), 6 * k, "#3b3551", stroke=None)
    s.circle(*p(200, 112), 10 * k, "#3b3551", stroke=None)
    s.circle(*p(204, 108), 3 * k, "white", stroke=None)
    s.ellipse(*p(175, 150), 16 * k, 10 * k, light(PINK, 0.4), stroke=None, opacity=0.8)
    s.path("M %.1f %.1f q -30 -10 -18 -34 q 10 -14 22 0" % p(22, 140), None, width=4)


def button(s):
    s.rect(4, 4, 152, 162, "#3b3551", r=30, stroke=None, opacity=0.55)
    s.rect(10, 10, 140, 150, light("#3b3551", 0.2), r=26, stroke=light(PINK, 0.3), width=4)


def light_rays(s):
    for i in range(12):
        s.poly([(95, 95), (95 + 90 * math.cos(i * 0.5236 - 0.12), 95 + 90 * math.sin(i * 0.5236 - 0.12)),
                (95 + 90 * math.cos(i * 0.5236 + 0.12), 95 + 90 * math.sin(i * 0.5236 + 0.12))],
               "#fff3b0", stroke=None, opacity=0.55)


def notice(s):
    s.circle(22, 22, 19, "#e4574f", stroke="white", width=3)
    s.text(22, 31, "!", 26, fill="white")


def rank(fill, gems):
    def draw(s):
        s.circle(45, 45, 40, fill, stroke="white", width=4)
        for i, (cx, cy) in enumerate([(32, 52), (58, 52), (45, 32)][:gems]):
            s.poly([(cx, cy - 12), (cx + 11, cy), (cx, cy + 12), (cx - 11, cy)], "#53c7f0", width=2)
    return draw


def bubble(s):
    s.rect(4, 4, 292, 90, "white", r=40, width=4)
    s.poly([(40, 90), (30, 108), (70, 92)], "white", width=4)
    s.poly([(24, 49), (40, 33), (56, 49), (40, 65)], "#53c7f0", width=3)


def panel(s):
    s.rect(4, 4, 582, 382, "#fde9f0", r=28, width=4)
    s.rect(20, 60, 550, 310, None, r=20, stroke=dark("#fde9f0", 0.12), width=3)


def push(fill):
    def draw(s):
        s.rect(4, 8, 332, 98, dark(fill, 0.2), r=30, stroke=None)
        s.rect(4, 2, 332, 96, fill, r=30, width=4)
        s.rect(20, 10, 300, 26, light(fill, 0.35), r=12, stroke=None)
    return draw


def arrow(s):
    s.poly([(4, 20), (50, 20), (50, 4), (76, 30), (50, 56), (50, 40), (4, 40)], "#f6cf4a", width=3)


def step(kind):
    def draw(s):
        s.circle(100, 100, 92, "white", width=4)
        if kind == 1:
            s.poly([(100, 40), (116, 84), (162, 84), (124, 110), (138, 156), (100, 128), (62, 156), (76, 110),
                    (38, 84), (84, 84)], "#f6cf4a", width=4)
        else:
            pig(s, 28, 48, 0.5)
            if kind == 3:
                for cx, cy in ((60, 60), (140, 56), (100, 36)):
                    s.poly([(cx, cy - 14), (cx + 12, cy), (cx, cy + 14), (cx - 12, cy)], "#53c7f0", width=2)
    return draw


def card(s):
    s.rect(4, 4, 372, 552, "#fff7ea", r=26, width=4)
    s.rect(18, 18, 344, 180, light("#f6cf4a", 0.55), r=18, stroke=None)


def x2(s):
    s.rect(4, 4, 82, 62, "#e4574f", r=16, stroke="white", width=3)
    s.text(45, 48, "x2", 36, fill="white")


def add(sheet, catalogue):
    sheet.add("Sprites/Piggy/pig", 300, 260, "piggy bank: the pig", pig)
    sheet.add("Sprites/Piggy/button", 160, 170, "piggy bank: the button's back", button)
    sheet.add("Sprites/Piggy/light", 190, 190, "piggy bank: the button's light", light_rays)
    sheet.add("Sprites/Piggy/notice", 44, 44, "piggy bank: the can-buy notice", notice)
    sheet.add("Sprites/Piggy/rank1", 90, 90, "piggy bank: the first threshold's marker", rank("#9ccf4c", 2))
    sheet.add("Sprites/Piggy/rank2", 90, 90, "piggy bank: the cap's marker", rank("#f39a3c", 3))
    sheet.add("Sprites/Piggy/bubble", 300, 110, "piggy bank: the count's bubble", bubble)
    sheet.add("Sprites/Piggy/panel", 590, 390, "piggy bank: the popup's panel", panel)
    sheet.add("Sprites/Piggy/btn_green", 340, 110, "piggy bank: the buy button", push("#2eaa4a"))
    sheet.add("Sprites/Piggy/btn_grey", 340, 110, "piggy bank: the buy button below the threshold", push("#9aa6c0"))
    sheet.add("Sprites/Piggy/arrow", 80, 60, "piggy bank info: the arrow between steps", arrow)
    for i in (1, 2, 3):
        sheet.add("Sprites/Piggy/info%d" % i, 200, 200, "piggy bank info: step %d" % i, step(i))
    sheet.add("Sprites/Piggy/card", 380, 560, "best-offer card and save-me cell: the background", card)
    sheet.add("Sprites/Piggy/x2", 90, 70, "best-offer card: the doubled first purchase badge", x2)
