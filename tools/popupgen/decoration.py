"""Layouts of the hospital map's decoration, for gen_popups.py: the decoration choice popup, the
not-enough-cards prompt, the new-decoration teaser, the progress popup and the next-hospital popup, and
the world objects of the decoration layer: one template per decoration of every hospital (its building
site and its finished look, each in three pieces), the smile, and each hospital's walkers.

Decorations stand on their ground point: the template's origin is the bottom centre of the art, and
nearer decorations (lower on the map) draw in front. Art sizes come from tools/art/decoration.py."""
import importlib.util
import json
import os
import sys

from gen_popups import (MIDDLE_CENTER, PANEL, TEXT_DARK, GREEN, BLUE, RED, BACKDROP, rect, stretch, image, label,
                        button, popup, popup_fields, screen)

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(HERE)
ROOT = os.path.dirname(TOOLS)


def _load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


sys.path.append(os.path.join(TOOLS, "datagen"))
sys.path.append(os.path.join(TOOLS, "art"))
tables = _load("decoration_tables", os.path.join(TOOLS, "datagen", "decoration.py"))
art = _load("decoration_art", os.path.join(TOOLS, "art", "decoration.py"))

# The art is drawn at the grounds' density: 1.5 world units per 100 pixels.
ART_SCALE = 1.5
PIXEL = 0.01


def text_node(name, content, size, box, pos=(0, 0), color=TEXT_DARK, style=None, active=True):
    comps = [rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size,
                                       "alignment": MIDDLE_CENTER, "color": color, "raycastTarget": False}]
    if style:
        comps.append({"type": "TextStyle", "typeText": style})
    node = {"name": name, "components": comps}
    if not active:
        node["active"] = False
    return node


def picture(name, size, pos, sprite=None, active=True, extra=(), children=()):
    node = {"name": name, "components": [rect(size=size, pos=pos), image("FFFFFF", sprite=sprite, raycast=False)]
            + list(extra), "children": list(children)}
    if not active:
        node["active"] = False
    return node


# --- popups ---

def select_decor():
    comp = {"type": "SelectOptionController"} | popup_fields({
        "imgBlack": "BtnOutside", "btnChange": "Root/Buttons/BtnChange", "btnBack": "Root/Buttons/BtnBack",
        "objEffect": "Effect", "objButton": "Root/Buttons", "objMCDeco": "Nurse", "imgIcon": "Root/Option/imgIcon",
        "txtStar": "Root/Option/Cost/txtStar", "txtName": "Root/Option/txtName", "_selectOneOptions": "Root/Option"})
    comp.pop("btnClose")
    # The panel is the option itself: the unlock hides it, leaving the map in view.
    option = {"name": "Option", "components": [rect(size=(700, 400), pos=(0, -170)), image(PANEL)], "children": [
        picture("imgIcon", (140, 140), (0, 75)),
        text_node("txtName", "", 44, (640, 60), (0, -55)),
        {"name": "Cost", "components": [rect(size=(220, 70), pos=(0, -120))], "children": [
            picture("imgCard", (64, 64), (-40, 0), "Sprites/Topbar/card"),
            text_node("txtStar", "", 44, (100, 64), (40, 0))]}]}
    buttons = {"name": "Buttons", "components": [rect(size=(640, 130), pos=(0, -430))], "children": [
        button("BtnChange", (320, 110), (0, 0), GREEN, "Unlock"),
        button("BtnBack", (110, 110), (-250, 0), RED, "<", style="ButtonRed", active=False)]}
    root = {"name": "Root", "components": [stretch()], "children": [option, buttons]}
    nurse = {"name": "Nurse", "components": [rect(size=(220, 380), pos=(-560, -200)),
                                             {"type": "SkeletonGraphic", "skeletonData": "Figures/Nurse",
                                              "initialSkin": "default", "animationName": "hi", "loop": True}]}
    effect = picture("Effect", (260, 260), (0, 0), "Sprites/Topbar/star", active=False)
    tree = popup("UISelectDecor", comp, [root, nurse, effect])
    # The dim backdrop lets the map show through: the offered decoration stands above the panel.
    tree["children"][0]["components"][1]["color"] = BACKDROP + "40"
    return tree


def need_more_card():
    comp = {"type": "NeedMoreCard"} | popup_fields({"btnPlay": "Root/BtnPlay"})
    body = text_node("txtContent", "Win levels to earn more cards!", 44, (860, 200), (0, 60))
    header = {"name": "Header", "components": [rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), image("3760B5")],
              "children": [label("txtTitle", "Not enough cards", 52, outline="10329D", style="HeaderBlue")]}
    root = {"name": "Root", "components": [rect(size=(1000, 560)), image(PANEL)], "children": [
        header, picture("imgCard", (120, 120), (0, 170 - 60), "Sprites/Topbar/card"), body,
        button("BtnPlay", (340, 110), (0, -180), GREEN, "Play"),
        button("BtnClose", (96, 96), (-20, -20), RED, "X", style="ButtonRed", anchor=(1, 1), pivot=(1, 1))]}
    return popup("UINeedMoreCard", comp, [root])


def new_item():
    return {"name": "NewItemDecor", "layer": 5,
            "components": [rect(size=(220, 220)), {"type": "NewItem", "imgIcon": "imgIcon", "timeAnim": 0.8}],
            "children": [picture("Glow", (220, 220), (0, 0), "Sprites/Topbar/star"),
                         picture("imgIcon", (160, 160), (0, 0))]}


def progress_deco():
    comp = {"type": "ProgressDecoController", "root": "Root", "imgicon": "Root/imgicon",
            "imgProgress": "Root/Bar/Fill", "imgBlur": "Black", "txtProgress": "Root/txtProgress",
            "progressBar": "Root/Bar", "lstIconRes": ["HospitalIcon/hos%d" % n for n in range(1, 8)]}
    bar = {"name": "Bar", "components": [rect(size=(560, 44), pos=(0, -90)), image("3B3551"),
                                         {"type": "ProgressBar", "fillImage": "Root/Bar/Fill"}],
           "children": [{"name": "Fill", "components": [stretch(), image("56B870")]}]}
    root = {"name": "Root", "components": [rect(size=(720, 460)), image(PANEL)], "children": [
        picture("imgicon", (220, 160), (0, 100)), bar,
        text_node("txtProgress", "0%", 56, (400, 80), (0, -10), style="ButtonBlue"),
        text_node("txtTitle", "Decoration", 40, (600, 60), (0, 200))]}
    black = {"name": "Black", "components": [stretch(), image(BACKDROP, "99")]}
    return screen("ProgressDeco", [comp], [black, root], "Popup", 60)


def unlock_new_hos():
    cell = {"name": "ItemTemplate", "active": False,
            "components": [rect(size=(140, 160)), {"type": "CanvasGroup"},
                           {"type": "ItemReward", "imgBoost": "Root/ItemTemplate/imgBoost",
                            "numberBoost": "Root/ItemTemplate/numberBoost"}],
            "children": [picture("imgBoost", (120, 120), (0, 20), "Sprites/Rewards/icon_reward"),
                         {"name": "numberBoost", "components": [rect(size=(160, 44), pos=(0, -60)),
                                                                {"type": "Text", "text": "", "fontSize": 34,
                                                                 "alignment": MIDDLE_CENTER, "color": "FFFFFF",
                                                                 "raycastTarget": False},
                                                                {"type": "Outline", "effectColor": "00000080",
                                                                 "effectDistance": [1.5, -1.5]}]}]}
    icon = {"name": "Icon", "active": False, "components": [rect(size=(420, 300), pos=(0, 220))],
            "children": [picture("iconHos", (400, 280), (0, 0), "HospitalIcon/hos2")]}
    grid = {"name": "Items", "components": [rect(size=(1200, 200), pos=(0, -110)),
                                            {"type": "GridLayoutGroup", "cellSize": [140, 160], "spacing": [60, 40],
                                             "childAlignment": MIDDLE_CENTER}]}
    cont = {"name": "BtnContinue", "active": False,
            "components": [rect(size=(600, 100), pos=(0, -380)), image("FFFFFF", "01"), {"type": "Button", "transition": 0}],
            "children": [label("txtBtn", "Tap to continue", 44, outline="000000")]}
    box = picture("Box", (150, 150), (760, 420), "Sprites/Topbar/bonus", active=False)
    content = {"name": "txtContent", "components": [rect(size=(1400, 90), pos=(0, 30)),
                                                    {"type": "Text", "text": "", "fontSize": 56,
                                                     "alignment": MIDDLE_CENTER, "color": "FFFFFF",
                                                     "raycastTarget": False},
                                                    {"type": "Outline", "effectColor": "10329DC0",
                                                     "effectDistance": [2, -2]}]}
    root = {"name": "Root", "components": [stretch()], "children": [icon, content, grid, cell, box, cont]}
    comp = {"type": "UnlockNewHos", "root": "Root", "btnTapToContinue": "Root/BtnContinue",
            "iconHos": "Root/Icon/iconHos", "lstHos": ["HospitalIcon/hos%d" % n for n in range(2, 8)],
            "item": "Root/ItemTemplate", "parent": "Root/Items", "txtContent": "Root/txtContent",
            "txtBtn": "Root/BtnContinue/txtBtn", "objIcon": "Root/Icon", "objBox": "Root/Box"}
    black = {"name": "Black", "components": [stretch(), image(BACKDROP, "C8")]}
    return screen("UnlockNewHos", [comp], [black, root], "Popup", 50)


# --- the decoration layer's world objects ---

def sprite_node(name, sprite, w, h, order):
    # Pieces share the look's ground point; each sprite is centred half its height above it.
    return {"name": name, "position": [0, round(h * PIXEL / 2, 3), 0],
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]}


def look(name, sprites, w, h, order, active):
    node = {"name": name, "active": active,
            "components": [{"type": "AnimUnlockDeco", "decoObjects": ["%s/P%d" % (name, k) for k in range(len(sprites))]}],
            "children": [sprite_node("P%d" % k, s, w, h, order) for k, s in enumerate(sprites)]}
    return node


def decoration(h, row):
    did = row["ID"]
    kind = tables.kind_of(h, did)
    x, y, size = tables.place_of(h, did)
    w, hh = art.size_of(kind)
    sw, sh = art.SITES[size]
    order = int(round(-y * 10)) + 20
    site = look("Lock", ["Sprites/Decorate/Site_%s_%d" % (size, k) for k in range(art.BANDS)], sw, sh, order, True)
    done = look("Done", ["Sprites/Decorate/Hos%d/%d_%d" % (h, did, k) for k in range(art.BANDS)], w, hh, order, False)
    return {"name": "Decor%d" % did, "scale": [ART_SCALE, ART_SCALE, 1],
            "components": [{"type": "ItemDecorate", "ID": did, "optionLock": "Lock", "option1": "Done",
                            "_aniOptionLock": "Lock", "_aniOption1": "Done"}],
            "children": [site, done]}


def smile():
    return {"name": "Smile", "tag": "Smile", "scale": [0.9, 0.9, 1],
            "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Decorate/smile", "sortingOrder": 120},
                           {"type": "BoxCollider2D"}, {"type": "SmileClick", "icon": "."}]}


# Each hospital's walkers: (figure skin, route of ground points); the first walks up the path to the door
# and back, the second tours the lawns.
WALKERS = [("Sprites/Patients/skin7", [[1.1, -5.0, 0], [0.2, -2.9, 0]]),
           ("Sprites/Patients/skin13", [[-3.2, -5.0, 0], [-6.6, -3.1, 0], [-3.4, -2.95, 0], [-1.4, -4.6, 0]]),
           ("Sprites/Patients/skin19", [[6.2, -2.9, 0], [3.1, -2.95, 0], [3.6, -5.0, 0]])]


def walker_data(skin):
    with open(os.path.join(ROOT, "assets", "Resources", "Figures", "Patient0.json"), encoding="utf-8") as f:
        patient = json.load(f)
    return {"name": "MapWalker", "size": patient["size"], "bones": patient["bones"], "slots": patient["slots"],
            "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": skin}}}}],
            "animations": {n: {"duration": 0.8} for n in ("WalkLeft", "WalkUp", "IdleRight2", "IdleLeft2")}}


def walkers(h):
    group = []
    for i, (skin, route) in enumerate(WALKERS):
        group.append({"name": "Walker%d" % (i + 1), "position": route[0], "scale": [1.3, 1.3, 1],
                      "components": [{"type": "SkeletonAnimation", "skeletonData": walker_data(skin),
                                      "initialSkin": "default", "animationName": "IdleRight2", "loop": True,
                                      "sortingOrder": 100},
                                     {"type": "CusAIMap", "posMove": route, "isCusMove": True}]})
    return {"name": "Walkers", "components": [], "children": group}


OWN = {"UISelectDecor": select_decor, "UINeedMoreCard": need_more_card}


def templates():
    out = {"Moulds/NewItemDecor": new_item(), "Moulds/UnlockNewHos": unlock_new_hos(),
           "Moulds/UI/Map/ProgressDeco": progress_deco(), "Decorate/Prefabs/Smile": smile()}
    for h in range(1, len(tables.KINDS) + 1):
        for row in tables.decorations(h):
            out["Decorate/Prefabs/Hos%d/%d" % (h, row["ID"])] = decoration(h, row)
        out["Decorate/Prefabs/Walkers%d" % h] = walkers(h)
    return out
