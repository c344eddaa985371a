"""Devices, stations, beds, doors and the ambulance. Every device has a locked look and one look per
level; a level's look keeps the machine's shape and changes its trim colour and adds level pips, so
the player sees an upgrade without relearning the machine."""
from artlib import SICK_COLORS, dark, light, mix

LEVEL_TRIM = {1: "#8fa3b8", 2: "#3fb5a8", 3: "#4d8ad9", 4: "#9a6cd1", 5: "#f5c542"}


def pips(s, w, level):
    for i in range(level):
        x = w / 2 - (level - 1) * 5 + i * 10
        s.circle(x, 8, 3.6, "gold", width=1.2)


def padlock(s, w, h):
    cx, cy = w / 2, h / 2 + 4
    s.path("M%.1f %.1f v-6 a8 8 0 0 1 16 0 v6" % (cx - 8, cy - 2), None, width=3.6)
    s.rect(cx - 12, cy - 3, 24, 18, "yellow", r=3)
    s.circle(cx, cy + 5, 2.6, "ink", stroke=None)


def locked(draw, w, h):
    def d(s):
        s.group("translate(0 0)")
        s.raw('<g opacity="0.55">')
        draw(s, 1, grey=True)
        s.raw("</g>")
        s.end()
        padlock(s, w, h)
    return d


def body(s, x, y, w, h, c, grey):
    c = mix(c, "#a9adb8", 0.8) if grey else c
    s.rect(x, y, w, h, c, r=6)
    s.rect(x + 3, y + h - 9, w - 6, 6, dark(c, 0.18), r=3, stroke=None)
    s.rect(x + 4, y + 3, w - 8, 4, light(c, 0.35), r=2, stroke=None)
    return c


def trim(level, grey):
    return "#a9adb8" if grey else LEVEL_TRIM[level]


def shadow(s, w, h):
    s.ellipse(w / 2, h - 5, w * 0.45, 5, "shadow", stroke=None, opacity=0.22)


def screen_machine(kind):
    def draw(s, level, grey=False, w=100, h=110):
        shadow(s, w, h)
        t = trim(level, grey)
        body(s, 12, 34, w - 24, h - 42, "#e9edf2", grey)
        s.rect(18, 10, w - 36, 40, "darkgrey", r=5)
        s.rect(23, 15, w - 46, 30, "#2f3e5c" if not grey else "#777", r=3)
        if kind == "ultra" and not grey:
            s.path("M%.1f 42 L%.1f 20 A20 20 0 0 1 %.1f 20 Z" % (w / 2, w / 2 - 14, w / 2 + 14), "#9bd3f0", width=1.2)
        elif not grey:
            s.poly([(26, 30), (38, 30), (42, 20), (47, 38), (52, 24), (56, 30), (w - 26, 30)], None, stroke="lime",
                   width=2.2, closed=False)
        s.rect(12, 62, w - 24, 8, t)
        for i in range(3):
            s.circle(28 + i * 12, 80, 4, ["red", "yellow", "green"][i] if not grey else "grey", width=1.2)
        pips(s, w, level if not grey else 0)
    return draw


def counter(top_c, front_c, thing):
    def draw(s, level, grey=False, w=120, h=90):
        shadow(s, w, h)
        t = trim(level, grey)
        c = body(s, 6, 38, w - 12, h - 44, front_c, grey)
        s.rect(2, 30, w - 4, 12, mix(top_c, "#a9adb8", 0.8) if grey else top_c, r=4)
        s.rect(6, 52, w - 12, 6, t, stroke=None)
        if thing == "tubes":
            for i in range(4):
                s.rect(16 + i * 14, 8, 9, 24, "glass", r=4)
                s.rect(16 + i * 14, 20, 9, 12, SICK_COLORS[i + 1] if not grey else "grey", r=4, stroke=None)
                s.rect(16 + i * 14, 8, 9, 24, None, r=4)
            s.rect(w - 44, 12, 34, 20, "darkgrey", r=4)
            s.circle(w - 27, 22, 6, "glass")
        elif thing == "papers":
            s.rect(16, 14, 30, 18, "paper", r=2)
            s.rect(52, 8, 34, 24, "darkgrey", r=3)
            s.rect(56, 12, 26, 16, "#2f3e5c", r=2)
            s.rect(w - 30, 12, 16, 20, "wood", r=2)
        elif thing == "desk":
            s.rect(20, 10, 34, 22, "darkgrey", r=3)
            s.rect(24, 14, 26, 14, "sky", r=2)
            s.rect(w - 44, 18, 30, 14, "paper", r=2)
            s.circle(w - 20, 14, 6, "red" if not grey else "grey")
        elif thing == "shop":
            for i in range(5):
                s.rect(10 + i * 26, 6, 20, 26, ["red", "sky", "lime", "orange", "violet"][i] if not grey else "grey",
                       r=3)
            s.path("M0 40 h%d" % w, None, stroke=t, width=4)
        pips(s, w, level if not grey else 0)
        return c
    return draw


def tall(c, feature):
    def draw(s, level, grey=False, w=80, h=100):
        shadow(s, w, h)
        t = trim(level, grey)
        body(s, 10, 10, w - 20, h - 18, c, grey)
        s.rect(10, h - 30, w - 20, 8, t)
        if feature == "water":
            s.rect(w / 2 - 16, 0, 32, 34, "glass", r=10)
            s.rect(w / 2 - 14, 10, 28, 22, "sky" if not grey else "grey", r=8, stroke=None)
            s.rect(w / 2 - 16, 0, 32, 34, None, r=10)
            s.rect(w / 2 - 6, 46, 12, 10, "darkgrey", r=2)
        elif feature == "tools":
            s.rect(18, 18, w - 36, 40, "white", r=3)
            for i in range(3):
                s.line(26 + i * 12, 24, 26 + i * 12, 50, stroke=["steel", "sky", "steel"][i], width=3)
        elif feature == "steril":
            s.rect(16, 20, w - 32, 38, "#2f3e5c" if not grey else "#777", r=8)
            s.circle(w / 2, 39, 12, "glass")
            s.circle(w / 2, 39, 6, t, stroke=None)
        elif feature == "oxygen":
            for i in range(3):
                s.rect(16 + i * 17, 14, 14, 44, "green" if not grey else "grey", r=7)
        elif feature == "separator":
            s.circle(w / 2, 36, 20, "lightgrey")
            for i in range(4):
                s.group("rotate(%d %.1f 36)" % (i * 90, w / 2))
                s.rect(w / 2 - 3, 18, 6, 12, "pink" if not grey else "grey", r=3)
                s.end()
        elif feature == "robot":
            s.circle(w / 2, 26, 16, "white")
            s.rect(w / 2 - 10, 20, 20, 10, "#2f3e5c", r=5)
            s.circle(w / 2 - 5, 25, 2.4, "sky" if not grey else "grey", stroke=None)
            s.circle(w / 2 + 5, 25, 2.4, "sky" if not grey else "grey", stroke=None)
            s.line(w / 2, 10, w / 2, 4, width=2)
            s.circle(w / 2, 4, 3, "red")
        elif feature == "weather":
            s.rect(16, 16, w - 32, 34, "glass", r=6)
            s.circle(w / 2 - 6, 30, 8, "white", width=1.4)
            s.circle(w / 2 + 6, 32, 7, "white", width=1.4)
            for i in range(3):
                s.line(w / 2 - 8 + i * 8, 42, w / 2 - 10 + i * 8, 48, stroke="sky", width=2)
        elif feature == "vending":
            s.rect(16, 14, w - 32, 56, "glass", r=4)
            for i in range(2):
                for j in range(3):
                    s.rect(20 + j * 14, 20 + i * 24, 10, 18, "sky" if not grey else "grey", r=4)
            s.rect(w - 22, 76, 8, 16, "darkgrey", r=2)
        elif feature == "ordermachine":
            s.rect(16, 16, w - 32, 28, "#2f3e5c" if not grey else "#777", r=4)
            s.text(w / 2, 36, "+", 20, fill="lime" if not grey else "grey")
            s.rect(18, 54, w - 36, 10, "darkgrey", r=3)
        pips(s, w, level if not grey else 0)
    return draw


def shelf(s, level, grey=False, w=90, h=110):
    shadow(s, w, h)
    wood = ["#c99660", "#a8714a", "#e0b27a"][level - 1]
    body(s, 6, 6, w - 12, h - 14, wood, grey)
    for i in range(3):
        y = 30 + i * 26
        s.rect(10, y, w - 20, 5, dark(wood, 0.25) if not grey else "grey", stroke=None)
    pips(s, w, level if not grey else 0)


def bin_draw(open_lid):
    def d(s):
        s.path("M8 16 h28 l-3 30 h-22 Z", "teal")
        for x in (16, 22, 28):
            s.line(x, 22, x - 0.5, 40, stroke=dark("#3fb5a8", 0.3), width=1.6)
        if open_lid:
            s.group("rotate(-35 8 14)")
        s.rect(5, 10, 34, 6, dark("#3fb5a8", 0.15), r=3)
        s.rect(18, 6, 8, 5, dark("#3fb5a8", 0.15), r=2)
        if open_lid:
            s.end()
    return d


def bed(state, sick=1):
    def d(s):
        w, h = 120, 70
        s.ellipse(60, 66, 56, 4, "shadow", stroke=None, opacity=0.2)
        grey = state == "locked"
        frame = "#a9adb8" if grey else ("#e4574f" if state == "emergency" else "#8fa3b8")
        s.rect(4, 40, 112, 16, frame, r=4)
        s.rect(8, 54, 6, 12, dark(frame, 0.2), stroke=None)
        s.rect(106, 54, 6, 12, dark(frame, 0.2), stroke=None)
        s.rect(2, 14, 12, 42, frame, r=4)
        s.rect(106, 26, 12, 30, frame, r=4)
        s.rect(12, 28, 96, 18, "white" if not grey else "#d9dce3", r=6)
        s.rect(16, 22, 24, 12, "paper" if state != "dirty" else "#e8e0c8", r=6)
        if state in ("free", "emergency"):
            s.rect(44, 26, 62, 18, light(SICK_COLORS[sick], 0.45), r=5)
            s.line(48, 32, 102, 32, stroke=light(SICK_COLORS[sick], 0.7), width=2)
        if state == "occupied":
            s.rect(40, 22, 68, 24, SICK_COLORS[sick], r=8)
            s.path("M44 30 q30 -6 60 0", None, stroke=light(SICK_COLORS[sick], 0.4), width=2)
        if state == "dirty":
            # A sheet thrown back in a heap at the foot and stains on the bare mattress: nobody lies here.
            s.path("M78 44 l4 -14 l6 6 l5 -9 l5 8 l6 -5 l2 14 Z", "#e9e4d6")
            s.path("M84 36 l5 -4 M94 34 l4 5", None, stroke="#b8ae96", width=1.4)
            for x, y, rx, ry in ((50, 36, 7, 4), (66, 40, 5, 3), (60, 31, 3, 2)):
                s.ellipse(x, y, rx, ry, "#c9a35a", stroke=None, opacity=0.85)
            s.path("M18 24 l6 -4 M30 32 l5 -5", None, stroke="#b8ae96", width=1.4)
        if state == "emergency":
            s.rect(50, 4, 20, 20, "white", r=4)
            s.rect(57, 7, 6, 14, "red", stroke=None)
            s.rect(53, 11, 14, 6, "red", stroke=None)
        if grey:
            # Beside the middle, clear of the sign an emergency bed shows above its head end.
            padlock(s, 176, 50)
    return d


def bedside_shelf(s):
    s.ellipse(18, 43, 15, 2.5, "shadow", stroke=None, opacity=0.2)
    s.rect(4, 16, 28, 26, "wood", r=3)
    s.rect(7, 20, 22, 8, light("#c99660", 0.25), r=2)
    s.rect(7, 31, 22, 8, light("#c99660", 0.25), r=2)
    s.circle(18, 24, 1.6, "ink", stroke=None)
    s.circle(18, 35, 1.6, "ink", stroke=None)
    # A glass of water on top.
    s.rect(13, 4, 10, 12, "glass", r=2)
    s.rect(14, 9, 8, 6, "sky", r=1.5, stroke=None)


def door(open_, lights=False):
    def d(s):
        w, h = 100, 110
        s.rect(4, 6, w - 8, h - 8, "#c9ccd6", r=4)
        if open_:
            s.rect(12, 16, w - 24, h - 18, "#5a5470", stroke=None)
            s.rect(8, 16, 14, h - 18, "#e9edf2")
            s.rect(w - 22, 16, 14, h - 18, "#e9edf2")
        else:
            s.rect(12, 16, (w - 24) / 2, h - 18, "#e9edf2")
            s.rect(w / 2, 16, (w - 24) / 2, h - 18, "#e9edf2")
            s.rect(w / 2 - 8, 50, 4, 14, "darkgrey", stroke=None)
            s.rect(w / 2 + 4, 50, 4, 14, "darkgrey", stroke=None)
        s.rect(w / 2 - 18, 0, 36, 12, "green" if lights else "#56708f", r=3)
        s.text(w / 2, 9, "STAFF" if lights else "SOS", 7, fill="white")
    return d


def ambulance(s):
    s.ellipse(100, 94, 90, 5, "shadow", stroke=None, opacity=0.2)
    s.path("M8 30 h120 l0 58 h-120 Z", "white")
    s.path("M128 44 h34 l26 22 v22 h-60 Z", "white")
    s.path("M134 50 h24 l16 14 h-40 Z", "glass")
    s.rect(8, 58, 180, 8, "red", stroke=None)
    s.rect(56, 36, 28, 28, "white", stroke=None)
    s.rect(65, 38, 10, 24, "red", stroke=None)
    s.rect(58, 45, 24, 10, "red", stroke=None)
    s.rect(20, 22, 18, 8, "sky", r=2)
    s.rect(38, 22, 18, 8, "red", r=2)
    for x in (40, 150):
        s.circle(x, 88, 11, "ink")
        s.circle(x, 88, 5, "grey", stroke=None)


def waiting_chair(grey):
    def d(s):
        c = "#a9adb8" if grey else "#4d8ad9"
        s.ellipse(30, 66, 26, 4, "shadow", stroke=None, opacity=0.2)
        s.rect(8, 6, 44, 30, c, r=8)
        s.rect(4, 34, 52, 14, dark(c, 0.1), r=6)
        s.rect(10, 48, 5, 18, "darkgrey", stroke=None)
        s.rect(45, 48, 5, 18, "darkgrey", stroke=None)
        if grey:
            padlock(s, 60, 50)
    return d


def slot(s):
    s.ellipse(30, 12, 26, 9, "#ffffff", stroke="teal", width=2, opacity=0.8)
    s.ellipse(30, 12, 16, 5, "mint", stroke=None)


DECO = [("plant", "#56b870"), ("water cooler", "#7cc7ee"), ("tv", "#34508f"), ("magazines", "#f39a3c"),
        ("fish tank", "#3fb5a8"), ("toy box", "#e4574f")]


def decoration(kind, c):
    def d(s):
        s.ellipse(30, 76, 24, 4, "shadow", stroke=None, opacity=0.2)
        if kind == "plant":
            s.rect(18, 50, 24, 26, "brown", r=3)
            for dx, dy in ((-10, -6), (10, -8), (0, -16), (-4, 2), (6, 0)):
                s.ellipse(30 + dx, 38 + dy, 8, 14, c)
        elif kind == "water cooler":
            s.rect(16, 36, 28, 40, "white", r=4)
            s.rect(18, 6, 24, 32, "glass", r=8)
            s.rect(20, 14, 20, 22, c, r=6, stroke=None)
        elif kind == "tv":
            s.rect(6, 10, 48, 34, "ink", r=4)
            s.rect(10, 14, 40, 26, c, r=2)
            s.circle(30, 27, 6, "yellow", stroke=None)
            s.rect(26, 44, 8, 24, "darkgrey")
            s.rect(16, 66, 28, 6, "darkgrey", r=2)
        elif kind == "magazines":
            s.rect(10, 40, 40, 36, "wood", r=3)
            for i, col in enumerate(("red", "sky", "lime")):
                s.rect(14 + i * 12, 24 + i * 2, 10, 22, col, r=1.5)
        elif kind == "fish tank":
            s.rect(6, 24, 48, 32, "glass", r=4)
            s.rect(8, 36, 44, 18, c, stroke=None, opacity=0.6)
            s.path("M22 40 q6 -6 12 0 q-6 6 -12 0 l-5 -4 v8 Z", "orange", width=1.2)
            s.rect(10, 56, 40, 20, "wood", r=2)
        else:
            s.rect(10, 40, 40, 36, c, r=4)
            s.circle(22, 34, 8, "yellow")
            s.rect(32, 26, 14, 14, "sky", r=2)
    return d


MACHINES = [
    # name, meaning, size, levels, drawer
    ("Imaging", "imaging machine (devices 2 and 29)", (110, 110), 5, screen_machine("ultra")),
    ("ECG", "ECG scan machine (device 11)", (100, 110), 5, screen_machine("ecg")),
    ("ToolStation", "tool station (devices 4, 9, 24)", (80, 100), 4, tall("#e9edf2", "tools")),
    ("WaterStation", "water station (device 5)", (80, 100), 4, tall("#e9edf2", "water")),
    ("RecordDesk", "medical-record desk (device 7)", (120, 90), 5, counter("#c99660", "#e0b27a", "papers")),
    ("NeedleSterilizer", "needle sterilizer (device 8)", (80, 100), 5, tall("#d9dce3", "steril")),
    ("Sterilizer", "sterilizer machine of the sterilization area (device 8)", (80, 100), 5,
     tall("#bfe8d6", "steril")),
    ("LabCounter", "lab counter (device 10)", (120, 90), 5, counter("#8fa3b8", "#e9edf2", "tubes")),
    ("CheckupCounter", "check-up counter (device 13)", (130, 90), 5, counter("#4d8ad9", "#e9edf2", "desk")),
    ("WeatherMachine", "weather machine (device 14)", (80, 100), 0, tall("#e9edf2", "weather")),
    ("MedicineShop", "medicine-shop counter (device 25)", (150, 100), 3, counter("#f39a3c", "#fbefd5", "shop")),
    ("WaterVending", "water vending machine (device 26)", (80, 110), 5, tall("#4d8ad9", "vending")),
    ("OxygenStation", "oxygen station (device 27)", (80, 100), 4, tall("#e9edf2", "oxygen")),
    ("Separator", "separator (device 28)", (90, 100), 4, tall("#e9edf2", "separator")),
    ("OrderMachine", "order machine (device 30)", (100, 110), 5, tall("#c59be8", "ordermachine")),
    ("EvaluationCounter", "evaluation counter (device 31)", (120, 90), 5, counter("#9a6cd1", "#e9edf2", "tubes")),
    ("MedicalRobot", "medical robot (devices 32, 33)", (70, 110), 4, tall("#e9edf2", "robot")),
    ("Shelf", "drugstore medicine shelf (devices 1, 3, 6, 23)", (90, 110), 3, shelf),
    ("DrugCounter", "drugstore counter", (130, 90), 4, counter("#c99660", "#e0b27a", "papers")),
]


def add(sheet, catalogue):
    devices = {}
    for name, meaning, (w, h), levels, draw in MACHINES:
        base = "Sprites/Devices/" + name
        looks = {"locked": sheet.add(base + "/locked", w, h, meaning + ", locked",
                                     locked(lambda s, lv, grey=False, d=draw, w=w, h=h: d(s, lv, grey, w, h), w, h))}
        for lv in range(1, levels + 1):
            looks["lv%d" % lv] = sheet.add("%s/lv%d" % (base, lv), w, h, "%s, level %d" % (meaning, lv),
                                           lambda s, lv=lv, d=draw, w=w, h=h: d(s, lv, False, w, h))
        devices[name] = looks
    weather = devices["WeatherMachine"]
    for mode, lv in (("manual", 1), ("auto", 5)):
        weather[mode] = sheet.add("Sprites/Devices/WeatherMachine/%s" % mode, 80, 100, "weather machine, %s" % (
            "worked by the nurse" if mode == "manual" else "automatic"),
            lambda s, lv=lv, mode=mode: (tall("#e9edf2", "weather")(s, lv, False, 80, 100),
                                         mode == "auto" and (s.circle(64, 86, 10, "green"),
                                                             s.text(64, 91, "A", 13, fill="white"))))
    weather["_SprWeather"] = [weather["locked"], weather["manual"], weather["auto"]]
    weather["rain"] = sheet.add("Sprites/Devices/WeatherMachine/rain", 120, 80, "rain over the waiting area",
                                lambda s: [s.line(10 + i * 14, 6 + (i % 3) * 20, 4 + i * 14, 22 + (i % 3) * 20,
                                                  stroke="sky", width=3) for i in range(8)])
    import items as it
    desk = devices["RecordDesk"]
    desk["_SpritesDevices"] = [desk["locked"]] + [desk["lv%d" % lv] for lv in range(1, 6)]
    desk["_SprItemIn"] = [None]
    for k in range(1, 6):
        desk["_SprItemIn"].append(sheet.add(
            "Sprites/Devices/RecordDesk/request_%d" % k, 56, 56, "record request of sickness %d" % k,
            lambda s, k=k: (it.folder(s, light(SICK_COLORS[k], 0.5)), s.text(28, 44, "?", 16, fill="ink"))))
    desk["_SprItemIn"][0] = desk["_SprItemIn"][1]
    desk["_SprItemOut"] = ["Sprites/Items/record_1"] + ["Sprites/Items/record_%d" % k for k in range(1, 6)]
    vend = devices["WaterVending"]
    vend["_SprKinh"] = [None]
    for lv in range(1, 6):
        vend["_SprKinh"].append(sheet.add(
            "Sprites/Devices/WaterVending/glass_lv%d" % lv, 48, 56, "vending machine front glass, level %d" % lv,
            lambda s, lv=lv: (s.rect(2, 2, 44, 52, "glass", r=4, opacity=0.8),
                              s.line(10, 10, 22, 46, stroke="white", width=3), pips(s, 48, lv))))
    vend["_SprKinh"][0] = vend["_SprKinh"][1]
    vend["bottle"] = sheet.add("Sprites/Devices/WaterVending/bottle", 20, 40, "a water bottle in the machine",
                               lambda s: (s.rect(4, 10, 12, 28, "sky", r=4), s.rect(6, 3, 8, 8, "blue", r=2)))
    for item, what in ((4, "gloves"), (9, "clamp"), (13, "scalpel")):
        skin = {4: "Gantay", 9: "Kep", 13: "DaoMo"}[item]
        import items as it
        draw_item = {4: it.gloves, 9: it.clamp, 13: it.scalpel}[item]
        devices["Sterilizer"][skin] = sheet.add(
            "Sprites/Devices/Sterilizer/%s" % skin, 56, 56, "what the sterilizer shows inside: %s (skin %s)" % (
                what, skin), draw_item)
    for lv in range(1, 6):
        devices.setdefault("SterilizationArea", {})["lv%d" % lv] = sheet.add(
            "Sprites/Devices/SterilizationArea/lv%d" % lv, 180, 60, "sterilization area base, level %d" % lv,
            lambda s, lv=lv: (s.rect(4, 10, 172, 44, light(LEVEL_TRIM[lv], 0.55), r=10),
                              pips(s, 180, lv)))
    devices["Bin"] = {"closed": sheet.add("Sprites/Devices/Bin/closed", 44, 50, "bin (device 12), lid shut",
                                          bin_draw(False)),
                      "open": sheet.add("Sprites/Devices/Bin/open", 44, 50, "bin, lid open", bin_draw(True))}
    devices["StaffDoor"] = {"closed": sheet.add("Sprites/Devices/StaffDoor/closed", 100, 110, "staff door, shut",
                                                door(False, True)),
                            "open": sheet.add("Sprites/Devices/StaffDoor/open", 100, 110, "staff door, open",
                                              door(True, True))}
    devices["AmbulanceBay"] = {
        "door_closed": sheet.add("Sprites/Devices/AmbulanceBay/door_closed", 100, 110, "ambulance-bay sliding door, shut",
                                 door(False)),
        "door_open": sheet.add("Sprites/Devices/AmbulanceBay/door_open", 100, 110, "ambulance-bay sliding door, open",
                               door(True)),
        "ambulance": sheet.add("Sprites/Devices/AmbulanceBay/ambulance", 200, 100, "the ambulance", ambulance)}
    for light_name, col in (("free", "#56b870"), ("busy", "#e4574f"), ("none", "#a9adb8")):
        devices["StaffDoor"]["light_" + light_name] = sheet.add(
            "Sprites/Devices/StaffDoor/light_%s" % light_name, 20, 20, "doctor status light: %s" % light_name,
            lambda s, col=col: s.circle(10, 10, 8, col))
    catalogue["devices"] = devices
    ids = {1: "Shelf", 2: "Imaging", 3: "Shelf", 4: "ToolStation", 5: "WaterStation", 6: "Shelf", 7: "RecordDesk",
           8: "NeedleSterilizer or Sterilizer (hospitals 3, 5, 6)", 9: "ToolStation", 10: "LabCounter", 11: "ECG",
           12: "Bin", 13: "CheckupCounter", 14: "WeatherMachine", 23: "Shelf", 24: "ToolStation",
           25: "MedicineShop", 26: "WaterVending", 27: "OxygenStation", 28: "Separator", 29: "Imaging",
           30: "OrderMachine", 31: "EvaluationCounter", 32: "MedicalRobot", 33: "MedicalRobot"}
    for i in range(15, 23):
        ids[i] = "Beds (SOS bed: bed_emergency)" if i >= 21 else "Beds"
    catalogue["device id -> art folder under Sprites/Devices"] = {str(k): ids[k] for k in sorted(ids)}
    beds = {}
    for state in ("locked", "free", "dirty", "emergency"):
        beds[state] = sheet.add("Sprites/Beds/bed_%s" % state, 120, 70, "bed: %s" % state, bed(state))
    for k in range(1, 6):
        beds["IdSick%d" % k] = sheet.add("Sprites/Beds/bed_occupied_%d" % k, 120, 70,
                                         "bed occupied by a patient of sickness %d (blanket colour)" % k,
                                         bed("occupied", k))
    beds["_SprBed"] = [beds["locked"], beds["free"]]
    beds["shelf"] = sheet.add("Sprites/Beds/bedside_shelf", 36, 46, "bedside shelf, shown beside an unlocked bed",
                              bedside_shelf)
    beds["auto"] = sheet.add("Sprites/Beds/auto_clean", 40, 40, "automatic-cleaning device on a bed",
                             lambda s: (s.rect(4, 8, 32, 28, "teal", r=6), s.circle(20, 22, 8, "glass"),
                                        s.circle(20, 22, 3, "white", stroke=None)))
    catalogue["beds"] = beds
    waiting = {"slot": sheet.add("Sprites/Waiting/slot", 60, 24, "a waiting place on the floor", slot),
               "chair": sheet.add("Sprites/Waiting/chair", 60, 70, "waiting chair", waiting_chair(False)),
               "chair_locked": sheet.add("Sprites/Waiting/chair_locked", 60, 70, "waiting chair not bought yet",
                                         waiting_chair(True))}
    for i, (kind, c) in enumerate(DECO):
        waiting["patience_%d" % (i + 2)] = sheet.add(
            "Sprites/Waiting/patience_%d" % (i + 2), 60, 80, "patience decoration %d: %s" % (i + 2, kind),
            decoration(kind, c))
    catalogue["waiting area"] = waiting
