"""The wardrobe's nurse rig: one uniform look per body item and the two figures that wear them.

The figure draws the picture of its first slot with a sprite, so the body slot comes first and carries the
uniform; head, bangs, hair, shoes, accessory and tray follow with part pictures of their own, each placed
on her picture by its rig rectangle.
"""

import people

ITEMS = 12
# Uniform colours per body item (shirt, pants, dress); item 0 is the nurse's own look.
UNIFORMS = [None,
            ("#8fc8f0", "#8fc8f0", True), ("#9fdca0", "#4f8f5a", False), ("#f4d35e", "#f4d35e", True),
            ("#c6a4f0", "#5b3f8f", False), ("#ffffff", "#ffffff", True), ("#f39a3c", "#3b3551", False),
            ("#e4574f", "#e4574f", True), ("#3fb5a8", "#34508f", False), ("#f7c6d9", "#b24a7a", True),
            ("#2f3d6b", "#2f3d6b", True), ("#b8e0d2", "#6a8f85", False)]
SLOTS = ["body", "head", "bangs", "hair", "leg", "accessory", "tray"]
LISTS = {"head": "Head/Head_%d", "bangs": "Bangs/Bangs_%d", "hair": "Hair/Hair_%d", "body": "Body/Body_%d",
         "leg": "Leg/Leg_%d", "accessory": "Accessory/Accessory_%d"}
TRAYS = ["Khay/KhayLv%d" % n for n in range(1, 6)]
POPUP_ANIMS = ["Idle", "Happy", "Idle_popup", "lose-idle", "pose1", "pose2", "pose1-idle", "Win", "Win-loop"]


# Colours per item for the parts drawn on their own (the wardrobe rig's part pictures).
PART_COLORS = ["#7a4a2a", "#3b2a20", "#d9a441", "#c9c9c9", "#b2432f", "#f7a8c0", "#8fc8f0", "#9fdca0",
               "#c6a4f0", "#f39a3c", "#3fb5a8", "#2f3d6b"]


def part_base(slot, k):
    return "Sprites/Fashion/Parts/%s_%s" % (slot, k)


def draw_part(slot, k):
    c = PART_COLORS[k % len(PART_COLORS)] if isinstance(k, int) else "#f4f4ff"

    def draw(s):
        if slot == "head":
            s.path("M8 34 A16 16 0 0 1 40 34 Z", c)
            s.rect(14, 12, 20, 8, "white", r=2)
        elif slot == "bangs":
            s.path("M8 20 Q24 4 40 20 Q32 30 24 22 Q16 30 8 20 Z", c)
        elif slot == "hair":  # locks at both sides of the face, which stays in view
            s.ellipse(7, 26, 6, 16, c)
            s.ellipse(41, 26, 6, 16, c)
            s.rect(4, 6, 40, 8, c, r=4)
        elif slot == "leg":
            s.rect(6, 30, 16, 10, c, r=4)
            s.rect(26, 30, 16, 10, c, r=4)
        elif slot == "accessory":
            s.circle(24, 24, 12, c)
            s.circle(24, 24, 5, "white")
        else:  # the tray: one cup per level
            s.rect(4, 30, 40, 8, "#c9c9c9", r=3)
            for n in range(int(k)):
                s.rect(7 + n * 8, 20, 6, 10, "white", r=1)
    return draw


def body_base(k, own_first=False):
    """The level nurse wears her own picture as item 0; the menu model draws a copy of it, so a level's
    draw list holds one nurse picture however many models stand parked."""
    return "Sprites/Nurse/nurse" if k == 0 and not own_first else "Sprites/Fashion/Nurse/body%d" % k


def add(sheet, catalogue):
    for k in range(ITEMS):
        look = people.NURSE_LOOK
        if UNIFORMS[k]:
            shirt, pants, dress = UNIFORMS[k]
            look = dict(people.NURSE_LOOK, shirt=shirt, pants=pants, dress=dress)
        for pose in people.STAFF_POSES:
            sheet.add("%s/%s" % (body_base(k, own_first=True), pose), people.W, people.H,
                      "the nurse in wardrobe uniform %d: %s" % (k, people.POSE_MEANING[pose]),
                      people.draw_person(look, pose))
    parts = [(slot, k) for slot in ("head", "bangs", "hair", "leg", "accessory") for k in list(range(ITEMS)) + ["base"]]
    parts += [("tray", n) for n in range(1, 6)]
    for slot, k in parts:
        sheet.add(part_base(slot, k) + "/stand", 48, 48, "wardrobe rig part %s %s" % (slot, k), draw_part(slot, k))
    catalogue["Sprites/Fashion/Parts"] = "the rig's part pictures (the figure draws its body slot's uniform)"
    catalogue["Sprites/Fashion/Nurse"] = "the nurse's uniform per wardrobe body item (the level nurse's item 0 is Sprites/Nurse/nurse)"


# Where each later slot's picture sits on the 50x90 standing nurse: fractions of the picture from its
# top-left corner (the figure draws them over her in slot order).
PLACES = {"head": (0.22, 0.0, 0.56, 0.16), "bangs": (0.28, 0.06, 0.44, 0.12), "hair": (0.16, 0.04, 0.68, 0.3),
          "leg": (0.2, 0.86, 0.6, 0.14), "accessory": (0.56, 0.34, 0.2, 0.11), "tray": (0.6, 0.42, 0.4, 0.22)}


def skin(name, attachments):
    return {"name": name, "attachments": {slot: {slot: a} for slot, a in attachments.items()}}


def rig(name, anims, own_first=False):
    skins = [skin("default", {"body": {"sprite": body_base(0, own_first)}}),
             skin("Skin/Full", {s: ({"sprite": body_base(0, own_first)} if s == "body" else
                                    {"name": s + "_base", "sprite": part_base(s, "base")})
                                for s in SLOTS if s != "tray"})]
    for slot, pattern in LISTS.items():
        for k in range(ITEMS):
            a = {"sprite": body_base(k, own_first)} if slot == "body" else {"name": "%s_%d" % (slot, k),
                                                                 "sprite": part_base(slot, k)}
            skins.append(skin(pattern % k, {slot: a}))
    for n, tray in enumerate(TRAYS, 1):
        skins.append(skin(tray, {"tray": {"name": "tray_%d" % n, "sprite": part_base("tray", n)}}))
    return {"name": name, "size": [0.5, 0.9], "bones": ["root", "body"],
            "slots": [dict({"name": s, "bone": "body", "attachment": s}, **({"rect": list(PLACES[s])} if s in PLACES else {}))
                      for s in SLOTS],
            "skins": skins,
            "animations": {a: {"duration": 0.8 if "walk" in a.lower() else 1.0} for a in anims}}


def figures():
    return {"Figures/Nurse": rig("Nurse", people.NURSE_ANIMS),
            "Figures/McFashions": rig("McFashions", POPUP_ANIMS, own_first=True)}


def name_table():
    return {str(k): {"ID": k, "Accessory": LISTS["accessory"] % k, "Bangs": LISTS["bangs"] % k,
                     "Body": LISTS["body"] % k, "Hair": LISTS["hair"] % k, "Head": LISTS["head"] % k,
                     "Leg": LISTS["leg"] % k} for k in range(ITEMS)}
