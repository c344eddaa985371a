"""Art of the emergency rush's popups: the reward chests of the five rank tiers, the medals of places
1 to 3 and the plate of the others, the board rows (own and others), the gift box shut and open, and the
lock of a hospital not yet reached."""
from artlib import dark, light

BASE = "Sprites/Rush/"
CHESTS = [("#f2c230", "#b8860b", "gold chest, first place"), ("#c9d3dd", "#7d8a96", "silver chest, places 2-3"),
          ("#d7894a", "#8e4e1d", "bronze chest, places 4-10"), ("#6fa8dc", "#2f5f8f", "blue chest, places 11-50"),
          ("#9aa5b1", "#5c6670", "grey chest, place 51 and beyond")]
MEDALS = [("#f2c230", "1"), ("#c9d3dd", "2"), ("#d7894a", "3")]


def chest(fill, edge):
    def d(s):
        s.rect(10, 50, 100, 60, fill, r=10, stroke=edge, width=5)
        s.rect(6, 22, 108, 40, light(fill, 0.2), r=16, stroke=edge, width=5)
        s.rect(50, 44, 20, 26, dark(fill, 0.35), r=4, stroke=None)
        s.rect(18, 28, 84, 10, light(fill, 0.5), r=5, stroke=None, opacity=0.7)
    return d


def medal(fill, number):
    def d(s):
        s.poly([(30, 0), (50, 0), (60, 40), (40, 40)], "#d9453a", stroke=None)
        s.poly([(70, 0), (90, 0), (80, 40), (60, 40)], "#3b6fd0", stroke=None)
        s.circle(60, 72, 42, fill, stroke=dark(fill, 0.35), width=5)
        s.circle(60, 72, 30, light(fill, 0.3), stroke=None)
        s.text(60, 86, number, 40, fill=dark(fill, 0.5))
    return d


def plate(s):
    s.rect(4, 8, 112, 64, "#4a7fc0", r=30, stroke="#2f5f8f", width=5)
    s.rect(16, 16, 88, 18, "#8fc3ef", r=9, stroke=None, opacity=0.6)


def row(fill, edge):
    def d(s):
        s.rect(4, 8, 1032, 130, dark(fill, 0.15), r=28, stroke=None)
        s.rect(4, 4, 1032, 130, fill, r=28, stroke=edge, width=5)
    return d


def gift(open_):
    def d(s):
        s.rect(30, 90, 140, 100, "#e0508c", r=12, stroke="#8e1b4c", width=6)
        s.rect(90, 90, 20, 100, "#ffd36b", stroke=None)
        if open_:
            s.poly([(20, 70), (180, 40), (186, 70), (26, 100)], "#f07aa8", stroke="#8e1b4c", width=6)
            for x, y in ((70, 30), (100, 14), (130, 28)):
                s.circle(x, y, 10, "#ffd36b", stroke=None)
        else:
            s.rect(20, 60, 160, 40, "#f07aa8", r=10, stroke="#8e1b4c", width=6)
            s.rect(90, 60, 20, 40, "#ffd36b", stroke=None)
    return d


def lock(s):
    s.path("M36 60 V40 a24 24 0 0 1 48 0 V60", "none", stroke="#4a4a4a", width=10)
    s.rect(20, 56, 80, 60, "#f2c230", r=10, stroke="#8e6b10", width=5)
    s.circle(60, 82, 9, "#4a4a4a", stroke=None)


def add(sheet, catalogue):
    out = {}
    for tier, (fill, edge, meaning) in enumerate(CHESTS):
        out[f"chest_{tier}"] = sheet.add(f"{BASE}chest_{tier}", 120, 120, "rush reward " + meaning, chest(fill, edge))
    for place, (fill, number) in enumerate(MEDALS, 1):
        out[f"medal_{place}"] = sheet.add(f"{BASE}medal_{place}", 120, 120, f"rush board medal of place {place}",
                                          medal(fill, number))
    out["plate"] = sheet.add(BASE + "plate", 120, 80, "rush board plate behind a place number", plate)
    out["row_me"] = sheet.add(BASE + "row_me", 1040, 140, "rush board row of the player", row("#5b8fd8", "#2f5f8f"))
    out["row_guest"] = sheet.add(BASE + "row_guest", 1040, 140, "rush board row of another player",
                                 row("#eef2f8", "#b9c0cc"))
    out["gift_closed"] = sheet.add(BASE + "gift_closed", 200, 200, "rush claim gift box, shut", gift(False))
    out["gift_open"] = sheet.add(BASE + "gift_open", 200, 200, "rush claim gift box, open", gift(True))
    out["lock"] = sheet.add(BASE + "lock", 120, 120, "rush hospital not yet reached", lock)
    catalogue["Rush"] = out
