"""Patients, doctors, the nurse and the other staff: one person drawer, looks as small dicts, poses by name.

A figure's frames are "<base>/<pose>" sprites; engine/anim's figure picks them from the animation it
plays (see the manifest's "figures" notes). Standing art is 50x90 px (feet at the bottom), lying art
90x50 px (head to the left).
"""
from artlib import INK, SICK_COLORS, SICK_NAMES, dark, light

W, H = 50, 90

# Body templates of the six patient templates: (name, height scale, width scale, hair style, extra).
TEMPLATES = [
    ("man", 1.0, 1.0, "short", None),
    ("woman", 0.96, 0.92, "long", None),
    ("elder", 0.94, 1.0, "bald", "cane"),
    ("child", 0.74, 0.86, "short", "cap"),
    ("grandma", 0.9, 0.98, "bun", "glasses"),
    ("bigman", 1.0, 1.22, "short", "beard"),
]
SKIN_TONES = ["skin1", "skin2", "skin3", "skin4", "skin5"]
HAIRS = ["hair1", "hair2", "hair3", "hair5", "hair1", "hair2"]
SHIRTS = ["#e4574f", "#4d8ad9", "#56b870", "#f39a3c", "#9a6cd1", "#3fb5a8", "#f39aa6", "#f6cf4a",
          "#7cc7ee", "#a8714a"]
PANTS = ["#34508f", "#6d7080", "#a8714a", "#3b3551", "#56708f"]

PATIENT_POSES = ["stand", "stand_wait", "stand_angry", "stand_happy", "walk_1", "walk_2", "walkback_1",
                 "walkback_2", "sit", "sit_angry", "lie", "lie_angry"]
STAFF_POSES = ["stand", "walk_1", "walk_2", "walkback_1", "walkback_2", "work_1", "work_2", "stand_happy",
               "stand_angry"]
POSE_MEANING = {
    "stand": "standing, calm (green patience band, idle)",
    "stand_wait": "standing, impatient (yellow band)",
    "stand_angry": "standing, angry (red band; staff: losing)",
    "stand_happy": "cheering (discharged, win)",
    "walk_1": "walking sideways, frame 1 (faces right; mirrored for left)",
    "walk_2": "walking sideways, frame 2",
    "walkback_1": "walking away from the viewer, frame 1 (up and out)",
    "walkback_2": "walking away from the viewer, frame 2",
    "sit": "seated on a waiting chair or robot",
    "sit_angry": "seated, angry",
    "lie": "lying in bed (90x50, head left)",
    "lie_angry": "lying in bed, angry",
    "work_1": "working at a bed or device, frame 1",
    "work_2": "working at a bed or device, frame 2",
}


def patient_look(skin_index):
    """Skin k (1..45) uses template (k-1) % 6, as the patient-id table pairs them; colours vary by k."""
    t = (skin_index - 1) % 6
    name, hs, ws, hair, extra = TEMPLATES[t]
    k = skin_index - 1
    return {
        "template": t, "kind": name, "hs": hs, "ws": ws, "hair": hair, "extra": extra,
        "skin": SKIN_TONES[(k // 6 + t) % len(SKIN_TONES)],
        "haircolor": "hair4" if name in ("elder", "grandma") else HAIRS[(k // 6 + t * 2) % len(HAIRS)],
        "shirt": SHIRTS[(k * 3 + t) % len(SHIRTS)], "pants": PANTS[(k + t) % len(PANTS)],
        "coat": None, "shoes": "ink",
    }


def doctor_look(gender, kind):
    return {"template": -1, "kind": "doctor", "hs": 1.04 if gender == "boy" else 0.98,
            "ws": 1.0 if gender == "boy" else 0.92, "hair": "short" if gender == "boy" else "ponytail",
            "extra": "stethoscope", "skin": "skin1" if kind % 2 else "skin2",
            "haircolor": "hair1" if gender == "boy" else "hair2", "shirt": SICK_COLORS[kind],
            "pants": SICK_COLORS[kind], "coat": "white", "shoes": "ink"}


NURSE_LOOK = {"template": -1, "kind": "nurse", "hs": 1.0, "ws": 0.94, "hair": "nursecap", "extra": None,
              "skin": "skin1", "haircolor": "hair2", "shirt": "#f7a8c0", "pants": "#f7a8c0", "coat": None,
              "shoes": "white", "dress": True}
PHARMACIST_LOOK = {"template": -1, "kind": "pharmacist", "hs": 0.98, "ws": 0.94, "hair": "bun", "extra": "glasses",
                   "skin": "skin2", "haircolor": "hair1", "shirt": "#3fb5a8", "pants": "#34508f", "coat": "white",
                   "shoes": "ink"}
SHOPKEEPER_LOOK = {"template": -1, "kind": "shopkeeper", "hs": 1.0, "ws": 1.05, "hair": "short", "extra": "apron",
                   "skin": "skin3", "haircolor": "hair1", "shirt": "#f39a3c", "pants": "#3b3551", "coat": None,
                   "shoes": "ink"}


def _face(s, cx, cy, r, mood, look):
    if mood == "back":
        return
    ex = r * 0.38
    if mood == "angry":
        s.line(cx - ex - 3, cy - 4, cx - ex + 2, cy - 2, width=1.6)
        s.line(cx + ex + 3, cy - 4, cx + ex - 2, cy - 2, width=1.6)
    s.circle(cx - ex, cy, 1.4, "ink", stroke=None)
    s.circle(cx + ex, cy, 1.4, "ink", stroke=None)
    if look.get("extra") == "glasses":
        s.circle(cx - ex, cy, 3, None, width=1.2)
        s.circle(cx + ex, cy, 3, None, width=1.2)
    my = cy + r * 0.45
    if mood == "happy":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (cx - 4, my - 1, cx, my + 5, cx + 4, my - 1), "#ffffff",
               width=1.2)
    elif mood == "angry":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - 4, my + 2, cx, my - 2, cx + 4, my + 2), None, width=1.4)
    elif mood == "wait":
        s.line(cx - 3, my + 1, cx + 3, my + 1, width=1.4)
    else:
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - 3.5, my, cx, my + 3, cx + 3.5, my), None, width=1.4)
    s.circle(cx - r * 0.62, cy + r * 0.3, 1.8, "#f39aa6", stroke=None, opacity=0.7)
    s.circle(cx + r * 0.62, cy + r * 0.3, 1.8, "#f39aa6", stroke=None, opacity=0.7)


def _hair(s, cx, cy, r, look, back, front):
    c = look["haircolor"]
    style = look["hair"]
    if style == "bald":
        if front:
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - r, cy, cx - r * 1.05, cy - r * 0.5, cx - r * 0.6,
                                                       cy - r * 0.55), c, width=1.2)
        return
    if not front:
        if style in ("long",):
            s.rect(cx - r * 1.05, cy - r * 0.3, r * 2.1, r * 1.9, c, r=r * 0.6)
        if style == "ponytail":
            s.ellipse(cx + r * 0.95, cy + r * 0.35, r * 0.35, r * 0.8, c)
        if style == "bun":
            s.circle(cx, cy - r * 1.05, r * 0.45, c)
        return
    if back:
        s.path("M%.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx - r * 0.9, cy + r * 0.45, r, r, cx + r * 0.9, cy + r * 0.45, cx, cy + r * 0.8, cx - r * 0.9,
            cy + r * 0.45), c)
        return
    if style == "nursecap":
        s.path("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx - r, cy, r, r, cx + r, cy, cx, cy - r * 0.5, cx - r, cy), c)
        s.rect(cx - r * 0.75, cy - r * 1.45, r * 1.5, r * 0.6, "white", r=1.5)
        s.rect(cx - 1.2, cy - r * 1.38, 2.4, r * 0.46, "red", stroke=None)
        s.rect(cx - r * 0.22, cy - r * 1.22, r * 0.44, 2.4, "red", stroke=None)
        return
    s.path("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        cx - r, cy + 1, r, r, cx + r, cy + 1, cx + r * 0.2, cy - r * 0.55, cx - r, cy + 1), c)
    if look.get("extra") == "cap":
        s.path("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" % (cx - r * 0.97, cy - r * 0.3, r, r * 0.95, cx + r * 0.97,
                                                            cy - r * 0.3), "#e4574f")
        s.rect(cx, cy - r * 0.3 - 2.5, r * 1.3, 3, "#e4574f", r=1.5)


def _head(s, cx, cy, r, look, mood):
    back = mood == "back"
    _hair(s, cx, cy, r, look, back, front=False)
    s.circle(cx, cy, r, look["skin"])
    if mood == "angry":
        s.circle(cx, cy, r, "#f10600", stroke=None, opacity=0.22)
    _hair(s, cx, cy, r, look, back, front=True)
    if back and look["hair"] == "bald":
        s.path("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f" % (cx - r, cy + 2, r, r, cx + r, cy + 2), "haircolor"
               if False else look["haircolor"], width=1.2)
    _face(s, cx, cy, r, mood, look)
    if look.get("extra") == "beard" and not back:
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - r * 0.8, cy + r * 0.35, cx, cy + r * 1.5, cx + r * 0.8,
                                                    cy + r * 0.35), look["haircolor"], width=1.2)
        _face(s, cx, cy, r, mood, {"extra": None})


def _arm(s, x, y, length, angle_dx, look, sleeve):
    s.line(x, y, x + angle_dx, y + length, stroke=INK, width=6.4)
    s.line(x, y, x + angle_dx, y + length, stroke=sleeve, width=4.2)
    s.circle(x + angle_dx, y + length, 2.6, look["skin"], width=1.4)


def _leg(s, x, y, length, dx, look):
    s.line(x, y, x + dx, y + length, stroke=INK, width=7.2)
    s.line(x, y, x + dx, y + length, stroke=look["pants"], width=5)
    s.ellipse(x + dx + 1.5, y + length + 1, 4, 2.4, look["shoes"], width=1.4)


def standing(s, look, pose):
    """Draws a person on a 50x90 canvas, feet on the bottom edge."""
    hs, ws = look["hs"], look["ws"]
    s.ellipse(25, 87, 15 * ws, 2.8, "shadow", stroke=None, opacity=0.25)
    top = 90 - 88 * hs
    r = 12.5 * (1.04 if look["kind"] == "child" else 1)
    head_cy = top + r + 2
    body_top, body_bot = head_cy + r - 2, top + 60 * hs
    hip = body_bot
    leg_len = 84 - hip + 1
    bw = 21 * ws
    mood = {"stand_wait": "wait", "stand_angry": "angry", "stand_happy": "happy", "sit_angry": "angry"}.get(
        pose, "back" if pose.startswith("walkback") else "calm")
    seated = pose.startswith("sit")
    walking = pose.startswith("walk")
    frame = 2 if pose.endswith("_2") else 1
    coat = look.get("coat")
    sleeve = "white" if coat else look["shirt"]
    # legs first, body over them
    if seated:
        s.rect(25 - bw / 2, hip - 4, bw + 10, 8, look["pants"], r=4)
        _leg(s, 25 + bw / 2 + 4, hip, leg_len - 6, 0, look)
        _leg(s, 25 + bw / 2 - 2, hip, leg_len - 6, -1, look)
    else:
        spread = (5 if frame == 1 else -5) if walking else 0
        _leg(s, 25 - bw / 4, hip - 2, leg_len, -spread * 0.6 - 1, look)
        _leg(s, 25 + bw / 4, hip - 2, leg_len, spread * 0.6 + 1, look)
    swing = (7 if frame == 1 else -7) if walking else 0
    if pose == "stand_happy":
        _arm(s, 25 - bw / 2 + 1, body_top + 4, -16, -7, look, sleeve)
        _arm(s, 25 + bw / 2 - 1, body_top + 4, -16, 7, look, sleeve)
    elif pose.startswith("work"):
        reach = 9 if frame == 1 else 4
        _arm(s, 25 + bw / 2 - 2, body_top + 5, 8, reach + 3, look, sleeve)
    else:
        _arm(s, 25 - bw / 2 + 1, body_top + 4, 17, -2 + swing * 0.5, look, sleeve)
    # torso
    if look.get("dress"):
        s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            25 - bw / 2 + 2, body_top, 25 + bw / 2 - 2, body_top, 25 + bw / 2 + 3, hip + 6, 25 - bw / 2 - 3,
            hip + 6), look["shirt"])
        s.rect(25 - bw / 2 + 2, body_top + 12, bw - 4, 4, "white", stroke=None)
        s.rect(25 - 4, body_top + 3, 8, 8, "white", r=1.5, width=1.2)
        s.rect(25 - 1, body_top + 4.5, 2, 5, "red", stroke=None)
        s.rect(25 - 2.5, body_top + 6, 5, 2, "red", stroke=None)
    else:
        s.rect(25 - bw / 2, body_top, bw, hip - body_top + 2, look["shirt"], r=6)
        s.rect(25 - bw / 2 + 2, hip - 6, bw - 4, 4, dark(look["shirt"], 0.18), stroke=None)
        if coat:
            s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
                25 - bw / 2 - 1, body_top + 2, 25 - 3, body_top, 25 - 3, hip + 8, 25 - bw / 2 - 2, hip + 8,
                25 - bw / 2 - 1, body_top + 2), coat)
            s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
                25 + bw / 2 + 1, body_top + 2, 25 + 3, body_top, 25 + 3, hip + 8, 25 + bw / 2 + 2, hip + 8,
                25 + bw / 2 + 1, body_top + 2), coat)
        if look.get("extra") == "apron" and mood != "back":
            s.rect(25 - bw / 2 + 3, body_top + 8, bw - 6, hip - body_top, "cream", r=2)
    if look.get("extra") == "stethoscope" and mood != "back":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (25 - 5, body_top + 1, 25, body_top + 14, 25 + 5,
                                                    body_top + 1), None, stroke="darkgrey", width=1.6)
        s.circle(25 + 1, body_top + 13, 2.2, "steel", width=1.2)
    if pose != "stand_happy":
        if pose.startswith("work"):
            _arm(s, 25 - bw / 2 + 3, body_top + 5, 8, 12 if frame == 2 else 7, look, sleeve)
        else:
            _arm(s, 25 + bw / 2 - 1, body_top + 4, 17, 2 - swing * 0.5, look, sleeve)
    if look.get("extra") == "cane" and not walking and not seated:
        s.line(25 + bw / 2 + 4, body_top + 20, 25 + bw / 2 + 6, 86, stroke="brown", width=2.4)
    _head(s, 25, head_cy, r, look, mood)
    if mood == "wait":
        s.path("M40 %.1f q3 5 0 7 q-3 -2 0 -7 Z" % (head_cy - 8), "sky", width=1.2)
    if mood == "angry":
        for dx in (-8, 8):
            s.path("M%.1f %.1f l-3 -3 l4 0 l-2 -3" % (25 + dx * 1.9, head_cy - r + 6), None, stroke="red", width=1.6)


def lying(s, look, pose):
    """A person in bed, 90x50 canvas centred on the bed's middle, head to the left: the head on the
    pillow and the shoulders and hands at the edge of the bed's own blanket, which covers the rest."""
    angry = pose.endswith("angry")
    s.rect(20, 17, 14, 18, look["shirt"], r=6)
    for x in (38, 50):
        s.ellipse(x, 19, 3.6, 3, look["skin"], width=1.2)
    s.group("rotate(-90 14 24)")
    _head(s, 14, 24, 9, look, "angry" if angry else "calm")
    s.end()
    if angry:
        s.path("M6 8 l-3 -4 l4 0 l-2 -4", None, stroke="red", width=1.6)


def draw_person(look, pose):
    def draw(s):
        if pose.startswith("lie"):
            lying(s, look, pose)
        else:
            standing(s, look, pose)
    return draw


def add_people(sheet):
    bases = {}
    for k in range(1, 46):
        look = patient_look(k)
        base = "Sprites/Patients/skin%d" % k
        bases["skin%d" % k] = base
        for pose in PATIENT_POSES:
            w, h = (90, 50) if pose.startswith("lie") else (W, H)
            sheet.add("%s/%s" % (base, pose), w, h, "patient look skin%d (template %d, %s): %s" % (
                k, look["template"], look["kind"], POSE_MEANING[pose]), draw_person(look, pose))
    for gender in ("boy", "girl"):
        for kind in range(1, 6):
            look = doctor_look(gender, kind)
            skin = "%s-%s" % (gender, SICK_NAMES[kind])
            base = "Sprites/Doctors/" + skin
            for pose in STAFF_POSES:
                sheet.add("%s/%s" % (base, pose), W, H, "doctor %s, kind %d: %s" % (
                    skin, kind, POSE_MEANING[pose]), draw_person(look, pose))
    for base, look, what in (("Sprites/Nurse/nurse", NURSE_LOOK, "the nurse"),
                             ("Sprites/Staff/pharmacist", PHARMACIST_LOOK, "the drugstore's pharmacist"),
                             ("Sprites/Staff/shopkeeper", SHOPKEEPER_LOOK, "the medicine shop's keeper")):
        for pose in STAFF_POSES:
            sheet.add("%s/%s" % (base, pose), W, H, "%s: %s" % (what, POSE_MEANING[pose]),
                      draw_person(look, pose))
    return bases


# Which animation names each figure plays (for the skeleton data the tool writes).
PATIENT_ANIMS = ["lay", "laywaiting", "layangry", "order2", "waiting2", "angry2", "sit", "sitwaiting", "sitangry",
                 "walkUp", "walkOut", "walkLeft", "walkRight", "order4", "happy", "idlehappy", "Layhappy",
                 "Sithappy", "order"]
DOCTOR_ANIMS = ["idleLeft", "idleRight", "walkDown", "walkLeft", "walkRight", "walkUp", "workLeft", "workRight",
                "lose2", "win", "idle- popup"]
NURSE_ANIMS = ["clean", "clean2", "clean3", "clean4", "OhNo", "WalkLeft", "WalkOut", "WalkRight", "WalkUp", "idle",
               "win", "trash1", "trash2", "hi", "vendingMachine", "vendingMachine2"] + [
                   "aniServerHos%d" % i for i in range(1, 8)]
PHARMACIST_ANIMS = ["WalkDown", "WalkLeft", "WalkRight", "WalkUP", "WorkLeft", "WorkRight", "Lose", "IdleLeft",
                    "IdleRight"]
SHOPKEEPER_ANIMS = ["Idle", "Work"]


def figure(name, size, skins, anims, default_skin):
    return {
        "name": name, "size": size,
        "bones": ["root", "body"],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": skins[default_skin]}}}}] + [
            {"name": skin, "attachments": {"body": {"body": {"sprite": base}}}} for skin, base in skins.items()],
        "animations": {a: {"duration": 0.8 if "walk" in a.lower() else 1.0} for a in anims},
    }


def figures(patient_bases):
    out = {}
    for t in range(6):
        skins = {s: b for s, b in patient_bases.items() if (int(s[4:]) - 1) % 6 == t}
        out["Figures/Patient%d" % t] = figure("Patient%d" % t, [0.5, 0.9], skins, PATIENT_ANIMS,
                                              "skin%d" % (t + 1))
    doctor_skins = {"%s-%s" % (g, c): "Sprites/Doctors/%s-%s" % (g, c) for g in ("boy", "girl")
                    for c in SICK_NAMES.values()}
    out["Figures/Doctor"] = figure("Doctor", [0.5, 0.9], doctor_skins, DOCTOR_ANIMS, "boy-purple")
    out["Figures/Nurse"] = figure("Nurse", [0.5, 0.9], {"nurse": "Sprites/Nurse/nurse"}, NURSE_ANIMS, "nurse")
    out["Figures/Pharmacist"] = figure("Pharmacist", [0.5, 0.9], {"pharmacist": "Sprites/Staff/pharmacist"},
                                       PHARMACIST_ANIMS, "pharmacist")
    out["Figures/Shopkeeper"] = figure("Shopkeeper", [0.5, 0.9], {"shopkeeper": "Sprites/Staff/shopkeeper"},
                                       SHOPKEEPER_ANIMS, "shopkeeper")
    return out
