"""Upgrade screen art: the rank marks of a row, the rows' icons (of the built-in hospitals, and by bare name
for the bundled ones) and the doctor choice cards (a man and a woman of the specialty's colour)."""
import json
import os

from artlib import SICK_COLORS, SICK_NAMES, dark, light
from people import doctor_look, draw_person, W, H

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "assets", "Resources", "Data")
ICON = 96
GOLD, GREY, BLUE = "#f6b73c", "#c9ced8", "#3a7bd5"


def mark(s, lit):
    # Large and unmistakable: a bought rank is a full gold diamond, one still to buy a pale outline.
    if lit:
        s.poly([(18, 2), (34, 18), (18, 34), (2, 18)], GOLD, width=2.2)
        s.poly([(18, 7), (24, 18), (18, 14), (12, 18)], light(GOLD, 0.55), stroke=None)
    else:
        s.poly([(18, 3), (33, 18), (18, 33), (3, 18)], "#eef0f4", stroke="#8a94a6", width=2.2)


def badge(s, colour):
    s.rect(4, 4, ICON - 8, ICON - 8, light(colour, 0.55), r=18, width=2.4)
    s.rect(10, 10, ICON - 20, ICON - 20, light(colour, 0.3), r=14, stroke=None)


def glyph(kind, colour):
    """The symbol drawn on a row's badge, by what the row improves."""
    def tray(s):
        s.rect(20, 52, 56, 10, dark(colour, 0.1), r=4)
        for x in (26, 42, 58):
            s.rect(x, 34, 12, 18, "white", r=3, width=1.6)

    def speed(s):
        s.path("M24 62 L48 26 L52 42 L72 34 L48 70 L44 54 Z", GOLD, width=2)

    def bed(s):
        s.rect(18, 44, 60, 16, "white", r=4, width=2)
        s.rect(18, 36, 14, 12, light(colour, 0.6), r=4, width=1.6)
        s.line(20, 60, 20, 70, width=3)
        s.line(76, 60, 76, 70, width=3)

    def chair(s):
        s.rect(30, 30, 36, 26, colour, r=6, width=2)
        s.rect(26, 54, 44, 10, dark(colour, 0.1), r=4, width=2)
        s.line(30, 64, 30, 74, width=3)
        s.line(66, 64, 66, 74, width=3)

    def heart(s):
        s.path("M48 72 C20 52 22 30 36 30 C42 30 46 34 48 38 C50 34 54 30 60 30 C74 30 76 52 48 72 Z", "#ff6f91",
               width=2)

    def gear(s):
        s.circle(48, 48, 18, "white", width=2.4)
        s.circle(48, 48, 7, colour, width=2)
        for dx, dy in ((0, -24), (0, 24), (-24, 0), (24, 0)):
            s.rect(48 + dx - 5, 48 + dy - 5, 10, 10, "white", r=2, width=1.6)

    def device(s):
        s.rect(24, 26, 48, 40, "white", r=6, width=2)
        s.rect(30, 32, 36, 18, light(colour, 0.4), r=3, width=1.4)
        s.circle(62, 58, 4, colour, width=1.2)

    def coin(s):
        s.circle(48, 48, 22, GOLD, width=2.4)
        s.text(48, 57, "$", 26, fill=dark(GOLD, 0.4))

    return {"tray": tray, "speed": speed, "bed": bed, "chair": chair, "heart": heart, "gear": gear,
            "device": device, "coin": coin}[kind]


def icon(colour, kind, number=None):
    def draw(s):
        badge(s, colour)
        glyph(kind, colour)(s)
        if number is not None:
            s.circle(76, 20, 12, "white", width=1.6)
            s.text(76, 25, str(number), 14)
    return draw


def row_icons(h):
    """(icon name, colour, glyph, small number) of every row of hospital h's table that shows an icon."""
    with open(os.path.join(DATA, "table_upgrade_%d.json" % h), encoding="utf-8") as f:
        table = json.load(f)
    out = {}
    for row in table["Device"]:
        name = row["IconName"]
        if name == "Beds":
            out[name] = ("#8fb8e8", "bed", None)
        else:
            out[name] = ("#7fc4a8", "device", int(name[len("Device"):]))
    for row in table["Revenue"]:
        out.setdefault(row["IconName"], ("#f0c266", "coin", None))
    for row in table["Patience"]:
        out[row["IconName"]] = ("#c9a6e8", "chair", None) if row["ID"] == 1 else ("#f7a8c0", "heart", row["ID"])
    for row in table["AutoDevice"]:
        out[row["IconName"]] = ("#9ad0e8", "gear", row["ID"])
    return out, table


def doctor_card(kind):
    c = SICK_COLORS[kind]

    def draw(s):
        s.rect(2, 2, 156, 196, light(c, 0.6), r=16, width=2.4)
        s.rect(10, 150, 140, 40, light(c, 0.25), r=10, stroke=None)
        for gender, x in (("boy", 22), ("girl", 88)):
            s.group("translate(%d 30)" % x)
            draw_person(doctor_look(gender, kind), "stand")(s)
            s.end()
    return draw


def icon_ranks(table, name):
    """The ranks appended to an icon name: [None] when no row changes its icon with the rank."""
    source = [r for group in table.values() for r in group if r["IconName"] == name]
    if any(r["ChangeIcon"] == 1 for r in source):
        return range(1, max(r["MaxRank"] for r in source) + 1)
    return [None]


def add(sheet, catalogue):
    marks = {}
    for m in range(1, 5):
        for k in range(1, m + 1):
            marks["%d/%d" % (m, k)] = [
                sheet.add("Res1/Rank/upgrade_%d_%d" % (m, k), 36, 36, "upgrade row rank mark %d of %d, bought" % (k, m),
                          lambda s: mark(s, True)),
                sheet.add("Res1/Rank/upgrade_none_%d_%d" % (m, k), 36, 36,
                          "upgrade row rank mark %d of %d, not bought" % (k, m), lambda s: mark(s, False))]
    catalogue["UpgradeItemBase.imgRank"] = marks
    icons = {}
    for h in (1, 2, 3):
        rows, table = row_icons(h)
        for name, (colour, kind, number) in sorted(rows.items()):
            for r in icon_ranks(table, name):
                full = "Res%d/Upgrade/%s%s" % (h, name, "" if r is None else r)
                icons[full] = sheet.add(full, ICON, ICON, "hospital %d upgrade row icon %s%s" % (
                    h, name, "" if r is None else " at rank %d" % r), icon(light(colour, 0.1 * (r or 0)), kind, number))
    # Hospitals 4 to 7 come in bundles whose rows name their icons bare, so one image per name serves all four.
    for h in (4, 5, 6, 7):
        rows, table = row_icons(h)
        for name, (colour, kind, number) in sorted(rows.items()):
            for r in icon_ranks(table, name):
                full = name + ("" if r is None else str(r))
                if full not in icons:
                    icons[full] = sheet.add(full, ICON, ICON, "bundled hospitals' upgrade row icon %s%s" % (
                        name, "" if r is None else " at rank %d" % r), icon(light(colour, 0.1 * (r or 0)), kind, number))
    for name, kind in (("NurseTray", "tray"), ("NurseSpeed", "speed")):
        icons["Res1/Upgrade/" + name] = sheet.add("Res1/Upgrade/" + name, ICON, ICON, "nurse upgrade row icon " + name,
                                                  icon("#f7a8c0", kind))
    catalogue["UpgradeItemBase.imgItemIcon"] = icons
    cards = {}
    for h in range(1, 8):
        for kind in range(1, 6):
            cards["%d/%d" % (h, kind)] = sheet.add(
                "Res%d/Item/ChooseDoctor_%d" % (h, kind), 160, 200,
                "hospital %d doctor choice card of specialty %d (%s)" % (h, kind, SICK_NAMES[kind]), doctor_card(kind))
    catalogue["UIChooseDoctor.img_DoctorSetSick"] = cards
    for kind in range(1, 6):
        sheet.add("Res1/Item/RankDoctor_%d" % kind, 64, 64, "doctor row rank plate, specialty %d" % kind,
                  lambda s, c=SICK_COLORS[kind]: (s.circle(32, 32, 28, light(c, 0.3), width=2.4),
                                                  s.circle(32, 32, 20, light(c, 0.7), stroke=None)))
        colour = SICK_NAMES[kind]
        sheet.add("Ui_upgrade_doctor_" + colour, 400, 140, "doctor row background, %s" % colour,
                  lambda s, c=SICK_COLORS[kind]: s.rect(2, 2, 396, 136, light(c, 0.75), r=18, width=2.4))
    sheet.add("Ui_upgrade_doctor_card", 220, 330, "doctor choice card", lambda s: s.rect(2, 2, 216, 326, "#fdf8ec", r=18,
                                                                                       width=2.4))
    for name, colour in (("Ui_choose_frame_on", GOLD), ("Ui_choose_frame_off", GREY)):
        sheet.add(name, 300, 420, "doctor choice gender frame, %s" % ("chosen" if colour == GOLD else "not chosen"),
                  lambda s, c=colour: s.rect(4, 4, 292, 412, light(c, 0.8), r=24, stroke=c, width=6))
    add_screen(sheet)
    sheet.add("Res1/Rank/arrow", 24, 24, "upgrade row arrow between the current and the next value",
              lambda s: s.poly([(4, 8), (14, 8), (14, 3), (22, 12), (14, 21), (14, 16), (4, 16)], BLUE, width=1.4))


# --- the upgrade screen ---

TAB_W, TAB_H = 260, 84
ON, OFF = "#f6b73c", "#4d8ad9"


def tab(colour, shape):
    """A tab button: 0 rounded on the left, 1 square, 2 rounded on the right."""
    def draw(s):
        left, right = (26 if shape == 0 else 6), (26 if shape == 2 else 6)
        r = max(left, right)
        s.rect(2, 2, TAB_W - 4, TAB_H - 4, colour, r=r if shape != 1 else 6, width=2.4)
        s.rect(8, 8, TAB_W - 16, TAB_H / 2 - 8, light(colour, 0.25), r=max(4, r - 8), stroke=None)
    return draw


def difficulty_plate(ring, inner):
    def draw(s):
        s.circle(36, 36, 32, ring, width=2.4)
        s.circle(36, 36, 24, inner, stroke=None)
    return draw


def glow(s):
    for r, o in ((46, 0.25), (40, 0.45), (34, 0.7)):
        s.circle(48, 48, r, "white", stroke=None, opacity=o)


def boost(kind):
    """The four ad boosts: nurse speed, doctor speed, patience, coins."""
    colour = {1: "#f39aa6", 2: "#7cc7ee", 3: "#c59be8", 4: "#f5c542"}[kind]

    def draw(s):
        s.rect(4, 4, 132, 132, light(colour, 0.5), r=24, width=2.4)
        s.rect(12, 12, 116, 60, light(colour, 0.75), r=18, stroke=None)
        if kind == 1:
            s.path("M40 104 L70 40 L74 66 L100 56 L70 116 L66 88 Z", GOLD, width=2)
        elif kind == 2:
            s.circle(70, 74, 34, "white", width=2.4)
            s.line(70, 74, 70, 52, width=3)
            s.line(70, 74, 88, 82, width=3)
        elif kind == 3:
            s.path("M70 112 C30 84 34 50 54 50 C62 50 68 56 70 62 C72 56 78 50 86 50 C106 50 110 84 70 112 Z",
                   "#ff6f91", width=2)
        else:
            s.circle(70, 74, 32, GOLD, width=2.4)
            s.text(70, 86, "$", 36, fill=dark(GOLD, 0.4))
        s.rect(88, 96, 44, 36, "#3fb5a8", r=10, width=1.6)
        s.poly([(102, 104), (102, 124), (120, 114)], "white", stroke=None)
    return draw


def arrow(direction):
    def draw(s):
        s.circle(48, 48, 44, GOLD, width=2.4)
        pts = [(60, 24), (30, 48), (60, 72)] if direction < 0 else [(36, 24), (66, 48), (36, 72)]
        s.poly(pts, "white", width=2)
    return draw


def add_screen(sheet):
    for shape in range(3):
        sheet.add("Ui_upgrade_tab_on_%d" % shape, TAB_W, TAB_H, "upgrade screen tab, chosen, shape %d" % shape,
                  tab(ON, shape))
        sheet.add("Ui_upgrade_tab_off_%d" % shape, TAB_W, TAB_H, "upgrade screen tab, idle, shape %d" % shape,
                  tab(OFF, shape))
    sheet.add("Ui_upgrade_bg_number_difficulty1", 72, 72, "difficulty number plate, doctors meet it",
              difficulty_plate("#28affb", "#ffffff"))
    sheet.add("Ui_upgrade_bg_number_difficulty2", 72, 72, "difficulty number plate, a doctor is below it",
              difficulty_plate("#ff3d3c", "#c42b2a"))
    sheet.add("Ui_upgrade_difficulty_glow", 96, 96, "glow behind the difficulty number, tinted by its state", glow)
    for kind in range(1, 5):
        sheet.add("Ui_upgrade_ads_boost_%d" % kind, 140, 140, "upgrade screen ad boost %d" % kind, boost(kind))
    sheet.add("Ui_upgrade_arrow_left", 96, 96, "arrow towards a recommendation to the left", arrow(-1))
    sheet.add("Ui_upgrade_arrow_right", 96, 96, "arrow towards a recommendation to the right", arrow(1))
    sheet.add("Ui_upgrade_btn_watch_off", 300, 100, "used-up watch-an-ad button",
              lambda s: s.rect(2, 2, 296, 96, "#b8bcc6", r=24, width=2.4))
