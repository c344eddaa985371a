"""The timed offers' popups: a panel per offer in its own colours, the header ribbon, the sale badge,
the countdown frame, reward cells, the buy button, the no-ads cards and their mark, the great-deals,
pick-one and holiday pack cards, and the new beginning's drawn header."""
import math

from artlib import dark, light

OFFERS = {  # panel colour and the accent of its sunburst
    "starter": ("#fbefd5", "#f6cf4a"), "newbeginning": ("#e3f4ff", "#7cc7ee"),
    "special": ("#fde6ef", "#f39aa6"), "dontgiveup": ("#e9f7e1", "#9ccf4c"),
    "nevergiveup": ("#efe7fb", "#c9a7f0"), "noads": ("#f2f4f8", "#9aa6c0"),
    "greatdeals": ("#fff1dc", "#f39a3c"), "megadeals": ("#ffe9e4", "#e4574f"),
    "pickone": ("#e6efff", "#4d8ad9"), "holiday": ("#ecebf3", "#3b3551"),
}


def panel(base, accent):
    def draw(s):
        s.rect(4, 4, 582, 342, base, r=28, width=4)
        for i in range(12):
            x = 295 + (i - 5.5) * 46
            s.poly([(295, 200), (x - 14, 340), (x + 14, 340)], light(accent, 0.35), stroke=None, opacity=0.6)
        s.rect(20, 60, 550, 270, None, r=20, stroke=dark(base, 0.12), width=3)
    return draw


def ribbon(s):
    s.poly([(0, 30), (40, 30), (40, 100), (0, 100), (18, 65)], dark("#e4574f", 0.25))
    s.poly([(600, 30), (560, 30), (560, 100), (600, 100), (582, 65)], dark("#e4574f", 0.25))
    s.rect(30, 10, 540, 100, "#e4574f", r=18, width=4)
    s.rect(44, 20, 512, 24, light("#e4574f", 0.3), r=10, stroke=None)


def badge(s):
    points = []
    for i in range(24):
        r = 80 if i % 2 == 0 else 66
        a = math.pi * 2 * i / 24
        points.append((85 + r * math.cos(a), 85 + r * math.sin(a)))
    s.poly(points, "#e4574f", width=3)
    s.circle(85, 85, 58, light("#e4574f", 0.15), stroke="white", width=3)


def countdown(s):
    s.rect(3, 3, 354, 64, "#3b3551", r=30, stroke=None, opacity=0.85)
    s.circle(38, 35, 22, "white", width=3)
    s.line(38, 35, 38, 21, stroke="ink", width=4)
    s.line(38, 35, 48, 40, stroke="ink", width=4)


def cell(s):
    s.rect(4, 4, 162, 182, "white", r=20, width=3)
    s.rect(14, 14, 142, 120, "#eef2fb", r=14, stroke=None)


def buy(s):
    s.rect(4, 8, 352, 98, dark("#2eaa4a", 0.2), r=30, stroke=None)
    s.rect(4, 2, 352, 96, "#2eaa4a", r=30, width=4)
    s.rect(20, 10, 320, 26, light("#2eaa4a", 0.35), r=12, stroke=None)


def no_ads_card(s):
    s.rect(4, 4, 242, 272, "white", r=22, width=3)
    s.rect(14, 14, 222, 110, "#eef2fb", r=16, stroke=None)


def card(base, top):
    """A pack card: a white card with a tinted top for its badge and rewards."""
    def draw(s):
        s.rect(4, 4, 212, 292, "white", r=22, width=3)
        s.rect(14, 14, 192, 150, top, r=16, stroke=None)
        s.rect(14, 14, 192, 20, light(base, 0.3), r=10, stroke=None)
    return draw


def all_in_one(s):
    """The pick-one all-in-one card's picture: three packs stacked."""
    for i, colour in enumerate(("#9ccf4c", "#f39a3c", "#4d8ad9")):
        x, y = 30 + i * 40, 120 - i * 30
        s.rect(x, y, 110, 80, colour, r=12, width=3)
        s.rect(x + 48, y, 14, 80, light(colour, 0.5), r=2, stroke=None)


def no_ads_mark(s):
    s.circle(75, 75, 64, "white", stroke="#e4574f", width=10)
    s.rect(42, 50, 66, 44, "#3b3551", r=6, stroke=None)
    s.text(75, 80, "AD", 24, fill="white")
    s.line(30, 120, 120, 30, stroke="#e4574f", width=10)


def header_text(text):
    def draw(s):
        s.text(310, 74, text, 64, fill="white", stroke="#8e1b14", width=8)
    return draw


def add(sheet, catalogue):
    for name, (base, accent) in OFFERS.items():
        sheet.add("Sprites/Offers/panel_%s" % name, 590, 350, "offer popup: the %s panel" % name, panel(base, accent))
    sheet.add("Sprites/Offers/header_ribbon", 600, 120, "offer popup: the header ribbon", ribbon)
    sheet.add("Sprites/Offers/sale_badge", 170, 170, "offer popup: the sale badge", badge)
    sheet.add("Sprites/Offers/countdown_frame", 360, 70, "offer popup: the countdown frame", countdown)
    sheet.add("Sprites/Offers/reward_cell", 170, 190, "offer popup: one reward's cell", cell)
    sheet.add("Sprites/Offers/buy_button", 360, 110, "offer popup: the buy button", buy)
    sheet.add("Sprites/Offers/noads_card", 250, 280, "no-ads popup: one card", no_ads_card)
    for name, base, top in (("deal_card", "#f39a3c", "#fff4e3"), ("pickone_card", "#4d8ad9", "#eaf1ff"),
                            ("pickone_card_all", "#e4574f", "#ffeae6"), ("holiday_card", "#3b3551", "#efeef6")):
        sheet.add("Sprites/Offers/" + name, 220, 300, "offer popup: a pack card (%s)" % name, card(base, top))
    sheet.add("Sprites/Offers/pickone_all", 220, 220, "pick-one popup: the all-in-one picture", all_in_one)
    sheet.add("Sprites/Offers/noads_mark", 150, 150, "no-ads popup: the ads-removed mark", no_ads_mark)
    # The drawn header of the new beginning, in the languages that have one (English only so far).
    catalogue["NewBeginningController.lstText"] = [
        sheet.add("Sprites/Offers/header_newbeginning_en", 620, 110, "new beginning: the drawn English header",
                  header_text("NEW BEGINNING"))]
