"""Layouts of the wardrobe: its popup with four tabs of item cells, the rank button, the purchase view and
the score token, plus the four icon atlases naming each item's picture by its id, for gen_popups.py."""
import gen_popups as g

P = "Root"
CELL = f"{P}/Templates/ItemClone"
ITEMS = 12
TABS = [("Hair", "objHair", "btnHair"), ("Body", "objBody", "btnBody"), ("Shoer", "objShoer", "btnShoer"),
        ("Accessory", "objAccessory", "btnAccessory")]
TAB_V = ["Sprites/Store/tab_middle", "Sprites/Store/tab_middle_on"]
TAB_H = ["Sprites/Store/tab_last", "Sprites/Store/tab_last_on"]
CELL_BG = ["Sprites/Store/card_bg", "Sprites/Offers/holiday_card"]
STARS = ["Sprites/Rewards/star_off", "Sprites/Rewards/star_on"]
# The picture each slot's icon shows: the part as the nurse wears it.
ICONS = {"FashionHair": "Sprites/Fashion/Parts/hair_%d/stand", "FashionBody": "Sprites/Fashion/Nurse/body%d/stand",
         "FashionShoer": "Sprites/Fashion/Parts/leg_%d/stand",
         "FashionAccessory": "Sprites/Fashion/Parts/accessory_%d/stand"}


def _btn(name, size, pos, color, caption, style, caption_name="Text", active=True):
    return g.button(name, size, pos, color, caption, caption_name=caption_name, style=style, active=active)


def _cell():
    C = CELL
    bubble = {"name": "Bubble", "active": False,
              "components": [g.rect(size=(300, 150), pos=(0, 230)), g.image("FFFFFF")],
              "children": [g.hud_text("txtBubble", "", 26, (280, 80), (0, 25), color=g.TEXT_DARK),
                           _btn("BtnGo", (150, 50), (0, -45), g.BLUE, "Go", "ButtonBlue")]}
    price = _btn("BtnBuy", (200, 70), (0, -135), g.GREEN, "", "ButtonGreen", caption_name="txtPrice")
    price["children"].append(g.hud_image("imgGem", (40, 40), (-70, 0), "Sprites/Topbar/gem"))
    node = {"name": "ItemClone", "active": False,
            "components": [g.rect(size=(260, 340)),
                           {"type": "LayoutElement", "preferredWidth": 260, "preferredHeight": 340}],
            "children": [
                {"name": "BtnSelItem", "components": [g.stretch(), g.image("FFFFFF", sprite=CELL_BG[0]),
                                                      {"type": "Button", "transition": 0}]},
                g.hud_image("LineSelect", (276, 356), (0, 0), None, color="FFD34D90", active=False),
                g.hud_image("imgIcon", (160, 160), (0, 30), None),
                g.hud_text("txtHeader", "", 28, (240, 44), (0, 140), color=g.TEXT_DARK),
                g.hud_text("txtTimeCountdown", "", 24, (240, 36), (0, 100), color="E0508C"),
                g.hud_image("imgLock", (56, 56), (90, 90), None, color="4A4A4A", active=False),
                g.hud_image("objLocked", (260, 340), (0, 0), None, color="00000050", active=False),
                price,
                _btn("BtnEvent", (200, 70), (0, -135), "E0508C", "", "ButtonPink", caption_name="txtEvent",
                     active=False),
                _btn("BtnChosen", (200, 70), (0, -135), g.GREY, "Worn", "ButtonGrey", active=False),
                _btn("BtnPuton", (200, 70), (0, -135), g.BLUE, "Wear", "ButtonBlue", active=False),
                bubble]}
    node["children"][3]["components"].append({"type": "TextStyle", "typeText": "TextBlueUpgrade"})
    node["components"].append({
        "type": "ItemFashion", "txtPrice": f"{C}/BtnBuy/txtPrice", "txtEvent": f"{C}/BtnEvent/txtEvent",
        "txtHeader": f"{C}/txtHeader", "txtTimeCountdown": f"{C}/txtTimeCountdown",
        "txtBubble": f"{C}/Bubble/txtBubble", "img_Icon": f"{C}/imgIcon", "img_lock": f"{C}/imgLock",
        "img_Bg": f"{C}/BtnSelItem", "btnBuy": f"{C}/BtnBuy", "btnEvent": f"{C}/BtnEvent",
        "btnChosen": f"{C}/BtnChosen", "btnPuton": f"{C}/BtnPuton", "btnSelItem": f"{C}/BtnSelItem",
        "btnGo": f"{C}/Bubble/BtnGo", "objLocked": f"{C}/objLocked", "objLineSelect": f"{C}/LineSelect",
        "objBubble": f"{C}/Bubble", "sprBg": CELL_BG, "strLock": "Lock_Event"})
    return node


def _tab_root(name):
    return {"name": name, "active": name == "objHair",
            "components": [g.rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                           {"type": "GridLayoutGroup", "cellSize": [260, 340], "spacing": [24, 24],
                            "padding": [20, 20, 20, 20], "childAlignment": 1},
                           {"type": "ContentSizeFitter", "verticalFit": 2}]}


def wardrobe():
    S = f"{P}/Scroll"
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}],
                "children": [_tab_root(obj) for _, obj, _ in TABS]}
    scroll = {"name": "Scroll", "components": [
        g.rect(size=(1180, 760), pos=(240, -40)), g.image("EDE4CC"),
        {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": 2,
         "content": f"{S}/Viewport/objHair", "viewport": f"{S}/Viewport"}], "children": [viewport]}
    tabs = []
    for i, (caption, _, btn) in enumerate(TABS):
        sprite = (TAB_V if i < 2 else TAB_H)[1 if i == 0 else 0]
        node = {"name": btn, "components": [g.rect(size=(220, 90), pos=(-470 + 240 * i, 400)),
                                            g.image("FFFFFF", sprite=sprite),
                                            {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                "children": [g.label("Text", caption, 34, outline="00000060", style="ButtonBlue")]}
        tabs.append(node)
    stars = []
    for n in (1, 2, 3):
        fill = g.hud_image("Fill", (44, 44), (0, 0), STARS[1])
        fill["components"][1].update({"imageType": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0})
        stars.append({"name": f"Star{n}", "components": [g.rect(size=(44, 44), pos=(-50 + 50 * (n - 1), -70))],
                      "children": [g.hud_image("Off", (44, 44), (0, 0), STARS[0]), fill]})
    rank = {"name": "BtnFashionQuest", "components": [g.rect(size=(200, 200), pos=(-760, 360)),
                                                      g.image("FFFFFF", "01"),
                                                      {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": [g.hud_image("imgFasQuest", (150, 150), (0, 20), "Sprites/Rewards/star_emblem"),
                         *stars, g.hud_image("noti", (36, 36), (70, 70), None, color=g.RED, active=False)]}
    nurse = {"name": "Nurse", "components": [g.rect(size=(360, 600), pos=(-660, -120))]}
    buy_done = {"name": "BuyDone", "active": False,
                "components": [g.stretch(), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"},
                               g.image(g.BACKDROP, "C8"), {"type": "Button", "transition": 0}],
                "children": [g.hud_image("imgItem", (220, 220), (0, 60), None),
                             g.hud_text("txtNameItem", "", 48, (900, 70), (0, -110)),
                             g.hud_text("txtTap", "Tap to continue", 36, (900, 60), (0, -300))]}
    camera = {"name": "Camera2", "active": False, "components": [
        {"type": "Camera", "orthographicSize": 3, "depth": 5}]}
    templates = {"name": "Templates", "components": [g.rect(size=(0, 0))], "children": [_cell()]}
    root = {"name": P, "components": [g.rect(size=(1800, 1000)), g.image(g.PANEL)],
            "children": [nurse, scroll, *tabs, rank,
                         {"name": "Effect", "components": [g.rect(size=(0, 0), pos=(-660, 0))]},
                         templates, camera, g.close_button(), buy_done]}
    comp = {"type": "FashionController"} | g.popup_fields({
        "btnHair": f"{P}/btnHair", "btnBody": f"{P}/btnBody", "btnShoer": f"{P}/btnShoer",
        "btnAccessory": f"{P}/btnAccessory", "btnFashionQuest": f"{P}/BtnFashionQuest",
        "objHair": f"{S}/Viewport/objHair", "objBody": f"{S}/Viewport/objBody", "objShoer": f"{S}/Viewport/objShoer",
        "objAccessory": f"{S}/Viewport/objAccessory", "scroll": S, "spButtonV": TAB_V, "spButtonH": TAB_H,
        "itemClone": CELL, "objBuyDone": f"{P}/BuyDone", "imgItem": f"{P}/BuyDone/imgItem",
        "txtNameItem": f"{P}/BuyDone/txtNameItem", "imgFasQuest": f"{P}/BtnFashionQuest/imgFasQuest",
        "_sprRank": ["Sprites/Rewards/star_emblem"] * 5,
        "GrStart": [f"{P}/BtnFashionQuest/Star{n}/Fill" for n in (1, 2, 3)], "_SprStart": STARS,
        "noti": f"{P}/BtnFashionQuest/noti", "effect": f"{P}/Effect", "_camera": f"{P}/Camera2",
        "objMcFashions": f"{P}/Nurse", "pointMove": f"{P}/Nurse"})
    return g.popup("UIFashion", comp, [root])


def _bar(name, path, size, pos):
    fill = {"name": "Fill", "components": [g.stretch(), dict(g.image(g.GREEN, raycast=False), imageType=3,
                                                               fillMethod=0, fillOrigin=0, fillAmount=0)]}
    return {"name": name, "components": [g.rect(size=size, pos=pos), g.image("3B3551", raycast=False),
                                         {"type": "ProgressBar", "fillImage": f"{path}/Fill"}], "children": [fill]}


def _rank_row():
    R = f"{P}/Templates/ItemFashionQuest"
    marks = [g.hud_image(f"Mark{n}", (50, 50), (-70 + 70 * (n - 1), 150), STARS[0]) for n in (1, 2, 3)]
    stars = []
    for n in (1, 2, 3):
        fill = g.hud_image("Fill", (60, 60), (0, 0), STARS[1])
        fill["components"][1].update({"imageType": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0})
        stars.append({"name": f"Star{n}", "components": [g.rect(size=(60, 60), pos=(-80 + 80 * (n - 1), 0))],
                      "children": [g.hud_image("Off", (60, 60), (0, 0), STARS[0]), fill]})
    progress = {"name": "Progress", "active": False, "components": [g.rect(size=(320, 160), pos=(0, -20))],
                "children": [*stars, _bar("Bar", f"{R}/Progress/Bar", (300, 36), (0, -60)),
                             g.hud_text("txtProgress", "", 30, (300, 36), (0, -60))]}
    reward = {"name": "Reward", "active": False, "components": [g.rect(size=(320, 120), pos=(0, -180))],
              "children": [_btn("BtnShowReward", (120, 80), (-90, 0), g.BLUE, "?", "ButtonBlue"),
                           _btn("BtnClaim", (160, 80), (80, 0), g.GREEN, "Claim", "ButtonGreen", active=False)]}
    node = {"name": "ItemFashionQuest", "active": False,
            "components": [g.rect(size=(360, 520)),
                           {"type": "LayoutElement", "preferredWidth": 360, "preferredHeight": 520}],
            "children": [g.hud_image("Bg", (360, 520), (0, 0), "Sprites/Store/card_bg"), *marks, progress, reward]}
    node["components"].append({
        "type": "ItemFashionQuest", "colors": ["B8B8B8", "FFFFFF"], "objBg": f"{R}/Bg",
        "objProgress": f"{R}/Progress", "objReward": f"{R}/Reward",
        "GrStart": [f"{R}/Mark{n}" for n in (1, 2, 3)], "GrStart2": [f"{R}/Progress/Star{n}/Fill" for n in (1, 2, 3)],
        "btnClaim": f"{R}/Reward/BtnClaim", "btnShowReward": f"{R}/Reward/BtnShowReward",
        "txtProgress": f"{R}/Progress/txtProgress", "progressBar": f"{R}/Progress/Bar"})
    return node


def quests():
    S = f"{P}/Scroll"
    content = {"name": "Content", "components": [
        g.rect((0, 0.5), (0, 0.5), (0, 540), (0, 0), (0, 0.5)),
        {"type": "HorizontalLayoutGroup", "spacing": 100, "childAlignment": 3, "padding": [620, 620, 0, 0],
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False},
        {"type": "ContentSizeFitter", "horizontalFit": 2}]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [content]}
    scroll = {"name": "Scroll", "components": [g.rect(size=(1600, 600), pos=(0, -40)),
                                               {"type": "ScrollRect", "horizontal": True, "vertical": False,
                                                "content": f"{S}/Viewport/Content", "viewport": f"{S}/Viewport"}],
              "children": [viewport]}
    templates = {"name": "Templates", "components": [g.rect(size=(0, 0))], "children": [_rank_row()]}
    root = g.panel([scroll, templates, _btn("BtnInfo", (90, 90), (-800, 400), g.BLUE, "i", "ButtonBlue")],
                   size=(1800, 900), title="Collection")
    comp = {"type": "FashionQuest"} | g.popup_fields({
        "itemFashionQuest": f"{P}/Templates/ItemFashionQuest", "Content": f"{S}/Viewport/Content",
        "btninfo": f"{P}/BtnInfo", "scroll": S})
    return g.popup("UIFashionQuest", comp, [root])


def information():
    H = f"{P}/Header"
    root = g.panel([g.hud_text("txtBody", "Buy outfits in the wardrobe: every item counts towards the collection. "
                                          "Fill a rank's three stars to claim its rewards.", 40, (1000, 300),
                               (0, 20), color=g.TEXT_DARK),
                    g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)], title="Collection")
    root["children"][0]["children"][0]["name"] = "txtHeader"
    comp = {"type": "InforFashion"} | g.popup_fields({"txtHeader": f"{H}/txtHeader", "imgHeader": f"{P}/imgHeader",
                                                      "lstText": []})
    return g.popup("UIinforFashion", comp, [root])


def offer():
    """The change-fashion offer: the outfit's icons, the nurse in it, the ads and purchase options and the
    granted view."""
    O = f"{P}/Options"
    holders = [g.hud_image(f"item{n}", (150, 150), (x, 220), "Sprites/Store/card_bg", active=n != 5,
                           children=[g.hud_image(f"imgItem{n}", (120, 120), (0, 0), None)])
               for n, x in ((1, -330), (2, -160), (3, 10), (4, 180), (5, 10))]
    fill = {"name": "imgProcess", "components": [g.stretch(), dict(g.image(g.GREEN, raycast=False), imageType=3,
                                                                     fillMethod=0, fillOrigin=0, fillAmount=0)]}
    ads = {"name": "objWatchAds", "components": [g.rect(size=(420, 300), pos=(-230, -170))], "children": [
        g.hud_text("txtAdsDetail", "", 30, (420, 80), (0, 100), color=g.TEXT_DARK),
        {"name": "imgBgProcess", "components": [g.rect(size=(360, 44), pos=(0, 30)), g.image("3B3551", raycast=False)],
         "children": [fill, {"name": "txtWatched", "components": g.text("0/5", 30, style="ButtonGreenUpgrade")}]},
        _btn("btnWatchAds", (300, 96), (0, -70), g.GREEN, "Watch", "ButtonGreen", caption_name="txtBtnAds")]}
    ads["children"][2]["children"].append(g.hud_image("imgIconAds", (50, 50), (-110, 0), "Sprites/Store/icon_ad"))
    buy = {"name": "objBuy", "components": [g.rect(size=(420, 300), pos=(230, -170))], "children": [
        _btn("btnBuy", (300, 96), (0, -70), g.GREEN, "", "ButtonGreen", caption_name="txtPrice")]}
    reward = {"name": "objReward", "active": False,
              "components": [g.stretch(), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"},
                             g.image(g.BACKDROP, "C8")],
              "children": [g.hud_text("txtGot", "The outfit is yours!", 56, (1000, 90), (0, 300)),
                           _btn("btnReward", (320, 100), (0, -360), g.GREEN, "OK", "ButtonGreen")]}
    options = {"name": "Options", "components": [g.rect(size=(1000, 800), pos=(200, 0))],
               "children": [g.hud_text("txtName", "", 50, (900, 70), (0, 340), color=g.TEXT_DARK),
                            g.hud_text("txtDetail", "", 32, (900, 60), (0, 60), color=g.TEXT_DARK),
                            *holders, ads, buy]}
    nurse = {"name": "Nurse", "components": [g.rect(size=(360, 600), pos=(-560, -60))],
             "children": [{"name": "Pos", "components": [g.rect(size=(0, 0), pos=(0, -200))]}]}
    root = g.panel([nurse, options], size=(1600, 900), title="New look")
    root["children"].append(reward)
    fields = {"objWatchAds": f"{O}/objWatchAds", "objBuy": f"{O}/objBuy", "objReward": f"{P}/objReward",
              "txtBtnAds": f"{O}/objWatchAds/btnWatchAds/txtBtnAds", "txtWatched": f"{O}/objWatchAds/imgBgProcess/txtWatched",
              "txtPrice": f"{O}/objBuy/btnBuy/txtPrice", "txtAdsDetail": f"{O}/objWatchAds/txtAdsDetail",
              "txtName": f"{O}/txtName", "txtDetail": f"{O}/txtDetail", "btnWatchAds": f"{O}/objWatchAds/btnWatchAds",
              "btnBuy": f"{O}/objBuy/btnBuy", "btnReward": f"{P}/objReward/btnReward", "sprGrey": "Sprites/Daily/button_grey",
              "imgProcess": f"{O}/objWatchAds/imgBgProcess/imgProcess", "imgBgProcess": f"{O}/objWatchAds/imgBgProcess",
              "imgIconAds": f"{O}/objWatchAds/btnWatchAds/imgIconAds",
              "sprIconAds": ["Sprites/Store/icon_ad", "Sprites/Store/icon_ad"], "parent": f"{P}/Nurse",
              "pos": f"{P}/Nurse/Pos"}
    for n in range(1, 6):
        fields[f"item{n}"] = f"{O}/item{n}"
        fields[f"imgItem{n}"] = f"{O}/item{n}/imgItem{n}"
    comp = {"type": "ChangeFahionController"} | g.popup_fields(fields)
    return g.popup("UIFashionChange", comp, [root])


def score_token():
    return {"name": "FashionScore", "layer": 5,
            "components": [g.rect(size=(90, 90)), {"type": "Canvas", "overrideSorting": True,
                                                   "sortingLayerName": "Popup", "sortingOrder": 60},
                           g.image("FFFFFF", sprite="Sprites/Rewards/star_on", raycast=False), {"type": "FashionScore"}]}


def atlas(table):
    return {"sprites": {str(k): {"image": ICONS[table] % k} for k in range(ITEMS)}}


OWN = {"UIFashion": wardrobe, "UIFashionChange": offer, "UIFashionQuest": quests, "UIInforFashion": information}


def templates():
    out = {"Moulds/UI/Map/FashionScore": score_token()}
    for table in ICONS:
        out["AslatFolder/" + table] = atlas(table)
    return out
