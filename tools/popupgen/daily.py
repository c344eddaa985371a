"""Templates of the daily features: the login calendar (a page of six day cells, Claim and the
double-by-ad button).

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own."""
import importlib

ART = "Sprites/Daily/"
AD = "Sprites/Gift/ad"
GIFT = "Sprites/Rewards/gift_box"
CELL = (260, 300)


def _g():
    return importlib.import_module("gen_popups")


def _day_cell(g, base):
    """The cell template the calendar copies for each day of its page (kept hidden itself); its paths
    start at the popup's root."""
    P = f"{base}/Cell"
    info = {"name": "BtnInfoReward", "components": [g.stretch(), g.image("FFFFFF", "01"),
                                                     {"type": "Button", "transition": 0}]}
    reward = {"name": "GoReward", "components": [g.rect(size=(160, 140), pos=(0, 0))],
              "children": [g.hud_image("imgReward", (130, 130), (0, 0), "Sprites/Rewards/icon_reward")]}
    amount = g.hud_text("txtReward", "", 38, (220, 50), (0, -95))
    day = {"name": "txtDay", "components": [g.rect((0, 1), (1, 1), (0, 60), (0, -14), (0.5, 1))] +
           g.text("Day 1", 36, outline="00000060", style="ButtonBlue")[1:]}
    blur = {"name": "GoBlur", "active": False, "components": [g.stretch(), g.image("FFFFFF", "66", raycast=False)]}
    check = g.hud_image("GoCheck", (110, 110), (0, 0), ART + "tick", active=False)
    claim = g.button("BtnClaim", (180, 56), (0, -122), g.GREEN, "Claim", active=False)
    claim["children"][0]["components"][1]["fontSize"] = 30
    ads = g.button("BtnWatchAds", (96, 56), (78, 40), g.BLUE, "  x2", style="ButtonBlue", active=False)
    ads["children"][0]["components"][1]["fontSize"] = 28
    ads["children"].insert(0, g.hud_image("imgAd", (30, 24), (-26, 0), AD))
    comp = {"type": "DailyBonusItemController", "imgBg": P, "imgReward": f"{P}/GoReward/imgReward",
            "txtDay": f"{P}/txtDay", "txtReward": f"{P}/txtReward", "btnClaim": f"{P}/BtnClaim",
            "btnWatchAds": f"{P}/BtnWatchAds", "btnInfoReward": f"{P}/BtnInfoReward", "goCheck": f"{P}/GoCheck",
            "goBlur": f"{P}/GoBlur", "goReward": f"{P}/GoReward",
            "sprBgUnclaim": ART + "cell_unclaim", "sprBgToday": ART + "cell_today",
            "sprBgClaimed": ART + "cell_claimed", "sprGiftBox": GIFT,
            "posGoReward1": [0, -5], "posGoReward2": [0, 15], "posTxtReward1": [0, -95], "posTxtReward2": [0, -72]}
    return {"name": "Cell", "active": False,
            "components": [g.rect(size=CELL), g.image("FFFFFF", sprite=ART + "cell_unclaim"), comp],
            "children": [info, reward, amount, day, blur, check, claim, ads]}


def calendar():
    g = _g()
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtTitle", "Daily Bonus", 56, outline="10329D", style="HeaderBlue")]}
    note = {"name": "txtNote", "components": [g.rect(size=(1100, 50), pos=(0, 335)),
                                              {"type": "Text", "text": "Come back every day for a new reward!",
                                               "fontSize": 34, "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
                                               "raycastTarget": False}]}
    days = {"name": "Days", "components": [g.rect(size=(900, 640), pos=(0, -20)),
                                           {"type": "GridLayoutGroup", "cellSize": list(CELL), "spacing": [30, 30],
                                            "constraint": 1, "constraintCount": 3, "childAlignment": g.MIDDLE_CENTER}]}
    claim = g.button("BtnClaim", (360, 100), (-220, -415), g.GREEN, "Claim")
    ads = g.button("BtnWatchAds", (360, 100), (220, -415), g.BLUE, "   Claim x2", style="ButtonBlue", active=False)
    ads["children"].insert(0, g.hud_image("imgAd", (64, 48), (-120, 0), AD))
    root = {"name": P, "components": [g.rect(size=(1300, 1000)), g.image(g.PANEL)],
            "children": [header, note, days, _day_cell(g, P), claim, ads, g.close_button()]}
    comp = {"type": "DailyBonusController"} | g.popup_fields({
        "dailyBonusItem": f"{P}/Cell", "dailyBonusItemParent": f"{P}/Days",
        "btnClaim": f"{P}/BtnClaim", "btnWatchAds": f"{P}/BtnWatchAds"})
    return g.popup("UIDailyBonus", comp, [root])


OWN = {"UIDailyBonus": calendar}


def _gift(g, name, comp_type, counted):
    """The daily gift: the box, the time left in the day and the gift button (free, then by ad)."""
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtTitle", "Daily Gift", 56, outline="10329D", style="HeaderBlue")]}
    box = g.hud_image("objReward", (320, 280), (0, 110), GIFT)
    clock = g.hud_text("txtTimeCountdown", "", 40, (420, 56), (0, -70), color=g.TEXT_DARK)
    watch = {"name": "btnWatch", "components": [g.rect(size=(420, 120), pos=(0, -230)), g.image(g.GREEN),
                                                {"type": "Button", "transition": 2, "pressedScale": 0.92}],
             "children": [{"name": "groupFree", "components": [g.stretch()],
                           "children": [g.label("txtFree", "Free", 44, outline="00000060", style="ButtonGreen")]},
                          {"name": "groupWatch", "active": False, "components": [g.stretch()],
                           "children": [g.hud_image("imgAd", (64, 48), (-120, 0), AD),
                                        g.label("txtWatch", "   Watch", 44, outline="00000060", style="ButtonGreen")]}]}
    children = [header, box, clock, watch, g.close_button()]
    fields = {"txtTimeCountdown": f"{P}/txtTimeCountdown", "btnWatch": f"{P}/btnWatch"}
    if counted:
        children.insert(3, g.hud_text("txtCount", "0/0", 40, (300, 56), (0, -140), color=g.TEXT_DARK))
        fields |= {"txtCount": f"{P}/txtCount", "txtWatch": f"{P}/btnWatch/groupWatch/txtWatch",
                   "groupWatch": f"{P}/btnWatch/groupWatch", "groupFree": f"{P}/btnWatch/groupFree",
                   "objReward": f"{P}/objReward", "sprBtnGreen": ART + "button_green",
                   "sprBtnGray": ART + "button_grey"}
    root = {"name": P, "components": [g.rect(size=(1000, 760)), g.image(g.PANEL)], "children": children}
    return g.popup(name, {"type": comp_type} | g.popup_fields(fields), [root])


def gift():
    return _gift(_g(), "UIDailyReward", "DailyRewardController", True)


def gift_new():
    return _gift(_g(), "UIDailyRewardNewVer", "DailyRewardNewVerController", False)


OWN.update({"UIDailyReward": gift, "UIDailyRewardNewVer": gift_new})


def _slot(g, base, n, y):
    """One task slot: the task's text, its progress bar, its gem reward and the Do-it button."""
    P = f"{base}/Slot{n}"
    bar = {"name": "Bar", "components": [g.rect(size=(560, 40), pos=(-170, -30)), g.image("3B3551", raycast=False)],
           "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image("56B870", raycast=False), imageType=3,
                                                                          fillMethod=0, fillOrigin=0, fillAmount=0)]},
                        g.label("txtProgress", "0/0", 28)]}
    incomplete = {"name": "GroupIncomplete", "components": [g.stretch()], "children": [
        g.hud_image("imgGem", (56, 56), (200, 0), "Sprites/Topbar/gem"),
        g.hud_text("txtGem", "0", 36, (120, 56), (270, 0))]}
    completed = {"name": "GroupCompleted", "active": False, "components": [g.stretch()],
                 "children": [g.hud_image("imgTick", (80, 80), (240, 0), ART + "tick")]}
    doit = g.button("BtnDoIt", (260, 90), (470, 0), g.GREEN, "Do it", caption_name="txtDoIt")
    name = {"name": "txtTaskName", "components": [g.rect(size=(640, 56), pos=(-130, 30)),
                                                  {"type": "Text", "text": "", "fontSize": 32, "alignment": 3,
                                                   "color": g.TEXT_DARK, "raycastTarget": False}]}
    comp = {"type": "HappinessTaskItemController", "idItem": n, "txtTaskName": f"{P}/txtTaskName",
            "txtGem": f"{P}/GroupIncomplete/txtGem", "txtDoIt": f"{P}/BtnDoIt/txtDoIt",
            "txtProgress": f"{P}/Bar/txtProgress", "btnDoIt": f"{P}/BtnDoIt",
            "imgGem": f"{P}/GroupIncomplete/imgGem", "progressBar": f"{P}/Bar/Fill",
            "sprBtnGreen": ART + "button_green", "sprBtnGray": ART + "button_grey",
            "groupIncomplete": f"{P}/GroupIncomplete", "groupCompleted": f"{P}/GroupCompleted"}
    return {"name": f"Slot{n}", "components": [g.rect(size=(1200, 150), pos=(0, y)), g.image("FFFFFF", "B0"), comp],
            "children": [name, bar, incomplete, completed, doit]}


def happiness():
    g = _g()
    P = "Root"
    T = f"{P}/Track"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtTitle", "Happiness", 56, outline="10329D", style="HeaderBlue")]}
    chests = []
    for i in range(3):
        x = -300 + 300 * i
        chests.append({"name": f"BtnChest{i}", "components": [g.rect(size=(140, 140), pos=(x + 150, 20)),
                                                              g.image("FFFFFF", sprite="Sprites/Rewards/box_boost"),
                                                              {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                       "children": [g.hud_image("GoTick", (80, 80), (40, -40), ART + "tick", active=False)]})
        chests.append(g.hud_text(f"txtDay{i}", "Day %d" % (i + 1), 30, (200, 44), (x + 150, -80), color=g.TEXT_DARK))
    bar = {"name": "Bar", "components": [g.rect(size=(900, 36), pos=(0, 20)), g.image("3B3551", raycast=False)],
           "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image("F5C542", raycast=False), imageType=3,
                                                                          fillMethod=0, fillOrigin=0, fillAmount=0)]}]}
    track = {"name": "Track", "components": [g.rect(size=(1200, 220), pos=(0, 250))], "children": [bar] + chests}
    time = {"name": "ObjTime", "active": False, "components": [g.rect(size=(700, 60), pos=(0, 110))],
            "children": [g.hud_text("txtNext", "New tasks in", 32, (300, 56), (-140, 0), color=g.TEXT_DARK),
                         g.hud_text("txtTime", "", 36, (300, 56), (140, 0), color=g.TEXT_DARK)]}
    slots = [_slot(g, P, n, y) for n, y in ((1, -30), (2, -200), (3, -370))]
    root = {"name": P, "components": [g.rect(size=(1400, 1000)), g.image(g.PANEL)],
            "children": [header, track, time] + slots + [g.close_button()]}
    comp = {"type": "HappinessController"} | g.popup_fields({
        "btnChest": [f"{T}/BtnChest{i}" for i in range(3)], "goTick": [f"{T}/BtnChest{i}/GoTick" for i in range(3)],
        "txtDay": [f"{T}/txtDay{i}" for i in range(3)], "lstTaskItems": [f"{P}/Slot{n}" for n in (1, 2, 3)],
        "progressReward": f"{T}/Bar/Fill", "objTime": f"{P}/ObjTime", "txtTime": f"{P}/ObjTime/txtTime"})
    return g.popup("UIHappiness", comp, [root])


OWN["UIHappiness"] = happiness


def achievement_toast():
    """The achievement toast: a banner near the top; a tap anywhere on it opens the book."""
    g = _g()
    P = "Root"
    banner = {"name": "BtnOpenAchievement", "components": [g.stretch(), g.image("FFFFFF", "01"),
                                                            {"type": "Button", "transition": 0}]}
    cup = g.hud_image("imgCup", (90, 90), (-330, 0), "Sprites/Rewards/star_emblem")
    text = {"name": "txtContent", "components": [g.rect(size=(580, 110), pos=(50, 0)),
                                                 {"type": "Text", "text": "", "fontSize": 34, "alignment": g.MIDDLE_CENTER,
                                                  "color": g.TEXT_DARK, "raycastTarget": False,
                                                  "resizeTextForBestFit": True, "resizeTextMinSize": 22,
                                                  "resizeTextMaxSize": 34}]}
    root = {"name": P, "components": [g.rect((0.5, 1), (0.5, 1), (800, 140), (0, -190), (0.5, 1)), g.image(g.PANEL)],
            "children": [banner, cup, text, g.close_button()]}
    comp = {"type": "AchievementNotiController", "timeDelay": 1.5} | g.popup_fields({
        "btnOpenAchievement": f"{P}/BtnOpenAchievement", "txtContent": f"{P}/txtContent"})
    return g.popup("UIAchievementNoti", comp, [root])


OWN["UIAchievementNoti"] = achievement_toast


BOOK = "Moulds/UI/Map/Achievement/"
LIST_W, LIST_H = 1400, 620


def _caption(g, name, content, size, box, pos, style, align=None, color=None):
    node = {"name": name, "components": [g.rect(size=box, pos=pos)] + g.text(content, size, color or g.TEXT_DARK,
                                                                               style=style)[1:]}
    if align is not None:
        node["components"][1]["alignment"] = align
    return node


def _claim(g, pos, size=(220, 86)):
    claim = g.button("BtnClaim", size, pos, "FFFFFF", "Claim", caption_name="txtClaim")
    claim["components"][1]["sprite"] = ART + "button_green"
    claim["children"][0]["components"][1]["fontSize"] = 34
    return claim


def _bar(g, pos, size):
    fill = dict(g.image("F5C542", raycast=False), imageType=3, fillMethod=0, fillOrigin=0, fillAmount=0)
    return {"name": "Bar", "components": [g.rect(size=size, pos=pos), g.image("3B3551", raycast=False)],
            "children": [{"name": "Fill", "components": [g.stretch(), fill]},
                         _caption(g, "txtProgress", "0/0", 28, size, (0, 0), "ButtonBlue")]}


def achievement_row():
    g = _g()
    W, H = LIST_W - 40, 150
    content = _caption(g, "txtContent", "", 32, (620, 60), (-220, 30), None, align=3)
    reward = {"name": "GroupReward", "components": [g.rect(size=(200, 100), pos=(330, 0))], "children": [
        g.hud_image("imgReward", (70, 70), (-40, 0), "Sprites/Topbar/gem"),
        _caption(g, "txtGem", "0", 36, (120, 56), (50, 0), None)]}
    comp = {"type": "AchievementItemController", "imgIcon": "imgIcon", "imgProgress": "Bar/Fill",
            "imgReward": "GroupReward/imgReward", "imgGem": "GroupReward/imgReward", "btnClaim": "BtnClaim",
            "txtContent": "txtContent", "txtProgress": "Bar/txtProgress", "txtGem": "GroupReward/txtGem",
            "txtClaim": "BtnClaim/txtClaim", "groupReward": "GroupReward", "goTick": "GoTick",
            "sprGreenBtn": ART + "button_green", "sprGrayBtn": ART + "button_grey",
            "sprCupOn": ART + "cup_on", "sprCupOff": ART + "cup_off"}
    return {"name": "AchievementItem", "components": [g.rect((0, 1), (1, 1), (0, H), (0, 0), (0.5, 1)), comp],
            "children": [{"name": "Card", "components": [g.rect(size=(W, H - 12)), g.image("FFFFFF", "D0")]},
                         g.hud_image("imgIcon", (110, 100), (-W / 2 + 80, 0), ART + "cup_off"),
                         content, _bar(g, (-220, -32), (620, 40)), reward, _claim(g, (W / 2 - 140, 0)),
                         g.hud_image("GoTick", (90, 90), (W / 2 - 140, 0), ART + "tick", active=False)]}


def _construction_item(g, n, y):
    P = f"Item{n}/"  # the column's root starts the paths
    lock = {"name": "GroupLock", "components": [g.stretch()], "children": [
        g.hud_image("imgLock", (80, 80), (0, 20), ART + "lock"),
        _caption(g, "txtUnlock", "", 30, (360, 50), (0, -110), None)]}
    star = {"name": "GroupStar", "components": [g.rect(size=(200, 70), pos=(0, -110))], "children": [
        g.hud_image("imgStar", (56, 66), (-40, 0), "Sprites/Topbar/card"),
        _caption(g, "txtStar", "0", 36, (100, 56), (30, 0), None)]}
    unlock = {"name": "GroupUnlock", "components": [g.stretch()], "children": [
        star, g.hud_image("GoTick", (80, 80), (140, -100), ART + "tick", active=False)]}
    choose = {"name": "BtnChoose", "components": [g.stretch(), g.image("FFFFFF", "01"),
                                                  {"type": "Button", "transition": 2, "pressedScale": 0.96}]}
    dot = g.hud_image("GoNoti", (44, 44), (170, 130), "Sprites/MapHUD/dot", active=False)
    comp = {"type": "ConstructionItemController", "imgBg": f"Item{n}", "imgIcon": f"{P}imgIcon",
            "imgStar": f"{P}GroupUnlock/GroupStar/imgStar", "txtUnlock": f"{P}GroupLock/txtUnlock",
            "txtStar": f"{P}GroupUnlock/GroupStar/txtStar", "goNoti": f"{P}GoNoti",
            "groupStar": f"{P}GroupUnlock/GroupStar", "goTick": f"{P}GroupUnlock/GoTick", "groupLock": f"{P}GroupLock",
            "groupUnlock": f"{P}GroupUnlock", "btnChoose": f"{P}BtnChoose",
            "sprBgUnlock": ART + "deco_unlock", "sprBgLock": ART + "deco_lock",
            "sprCardShow": "Sprites/Topbar/card", "sprCardHide": ART + "card_hide"}
    return {"name": f"Item{n}", "components": [g.rect(size=(400, 300), pos=(0, y)),
                                               g.image("FFFFFF", sprite=ART + "deco_lock"), comp],
            "children": [g.hud_image("imgIcon", (220, 180), (0, 45), ""), lock, unlock, choose, dot]}


def construction_column():
    g = _g()
    items = [_construction_item(g, 0, 155), _construction_item(g, 1, -155)]
    comp = {"type": "ConstructionItemColumn", "constructionItems": ["Item0", "Item1"]}
    return {"name": "ConstructionItemColumn",
            "components": [g.rect((0, 0), (0, 1), (405, 0), (0, 0), (0, 0.5)), comp], "children": items}


def patient_row():
    g = _g()
    W, H = LIST_W - 40, 210
    avatars = []
    for i in range(6):
        x = -W / 2 + 80 + 118 * i
        avatars.append(g.hud_image(f"imgAvatar{i}", (105, 105), (x, -25), "PatientIcon/Patient1", children=[
            g.hud_image("imgMask", (105, 105), (0, 0), "PatientIcon/Patient1", color="1B2440")]))
    content = _caption(g, "txtContent", "", 32, (720, 50), (-W / 2 + 390, 62), None, align=3)
    cell = {"name": "GroupCoinGem", "active": False, "components": [g.rect(size=(110, 110))], "children": [
        g.hud_image("imgCoinGem", (70, 70), (0, 12), "Sprites/Topbar/gem"),
        _caption(g, "txtCoinGem", "", 28, (110, 40), (0, -38), None)]}
    rewards = {"name": "GroupReward", "components": [g.rect(size=(300, 120), pos=(240, -10)),
                                                      {"type": "HorizontalLayoutGroup", "spacing": 8,
                                                       "childAlignment": g.MIDDLE_CENTER}]}
    comp = {"type": "PatientItemController", "btnClaim": "BtnClaim", "imgCoinGem": "GroupCoinGem/imgCoinGem",
            "txtContent": "txtContent", "txtCoinGem": "GroupCoinGem/txtCoinGem", "txtClaim": "BtnClaim/txtClaim",
            "groupCoinGem": "GroupCoinGem", "groupReward": "GroupReward",
            "sprGreenBtn": ART + "button_green", "sprGrayBtn": ART + "button_grey",
            "imgAvatars": [f"imgAvatar{i}" for i in range(6)],
            "imgMasks": [f"imgAvatar{i}/imgMask" for i in range(6)]}
    return {"name": "PatientItem", "components": [g.rect((0, 1), (1, 1), (0, H), (0, 0), (0.5, 1)), comp],
            "children": [{"name": "Card", "components": [g.rect(size=(W, H - 12)), g.image("FFFFFF", "D0")]}]
            + avatars + [content, cell, rewards, _claim(g, (W / 2 - 140, 0))]}


def _list(g, P, name, horizontal, template, item_size, spacing):
    """A tab's scroll view with its recycling list; paths are the popup's."""
    if horizontal:
        content = {"name": "Content", "components": [g.rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5))]}
    else:
        content = {"name": "Content", "components": [g.rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1))]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [content]}
    view = {"name": name, "components": [
        g.stretch(), g.image("EEF2F8", "80", raycast=True),
        {"type": "ScrollRect", "horizontal": horizontal, "vertical": not horizontal, "movementType": 2,
         "content": f"{P}/{name}/Viewport/Content", "viewport": f"{P}/{name}/Viewport"},
        {"type": "RecyclingListView", "arrangement": 1 if horizontal else 0, "itemSpacing": spacing,
         "padding": 12, "defaultItemSize": item_size, "itemTemplates": {template: BOOK + template}}],
            "children": [viewport]}
    return view


def achievement_book():
    g = _g()
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtTitle", "Achievements", 56, outline="10329D", style="HeaderBlue")]}
    tabs, captions, images, dots = [], [], [], []
    for i, (name, caption, dot) in enumerate((("BtnAchievement", "Achievements", "IconNotiAchievement"),
                                               ("BtnContruction", "Construction", "IconNotiDeco"),
                                               ("BtnPatient", "Patients", "IconNotiPatient"))):
        button = {"name": name, "components": [g.rect(size=(360, 100), pos=(-400 + 400 * i, 0)),
                                               g.image("FFFFFF", sprite=ART + "tab_off"),
                                               {"type": "Button", "transition": 2, "pressedScale": 0.95}],
                  "children": [_caption(g, "txtName", caption, 38, (340, 90), (0, 4), "ButtonBlue"),
                               g.hud_image(dot, (44, 44), (160, 40), "Sprites/MapHUD/dot", active=False)]}
        tabs.append(button)
        captions.append(f"{P}/TabMenu/{name}/txtName")
        images.append(f"{P}/TabMenu/{name}")
        dots.append(f"{P}/TabMenu/{name}/{dot}")
    menu = {"name": "TabMenu", "components": [g.rect(size=(1300, 100), pos=(0, 265))], "children": tabs}
    bodies = []
    for name, view, horizontal, template, size, spacing in (
            ("TabAchievement", "ListAchievement", False, "AchievementItem", 150, 8),
            ("TabContruction", "ListContruction", True, "ConstructionItemColumn", 405, 12),
            ("TabPatient", "ListPatient", False, "PatientItem", 210, 8)):
        bodies.append({"name": name, "active": False, "components": [g.rect(size=(LIST_W, LIST_H), pos=(0, -115))],
                       "children": [_list(g, f"{P}/{name}", view, horizontal, template, size, spacing)]})
    # Below the map's top bar, which stays over the popups.
    root = {"name": P, "components": [g.rect(size=(1500, 900), pos=(0, -60)), g.image(g.PANEL)],
            "children": [header, menu] + bodies + [g.close_button()]}
    comp = {"type": "AchievementController"} | g.popup_fields({
        "tabMenu": f"{P}/TabMenu", "Bg": P, "btnAchievement": f"{P}/TabMenu/BtnAchievement",
        "btnContruction": f"{P}/TabMenu/BtnContruction", "btnPatient": f"{P}/TabMenu/BtnPatient",
        "objTabs": [f"{P}/TabAchievement", f"{P}/TabContruction", f"{P}/TabPatient"],
        "tabAchievement": f"{P}/TabAchievement", "tabContruction": f"{P}/TabContruction",
        "tabPatient": f"{P}/TabPatient", "imgTabs": images, "sprTabSelect": ART + "tab_on",
        "sprTabDeselect": ART + "tab_off", "txtTabNames": captions, "iconNotiAchievement": dots[0],
        "iconNotiDeco": dots[1], "iconNotiPatient": dots[2],
        "achievementListView": f"{P}/TabAchievement/ListAchievement",
        "contructionListView": f"{P}/TabContruction/ListContruction",
        "patientListView": f"{P}/TabPatient/ListPatient", "scroll": f"{P}/TabContruction/ListContruction"})
    return g.popup("UIAchievement", comp, [root])


OWN["UIAchievement"] = achievement_book


def templates():
    return {BOOK + "AchievementItem": achievement_row(), BOOK + "ConstructionItemColumn": construction_column(),
            BOOK + "PatientItem": patient_row()}
