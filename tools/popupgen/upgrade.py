"""Layouts of the upgrade subsystem: the upgrade screen, its list of each hospital ("Moulds/UI/Upgrade/ContentUpgrade"
+ hospital, rows from the hospital's upgrade table in four groups), one row of each upgrade kind, the doctor choice,
the detail and the illness-difficulty popups, for gen_popups.py."""
import json
import os

from gen_popups import (MIDDLE_CENTER, PANEL, TEXT_DARK, GREEN, BLUE, GREY, BACKDROP, rect, stretch, image, label,
                        button, close_button, panel, popup, popup_fields, best_fit)

SPECIALTIES = 5
ROW_KINDS = {"Nurse": ("UpgradeNurseItem", "nurseID"), "Doctor": ("UpgradeDoctorItem", "doctorID"),
             "AutoDevice": ("UpgradeAutoDeviceItem", "autoDeviceID"), "Device": ("UpgradeDeviceItem", "deviceID"),
             "Revenue": ("UpgradeRevenueItem", "revenueID"), "Patience": ("UpgradePatienceItem", "patienceID")}


def text_node(name, content, size, box, pos=(0, 0), color=TEXT_DARK, style=None, active=True):
    comps = [rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size,
                                       "alignment": MIDDLE_CENTER, "color": color, "raycastTarget": False}]
    if style:
        comps.append({"type": "TextStyle", "typeText": style})
    node = {"name": name, "components": comps}
    if not active:
        node["active"] = False
    return node


def fit(node, min_size):
    best_fit(node["components"][1], min_size)
    return node


def picture(name, size, pos, sprite="", active=True, extra=()):
    node = {"name": name, "components": [rect(size=size, pos=pos), image("FFFFFF", sprite=sprite or None)] + list(extra)}
    if not active:
        node["active"] = False
    return node


def figure(name, pos, skin):
    return {"name": name, "components": [rect(size=(160, 280), pos=pos),
                                         {"type": "SkeletonGraphic", "skeletonData": "Figures/Doctor",
                                          "initialSkin": skin, "animationName": "idleRight", "loop": True}]}


def choose_doctor():
    cards = []
    for n in range(1, SPECIALTIES + 1):
        cards.append({"name": "Card%d" % n, "active": False,
                      "components": [rect(size=(220, 330)), image("FFFFFF", sprite="Ui_upgrade_doctor_card"),
                                     {"type": "Button", "transition": 2, "pressedScale": 0.95}],
                      "children": [picture("imgPicture", (160, 200), (0, 40)),
                                   fit(text_node("txtName", "", 30, (210, 50), (0, -90)), 18),
                                   # The button's white caption needs its green plate under it.
                                   {"name": "imgBtn", "components": [rect(size=(180, 46), pos=(0, -138)),
                                                                     image(GREEN, raycast=False)]},
                                   fit(text_node("txtBtn", "OK", 30, (170, 46), (0, -138), style="ButtonGreen"), 18)]})
    grid = {"name": "Cards", "components": [rect(size=(1200, 360), pos=(0, -20)),
                                            {"type": "GridLayoutGroup", "cellSize": [220, 330], "spacing": [20, 20],
                                             "childAlignment": MIDDLE_CENTER}], "children": cards}
    specialty = {"name": "GrSpecialty", "active": False, "components": [stretch()],
                 # Dark on the cream panel (the header look is white).
                 "children": [text_node("txtNew", "", 44, (1000, 70), (0, 200)), grid]}
    frames = [{"name": "Frame%d" % i, "components": [rect(size=(300, 420), pos=(x, 10)),
                                                     image("FFFFFF", sprite="Ui_choose_frame_on" if i == 0 else
                                                           "Ui_choose_frame_off"),
                                                     {"type": "Button", "transition": 2, "pressedScale": 0.96}]}
              for i, x in ((0, -220), (1, 220))]
    gender = {"name": "GrGender", "active": False, "components": [stretch()],
              "children": frames + [figure("DoctorMan", (-220, 40), "boy-purple"),
                                    figure("DoctorWoman", (220, 40), "girl-purple"),
                                    text_node("txtInfoBoy", "", 26, (280, 80), (-220, -170)),
                                    text_node("txtInfoGirl", "", 26, (280, 80), (220, -170)),
                                    button("BtnSave", (300, 100), (0, -240), GREEN, "OK")]}
    root = panel([gender, specialty], size=(1400, 760), title="Doctor")
    comp = {"type": "UIChooseDoctor"} | popup_fields({
        "_aniDoctorB": "Root/GrGender/DoctorMan", "_aniDoctorG": "Root/GrGender/DoctorWoman",
        "gr_DoctorSetSick": [None] + ["Root/GrSpecialty/Cards/Card%d" % n for n in range(1, SPECIALTIES + 1)],
        "img_DoctorSetSick": [None] + ["Root/GrSpecialty/Cards/Card%d/imgPicture" % n for n in range(1, SPECIALTIES + 1)],
        "txt_SetSick": [None] + ["Root/GrSpecialty/Cards/Card%d/txtName" % n for n in range(1, SPECIALTIES + 1)],
        "txt_Btn": [None] + ["Root/GrSpecialty/Cards/Card%d/txtBtn" % n for n in range(1, SPECIALTIES + 1)],
        "imgSelect": ["Root/GrGender/Frame0", "Root/GrGender/Frame1"],
        "_GrDoctor": ["Root/GrGender", "Root/GrSpecialty"],
        "txtInfoBoy": "Root/GrGender/txtInfoBoy", "txtInfoGirl": "Root/GrGender/txtInfoGirl",
        "txtNew": "Root/GrSpecialty/txtNew", "_gridLayoutGroup": "Root/GrSpecialty/Cards",
        "btnSetGenderDoctor": "Root/GrGender/BtnSave", "sprSelect": ["Ui_choose_frame_on", "Ui_choose_frame_off"],
        # Specialty colours by doctor number (entry 0 unused): purple, blue, red, green, yellow.
        "_ColorSickHos1": [0, 0, 1, 2, 3, 4], "_ColorSickHos2": [0, 0, 1, 2, 3, 4], "_ColorSickHos6": [0, 0, 1, 2, 3, 4]})
    return popup("UIChooseDoctor", comp, [root])


def row(kind):
    cls, own = ROW_KINDS[kind]
    marks = [picture("Rank%d" % k, (36, 36), (-84 + 42 * k, 0), "Res1/Rank/upgrade_none_4_%d" % (k + 1), active=False)
             for k in range(5)]
    # A doctor row has no item icon: its hired doctors' figures stand where the icon would.
    icon = [] if kind == "Doctor" else [picture("imgItemIcon", (96, 96), (-300, 0))]
    unlock = {"name": "objUnlock", "components": [stretch()], "children": icon + [
        text_node("txtHeader", "", 32, (360, 44), (-20, 40), style="TextBlueUpgrade"),
        # Doctor rows keep their rank plate in the middle: the marks stand right of it.
        {"name": "objRank", "components": [rect(size=(220, 40), pos=(80 if kind == "Doctor" else -60, 0))],
         "children": marks},
        {"name": "objInfoUpgrade", "components": [rect(size=(360, 40), pos=(-20, -40))], "children": [
            text_node("txtUpgradeInfo1", "", 24, (180, 40), (-90, 0), style="TextContentGreyUpgrade"),
            picture("imgArrow", (24, 24), (10, 0), "Res1/Rank/arrow"),
            text_node("txtUpgradeInfo2", "", 24, (150, 40), (100, 0), style="TextContentGreyUpgrade")]},
        {"name": "btnUpgrade", "components": [rect(size=(200, 80), pos=(260, -10)), image(GREEN),
                                              {"type": "Button", "transition": 2, "pressedScale": 0.92}],
         "children": [picture("imgPriceIcon", (40, 40), (-60, 0)),
                      text_node("txtPrice", "", 30, (120, 60), (20, 0), color="FFFFFF", style="ButtonGreen")]},
        # Doctor rows show their figures at the left: the info button stands clear of them.
        {"name": "btnInfo", "components": [rect(size=(50, 50), pos=(-190 if kind == "Doctor" else -250, 40)),
                                           image(BLUE),
                                           {"type": "Button", "transition": 2, "pressedScale": 0.92}],
         "children": [label("Text", "i", 30)]},
        {"name": "objFully", "active": False, "components": [rect(size=(200, 80), pos=(260, -10)), image(GREY)],
         "children": [label("Text", "MAX", 32)]},
        {"name": "imgRecommend", "active": False, "components": [rect(size=(230, 36), pos=(250, 55)), image("F6B73C")],
         "children": [text_node("txtRecommend", "", 20, (226, 36), color="FFFFFF")]},
    ]}
    lock = {"name": "objLock", "active": False, "components": [stretch(), image("00000060")],
            "children": [text_node("txtUnlock", "", 30, (400, 60), (150, 0), color="FFFFFF")]}
    base = "Item/objUnlock/"
    comp = {"type": cls, own: 1, "root": "Item", "imgBg": "Item", "imgBGLock": "Item/objLock",
            **({} if kind == "Doctor" else {"imgItemIcon": base + "imgItemIcon"}),
            "imgPriceIcon": base + "btnUpgrade/imgPriceIcon",
            "imgRecommend": base + "imgRecommend", "imgArrow": base + "objInfoUpgrade/imgArrow",
            "txtHeader": base + "txtHeader", "txtPrice": base + "btnUpgrade/txtPrice",
            "txtUpgradeInfo1": base + "objInfoUpgrade/txtUpgradeInfo1",
            "txtUpgradeInfo2": base + "objInfoUpgrade/txtUpgradeInfo2", "txtUnlock": "Item/objLock/txtUnlock",
            "txtRecommend": base + "imgRecommend/txtRecommend", "btnUpgrade": base + "btnUpgrade", "btnInfo": base + "btnInfo",
            "objUnlock": "Item/objUnlock", "objLock": "Item/objLock", "objRank": base + "objRank",
            "objFully": base + "objFully", "objInfoUpgrade": base + "objInfoUpgrade",
            "imgRank": [base + "objRank/Rank%d" % k for k in range(5)],
            "IsGemPrice": kind == "AutoDevice"}
    children = [unlock, lock]
    if kind == "Doctor":
        comp.update({"txtDoctorRank": base + "imgRankBg/txtDoctorRank", "imgRankBg": base + "imgRankBg",
                     "imgSickness": base + "imgSickness", "Ani_Doctor": [base + "Doctor0", base + "Doctor1"]})
        unlock["children"] += [{"name": "imgRankBg", "components": [rect(size=(64, 64), pos=(-60, 0)), image("FFFFFF")],
                                "children": [text_node("txtDoctorRank", "1", 30, (64, 64))]},
                               picture("imgSickness", (56, 56), (-230, -30)),
                               {"name": "Doctor0", "active": False, "components": [
                                   rect(size=(80, 140), pos=(-330, 0)),
                                   {"type": "SkeletonGraphic", "skeletonData": "Figures/Doctor", "initialSkin": "boy-purple"}]},
                               {"name": "Doctor1", "active": False, "components": [
                                   rect(size=(80, 140), pos=(-270, 0)),
                                   {"type": "SkeletonGraphic", "skeletonData": "Figures/Doctor", "initialSkin": "girl-purple"}]}]
    item = {"name": "Item", "components": [rect(size=(760, 150)), image(PANEL)], "children": children}
    return {"name": "ItemUpgrade" + kind, "layer": 5, "components": [rect(size=(760, 150)), comp], "children": [item]}


# Popups of the catalogue with a layout here, by their UIConstants name.
OWN = {"UIChooseDoctor": choose_doctor}




# --- the upgrade screen and its per-hospital list ---

ROOT_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HOSPITALS = 7
ROW_W, ROW_H, ROW_GAP, COL_GAP, PAD = 760, 150, 14, 20, 25
ROWS_PER_COLUMN = 3
GROUP_H = 600
ROW_Y = [130, 130 - ROW_H - ROW_GAP, 130 - 2 * (ROW_H + ROW_GAP)]
# Gaps after the Staff and the Devices group; the list's tab scroll relies on them.
GAP_AFTER = {"GroupStaff": 30, "GroupDevice": 40, "GroupRevenue": 40}
NURSE_COLUMN_W = 850
TAB_SPRITES_ON = ["Ui_upgrade_tab_on_%d" % i for i in range(3)]
TAB_SPRITES_OFF = ["Ui_upgrade_tab_off_%d" % i for i in range(3)]
BOOST_UNITS = {1: "%", 2: "%", 3: "s", 4: ""}


def left_rect(size, x, y=0):
    return rect((0, 0.5), (0, 0.5), size, (x, y), (0, 0.5))


def upgrade_table(h):
    with open(os.path.join(ROOT_DIR, "assets", "Resources", "Data", "table_upgrade_%d.json" % h), encoding="utf-8") as f:
        return json.load(f)


def placed_row(kind, own_id, x, y):
    cls, own = ROW_KINDS[kind]
    return {"name": "%s%d" % (kind, own_id), "template": "Moulds/UI/Upgrade/ItemUpgrade" + kind,
            "components": [left_rect((ROW_W, ROW_H), x, y), {"type": cls, own: own_id}]}


def columns_width(n_cols, lead=0):
    return PAD * 2 + lead + n_cols * ROW_W + max(0, n_cols - 1) * COL_GAP


def group_node(name, title, children, width, x):
    header = text_node("txtTitle", title, 40, (600, 60), (0, 265), style="TextBlueUpgrade")
    header["components"][0] = rect((0, 0.5), (0, 0.5), (600, 60), (PAD, 265), (0, 0.5))
    return {"name": name, "components": [left_rect((width, GROUP_H), x), image("E8EEF8", raycast=False)],
            "children": [header] + children}


def flow(rows, start_x):
    """Rows of (kind, id) in columns of three from start_x; returns the nodes and the columns used."""
    nodes = []
    for i, (kind, own_id) in enumerate(rows):
        col, line = divmod(i, ROWS_PER_COLUMN)
        nodes.append(placed_row(kind, own_id, start_x + col * (ROW_W + COL_GAP), ROW_Y[line]))
    return nodes, (len(rows) + ROWS_PER_COLUMN - 1) // ROWS_PER_COLUMN


def shortcut(target_tab, caption):
    node = button("btnShortcut", (150, 60), (-PAD, 265), BLUE, caption, style="ButtonBlue", anchor=(1, 0.5),
                  pivot=(1, 0.5))
    node["children"][0]["components"][1]["fontSize"] = 28
    node["components"].append({"type": "PreRecommendItem", "upgradeWantShow": target_tab})
    return node


def difficulty_indicator(x):
    plate = {"name": "bg_num", "components": [rect(size=(72, 72), pos=(50, 0)),
                                              image("FFFFFF", sprite="Ui_upgrade_bg_number_difficulty1")],
             "children": [text_node("txt_NumDifficulty", "1", 36, (72, 72), color="105FCF")]}
    clips = {"type": "ClipAnimation", "playAutomatically": False, "clips": [
        {"name": n, "length": 0.6, "wrap": w, "events": [], "tracks": [
            {"path": "", "property": "scale", "keys": k}]}
        for n, w, k in (("WarningDifficulty", "Loop", [[0, [1, 1, 1]], [0.3, [1.12, 1.12, 1]], [0.6, [1, 1, 1]]]),
                        ("NoDifficulty", "Once", [[0, [1, 1, 1]], [0.6, [1, 1, 1]]]))]}
    glow = {"name": "_WarningDifficulty", "components": [rect(size=(100, 100), pos=(50, 0)),
                                                         image("28AFFB", sprite="Ui_upgrade_difficulty_glow",
                                                               raycast=False), clips]}
    info = {"name": "btnInforDifficult", "components": [rect(size=(50, 50), pos=(130, 0)), image(BLUE),
                                                        {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": [label("Text", "i", 30)]}
    caption = text_node("txtDifficulty", "Difficulty", 28, (170, 50), (-70, 0), style="TextBlueUpgrade")
    return {"name": "bg_Difficulty", "components": [left_rect((330, 100), x, 255), image("FFFFFF", "00", raycast=False)],
            "children": [caption, glow, plate, info]}


def staff_group(table, x):
    nurses = [("Nurse", r["ID"]) for r in table["Nurse"]]
    doctors = [("Doctor", r["ID"]) for r in table["Doctor"]]
    wardrobe = {"name": "groupTabFashion", "components": [left_rect((ROW_W, ROW_H), 45, ROW_Y[len(nurses)]),
                                                          image("F9E3EC"), {"type": "Button", "transition": 2,
                                                                            "pressedScale": 0.96}],
                "children": [picture("icon", (100, 130), (-300, 0)),
                             text_node("txtFashion", "Wardrobe", 34, (500, 60), (40, 0), style="TextBlueUpgrade")]}
    wardrobe["children"][0]["components"][1]["raycastTarget"] = False
    # The change-fashion offer's entry: the tab itself is its button, showing the offered outfit.
    wardrobe["components"].append({"type": "ChangeFashionMC", "btnChange": "GroupStaff/groupTabFashion",
                                   "icon": "GroupStaff/groupTabFashion/icon",
                                   "lstImgFahion": ["Sprites/Fashion/Nurse/body%d/stand" % i for i in range(12)]})
    nurse_nodes = [placed_row(k, i, 45, ROW_Y[n]) for n, (k, i) in enumerate(nurses)]
    nurse_bg = {"name": "bggroupNurse", "components": [left_rect((NURSE_COLUMN_W, GROUP_H - 80), 0, -30),
                                                       image("F3DDE6", raycast=False)]}
    doc_x = PAD + NURSE_COLUMN_W + COL_GAP
    doc_nodes, cols = flow(doctors, doc_x)
    width = doc_x + cols * ROW_W + (cols - 1) * COL_GAP + PAD
    children = [nurse_bg] + nurse_nodes + [wardrobe] + doc_nodes + [difficulty_indicator(doc_x + 420),
                                                                   shortcut(1, "Devices")]
    return group_node("GroupStaff", "Staff", children, width, x), width


def row_group(name, title, rows, x, next_tab):
    nodes, cols = flow(rows, PAD)
    width = columns_width(cols)
    extra = [shortcut(next_tab, {1: "Devices", 2: "Revenue", 3: "Patience"}[next_tab])] if next_tab else []
    return group_node(name, title, nodes + extra, width, x), width


def content(h):
    table = upgrade_table(h)
    x = 0
    groups = []
    staff, w = staff_group(table, x)
    groups.append(staff)
    x += w + GAP_AFTER["GroupStaff"]
    devices = [("Device", r["ID"]) for r in table["Device"]] + [("AutoDevice", r["ID"]) for r in table["AutoDevice"]]
    for name, title, rows, nxt in (("GroupDevice", "Devices", devices, 2),
                                   ("GroupRevenue", "Revenue", [("Revenue", r["ID"]) for r in table["Revenue"]], 3),
                                   ("GroupPatien", "Patience", [("Patience", r["ID"]) for r in table["Patience"]], 0)):
        node, w = row_group(name, title, rows, x, nxt)
        groups.append(node)
        x += w + GAP_AFTER.get(name, 0)
    width = x
    by_kind = lambda group, kind: ["%s/%s%d" % (group, kind, r["ID"]) for r in table[kind]]
    comp = {"type": "ManageItemUpgrade",
            "lstItemNurse": by_kind("GroupStaff", "Nurse"), "lstItemDoctor": by_kind("GroupStaff", "Doctor"),
            "lstItemDevice": by_kind("GroupDevice", "Device"), "lstItemRevenue": by_kind("GroupRevenue", "Revenue"),
            "lstItemPatience": by_kind("GroupPatien", "Patience"),
            "allItem": by_kind("GroupStaff", "Nurse") + by_kind("GroupStaff", "Doctor") + by_kind("GroupDevice", "Device")
            + by_kind("GroupDevice", "AutoDevice") + by_kind("GroupRevenue", "Revenue")
            + by_kind("GroupPatien", "Patience"),
            "txt_NumDifficulty": "GroupStaff/bg_Difficulty/bg_num/txt_NumDifficulty",
            "GroupStaff": "GroupStaff", "GroupDevice": "GroupDevice", "GroupRevenue": "GroupRevenue",
            "GroupPatien": "GroupPatien", "groupTabFashion": "GroupStaff/groupTabFashion",
            "bggroupNurse": "GroupStaff/bggroupNurse", "btnInforDifficult": "GroupStaff/bg_Difficulty/btnInforDifficult",
            "bg_Difficulty": "GroupStaff/bg_Difficulty", "bg_num": "GroupStaff/bg_Difficulty/bg_num",
            "_WarningDifficulty": "GroupStaff/bg_Difficulty/_WarningDifficulty",
            "Ui_upgrade_bg_number_difficulty1": "Ui_upgrade_bg_number_difficulty1",
            "Ui_upgrade_bg_number_difficulty2": "Ui_upgrade_bg_number_difficulty2",
            "btnUpgradeNurseFree": "GroupStaff/Nurse1/Item/objUnlock/btnUpgrade",
            "bgNum": "GroupStaff/bg_Difficulty/bg_num",
            "btnUpgradeDoctor1": "GroupStaff/Doctor1/Item/objUnlock/btnUpgrade",
            "btnUpgradeDoctor2": "GroupStaff/Doctor2/Item/objUnlock/btnUpgrade",
            "itemDifficultyFocusTut": "GroupStaff/bg_Difficulty",
            "itemUpgradeFree": "GroupStaff/Nurse1", "itemUpgradeDoctor": "GroupStaff/Doctor1",
            "itemUpgradeDevice": "GroupDevice/Device1"}
    return {"name": "ContentUpgrade%d" % h, "layer": 5,
            "components": [rect(size=(width, GROUP_H)), comp],
            "children": groups}


def tab_button(name, caption, x, shape):
    node = {"name": name, "components": [rect(size=(260, 84), pos=(x, 0)),
                                         image("FFFFFF", sprite=TAB_SPRITES_OFF[shape]),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.95}],
            "children": [text_node("Text", caption, 34, (250, 80), color="FFFFFF", style="ButtonBlueUpgrade")]}
    return node


def boost_button(kind, x):
    base = "Root/Boosts/Boost%d/" % kind
    node = {"name": "Boost%d" % kind, "components": [
        rect(size=(150, 150), pos=(x, 0)), image("FFFFFF", sprite="Ui_upgrade_ads_boost_%d" % kind),
        {"type": "Button", "transition": 2, "pressedScale": 0.93},
        {"type": "UpgradeButtonAds", "id": kind, "unit": BOOST_UNITS[kind], "grfree": base + "grfree",
         "grActive": base + "grActive", "txtMore": base + "txtMore"}],
        "children": [text_node("txtMore", "", 26, (100, 36), (-22, -52), color="FFFFFF", style="ButtonGreen"),
                     {"name": "grfree", "components": [rect(size=(60, 30), pos=(40, 55)), image(GREEN)],
                      "children": [text_node("Text", "AD", 20, (60, 30), color="FFFFFF")]},
                     {"name": "grActive", "active": False, "components": [rect(size=(150, 150)), image("2EAA4A", "70")],
                      "children": [text_node("Text", "ON", 40, (150, 60), color="FFFFFF", style="ButtonGreen")]}]}
    return node


def upgrade_screen():
    tabs = [("btnAll", "All", 0), ("btnStaff", "Staff", 0), ("btnDevice", "Devices", 1), ("btnRevenue", "Revenue", 1),
            ("btnPatient", "Patience", 2)]
    bar = {"name": "Tabs", "components": [rect(size=(1400, 90), pos=(0, 330))],
           "children": [tab_button(n, c, -560 + 280 * i, s) for i, (n, c, s) in enumerate(tabs)]}
    viewport = {"name": "Viewport", "components": [
        rect(size=(1800, 640), pos=(0, -40)), image("FFFFFF", "00"), {"type": "RectMask"},
        {"type": "ScrollRect", "horizontal": True, "vertical": False, "movementType": 2, "inertia": True,
         "scrollSensitivity": 60}]}
    arrows = [button(n, (96, 96), (x, -40), "FFFFFF", "", active=False) for n, x in (("btnLeftRecomend", -860),
                                                                                       ("btnRightRecomend", 860))]
    for node, sprite in zip(arrows, ("Ui_upgrade_arrow_left", "Ui_upgrade_arrow_right")):
        node["components"][1]["sprite"] = sprite
    boosts = {"name": "Boosts", "components": [rect(size=(760, 170), pos=(-520, -420))],
              "children": [boost_button(k, -300 + 170 * (k - 1)) for k in range(1, 5)]}
    info = button("btnInfoAds", (64, 64), (-200, -420), BLUE, "i", style="ButtonBlue")
    info_panel = {"name": "InfoAds", "active": False, "components": [stretch(), image(BACKDROP, "A0"),
                                                                     {"type": "Button", "transition": 0}],
                  "children": [{"name": "Panel", "components": [rect(size=(900, 360)), image(PANEL)], "children": [
                      text_node("txtInfo", "Watch an ad before a level to take one boost for it.", 36, (820, 260))]}]}
    streak = {"name": "GrWinStreak", "active": False, "components": [rect(size=(700, 150), pos=(-520, -440)),
                                                                     image("FFE8A8")],
              "children": [text_node("txtTitle", "Win streak", 32, (660, 50), (0, 40), style="TextBlueUpgrade"),
                           text_node("txtRewardWinStreak", "", 30, (660, 60), (0, -25))]}
    play = button("BtnPlay", (360, 120), (700, -440), GREEN, "Play")
    hand = {"name": "Hand", "active": False, "components": [rect(size=(120, 120), pos=(780, -360)),
                                                            image("FFFFFF", sprite="Sprites/Markers/hand", raycast=False)]}
    caption = text_node("txtLevel", "", 44, (900, 70), (0, 420), color="FFFFFF", style="HeaderBlue")
    blur = {"type": "ClipAnimation", "playAutomatically": False, "clips": [
        {"name": "imgblur", "length": 0.25, "wrap": "Once", "events": [], "tracks": [
            {"path": "", "property": "scale", "keys": [[0, [0.96, 0.96, 1]], [0.25, [1, 1, 1]]]}]}]}
    root = {"name": "Root", "components": [stretch(), image("3760B5", "F0"), blur],
            "children": [caption, bar, viewport] + arrows + [boosts, info, streak, play, hand, close_button(),
                                                               info_panel]}
    btn = "Root/Tabs/"
    comp = {"type": "UpgradeController", "btnClose": "Root/BtnClose", "root": "Root", "m_PoolUI": True,
            "txtLevel": "Root/txtLevel", "allObject": "Root/Viewport", "scrollRect": "Root/Viewport",
            "btnPlay": "Root/BtnPlay", "btnLeftRecomend": "Root/btnLeftRecomend",
            "btnRightRecomend": "Root/btnRightRecomend", "btninfoadsUpgrade": "Root/btnInfoAds",
            "btnCloseInfoadsUpgrade": "Root/InfoAds", "btnStaff": btn + "btnStaff", "btnDevice": btn + "btnDevice",
            "btnRevenue": btn + "btnRevenue", "btnPatient": btn + "btnPatient", "btnAll": btn + "btnAll",
            "_SprButtonChoose": TAB_SPRITES_ON, "_SprButtonUnChoose": TAB_SPRITES_OFF, "parentInit": "Root/Viewport",
            "imgblur": "Root", "ObjGrWinStreak": "Root/GrWinStreak",
            "txtRewardWinStreak": "Root/GrWinStreak/txtRewardWinStreak",
            "txtAll": btn + "btnAll/Text", "txtStaff": btn + "btnStaff/Text", "txtDevices": btn + "btnDevice/Text",
            "txtPatient": btn + "btnPatient/Text", "txtRevenue": btn + "btnRevenue/Text", "hand": "Root/Hand",
            "targetCanvas": "Root/Viewport", "objButtonads": "Root/Boosts",
            "upgradeButtonAds": [None] + ["Root/Boosts/Boost%d" % k for k in range(1, 5)]}
    return {"name": "UIUpgrade", "layer": 5,
            "components": [stretch(), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"}, comp],
            "children": [root]}


def detail():
    figures = [{"name": n, "active": False, "components": [
        rect(size=(160, 280), pos=(x, 20)),
        {"type": "SkeletonGraphic", "skeletonData": "Figures/Doctor", "initialSkin": skin, "animationName": "idleRight",
         "loop": True}]} for n, x, skin in (("Man0", -100, "boy-purple"), ("Man1", 100, "boy-purple"),
                                           ("Woman0", -100, "girl-purple"), ("Woman1", 100, "girl-purple"))]
    icon = picture("imgIcon", (96, 96), (0, 60))
    name = text_node("txtName", "", 40, (800, 60), (0, -90), style="TextBlueUpgrade")
    body = text_node("txtDetail", "", 30, (820, 120), (0, -170))
    ok = button("BtnOK", (260, 96), (0, -260), GREEN, "OK")
    root = panel([icon] + figures + [name, body, ok], size=(1000, 680), title="")
    comp = {"type": "DetailController"} | popup_fields({
        "imgIcon": "Root/imgIcon", "txtName": "Root/txtName", "txtDetail": "Root/txtDetail", "btnOK": "Root/BtnOK",
        "Ani_Doctor": ["Root/Man0", "Root/Man1", "Root/Woman0", "Root/Woman1"]})
    return popup("UIDetail", comp, [root])


def illness_difficulty():
    note = text_node("txtContent", "A patient's illness is as hard as the level's difficulty. A doctor below it "
                     "heals slowly: upgrade doctors to at least that rank.", 34, (860, 260), (0, 30))
    root = panel([note, button("BtnHide", (260, 96), (0, -200), GREEN, "OK")], size=(1000, 600), title="Difficulty")
    comp = {"type": "UIIllnessDifficulty"} | popup_fields({"btnHide": "Root/BtnHide"})
    return popup("UIIllnessDifficulty", comp, [root])


OWN.update({"UIDetail": detail, "UIIllnessDifficulty": illness_difficulty})


def templates():
    """Templates at paths of their own: one row of each upgrade kind, the screen and each hospital's list."""
    out = {"Moulds/UI/Upgrade/ItemUpgrade" + kind: row(kind) for kind in ROW_KINDS}
    out["Moulds/UI/Gameplay/UIUpgrade"] = upgrade_screen()
    for h in range(1, HOSPITALS + 1):
        out["Moulds/UI/Upgrade/ContentUpgrade%d" % h] = content(h)
    return out
