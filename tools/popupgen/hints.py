"""Template of the in-level hint panel: a small panel, one element per hint (a picture and a text),
with a pointing hand under the clean-bed hints, and a clear backdrop so a tap anywhere closes it.

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own."""
import importlib

SIZE = (600, 200)
# (picture, English text) of hints 1 to 6; the code writes the translated term over the text.
HINTS = [
    ("Sprites/Beds/bed_dirty", "This bed has waited long enough: tap it to clean it"),
    ("Sprites/Beds/bed_dirty", "Clean a bed first: tap the dirty bed"),
    ("Sprites/Nurse/tray_4_idle", "The nurse's tray is full: serve what she carries first"),
    ("Sprites/HUD/clock", "Not ready yet: wait until the machine has finished"),
    ("Sprites/Beds/bed_occupied_1", "Every bed is taken: wait for a patient to leave"),
    ("Sprites/Doctors/boy-blue/stand", "No doctor of that kind is free right now"),
]


def _g():
    return importlib.import_module("gen_popups")


def _element(i, picture, words):
    g = _g()
    children = [
        {"name": "imgHint", "components": [g.rect(size=(140, 140), pos=(-205, 0)),
                                           g.image("FFFFFF", sprite=picture, raycast=False)]},
        {"name": "txtContent", "components": [g.rect(size=(380, 170), pos=(80, 0)),
                                              {"type": "Text", "text": words, "fontSize": 32,
                                               "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
                                               "raycastTarget": False, "resizeTextForBestFit": True,
                                               "resizeTextMinSize": 20, "resizeTextMaxSize": 32}]}]
    if i <= 2:  # the clean-bed hints point down at their bed
        children.append(g.hud_image("imgHand", (90, 90), (0, -150), "Sprites/Markers/hand"))
    return {"name": "Hint%d" % i, "active": False, "components": [g.stretch()], "children": children}


def hint_panel():
    g = _g()
    elements = [{"name": "Hint0", "active": False, "components": [g.stretch()]}]
    elements += [_element(i + 1, picture, words) for i, (picture, words) in enumerate(HINTS)]
    root = {"name": "Root", "components": [g.rect(size=SIZE, pos=(0, 260)), g.image(g.PANEL),
                                           {"type": "Button", "transition": 0}],
            "children": elements}
    comp = {"type": "ClearBedController", "btnClose": "Root", "btnOutside": "BtnOutside", "root": "Root",
            "m_PoolUI": False, "m_FadeBlur": 0,
            "objNotification": ["Root/Hint%d" % i for i in range(7)], "cleanbed": "Root/Hint2/imgHint"}
    outside = {"name": "BtnOutside", "components": [g.stretch(), g.image(g.BACKDROP, "00"),
                                                    {"type": "Button", "transition": 0}]}
    return {"name": "UINotificationGamePlay", "layer": 5,
            "components": [g.stretch(), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"},
                           comp],
            "children": [outside, root]}


OWN = {"UINotificationGamePlay": hint_panel}


def templates():
    return {}
