"""Art of the care scenes: the nursery, the baby (body, eyes by mood, the shine shown at the end),
the tools carried by the finger, the clothes of the tray, the target highlight, the hint hand, the
timed-action ring and the progress bar; for the tap scenes the clinic, the patient and the spots a tap
treats (each in its looks from hurt to treated) with the sparkle of a treated spot."""
from artlib import dark, light

BASE = "Sprites/MiniGameCare/"
SKIN, HAIR, BLUE, PINK, YELLOW, GREEN = "#f7c9a4", "#8a5a3c", "#6fa8dc", "#f29bb5", "#f6cf4a", "#7cc98a"


def nursery(s):
    s.rect(0, 0, 1920, 1080, "#fbeee6", stroke=None)
    for x in range(0, 1920, 120):
        s.rect(x, 0, 60, 760, "#f7e3d8", stroke=None)
    s.rect(0, 760, 1920, 320, "#e6c9a8", stroke=None)
    for x in range(0, 1920, 240):
        s.rect(x, 760, 236, 10, "#d6b48f", stroke=None)
    s.rect(1480, 120, 300, 240, "#bfe3f5", r=16, stroke="#a07b5a", width=12)
    s.line(1630, 120, 1630, 360, stroke="#a07b5a", width=8)
    for cx, cy, c in ((260, 180, PINK), (420, 120, YELLOW), (340, 260, BLUE)):
        s.circle(cx, cy, 46, c, stroke=dark(c, 0.3), width=4)
        s.line(cx, cy + 46, cx, cy + 120, stroke="#a07b5a", width=3)
    s.rect(420, 520, 1080, 420, "#ffffff", r=60, stroke="#b8a0c8", width=10)
    s.rect(460, 560, 1000, 340, "#e9f4fb", r=44, stroke=None)


def baby(s):
    s.rect(40, 190, 520, 200, "#ffffff", r=90, stroke="#b8a0c8", width=6)
    s.ellipse(330, 260, 200, 110, BLUE)
    s.ellipse(170, 250, 130, 130, SKIN)
    s.path("M60 220 Q110 110 210 130 Q160 150 150 190 Z", HAIR, stroke=None)
    s.ellipse(120, 300, 26, 16, PINK, stroke=None, opacity=0.7)
    s.ellipse(240, 300, 26, 16, PINK, stroke=None, opacity=0.7)
    s.path("M150 320 Q180 345 210 320", None, width=5)
    s.ellipse(470, 210, 60, 40, SKIN)
    s.ellipse(470, 320, 60, 40, SKIN)


def eyes(kind):
    def d(s):
        for cx in (40, 140):
            if kind == "open":
                s.ellipse(cx, 40, 20, 24, "#ffffff")
                s.circle(cx, 44, 12, "#3b3551", stroke=None)
                s.circle(cx + 4, 38, 4, "#ffffff", stroke=None)
            elif kind == "happy":
                s.path("M%d 48 Q%d 18 %d 48" % (cx - 22, cx, cx + 22), None, width=7)
            else:
                s.path("M%d 34 Q%d 60 %d 34" % (cx - 22, cx, cx + 22), None, width=7)
    return d


def shine(s):
    for cx, cy, r in ((80, 80, 40), (300, 60, 28), (520, 110, 44), (200, 250, 24), (460, 260, 34)):
        s.poly([(cx, cy - r), (cx + r * 0.3, cy - r * 0.3), (cx + r, cy), (cx + r * 0.3, cy + r * 0.3),
                (cx, cy + r), (cx - r * 0.3, cy + r * 0.3), (cx - r, cy), (cx - r * 0.3, cy - r * 0.3)],
               YELLOW, stroke=dark(YELLOW, 0.3), width=3)


def sponge(s):
    s.rect(10, 30, 140, 90, YELLOW, r=24)
    for x, y in ((40, 60), (80, 90), (115, 55), (60, 100)):
        s.circle(x, y, 9, dark(YELLOW, 0.15), stroke=None)


def bubbles(s):
    for cx, cy, r in ((60, 120, 40), (140, 70, 50), (230, 130, 36), (180, 170, 28), (90, 40, 24)):
        s.circle(cx, cy, r, "#ffffff", stroke=BLUE, width=4, opacity=0.85)
        s.circle(cx - r * 0.35, cy - r * 0.35, r * 0.2, "#ffffff", stroke=None)


def towel(s):
    s.rect(10, 20, 180, 130, PINK, r=20)
    for y in (50, 80, 110):
        s.line(20, y, 180, y, stroke=light(PINK, 0.5), width=6)


def lotion(s):
    s.rect(40, 50, 80, 120, "#ffffff", r=18)
    s.rect(60, 20, 40, 34, BLUE, r=6)
    s.rect(52, 90, 56, 40, light(BLUE, 0.4), r=8, stroke=None)


def tray(s):
    s.rect(10, 30, 380, 140, "#c99660", r=24)
    s.rect(30, 45, 340, 110, light("#c99660", 0.3), r=18, stroke=None)


def shirt(s):
    s.poly([(40, 30), (80, 20), (120, 20), (160, 30), (190, 70), (160, 90), (150, 80), (150, 170), (50, 170),
            (50, 80), (40, 90), (10, 70)], GREEN)
    s.circle(100, 30, 16, light(GREEN, 0.5), stroke=None)


def hat(s):
    s.path("M20 150 Q100 0 180 150 Z", PINK)
    s.rect(14, 140, 172, 30, "#ffffff", r=14)
    s.circle(100, 26, 18, "#ffffff")


def pacifier(s):
    s.ellipse(80, 80, 60, 40, BLUE)
    s.circle(80, 80, 22, "#ffffff")
    s.circle(80, 132, 18, None, stroke=dark(BLUE, 0.3), width=6)


def rattle(s):
    s.circle(70, 60, 50, PINK)
    s.circle(56, 46, 14, "#ffffff", stroke=None, opacity=0.6)
    s.rect(62, 108, 16, 80, YELLOW, r=8)
    s.circle(70, 190, 14, YELLOW)


def bottle(s):
    s.rect(40, 60, 80, 130, "#ffffff", r=20)
    s.rect(44, 110, 72, 76, "#fff6dc", r=16, stroke=None)
    s.rect(34, 44, 92, 24, BLUE, r=8)
    s.path("M60 44 Q80 0 100 44 Z", "#f0b88a")


def teddy(s):
    for cx in (50, 150):
        s.circle(cx, 40, 28, "#b07a4f")
    s.circle(100, 90, 64, "#b07a4f")
    s.ellipse(100, 110, 30, 22, "#e3c29f", stroke=None)
    s.circle(78, 80, 8, "#3b3551", stroke=None)
    s.circle(122, 80, 8, "#3b3551", stroke=None)


def thermometer(s):
    s.rect(60, 10, 40, 140, "#ffffff", r=20)
    s.rect(72, 60, 16, 90, "#e4574f", r=8, stroke=None)
    s.circle(80, 160, 24, "#e4574f")


def stethoscope(s):
    s.path("M40 20 Q40 120 100 120 Q160 120 160 20", None, stroke="#3b3551", width=10)
    s.line(100, 120, 100, 150, stroke="#3b3551", width=10)
    s.circle(100, 170, 26, "#a9adb8")


def cream(s):
    s.rect(30, 70, 120, 90, "#ffffff", r=20)
    s.rect(40, 50, 100, 26, GREEN, r=8)
    s.circle(90, 115, 22, light(GREEN, 0.4), stroke=None)


def comb(s):
    s.rect(10, 20, 200, 40, "#9a6cd1", r=14)
    for x in range(20, 205, 16):
        s.rect(x, 56, 8, 50, "#9a6cd1", r=3, stroke=None)


def plaster(s):
    s.rect(10, 50, 180, 70, "#f0c79a", r=34)
    s.rect(70, 56, 60, 58, "#f7e0c4", r=10, stroke=None)


def target(s):
    s.circle(100, 100, 90, "#ffffff", stroke=YELLOW, width=10, opacity=0.45)
    s.circle(100, 100, 60, None, stroke=YELLOW, width=6, opacity=0.8)


def hand(s):
    s.path("M40 30 Q40 10 55 10 Q70 10 70 30 L70 80 L110 86 Q130 90 128 112 L120 160 Q114 176 96 176 "
           "L60 176 Q44 176 36 160 L14 110 Q8 96 22 92 Q34 90 40 104 Z", "#ffffff", width=6)


def ring(s):
    s.circle(60, 60, 54, "#ffffff", stroke="#b8a0c8", width=8)


def ring_fill(s):
    s.circle(60, 60, 46, GREEN, stroke=None)


def bar(s):
    s.rect(4, 4, 712, 132, "#ffffff", r=30, stroke="#b8a0c8", width=6)


def step(kind):
    def d(s):
        c = {"ahead": "#d9dce3", "current": YELLOW, "done": GREEN}[kind]
        s.circle(32, 32, 28, c, stroke=dark(c, 0.3), width=4)
        if kind == "done":
            s.path("M18 33 L28 43 L46 22", None, stroke="#ffffff", width=7)
        elif kind == "current":
            s.circle(32, 32, 10, "#ffffff", stroke=None)
    return d


def separator(s):
    s.rect(0, 0, 6, 50, "#b8a0c8", r=3, stroke=None)


def quit_button(s):
    s.circle(40, 40, 36, "#e4574f", stroke=dark("#e4574f", 0.3), width=4)
    s.line(26, 26, 54, 54, stroke="#ffffff", width=8)
    s.line(54, 26, 26, 54, stroke="#ffffff", width=8)


def bar_fill(s):
    s.rect(0, 0, 580, 40, GREEN, r=20, stroke=None)


def clinic(s):
    s.rect(0, 0, 1920, 1080, "#e3f1f4", stroke=None)
    for x in range(0, 1920, 160):
        s.rect(x, 0, 80, 740, "#d6eaee", stroke=None)
    s.rect(0, 740, 1920, 340, "#c7d9e0", stroke=None)
    s.rect(1500, 110, 280, 300, "#ffffff", r=14, stroke="#9ab3bd", width=10)
    s.rect(1600, 160, 80, 200, "#e4574f", r=8, stroke=None)
    s.rect(1540, 220, 200, 80, "#e4574f", r=8, stroke=None)
    s.rect(380, 640, 1160, 120, "#ffffff", r=40, stroke="#9ab3bd", width=10)
    s.rect(430, 760, 40, 220, "#9ab3bd", stroke=None)
    s.rect(1450, 760, 40, 220, "#9ab3bd", stroke=None)


def patient(s):
    skin, shirt, shorts = "#f2c29b", "#7cc7ee", "#34508f"
    s.rect(250, 330, 260, 300, shirt, r=60)
    s.path("M250 380 Q140 430 120 560 L180 575 Q200 470 265 450 Z", skin)
    s.path("M510 380 Q620 430 640 560 L580 575 Q560 470 495 450 Z", skin)
    s.rect(260, 600, 240, 90, shorts, r=30)
    s.rect(275, 670, 80, 190, skin, r=36)
    s.rect(405, 670, 80, 190, skin, r=36)
    s.ellipse(315, 880, 62, 30, "#e4574f")
    s.ellipse(445, 880, 62, 30, "#e4574f")
    s.circle(380, 200, 140, skin)
    s.path("M240 190 Q250 50 380 50 Q510 50 520 190 Q470 110 380 120 Q290 110 240 190 Z", "#7a4a2a")
    s.circle(330, 210, 14, "#3b3551", stroke=None)
    s.circle(430, 210, 14, "#3b3551", stroke=None)
    s.ellipse(300, 260, 24, 14, "#f39aa6", stroke=None, opacity=0.7)
    s.ellipse(460, 260, 24, 14, "#f39aa6", stroke=None, opacity=0.7)
    s.path("M345 275 Q380 300 415 275", None, width=5)


def dirt(s):
    for cx, cy, r in ((50, 60, 34), (90, 45, 26), (80, 90, 30), (40, 95, 20)):
        s.circle(cx, cy, r, "#a8714a", stroke=None, opacity=0.85)


def scratch(s):
    s.ellipse(70, 70, 56, 40, "#f39aa6", stroke=None, opacity=0.8)
    for y in (52, 70, 88):
        s.line(30, y + 8, 110, y - 8, stroke="#c0392b", width=7)


def bite(s):
    s.circle(70, 70, 46, "#f39aa6", stroke=None, opacity=0.85)
    s.circle(70, 70, 16, "#e4574f", stroke=None)


def cream_dab(s):
    s.path("M20 80 Q30 30 70 40 Q120 30 118 80 Q110 118 70 112 Q24 118 20 80 Z", "#ffffff", stroke="#bfe8d6",
           width=6, opacity=0.95)
    s.circle(56, 66, 10, "#bfe8d6", stroke=None)


def splinter(s):
    s.circle(70, 78, 34, "#f39aa6", stroke=None, opacity=0.7)
    s.poly([(40, 108), (48, 114), (104, 36), (96, 30)], "#a8714a", width=3)


def splinter_held(s):
    splinter(s)
    s.poly([(92, 20), (132, 4), (136, 14), (104, 34)], "#a9adb8", width=3)
    s.poly([(100, 38), (138, 30), (138, 40), (106, 46)], "#a9adb8", width=3)


def pimple(s):
    s.circle(70, 70, 40, "#f39aa6", stroke=None, opacity=0.7)
    s.circle(70, 70, 18, "#fbe1c8", stroke="#e4574f", width=5)


def bump(s):
    s.circle(70, 70, 50, "#c59be8", stroke=None, opacity=0.55)
    s.circle(70, 70, 28, "#9a6cd1", stroke=None, opacity=0.6)


def sparkle(s):
    for cx, cy, r in ((90, 90, 60), (34, 40, 26), (150, 44, 22), (150, 140, 18)):
        s.poly([(cx, cy - r), (cx + r * 0.25, cy - r * 0.25), (cx + r, cy), (cx + r * 0.25, cy + r * 0.25),
                (cx, cy + r), (cx - r * 0.25, cy + r * 0.25), (cx - r, cy), (cx - r * 0.25, cy - r * 0.25)],
               YELLOW, stroke=dark(YELLOW, 0.3), width=3)


def tweezers(s):
    s.poly([(20, 30), (150, 88), (146, 96), (16, 44)], "#a9adb8", width=3)
    s.poly([(20, 70), (150, 96), (146, 104), (16, 80)], "#a9adb8", width=3)
    s.rect(8, 26, 30, 58, "#8fa3b8", r=8)


def percent_plate(s):
    s.rect(2, 2, 126, 46, "#6a4c93", r=22, stroke=None)


def card_frame(locked):
    def d(s):
        c = "#d9dce3" if locked else "#fbefd5"
        s.rect(4, 4, 332, 552, c, r=30, stroke="#b8a0c8", width=8)
        s.rect(20, 40, 300, 220, "#ffffff", r=20, stroke=None, opacity=0.6)
    return d


def padlock(s):
    s.path("M30 70 L30 45 Q30 10 60 10 Q90 10 90 45 L90 70", None, stroke="#6d7080", width=12)
    s.rect(14, 66, 92, 70, "#f6cf4a", r=12)
    s.circle(60, 96, 10, "#3b3551", stroke=None)


def confetti(s):
    s.poly([(40, 200), (90, 90), (130, 130)], "#e4574f")
    for cx, cy, c in ((120, 60, YELLOW), (160, 100, BLUE), (150, 30, PINK), (190, 70, GREEN), (100, 30, GREEN)):
        s.rect(cx, cy, 16, 10, c, stroke=None)


def congrats(words):
    def d(s):
        s.rect(4, 4, 552, 122, PINK, r=56, stroke=dark(PINK, 0.3), width=6)
        if words:
            s.text(280, 86, words, 64, fill="#ffffff", stroke=dark(PINK, 0.4), width=3)
        else:
            # No font of the art tool draws this language: a trophy between stars says it.
            s.rect(250, 24, 60, 56, YELLOW, r=12)
            s.rect(270, 80, 20, 20, YELLOW, stroke=None)
            s.rect(246, 98, 68, 14, dark(YELLOW, 0.2), r=4)
            for cx in (150, 410):
                s.poly([(cx, 30), (cx + 12, 58), (cx + 40, 64), (cx + 14, 80), (cx + 22, 108), (cx, 92),
                        (cx - 22, 108), (cx - 14, 80), (cx - 40, 64), (cx - 12, 58)], "#ffffff", width=3)
    return d


def card_picture(kind, colour):
    def d(s):
        s.rect(0, 0, 300, 200, colour, r=16, stroke=None)
        if kind == "lock":
            s.rect(0, 0, 300, 200, "#a9adb8", r=16, stroke=None)
            s.path("M120 90 L120 70 Q120 40 150 40 Q180 40 180 70 L180 90", None, stroke="#6d7080", width=12)
            s.rect(104, 86, 92, 70, YELLOW, r=12)
            return
        if kind == "baby":
            s.ellipse(185, 120, 90, 50, BLUE)
            s.circle(110, 110, 56, SKIN)
            s.path("M60 100 Q80 50 130 56 Q100 66 96 86 Z", HAIR, stroke=None)
        else:
            s.circle(150, 90, 60, "#f2c29b")
            s.path("M90 86 Q96 26 150 26 Q204 26 210 86 Q190 50 150 54 Q110 50 90 86 Z", "#7a4a2a")
            s.rect(100, 150, 100, 50, "#7cc7ee", r=20)
        spot = {"tap": "#e4574f", "drag": GREEN, "baby": YELLOW}[kind]
        s.circle(230, 50, 26, spot, stroke="#ffffff", width=6)
    return d


def add(sheet, catalogue):
    entries = [
        ("nursery", 1920, 1080, "care scene: the nursery behind the baby", nursery),
        ("baby", 600, 420, "care scene: the baby lying down", baby),
        ("eyes_open", 180, 80, "care scene: the baby's open eyes", eyes("open")),
        ("eyes_happy", 180, 80, "care scene: the baby's happy eyes", eyes("happy")),
        ("eyes_closed", 180, 80, "care scene: the baby's sleeping eyes", eyes("closed")),
        ("shine", 600, 320, "care scene: the shine over the cared-for baby", shine),
        ("sponge", 160, 150, "care tool: sponge", sponge),
        ("bubbles", 280, 200, "care effect: soap bubbles", bubbles),
        ("towel", 200, 170, "care tool: towel", towel),
        ("lotion", 160, 190, "care tool: lotion", lotion),
        ("tray", 400, 200, "care scene: the clothes tray", tray),
        ("shirt", 200, 190, "care item: shirt", shirt),
        ("hat", 200, 190, "care item: hat", hat),
        ("pacifier", 160, 160, "care tool: pacifier", pacifier),
        ("rattle", 140, 210, "care tool: rattle", rattle),
        ("bottle", 160, 200, "care tool: milk bottle", bottle),
        ("teddy", 200, 170, "care tool: teddy bear", teddy),
        ("thermometer", 160, 190, "care tool: thermometer", thermometer),
        ("stethoscope", 200, 200, "care tool: stethoscope", stethoscope),
        ("cream", 180, 170, "care tool: cream", cream),
        ("comb", 220, 120, "care tool: comb", comb),
        ("plaster", 200, 170, "care tool: plaster", plaster),
        ("target", 200, 200, "care scene: the target highlight", target),
        ("hand", 140, 190, "care scene: the hint hand", hand),
        ("ring", 120, 120, "care scene: the timed-action ring", ring),
        ("ring_fill", 120, 120, "care scene: the ring's fill", ring_fill),
        ("bar", 720, 140, "care scene: the progress bar's frame", bar),
        ("step_ahead", 64, 64, "care bar: a step group still ahead", step("ahead")),
        ("step_current", 64, 64, "care bar: the current step group", step("current")),
        ("step_done", 64, 64, "care bar: a finished step group", step("done")),
        ("separator", 6, 50, "care bar: the line between step groups", separator),
        ("quit", 80, 80, "care bar: the quit button", quit_button),
        ("bar_fill", 580, 40, "care scene: the progress bar's fill", bar_fill),
        ("percent_plate", 130, 50, "care bar: the plate under the percentage", percent_plate),
        ("clinic", 1920, 1080, "tap care scene: the clinic behind the patient", clinic),
        ("patient", 760, 920, "tap care scene: the patient standing", patient),
        ("dirt", 140, 140, "tap care spot: dirt on the skin", dirt),
        ("scratch", 140, 140, "tap care spot: a cleaned scratch", scratch),
        ("bite", 140, 140, "tap care spot: an insect bite", bite),
        ("cream_dab", 140, 140, "tap care spot: a dab of cream on a spot", cream_dab),
        ("splinter", 140, 140, "tap care spot: a splinter in the skin", splinter),
        ("splinter_held", 140, 140, "tap care spot: a splinter held by the tweezers", splinter_held),
        ("pimple", 140, 140, "tap care spot: a pimple", pimple),
        ("bump", 140, 140, "tap care spot: a bruise", bump),
        ("tweezers", 160, 120, "care tool: tweezers", tweezers),
        ("card_open", 340, 560, "care list: an open card's frame", card_frame(False)),
        ("card_locked", 340, 560, "care list: a locked card's frame", card_frame(True)),
        ("card_lock", 300, 200, "care list: the picture before a card is filled", card_picture("lock", "#a9adb8")),
        ("padlock", 120, 140, "care list: the lock over a locked card", padlock),
        ("confetti", 220, 220, "care win screen: the confetti cannon", confetti),
        ("congrats_en", 560, 130, "care win screen: the header in English", congrats("Well done!")),
        ("congrats_ja", 560, 130, "care win screen: the header in Japanese (a trophy)", congrats(None)),
        ("congrats_ko", 560, 130, "care win screen: the header in Korean (a trophy)", congrats(None)),
        ("congrats_de", 560, 130, "care win screen: the header in German", congrats("Gut gemacht!")),
        ("congrats_zh", 560, 130, "care win screen: the header in Chinese (a trophy)", congrats(None)),
        ("sparkle", 180, 180, "tap care effect: the sparkle of a treated spot", sparkle),
    ]
    catalogue["Care"] = {name: sheet.add(BASE + name, w, h, meaning, draw) for name, w, h, meaning, draw in entries}
    # The care list's card pictures, by the level and rank of each row of the table (ids 1 .. 14).
    pictures = [("BG-LOCK", card_picture("lock", "#a9adb8"), "a locked card")]
    for row in range(1, 15):
        kind = "tap" if row <= 5 else "drag" if 9 <= row <= 11 else "baby"
        colour = ("#fde2e4", "#e2f0cb", "#dbeafe", "#fef3c7", "#ede9fe")[row % 5]
        pictures.append(("Minigame%d%d" % ((row - 1) // 3 + 1, (row - 1) % 3 + 1), card_picture(kind, colour),
                         "care scene %d" % row))
    catalogue["CareCards"] = {name: sheet.add("PopupLevelMinigame/" + name, 300, 200, "care list picture: " + what, draw)
                              for name, draw, what in pictures}
