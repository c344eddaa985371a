"""Floors and walls of hospitals 1..7 (each its own colours and floor pattern) and the title screen."""
from artlib import dark, light

W, H = 1280, 720

LOOKS = {
    1: ("small town clinic", "#f2e3c6", "#e6d2ad", "#8fc7b8", "tiles"),
    2: ("city hospital", "#e3ecf2", "#cfdbe6", "#7ea7d8", "tiles"),
    3: ("seaside hospital", "#f4ead8", "#e2d3b6", "#6cc3d1", "planks"),
    4: ("mountain hospital", "#e8e2d6", "#d6cbb6", "#b48a65", "planks"),
    5: ("garden hospital", "#e6f0dc", "#d2e2c2", "#86b86a", "checker"),
    6: ("future hospital", "#e4e4f2", "#cfcfe6", "#8e7fd0", "checker"),
    7: ("royal hospital", "#f3e6e6", "#e4cfcf", "#c9737a", "tiles"),
}
WALL_H = 190


def floor(n):
    name, a, b, wall, pattern = LOOKS[n]

    def d(s):
        s.rect(0, 0, W, H, a, stroke=None)
        step = 80
        for row in range(0, H // step + 1):
            for col in range(0, W // step + 1):
                x, y = col * step, row * step
                if pattern == "checker" and (row + col) % 2:
                    s.rect(x, y, step, step, b, stroke=None)
                elif pattern == "tiles":
                    s.rect(x + 3, y + 3, step - 6, step - 6, b, r=6, stroke=None)
                elif pattern == "planks" and col == 0:
                    s.rect(0, y + step - 4, W, 4, b, stroke=None)
                    off = (row % 2) * step / 2
                    for k in range(0, W // (step * 2) + 2):
                        s.rect(off + k * step * 2, y, 4, step, b, stroke=None)
        s.rect(0, H - 90, W, 90, light(wall, 0.6), stroke=None, opacity=0.35)
    return d


def walls(n):
    name, a, b, wall, pattern = LOOKS[n]

    def d(s):
        s.rect(0, 0, W, WALL_H, wall, stroke=None)
        if n == 2:   # city: tiled upper wall
            for x in range(0, W, 40):
                s.line(x, 0, x, WALL_H - 30, stroke=light(wall, 0.25), width=2)
        if n == 4:   # mountain: wood panels
            for x in range(0, W, 64):
                s.rect(x, 0, 60, WALL_H - 30, light(wall, 0.12), stroke=dark(wall, 0.15), width=2)
        s.rect(0, WALL_H - 26, W, 26, dark(wall, 0.2), stroke=None)
        s.rect(0, WALL_H - 30, W, 6, light(wall, 0.4), stroke=None)
        for i in range(5):
            x = 90 + i * 250
            if n == 3:   # seaside: round windows with the sea
                s.circle(x + 60, 72, 46, "glass", width=4)
                s.path("M%d 80 q15 -8 30 0 q15 8 30 0 q15 -8 30 0 l0 30 h-90 Z" % (x + 15), "#6cc3d1", stroke=None)
                s.circle(x + 60, 72, 46, None, width=4)
                continue
            s.rect(x, 30, 120, 90, "glass", r=8, width=4)
            if n == 4:
                s.poly([(x + 4, 116), (x + 40, 62), (x + 64, 90), (x + 84, 70), (x + 116, 116)], "#e9edf2",
                       stroke=None)
            if n == 5:
                s.circle(x + 30, 100, 22, "#86b86a", stroke=None)
                s.circle(x + 80, 104, 18, "#6da354", stroke=None)
            if n == 6:
                s.rect(x + 10, 40, 100, 70, "#2f2a58", r=6, stroke=None)
                for k in range(6):
                    s.circle(x + 22 + k * 15, 56 + (k % 3) * 14, 2, "white", stroke=None)
            s.rect(x, 30, 120, 90, None, r=8, width=4)
            s.line(x + 60, 30, x + 60, 120, width=3)
            if n == 7:   # royal: drapes and gold trim
                s.path("M%d 24 q20 50 0 100 h-14 v-100 Z" % (x + 4), "#b2432f")
                s.path("M%d 24 q-20 50 0 100 h14 v-100 Z" % (x + 116), "#b2432f")
            s.rect(x - 6, 116, 132, 10, light(wall, 0.5), r=3)
        s.rect(W / 2 - 110, 132, 220, 30, "white", r=8)
        s.text(W / 2, 153, "HOSPITAL %d" % n, 20, fill=dark(wall, 0.35))
        if n == 6:
            for i in range(12):
                s.circle(40 + i * 110, 12, 4, "sky", stroke=None)
        if n == 7:
            s.rect(0, 10, W, 5, "gold", stroke=None)
        if n == 1:
            for x in (30, 1230):
                s.rect(x, 90, 20, 70, "brown", r=4)
                for dx, dy in ((-8, 0), (8, -6), (0, -16)):
                    s.ellipse(x + 10 + dx, 84 + dy, 10, 16, "#56b870")
    return d


def title_background(s):
    s.rect(0, 0, W, H, "#8fd3f4", stroke=None)
    s.rect(0, 0, W, 380, "#a8def7", stroke=None)
    for cx, cy, r in ((150, 90, 40), (215, 80, 54), (280, 94, 36), (1010, 70, 44), (1075, 62, 58),
                      (1140, 76, 38)):
        s.circle(cx, cy, r, "white", stroke=None, opacity=0.9)
    # The hospital sits low, leaving the sky for the game's name.
    s.rect(340, 330, 600, 320, "#fdfbf6")
    s.rect(340, 330, 600, 36, "#e4574f")
    for row in range(2):
        for col in range(6):
            if col in (2, 3):   # the cross above the door
                continue
            s.rect(370 + col * 95, 390 + row * 100, 60, 60, "glass", r=6)
    s.circle(640, 430, 30, "white")
    s.rect(630, 408, 20, 44, "red", stroke=None)
    s.rect(618, 420, 44, 20, "red", stroke=None)
    s.rect(570, 540, 140, 110, "#7cc7ee", r=6)
    s.line(640, 540, 640, 650, width=3)
    s.rect(0, 640, W, 80, "#9ccf4c", stroke=None)
    s.rect(0, 640, W, 10, "#7fb43a", stroke=None)
    s.path("M570 720 L600 650 L680 650 L710 720 Z", "#d9dce3", stroke=None)
    for x in (150, 260, 1020, 1140):
        s.rect(x - 6, 560, 12, 84, "brown")
        s.circle(x, 540, 42, "green")
    s.rect(0, 0, W, H, "#1e1a30", stroke=None, opacity=0.08)


def add(sheet, catalogue):
    hosp = {}
    for n in range(1, 8):
        hosp[str(n)] = {
            "floor": sheet.add("Sprites/Hospital%d/floor" % n, W, H, "hospital %d (%s): floor, fills the window" % (
                n, LOOKS[n][0]), floor(n)),
            "walls": sheet.add("Sprites/Hospital%d/walls" % n, W, WALL_H,
                               "hospital %d: back wall with windows, along the top of the scene" % n, walls(n)),
        }
    catalogue["hospitals"] = hosp
    catalogue["title"] = {
        "background": sheet.add("Sprites/Title/background", W, H, "title screen background", title_background),
    }
