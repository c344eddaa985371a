"""Art of the minigame hub (tabs, news dot, entry cards and their headers, lock and tick, the numbered
icons of the pull-pin, care-scene and endless entries), of the map's minigame offer (its pictures and
bubbles), of the level popup's live-feature shortcuts (plate and feature icons) and of the map's two
ambulances."""
from artlib import light

HUB = "Sprites/MiniHub/"
POP = "Sprites/LevelPopup/"
AMB = "Sprites/Map/Ambience/"
OFFER = "Sprites/MiniGameOffer/"


def tab(c):
    def d(s):
        s.rect(4, 4, 222, 88, c, r=22)
        s.rect(14, 10, 202, 30, "#ffffff", r=14, stroke=None, opacity=0.25)
    return d


def dot(s):
    s.circle(20, 20, 16, "#e4574f")
    s.text(20, 28, "!", 22, fill="white")


def card(c):
    def d(s):
        s.rect(4, 4, 292, 412, c, r=26)
        s.rect(20, 90, 260, 200, light(c, 0.5), r=18, stroke=None)
    return d


def lock(s):
    s.path("M32 58 V40 a23 23 0 0 1 46 0 V58", None, stroke="#6b6f7d", width=10)
    s.rect(18, 56, 74, 62, "#f3b33d", r=10)
    s.circle(55, 84, 8, "#3b3551", stroke=None)


def tick(s):
    s.circle(45, 45, 40, "#56b870")
    s.path("M24 46 L40 62 L68 30", None, stroke="white", width=10)


def pins(s):
    s.rect(40, 30, 120, 140, "#a6d8f2", r=10)
    s.line(40, 96, 160, 80, stroke="#f3b33d", width=10)
    s.circle(70, 130, 18, "#e4574f")


def care(s):
    s.circle(100, 100, 70, "#f7c6d0")
    s.rect(86, 56, 28, 88, "white", r=4, stroke=None)
    s.rect(56, 86, 88, 28, "white", r=4, stroke=None)


def pencil(s):
    s.poly([(50, 150), (130, 50), (155, 70), (75, 170)], "#f3b33d")
    s.poly([(50, 150), (75, 170), (40, 180)], "#3b3551")


def clock(s):
    s.circle(100, 100, 72, "#9a6cd1")
    s.circle(100, 100, 56, "white", stroke=None)
    s.line(100, 100, 100, 60, stroke="#3b3551", width=8)
    s.line(100, 100, 128, 112, stroke="#3b3551", width=8)


def plate(s):
    s.rect(4, 4, 232, 162, "#3b3551", r=24, opacity=0.8)


def badge(c, glyph):
    def d(s):
        s.circle(55, 55, 50, c)
        glyph(s)
    return d


def gem(s):
    s.poly([(55, 24), (82, 48), (55, 88), (28, 48)], "#7fd6e8")


def flag(n):
    def d(s):
        s.line(36, 88, 36, 22, stroke="#3b3551", width=6)
        s.rect(36, 22, 42, 30, ("#e4574f", "#4d8ad9", "#56b870", "#f3b33d")[n - 1], r=3)
    return d


def star(s):
    s.text(55, 74, "★", 52, fill="#f3b33d")


def ambulance(facing_left):
    def d(s):
        # Body, cabin towards the front, red cross and two wheels.
        s.rect(10, 24, 150, 70, "#ffffff", r=12)
        cab = (10, 24, 52, 46) if facing_left else (108, 24, 52, 46)
        s.rect(cab[0] + 6, cab[1] + 8, cab[2] - 12, cab[3] - 20, "#a6d8f2", r=6)
        x = 102 if facing_left else 68
        s.rect(x - 6, 44, 12, 34, "#e4574f", r=2, stroke=None)
        s.rect(x - 17, 55, 34, 12, "#e4574f", r=2, stroke=None)
        s.rect(70, 12, 30, 12, "#4d8ad9", r=4)
        s.circle(44, 96, 14, "#3b3551")
        s.circle(128, 96, 14, "#3b3551")
    return d


def add(sheet, catalogue):
    blue, green = "#4d8ad9", "#56b870"
    catalogue["SelectMiniGameController"] = {
        "tab_on": sheet.add(HUB + "tab_on", 230, 96, "minigame hub: selected tab", tab("#f3b33d")),
        "tab_off": sheet.add(HUB + "tab_off", 230, 96, "minigame hub: other tab", tab(light(blue, 0.3))),
        "tab_pullpin_on": sheet.add(HUB + "tab_pullpin_on", 230, 96, "minigame hub: pull-pin tab selected",
                                    tab("#e4574f")),
        "tab_pullpin_off": sheet.add(HUB + "tab_pullpin_off", 230, 96, "minigame hub: pull-pin tab",
                                     tab(light("#e4574f", 0.4))),
        "tab_soon": sheet.add(HUB + "tab_soon", 230, 96, "minigame hub: coming-soon tab", tab("#a9adb8")),
        "dot": sheet.add(HUB + "dot", 40, 40, "minigame hub: news on a tab", dot),
        "card": sheet.add(HUB + "card", 300, 420, "minigame hub: one entry", card("#fdf6e3")),
        "card_soon": sheet.add(HUB + "card_soon", 300, 420, "minigame hub: coming-soon entry", card("#e6e2d6")),
        "lock": sheet.add(HUB + "lock", 110, 130, "minigame hub: locked entry", lock),
        "tick": sheet.add(HUB + "tick", 90, 90, "minigame hub: completed entry", tick),
        "icon_ItemPullPin": sheet.add(HUB + "icon_ItemPullPin", 200, 200, "minigame hub: pull-pin level", pins),
        "icon_ItemDraw": sheet.add(HUB + "icon_ItemDraw", 200, 200, "minigame hub: drawing puzzle", pencil),
        "icon_ItemEndLess": sheet.add(HUB + "icon_ItemEndLess", 200, 200, "minigame hub: endless play", clock),
        "icon_care": sheet.add(HUB + "icon_care", 200, 200, "minigame hub: care scene", care),
    }
    shortcuts = {
        "shortcut": sheet.add(POP + "shortcut", 240, 170, "level popup: live-feature shortcut plate", plate),
        "fashion": sheet.add(POP + "event_fashion", 110, 110, "level popup: fashion-week shortcut",
                             badge("#9a6cd1", gem)),
        "piggy": sheet.add(POP + "event_piggy", 110, 110, "level popup: piggy-bank shortcut", badge("#f7a8c0", gem)),
    }
    for n in range(1, 5):
        shortcuts["racing_%d" % n] = sheet.add(POP + "event_racing_%d" % n, 110, 110,
                                               "level popup: racing shortcut, race kind %d" % n,
                                               badge(green, flag(n)))
    for n in range(3):
        shortcuts["ssp_%d" % n] = sheet.add(POP + "event_ssp_%d" % n, 110, 110, "level popup: season pass %d" % n,
                                            badge(("#4d8ad9", "#3fb5a8", "#e4574f")[n], star))
        shortcuts["ssp_gold_%d" % n] = sheet.add(POP + "event_ssp_gold_%d" % n, 110, 110,
                                                 "level popup: season pass %d gold mark" % n,
                                                 badge("#f3b33d", star))
        # The season point as a reward icon (reward cells of the season's packs), by bundle number.
        shortcuts["point_%d" % n] = sheet.add("POINT_SSP_%d" % n, 110, 110, "reward icon: season point, bundle %d" % n,
                                              badge(("#4d8ad9", "#3fb5a8", "#e4574f")[n], star))
    catalogue["SellectLevel shortcuts"] = shortcuts
    catalogue["Map ambience"] = {
        "left": sheet.add(AMB + "ambulance_left", 170, 112, "map: ambulance driving left", ambulance(True)),
        "right": sheet.add(AMB + "ambulance_right", 170, 112, "map: ambulance driving right", ambulance(False)),
    }
    add_entries(sheet, catalogue)


PULLPIN_ICONS = 20  # levels per pull-pin template set
CARE_ICONS = 14
HOSPITALS = 7
PIN_COLOURS = ("#e4574f", "#4d8ad9", "#56b870", "#f3b33d", "#9a6cd1")


def numbered(draw, n):
    def d(s):
        draw(s)
        s.circle(164, 36, 30, "#ffffff")
        s.text(164, 48, str(n), 32)
    return d


def pin_level(n):
    def d(s):
        s.rect(36, 26, 128, 148, "#a6d8f2", r=12)
        s.line(36, 70 + (n % 3) * 14, 164, 96 - (n % 2) * 20, stroke="#f3b33d", width=10)
        s.circle(76, 140, 18, PIN_COLOURS[n % len(PIN_COLOURS)])
        s.circle(122, 146, 12, "#56b870")
    return numbered(d, n)


def care_level(n):
    def d(s):
        s.circle(100, 104, 70, ("#f7c6d0", "#fbe0b8", "#d8ecc6", "#cfe3f7")[n % 4])
        s.rect(86, 60, 28, 88, "white", r=4, stroke=None)
        s.rect(56, 90, 88, 28, "white", r=4, stroke=None)
    return numbered(d, n)


def endless(h):
    def d(s):
        s.rect(24, 60, 152, 120, light("#4d8ad9", 0.1 * (h % 5)), r=14)
        s.poly([(24, 64), (100, 20), (176, 64)], "#e4574f")
        s.rect(90, 92, 20, 60, "white", r=3, stroke=None)
        s.rect(70, 112, 60, 20, "white", r=3, stroke=None)
    return numbered(d, h)


def header(c):
    def d(s):
        s.rect(4, 4, 292, 72, c, r=22)
        s.rect(16, 10, 268, 24, "#ffffff", r=12, stroke=None, opacity=0.25)
    return d


def gem_badge(s):
    s.poly([(30, 10), (50, 26), (30, 52), (10, 26)], "#7fd6e8")


def coin_badge(s):
    s.circle(30, 30, 22, "#f3b33d")
    s.text(30, 39, "$", 24, fill="white")


def offer_picture(kind):
    def d(s):
        s.rect(6, 6, 508, 328, "#fdf6e3", r=30)
        if kind == "care":
            s.circle(260, 170, 120, "#f7c6d0")
            s.rect(236, 90, 48, 160, "white", r=8, stroke=None)
            s.rect(180, 146, 160, 48, "white", r=8, stroke=None)
            return
        s.rect(150, 40, 220, 260, "#a6d8f2", r=16)
        s.line(150, 150, 370, 120, stroke="#f3b33d", width=16)
        s.circle(220, 240, 30, "#e4574f" if kind == "pins_a" else "#9a6cd1")
        s.circle(300, 250, 22, "#56b870")
        if kind == "pins_b":
            s.text(260, 90, "SOS", 44, fill="#e4574f")
    return d


def bubble(c):
    def d(s):
        s.rect(6, 6, 388, 130, "white", r=40)
        s.poly([(60, 130), (90, 130), (50, 170)], "white")
        s.rect(40, 112, 320, 8, c, r=4, stroke=None)
    return d


def add_entries(sheet, catalogue):
    icons = {}
    for n in range(1, PULLPIN_ICONS + 1):
        icons["PullPin_%d" % n] = sheet.add("PullPin_%d" % n, 200, 200, "minigame hub: pull-pin level %d" % n,
                                            pin_level(n))
    for n in range(1, CARE_ICONS + 1):
        icons["ASMR_%d" % n] = sheet.add("ASMR_%d" % n, 200, 200, "minigame hub: care scene %d" % n, care_level(n))
    for h in range(1, HOSPITALS + 1):
        icons["Endless_%d" % h] = sheet.add("Endless_%d" % h, 200, 200, "minigame hub: endless play, hospital %d" % h,
                                            endless(h))
    catalogue["ItemPullPin and ItemEndLess"] = icons | {
        "header_lock": sheet.add(HUB + "header_lock", 300, 80, "minigame hub: header of a locked entry",
                                 header("#a9a3c9")),
        "header_open": sheet.add(HUB + "header_open", 300, 80, "minigame hub: header of an open entry",
                                 header("#6fb3e8")),
        "reward_gem": sheet.add(HUB + "reward_gem", 60, 60, "minigame hub: gem badge", gem_badge),
        "reward_coin": sheet.add(HUB + "reward_coin", 60, 60, "minigame hub: coin badge", coin_badge),
    }
    catalogue["UIInfoMinigame"] = {
        "care": sheet.add(OFFER + "picture_care", 520, 340, "minigame offer: care scene", offer_picture("care")),
        "pins_a": sheet.add(OFFER + "picture_pullpin_0", 520, 340, "minigame offer: pull-pin level",
                            offer_picture("pins_a")),
        "pins_b": sheet.add(OFFER + "picture_pullpin_1", 520, 340, "minigame offer: pull-pin level, second look",
                            offer_picture("pins_b")),
        "bubble": sheet.add(OFFER + "bubble", 400, 180, "minigame offer: nurse's bubble", bubble("#4d8ad9")),
        "bubble_care": sheet.add(OFFER + "bubble_care", 400, 180, "minigame offer: nurse's bubble, first care scene",
                                 bubble("#e4574f")),
    }
