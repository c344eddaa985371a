"""Art of the one-stroke drawing puzzle: the backdrop, a point (white, painted with the puzzle's colour
at run time), the ring that flashes as the finger enters a point, the win sparkle and the
demonstration hand."""

ART = "Sprites/MiniGameDraw/"


def backdrop(s):
    s.rect(0, 0, 1920, 1080, "#fbf3df", stroke=None)
    for i in range(0, 1920, 120):
        s.line(i, 0, i, 1080, stroke="#efe4c8", width=3)
    for j in range(0, 1080, 120):
        s.line(0, j, 1920, j, stroke="#efe4c8", width=3)
    s.rect(60, 60, 1800, 960, None, r=60, stroke="#e2d3ad", width=10)


def point(s):
    s.circle(60, 60, 54, "#ffffff", stroke="#3b3551", width=6)
    s.circle(60, 60, 30, "#ffffff", stroke=None, opacity=0.55)


def ring(s):
    s.circle(60, 60, 52, None, stroke="#ffffff", width=10)
    s.circle(60, 60, 40, None, stroke="#ffffff", width=4, opacity=0.6)


def sparkle(s):
    s.poly([(60, 4), (72, 48), (116, 60), (72, 72), (60, 116), (48, 72), (4, 60), (48, 48)], "#ffffff")


def hand(s):
    # A pointing finger, its tip at the top left.
    s.rect(18, 6, 26, 70, "#f6d2b5", r=13)
    s.rect(18, 52, 82, 62, "#f6d2b5", r=22)
    s.line(50, 60, 50, 80, stroke="#c99a7c", width=4)
    s.line(72, 60, 72, 80, stroke="#c99a7c", width=4)


def add(sheet, catalogue):
    catalogue["LineDrawControl"] = {
        "backdrop": sheet.add(ART + "backdrop", 1920, 1080, "drawing puzzle: backdrop", backdrop),
        "point": sheet.add(ART + "point", 120, 120, "drawing puzzle: a point, tinted with the point colour", point),
        "ring": sheet.add(ART + "ring", 120, 120, "drawing puzzle: flash as the finger enters a point", ring),
        "sparkle": sheet.add(ART + "sparkle", 120, 120, "drawing puzzle: win sparkle, tinted with the line colour",
                             sparkle),
        "hand": sheet.add(ART + "hand", 120, 120, "drawing puzzle: demonstration hand", hand),
    }
