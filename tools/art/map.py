"""The map scene: each hospital's outside and grounds (one backdrop per hospital, each its own place),
the top bar's plates and counter icons, and the hospital picker's cards, headers, flags and paths."""
from artlib import dark, light

W, H = 1280, 720
HORIZON = 300

# Hospital id -> (place, sky, far ground, near ground, wall, roof, trim)
PLACES = {
    1: ("small town clinic", "#9fd8f2", "#a8d67a", "#8cc65a", "#fdf6e8", "#e4574f", "#a8714a"),
    2: ("city hospital", "#b9dcf0", "#b7bcc6", "#9aa0ab", "#eef3f8", "#4d8ad9", "#34508f"),
    3: ("seaside hospital", "#8fd3f4", "#f4e2b0", "#ecd39a", "#ffffff", "#3fb5a8", "#6cc3d1"),
    4: ("mountain hospital", "#a9cfe8", "#9cc28a", "#7fae6e", "#f1e4cf", "#8a5a3a", "#b48a65"),
    5: ("garden hospital", "#bfe6f5", "#9ccf4c", "#7fb43a", "#f8f4e6", "#56b870", "#86b86a"),
    6: ("future hospital", "#2a2458", "#3d3a70", "#4b4884", "#dfe4f6", "#8e7fd0", "#7cc7ee"),
    7: ("royal hospital", "#f4d9c6", "#a8d67a", "#94c466", "#fbefd5", "#b2432f", "#f5c542"),
}


def cloud(s, cx, cy, r, c="white", o=0.95):
    for dx, dy, k in ((-1.1, 0.2, 0.75), (0, -0.2, 1.0), (1.1, 0.2, 0.8)):
        s.circle(cx + dx * r, cy + dy * r, r * k, c, stroke=None, opacity=o)


def tree(s, x, y, h, c="#56b870", trunk="#a8714a"):
    s.rect(x - h * 0.06, y - h * 0.45, h * 0.12, h * 0.45, trunk)
    s.circle(x, y - h * 0.62, h * 0.3, c)
    s.circle(x - h * 0.18, y - h * 0.5, h * 0.2, light(c, 0.1))


def pine(s, x, y, h, c="#3f8f5a"):
    s.rect(x - h * 0.05, y - h * 0.18, h * 0.1, h * 0.18, "#7a4a2a")
    for k in range(3):
        top = y - h * (0.45 + k * 0.22)
        s.poly([(x - h * (0.32 - k * 0.07), top + h * 0.3), (x, top), (x + h * (0.32 - k * 0.07), top + h * 0.3)], c)


def palm(s, x, y, h):
    s.path("M%s %s q%s %s %s %s" % (x, y, h * 0.1, -h * 0.5, h * 0.04, -h), None, stroke="#a8714a", width=h * 0.06)
    tx, ty = x + h * 0.04, y - h
    for dx, dy in ((-0.4, 0.12), (0.4, 0.12), (-0.25, -0.08), (0.28, -0.06), (0, 0.2)):
        s.path("M%s %s q%s %s %s %s" % (tx, ty, dx * h * 0.5, dy * h - h * 0.15, dx * h, dy * h), None,
               stroke="#56b870", width=h * 0.07)


def flower_bed(s, x, y, w, colours):
    s.rect(x, y, w, 26, "#7a4a2a", r=10)
    for i in range(int(w // 22)):
        c = colours[i % len(colours)]
        s.circle(x + 12 + i * 22, y + 6, 8, c, width=1.5)


def building(s, x, y, w, h, wall, roof, trim, floors=2, roof_kind="gable"):
    """A hospital front standing on the ground line y (its bottom)."""
    top = y - h
    s.rect(x, top, w, h, wall)
    if roof_kind == "gable":
        s.poly([(x - 20, top), (x + w / 2, top - h * 0.35), (x + w + 20, top)], roof)
    elif roof_kind == "flat":
        s.rect(x - 10, top - 18, w + 20, 22, roof)
    elif roof_kind == "dome":
        s.path("M%s %s a%s %s 0 0 1 %s 0 Z" % (x + w * 0.2, top, w * 0.3, w * 0.3, w * 0.6), light(roof, 0.3))
    cols = max(3, int(w // 90))
    step = w / cols
    for f in range(floors):
        wy = top + 24 + f * (h - 60) / floors
        for c in range(cols):
            wx = x + c * step + step * 0.2
            if f == floors - 1 and c == cols // 2:
                continue
            s.rect(wx, wy, step * 0.6, (h - 60) / floors * 0.55, "glass", r=4, width=3)
    door_w = step * 0.9
    s.rect(x + w / 2 - door_w / 2, y - 70, door_w, 70, light(trim, 0.35), r=6)
    s.line(x + w / 2, y - 70, x + w / 2, y, width=2.5)
    # The red cross over the door says hospital from anywhere on the map.
    cx, cy = x + w / 2, top + (h - 70) * 0.5 + 40 if floors == 1 else y - 100
    s.circle(cx, cy, 24, "white", width=3)
    s.rect(cx - 6, cy - 16, 12, 32, "red", stroke=None)
    s.rect(cx - 16, cy - 6, 32, 12, "red", stroke=None)


def ground(s, far, near, n):
    s.rect(0, HORIZON, W, H - HORIZON, far, stroke=None)
    s.path("M0 %d Q320 %d 640 %d T1280 %d V720 H0 Z" % (HORIZON + 120, HORIZON + 80, HORIZON + 120, HORIZON + 110),
           near, stroke=None)


def path_to_door(s, cx, y, c="#e9d9b8"):
    s.path("M%s %s L%s %s L%s 720 L%s 720 Z" % (cx - 50, y, cx + 50, y, cx + 170, cx - 170), c, stroke=None)


def grounds(n):
    place, sky, far, near, wall, roof, trim = PLACES[n]

    def d(s):
        s.rect(0, 0, W, HORIZON + 40, sky, stroke=None)
        if n == 6:
            for i in range(40):
                s.circle((i * 151) % W, 20 + (i * 67) % 260, 2 + i % 3, "white", stroke=None, opacity=0.8)
            s.circle(1100, 90, 44, "#f6f3ea", stroke=None)
        else:
            s.circle(1120, 80, 46, "#fff3b0", stroke=None)
            cloud(s, 200, 90, 40)
            cloud(s, 760, 60, 30)
        if n == 2:     # city skyline behind
            for i, (bx, bh) in enumerate(((40, 210), (150, 260), (270, 180), (880, 240), (1000, 200), (1130, 270))):
                s.rect(bx, HORIZON + 40 - bh, 100, bh, "#9fb3c8", stroke=None)
                for k in range(int(bh // 40)):
                    s.rect(bx + 18, HORIZON + 60 - bh + k * 40, 64, 12, "#c8d7e6", stroke=None)
        if n == 4:     # snowy peaks
            for px, pw, ph in ((0, 420, 230), (300, 520, 280), (760, 560, 250)):
                s.poly([(px, HORIZON + 40), (px + pw / 2, HORIZON + 40 - ph), (px + pw, HORIZON + 40)], "#8fa3b8")
                s.poly([(px + pw / 2 - 50, HORIZON + 40 - ph + 70), (px + pw / 2, HORIZON + 40 - ph),
                        (px + pw / 2 + 50, HORIZON + 40 - ph + 70)], "white", stroke=None)
        ground(s, far, near, n)
        if n == 3:     # the sea and the beach
            s.rect(0, HORIZON, W, 70, "#4fb3d9", stroke=None)
            for x in range(0, W, 80):
                s.path("M%d %d q20 -8 40 0 q20 8 40 0" % (x, HORIZON + 20), None, stroke="white", width=2)
            s.rect(0, HORIZON + 70, W, 20, "#f9eccb", stroke=None)
        cx = W / 2
        gy = HORIZON + 190
        path_to_door(s, cx, gy, "#d9dce3" if n in (2, 6) else "#efe2c2")
        kinds = {1: ("gable", 2, 520, 230), 2: ("flat", 4, 560, 330), 3: ("flat", 2, 600, 220),
                 4: ("gable", 2, 540, 240), 5: ("dome", 2, 600, 220), 6: ("dome", 3, 560, 280),
                 7: ("gable", 3, 600, 300)}
        roof_kind, floors, bw, bh = kinds[n]
        if n == 7:     # palace towers either side
            for tx in (cx - bw / 2 - 90, cx + bw / 2 + 10):
                s.rect(tx, gy - bh - 40, 80, bh + 40, wall)
                s.poly([(tx - 10, gy - bh - 40), (tx + 40, gy - bh - 130), (tx + 90, gy - bh - 40)], roof)
                s.circle(tx + 40, gy - bh - 135, 8, "gold")
        building(s, cx - bw / 2, gy, bw, bh, wall, roof, trim, floors, roof_kind)
        if n == 7:
            s.rect(cx - bw / 2, gy - bh, bw, 10, "gold", stroke=None)
            s.path("M%s %s L%s %s L%s 720 L%s 720 Z" % (cx - 30, gy, cx + 30, gy, cx + 90, cx - 90), "#c9373f",
                   stroke=None)
        if n == 6:     # neon rings and a landing pad
            s.ellipse(cx, gy - bh - 40, bw * 0.42, 20, None, stroke="#7cc7ee", width=5)
            s.ellipse(260, gy + 120, 120, 34, "#5a5794")
            s.ellipse(260, gy + 120, 80, 20, None, stroke="#7cc7ee", width=4)
            s.text(260, gy + 128, "H", 26, fill="#7cc7ee")
        if n == 2:     # ambulance bay
            s.rect(cx + bw / 2 + 20, gy - 90, 200, 90, "#d9dce3")
            s.rect(cx + bw / 2 + 40, gy - 60, 120, 50, "white", r=8)
            s.rect(cx + bw / 2 + 90, gy - 46, 30, 10, "red", stroke=None)
            s.rect(cx + bw / 2 + 100, gy - 56, 10, 30, "red", stroke=None)
        scenery(s, n, cx, gy, bw)
        s.text(cx, 132, place.upper(), 30, fill="white", stroke=dark(roof, 0.3), width=6)
    return d


def scenery(s, n, cx, gy, bw):
    left, right = cx - bw / 2 - 60, cx + bw / 2 + 60
    if n == 1:
        for x in range(40, W, 34):
            if abs(x - cx) > 200:
                s.rect(x, gy + 30, 10, 40, "white", r=3)
        s.rect(0, gy + 44, cx - 200, 8, "white", stroke=None)
        s.rect(cx + 200, gy + 44, W - cx - 200, 8, "white", stroke=None)
        for x in (120, 260, 1020, 1160):
            tree(s, x, gy + 40, 170)
    elif n == 2:
        for i in range(5):
            s.rect(60 + i * 70, gy + 150, 8, 60, "white", stroke=None)
        for x in (90, 1190):
            s.rect(x, gy - 100, 10, 200, "#6d7080")
            s.circle(x + 5, gy - 104, 12, "yellow")
        tree(s, 300, gy + 60, 140, "#5aa56a")
    elif n == 3:
        for x in (110, 300, 1000, 1190):
            palm(s, x, gy + 60, 200)
        for x, c in ((200, "#e4574f"), (1080, "#f6cf4a")):
            s.path("M%d %d q60 -70 120 0 Z" % (x - 60, gy + 150), c)
            s.line(x, gy + 150, x, gy + 200, width=3)
    elif n == 4:
        for x in (60, 160, 260, 1020, 1120, 1220):
            pine(s, x, gy + 60, 200)
        s.ellipse(1080, gy + 200, 110, 20, "white", stroke=None, opacity=0.8)
    elif n == 5:
        flower_bed(s, 60, gy + 60, 300, ["#e4574f", "#f6cf4a", "#c59be8", "#f39aa6"])
        flower_bed(s, 920, gy + 60, 300, ["#f39aa6", "#f6cf4a", "#e4574f", "#c59be8"])
        s.ellipse(cx, gy + 250, 90, 28, "#cfeaf7")
        s.ellipse(cx, gy + 244, 50, 14, "#7cc7ee", stroke=None)
        for x in (100, 1180):
            tree(s, x, gy + 20, 150, "#6da354")
        for x in range(0, W, 60):
            s.ellipse(x + 30, 712, 36, 22, "#6da354", stroke=None)
    elif n == 6:
        for x in (1040, 1140):
            s.rect(x, gy - 160, 14, 200, "#3d3a70")
            s.circle(x + 7, gy - 166, 14, "#7cc7ee", stroke=None)
        for i in range(6):
            s.rect(60 + i * 200, 700, 120, 6, "#7cc7ee", stroke=None, opacity=0.8)
    elif n == 7:
        for x in (80, 200, 1080, 1200):
            s.rect(x - 24, gy + 40, 48, 60, "#6da354", r=10)
            s.circle(x, gy + 30, 28, "#6da354")
        s.ellipse(330, gy + 230, 80, 24, "#cfeaf7")
        s.ellipse(950, gy + 230, 80, 24, "#cfeaf7")
        for x in (left - 40, right + 40):
            s.rect(x - 4, gy - 60, 8, 100, "#6d7080")
            s.poly([(x, gy - 110), (x + 40, gy - 96), (x, gy - 82)], "#b2432f")


# --- the top bar ---

def plate(s):
    s.rect(2, 6, 226, 84, "#2a2540", r=42, stroke=None, opacity=0.55)
    s.rect(4, 4, 222, 80, "#3b3551", r=40, width=3)


def bar(s):
    s.rect(0, 0, 1920, 120, "#34508f", stroke=None, opacity=0.35)


def heart(s, cx=43, cy=45, r=34, c="#e4574f"):
    s.path("M%s %s c-%s -%s -%s -%s -%s -%s c-%s %s %s %s %s %s Z" % (
        cx, cy + r * 0.8, r * 0.2, r * 0.3, r * 1.05, r * 0.7, r * 1.05, r * 1.25, 0, r * 0.9, r * 1.05, r * 0.6,
        r * 1.05, r * 0.15) if False else
        "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            cx, cy + r * 0.85, cx - r * 1.2, cy, cx - r * 0.6, cy - r * 1.0, cx, cy - r * 0.35,
            cx + r * 0.6, cy - r * 1.0, cx + r * 1.2, cy, cx, cy + r * 0.85), c)
    s.circle(cx - r * 0.4, cy - r * 0.25, r * 0.14, "white", stroke=None, opacity=0.8)


def coin_icon(s):
    s.circle(43, 43, 34, "#f5b82e")
    s.circle(43, 43, 24, "#f8cd63", stroke=dark("#f5b82e", 0.25), width=2)
    s.text(43, 56, "$", 34, fill=dark("#f5b82e", 0.4))


def gem_icon(s):
    s.poly([(43, 80), (8, 36), (22, 12), (64, 12), (78, 36)], "#3fb5a8")
    s.poly([(22, 12), (43, 36), (64, 12)], light("#3fb5a8", 0.35), width=1.5)
    s.poly([(8, 36), (78, 36), (43, 80)], None, width=1.5)


def usd_icon(s):
    s.rect(6, 20, 74, 46, "#56b870", r=6)
    s.circle(43, 43, 14, light("#56b870", 0.4), width=2)
    s.text(43, 51, "$", 20, fill=dark("#56b870", 0.4))


def smile_icon(s):
    s.circle(43, 43, 34, "#f6cf4a")
    s.circle(31, 36, 4, "ink", stroke=None)
    s.circle(55, 36, 4, "ink", stroke=None)
    s.path("M27 52 Q43 68 59 52", None, width=3)


def key_icon(s):
    s.circle(28, 43, 18, "#f5c542", width=3)
    s.circle(28, 43, 7, "#fbefd5", width=2)
    s.rect(44, 38, 36, 10, "#f5c542", width=2.5)
    s.rect(64, 46, 8, 14, "#f5c542", width=2)


def card_icon(s):
    s.rect(14, 8, 58, 72, "#c59be8", r=8, width=3)
    s.rect(22, 16, 42, 56, light("#c59be8", 0.4), r=4, stroke=None)
    s.poly([(43, 26), (48, 38), (60, 38), (50, 46), (54, 58), (43, 51), (32, 58), (36, 46), (26, 38), (38, 38)],
           "#f5c542", width=1.5)


def star_icon(s):
    s.poly([(43, 6), (53, 32), (80, 32), (58, 48), (66, 76), (43, 59), (20, 76), (28, 48), (6, 32), (33, 32)],
           "#f5c542")


def plus_icon(s):
    s.circle(28, 28, 25, "#56b870")
    s.rect(24, 13, 8, 30, "white", stroke=None)
    s.rect(13, 24, 30, 8, "white", stroke=None)


def weather_icon(s):
    s.circle(34, 38, 20, "#f6cf4a")
    cloud(s, 52, 58, 14)


def badge(text, c):
    def d(s):
        s.circle(24, 24, 21, c)
        s.text(24, 31, text, 18, fill="white")
    return d


# --- the hospital picker ---

def thumbnail(n):
    """A card's picture: the hospital from its map, framed."""
    def d(s):
        s.rect(4, 4, 432, 332, "white", r=24, width=4)
        s.group("translate(14 14) scale(0.323 0.433)")
        grounds(n)(s)
        s.end()
        s.rect(14, 14, 412, 312, None, r=18, width=3)
    return d


def coming_soon(s):
    s.rect(4, 4, 432, 332, "#d9dce3", r=24, width=4)
    s.poly([(120, 250), (220, 120), (320, 250)], "#a9adb8")
    s.text(220, 300, "?", 60, fill="white", stroke="#6d7080", width=6)
    for x in (90, 350):
        s.rect(x - 6, 160, 12, 100, "#6d7080")


def flag(n):
    _, _, _, _, _, roof, trim = PLACES[n]

    def d(s):
        s.rect(8, 6, 6, 90, "#6d7080", width=1.5)
        s.path("M14 10 H74 L62 30 L74 50 H14 Z", roof)
        s.text(40, 40, str(n), 22, fill="white")
    return d


def header(c):
    def d(s):
        s.path("M20 10 H380 L396 55 L380 100 H20 L4 55 Z", c, width=3)
        s.rect(30, 18, 340, 20, light(c, 0.35), r=10, stroke=None, opacity=0.7)
    return d


def way(second):
    def d(s):
        d_path = "M0 100 C140 %d 420 %d 560 20" % ((20, 100) if second else (100, 20))
        s.path(d_path, None, stroke="#efe2c2", width=26)
        s.path(d_path, None, stroke="#c9b894", width=4)
    return d


def lock(s):
    s.path("M30 66 V44 a30 30 0 0 1 60 0 V66", None, stroke="#6d7080", width=12)
    s.rect(14, 62, 92, 70, "#f5c542", r=12, width=3)
    s.circle(60, 92, 9, "ink", stroke=None)
    s.rect(56, 96, 8, 18, "ink", stroke=None)


def bar_part(c, bg=False):
    def d(s):
        if bg:
            s.rect(2, 2, 356, 40, "#3b3551", r=20)
        else:
            s.rect(0, 0, 352, 36, c, r=18, stroke=None)
            s.rect(8, 4, 336, 10, light(c, 0.45), r=5, stroke=None)
    return d


def picker_background(s):
    s.rect(0, 0, W, H, "#bfe6f5", stroke=None)
    s.rect(0, 420, W, 300, "#9ccf4c", stroke=None)
    s.path("M0 430 Q320 380 640 430 T1280 420 V720 H0 Z", "#8cc65a", stroke=None)
    for x, y, r in ((160, 110, 40), (520, 80, 30), (980, 120, 44)):
        cloud(s, x, y, r)


def add(sheet, catalogue):
    maps = {}
    for n in range(1, 8):
        maps[str(n)] = sheet.add("Sprites/Map/Hos%d/grounds" % n, W, H, "map of hospital %d: the %s and its grounds, "
                                 "under the decoration layer" % (n, PLACES[n][0]), grounds(n))
    catalogue["map grounds"] = maps
    top = {
        "bar": sheet.add("Sprites/Topbar/bar", 1920, 120, "top bar: the strip behind the counters", bar),
        "plate": sheet.add("Sprites/Topbar/plate", 230, 96, "top bar: a counter's plate", plate),
        "heart": sheet.add("Sprites/Topbar/heart", 86, 86, "top bar: lives", heart),
        "coin": sheet.add("Sprites/Topbar/coin", 86, 86, "top bar: coins", coin_icon),
        "gem": sheet.add("Sprites/Topbar/gem", 86, 86, "top bar: gems", gem_icon),
        "usd": sheet.add("Sprites/Topbar/usd", 86, 86, "top bar: in-game dollars", usd_icon),
        "smile": sheet.add("Sprites/Topbar/smile", 86, 86, "top bar: smiles", smile_icon),
        "key": sheet.add("Sprites/Topbar/key", 86, 86, "top bar: keys", key_icon),
        "card": sheet.add("Sprites/Topbar/card", 86, 86, "top bar: decoration cards", card_icon),
        "star": sheet.add("Sprites/Topbar/star", 86, 86, "top bar: hospital stars", star_icon),
        "plus": sheet.add("Sprites/Topbar/plus", 56, 56, "top bar: buy more", plus_icon),
        "weather": sheet.add("Sprites/Topbar/weather", 96, 96, "top bar: weather decoration", weather_icon),
        "bonus": sheet.add("Sprites/Topbar/bonus", 48, 48, "top bar: first-purchase bonus marker",
                           badge("x2", "#e4574f")),
        "free": sheet.add("Sprites/Topbar/free", 48, 48, "top bar: free gem badge", badge("!", "#9a6cd1")),
    }
    catalogue["top bar"] = top
    nav = {}
    for n in range(1, 8):
        nav["hos%d" % n] = sheet.add("HospitalIcon/hos%d" % n, 440, 340, "picker card picture of hospital %d" % n,
                                     thumbnail(n))
        nav["Flag%d" % n] = sheet.add("HospitalIcon/Flag%d" % n, 80, 100, "picker flag of hospital %d" % n, flag(n))
    nav.update({
        "Coming_soon": sheet.add("HospitalIcon/Coming_soon", 440, 340, "picker card of a hospital to come",
                                 coming_soon),
        "header-Lock": sheet.add("HospitalIcon/header-Lock", 400, 110, "card header: locked", header("#f39aa6")),
        "header-Unlock": sheet.add("HospitalIcon/header-Unlock", 400, 110, "card header: playable",
                                   header("#4d8ad9")),
        "header-Complete": sheet.add("HospitalIcon/header-Complete", 400, 110, "card header: every level won",
                                     header("#56b870")),
        "way": sheet.add("HospitalIcon/way", 560, 120, "path from an odd card to the next", way(False)),
        "way2": sheet.add("HospitalIcon/way2", 560, 120, "path from an even card to the next", way(True)),
        "lock": sheet.add("HospitalIcon/lock", 120, 140, "padlock of a locked card", lock),
        "glow": sheet.add("HospitalIcon/glow", 520, 520, "glow behind a playable card",
                          lambda s: s.circle(260, 260, 250, "#fff3b0", stroke=None, opacity=0.45)),
        "bar_bg": sheet.add("HospitalIcon/bar_bg", 360, 44, "card progress frame", bar_part(None, True)),
        "bar_fill": sheet.add("HospitalIcon/bar_fill", 352, 36, "card levels-done fill", bar_part("#56b870")),
        "bar_download": sheet.add("HospitalIcon/bar_download", 352, 36, "card download fill", bar_part("#4d8ad9")),
        "download_bg": sheet.add("HospitalIcon/download_bg", 320, 96, "download plate of an unlocked card",
                                 lambda s: s.rect(4, 4, 312, 88, "#cfeaf7", r=30, width=3)),
        "download_bg_lock": sheet.add("HospitalIcon/download_bg_lock", 320, 96, "download plate of a locked card",
                                      lambda s: s.rect(4, 4, 312, 88, "#d9dce3", r=30, width=3)),
        "title": sheet.add("HospitalIcon/title", 760, 110, "picker title plate", header("#34508f")),
        "background": sheet.add("HospitalIcon/background", W, H, "picker backdrop", picker_background),
    })
    catalogue["hospital picker"] = nav
