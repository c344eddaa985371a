"""Art of the welcome-back screens: the header banners of the live popup in the languages the shared
font can write (the others show the text header), the glow behind its rewards, the spark its reveal
throws, and the three-day popup's day card with its completed check and its lock."""
from artlib import dark, light

BASE = "Sprites/WelcomeBack/"
HEADERS = [("en", "WELCOME BACK!", 52), ("de", "WILLKOMMEN ZURÜCK!", 40), ("fr", "BON RETOUR !", 52)]


def header(text, size):
    def d(s):
        s.poly([(0, 40), (60, 30), (60, 110), (0, 100), (24, 70)], "#c0392b", stroke=dark("#c0392b", 0.35), width=4)
        s.poly([(600, 40), (540, 30), (540, 110), (600, 100), (576, 70)], "#c0392b", stroke=dark("#c0392b", 0.35),
               width=4)
        s.rect(40, 14, 520, 84, "#f5b82e", r=20, stroke=dark("#f5b82e", 0.4), width=5)
        s.rect(52, 22, 496, 22, light("#f5b82e", 0.45), r=11, stroke=None, opacity=0.8)
        s.text(300, 56 + size * 0.36, text, size, fill="#ffffff", stroke="#8a4b08", width=6)
    return d


def glow(s):
    for r, o in ((96, 0.25), (72, 0.35), (48, 0.5)):
        s.circle(100, 100, r, "#ffe27a", stroke=None, opacity=o)
    for i in range(8):
        s.group("rotate(%d 100 100)" % (i * 45))
        s.poly([(94, 10), (106, 10), (100, 40)], "#fff3b0", stroke=None, opacity=0.8)
        s.end()


def spark(s):
    s.poly([(16, 0), (20, 12), (32, 16), (20, 20), (16, 32), (12, 20), (0, 16), (12, 12)], "#fff6c2",
           stroke=None)
    s.circle(16, 16, 4, "#ffffff", stroke=None)


def day_card(s):
    s.rect(6, 10, 328, 444, dark("#fdf6e3", 0.12), r=30, stroke=None)
    s.rect(6, 4, 328, 444, "#fdf6e3", r=30, stroke="#d9b56a", width=5)
    s.rect(6, 4, 328, 84, "#f5b82e", r=30, stroke="#d9b56a", width=5)
    s.rect(8, 60, 324, 28, "#f5b82e", stroke=None)
    s.rect(26, 110, 288, 150, "#ffffff", r=22, stroke="#ecd9a8", width=3)


def check(s):
    s.circle(45, 45, 40, "#2eaa4a", stroke=dark("#2eaa4a", 0.35), width=5)
    s.path("M24 46 L40 62 L68 30", None, stroke="#ffffff", width=10)


def lock(s):
    s.path("M30 42 V30 a15 15 0 0 1 30 0 V42", None, stroke="#5d6470", width=8)
    s.rect(16, 40, 58, 42, "#9aa5b1", r=9, stroke="#5d6470", width=5)
    s.circle(45, 58, 6, "#5d6470", stroke=None)
    s.rect(42, 60, 6, 12, "#5d6470", stroke=None)


def add(sheet, catalogue):
    out = {}
    for code, text, size in HEADERS:
        out[f"header_{code}"] = sheet.add(f"{BASE}header_{code}", 600, 120,
                                          f"live welcome-back header banner reading {text}", header(text, size))
    out["glow"] = sheet.add(BASE + "glow", 200, 200, "glow behind a revealed welcome-back reward", glow)
    out["spark"] = sheet.add(BASE + "spark", 32, 32, "spark thrown by the welcome-back reveal", spark)
    out["day_card"] = sheet.add(BASE + "day_card", 340, 460, "card of one day of the three-day event", day_card)
    out["check"] = sheet.add(BASE + "check", 90, 90, "a day of the three-day event claimed", check)
    out["lock"] = sheet.add(BASE + "lock", 90, 90, "a day of the three-day event not open yet", lock)
    catalogue["WelcomeBack"] = out
