"""Art of the pause popup and its restart and quit confirmations (the round action buttons, the play
button, the booster slot backs and marks, the skeleton of the heart that breaks when a restart or quit
is confirmed) and of the map's mysterious gift."""
from artlib import light
from rescue import broken_heart

BASE = "Sprites/Pause/"


def round_button(c, glyph):
    def d(s):
        s.circle(60, 60, 56, c)
        s.ellipse(60, 34, 38, 16, "#ffffff", stroke=None, opacity=0.25)
        glyph(s)
    return d


def note(s):
    s.path("M48 84 V36 L84 28 V74", None, stroke="white", width=7)
    s.circle(42, 84, 10, "white", stroke=None)
    s.circle(78, 76, 10, "white", stroke=None)


def speaker(s):
    s.poly([(30, 50), (46, 50), (64, 34), (64, 86), (46, 70), (30, 70)], "white", stroke=None)
    s.path("M74 46 q10 14 0 28", None, stroke="white", width=6)
    s.path("M84 38 q18 22 0 44", None, stroke="white", width=6)


def crossed(glyph):
    def d(s):
        glyph(s)
        s.line(28, 92, 92, 28, stroke="#e4574f", width=10)
    return d


def question(s):
    s.text(60, 84, "?", 64, fill="white")


def restart(s):
    s.path("M86 60 A26 26 0 1 1 72 37", None, stroke="white", width=9)
    s.poly([(64, 22), (88, 34), (66, 50)], "white", stroke=None)


def door(s):
    s.rect(34, 28, 40, 64, "white", r=4, stroke=None)
    s.rect(40, 34, 28, 52, "#e4574f", r=2, stroke=None)
    s.poly([(70, 60), (92, 44), (92, 76)], "white", stroke=None)


def play(s):
    s.rect(4, 4, 372, 122, "#56b870", r=30)
    s.rect(14, 10, 352, 44, "#ffffff", r=20, stroke=None, opacity=0.25)
    s.poly([(80, 38), (120, 65), (80, 92)], "white", stroke=None)


def slot(c):
    def d(s):
        s.rect(4, 4, 142, 142, c, r=24)
        s.rect(12, 10, 126, 40, "#ffffff", r=16, stroke=None, opacity=0.3)
    return d


def check(s):
    s.circle(24, 24, 21, "#56b870")
    s.path("M13 25 l7 7 l15 -15", None, stroke="white", width=5)


def lock(s):
    s.path("M16 26 v-8 a10 10 0 0 1 20 0 v8", None, stroke="#6d7080", width=6)
    s.rect(10, 24, 32, 26, "#f5c542", r=5)
    s.circle(26, 36, 4, "#3b3551", stroke=None)


def plus(s):
    s.circle(22, 22, 19, "#4d8ad9")
    s.rect(19, 10, 6, 24, "white", stroke=None)
    s.rect(10, 19, 24, 6, "white", stroke=None)


def infinity(s):
    s.rect(2, 2, 60, 36, "#9a6cd1", r=14)
    s.path("M18 20 c0 -10 12 -10 14 0 c2 10 14 10 14 0 c0 -10 -12 -10 -14 0 c-2 10 -14 10 -14 0 Z", None,
           stroke="white", width=4)


def add(sheet, catalogue):
    blue, teal, grey, red = "#4d8ad9", "#3fb5a8", "#a9adb8", "#e4574f"
    names = {
        "music_on": sheet.add(BASE + "music_on", 120, 120, "pause: music on", round_button(blue, note)),
        "music_off": sheet.add(BASE + "music_off", 120, 120, "pause: music off", round_button(grey, crossed(note))),
        "sound_on": sheet.add(BASE + "sound_on", 120, 120, "pause: sound on", round_button(teal, speaker)),
        "sound_off": sheet.add(BASE + "sound_off", 120, 120, "pause: sound off",
                               round_button(grey, crossed(speaker))),
        "help": sheet.add(BASE + "help", 120, 120, "pause: help and support", round_button("#9a6cd1", question)),
        "restart": sheet.add(BASE + "restart", 120, 120, "pause: restart the level", round_button("#f39a3c", restart)),
        "quit": sheet.add(BASE + "quit", 120, 120, "pause: leave the level", round_button(red, door)),
        "play": sheet.add(BASE + "btn_play", 380, 130, "pause: resume play", play),
        "slot_on": sheet.add(BASE + "slot_active", 150, 150, "pause booster slot: chosen", slot("#f6cf4a")),
        "slot_off": sheet.add(BASE + "slot_idle", 150, 150, "pause booster slot: not chosen", slot(light(blue, 0.5))),
        "check": sheet.add(BASE + "check", 48, 48, "pause booster slot: armed mark", check),
        "lock": sheet.add(BASE + "lock", 52, 56, "pause booster slot: locked", lock),
        "plus": sheet.add(BASE + "plus", 44, 44, "pause booster slot: buy more", plus),
        "infinity": sheet.add(BASE + "infinity", 64, 40, "pause booster slot: running unlimited", infinity),
    }
    # The heart's skeleton shows its base's standing pose.
    names["heart"] = sheet.add(BASE + "BrokenHeart/stand", 260, 240, "restart and quit: the breaking heart",
                               broken_heart)
    catalogue["GamePauseController"] = names
    add_gift(sheet, catalogue)


def figures():
    """The breaking heart's skeleton: one slot showing the broken heart, and its one clip."""
    return {"Figures/BrokenHeart": {
        "name": "BrokenHeart", "size": [2.6, 2.4], "bones": ["root", "heart"],
        "slots": [{"name": "heart", "bone": "heart", "attachment": "heart"}],
        "skins": [{"name": "default", "attachments": {"heart": {"heart": {"sprite": "Sprites/Pause/BrokenHeart"}}}}],
        "animations": {"animation": {"duration": 1.5}}}}


# --- the map's mysterious gift ---

def gift_box(s):
    s.rect(30, 80, 160, 110, "#9a6cd1", r=10)
    s.rect(20, 56, 180, 40, "#c59be8", r=8)
    s.rect(98, 56, 24, 134, "#f6cf4a", stroke=None)
    s.path("M110 56 C80 20 50 30 70 54 Z", "#f6cf4a")
    s.path("M110 56 C140 20 170 30 150 54 Z", "#f6cf4a")
    s.text(110, 152, "?", 56, fill="white")


def scroll(s):
    s.rect(10, 10, 680, 120, "#fbefd5", r=20)
    s.rect(4, 4, 30, 132, "#e9c39b", r=12)
    s.rect(666, 4, 30, 132, "#e9c39b", r=12)


def ad(s):
    s.rect(4, 4, 56, 40, "#ffffff", r=8)
    s.poly([(24, 14), (42, 24), (24, 34)], "#4d8ad9", stroke=None)


def add_gift(sheet, catalogue):
    base = "Sprites/Gift/"
    catalogue["MysteriousGiftController"] = {
        "box": sheet.add(base + "box", 220, 200, "mysterious gift: the box", gift_box),
        "scroll": sheet.add(base + "scroll", 700, 140, "mysterious gift: the rewards' scroll", scroll),
        "ad": sheet.add(base + "ad", 64, 48, "mysterious gift: watch-an-ad mark", ad),
    }
