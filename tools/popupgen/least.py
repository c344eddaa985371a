"""The panel a popup shows until its own screen is built: the feature's name as the player knows it (a
term "Popup/<class>" of the English terms), "Coming soon" and a Close button, centred on a backdrop.

The terms keep the names so a language can translate them; a class without a term stops the generator,
so no class name ever reaches the screen.
"""
import json
import os

import gen_popups as g

TERMS = os.path.join(g.ROOT, "assets", "Resources", "Localization", "Terms_English.json")
SIZE = (900, 520)


def term_key(cls):
    return "Popup/" + cls


def names():
    with open(TERMS, encoding="utf-8") as f:
        return json.load(f)


def least_panel(name, comp, cls, terms):
    key = term_key(cls)
    if key not in terms:
        raise SystemExit(f"{name}: no term {key!r} in {TERMS}; add the feature's player-facing name there")
    title = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
             "children": [{"name": "txtName", "components": [
                 g.rect((0, 0), (1, 1), (-60, 0)),
                 {"type": "Text", "text": terms[key], "fontSize": 52, "alignment": g.MIDDLE_CENTER, "color": "FFFFFF",
                  "raycastTarget": False, "resizeTextForBestFit": True, "resizeTextMinSize": 28, "resizeTextMaxSize": 52},
                 {"type": "Outline", "effectColor": "10329D", "effectDistance": [1.5, -1.5]}]}]}
    note = {"name": "txtNote", "components": [g.rect(size=(760, 160), pos=(0, 30)),
                                              {"type": "Text", "text": "Coming soon", "fontSize": 48,
                                               "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
                                               "raycastTarget": False}]}
    close = g.button("BtnClose", (340, 110), (0, -170), g.GREEN, "Close")
    root = {"name": "Root", "components": [g.rect(size=SIZE), g.image(g.PANEL)], "children": [title, note, close]}
    return g.popup(name, comp, [root])
