"""The patient's bubble: the small world-space canvas above a patient's head that `CusOrder` drives, with
its six parts (sickness, doctor, service order, check-up order, coin label, discharge label), the
buttons, images and texts each part needs, and the sprite lists the bubble and the beds read from the
patient spawner and the doctor controller. Sprite names come from the art tool's catalogue, so a
list and the art it names have one source.

`dress(hospital)` takes a built hospital template and gives every patient template its bubble and the
controllers their sprite lists; layout.py calls it on each hospital it writes.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CATALOGUE = os.path.join(ROOT, "tools", "art", "manifest.json")

# One canvas unit is a hundredth of a world unit: the one-order bubble (80 x 104) stands about one
# world unit tall, some 60 pixels in the 1280 x 720 window.
CANVAS_SCALE = 0.01
# The canvas origin sits just above a standing patient's head (the patient's origin is at its feet);
# a patient lying on a bed is scaled to 0.8, which keeps the bubble clear of the bed.
ORIGIN = [0, 1.05, 0]
# Above every sprite of the hospital floor (their orders run 0..100), below the popups' layer.
SORTING_ORDER = 150
# The bubbles' bodies: the icon sits a little above the image's centre because of the tail.
BODY_Y = 80
ICON_Y = 4
# The order images are 56-pixel icons that the code scales by 1.3 or 1.5; the group that holds them
# shrinks them to fit the bubble bodies.
GROUP_SCALE = 0.78
GROUP_SPACING = 26
# Waiting patients stand one world unit apart in a column: the sickness part sits beside the head
# rather than over it, so it never covers the patient queued behind.
SICK_AT = [-58, -18]
SICK_SCALE = 0.8

TEXT_COLOR, TEXT_OUTLINE = "FFFFFF", "3B3551"
# The glows behind the sickness part while Freeze holds it, and behind the whole bubble.
GLOW_SPRITE = "Sprites/HUD/BoostGlow"
FREEZE_GLOW, BACK_GLOW = "7FDBFFB0", "FFFFFF60"
MIDDLE_CENTER = 4
FILLED, HORIZONTAL = 3, 0


def water_clips():
    """The drink request's two clips: a grey shake while the machine cannot serve, a pop when it does."""
    refused = {"name": "OrderBinhNcOff", "length": 0.4, "wrap": "Once", "events": [], "tracks": [
        {"path": "", "property": "color", "keys": [[0, [0.6, 0.6, 0.6, 1]], [0.4, [0.6, 0.6, 0.6, 1]]]},
        {"path": "", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.1, [0, 0, 12]], [0.2, [0, 0, -12]],
                                                      [0.3, [0, 0, 8]], [0.4, [0, 0, 0]]]}]}
    served = {"name": "OrderBinhNcStart", "length": 0.5, "wrap": "Once", "events": [], "tracks": [
        {"path": "", "property": "color", "keys": [[0, [1, 1, 1, 1]]]},
        {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.2, [1.3, 1.3, 1]], [0.5, [1, 1, 1]]]}]}
    return {"type": "ClipAnimation", "playAutomatically": False, "clips": [refused, served]}


def catalogue():
    with open(CATALOGUE, encoding="utf-8") as f:
        return json.load(f)["catalogue"]


def rect(size, at=(0, 0)):
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
            "sizeDelta": list(size), "anchoredPosition": list(at)}


def image(sprite, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    c.update(extra)
    return c


def node(name, size, at=(0, 0), components=(), children=(), active=True, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = [scale, scale, 1]
    n["components"] = [rect(size, at)] + list(components)
    if children:
        n["children"] = list(children)
    return n


def label(name, size, at, font):
    return node(name, size, at, [{"type": "Text", "text": "", "fontSize": font, "alignment": MIDDLE_CENTER,
                                  "color": TEXT_COLOR, "raycastTarget": False},
                                 {"type": "Outline", "effectColor": TEXT_OUTLINE, "effectDistance": [2, -2]}])


def order_group(name, prefix):
    """Three order images side by side, centred whatever number shows."""
    images = [node(f"Img{i}", (56, 56), components=[image(None)], active=False) for i in (1, 2, 3)]
    return node(name, (80, 120), (0, ICON_Y), [{"type": "HorizontalLayoutGroup", "spacing": GROUP_SPACING,
                                                 "childAlignment": MIDDLE_CENTER}],
                images, scale=GROUP_SCALE), [f"{prefix}/{name}/Img{i}" for i in (1, 2, 3)]


def coin_row(name, at, icon):
    """A coin label: its icon and the "+N" beside it."""
    return node(name, (150, 60), at, children=[
        node("Icon", (56, 56), (-38, 0), [image(icon)], scale=0.75),
        label("Text", (100, 50), (24, 0), 36)], active=False)


def patient_bubble(patient, art):
    """The "Bubble" child of a patient template at path `patient` (references resolve from the
    hospital's root)."""
    me = f"{patient}/Bubble"
    bubbles, doctors = art["ManagerHospital._SprBubble"], art["DoctorController._SpritesDoctor"]
    extras, bars = art["bubble extras"], art["bars"]
    sick_icon = art["sickness icons (hospital/sickness)"]["1/1"]

    # Part 0: the sickness with the patience bar under it, the smile marker and the weather icon.
    sick = node("Sick", (80, 104), SICK_AT, scale=SICK_SCALE, active=False, children=[
        node("Back", (80, 104), (0, BODY_Y), [image(bubbles[1])], children=[
            node("Icon", (56, 56), (0, ICON_Y + 12), [image(sick_icon)]),
            node("Bar", (64, 14), (0, ICON_Y - 28), [image(bars["background"])], children=[
                node("Fill", (64, 14), components=[image(bars["fill"], imageType=FILLED, fillMethod=HORIZONTAL,
                                                         fillAmount=1, color="74FF29")])]),
            node("Smile", (40, 40), (30, 42), [image(extras["smile_marker"])], active=False),
            node("Weather", (40, 40), (-30, 42), [image(extras["weather"])], active=False)])])
    sick_path = f"{me}/Parts/Sick/Back"

    # Part 1: the doctor the patient asks for; its button calls that doctor.
    doctor = node("Doctor", (80, 104), active=False, children=[
        node("Button", (80, 104), (0, BODY_Y), [image(bubbles[1], raycast=True),
                                               {"type": "Button", "transition": 2, "pressedScale": 0.92}],
             [node("Icon", (56, 56), (0, ICON_Y), [image(doctors[1])])])])

    # Part 2: the service order; the bubble's width follows the order (set by the code).
    group, service_images = order_group("GrOrder", f"{me}/Parts/Service/Bubble")
    service = node("Service", (80, 104), active=False, children=[
        node("Bubble", (80, 104), (0, BODY_Y), [image(bubbles[1], raycast=True),
                                               {"type": "Button", "transition": 2, "pressedScale": 0.92,
                                                "interactable": False}], [group])])

    # Part 3: the check-up order, tapped to send the patient's orders to the counter.
    checkup_group, checkup_images = order_group("GrOrder", f"{me}/Parts/CheckUp/Bubble")
    checkup = node("CheckUp", (80, 104), active=False, children=[
        node("Bubble", (80, 104), (0, BODY_Y), [image(bubbles[1], raycast=True),
                                               {"type": "Button", "transition": 2, "pressedScale": 0.92}],
             [checkup_group])])

    # Parts 4 and 5: the bed coin beside the doctor bubble, the discharge payment over the head.
    coin = coin_row("Coin", (86, 128), art["ManagerHospital._SpritesIcon"][2])
    coin_win = coin_row("CoinWin", (0, 40), art["CusController._SpritesIconFinishOrder"][0])

    # The device-busy suggestion over the service bubble, and the drink request of hospital 4.
    suggest = node("Suggest", (56, 56), (0, 170), [image(extras["suggest"])], active=False)
    water = node("Water", (56, 56), (SICK_AT[0], SICK_AT[1] + 150), [image(extras["water"]), water_clips()],
                 active=False)
    # The freeze booster's mark over the sickness part, and the backdrop glow the bubble can show.
    glow = {"type": "Image", "sprite": GLOW_SPRITE, "raycastTarget": False}
    eff_boot = node("EffBoot1", (110, 130), (SICK_AT[0], SICK_AT[1] + BODY_Y), [dict(glow, color=FREEZE_GLOW)],
                    active=False)
    eff_bg = node("EffBG", (130, 150), (0, BODY_Y), [dict(glow, color=BACK_GLOW)], active=False)

    parts = node("Parts", (100, 100), children=[sick, doctor, service, checkup, coin, coin_win])
    order = {"type": "CusOrder",
             "_ObjOrder": [f"{me}/Parts/{p}" for p in ("Sick", "Doctor", "Service", "CheckUp", "Coin", "CoinWin")],
             "_imgSick": f"{sick_path}/Icon", "_imgProcess": f"{sick_path}/Bar/Fill",
             "objSmile": f"{sick_path}/Smile", "_imgWeather": f"{sick_path}/Weather",
             "_btnOrder_Doctor": f"{me}/Parts/Doctor/Button", "_imgDoctor": f"{me}/Parts/Doctor/Button/Icon",
             "_imgBubble": f"{me}/Parts/Service/Bubble", "_btnOrder_Service": f"{me}/Parts/Service/Bubble",
             "GrOrder": f"{me}/Parts/Service/Bubble/GrOrder",
             "_imgOrder": service_images[0], "_imgOrder2": service_images[1], "_imgOrder3": service_images[2],
             "_btnOrder_CheckUp": f"{me}/Parts/CheckUp/Bubble",
             "_imgOrderCheckup": checkup_images[0], "_imgOrderCheckup2": checkup_images[1],
             "_imgOrderCheckup3": checkup_images[2],
             "_imgICoin": f"{me}/Parts/Coin/Icon", "_txtCoin": f"{me}/Parts/Coin/Text",
             "_imgIconFinishOrder": f"{me}/Parts/CoinWin/Icon", "_txtCoinWin": f"{me}/Parts/CoinWin/Text",
             "_ShowOBJ": f"{me}/Suggest", "_imgSuggest": f"{me}/Suggest", "_ShowOrderWater": f"{me}/Water",
             "EffBoot1": f"{me}/EffBoot1", "effBGObj": f"{me}/EffBG"}
    return {"name": "Bubble", "position": ORIGIN, "scale": [CANVAS_SCALE, CANVAS_SCALE, 1],
            "components": [rect((100, 100)),
                           {"type": "Canvas", "renderMode": 2, "sortingLayerName": "GamePlay",
                            "sortingOrder": SORTING_ORDER},
                           order],
            "children": [eff_bg, parts, eff_boot, suggest, water]}


def indexed(by_id):
    """A sprite list indexed by id from {"id": name}; ids without art stay empty."""
    top = max(int(k) for k in by_id)
    return [by_id.get(str(i)) for i in range(top + 1)]


def spawner_lists(art):
    lists = {"_SpritesService": indexed(art["CusController._SpritesService"])}
    for field in ("_SpritesMedicalRecorde", "_SpritesTube", "_SpritesTubeFinish", "_SpritesTubeEvaluateTest",
                  "_SpritesECG", "_SpritesIconFinishOrder"):
        lists[field] = art["CusController." + field]
    return lists


def child(n, name):
    for c in n.get("children", []):
        if c.get("name") == name:
            return c
    return None


def component(n, kind):
    for c in n.get("components", []):
        if c.get("type") == kind:
            return c
    return None


def dress(hospital):
    """Gives each patient template of a built hospital template its bubble, and the patient spawner
    and the doctor controller the sprite lists the bubbles show. Returns the template."""
    art = catalogue()
    patients = child(hospital, "Patients")
    if patients:
        component(patients, "CusController").update(spawner_lists(art))
        for look in child(patients, "Templates")["children"]:
            path = f"Patients/Templates/{look['name']}"
            look["children"] = [patient_bubble(path, art) if c.get("name") == "Bubble" else c
                                for c in look["children"]]
    doctors = child(hospital, "Doctors")
    if doctors:
        component(doctors, "DoctorController")["_SpritesDoctor"] = art["DoctorController._SpritesDoctor"]
    return hospital
