"""The store's art: gem packs and coin packs that grow with their size, the packs and offers, coin-pack
bags, dollars, season-pass points, the cell and card backgrounds, badges and the reward chest."""
import math

import rescue
from artlib import dark, light
from ui import booster

GEM = "#e0479e"
COIN = "#f6cf4a"
W = 180  # pack art is square


def gem(s, x, y, r, c=GEM):
    s.poly([(x - r, y - r * 0.3), (x - r * 0.5, y - r), (x + r * 0.5, y - r), (x + r, y - r * 0.3), (x, y + r)],
           c)
    s.poly([(x - r, y - r * 0.3), (x + r, y - r * 0.3), (x, y + r)], dark(c, 0.15), width=1.4)
    s.poly([(x - r * 0.5, y - r), (x - r * 0.15, y - r * 0.3), (x + r * 0.15, y - r * 0.3), (x + r * 0.5, y - r)],
           light(c, 0.45), width=1.2)


def coin(s, x, y, r, c=COIN):
    s.ellipse(x, y + r * 0.18, r, r * 0.9, dark(c, 0.25))
    s.ellipse(x, y, r, r * 0.9, c)
    s.ellipse(x, y, r * 0.62, r * 0.55, light(c, 0.3), width=1.4)


def gem_pack(count):
    """count 1..7: a single gem, a handful, a pouch, a chest of gems."""
    def draw(s):
        spots = [(90, 100, 34), (60, 120, 24), (122, 118, 24), (74, 78, 20), (110, 76, 20), (44, 92, 16),
                 (138, 90, 16), (90, 138, 20), (58, 148, 14), (124, 148, 14)]
        if count >= 5:
            s.rect(26, 96, 128, 62, "#a8683a", r=10)
            s.rect(26, 96, 128, 14, dark("#a8683a", 0.2), r=6)
        for x, y, r in spots[:min(len(spots), 1 + count + count // 2)]:
            gem(s, x, y - (12 if count >= 5 else 0), r)
    return draw


def coin_pack(count):
    def draw(s):
        stacks = [(90, 120), (56, 132), (124, 132), (72, 96), (108, 96), (90, 70)]
        for i, (x, y) in enumerate(stacks[:count + 1]):
            for k in range(2 + count):
                coin(s, x, y - k * 7, 22)
    return draw


def coin_bag(count):
    def draw(s):
        s.path("M60 60 q30 -16 60 0 l-8 14 q34 22 34 60 q0 30 -56 30 q-56 0 -56 -30 q0 -38 34 -60 Z", "#c99a52")
        s.rect(66, 64, 48, 10, dark("#c99a52", 0.3), r=4)
        s.text(90, 142, "$", 44, fill=COIN, stroke="ink", width=2)
        for i in range(count + 1):
            coin(s, 40 + i * 34, 160, 16)
    return draw


def pack(color, badge):
    def draw(s):
        s.rect(30, 56, 120, 100, color, r=14)
        s.rect(30, 92, 120, 16, light(color, 0.4))
        s.rect(82, 56, 16, 100, light(color, 0.4))
        s.path("M90 56 q-30 -34 -40 -12 q-4 12 40 12 q44 0 40 -12 q-10 -22 -40 12 Z", light(color, 0.6))
        gem(s, 58, 134, 14)
        coin(s, 122, 136, 14)
        if badge:
            s.text(90, 46, badge, 22, fill="white", stroke="ink", width=3)
    return draw


def dollars(count):
    def draw(s):
        for i in range(count + 1):
            s.group("rotate(%d 90 100)" % (-12 + 12 * i))
            s.rect(40, 70, 100, 54, "#7cc576", r=6)
            s.circle(90, 97, 16, light("#7cc576", 0.4))
            s.text(90, 105, "$", 22, fill=dark("#7cc576", 0.4))
            s.end()
    return draw


def ssp_points(count):
    def draw(s):
        for i in range(count + 1):
            x = 90 + (i - count / 2) * 40
            s.poly([(x, 50), (x + 14, 86), (x + 52, 88), (x + 22, 110), (x + 32, 148), (x, 126), (x - 32, 148),
                    (x - 22, 110), (x - 52, 88), (x - 14, 86)], "#8f6bd8")
    return draw


def chest(s):
    s.rect(20, 60, 160, 90, "#a8683a", r=12)
    s.path("M20 72 q80 -70 160 0 Z", dark("#a8683a", 0.15))
    s.rect(88, 78, 24, 30, COIN, r=4)
    for x, y, r in ((60, 54, 14), (100, 40, 18), (140, 54, 14)):
        gem(s, x, y, r)


def cell_bg(color):
    def draw(s):
        s.rect(3, 3, 334, 434, light(color, 0.55), r=26)
        s.rect(18, 18, 304, 300, "white", r=18, opacity=0.7)
    return draw


def card_bg(s):
    s.rect(3, 3, 634, 434, "#fbefd5", r=28)
    s.rect(20, 120, 600, 200, "white", r=18, opacity=0.8)


def header(color):
    def draw(s):
        s.path("M10 10 h500 l-24 35 l24 35 h-500 l24 -35 Z", color)
    return draw


def badge(color):
    def draw(s):
        pts = []
        for i in range(24):
            r = 60 if i % 2 == 0 else 50
            a = math.pi * 2 * i / 24
            pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
        s.poly(pts, color)
    return draw


def ribbon(color):
    def draw(s):
        s.rect(4, 8, 232, 48, color, r=10)
        s.circle(30, 32, 16, "white")
        s.line(30, 32, 30, 22, width=2.4)
        s.line(30, 32, 38, 32, width=2.4)
    return draw


def add(sheet, catalogue):
    names = []
    for i in range(1, 8):
        names.append(sheet.add("StoreIcon/Gem%02d" % i, W, W, "gem pack %d of the store" % i, gem_pack(i)))
    for i in range(1, 4):
        names.append(sheet.add("StoreIcon/Coin%02d" % i, W, W, "coins bought for gems, size %d" % i, coin_pack(i)))
        names.append(sheet.add("StoreIcon/PackCoin%02d" % i, W, W, "coin pack bag %d of the small store" % i,
                               coin_bag(i)))
    for i, color in enumerate(("#4d8ad9", "#3fb5a8", "#8f6bd8", "#e4574f"), 1):
        names.append(sheet.add("StoreIcon/Pack%02d" % i, W, W, "store pack %d" % i, pack(color, "")))
    for name, color in (("GreatDeals", "#f39a3c"), ("StartingPack", "#9ccf4c"), ("SpecialOffer", "#e0479e"),
                        ("PickOne", "#4d8ad9"), ("NewBeginning", "#3fb5a8"), ("CyberMonday", "#3b3551"),
                        ("DontGiveUp", "#e4574f"), ("BlackFriday", "#2a2540"), ("NoAds", "#a9adb8")):
        names.append(sheet.add("StoreIcon/" + name, W, W, "offer art of %s" % name, pack(color, "")))
    for i in (1, 2):
        names.append(sheet.add("StoreIcon/USD%02d" % i, W, W, "dollars bought for gems, size %d" % i, dollars(i)))
        names.append(sheet.add("StoreIcon/SeasonPassPoint%02d" % i, W, W, "season-pass points, size %d" % i,
                               ssp_points(i)))
    sheet.add("StoreIcon/Ui_store_reward_chest", 200, 160, "chest the purchase rewards rise from", chest)
    sheet.add("StoreIcon/Ui_store_pack_title", 520, 90, "card title banner of the store packs", header("#4d8ad9"))
    sheet.add("StoreIcon/Ui_store_pack_title2", 520, 90, "card title banner of the offers", header("#fbefd5"))
    backgrounds = [sheet.add("Sprites/Store/cell_coin", 340, 440, "small cell background of coin rows",
                             cell_bg(COIN)),
                   sheet.add("Sprites/Store/cell_gem", 340, 440, "small cell background of gem rows", cell_bg(GEM))]
    catalogue["StoreSmallItemController._sprite"] = backgrounds
    sheet.add("Sprites/Store/card_bg", 640, 440, "big card background", card_bg)
    sheet.add("Sprites/Store/badge_sale", 128, 128, "discount and bonus badge", badge("#e4574f"))
    sheet.add("Sprites/Store/badge_time", 240, 64, "countdown ribbon of a timed offer", ribbon("#3b3551"))
    catalogue["StoreIcon"] = names
    add_screens(sheet)


def tab_bg(color, left, right):
    """A tab's background; the outer tabs round their outer side."""
    def draw(s):
        s.rect(4, 8, 292, 92, color, r=22)
        if not left:
            s.rect(4, 8, 40, 92, color, stroke=None)
        if not right:
            s.rect(256, 8, 40, 92, color, stroke=None)
        s.rect(16, 16, 268, 24, light(color, 0.35), r=10, stroke=None, opacity=0.6)
    return draw


def heart(s, x, y, r, c="#ff4ea0"):
    s.path("M%s %s c%s %s %s %s %s %s c%s %s %s %s %s %s Z" % (
        x, y + r * 0.9, -r * 1.6, -r * 0.9, -r * 1.1, -r * 2.1, 0, -r * 1.3, r * 1.1, -r * 0.8, r * 1.6, r * 0.4,
        0, r * 1.3), c)


def heart_infinite(s):
    heart(s, 90, 90, 62)
    s.text(90, 102, "\u221e", 64, fill="white", stroke="ink", width=2)


def ad_icon(s):
    s.rect(10, 24, 150, 100, "#3b3551", r=16)
    s.poly([(70, 50), (70, 100), (112, 75)], "white")
    s.text(132, 52, "AD", 22, fill=COIN)


def owned_badge(s):
    s.circle(42, 42, 38, "#4d8ad9")
    s.circle(42, 42, 30, light("#4d8ad9", 0.3), stroke=None)


def info_button(s):
    s.circle(36, 36, 32, "#4d8ad9")
    s.text(36, 50, "i", 40, fill="white")


def panel(color):
    def draw(s):
        s.rect(4, 4, 392, 292, color, r=30)
        s.rect(20, 20, 360, 60, light(color, 0.5), r=20, stroke=None, opacity=0.5)
    return draw


def store_bg(s):
    s.rect(0, 0, 480, 270, "#7fb7e8", stroke=None)
    for i in range(6):
        s.circle(40 + i * 90, 250, 60, "#6aa6dc", stroke=None)
    s.rect(0, 0, 480, 44, "#3760b5", stroke=None)


def coin_pile(s):
    for i, (x, y) in enumerate(((50, 110), (100, 110), (75, 84), (125, 84), (100, 58))):
        coin(s, x, y, 26)


def add_screens(sheet):
    """The full store's tabs and backgrounds, and the art of its booster, lives and free-gem cells."""
    for i, part in enumerate(("first", "middle", "last")):
        sheet.add("Sprites/Store/tab_%s" % part, 300, 104, "store tab (%s), not chosen" % part,
                  tab_bg("#8fb3e0", i == 0, i == 2))
        sheet.add("Sprites/Store/tab_%s_on" % part, 300, 104, "store tab (%s), chosen" % part,
                  tab_bg("#fbefd5", i == 0, i == 2))
    sheet.add("Sprites/Store/tab_coin", 64, 64, "coin tab icon", lambda s: coin(s, 32, 30, 24))
    sheet.add("Sprites/Store/tab_gem", 64, 64, "gem tab icon", lambda s: gem(s, 32, 32, 24))
    sheet.add("Sprites/Store/tab_boost", 64, 64, "booster tab icon",
              lambda s: s.poly([(36, 4), (12, 38), (30, 38), (24, 60), (52, 24), (34, 24)], COIN))
    sheet.add("Sprites/Store/cell_boost", 340, 440, "booster cell background", cell_bg("#4d8ad9"))
    sheet.add("Sprites/Store/cell_heart", 340, 440, "unlimited-lives cell background", cell_bg("#ff4ea0"))
    sheet.add("Sprites/Store/heart_infinite", 180, 180, "unlimited lives", heart_infinite)
    sheet.add("Sprites/Store/icon_ad", 170, 130, "watch-an-ad icon", ad_icon)
    sheet.add("Sprites/Store/badge_owned", 84, 84, "number of boosters owned", owned_badge)
    sheet.add("Sprites/Store/btn_info", 72, 72, "booster information button", info_button)
    sheet.add("Sprites/Store/btn_used", 280, 90, "used-up ad button",
              lambda s: s.rect(4, 4, 272, 82, "#a9adb8", r=20))
    sheet.add("Sprites/Store/store_bg", 480, 270, "full store background", store_bg)
    sheet.add("Sprites/Store/panel_small", 400, 300, "small store panel", panel("#fbefd5"))
    sheet.add("Sprites/Store/panel_convert", 400, 300, "coin conversion panel", panel("#fff6e0"))
    sheet.add("Sprites/Store/coin_pile", 150, 150, "missing coins", coin_pile)
    reward_icons(sheet)


BOOSTERS = ("Freeze", "RobotService", "CleanMachine", "Rocket", "DoubleRevenue", "SuperMachine", "DoctorSkill")
# The rescue boosters and the rescue offer's picture each one wears.
RESCUE = {"NMT": "time", "NMC": "patients", "PATIENCE": "patience", "NSC": "chance"}


def padlock(s):
    s.rect(2, 2, 60, 60, "#3b3551", r=14, stroke=None, opacity=0.45)
    s.path("M24 30 v-6 q8 -12 16 0 v6", "none", stroke="white", width=4)
    s.rect(20, 30, 24, 20, "#f6cf4a", r=4)


# The timed unlimited boosters: the booster's own picture with an infinity badge.
UNLIMITED = {"FREEZE_INFI": "Freeze", "ROCKET_INFI": "Rocket", "ROBOTSERVICE_INFI": "RobotService",
             "SUPERMACHINE_INFI": "SuperMachine", "DOUBLEREVENUE_INFI": "DoubleRevenue",
             "CLEANMACHINE_INFI": "CleanMachine", "DOCTORSKILL_INFI": "DoctorSkill", "MOVE_SPEED_INFI": "MOVE_SPEED",
             "PATIENT_PATIENCE_INFI": "PATIENCE"}


def speed(s):
    s.circle(32, 32, 26, "#56b870")
    s.path("M18 20 l12 12 l-12 12 M32 20 l12 12 l-12 12", "none", stroke="white", width=6)


def icon(kind, locked=False, unlimited=False):
    """A reward icon on a 64-unit square, drawn at any size."""
    def draw(s, scale):
        s.group("scale(%s)" % scale)
        if kind == "MOVE_SPEED":
            speed(s)
        elif kind in BOOSTERS:
            s.group("scale(0.5)")
            booster(kind)(s)
            s.end()
        elif kind == "COIN":
            coin(s, 32, 30, 24)
        elif kind == "GEM":
            gem(s, 32, 32, 26)
        elif kind in ("HEART", "INFINITY_HEART"):
            heart(s, 32, 30, 22)
            if kind == "INFINITY_HEART":
                s.text(32, 38, "\u221e", 24, fill="white", stroke="ink", width=1.5)
        else:
            s.group("scale(0.5)")
            rescue.rescue(RESCUE[kind])(s)
            s.end()
        if locked:
            padlock(s)
        if unlimited:
            s.circle(48, 48, 13, "#3a7bd5", stroke="white", width=2.5)
            s.text(48, 55, "\u221e", 20, fill="white")
        s.end()
    return draw


def no_ads_icon(s, k):
    s.group("scale(%g)" % k)
    s.circle(32, 32, 27, "white", stroke="#e4574f", width=5)
    s.rect(18, 21, 28, 19, "#3b3551", r=3, stroke=None)
    s.text(32, 35, "AD", 11, fill="white")
    s.line(13, 51, 51, 13, stroke="#e4574f", width=5)
    s.end()


def key_icon(s, k):
    # A gold key on a 64-unit square, bow left and bit down-right.
    s.group("scale(%g)" % k)
    s.circle(20, 30, 14, "#f5c542", width=3)
    s.circle(20, 30, 5, "#fbefd5", width=2)
    s.rect(32, 26, 26, 8, "#f5c542", width=2.5)
    s.rect(48, 33, 7, 12, "#f5c542", width=2)
    s.rect(38, 33, 6, 8, "#f5c542", width=2)
    s.end()


def reward_icons(sheet):
    """The reward icons the store cells, prices and reward popups show ("<TYPE>_<SIZE>", coins per map)."""
    kinds = ["COIN", "GEM", "HEART", "INFINITY_HEART"] + [k.upper() for k in BOOSTERS] + list(RESCUE)
    for kind in kinds:
        art = kind if kind in RESCUE or kind in ("COIN", "GEM", "HEART", "INFINITY_HEART") else \
            next(b for b in BOOSTERS if b.upper() == kind)
        suffix = "_1" if kind == "COIN" else ""
        for size, px in (("SMALL", 64), ("LARGE", 128)):
            draw = icon(art)
            sheet.add("%s_%s%s" % (kind, size, suffix), px, px, "reward icon %s, %s" % (kind, size.lower()),
                      lambda s, d=draw, k=px / 64: d(s, k))
        if kind not in ("COIN", "GEM", "HEART", "INFINITY_HEART"):
            draw = icon(art, locked=True)
            sheet.add("%s_LARGE_LOCK" % kind, 128, 128, "locked booster %s" % kind, lambda s, d=draw: d(s, 2))
    for kind, art in UNLIMITED.items():
        for size, px in (("SMALL", 64), ("LARGE", 128)):
            draw = icon(art, unlimited=True)
            sheet.add("%s_%s" % (kind, size), px, px, "reward icon %s, %s" % (kind, size.lower()),
                      lambda s, d=draw, k=px / 64: d(s, k))
    # The no-ads reward of the first purchase and the no-ads offers: an ad crossed out.
    for size, px in (("SMALL", 64), ("LARGE", 128)):
        sheet.add("NO_ADS_%s" % size, px, px, "reward icon NO_ADS, %s" % size.lower(),
                  lambda s, k=px / 64: no_ads_icon(s, k))
    # The level-end and mail rewards' keys.
    for size, px in (("SMALL", 64), ("LARGE", 128)):
        sheet.add("KEY_%s" % size, px, px, "reward icon KEY, %s" % size.lower(), lambda s, k=px / 64: key_icon(s, k))
