"""The level popup's column of live-feature shortcuts, for levelpopup.py.

Four buttons stacked left of the popup's panel, each with its icon, progress text and bar and time text;
hidden until the popup decides which to show. Sprites named here are drawn by tools/art/minihub.py.
"""

ART = "Sprites/LevelPopup/"
FEATURES = [("FashionWeek", "event_fashion", True), ("Piggy", "event_piggy", True),
            ("Racing", "event_racing_1", False), ("SSP", "event_ssp_0", True)]


def _shortcut(g, name, icon, progress, y):
    children = [g.hud_image("icon", (110, 110), (-60, 10), ART + icon),
                {"name": "txtTime", "components": [g.rect(size=(200, 40), pos=(0, -70)),
                                                   {"type": "Text", "text": "", "fontSize": 28,
                                                    "alignment": g.MIDDLE_CENTER, "color": "FFFFFF",
                                                    "raycastTarget": False},
                                                   {"type": "Outline", "effectColor": "3B3551",
                                                    "effectDistance": [1.5, -1.5]}]}]
    if progress:
        children.append({"name": "Bar", "components": [g.rect(size=(150, 34), pos=(50, 10)),
                                                       g.image("3B3551", "C0", raycast=False)],
                         "children": [{"name": "Fill", "components": [
                             g.stretch(), {"type": "Image", "color": "6BD44B", "raycastTarget": False,
                                           "imageType": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0}]},
                             g.label("txtProgress", "", 24)]})
    if name == "Piggy":
        children[1] = {"name": "objTime", "children": [children[1]], "components": [g.rect(size=(200, 40))]}
    if name == "SSP":
        children.append(g.label("txtLevel", "", 30, outline="3B3551"))
        children[-1]["components"][0] = g.rect(size=(60, 40), pos=(-60, 50))
        children.append(g.hud_image("icon2", (50, 50), (-100, -20), ART + "event_ssp_gold_0"))
    return {"name": "btn" + name, "active": False,
            "components": [g.rect(size=(240, 170), pos=(0, y)), g.image("FFFFFF", sprite=ART + "shortcut"),
                           {"type": "Button", "transition": 2, "pressedScale": 0.94}],
            "children": children}


def column(g):
    ys = [270, 90, -90, -270]
    return {"name": "AllEvent", "active": False, "components": [g.rect(size=(240, 740), pos=(-800, 0))],
            "children": [_shortcut(g, n, icon, progress, y) for (n, icon, progress), y in zip(FEATURES, ys)]}


def fields(at):
    """The level popup's fields for the column placed at path `at`."""
    out = {"objAllEvent": at}
    for name, _, progress in FEATURES:
        b = "%s/btn%s" % (at, name)
        out["btn" + name] = b
        out["obj" + name] = b
        if progress:
            out["txt" + name] = b + "/Bar/txtProgress"
            out["img" + name] = b + "/Bar/Fill"
    out["txtTimeFashionWeek"] = "%s/btnFashionWeek/txtTime" % at
    out["txtTimeRacing"] = "%s/btnRacing/txtTime" % at
    out["txtTimeSSP"] = "%s/btnSSP/txtTime" % at
    out["objTimePiggy"] = "%s/btnPiggy/objTime" % at
    out["txtTimePiggy"] = "%s/btnPiggy/objTime/txtTime" % at
    out["txtLevelSSP"] = "%s/btnSSP/txtLevel" % at
    out["iconRacing"] = "%s/btnRacing/icon" % at
    out["iconSSP"] = "%s/btnSSP/icon" % at
    out["iconSSP2"] = "%s/btnSSP/icon2" % at
    out["lsticonevent"] = [ART + "event_racing_%d" % i for i in range(1, 5)]
    out["sprImgIconSsp"] = [ART + "event_ssp_gold_%d" % i for i in range(3)]
    out["sprImgIconSsp2"] = [ART + "event_ssp_%d" % i for i in range(3)]
    return out
