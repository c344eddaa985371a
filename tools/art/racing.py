"""Art of the racing event's popups: the plane that flies along the milestone track, the track with its
three stops, the milestone box, the claimed tick of the rank box, the banner of the intro and the
picture of each event kind's rule on the info page (serve medicine, clean beds, treat patients, earn
coins)."""
from artlib import dark, light

BASE = "Sprites/Racing/"
KINDS = [("#3fa06a", "serve medicine"), ("#4a90d9", "clean beds"), ("#d9653f", "treat patients"),
         ("#e0b020", "earn coins")]


def plane(s):
    s.poly([(8, 44), (100, 36), (112, 44), (100, 52)], "#e8eef6", stroke="#3b5f8f", width=4)
    s.poly([(46, 40), (70, 8), (80, 8), (66, 40)], "#d9453a", stroke="#8e1b1b", width=4)
    s.poly([(46, 48), (70, 80), (80, 80), (66, 48)], "#d9453a", stroke="#8e1b1b", width=4)
    s.poly([(10, 42), (4, 24), (16, 24), (24, 40)], "#d9453a", stroke="#8e1b1b", width=3)
    s.circle(92, 44, 5, "#8fc3ef", stroke=None)


def track(s):
    s.rect(4, 18, 592, 24, "#c8d2de", r=12, stroke="#7d8a96", width=4)
    for x in (200, 400, 590):
        s.circle(x, 30, 14, "#f2c230", stroke="#8e6b10", width=4)


def box(s):
    s.rect(12, 44, 76, 48, "#8e5ad0", r=8, stroke="#4b2a80", width=5)
    s.rect(8, 26, 84, 26, light("#8e5ad0", 0.25), r=10, stroke="#4b2a80", width=5)
    s.rect(44, 26, 12, 66, "#ffd36b", stroke=None)


def tick(s):
    s.circle(30, 30, 26, "#3fa06a", stroke="#1f6b40", width=4)
    s.path("M16 31 L26 41 L45 20", "none", stroke="#ffffff", width=7)


def banner(s):
    s.rect(6, 10, 588, 160, "#4a7fc0", r=30, stroke="#2f5f8f", width=6)
    s.rect(20, 22, 560, 40, light("#4a7fc0", 0.4), r=20, stroke=None, opacity=0.6)
    s.poly([(430, 120), (540, 110), (552, 120), (540, 130)], "#e8eef6", stroke="#23436b", width=4)
    for x in (60, 150, 240, 330):
        s.rect(x, 132, 50, 8, "#ffffff", r=4, stroke=None, opacity=0.7)


def rule(fill, meaning):
    def d(s):
        s.rect(6, 6, 228, 148, light(fill, 0.55), r=22, stroke=dark(fill, 0.3), width=5)
        s.circle(120, 70, 44, fill, stroke=dark(fill, 0.35), width=5)
        s.path("M98 70 h44 M120 48 v44", "none", stroke="#ffffff", width=10)
        s.rect(40, 126, 160, 14, dark(fill, 0.2), r=7, stroke=None, opacity=0.7)
    return d


def add(sheet, catalogue):
    out = {"plane": sheet.add(BASE + "plane", 120, 88, "racing plane on the milestone track", plane),
           "track": sheet.add(BASE + "track", 600, 60, "racing milestone track with its three stops", track),
           "box": sheet.add(BASE + "box", 100, 100, "racing milestone box", box),
           "tick": sheet.add(BASE + "tick", 60, 60, "racing rank box claimed", tick),
           "banner": sheet.add(BASE + "banner", 600, 180, "racing intro banner", banner)}
    for kind, (fill, meaning) in enumerate(KINDS, 1):
        out[f"rule_{kind}"] = sheet.add(f"{BASE}rule_{kind}", 240, 160, f"racing rule picture: {meaning}",
                                        rule(fill, meaning))
    catalogue["Racing"] = out
