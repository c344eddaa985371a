#!/usr/bin/env python3
"""Writes the popup and screen templates the popup opener builds, under assets/Resources.

Every popup of the catalogue (game/popups/PopupCatalogue.h and the openers with their own logic) gets a
template at its resource path. The dialogs of the popup framework (warning, yes/no, coming soon, reward
box) get their own layouts; every other popup gets the stand-in layout (a backdrop, a panel with the class
name as its title and a close button) carrying its own class when the game registers it (read from the
game's type registry through the popup_types program), else the shared LeastPopup. Screens built straight under the canvas (loading screen, waiting
overlay, HUDs, notices, the reward bubble) get small layouts carrying their components.

Layouts are for the 1920 x 1080 design resolution. Deterministic: running it again writes the same files.
Usage: tools/popupgen/gen_popups.py [--out DIR] [--types build/default/tools/popup_types]
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import levelpopup  # noqa: E402
import maphud  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MIDDLE_CENTER = 4

# Colours of the stand-in art.
BACKDROP = "000000"
PANEL = "F4EEDC"
HEADER = "3760B5"
TEXT_DARK = "35405A"
GREEN = "2EAA4A"
RED = "D9453A"
BLUE = "3A7BD5"
GREY = "8A94A6"


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def constants():
    return dict(re.findall(r'static constexpr const char\* (\w+) = "([^"]+)";', read("game/popups/UIConstants.h")))


def catalogue():
    """(constant, class) of every plain opener; class None for a popup without a class."""
    return re.findall(r"X\(\w+, (\w+), (\w+)\)", read("game/popups/PopupCatalogue.h"))


def registry(path):
    """Registered component type -> its base chain, from the game's own registry.

    `path` is the popup_types program (built with the game) or a JSON file it wrote.
    """
    if not os.path.exists(path):
        raise SystemExit(f"{path} not found: build the popup_types target first (cmake --build --preset default "
                         "--target popup_types), or pass --types")
    if path.endswith(".json"):
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    out = subprocess.run([path], check=True, capture_output=True, text=True).stdout
    return json.loads(out[out.index("{"):])


# --- building blocks ---

def rect(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), size=(100, 100), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return rect((0, 0), (1, 1), (0, 0))


def image(color, alpha=None, sprite=None, raycast=True):
    c = {"type": "Image", "color": color + (alpha or ""), "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    return c


def text(content, size, color="FFFFFF", outline=None, style=None):
    comps = [stretch(), {"type": "Text", "text": content, "fontSize": size, "alignment": MIDDLE_CENTER,
                         "color": color, "raycastTarget": False}]
    if outline:
        comps.append({"type": "Outline", "effectColor": outline, "effectDistance": [1.5, -1.5]})
    if style:
        comps.append({"type": "TextStyle", "typeText": style})
    return comps


def best_fit(comp, min_size=None):
    """Lets a Text component shrink from its size down to min_size until its content fits its box."""
    size = comp["fontSize"]
    comp.update({"resizeTextForBestFit": True, "resizeTextMaxSize": size,
                 "resizeTextMinSize": min_size or max(12, size // 2)})
    return comp


def label(name, content, size, color="FFFFFF", outline=None, style=None, active=True):
    node = {"name": name, "components": text(content, size, color, outline, style)}
    if not active:
        node["active"] = False
    return node


def button(name, size, pos, color, caption, caption_name="Text", style="ButtonGreen", anchor=(0.5, 0.5),
           active=True, pivot=(0.5, 0.5)):
    node = {"name": name, "components": [rect(anchor, anchor, size, pos, pivot), image(color),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": [label(caption_name, caption, 40, outline="00000060", style=style)]}
    if not active:
        node["active"] = False
    return node


def close_button():
    return button("BtnClose", (96, 96), (-20, -20), RED, "X", style="ButtonRed", anchor=(1, 1), pivot=(1, 1))


def backdrop():
    return {"name": "BtnOutside", "components": [stretch(), image(BACKDROP, "C8"), {"type": "Button", "transition": 0}]}


def panel(children, size=(1000, 600), title="", title_name="txtTitle"):
    header = {"name": "Header", "components": [rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), image(HEADER)],
              "children": [label(title_name, title, 52, outline="10329D", style="HeaderBlue")]}
    return {"name": "Root", "components": [rect(size=size), image(PANEL)], "children": [header] + children + [close_button()]}


def popup(name, component, children, extra_components=()):
    return {"name": name, "layer": 5,
            "components": [stretch(), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"},
                           component] + list(extra_components),
            "children": [backdrop()] + children}


def popup_fields(extra=None, pool=False):
    fields = {"btnClose": "Root/BtnClose", "btnOutside": "BtnOutside", "root": "Root", "m_PoolUI": pool}
    fields.update(extra or {})
    return fields


# --- the framework's own dialogs ---

def warning():
    comp = {"type": "WarningController"} | popup_fields({
        "btnOK": "Root/Warning/BtnOK", "txtOK": "Root/Warning/BtnOK/txtOK",
        "txtContent": "Root/Warning/txtContent", "btnMailBox": "Root/Warning/BtnMailBox",
        "btnHelp": "Root/BtnHelp", "objMessage": "Root/BtnHelp/objMessage", "btnPurchar": "Root/PurchaseFail/BtnOK",
        "objWarning": "Root/Warning", "objPurcharfail": "Root/PurchaseFail", "sprBtnRed": "Sprites/Account/btn_red"})
    content = {"name": "txtContent", "components": [rect(size=(860, 260), pos=(0, 40)),
                                                    {"type": "Text", "text": "", "fontSize": 40, "alignment": MIDDLE_CENTER,
                                                     "color": TEXT_DARK, "raycastTarget": False}]}
    warning_panel = {"name": "Warning", "components": [stretch()], "children": [
        content, button("BtnOK", (320, 110), (0, -190), GREEN, "OK", "txtOK"),
        button("BtnMailBox", (320, 110), (0, -190), BLUE, "Mailbox", style="ButtonBlue", active=False)]}
    fail_panel = {"name": "PurchaseFail", "active": False, "components": [stretch()], "children": [
        {"name": "txtFail", "components": [rect(size=(860, 260), pos=(0, 40)),
                                           {"type": "Text", "text": "Purchase cancelled", "fontSize": 40,
                                            "alignment": MIDDLE_CENTER, "color": TEXT_DARK, "raycastTarget": False}]},
        button("BtnOK", (320, 110), (0, -190), GREEN, "OK")]}
    help_button = {"name": "BtnHelp", "components": [rect((0, 1), (0, 1), (96, 96), (20, -20), (0, 1)),
                                                     image("FFFFFF", sprite="Sprites/Account/btn_help"),
                                                     {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                   "children": []}
    help_button["children"].append({"name": "objMessage", "active": False,
                                    "components": [rect((1, 1), (1, 1), (28, 28), (0, 0)), image(RED)]})
    root = panel([warning_panel, fail_panel, help_button], title="Notice")
    return popup("UIWarning", comp, [root])


def are_you_sure():
    comp = {"type": "AreYouSure"} | popup_fields({"btnYes": "Root/BtnYes", "btnNo": "Root/BtnNo"})
    question = {"name": "txtContent", "components": [rect(size=(860, 240), pos=(0, 50)),
                                                     {"type": "Text", "text": "Are you sure?", "fontSize": 44,
                                                      "alignment": MIDDLE_CENTER, "color": TEXT_DARK, "raycastTarget": False}]}
    root = panel([question, button("BtnYes", (300, 110), (-180, -190), GREEN, "Yes"),
                  button("BtnNo", (300, 110), (180, -190), RED, "No", style="ButtonRed")], title="Are you sure?")
    return popup("UIAreYouSure", comp, [root])


def coming_soon():
    comp = {"type": "UICComingSoon"} | popup_fields({"btnComingSoon": "Root/BtnMap"})
    note = {"name": "txtContent", "components": [rect(size=(860, 240), pos=(0, 50)),
                                                 {"type": "Text", "text": "Coming soon!", "fontSize": 48,
                                                  "alignment": MIDDLE_CENTER, "color": TEXT_DARK, "raycastTarget": False}]}
    root = panel([note, button("BtnMap", (360, 110), (0, -190), BLUE, "Hospitals", style="ButtonBlue")],
                 title="Coming soon")
    return popup("UIComingSoon", comp, [root])


def reward_card(at):
    """The reward card template (kept inactive in the box at path `at`): icon, quantity and four fly trails."""
    lines = [{"name": n, "active": False, "components": [rect(size=(150, 24), pos=(0, -20)), image(c, "99", raycast=False)]}
             for n, c in (("Coin", "FDD121"), ("Gem", "FF2A7F"), ("Other", "07AADB"), ("Heart", "FF4EA0"))]
    quantity = {"name": "txtQuantity", "components": [rect(size=(180, 50), pos=(0, -95)),
                                                      {"type": "Text", "text": "", "fontSize": 36,
                                                       "alignment": MIDDLE_CENTER, "color": TEXT_DARK,
                                                       "raycastTarget": False}]}
    return {"name": "RewardItem", "active": False,
            "components": [rect(size=(200, 240)), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"},
                           {"type": "CanvasGroup"},
                           {"type": "ColorLineFlyBoost",
                            "LstObjFlyLine": [f"{at}/Lines/{n}" for n in ("Coin", "Gem", "Other", "Heart")]},
                           {"type": "RewardEffectItemController", "canvasGroup": at, "txtQuantity": f"{at}/txtQuantity",
                            "imgReward": f"{at}/imgReward", "colorLine": at}],
            "children": [{"name": "Lines", "components": [rect(size=(0, 0))], "children": lines},
                         {"name": "imgReward", "components": [rect(size=(140, 140), pos=(0, 20)),
                                                              image("FFFFFF", sprite="Sprites/Rewards/icon_reward", raycast=False)]},
                         quantity]}


def reward_box():
    comp = {"type": "UIRewardBox", "btnOutside": "BtnOutside", "root": "Root", "m_PoolUI": False,
            "txtTile": "Root/Header/txtTile", "goHeader": "Root/Header", "rootReward": "Root/Rewards",
            "rewardBox": "Root/Box", "transformBoost": "Root/TransformBoost", "btnClaim": "Root/BtnClaim",
            "rewardItem": "Root/RewardItem"}
    title = label("txtTile", "Rewards", 52, outline="10329D", style="HeaderBlue")
    best_fit(title["components"][1], 30)["wrap"] = False
    header = {"name": "Header", "components": [rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), image(HEADER)],
              "children": [title]}
    # The box, the cards' amounts and Claim stand clear of each other.
    box = {"name": "Box", "components": [rect(size=(200, 160), pos=(0, -145)), image("FFFFFF", sprite="Sprites/Rewards/gift_box")]}
    # Wide enough for the first-purchase bonus: four rewards and the no-ads card.
    row = {"name": "Rewards", "components": [rect(size=(1100, 240), pos=(0, 60)),
                                             {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": MIDDLE_CENTER,
                                              "childControlWidth": False, "childControlHeight": False,
                                              "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    boost = {"name": "TransformBoost", "components": [rect(size=(120, 120), pos=(380, -200))]}
    claim = button("BtnClaim", (320, 100), (0, -285), GREEN, "Claim", active=False)
    root = {"name": "Root", "components": [rect(size=(1200, 680)), image(PANEL)],
            "children": [header, box, row, boost, reward_card("Root/RewardItem"), claim]}
    return popup("UIRewardBox", comp, [root])


def box_reward():
    """The animated key and star reward box, built straight under the canvas."""
    item = {"name": "ItemTemplate", "active": False,
            "components": [rect(size=(140, 160)), {"type": "CanvasGroup"},
                           {"type": "ItemReward", "imgBoost": "Root/ItemTemplate/imgBoost",
                            "numberBoost": "Root/ItemTemplate/numberBoost"}],
            "children": [{"name": "imgBoost", "components": [rect(size=(120, 120), pos=(0, 20)),
                                                             image("FFFFFF", sprite="Sprites/Rewards/icon_reward", raycast=False)]},
                         {"name": "numberBoost", "components": [rect(size=(140, 40), pos=(0, -60)),
                                                                {"type": "Text", "text": "", "fontSize": 32,
                                                                 "alignment": MIDDLE_CENTER, "color": "FFFFFF",
                                                                 "raycastTarget": False},
                                                                {"type": "Outline", "effectColor": "00000080",
                                                                 "effectDistance": [1.5, -1.5]}]}]}
    stars = {"name": "Stars", "components": [rect(size=(420, 120), pos=(0, 380))], "children": [
        {"name": f"Star{i + 1}", "components": [rect(size=(110, 110), pos=((i - 1) * 130, 0)),
                                               image("FFFFFF", sprite="Sprites/Rewards/star_off", raycast=False)]} for i in range(3)]}
    content = {"name": "txtContent", "active": False,
               "components": [rect(size=(1200, 80), pos=(0, 200)),
                              {"type": "Text", "text": "", "fontSize": 44, "alignment": MIDDLE_CENTER,
                               "color": "FFFFFF", "raycastTarget": False}]}
    cont = {"name": "BtnContinue", "active": False,
            "components": [rect(size=(600, 90), pos=(0, -380)), {"type": "CanvasGroup"}, image("FFFFFF", "01"),
                           {"type": "Button", "transition": 0}],
            "children": [label("Text", "Tap to continue", 44, outline="000000")]}
    root = {"name": "Root", "components": [stretch()], "children": [
        {"name": "Banner", "components": [rect(size=(900, 200), pos=(0, 300)), {"type": "CanvasGroup"},
                                          image("FFFFFF", sprite="Sprites/Rewards/banner_star", raycast=False)]},
        {"name": "Star", "components": [rect(size=(200, 200), pos=(0, 60)), image("FFFFFF", sprite="Sprites/Rewards/star_emblem", raycast=False)]},
        stars,
        {"name": "Box", "components": [rect(size=(320, 280), pos=(0, -60)), image("FFFFFF", sprite="Sprites/Rewards/gift_box", raycast=False)]},
        {"name": "Items", "components": [rect(size=(1200, 200), pos=(0, 20)),
                                         {"type": "GridLayoutGroup", "cellSize": [140, 160], "spacing": [60, 40],
                                          "childAlignment": MIDDLE_CENTER}]},
        item, content,
        {"name": "BoxBoost", "active": False, "components": [rect(size=(160, 160), pos=(700, -380)),
                                                            image("FFFFFF", sprite="Sprites/Rewards/box_boost", raycast=False)]},
        cont]}
    banners = [f"Sprites/Rewards/banner_{kind}" for kind in ("star", "key") for lang in ("en", "zh", "ja", "ko", "th")]
    comp = {"type": "BoxReward2020", "root": "Root", "btnTaptocontinue": "Root/BtnContinue", "imgBlack": "Black",
            "imgReward": "Root/Banner", "item": "Root/ItemTemplate", "Parent": "Root/Items", "icon": "Root/Star",
            "txtContent": "Root/txtContent", "imgStar": ["Root/Stars/Star1", "Root/Stars/Star2", "Root/Stars/Star3"],
            "sprStar": ["Sprites/Rewards/star_off", "Sprites/Rewards/star_on"], "boxBoost": "Root/BoxBoost", "lstRewardSpr": banners}
    black = {"name": "Black", "components": [stretch(), image(BACKDROP, "C8")]}
    return screen("BoxReward", [comp], [black, root], "Popup", 50)


# --- the shared stand-in ---

def least(path, cls, types, pool=False):
    """The popup's own class when the game registers it as a popup, else the shared stand-in."""
    name = path.rsplit("/", 1)[-1]
    shown = cls if cls != "None" else name
    is_popup = cls in types and "PopupBase" in types[cls]
    comp_type = cls if is_popup else "LeastPopup"
    if comp_type == "LeastPopup" or "LeastPopup" in types[comp_type]:
        # The title is the term's text, set here; the class name stays for the code and tests only.
        comp = {"type": comp_type, "className": shown} | popup_fields(pool=pool)
        import least as least_layout
        return least_layout.least_panel(name, comp, shown, least_layout.names())
    comp = {"type": comp_type} | popup_fields(pool=pool)   # a real class has no stand-in fields
    return stand_in(name, comp, shown)


def stand_in(name, comp, shown):
    note = {"name": "txtNote", "components": [rect(size=(860, 240), pos=(0, -20)),
                                              {"type": "Text", "text": name, "fontSize": 36, "alignment": MIDDLE_CENTER,
                                               "color": TEXT_DARK, "raycastTarget": False}]}
    return popup(name, comp, [panel([note], title=shown, title_name="txtName")])


# --- screens built straight under the canvas ---

def screen(name, components, children=(), layer_name=None, order=0):
    comps = [stretch()]
    if layer_name:
        comps.append({"type": "Canvas", "overrideSorting": True, "sortingLayerName": layer_name, "sortingOrder": order})
    return {"name": name, "layer": 5, "components": comps + components, "children": list(children)}


def waiting_overlay():
    spinner = {"name": "Spinner", "components": [rect(size=(160, 160)), image("FFFFFF", "CC", sprite="Sprites/Rewards/icon_loading")]}
    return screen("LoadIAP", [image(BACKDROP, "99"), {"type": "LoadSocial"}], [spinner], "Loading", 10)


def hud_image(name, size, pos, sprite, color="FFFFFF", anchor=(0.5, 0.5), pivot=(0.5, 0.5), active=True,
              children=(), extra=()):
    node = {"name": name, "components": [rect(anchor, anchor, size, pos, pivot), image(color, sprite=sprite, raycast=False)]
            + list(extra), "children": list(children)}
    if not active:
        node["active"] = False
    return node


def hud_text(name, content, size, box, pos=(0, 0), color="FFFFFF", anchor=(0.5, 0.5), active=True):
    node = {"name": name, "components": [rect(anchor, anchor, box, pos),
                                         {"type": "Text", "text": content, "fontSize": size, "alignment": MIDDLE_CENTER,
                                          "color": color, "raycastTarget": False},
                                         {"type": "Outline", "effectColor": "10329DC0", "effectDistance": [2, -2]}]}
    if not active:
        node["active"] = False
    return node


def hud_booster(name, sprite, kind, pos):
    """One in-level booster button with its model, count badge, effect and time-left fill."""
    path = "Boosts/" + name
    model = {"type": "ModelBooster", "_btn": path, "txtNumBoost": path + "/Badge/txtCount",
             "_imgProcess": path + "/imgProcess", "effBoot": path + "/Eff", "_boostType": kind}
    return {"name": name, "components": [rect(size=(140, 140), pos=pos), image("FFFFFF", sprite=sprite),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}, model],
            "children": [hud_image("Eff", (160, 160), (0, 0), "Sprites/HUD/BoostGlow", "FFE27A80", active=False),
                         hud_image("imgProcess", (140, 140), (0, 0), "Sprites/HUD/BoostProgress", "00000070",
                                   active=False),
                         hud_image("Badge", (64, 64), (48, -48), "Sprites/HUD/BoostBadge", RED,
                                   children=[hud_text("txtCount", "0", 34, (64, 64))])]}


def gameplay_hud():
    """The level's HUD over the hospital: goal bar with three marks, clock, icons, boosters and buttons."""
    top = "TopBar/"
    goal = top + "GrComplete/"
    info = top + "grInfo/"
    # Each mark pops with its own clip when its goal is reached.
    pop = [[0, [1, 1, 1]], [0.15, [1.35, 1.35, 1]], [0.3, [1, 1, 1]]]
    marks = [hud_image("Mark%d" % (i + 1), (56, 56), (x, 0), "Sprites/HUD/goal_open", "FFFFFF",
                       extra=[{"type": "ClipAnimation", "playAutomatically": False, "clips": [
                           {"name": "Img_Goal%d" % (i + 1), "length": 0.3, "wrap": "Once", "events": [],
                            "tracks": [{"path": "", "property": "scale", "keys": pop}]}]}])
             for i, x in enumerate((-63, 63, 190))]
    fill = {"name": "Fill", "components": [stretch(), image("5BD15B", raycast=False)]}
    bar = {"name": "progressBar", "components": [rect(size=(380, 36), pos=(20, -22)),
                                                 image("1B2A5A", raycast=False),
                                                 {"type": "ProgressBar", "fillRect": goal + "progressBar/Fill"}],
           "children": [fill, {"name": "Marks", "components": [stretch()], "children": marks}]}
    group_text = {"name": "groupText", "components": [rect(size=(380, 48))],
                  "children": [hud_text("txtComplete", "0", 40, (380, 48), (20, 26))]}
    complete = {"name": "GrComplete", "components": [rect(size=(520, 130), pos=(-200, -12))],
                "children": [hud_image("imgGoal", (90, 90), (-170, 35), "Sprites/HUD/icon_0"), bar, group_text]}
    time_bar = hud_image("imgLvTime", (250, 24), (40, -38), "Sprites/HUD/timebar_green")
    info_group = {"name": "grInfo", "components": [rect(size=(320, 130), pos=(280, -12))],
                  "children": [hud_image("imgMode", (90, 90), (-45, 0), "Sprites/HUD/icon_3",
                                         extra=[{"type": "ClipAnimation", "playAutomatically": False, "clips": [
                                             {"name": "img_Info", "length": 0.3, "wrap": "Once", "events": [],
                                              "tracks": [{"path": "", "property": "scale", "keys": pop}]}]}]),
                               hud_text("txtInfor", "", 52, (230, 70), (90, 12)), time_bar,
                               hud_image("objLastOne", (120, 40), (90, 52), "Sprites/HUD/LastOne", RED, active=False,
                                         children=[hud_text("txtLast", "LAST", 26, (120, 40))])]}
    conditions = [hud_image("imgCondition%d" % (i + 1), (70, 70), (-60 + 120 * i, -100), "Sprites/HUD/condition_%d" % i,
                            active=False) for i in range(2)]
    minigame = [hud_image("MiniMark%d" % i, (60, 60), (-200 + 130 * i, -75), "Sprites/HUD/minigame_mark_0", active=False)
                for i in range(4)]
    topbar = {"name": "TopBar", "components": [rect((0.5, 1), (0.5, 1), (1000, 160), (0, -6), (0.5, 1)),
                                               image("FFFFFF", sprite="Sprites/HUD/topbar_0")],
              "children": [complete, info_group, hud_image("imgDecor", (10, 10), (0, 0), "Sprites/HUD/Decor", "00000000",
                                                    extra=[{"type": "DecorEvent", "objectName": ""}])]
              + conditions + minigame + [{"name": "Light", "components": [stretch(), {"type": "ClipAnimation", "playAutomatically": False, "clips": [
                  {"name": "AniLightTopbarGamePlay", "length": 0.6, "wrap": "Once", "events": [], "tracks": [
                      {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.3, [1.05, 1.05, 1]], [0.6, [1, 1, 1]]]}]}]}]}]}
    boosts = {"name": "Boosts", "components": [rect((1, 0.5), (1, 0.5), (170, 520), (-20, 0), (1, 0.5))],
              "children": [hud_booster("btnFreeze", "Sprites/HUD/boost_Freeze", 0, (0, 170)),
                           hud_booster("btnRobotService", "Sprites/HUD/boost_RobotService", 2, (0, 0)),
                           hud_booster("btnCleanMachine", "Sprites/HUD/boost_CleanMachine", 5, (0, -170)),
                           hud_image("objBoostCleanMachine", (90, 90), (0, -170), "Sprites/HUD/boost_CleanMachine",
                                     active=False)]}
    pre = ["Rocket", "DoubleRevenue", "SuperMachine", "DoctorSkill"]

    def time_bar(i):
        # The part of an unlimited period still to run, under the unlimited mark.
        path = "PreBoosts/Icons/IconBoost%d/Infinity/Bar" % i
        return {"name": "Bar", "components": [rect(size=(80, 8), pos=(-30, -22)), image("1B2A5A", raycast=False),
                                              {"type": "ProgressBar", "value": 1, "fillRect": path + "/Fill"}],
                "children": [{"name": "Fill", "components": [stretch(), image("FFC93C", raycast=False)]}]}

    def arrival(i):
        return {"name": "Eff", "components": [rect(size=(10, 10)), {
            "type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.3, "rateOverTime": 60,
            "startLifetime": 0.5, "startSpeed": 1.5, "startSize": 0.8, "maxParticles": 30, "spreadAngle": 360,
            "startColor": "FFE27AFF", "sprite": "Sprites/HUD/BoostGlow", "clock": "Real"}]}
    icons = [hud_image("IconBoost%d" % i, (90, 90), (0, 150 - 100 * i), "Sprites/HUD/boost_" + pre[i], active=False,
                       children=[arrival(i), hud_image("Infinity", (40, 40), (30, -30), "Sprites/HUD/Infinity",
                                                       active=False, children=[time_bar(i)])])
             for i in range(4)]
    # The running ones stack from the top over a backdrop that grows with them.
    stack = {"name": "Icons", "components": [stretch(), {
        "type": "VerticalLayoutGroup", "padding": [10, 10, 12, 0], "spacing": 10, "childAlignment": 1,
        "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
        "childForceExpandHeight": False}], "children": icons}
    column = {"name": "PreBoosts", "components": [rect((0, 0.5), (0, 0.5), (110, 425), (20, 0), (0, 0.5))],
              "children": [hud_image("imgBlur", (110, 125), (0, 0), "Sprites/HUD/PreBoostBack", "00000066",
                                     anchor=(0.5, 1), pivot=(0.5, 1), active=False), stack]}
    # Where the level popup showed the chosen boosters: each flies from there to its icon.
    popup_slot = {"Rocket": 0, "DoctorSkill": 1, "DoubleRevenue": 2, "SuperMachine": 3}
    fly = {"name": "PreBoostsFly", "components": [stretch()],
           "children": [hud_image("IconBoostFly%d" % i, (104, 104), (56 + 136 * popup_slot[pre[i]], -200),
                                  "Sprites/HUD/boost_" + pre[i], active=False) for i in range(4)]}
    pause = button("btnPause", (120, 120), (24, -20), BLUE, "II", style="ButtonBlue", anchor=(0, 1), pivot=(0, 1))
    # Bottom left: the booster column moves down the right side in some hospitals.
    # It drops the nurse's queued jobs; "Stop" read like ending the level.
    stop = button("btnStop", (120, 120), (24, 48), RED, "Clear jobs", style="ButtonRed", anchor=(0, 0), pivot=(0, 0))
    for b, sprite in ((pause, "Sprites/HUD/btn_pause"), (stop, "Sprites/HUD/btn_stop")):
        b["components"][1]["sprite"] = sprite
        b["children"][0]["components"][1]["fontSize"] = 36
    # The stop icon carries its own sign: the word goes in a strip under it, not across it.
    stop["children"][0]["components"][0] = rect((0, 0), (1, 0), (40, 34), (0, -2), (0.5, 1))
    stop["children"][0]["components"][1]["fontSize"] = 26
    racing = hud_text("txtScoreEventRacing", "0", 36, (200, 60), (0, -180), anchor=(0.5, 1), active=False)
    fields = {"type": "UIGameplay", "topbar": "TopBar", "GrComplete": top + "GrComplete", "grInfo": top + "grInfo",
              "groupText": goal + "groupText", "txtComplete": goal + "groupText/txtComplete",
              "progressBar": goal + "progressBar", "txtInfor": info + "txtInfor", "_imgLvTime": info + "imgLvTime",
              "objLastOne": info + "objLastOne", "_decorEvent": top + "imgDecor", "lightTopbar": top + "Light",
              "_img_Icon": [goal + "imgGoal", info + "imgMode"],
              "_img_Condition": [top + "imgCondition1", top + "imgCondition2"],
              "_img_Complete": [goal + "progressBar/Marks/Mark%d" % i for i in (1, 2, 3)],
              "_GRMinigame": [top + "MiniMark%d" % i for i in range(4)],
              "_Spr_Icon": ["Sprites/HUD/icon_%d" % i for i in range(8)],
              "_Spr_Condition": ["Sprites/HUD/condition_0", "Sprites/HUD/condition_1"],
              "_Spr_Complete": ["Sprites/HUD/goal_first_open", "Sprites/HUD/goal_open", "Sprites/HUD/goal_first_done",
                                "Sprites/HUD/goal_key_done"],
              "_Spr_Topbar": ["Sprites/HUD/topbar_%d" % i for i in range(3)],
              "_Spr_proces": ["Sprites/HUD/timebar_yellow", "Sprites/HUD/timebar_red"],
              "_Spr_Minigame": ["Sprites/HUD/minigame_mark_0", "Sprites/HUD/minigame_mark_1"],
              "btnPause": "btnPause", "btnStop": "btnStop", "txtScoreEventRacing": "txtScoreEventRacing",
              "objBoost": "Boosts", "objBoostCleanMachine": "Boosts/objBoostCleanMachine",
              "imgBlur": "PreBoosts/imgBlur",
              "IconBoost": ["PreBoosts/Icons/IconBoost%d" % i for i in range(4)],
              "imgBGBoost": ["PreBoosts/Icons/IconBoost%d" % i for i in range(4)],
              "IconBoostFly": ["PreBoostsFly/IconBoostFly%d" % i for i in range(4)],
              "lstEffectBoost": ["PreBoosts/Icons/IconBoost%d/Eff" % i for i in range(4)],
              "lstProgressBar": ["PreBoosts/Icons/IconBoost%d/Infinity/Bar" % i for i in range(4)],
              "objInfinity": ["PreBoosts/Icons/IconBoost%d/Infinity" % i for i in range(4)] +
              ["Boosts/btnCleanMachine/Infinity"],
              "txtInfi": "Boosts/btnCleanMachine/Infinity/txtInfi",
              "objQuantinyCleanMachine": "Boosts/btnCleanMachine/Badge"}
    for name, short in (("Freeze", "Freeze"), ("RobotService", "RobotService"), ("CleanMachine", "CleanMachine")):
        path = "Boosts/btn" + name
        key = {"Freeze": "_freeze", "RobotService": "_robotService", "CleanMachine": "_cleanMachine"}[name]
        fields.update({"btn" + name: path, "txt" + short: path + "/Badge/txtCount", "effBoot" + name: path + "/Eff",
                       "_imgProcess" + name: path + "/imgProcess", key: path})
    # The unlimited clean machine: its mark and countdown where the count badge was.
    clean = next(c for c in boosts["children"] if c["name"] == "btnCleanMachine")
    clean["children"].append(hud_image("Infinity", (56, 56), (48, -48), "Sprites/HUD/Infinity", active=False,
                                       children=[hud_text("txtInfi", "", 26, (170, 36), (-48, -40))]))
    return screen("UIGameplay", [fields], [topbar, boosts, column, fly, pause, stop, racing])


def minigame_hud():
    bar = {"name": "TopBar", "components": [rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), image("7A3FB0", "CC")],
           "children": [label("txtTitle", "Mini game", 44)]}
    return screen("UIGameplayMiniGame", [], [bar])


def new_item():
    card = {"name": "Card", "components": [rect(size=(520, 300)), image(PANEL)], "children": [
        {"name": "txtName", "components": [rect(size=(480, 120), pos=(0, 60)),
                                           {"type": "Text", "text": "", "fontSize": 40, "alignment": MIDDLE_CENTER,
                                            "color": TEXT_DARK, "raycastTarget": False}]},
        button("BtnOK", (220, 90), (0, -80), GREEN, "OK")]}
    return {"name": "NewItemDecor", "layer": 5, "components": [rect(size=(520, 300)),
                                                              {"type": "NewItem", "txtName": "Card/txtName", "btnOK": "Card/BtnOK"}],
            "children": [card]}


def plain_box(name, component, title, fields=None):
    comp = {"type": component} | (fields or {})
    root = panel([], size=(900, 520), title=title)
    return screen(name, [comp], [backdrop(), root], "Popup", 50)


def notice(name, title):
    root = panel([], size=(800, 400), title=title)
    return screen(name, [], [root])


def info_star():
    return {"name": "InfoStar", "layer": 5, "components": [rect(size=(420, 200)), image(PANEL), {"type": "InfoStar"}],
            "children": [label("txtStars", "Stars", 36, TEXT_DARK)]}


def bubble():
    cell = {"name": "Cell", "active": False, "components": [rect(size=(100, 110))], "children": [
        {"name": "imgIconReward", "components": [rect(size=(80, 80), pos=(0, 12)), image("FFFFFF", sprite="Sprites/Rewards/icon_reward")]},
        {"name": "txtQuantity", "components": [rect(size=(100, 34), pos=(0, -40)),
                                               {"type": "Text", "text": "", "fontSize": 26, "alignment": MIDDLE_CENTER,
                                                "color": TEXT_DARK, "raycastTarget": False}]}]}
    body = {"name": "Bubble1", "components": [rect(size=(140, 150)), image("FFFFFF")], "children": [
        {"name": "GroupReward", "components": [stretch(), {"type": "GridLayoutGroup", "cellSize": [100, 110],
                                                           "spacing": [10, 10], "constraint": 1, "constraintCount": 3,
                                                           "padding": [20, 20, 20, 20], "childAlignment": MIDDLE_CENTER}]},
        {"name": "txtContent", "components": [stretch(), {"type": "Text", "text": "", "fontSize": 30,
                                                          "alignment": MIDDLE_CENTER, "color": TEXT_DARK,
                                                          "raycastTarget": False}]}]}
    tail = {"name": "Bubble2", "components": [rect(size=(40, 24)), image("FFFFFF")]}
    root = {"name": "Root", "components": [rect(size=(0, 0)), {"type": "CanvasGroup"}], "children": [tail, body, cell]}
    comp = {"type": "BubbleRewardController", "canvas": ".", "root": "Root", "groupReward": "Root/Bubble1/GroupReward",
            "rtBubble1": "Root/Bubble1", "rtBubble2": "Root/Bubble2", "imgBubbleTail": "Root/Bubble2",
            "imgIconReward": "Root/Cell/imgIconReward", "txtQuantity": "Root/Cell/txtQuantity",
            "txtContent": "Root/Bubble1/txtContent", "goLayout": "Root/Cell", "glgReward": "Root/Bubble1/GroupReward"}
    return {"name": "BubbleReward", "layer": 5,
            "components": [rect(size=(0, 0)), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"}, comp],
            "children": [root]}


def tip_text():
    """The floating tooltip TipText.Create builds."""
    msg = {"name": "txtMsg", "components": [rect(size=(600, 80)),
                                            {"type": "Text", "text": "", "fontSize": 36, "alignment": MIDDLE_CENTER,
                                             "color": "FFFFFF", "raycastTarget": False},
                                            {"type": "Outline", "effectColor": "000000C0", "effectDistance": [1.5, -1.5]}]}
    return {"name": "UITips", "layer": 5,
            "components": [rect(size=(0, 0)), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"},
                           {"type": "TipText", "txtMsg": "txtMsg", "canvasRenderer": "."}],
            "children": [msg]}


# Paths of openers with their own logic (or none), by constant, with the class their popup carries.
LOGIC_OPENERS = {
    "UIAchievement": "AchievementController", "UIGamePause": "GamePauseController", "UIGoal": "GoalController",
    "UISellectLevelNew": "SellectLevel", "UIMapNavigation": "MapNavigationController", "UIConvert": "ConvertController",
    "UISocial": "SocialManager", "UIGreatDeals": "GreatDealsController", "UIGreatDeals1": "GreatDealsController",
    "UIGreatDeals2": "GreatDealsController", "UIGreatDeals3": "GreatDealsController",
    "UIGreatDeals4": "GreatDealsController", "UIDailyReward": "DailyRewardController",
    "UIDailyRewardNewVer": "DailyRewardNewVerController", "UIFashionWeek": "FashionWeekController",
    "UIFashionWeekIAP": "IAPFashionWeek", "UIFashionWeekIAPEmerald": "IAPFashionWeekEmerald",
    "UIInfoMiniGame": "UIInfoMinigame", "UINotificationGamePlay": "ClearBedController",
    "UIRewardSSP": "RewardSSPController", "UIOnePurchaseOnly": "UIOnePurchaseOnly", "UIMiniGameLevel": "MiniGameLevel",
    "UIWarningAds": "UIWarningNoAds", "UIThankUpdate": "UIThankUpdate", "UIThankUpdateNewHos": "UIThankUpdate",
}
SEASON_PASS = {"Moulds/UI/Map/UISeasonPass": "SeasonPassController", "Moulds/UI/Map/UISSPIntro": "SSPIntroController",
               "Moulds/UI/Map/UISSPGoldPass": "SSPGoldPassController", "Moulds/UI/Map/UISSPInfo": "SSPInfoController"}
OWN = {"UIWarning": warning, "UIAreYouSure": are_you_sure, "UIComingSoon": coming_soon, "UIRewardBox": reward_box}
AREAS = ["store", "upgrade", "levelend_lose", "levelend_win", "pause", "gift", "map", "decoration", "topbar", "minihub",
         "ambience", "startup", "social_account", "offers", "pullpin", "ads", "services", "hints",
         "seasonpass", "daily", "profile", "social", "events", "rush", "racing",
         "drawpuzzle", "runner", "fashion", "careui",
         "mail", "welcomeback", "piggy"]  # modules with layouts of their own: OWN popups and templates()


def templates(registered):
    paths = constants()
    out = {}
    areas = [__import__(name) for name in AREAS]
    for area in areas:
        OWN.update(area.OWN)
    for const, cls in catalogue():
        out[paths[const]] = OWN[const]() if const in OWN else least(paths[const], cls, registered)
    for const, cls in LOGIC_OPENERS.items():
        out[paths[const]] = OWN[const]() if const in OWN else least(paths[const], cls, registered)
    import seasonpass
    for path, cls in SEASON_PASS.items():
        out[path] = seasonpass.PATHS[path]() if path in seasonpass.PATHS else least(path, cls, registered)
    out[paths["UIUpgrade"]] = least(paths["UIUpgrade"], "UpgradeController", registered, pool=True)
    out[paths["UISellectLevel"]] = stand_in("UISellectLevel", {"type": "UISellectLevel"} | popup_fields(),
                                            "UISellectLevel")
    out[paths["UILoadIAP"]] = waiting_overlay()
    out[paths["UIGameplay"]] = gameplay_hud()
    out[paths["UIGameplayMiniGame"]] = minigame_hud()
    out.update(maphud.templates(sys.modules[__name__], paths))
    out.update(levelpopup.templates(sys.modules[__name__], paths))
    out[paths["UINewItemDecor"]] = new_item()
    out[paths["UIBoxReward"]] = box_reward()
    out[paths["UIUnlockNewHos"]] = plain_box("UnlockNewHos", "UnlockNewHos", "New hospital", {"btnClose": "Root/BtnClose",
                                                                                            "btnOutside": "BtnOutside",
                                                                                            "root": "Root"})
    out[paths["UIUnlockLevel"]] = notice("UIUnlockLevel", "New level unlocked")
    out[paths["UIProgressDeco"]] = notice("ProgressDeco", "Decoration progress")
    out[paths["EffMiniGamePullPin"]] = screen("EffMiniGamePullPin", [], [
        {"name": "Burst", "components": [rect(size=(300, 300)), image("FFD34D", "CC", sprite="Sprites/Rewards/star_effect")]}])
    out[paths["UIInfoStar"]] = info_star()
    out[paths["UIBubbleReward"]] = bubble()
    out["Moulds/UI/Social/UITips"] = tip_text()
    for area in areas:
        out.update(area.templates())
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "Resources"))
    parser.add_argument("--types", default=os.path.join(ROOT, "build", "default", "tools", "popup_types"),
                        help="the popup_types program, or the JSON it printed")
    args = parser.parse_args()
    written = templates(registry(args.types))
    for path, tree in sorted(written.items()):
        file = os.path.join(args.out, path + ".json")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            json.dump(tree, f, indent=1, ensure_ascii=False)
            f.write("\n")
    print(f"{len(written)} templates under {args.out}")


if __name__ == "__main__":
    main()
