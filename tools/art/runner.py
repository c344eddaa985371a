"""Art of the ambulance runner: two backdrops (day town, evening hills), the road and roadside strips
that tile side by side, the ambulance, its shield bubble, the nurse and the patient of the pickup scene,
the finish (a small hospital), the start line and sign, the glow and sparkle behind pickups, and the
sixteen item pictures by index: 0 cone, 1 star point, 2 coin, 3 gem, 4 shield, 5..12 the boosters
(rocket, hourglass, broom, order tray, doctor's bag, double coin, super machine, heart), 13 barrier,
14 pothole, 15 crate."""

ART = "Sprites/MiniGameRun/"
ROAD_W = 820  # 8 world units and a little overlap


def backdrop_1(s):
    s.rect(0, 0, 1920, 1080, "#9fd8f5", stroke=None)
    s.circle(1580, 170, 80, "#fff3a8", stroke=None)
    for i, (x, h, c) in enumerate([(0, 300, "#c9b8e8"), (220, 380, "#b7d3ea"), (420, 260, "#f2c6a0"),
                                   (640, 420, "#c9b8e8"), (900, 320, "#b7d3ea"), (1120, 400, "#f2c6a0"),
                                   (1380, 280, "#c9b8e8"), (1600, 360, "#b7d3ea"), (1800, 300, "#f2c6a0")]):
        s.rect(x, 560 - h, 200, h, c, width=4)
        for wy in range(560 - h + 30, 540, 60):
            s.rect(x + 40, wy, 40, 30, "#ffffff", stroke=None, opacity=0.7)
            s.rect(x + 120, wy, 40, 30, "#ffffff", stroke=None, opacity=0.7)
    s.rect(0, 560, 1920, 520, "#8cc56a", stroke=None)


def backdrop_2(s):
    s.rect(0, 0, 1920, 1080, "#f5b98a", stroke=None)
    s.rect(0, 0, 1920, 260, "#e98d7e", stroke=None, opacity=0.6)
    s.circle(380, 300, 110, "#ffe08a", stroke=None)
    s.path("M0 560 Q 300 300 640 520 T 1280 480 T 1920 520 L1920 600 L0 600 Z", "#9b7bb5", stroke=None)
    s.path("M0 600 Q 400 420 900 580 T 1920 560 L1920 640 L0 640 Z", "#7a9c6a", stroke=None)
    s.rect(0, 600, 1920, 480, "#6fa35a", stroke=None)


def road(s):
    s.rect(0, 0, ROAD_W, 440, "#5b5e6b", stroke=None)
    s.rect(0, 0, ROAD_W, 16, "#d9d4c7", stroke=None)
    s.rect(0, 424, ROAD_W, 16, "#d9d4c7", stroke=None)
    for y in (150, 290):
        for x in range(20, ROAD_W, 200):
            s.rect(x, y - 6, 110, 12, "#f4f1e6", stroke=None)


def roadside(s):
    s.rect(0, 150, ROAD_W, 70, "#a8a397", stroke=None)
    for x in (100, 500):
        s.rect(x - 8, 20, 16, 140, "#6d6f78", stroke=None)
        s.circle(x, 24, 18, "#fff3a8")
    for x in (300, 700):
        s.rect(x - 10, 90, 20, 70, "#8a5a3c", stroke=None)
        s.circle(x, 70, 50, "#5fa050")


def ambulance(s):
    s.rect(10, 20, 180, 90, "#ffffff", r=12, width=5)
    s.path("M190 40 L236 40 Q256 44 258 74 L258 110 L190 110 Z", "#ffffff", width=5)
    s.path("M198 50 L230 50 Q244 54 246 74 L198 74 Z", "#9fd8f5", width=4)
    s.rect(10, 70, 248, 12, "#e24a4a", stroke=None)
    s.rect(80, 34, 40, 12, "#e24a4a", stroke=None)
    s.rect(94, 20, 12, 40, "#e24a4a", stroke=None)
    s.rect(150, 4, 30, 16, "#3f7de0", r=5, width=3)
    for x in (60, 210):
        s.circle(x, 114, 22, "#3b3551", width=3)
        s.circle(x, 114, 9, "#c9c9d1", stroke=None)


def shield(s):
    s.ellipse(150, 100, 144, 94, "#7fd3ff", stroke="#ffffff", width=8, opacity=0.45)


def figure(s, coat, w=60, h=110):
    s.circle(w / 2, 18, 15, "#f6d2b5")
    s.rect(w / 2 - 18, 34, 36, 50, coat, r=10)
    s.rect(w / 2 - 14, 82, 10, 26, "#3b3551", stroke=None)
    s.rect(w / 2 + 4, 82, 10, 26, "#3b3551", stroke=None)


def nurse(s):
    figure(s, "#ffffff")
    s.rect(20, 4, 20, 8, "#ffffff", width=3)
    s.rect(27, 40, 6, 18, "#e24a4a", stroke=None)


def nurse_big(s):
    s.group("scale(3)")
    nurse(s)
    s.end()


def patient(s):
    figure(s, "#8fc1e8")


def finish(s):
    s.rect(20, 100, 260, 290, "#f4f1e6", width=6)
    s.poly([(0, 110), (150, 10), (300, 110)], "#e24a4a", width=6)
    s.rect(120, 40, 60, 50, "#ffffff", width=4)
    s.rect(144, 46, 12, 38, "#e24a4a", stroke=None)
    s.rect(131, 59, 38, 12, "#e24a4a", stroke=None)
    for x in (50, 200):
        s.rect(x, 150, 50, 50, "#9fd8f5", width=4)
    s.rect(115, 270, 70, 120, "#8a5a3c", width=4)


def start_line(s):
    for row in range(22):
        for col in range(2):
            s.rect(col * 20, row * 20, 20, 20, "#ffffff" if (row + col) % 2 else "#3b3551", stroke=None)


def start_sign(s):
    s.rect(56, 60, 8, 140, "#6d6f78", stroke=None)
    s.rect(6, 10, 108, 60, "#3f7de0", r=8, width=4)
    s.text(60, 52, "GO", 36, fill="#ffffff")


def glow(s):
    s.circle(80, 80, 76, "#fff3a8", stroke=None, opacity=0.35)
    s.circle(80, 80, 56, "#fff3a8", stroke=None, opacity=0.45)


def sparkle(s):
    s.poly([(60, 4), (72, 48), (116, 60), (72, 72), (60, 116), (48, 72), (4, 60), (48, 48)], "#fff6b0")


def _capsule(s, color, symbol):
    s.circle(64, 64, 54, color, width=5)
    symbol(s)


def _items():
    def cone(s):
        s.poly([(64, 10), (100, 112), (28, 112)], "#ff8a3d", width=5)
        s.rect(44, 56, 40, 12, "#ffffff", stroke=None)
        s.rect(20, 108, 88, 14, "#ff8a3d", width=4)

    def star(s):
        s.poly([(64, 8), (79, 46), (120, 48), (88, 74), (99, 116), (64, 92), (29, 116), (40, 74), (8, 48),
                (49, 46)], "#ffd23f", width=5)

    def coin(s):
        s.circle(64, 64, 52, "#f7c331", width=5)
        s.circle(64, 64, 36, "#ffdf6e", stroke="#d99a1c", width=4)
        s.text(64, 82, "$", 52, fill="#d99a1c")

    def gem(s):
        s.poly([(34, 20), (94, 20), (118, 50), (64, 114), (10, 50)], "#3fc7a4", width=5)
        s.poly([(34, 20), (64, 50), (94, 20)], "#8ff0d4", stroke=None)

    def shield_item(s):
        s.path("M64 10 L112 28 Q110 90 64 118 Q18 90 16 28 Z", "#5aa9f0", width=5)
        s.path("M64 26 L96 38 Q94 82 64 100 Z", "#ffffff", stroke=None, opacity=0.5)

    def rocket(s):
        _capsule(s, "#ffe2d1", lambda s: (s.path("M64 22 Q84 40 82 78 L46 78 Q44 40 64 22 Z", "#e24a4a", width=4),
                                         s.poly([(52, 78), (76, 78), (64, 104)], "#ffb13d", width=3)))

    def hourglass(s):
        _capsule(s, "#dff1ff", lambda s: s.poly([(40, 28), (88, 28), (64, 64), (88, 100), (40, 100), (64, 64)],
                                                "#7fc4f0", width=4))

    def broom(s):
        _capsule(s, "#e9f7df", lambda s: (s.line(86, 22, 56, 74, stroke="#8a5a3c", width=8),
                                         s.poly([(46, 66), (70, 80), (56, 106), (30, 92)], "#ffd23f", width=4)))

    def tray(s):
        _capsule(s, "#f3e6ff", lambda s: (s.rect(30, 74, 68, 12, "#9b7bb5", width=4),
                                         s.circle(48, 62, 12, "#ffffff", width=3), s.circle(78, 62, 12, "#ffffff", width=3)))

    def bag(s):
        _capsule(s, "#ffe9e9", lambda s: (s.rect(32, 46, 64, 50, "#8a5a3c", r=8, width=4),
                                         s.rect(56, 60, 16, 24, "#ffffff", stroke=None), s.rect(52, 64, 24, 16, "#ffffff", stroke=None)))

    def double(s):
        _capsule(s, "#fff6d6", lambda s: (s.circle(52, 64, 24, "#f7c331", width=4), s.circle(76, 64, 24, "#f7c331", width=4),
                                         s.text(64, 76, "x2", 30, fill="#b06a00")))

    def machine(s):
        _capsule(s, "#e3ecff", lambda s: (s.rect(36, 36, 56, 60, "#3f7de0", r=8, width=4),
                                         s.poly([(68, 44), (52, 70), (66, 70), (58, 90), (80, 60), (66, 60)], "#ffd23f", width=3)))

    def heart(s):
        _capsule(s, "#ffe3ec", lambda s: s.path("M64 100 L30 66 Q18 44 40 36 Q56 32 64 50 Q72 32 88 36 Q110 44 98 66 Z",
                                                "#f0527a", width=4))

    def barrier(s):
        s.rect(8, 40, 112, 36, "#ffffff", width=5)
        for x in (8, 48, 88):
            s.poly([(x + 10, 40), (x + 30, 40), (x + 20, 76), (x, 76)], "#e24a4a", stroke=None)
        s.rect(18, 76, 12, 44, "#6d6f78", stroke=None)
        s.rect(98, 76, 12, 44, "#6d6f78", stroke=None)

    def pothole(s):
        s.ellipse(64, 78, 58, 30, "#3b3551", stroke="#2a2638", width=5)
        s.ellipse(60, 72, 36, 14, "#24212f", stroke=None)

    def crate(s):
        s.rect(14, 14, 100, 100, "#c68b4e", width=6)
        s.line(14, 14, 114, 114, stroke="#8a5a3c", width=8)
        s.line(114, 14, 14, 114, stroke="#8a5a3c", width=8)

    names = ["obstacle: cone", "point star", "coin", "gem", "shield", "booster: rocket", "booster: freeze",
             "booster: clean machine", "booster: finish order", "booster: doctor skill", "booster: double coin",
             "booster: super machine", "unlimited lives", "obstacle: barrier", "obstacle: pothole", "obstacle: crate"]
    draws = [cone, star, coin, gem, shield_item, rocket, hourglass, broom, tray, bag, double, machine, heart,
             barrier, pothole, crate]
    return list(zip(names, draws))


def add(sheet, catalogue):
    made = {
        "backdrop_1": sheet.add(ART + "backdrop_1", 1920, 1080, "runner: day town backdrop", backdrop_1),
        "backdrop_2": sheet.add(ART + "backdrop_2", 1920, 1080, "runner: evening hills backdrop", backdrop_2),
        "road": sheet.add(ART + "road", ROAD_W, 440, "runner: road segment, three lanes, tiles sideways", road),
        "roadside": sheet.add(ART + "roadside", ROAD_W, 220, "runner: roadside strip with lamps and trees", roadside),
        "ambulance": sheet.add(ART + "ambulance", 260, 140, "runner: the ambulance", ambulance),
        "shield": sheet.add(ART + "shield", 300, 200, "runner: shield bubble around the ambulance", shield),
        "nurse": sheet.add(ART + "nurse", 60, 110, "runner: nurse of the pickup scene", nurse),
        "nurse_big": sheet.add(ART + "nurse_big", 180, 330, "runner: nurse of the first visit's intro", nurse_big),
        "patient": sheet.add(ART + "patient", 60, 110, "runner: the patient picked up", patient),
        "finish": sheet.add(ART + "finish", 300, 400, "runner: finish, a small hospital", finish),
        "start_line": sheet.add(ART + "start_line", 40, 440, "runner: chequered start and finish line", start_line),
        "start_sign": sheet.add(ART + "start_sign", 120, 200, "runner: start sign", start_sign),
        "glow": sheet.add(ART + "glow", 160, 160, "runner: glow behind a pickup", glow),
        "sparkle": sheet.add(ART + "sparkle", 120, 120, "runner: sparkle of a pickup", sparkle),
    }
    for i, (meaning, draw) in enumerate(_items()):
        made["item_%d" % i] = sheet.add(ART + "item_%d" % i, 128, 128, "runner item %d: %s" % (i, meaning), draw)
    catalogue["MiniGameRunController"] = made
