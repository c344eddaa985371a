"""Art of the loading screens: the backdrop (the hospital at dawn with an ambulance pulling up), the
start-up bar's frame and fill, the panel behind the loading tip, and the wheel that turns while a later
scene change loads."""
import math

from artlib import dark, light
from hospital import H, W, title_background

BASE = "Sprites/Loading/"
BAR_W, BAR_H = 720, 48
FILL_W, FILL_H = 700, 34
TIP_W, TIP_H = 820, 86
SPIN = 120


def ambulance(s, x, y):
    s.rect(x, y, 210, 96, "white", r=14)
    s.rect(x + 150, y + 14, 70, 82, "white", r=12)
    s.rect(x + 162, y + 24, 46, 34, "glass", r=6)
    s.rect(x, y + 60, 220, 10, "red", stroke=None)
    s.rect(x + 56, y + 18, 16, 44, "red", stroke=None)
    s.rect(x + 42, y + 32, 44, 16, "red", stroke=None)
    s.rect(x + 96, y - 12, 36, 14, "blue", r=5)
    for cx in (x + 46, x + 176):
        s.circle(cx, y + 100, 20, "shadow")
        s.circle(cx, y + 100, 8, "lightgrey")


def backdrop(s):
    title_background(s)
    # A morning sun, and the ambulance at the door.
    s.circle(1160, 210, 46, "#ffe27a", stroke=None)
    s.circle(1160, 210, 62, "#ffe27a", stroke=None, opacity=0.3)
    # The grass darkens under the bar so its frame and text stand out.
    s.rect(0, 650, W, H - 650, "#4e7a28", stroke=None, opacity=0.35)
    ambulance(s, 760, 548)


def bar_frame(s):
    s.rect(3, 3, BAR_W - 6, BAR_H - 6, "shadow", r=(BAR_H - 6) / 2, width=4)
    s.rect(10, 8, BAR_W - 20, BAR_H - 16, dark("#3b3551", 0.2), r=(BAR_H - 16) / 2, stroke=None)


def bar_fill(s):
    s.rect(0, 0, FILL_W, FILL_H, "green", r=FILL_H / 2, stroke=None)
    s.rect(8, 4, FILL_W - 16, FILL_H / 2 - 4, light("#56b870", 0.45), r=(FILL_H / 2 - 4) / 2, stroke=None)
    for x in range(18, FILL_W - 18, 44):
        s.poly([(x, FILL_H - 4), (x + 18, 4), (x + 30, 4), (x + 12, FILL_H - 4)], "#ffffff", stroke=None,
               opacity=0.16)


def tip_panel(s):
    s.rect(3, 3, TIP_W - 6, TIP_H - 6, "cream", r=22, width=4)
    s.circle(52, TIP_H / 2 - 4, 20, "yellow")
    s.rect(44, TIP_H / 2 + 14, 16, 12, "grey", r=3)
    s.line(52, TIP_H / 2 - 14, 52, TIP_H / 2 + 2, stroke="white", width=4)


def spinner(s):
    # Eight beads fading round the wheel; the loading screen turns it, so the bright bead leads.
    c, ring = SPIN / 2, SPIN / 2 - 16
    for i in range(8):
        a = math.radians(90 - 45 * i)
        s.circle(c + ring * math.cos(a), c - ring * math.sin(a), 11 - i * 0.6, "blue", opacity=1 - i * 0.1)
    s.rect(c - 7, c - 20, 14, 40, "red", r=3, stroke=None)
    s.rect(c - 20, c - 7, 40, 14, "red", r=3, stroke=None)


def add(sheet, catalogue):
    catalogue["loading"] = {
        "backdrop": sheet.add(BASE + "backdrop", W, H, "start-up loading screen: the hospital at dawn", backdrop),
        "bar_frame": sheet.add(BASE + "bar_frame", BAR_W, BAR_H, "loading bar frame and track", bar_frame),
        "bar_fill": sheet.add(BASE + "bar_fill", FILL_W, FILL_H, "loading bar fill, filled from the left", bar_fill),
        "tip_panel": sheet.add(BASE + "tip_panel", TIP_W, TIP_H, "panel behind the loading tip", tip_panel),
        "spinner": sheet.add(BASE + "spinner", SPIN, SPIN, "the wheel turning on the loading screen", spinner),
    }
