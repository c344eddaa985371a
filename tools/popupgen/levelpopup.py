"""The goal popup (UIGoal) and the level popup (UISellectLevel_1), for gen_popups.py.

Both sit on a dimmed backdrop in the middle of the 1920 x 1080 design screen. The goal popup lists the
level's goal, mode and condition lines under the level caption; the level popup shows the caption, the
goal row (mode, goal and condition cells, each a button that explains itself), the difficulty selector
with its three steps and arrows, the win-streak panel, the ad-boost badge, the four pre-level boosters
and Play, Upgrade and Close.
"""

import pause
import shortcuts

ART = "Sprites/LevelPopup/"
HUD = "Sprites/HUD/"


def _line(g, name, icon, text_name, y, sprite):
    return {"name": name, "components": [g.rect(size=(700, 110), pos=(0, y)),
                                         {"type": "LayoutElement", "preferredHeight": 110, "preferredWidth": 700}],
            "children": [g.hud_image(icon, (96, 96), (-270, 0), sprite),
                         {"name": text_name, "components": [g.rect(size=(520, 100), pos=(60, 0)),
                                                            {"type": "Text", "text": "", "fontSize": 44,
                                                             "alignment": 3, "color": g.TEXT_DARK,
                                                             "raycastTarget": False}]}]}


def goal_popup(g):
    # Hidden lines collapse: the list stacks what shows from under the header down.
    lines = {"name": "Lines", "components": [g.rect((0.5, 1), (0.5, 1), (760, 470), (0, -140), (0.5, 1)),
                                             {"type": "VerticalLayoutGroup", "spacing": 10,
                                              "childControlWidth": False, "childControlHeight": False,
                                              "childForceExpandWidth": False, "childForceExpandHeight": False,
                                              "childAlignment": 1}],
             "children": [_line(g, "GoalLine", "imgTreat", "txtTreat", 150, HUD + "icon_4"),
                          _line(g, "ModeLine", "imgWithin", "txtWithin", 30, HUD + "icon_3"),
                          _line(g, "Condition1", "imgCondition1", "txtCusOut", -90, HUD + "condition_0"),
                          _line(g, "Condition2", "imgCondition2", "txtCusDoRac", -210, HUD + "condition_1"),
                          {"name": "objPatient", "active": False, "components": [g.rect(size=(10, 10))]}]}
    lines["children"].insert(0, lines["children"].pop())
    for line, text in (("Condition1", "No patient may leave"), ("Condition2", "Nothing in the bin")):
        node = next(c for c in lines["children"] if c["name"] == line)
        node["children"][1]["components"][1]["text"] = text
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)),
                                               g.image("FFFFFF", sprite=ART + "header_green")],
              "children": [g.label("txtLevel", "Level", 60, outline="10329D", style="ButtonGreenUpgrade")]}
    root = {"name": "Root", "components": [g.rect(size=(900, 680)), g.image("FFFFFF", sprite=ART + "panel")],
            "children": [header, lines]}
    comp = {"type": "GoalController", "btnOutside": "BtnOutside", "root": "Root", "m_PoolUI": False,
            "txtLevel": "Root/Header/txtLevel", "imgHeader": "Root/Header", "imgBG": "Root",
            "txtTreat": "Root/Lines/GoalLine/txtTreat", "imgTreat": "Root/Lines/GoalLine/imgTreat",
            "txtWithin": "Root/Lines/ModeLine/txtWithin", "imgWithin": "Root/Lines/ModeLine/imgWithin",
            "txtCusOut": "Root/Lines/Condition1/txtCusOut", "imgCondition1": "Root/Lines/Condition1/imgCondition1",
            "txtCusDoRac": "Root/Lines/Condition2/txtCusDoRac",
            "imgCondition2": "Root/Lines/Condition2/imgCondition2", "objPatient": "Root/Lines/objPatient",
            "Gr_Goal": ["Root/Lines/GoalLine", "Root/Lines/ModeLine"],
            "Gr_Condition": ["Root/Lines/Condition1", "Root/Lines/Condition2"],
            "_sprType": [HUD + "icon_4", HUD + "icon_3", HUD + "icon_1", HUD + "icon_5"],
            "lstHeader": [ART + "header_green", ART + "header_yellow"]}
    return g.popup("UIGoal", comp, [root])


def _cell(g, name, icon, sprite, text_name, x, width=250):
    node = {"name": name, "components": [g.rect(size=(width, 150), pos=(x, 0)), g.image("FFFFFF", sprite=ART + "cell"),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.95}],
            "children": [g.hud_image(icon, (96, 96), (0, 18), sprite)]}
    if text_name:
        node["children"].append({"name": text_name, "components": [
            g.rect(size=(width, 56), pos=(0, -48)),
            {"type": "Text", "text": "", "fontSize": 40, "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
             "raycastTarget": False}]})
    return node


def _difficulty(g):
    steps = []
    for i in (1, 2, 3):
        x = -220 + (i - 1) * 220
        step = {"name": "btnD%d" % i, "components": [g.rect(size=(180, 90), pos=(x, 0)),
                                                     g.image("FFFFFF", sprite=ART + "diff_%d" % (i - 1)),
                                                     {"type": "Button", "transition": 2, "pressedScale": 0.95},
                                                     {"type": "ClipAnimation"}],
                "children": [g.label("txtStep", ("Normal", "Hard", "Expert")[i - 1], 30, outline="00000060"),
                             g.hud_image("Lock", (48, 56), (70, 30), ART + "lock", active=False)]}
        if i > 1:
            step["children"].insert(0, {"name": "imgDifficult%d" % i, "components": [
                g.stretch(), {"type": "Image", "color": "FFFFFF", "sprite": ART + "diff_%d" % (2 * i - 2),
                              "raycastTarget": False}]})
        steps.append(step)
    arrows = [g.button(name, (96, 96), (x, 0), "FFFFFF", "", style="ButtonBlue") for name, x in
              (("btnDown", -400), ("btnUp", 400))]
    for a, sprite in zip(arrows, (ART + "arrow_down", ART + "arrow_up")):
        a["components"][1]["sprite"] = sprite
    info = g.button("btnInforReward", (96, 96), (520, 0), "FFFFFF", "", style="ButtonBlue")
    info["components"][1]["sprite"] = ART + "reward_info_0"
    info["children"].append(g.hud_image("iconReward", (64, 64), (0, 0), ART + "reward_0"))
    bubble = {"name": "BubbleBoost", "active": False,
              "components": [g.rect(size=(420, 90), pos=(0, 120)), g.image("FFFFFF", sprite=ART + "bubble"),
                             {"type": "ClipAnimation"}],
              "children": [g.label("txtBubble", "", 30, color=g.TEXT_DARK)]}
    return {"name": "Difficulty", "components": [g.rect(size=(1100, 120), pos=(0, -70)), {"type": "ClipAnimation"}],
            "children": steps + arrows + [info, bubble]}


def _streak(g):
    def label(i, box, pos, size):
        return {"name": "txtStreak%d" % i, "components": [g.rect(size=box, pos=pos),
                                                           g.best_fit({"type": "Text", "text": "", "fontSize": size,
                                                                       "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
                                                                       "wrap": False, "raycastTarget": False}),
                                                           {"type": "TextStyle", "typeText": "ButtonBlueUpgrade"}]}
    # Object 1 holds the step numbers (texts 0 to 2), object 2 the reached streak and its bonus (texts 3
    # and 4): the bonus shows only once a streak has earned one.
    # The step numbers are white: a dark plate under them keeps them readable on the cream panel.
    plate = {"name": "StepsPlate", "components": [g.rect(size=(250, 44), pos=(-40, -34)),
                                                  g.image("35405AC0", raycast=False)]}
    groups = {1: [plate] + [label(i, (80, 40), (-120 + 80 * i, -34), 28) for i in range(3)],
              2: [label(3, (120, 60), (-90, 0), 40), label(4, (200, 60), (90, 0), 40)]}
    objects = []
    for i in range(13):
        node = {"name": "Streak%d" % i, "active": i in (0, 1, 4),
                "components": [g.stretch() if i in groups else g.rect(size=(60, 60), pos=(-150 + 60 * (i % 6), 0))]}
        if i in groups:
            node["children"] = groups[i]
        objects.append(node)
    icon = g.hud_image("Flame", (70, 70), (-240, 0), ART + "streak")
    return {"name": "WinStreak", "components": [g.rect(size=(500, 110), pos=(-300, -200)),
                                                g.image("FFFFFF", sprite=ART + "streak_panel")],
            "children": [icon] + objects}


def _boosters(g):
    """The pause popup's booster panel (counts, buy signs, marks, unlimited time, lock bubble), tighter;
    its component moves to the popup's root, where the level popup's readers look for it."""
    node = pause._boosters("Root/Boosters", pos=(260, -200), step=136, size=126)
    panel = next(c for c in node["components"] if c["type"] == "ManageBoostLevel")
    node["components"].remove(panel)
    return node, panel


BOOSTS = ("Rocket", "DoctorSkill", "DoubleRevenue", "SuperMachine")


def _dim(g, name, children, own_canvas):
    """A panel over the popup, on its own canvas or drawn after the popup's root, with a dimmed
    backdrop whose tap closes it."""
    canvas = [{"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"}] if own_canvas else []
    return {"name": name, "active": False,
            "components": [g.stretch()] + canvas + [g.image("000000", "A0"), {"type": "Button", "transition": 0}],
            "children": children}


def _text(g, name, content, size, box, pos, color=None, align=None, term=None):
    comps = [g.rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size,
                                         "alignment": align if align is not None else g.MIDDLE_CENTER,
                                         "color": color or g.TEXT_DARK, "raycastTarget": False}]
    if term:
        comps.append({"type": "Localize", "term": term})
    return {"name": name, "components": comps}


def _booster_info(g):
    """What each pre-level booster does: its icon, name and one line."""
    rows = []
    for i, name in enumerate(BOOSTS):
        rows.append({"name": "Row" + name, "components": [g.rect(size=(900, 120), pos=(0, 170 - 130 * i))],
                     "children": [g.hud_image("Icon", (104, 104), (-380, 0), HUD + "boost_" + name),
                                  _text(g, "txtName", name, 36, (700, 48), (60, 26), align=3,
                                        term="Boost/Name_" + name),
                                  _text(g, "txtInfo", "", 28, (700, 60), (60, -24), color="5A6478", align=3,
                                        term="Boost/Info_" + name)]})
    panel = {"name": "Panel", "components": [g.rect(size=(1000, 700)), g.image("FFFFFF", sprite=ART + "panel"),
                                             {"type": "Button", "transition": 0}],
             "children": [_text(g, "txtTitle", "Boosters", 48, (800, 70), (0, 290), term="SellectLevel/Boosters")] + rows}
    return _dim(g, "InforAllBoost", [panel], True)


def _reward_info(g):
    """The rewards of each difficulty side by side; the show clip grows the panel, then the hardest
    column's caption pulses."""
    R = "InforReward/Panel/"
    entry = {"name": "itemReward", "active": False, "components": [g.rect(size=(240, 80))],
             "children": [g.hud_image("icon", (80, 80), (-60, 0), None),
                          _text(g, "txtQuantity", "", 34, (110, 60), (75, 0), align=3)]}
    columns = []
    for i, (caption, colour) in enumerate((("Normal", "2EAA4A"), ("Hard", "F2A91E"), ("Expert", "D9453A"))):
        column = {"name": "objReward%d" % (i + 1), "components": [
            g.rect(size=(280, 340), pos=(-300 + 300 * i, -70)), g.image("FFFFFF", "C0"),
            {"type": "VerticalLayoutGroup", "padding": [20, 20, 76, 6], "spacing": 4, "childAlignment": 1,
             "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False}],
            "children": [{"name": "Caption", "components": [
                g.rect((0.5, 1), (0.5, 1), (260, 60), (0, -10), (0.5, 1)), g.image(colour),
                {"type": "LayoutElement", "ignoreLayout": True}],
                "children": [g.label("txtCaption", caption, 34, outline="00000060")]}]}
        columns.append(column)
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)),
                                               g.image("FFFFFF", sprite=ART + "header_green")],
              "children": [{"name": "imgHeader", "components": [g.rect(size=(520, 90)),
                                                                g.image("FFFFFF", raycast=False)]},
                           {"name": "txtHeader", "active": False,
                            "components": g.text("Rewards", 48, outline="10329D") +
                            [{"type": "Localize", "term": "SellectLevel/Rewards"}]}]}
    panel = {"name": "Panel", "components": [g.rect(size=(1000, 560)), g.image("FFFFFF", sprite=ART + "panel"),
                                             {"type": "Button", "transition": 0}],
             "children": [header] + columns + [entry]}
    node = _dim(g, "InforReward", [panel], False)
    node["components"].append({"type": "ClipAnimation", "playAutomatically": False, "clips": [
        {"name": "ShowInforReward", "length": 0.5, "wrap": "Once", "tracks": [
            {"path": "Panel", "property": "scale", "keys": [[0, [0.6, 0.6, 1]], [0.3, [1.05, 1.05, 1]],
                                                            [0.5, [1, 1, 1]]]}]},
        {"name": "txtZoom2", "length": 0.6, "wrap": "Loop", "tracks": [
            {"path": "Panel/objReward3/Caption", "property": "scale",
             "keys": [[0, [1, 1, 1]], [0.3, [1.1, 1.1, 1]], [0.6, [1, 1, 1]]]}]}]})
    fields = {"InforReward": "InforReward", "objReward1": R + "objReward1", "objReward2": R + "objReward2",
              "objReward3": R + "objReward3", "itemReward": R + "itemReward",
              "imgHeaderInforReward": R + "Header/imgHeader", "txtHeaderInforReward": R + "Header/txtHeader",
              # No pictured headers are drawn yet: every language reads the header text.
              "lstHeaderInforReward": [], "animShow": 0.5}
    return node, fields


def _effect(g, name, pos, colour):
    """A glow that swells as the difficulty changes."""
    return g.hud_image(name, (160, 160), pos, HUD + "BoostGlow", colour, active=False, extra=[{
        "type": "ClipAnimation", "playAutomatically": False, "clips": [
            {"name": "play", "length": 0.45, "wrap": "Once", "tracks": [
                {"path": "", "property": "scale", "keys": [[0, [0.4, 0.4, 1]], [0.45, [1.4, 1.4, 1]]]}]}]}])


def level_popup(g):
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 130), (0, 0), (0.5, 1)),
                                               g.image("FFFFFF", sprite=ART + "header_green")],
              "children": [g.label("txtLevel", "Level", 64, outline="10329D", style="ButtonGreenUpgrade")]}
    goal = {"name": "GoalRow", "components": [g.rect(size=(900, 160), pos=(0, 130))],
            "children": [_cell(g, "btnGoal1", "imgMode", HUD + "icon_5", "txtMode", -290),
                         _cell(g, "btnGoal2", "imgType", HUD + "icon_0", "txtType", 0),
                         {"name": "btnGoal3", "active": False,
                          "components": [g.rect(size=(250, 150), pos=(290, 0)), g.image("FFFFFF", sprite=ART + "cell"),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.95}],
                          "children": [g.hud_image("Condition0", (80, 80), (-50, 0), HUD + "condition_0", active=False),
                                       g.hud_image("Condition1", (80, 80), (50, 0), HUD + "condition_1", active=False)]}]}
    play = g.button("btnPlay", (380, 130), (0, -360), g.GREEN, "Play", caption_name="txtPlay")
    play["components"][1]["sprite"] = ART + "btn_play"
    upgrade = g.button("btnUpgrade", (300, 110), (-420, -360), g.BLUE, "Upgrade", style="ButtonBlue")
    units = {1: "%", 2: "%", 3: "s", 4: ""}  # as the upgrade screen's boosts show them
    badges = [{"name": "Badge%d" % i, "active": False,
               "components": [g.rect(size=(150, 60), pos=(420, -360)), g.image("FFFFFF", sprite=ART + "badge")] +
               ([{"type": "UpgradeButtonAds", "id": i, "unit": units[i], "txtMore": "Root/Badge%d/txtBadge" % i}]
                if i else []),
               "children": [g.label("txtBadge", ["", "+Speed", "+Doctors", "+Patience", "+Coins"][i], 26)]}
              for i in range(5)]
    close = g.close_button()
    boosters, boost_fields = _boosters(g)
    info = g.button("btnInforBoost", (64, 64), (606, -200), g.BLUE, "i", style="ButtonBlue")
    root = {"name": "Root", "components": [g.rect(size=(1300, 860)), g.image("FFFFFF", sprite=ART + "panel")],
            "children": [header, goal, _difficulty(g), _streak(g), boosters, info, play, upgrade] + badges +
            [shortcuts.column(g), close]}
    difficulty = next(c for c in root["children"] if c["name"] == "Difficulty")
    difficulty["children"] += [_effect(g, "effectUp", (400, 0), "FFE27AC0"),
                               _effect(g, "effectDown", (-400, 0), "9FC8FFC0")]
    reward_info, reward_fields = _reward_info(g)
    d = "Root/Difficulty/"
    comp = {"type": "SellectLevel", "btnClose": "Root/BtnClose", "btnOutside": "BtnOutside", "root": "Root",
            "m_PoolUI": False, "txtLevel": "Root/Header/txtLevel", "imgHeader": "Root/Header",
            "btnPlay": "Root/btnPlay", "btnUpgrade": "Root/btnUpgrade",
            "btnGoal1": "Root/GoalRow/btnGoal1", "btnGoal2": "Root/GoalRow/btnGoal2", "btnGoal3": "Root/GoalRow/btnGoal3",
            "imgMode": "Root/GoalRow/btnGoal1/imgMode", "txtMode": "Root/GoalRow/btnGoal1/txtMode",
            "imgType": "Root/GoalRow/btnGoal2/imgType", "txtType": "Root/GoalRow/btnGoal2/txtType",
            "condition": ["Root/GoalRow/btnGoal3/Condition0", "Root/GoalRow/btnGoal3/Condition1"],
            "lstMode": [HUD + "icon_5", HUD + "icon_3", HUD + "icon_6", HUD + "icon_6", HUD + "icon_7"],
            "lstType": [HUD + "icon_0", HUD + "icon_0", HUD + "icon_1", HUD + "icon_4"],
            "lstHeader": [ART + "header_green", ART + "header_yellow"],
            "objDifficult": "Root/Difficulty", "btnUp": d + "btnUp", "btnDown": d + "btnDown",
            "imgUp": d + "btnUp", "imgDown": d + "btnDown",
            "sprUp": [ART + "arrow_up", ART + "arrow_up_off"], "sprDown": [ART + "arrow_down", ART + "arrow_down_off"],
            "btnD1": d + "btnD1", "btnD2": d + "btnD2", "btnD3": d + "btnD3",
            "imgDifficult1": d + "btnD1", "imgDifficult2": d + "btnD2/imgDifficult2",
            "imgDifficult3": d + "btnD3/imgDifficult3",
            "lstLockDiff": [d + "btnD1/Lock", d + "btnD2/Lock", d + "btnD3/Lock"],
            "lstimgDifficult": [ART + "diff_%d" % i for i in range(6)],
            "btnInforReward": d + "btnInforReward", "iconReward": d + "btnInforReward/iconReward",
            "sprInforReward": [ART + "reward_info_%d" % i for i in range(3)],
            "lstIconReward": [ART + "reward_%d" % i for i in range(3)],
            "BubbleBoost": d + "BubbleBoost", "txtBubble": d + "BubbleBoost/txtBubble",
            "objStreak": ["Root/WinStreak/Streak%d" % i for i in range(13)],
            "txtSllStreak": ["Root/WinStreak/Streak%d/txtStreak%d" % (1 if i < 3 else 2, i) for i in range(5)],
            "upgradeButtonAds": ["Root/Badge%d" % i for i in range(5)],
            "btnInforBoost": "Root/btnInforBoost", "bgInforAllBoost": "InforAllBoost",
            "effectUp": d + "effectUp", "effectDown": d + "effectDown"} | reward_fields | shortcuts.fields("Root/AllEvent")
    return g.popup("UISellectLevel_1", comp, [root, _booster_info(g), reward_info], extra_components=[boost_fields])


def templates(g, paths):
    return {paths["UIGoal"]: goal_popup(g), paths["UISellectLevelNew"]: level_popup(g)}
