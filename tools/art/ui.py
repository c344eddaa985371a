"""Bubbles, patience and progress bars, markers and hints, and the in-level HUD icons."""
import items
from artlib import SICK_COLORS, dark, light
from people import doctor_look, standing


def bubble(n):
    w = {1: 80, 2: 180, 3: 200}[n]

    def d(s):
        s.path("M12 4 h%d a10 10 0 0 1 10 10 v70 a10 10 0 0 1 -10 10 h%d l-10 14 l-4 -14 h%d a10 10 0 0 1 -10 -10 "
               "v-70 a10 10 0 0 1 10 -10 Z" % (w - 24, -(w / 2 - 20), -(w / 2 - 16)), "white")
        s.rect(8, 8, w - 16, 8, "#eef6fb", r=4, stroke=None)
    return w, d


def bar(c, kind):
    def d(s):
        if kind == "bg":
            s.rect(1, 1, 78, 14, "#3b3551", r=7)
            s.rect(4, 4, 72, 8, "#6d7080", r=4, stroke=None)
        else:
            s.rect(4, 4, 72, 8, c, r=4, stroke=None)
            s.rect(6, 5, 68, 3, light(c, 0.5), r=1.5, stroke=None)
    return d


def coin(s, cx=28, cy=28, r=22, c="#f5b82e"):
    s.circle(cx, cy, r, c)
    s.circle(cx, cy, r * 0.72, light(c, 0.25), stroke=dark(c, 0.25), width=1.6)
    s.text(cx, cy + r * 0.36, "$", r * 1.0, fill=dark(c, 0.35))


def smile(s, cx=28, cy=28, r=22, c="#f6cf4a"):
    s.circle(cx, cy, r, c)
    s.circle(cx - r * 0.35, cy - r * 0.2, r * 0.12, "ink", stroke=None)
    s.circle(cx + r * 0.35, cy - r * 0.2, r * 0.12, "ink", stroke=None)
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - r * 0.5, cy + r * 0.2, cx, cy + r * 0.75, cx + r * 0.5,
                                                cy + r * 0.2), None, width=2.4)


def patient_icon(s):
    s.circle(28, 18, 10, "skin1")
    s.path("M10 50 q0 -20 18 -20 q18 0 18 20 Z", "sky")
    s.path("M22 42 l5 5 l9 -10", None, stroke="green", width=3)


def clock(s, c="#4d8ad9"):
    s.circle(28, 30, 22, "white", stroke=c, width=5)
    s.circle(28, 30, 22, None)
    s.line(28, 30, 28, 16, width=3)
    s.line(28, 30, 38, 34, width=3)
    s.rect(22, 2, 12, 6, c, r=2)


def doctor_head(k):
    def d(s):
        s.circle(28, 28, 26, light(SICK_COLORS[k], 0.55) if k else "#d9dce3")
        s.group("translate(3 -2) scale(1)")
        look = doctor_look("boy", k if k else 1)
        if not k:
            look = dict(look, shirt="#a9adb8", pants="#a9adb8", skin="#c9c9c9", haircolor="#8a8a8a")
        s.raw('<svg x="0" y="0" width="50" height="60" viewBox="0 0 50 45">')
        standing(s, look, "stand")
        s.raw("</svg>")
        s.end()
        if not k:
            s.circle(44, 44, 9, "red")
            s.line(39, 44, 49, 44, stroke="white", width=3)
    return d


def star(s, cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, fill)


def key(s):
    s.circle(18, 28, 10, "gold")
    s.circle(18, 28, 4, "white")
    s.rect(26, 25, 24, 6, "gold", r=2)
    s.rect(42, 31, 5, 8, "gold")


def booster(kind):
    def d(s):
        s.group("scale(2)")
        s.rect(2, 2, 60, 60, {"Freeze": "#7cc7ee", "RobotService": "#9a6cd1", "CleanMachine": "#3fb5a8",
                              "Rocket": "#e4574f", "DoubleRevenue": "#f39a3c", "SuperMachine": "#4d8ad9",
                              "DoctorSkill": "#56b870"}[kind], r=14)
        s.rect(6, 6, 52, 20, "#ffffff", r=10, stroke=None, opacity=0.22)
        if kind == "Freeze":
            for a in (0, 60, 120):
                s.group("rotate(%d 32 32)" % a)
                s.line(32, 12, 32, 52, stroke="white", width=4)
                s.end()
        elif kind == "RobotService":
            s.rect(18, 20, 28, 24, "white", r=8)
            s.circle(26, 32, 3, "navy", stroke=None)
            s.circle(38, 32, 3, "navy", stroke=None)
            s.line(32, 20, 32, 12, stroke="white", width=3)
        elif kind == "CleanMachine":
            for cx, cy, r in ((24, 36, 8), (38, 28, 10), (36, 44, 6)):
                s.circle(cx, cy, r, "white", width=1.6)
        elif kind == "Rocket":
            s.path("M32 10 q12 10 8 30 h-16 q-4 -20 8 -30 Z", "white")
            s.path("M26 40 l6 12 l6 -12 Z", "yellow")
        elif kind == "DoubleRevenue":
            coin(s, 28, 34, 14)
            s.text(46, 26, "x2", 14, fill="white", stroke="#3b3551", width=3)
        elif kind == "SuperMachine":
            s.rect(18, 18, 28, 28, "white", r=5)
            s.path("M34 20 l-8 14 h8 l-4 12 l12 -16 h-8 l4 -10 Z", "yellow", width=1.4)
        else:
            s.path("M22 44 v-16 q0 -8 10 -8 q10 0 10 8 v16", None, stroke="white", width=4)
            s.circle(42, 46, 5, "white")
            s.path("M20 16 l2 6 l6 2 l-6 2 l-2 6 l-2 -6 l-6 -2 l6 -2 Z", "yellow", width=1.2)
        s.end()
    return d


def button(kind):
    def d(s):
        s.rect(2, 2, 60, 60, "#f39a3c" if kind == "pause" else "#e4574f", r=14)
        s.rect(6, 6, 52, 22, "#ffffff", r=10, stroke=None, opacity=0.25)
        if kind == "pause":
            s.rect(20, 18, 8, 28, "white")
            s.rect(36, 18, 8, 28, "white")
        else:
            s.rect(18, 18, 28, 28, "white", r=3)
    return d


def topbar(kind):
    c = {0: "#4d8ad9", 1: "#3fb5a8", 2: "#e4574f"}[kind]

    def d(s):
        s.rect(2, 2, 476, 86, c, r=24)
        s.rect(10, 8, 460, 26, light(c, 0.3), r=13, stroke=None)
    return d


def add(sheet, catalogue):
    bub = {}
    for n in (1, 2, 3):
        w, d = bubble(n)
        bub[str(n)] = sheet.add("Sprites/Bubbles/bubble_%d" % n, w, 104, "order bubble background for %s" % (
            {1: "one order", 2: "two orders or a device order", 3: "three orders"}[n]), d)
    catalogue["ManagerHospital._SprBubble"] = [bub["1"]] + [bub[k] for k in "123"]
    catalogue["DoctorController._SpritesDoctor"] = [
        sheet.add("Sprites/Bubbles/doctor_%d" % k, 56, 56, "doctor request icon: %s" % (
            "no doctor free" if k == 0 else "doctor of kind %d" % k), doctor_head(k)) for k in range(6)]
    catalogue["ManagerHospital._SpritesIcon"] = [
        sheet.add("Sprites/Bubbles/coin_red", 56, 56, "coin label, red mood band", lambda s: coin(s, c="#e4574f")),
        sheet.add("Sprites/Bubbles/coin_yellow", 56, 56, "coin label, yellow mood band", coin),
        sheet.add("Sprites/Bubbles/coin_blue", 56, 56, "coin label, blue mood band", lambda s: coin(s, c="#4d8ad9")),
        sheet.add("Sprites/Bubbles/smile_blue", 56, 56, "smile label while the goal is smiles",
                  lambda s: smile(s, c="#7cc7ee")),
    ]
    catalogue["CusController._SpritesIconFinishOrder"] = [
        sheet.add("Sprites/Bubbles/finish_coin", 56, 56, "discharge label: coins", coin),
        sheet.add("Sprites/Bubbles/finish_smile", 56, 56, "discharge label: smile", smile),
        sheet.add("Sprites/Bubbles/finish_patient", 56, 56, "discharge label: served patient", patient_icon),
    ]
    extra = {
        "weather": sheet.add("Sprites/Bubbles/weather", 40, 40, "weather icon on a waiting patient's bubble",
                             lambda s: (s.circle(16, 18, 10, "white"), s.circle(26, 20, 9, "white"),
                                        s.line(14, 30, 12, 36, stroke="sky", width=2.4),
                                        s.line(24, 30, 22, 36, stroke="sky", width=2.4))),
        "water": sheet.add("Sprites/Bubbles/water", 56, 56, "drink request at the vending machine", items.water),
        "suggest": sheet.add("Sprites/Bubbles/suggest", 56, 56, "device-busy suggestion",
                             lambda s: (s.circle(28, 28, 24, "yellow"), s.text(28, 40, "!", 34, fill="ink"))),
        "smile_marker": sheet.add("Sprites/Bubbles/smile_marker", 40, 40, "smile marker on the sickness part",
                                  lambda s: smile(s, 20, 20, 16)),
    }
    catalogue["bubble extras"] = extra
    bars = {"background": sheet.add("Sprites/Bars/patience_bg", 80, 16, "patience bar frame", bar(None, "bg"))}
    for band, c in (("green", "#74ff29"), ("yellow", "#ffdf30"), ("red", "#f10600")):
        bars[band] = sheet.add("Sprites/Bars/patience_%s" % band, 80, 16, "patience bar fill, %s band" % band,
                               bar(c, "fill"))
    bars["heart_bg"] = sheet.add("Sprites/Bars/progress_bg", 80, 16, "device or bed progress frame (HeartTime)",
                                 bar(None, "bg"))
    bars["heart_fill"] = sheet.add("Sprites/Bars/progress_fill", 80, 16, "device or bed progress fill",
                                   bar("#4d8ad9", "fill"))
    bars["heart_gray"] = sheet.add("Sprites/Bars/progress_gray", 80, 16, "countdown bar (TimebarGray)",
                                   bar("#a9adb8", "fill"))
    bars["fill"] = sheet.add("Sprites/Bars/fill", 80, 16, "white bar fill, tinted by the code that fills it",
                             bar("#ffffff", "fill"))
    catalogue["bars"] = bars
    markers = {
        "job": sheet.add("Sprites/Markers/job", 36, 44, "tap marker of a queued nurse job (number drawn on it)",
                         lambda s: (s.path("M18 42 L6 22 A14 14 0 1 1 30 22 Z", "#56b870"),
                                    s.circle(18, 16, 10, "white", stroke=None))),
        "dirty": sheet.add("Sprites/Markers/dirty", 48, 48, "dirty-bed marker",
                           lambda s: (s.circle(24, 24, 20, "white", stroke="#b59b6a", width=4),
                                      s.path("M14 30 q4 -12 10 -4 q6 8 10 -4", None, stroke="#b59b6a", width=3),
                                      s.circle(36, 14, 4, "sky"), s.circle(12, 14, 3, "sky"))),
        "ring": sheet.add("Sprites/Markers/ring", 90, 40, "hint ring around a device or patient",
                          lambda s: (s.ellipse(45, 20, 40, 15, None, stroke="#f6cf4a", width=5),
                                     s.ellipse(45, 20, 40, 15, None, stroke="#ffffff", width=1.6))),
        "hand": sheet.add("Sprites/Markers/hand", 48, 56, "hint hand pointing down",
                          lambda s: (s.path("M18 52 v-22 q0 -6 5 -6 q5 0 5 6 v-2 q0 -5 5 -5 q5 0 5 5 v12 q0 12 "
                                            "-10 12 Z", "white"),
                                     s.rect(18, 4, 10, 28, "white", r=5))),
        "stop": sheet.add("Sprites/Markers/stop", 48, 48, "the nurse's stop sign",
                          lambda s: (s.poly([(16, 2), (32, 2), (46, 16), (46, 32), (32, 46), (16, 46), (2, 32),
                                             (2, 16)], "red"), s.rect(12, 20, 24, 8, "white", stroke=None))),
        "first_use": sheet.add("Sprites/Markers/first_use", 60, 50, "first-use bubble over a device",
                               lambda s: (s.rect(2, 2, 56, 36, "white", r=10), s.text(30, 28, "TAP", 16,
                                                                                       fill="#4d8ad9"),
                                          s.poly([(24, 38), (30, 48), (36, 38)], "white"))),
    }
    for n in range(1, 6):
        for group in ("idle", "walkup", "walkout", "walkright", "walkleft"):
            w = 26 + n * 12
            back = group in ("walkup", "walkout")
            markers["tray_%d_%s" % (n, group)] = sheet.add(
                "Sprites/Nurse/tray_%d_%s" % (n, group), w, 16, "the nurse's tray with %d slot%s, %s pose" % (
                    n, "s" if n > 1 else "", group),
                lambda s, w=w, n=n, back=back: (
                    s.rect(2, 4, w - 4, 10, "#8fa3b8" if not back else "#6d7080", r=5),
                    [s.ellipse(12 + i * 12, 8, 4.5, 2, light("#8fa3b8", 0.5), stroke=None) for i in range(n)]))
    markers["mask_0"] = sheet.add(
        "Sprites/Nurse/Mask_0", 30, 20, "the mask that follows the nurse, head outfit 0",
        lambda s: (s.rect(4, 4, 22, 13, "#bfe8d6", r=5), s.line(1, 6, 5, 8, width=1.4), s.line(29, 6, 25, 8, width=1.4),
                   s.line(8, 9, 22, 9, stroke="#8fc7b8", width=1.4), s.line(8, 13, 22, 13, stroke="#8fc7b8", width=1.4)))
    catalogue["markers and tray"] = markers
    hud = {}
    icon_meaning = ["coins goal", "smiles goal", "patients mode", "time limit mode (clock)", "patients served goal",
                    "serve patients mode", "endless goal", "event goal list"]
    icon_draw = [coin, smile, patient_icon, clock, patient_icon,
                 lambda s: (patient_icon(s), s.circle(44, 12, 9, "#4d8ad9")),
                 lambda s: (star(s, 28, 28, 24, "gold"), s.text(28, 36, "8", 18, fill="white")),
                 lambda s: (s.rect(6, 10, 44, 38, "red", r=8), s.text(28, 38, "SOS", 14, fill="white"))]
    hud["_Spr_Icon"] = [sheet.add("Sprites/HUD/icon_%d" % i, 56, 56, "HUD goal or mode icon %d: %s" % (
        i, icon_meaning[i]), icon_draw[i]) for i in range(8)]
    hud["_Spr_Condition"] = [
        sheet.add("Sprites/HUD/condition_0", 56, 56, "lose condition: a patient walks out",
                  lambda s: (patient_icon(s), s.line(8, 8, 48, 48, stroke="red", width=4))),
        sheet.add("Sprites/HUD/condition_1", 56, 56, "lose condition 2: an angry patient",
                  lambda s: (smile(s, c="#e4574f"), s.line(8, 8, 48, 48, stroke="ink", width=4))),
    ]
    hud["_Spr_Complete"] = [
        sheet.add("Sprites/HUD/goal_first_open", 48, 48, "goal mark 1, not reached", lambda s: star(s, 24, 25, 21,
                                                                                                 "#d9dce3")),
        sheet.add("Sprites/HUD/goal_open", 48, 48, "goal mark, not reached (key)",
                  lambda s: (star(s, 24, 25, 21, "#d9dce3"), s.circle(24, 27, 6, "#a9adb8", stroke=None))),
        sheet.add("Sprites/HUD/goal_first_done", 48, 48, "goal mark 1, reached", lambda s: star(s, 24, 25, 21, "gold")),
        sheet.add("Sprites/HUD/goal_key_done", 48, 48, "goal mark reached with a key",
                  lambda s: (star(s, 24, 25, 21, "gold"), s.group("translate(6 12) scale(0.6)"), key(s), s.end())),
    ]
    hud["_Spr_Topbar"] = [sheet.add("Sprites/HUD/topbar_%d" % k, 480, 90, "HUD top bar: %s" % m, topbar(k))
                          for k, m in ((0, "goal levels"), (1, "endless levels"), (2, "emergency rush"))]
    hud["time bar"] = sheet.add("Sprites/HUD/timebar_green", 200, 16, "level time bar, plenty left",
                                bar("#74ff29", "fill"))
    hud["_Spr_proces"] = [
        sheet.add("Sprites/HUD/timebar_yellow", 200, 16, "level time bar, under half left", bar("#ffdf30", "fill")),
        sheet.add("Sprites/HUD/timebar_red", 200, 16, "level time bar, under a quarter left", bar("#f10600", "fill")),
    ]
    hud["_Spr_Minigame"] = [
        sheet.add("Sprites/HUD/minigame_mark_0", 40, 40, "endless minigame mark, open", lambda s: star(s, 20, 21, 18,
                                                                                                     "#d9dce3")),
        sheet.add("Sprites/HUD/minigame_mark_1", 40, 40, "endless minigame mark, reached",
                  lambda s: star(s, 20, 21, 18, "gold")),
    ]
    hud["clock"] = sheet.add("Sprites/HUD/clock", 56, 56, "the level clock", clock)
    hud["key"] = sheet.add("Sprites/HUD/key", 56, 56, "key", key)
    hud["pause"] = sheet.add("Sprites/HUD/btn_pause", 64, 64, "pause button", button("pause"))
    hud["stop"] = sheet.add("Sprites/HUD/btn_stop", 64, 64, "stop button (clear the nurse's jobs)", button("stop"))
    hud["boosters"] = {k: sheet.add("Sprites/HUD/boost_%s" % k, 128, 128, "booster icon: %s" % k, booster(k))
                       for k in ("Freeze", "RobotService", "CleanMachine", "Rocket", "DoubleRevenue", "SuperMachine",
                                 "DoctorSkill")}
    hud["booster slot"] = sheet.add("Sprites/HUD/boost_slot", 72, 72, "background of a booster button or icon",
                                    lambda s: s.rect(2, 2, 68, 68, "#ffffff", r=18, opacity=0.85))
    # Plain white shapes the HUD tints with its own colours.
    hud["tinted"] = {
        "BoostBadge": sheet.add("Sprites/HUD/BoostBadge", 64, 64, "count badge on a booster button (tinted)",
                                lambda s: s.circle(32, 32, 28, "white", width=3)),
        "BoostGlow": sheet.add("Sprites/HUD/BoostGlow", 160, 160, "glow behind a booster button (tinted)",
                               lambda s: [s.circle(80, 80, r, "white", stroke=None, opacity=0.18)
                                          for r in (78, 68, 58, 48)]),
        "BoostProgress": sheet.add("Sprites/HUD/BoostProgress", 128, 128,
                                   "time-left cover over a booster button (tinted, filled)",
                                   lambda s: s.rect(4, 4, 120, 120, "white", r=28, stroke=None)),
        "PreBoostBack": sheet.add("Sprites/HUD/PreBoostBack", 110, 125, "backdrop of the running booster icons",
                                  lambda s: s.rect(2, 2, 106, 121, "white", r=20, stroke=None)),
        "LastOne": sheet.add("Sprites/HUD/LastOne", 120, 40, "last-patient tag (tinted)",
                             lambda s: s.rect(2, 2, 116, 36, "white", r=18, width=2.5)),
        "Infinity": sheet.add("Sprites/HUD/Infinity", 40, 40, "unlimited booster mark",
                              lambda s: (s.path("M20 20 C14 10 4 12 4 20 C4 28 14 30 20 20 C26 10 36 12 36 20 "
                                                "C36 28 26 30 20 20 Z", None, stroke="ink", width=6.5),
                                         s.path("M20 20 C14 10 4 12 4 20 C4 28 14 30 20 20 C26 10 36 12 36 20 "
                                                "C36 28 26 30 20 20 Z", None, stroke="white", width=3.5))),
        "Decor": sheet.add("Sprites/HUD/Decor", 10, 10, "seasonal decoration slot of the top bar (hidden by default)",
                           lambda s: s.circle(5, 5, 4, "white", stroke=None)),
    }
    catalogue["HUD (UIGameplay)"] = hud
