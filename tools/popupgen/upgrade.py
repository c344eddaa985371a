"""Layouts of the upgrade subsystem: the doctor choice popup and one row of each upgrade kind
("Moulds/UI/Upgrade/ItemUpgrade" + kind), which the upgrade list places, for gen_popups.py."""
from gen_popups import (MIDDLE_CENTER, PANEL, TEXT_DARK, GREEN, BLUE, GREY, rect, stretch, image, label, button,
                        panel, popup, popup_fields)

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
                                   text_node("txtName", "", 30, (210, 50), (0, -90)),
                                   text_node("txtBtn", "", 30, (180, 50), (0, -140), style="ButtonGreen")]})
    grid = {"name": "Cards", "components": [rect(size=(1200, 360), pos=(0, -20)),
                                            {"type": "GridLayoutGroup", "cellSize": [220, 330], "spacing": [20, 20],
                                             "childAlignment": MIDDLE_CENTER}], "children": cards}
    specialty = {"name": "GrSpecialty", "active": False, "components": [stretch()],
                 "children": [text_node("txtNew", "", 44, (1000, 70), (0, 200), style="HeaderBlue"), grid]}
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
    marks = [picture("Rank%d" % k, (24, 24), (-60 + 30 * k, 0), "Res1/Rank/upgrade_none_4_%d" % (k + 1), active=False)
             for k in range(5)]
    unlock = {"name": "objUnlock", "components": [stretch()], "children": [
        picture("imgItemIcon", (96, 96), (-300, 0)),
        text_node("txtHeader", "", 32, (360, 44), (-20, 40), style="TextBlueUpgrade"),
        {"name": "objRank", "components": [rect(size=(200, 30), pos=(-60, 0))], "children": marks},
        {"name": "objInfoUpgrade", "components": [rect(size=(360, 40), pos=(-20, -40))], "children": [
            text_node("txtUpgradeInfo1", "", 24, (180, 40), (-90, 0), style="TextContentGreyUpgrade"),
            picture("imgArrow", (24, 24), (10, 0), "Res1/Rank/arrow"),
            text_node("txtUpgradeInfo2", "", 24, (150, 40), (100, 0), style="TextContentGreyUpgrade")]},
        {"name": "btnUpgrade", "components": [rect(size=(200, 80), pos=(260, -10)), image(GREEN),
                                              {"type": "Button", "transition": 2, "pressedScale": 0.92}],
         "children": [picture("imgPriceIcon", (40, 40), (-60, 0)),
                      text_node("txtPrice", "", 30, (120, 60), (20, 0), color="FFFFFF", style="ButtonGreen")]},
        {"name": "btnInfo", "components": [rect(size=(50, 50), pos=(-250, 40)), image(BLUE),
                                           {"type": "Button", "transition": 2, "pressedScale": 0.92}],
         "children": [label("Text", "i", 30)]},
        {"name": "objFully", "active": False, "components": [rect(size=(200, 80), pos=(260, -10)), image(GREY)],
         "children": [label("Text", "MAX", 32)]},
        {"name": "imgRecommend", "active": False, "components": [rect(size=(160, 40), pos=(200, 50)), image("F6B73C")],
         "children": [text_node("txtRecommend", "", 22, (160, 40), color="FFFFFF")]},
    ]}
    lock = {"name": "objLock", "active": False, "components": [stretch(), image("00000060")],
            "children": [text_node("txtUnlock", "", 30, (400, 60), (150, 0), color="FFFFFF")]}
    base = "Item/objUnlock/"
    comp = {"type": cls, own: 1, "root": "Item", "imgBg": "Item", "imgBGLock": "Item/objLock",
            "imgItemIcon": base + "imgItemIcon", "imgPriceIcon": base + "btnUpgrade/imgPriceIcon",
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


def templates():
    """Templates at paths of their own: one row of each upgrade kind."""
    return {"Moulds/UI/Upgrade/ItemUpgrade" + kind: row(kind) for kind in ROW_KINDS}
