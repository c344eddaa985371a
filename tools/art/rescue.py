"""The lose popup, the rescue offer with its survival pack and the out-of-lives popup."""
from artlib import dark, light
from ui import clock, coin, patient_icon, smile


def heart(s, cx, cy, r, c="#e4574f"):
    s.path("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
        cx, cy + r, cx - r * 1.6, cy - r * 0.1, cx - r * 0.7, cy - r * 1.3, cx, cy - r * 0.45,
        cx + r * 0.7, cy - r * 1.3, cx + r * 1.6, cy - r * 0.1, cx, cy + r), c)
    s.ellipse(cx - r * 0.5, cy - r * 0.5, r * 0.22, r * 0.14, light(c, 0.6), stroke=None)


def broken_heart(s):
    heart(s, 130, 120, 90)
    s.path("M130 52 l-18 40 l26 22 l-22 36 l20 50", None, stroke="white", width=10)


def gem(s, cx=28, cy=28, r=22, c="#e8488a"):
    s.poly([(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.9), (cx + r * 0.5, cy - r * 0.9), (cx + r, cy - r * 0.3),
            (cx, cy + r)], c)
    s.poly([(cx - r * 0.5, cy - r * 0.3), (cx, cy - r * 0.9), (cx + r * 0.5, cy - r * 0.3), (cx, cy + r)],
           light(c, 0.3), stroke=dark(c, 0.2), width=1.4)


def rescue(kind):
    def d(s):
        s.circle(64, 64, 60, {"patience": "#7cc7ee", "time": "#9be08f", "patients": "#f6cf4a", "chance": "#c9a7f0"}[kind])
        if kind == "patience":
            heart(s, 64, 66, 28, "#e4574f")
            s.path("M40 70 h14 l6 -12 l8 24 l6 -12 h16", None, stroke="white", width=4)
        elif kind == "time":
            s.group("translate(20 16) scale(1.6)")
            clock(s)
            s.end()
            s.text(96, 112, "+", 40, fill="green")
        elif kind == "patients":
            s.group("translate(20 20) scale(1.6)")
            patient_icon(s)
            s.end()
            s.text(100, 112, "+", 40, fill="green")
        else:
            s.rect(40, 44, 48, 56, "#8a94a6", r=6)
            s.rect(34, 36, 60, 10, "#6d7080", r=3)
            s.path("M48 88 l16 -28 l16 28 Z", "#f5b82e")
            s.text(64, 86, "2", 20, fill="ink")
    return d


def add(sheet, catalogue):
    names = {
        "broken_heart": sheet.add("Sprites/Rescue/broken_heart", 260, 240, "lose popup: the broken heart", broken_heart),
        "heart_big": sheet.add("Sprites/Rescue/heart_big", 220, 200, "out-of-lives popup: the lives heart",
                               lambda s: heart(s, 110, 95, 80)),
        "red_cross": sheet.add("Sprites/Rescue/red_cross", 90, 90, "lose popup: the broken condition's cross",
                               lambda s: (s.line(16, 16, 74, 74, stroke="#d9453a", width=14),
                                          s.line(74, 16, 16, 74, stroke="#d9453a", width=14))),
        "gem_small": sheet.add("Sprites/Rescue/gem_small", 56, 56, "gem price icon", gem),
        "goal_coin": sheet.add("Sprites/Rescue/goal_coin", 90, 90, "lose popup: coin goal",
                               lambda s: coin(s, 45, 45, 38)),
        "goal_patient": sheet.add("Sprites/Rescue/goal_patient", 90, 90, "lose popup: patients goal",
                                  lambda s: (s.group("scale(1.6)"), patient_icon(s), s.end())),
        "goal_smile": sheet.add("Sprites/Rescue/goal_smile", 90, 90, "lose popup: smiles goal",
                                lambda s: smile(s, 45, 45, 38)),
        "bonus_mark": sheet.add("Sprites/Rescue/bonus_mark", 120, 50, "survival pack: bonus ribbon",
                                lambda s: (s.rect(2, 4, 116, 42, "#d9453a", r=10), s.text(60, 34, "BEST", 24, fill="white"))),
        "racing": sheet.add("Sprites/Rescue/racing", 80, 80, "lose popup: racing event icon",
                            lambda s: (s.circle(40, 40, 36, "#f5b82e"), s.text(40, 52, "1", 36, fill="ink"))),
        "bg_needmore": sheet.add("Sprites/Rescue/bg_needmore", 130, 88, "rescue offer background (sliced)",
                                 lambda s: s.rect(2, 2, 126, 84, "#f4eedc", r=18)),
        "bg_needmore_ads": sheet.add("Sprites/Rescue/bg_needmore_ads", 130, 88, "rescue offer: last-chance ad page",
                                     lambda s: s.rect(2, 2, 126, 84, "#dbeafc", r=18)),
    }
    for kind in ("patience", "time", "patients", "chance"):
        names[kind] = sheet.add("Sprites/Rescue/rescue_%s" % kind, 128, 128, "rescue offer: the %s rescue" % kind,
                                rescue(kind))
    catalogue["NeedMoreController.icons"] = [names[k] for k in ("patience", "time", "patients", "chance")]
