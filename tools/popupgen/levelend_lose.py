"""Templates of the lose popup, the rescue offer with its survival pack, and the out-of-lives popup.

Registered by gen_popups.py through OWN; the building blocks are gen_popups' own."""
import importlib

PANEL_W, PANEL_H = 1200, 820
LOSE_W = 1700  # the lose popup's panel, with the save-me cell at its right end
CARD = "FFFFFF"
GOLD = "F5B82E"


def _g():
    return importlib.import_module("gen_popups")


def _node(name, comps, children=(), active=True):
    node = {"name": name, "components": comps}
    if children:
        node["children"] = list(children)
    if not active:
        node["active"] = False
    return node


def _img(name, size, pos, sprite=None, color="FFFFFF", active=True, extra=()):
    g = _g()
    return _node(name, [g.rect(size=size, pos=pos), g.image(color, sprite=sprite, raycast=False)] + list(extra),
                 active=active)


def _txt(name, content, size, box, pos, color=None, active=True, outline=None):
    g = _g()
    comps = [g.rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size, "alignment": g.MIDDLE_CENTER,
                                         "color": color or g.TEXT_DARK, "raycastTarget": False}]
    if outline:
        comps.append({"type": "Outline", "effectColor": outline, "effectDistance": [1.5, -1.5]})
    return _node(name, comps, active=active)


def _group(name, size, pos, children, active=True, extra=()):
    return _node(name, [_g().rect(size=size, pos=pos)] + list(extra), children, active)


def _header(title, name="txtTille"):
    g = _g()
    return _node("Header", [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
                 [g.label(name, title, 56, outline="10329D", style="HeaderBlue")])


# --- the lose popup ---

def game_lose():
    g = _g()
    P = "Root"
    # The level line under the header, then the failed goal or condition, the coins and the buttons.
    info = _group("Info", (1000, 220), (0, 110), [
        _txt("txtcontent", "Level failed", 40, (900, 60), (0, 70)),
        _img("imgCoinType", (90, 90), (-170, -30), "Sprites/Rescue/goal_coin"),
        _txt("txtcontent2", "", 64, (260, 90), (0, -30), color=g.RED),
        _txt("txtGoal", "", 44, (260, 90), (200, -30)),
        _group("GroupA", (10, 10), (0, 0), []), _group("GroupB", (10, 10), (0, 0), []),
    ], active=False)
    condition = _group("Condition", (1000, 220), (0, 110), [
        _txt("txtContentCondition", "", 40, (900, 80), (0, 60), active=False),
        _img("CondPatient", (140, 140), (-80, -40), "Sprites/HUD/condition_0", active=False),
        _img("CondTrash", (140, 140), (-80, -40), "Sprites/HUD/condition_1", active=False),
        _img("imgiconx", (90, 90), (100, -40), "Sprites/Rescue/red_cross", active=False),
    ], active=False)
    coins = _group("Coins", (700, 130), (0, -10), [
        _img("imgFinish", (90, 90), (-150, 0), "Sprites/Rescue/goal_coin"),
        _txt("txtCoin", "0", 60, (260, 100), (20, 0)),
        _group("Bonus", (220, 80), (230, 0), [_txt("txtAddCoinWatchAdsUpgrade", "", 44, (220, 80), (0, 0), color=g.GREEN)],
               active=False),
    ], active=False)
    heart = _img("BrokenHeart", (260, 240), (0, 110), "Sprites/Rescue/broken_heart", active=False)
    streak = _group("LoseStreak", (900, 220), (0, 110), [
        _txt("txtStreakTitle", "Win streak lost", 40, (800, 60), (0, 80)),
        _txt("txtLoseStreak1", "1", 56, (140, 90), (-220, -10), color=g.GREY),
        _txt("txtLoseStreak2", "2", 56, (140, 90), (0, -10), color=g.GREY),
        _txt("txtLoseStreak", "0", 64, (140, 90), (220, -10), color=g.RED),
    ], active=False)

    def btn(name, caption, color, x, caption_name="Text", style="ButtonGreen", active=True):
        return g.button(name, (300, 120), (x, 0), color, caption, caption_name, style=style, active=active)

    ads_coin = btn("BtnAdsCoin", "+%", g.BLUE, -330, "txtAdsCoin", "ButtonBlue", active=False)
    watch = btn("BtnWatchAds", "Skip by ad", g.BLUE, 330, "Text", "ButtonBlue", active=False)
    watch["children"].append(_txt("txtWatchAds", "", 28, (280, 44), (0, 84), color=g.TEXT_DARK))
    skip = btn("BtnSkipLose", "Skip", GOLD, 330, "Text", "ButtonGreen", active=False)
    skip["children"].append(_txt("txtNumSkipLose", "", 28, (280, 44), (0, 84)))
    row = _group("Buttons", (1100, 140), (0, -260), [ads_coin, btn("BtnTryAgain", "Continue", g.GREEN, 0), watch, skip],
                 extra=[{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": g.MIDDLE_CENTER,
                         "childControlWidth": False, "childControlHeight": False,
                         "childForceExpandWidth": False, "childForceExpandHeight": False}])
    buttons = _group("ButtonsPart", (1100, 160), (0, -260), [], active=False)
    racing = _group("EventRacing", (300, 100), (420, 300), [
        _img("iconEventRacing", (80, 80), (-100, 0), "Sprites/Rescue/racing"),
        _txt("txtScoreEventRacing", "", 32, (120, 50), (20, 10)), _txt("txtTimeEventRacing", "", 26, (200, 40), (20, -30))],
        active=False)
    # Inside the panel's right edge, between the coins and the buttons.
    # At the panel's right end, clear of the buttons.
    save_me = importlib.import_module("piggy").save_me_cell((700, 0), "Root/SaveMePack/")
    save_me["scale"] = [0.7, 0.7, 1]
    header = _header("Level failed")
    header["children"].append(_img("imgHeader", (10, 10), (0, 0), active=False))
    header["children"].append(_txt("txtHeader", "", 30, (600, 40), (0, -50), color="FFFFFF", active=False))
    level = _txt("txtLevel", "", 36, (400, 50), (0, 250))
    root = _node(P, [g.rect(size=(LOSE_W, PANEL_H)), g.image(g.PANEL)],
                 [header, level, info, condition, coins, heart, streak, buttons, row, racing, save_me])
    black = _node("Black", [g.stretch(), g.image(g.BACKDROP, "00")], active=False)
    grobj = [P, f"{P}/Info", f"{P}/Coins", f"{P}/Header", f"{P}/BrokenHeart", f"{P}/Coins/Bonus", f"{P}/ButtonsPart",
             f"{P}/Condition", f"{P}/Buttons", f"{P}/LoseStreak"]
    comp = {"type": "GameLoseController", "btnOutside": "BtnOutside", "root": P, "m_PoolUI": False,
            "btnTryAgain": f"{P}/Buttons/BtnTryAgain", "btnAdsCoin": f"{P}/Buttons/BtnAdsCoin",
            "btnWatchAds": f"{P}/Buttons/BtnWatchAds", "btnSkipLose": f"{P}/Buttons/BtnSkipLose",
            "txtCoin": f"{P}/Coins/txtCoin", "txtAddCoinWatchAdsUpgrade": f"{P}/Coins/Bonus/txtAddCoinWatchAdsUpgrade",
            "txtAdsCoin": f"{P}/Buttons/BtnAdsCoin/txtAdsCoin", "txtWatchAds": f"{P}/Buttons/BtnWatchAds/txtWatchAds",
            "txtNumSkipLose": f"{P}/Buttons/BtnSkipLose/txtNumSkipLose", "txtGoal": f"{P}/Info/txtGoal",
            "imgFinish": f"{P}/Coins/imgFinish", "imgCoinType": f"{P}/Info/imgCoinType",
            "lstGoal": ["Sprites/Rescue/goal_coin", "Sprites/Rescue/goal_patient", "Sprites/Rescue/goal_smile"],
            "txtTille": f"{P}/Header/txtTille", "txtcontent": f"{P}/Info/txtcontent",
            "txtcontent2": f"{P}/Info/txtcontent2", "txtContentCondition": f"{P}/Condition/txtContentCondition",
            "txtLevel": f"{P}/txtLevel", "txtHeader": f"{P}/Header/txtHeader", "imgHeader": f"{P}/Header/imgHeader",
            "groupABC": [f"{P}/Info/GroupA", f"{P}/Info/GroupB"],
            "groupCondition": [f"{P}/Condition/CondPatient", f"{P}/Condition/CondTrash"],
            "grObj": grobj, "imgiconx": f"{P}/Condition/imgiconx",
            "txtLoseStreak": f"{P}/LoseStreak/txtLoseStreak", "txtLoseStreak1": f"{P}/LoseStreak/txtLoseStreak1",
            "txtLoseStreak2": f"{P}/LoseStreak/txtLoseStreak2", "grType": f"{P}/Buttons", "imgBlack2": "Black",
            "objEventRacing": f"{P}/EventRacing", "txtScoreEventRacing": f"{P}/EventRacing/txtScoreEventRacing",
            "txtTimeEventRacing": f"{P}/EventRacing/txtTimeEventRacing", "saveMePack": f"{P}/SaveMePack"}
    return g.popup("UIGameLose", comp, [root, black])


# --- the rescue offer and its survival pack ---

KINDS = ("Patience", "Time", "Patients", "Chance")


def _revive(at):
    g = _g()
    bonus = [_img(f"Bonus{i}", (120, 50), (150, 110), "Sprites/Rescue/bonus_mark", active=False) for i in range(4)]
    cell_cg = _group("CellCoinGem", (150, 70), (0, 0), [_img("imgCoinGem", (56, 56), (-40, 0), "Sprites/Rescue/gem_small"),
                                                       _txt("txtCoinGem", "", 30, (90, 50), (35, 0))], active=False)
    cell_b = _group("CellBoost", (110, 110), (0, 0), [_img("imgBoost", (80, 80), (0, 10), "Sprites/Rescue/rescue_chance"),
                                                     _txt("txtBoost", "", 26, (100, 36), (0, -42))], active=False)
    hrow = lambda name, pos: _group(name, (360, 110), pos, [], extra=[
        {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": g.MIDDLE_CENTER, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}])
    buy = g.button("BtnBuy", (300, 96), (0, -150), g.GREEN, "Buy", "txtPrice")
    children = [_node("Back", [g.stretch(), g.image("FFF3C4")]),
                _txt("txtTitle", "Survival pack", 34, (300, 50), (50, 160)),
                _img("imgMainBoost", (110, 110), (-120, 70), "Sprites/Rescue/rescue_patience"),
                _txt("txtNum", "", 26, (220, 60), (70, 70), active=False),
                _txt("txtSale", "", 26, (120, 40), (-150, 160), color=g.RED),
                hrow("groupReward1", (0, -10)), hrow("groupReward2", (0, -70)), cell_cg, cell_b, buy] + bonus
    comp = {"type": "ReviveNowController", "typeShow": 0,
            "lstBonus": [f"{at}/Bonus{i}" for i in range(4)], "imgMainBoost": f"{at}/imgMainBoost",
            "imgCoinGem": f"{at}/CellCoinGem/imgCoinGem", "imgBoost": f"{at}/CellBoost/imgBoost", "txtNum": f"{at}/txtNum",
            "txtPrice": f"{at}/BtnBuy/txtPrice", "txtSale": f"{at}/txtSale", "txtCoinGem": f"{at}/CellCoinGem/txtCoinGem",
            "txtBoost": f"{at}/CellBoost/txtBoost", "btnBuy": f"{at}/BtnBuy", "groupCoinGem": f"{at}/CellCoinGem",
            "groupBoost": f"{at}/CellBoost", "groupReward1": f"{at}/groupReward1", "groupReward2": f"{at}/groupReward2"}
    return _node("ReviveNow", [g.rect(size=(420, 400), pos=(360, -60)), comp], children)


def _page_clip(name, gems):
    """Shows one page of the rescue offer and hides the other."""
    return {"name": name, "length": 0.1, "wrap": "Once", "events": [], "tracks": [
        {"path": "PageGems", "property": "active", "keys": [[0, gems]]},
        {"path": "PageAds", "property": "active", "keys": [[0, not gems]]}]}


def need_more():
    g = _g()
    P = "Root"
    # Two pages share the left of the panel: by gems ("UINeedmore") and by an ad ("UINeedmoreVer2"); each
    # carries its own copy of the shortfall line, the booster's name and effect and its icon with count.
    G, A = f"{P}/PageGems", f"{P}/PageAds"
    gems_kinds, ads_kinds = [], []
    for kind in KINDS:
        gems_kinds.append(_group(f"Type2_{kind}", (200, 160), (-300, 40), [
            _img("imgIcon3", (130, 130), (0, 0), f"Sprites/Rescue/rescue_{kind.lower()}"),
            _txt("txtNum3", "0", 30, (60, 44), (70, -55), color="FFFFFF", outline="000000")], active=False))
        ads_kinds.append(_group(f"Type3_{kind}", (200, 160), (-300, 40), [
            _img("imgIcon3Type3", (130, 130), (0, 0), f"Sprites/Rescue/rescue_{kind.lower()}"),
            _txt("txtNum3", "0", 30, (60, 44), (70, -55), color="FFFFFF", outline="000000")], active=False))

    def price(name, x, y, gem_name, price_name, color=g.GREEN, caption_style="ButtonGreen"):
        b = g.button(name, (300, 110), (x, y), color, "", "Caption", style=caption_style)
        b["children"] += [_img(gem_name, (50, 50), (-90, 0), "Sprites/Rescue/gem_small"),
                          _txt(price_name, "", 40, (180, 70), (20, 0), color="FFFFFF", outline="00000060")]
        return b

    buy1 = _group("objBuy1", (340, 130), (-300, -300), [
        g.button("BtnWatchAds", (300, 110), (0, 0), g.BLUE, "Watch ad", style="ButtonBlue")], active=False)
    buy2 = _group("objBuy2", (340, 130), (-300, -300), [price("BtnBuy", 0, 0, "imgGem1", "txtPriceGem")], active=False)
    buy3 = _group("objBuy3", (340, 130), (-300, -300), [
        g.button("BtnWatchAds2", (300, 110), (0, 0), g.BLUE, "Watch ad", style="ButtonBlue")], active=False)
    buy4 = _group("objBuy4", (900, 360), (0, -120), [
        _txt("txtStreakWarn", "Give up now and lose your win streak!", 36, (860, 60), (0, 130)),
        _txt("Streak0", "0", 56, (120, 80), (-200, 40), color=g.GREY),
        _txt("Streak1", "1", 56, (120, 80), (0, 40), color=g.GREY),
        _txt("Streak2", "2", 56, (120, 80), (200, 40), color=g.GREEN),
        price("BtnBuy4", -180, -120, "imgGem2", "txtPriceGem2"),
        g.button("BtnWatchAds4", (300, 110), (180, -120), g.BLUE, "Watch ad", style="ButtonBlue")], active=False)
    # Each page: the booster's name above its icon, its effect below in two lines.
    line = lambda name, y: _txt(name, "", 30, (460, 44), (-300, y))
    gems_page = _node("PageGems", [g.stretch()], [
        _txt("txtContent1", "", 40, (900, 60), (-100, 235)), _txt("txtContent1TMP", "", 40, (900, 60), (-100, 235)),
        line("txtEffect3", 160), line("txtEffect1", -80), line("txtEffect2", -125)] + gems_kinds)
    ads_page = _node("PageAds", [g.stretch()], [
        _txt("txtContent2", "", 40, (900, 60), (-100, 235)), _txt("txtContent2TMP", "", 40, (900, 60), (-100, 235)),
        line("txtEffect4", 160), line("txtEffect5", -80), line("txtEffect6", -125),
        _txt("txtContent3", "", 28, (460, 44), (-300, -190))] + ads_kinds)
    icons = [_img("imgIcon1", (120, 120), (-560, 235), "Sprites/Rescue/rescue_patience"),
             _img("imgIcon2", (120, 120), (560, 235), "Sprites/Rescue/rescue_patience")]
    objbuy = _node("objBuy", [g.stretch()], [buy1, buy2])
    clips = {"type": "ClipAnimation", "playAutomatically": False,
             "clips": [_page_clip("UINeedmore", True), _page_clip("UINeedmoreVer2", False)]}
    root = _node(P, [g.rect(size=(PANEL_W + 100, PANEL_H)), g.image("FFFFFF", sprite="Sprites/Rescue/bg_needmore"), clips],
                 [_header("", "txtHeader")] + icons + [gems_page, ads_page, objbuy, buy3, buy4,
                                                       _revive(f"{P}/ReviveNow"), g.close_button()])
    show_icon = _group("ShowIcon", (900, 200), (0, 0), [
        _node("Back", [g.stretch(), g.image(g.BACKDROP, "A0")]),
        _txt("txtContentShowIcon", "", 44, (860, 160), (0, 0), color="FFFFFF")], active=False)
    comp = {"type": "NeedMoreController", "btnClose": f"{P}/BtnClose", "btnOutside": "BtnOutside", "root": P,
            "m_PoolUI": False, "bg": P, "sprbg": ["Sprites/Rescue/bg_needmore", "Sprites/Rescue/bg_needmore_ads"],
            "txtHeader": f"{P}/Header/txtHeader", "txtContent1": f"{G}/txtContent1", "txtContent2": f"{A}/txtContent2",
            "txtContent3": f"{A}/txtContent3", "txtContent1TMP": f"{G}/txtContent1TMP",
            "txtContent2TMP": f"{A}/txtContent2TMP",
            **{f"txtEffect{i}": f"{G if i <= 3 else A}/txtEffect{i}" for i in range(1, 7)},
            "txtPriceGem": f"{P}/objBuy/objBuy2/BtnBuy/txtPriceGem", "txtPriceGem2": f"{P}/objBuy4/BtnBuy4/txtPriceGem2",
            "imgGem1": f"{P}/objBuy/objBuy2/BtnBuy/imgGem1", "imgGem2": f"{P}/objBuy4/BtnBuy4/imgGem2",
            "imgIcon1": f"{P}/imgIcon1", "imgIcon2": f"{P}/imgIcon2",
            "imgIcon3": [f"{G}/Type2_{k}/imgIcon3" for k in KINDS],
            "imgIcon3Type3": [f"{A}/Type3_{k}/imgIcon3Type3" for k in KINDS],
            "objGrType2": [f"{G}/Type2_{k}" for k in KINDS], "objGrType3": [f"{A}/Type3_{k}" for k in KINDS],
            "txtNum3Type2": [f"{G}/Type2_{k}/txtNum3" for k in KINDS],
            "txtNum3Type3": [f"{A}/Type3_{k}/txtNum3" for k in KINDS],
            "objBuy": f"{P}/objBuy", "objBuy1": f"{P}/objBuy/objBuy1", "objBuy2": f"{P}/objBuy/objBuy2",
            "objBuy3": f"{P}/objBuy3", "objBuy4": f"{P}/objBuy4", "objReviveNow": f"{P}/ReviveNow",
            "txtNeedStreak": [f"{P}/objBuy4/Streak{i}" for i in range(3)], "objShowIcon": "ShowIcon",
            "txtContentShowIcon": "ShowIcon/txtContentShowIcon", "btnBuy": f"{P}/objBuy/objBuy2/BtnBuy",
            "btnBuy3": f"{P}/objBuy/objBuy2/BtnBuy", "btnBuy4": f"{P}/objBuy4/BtnBuy4",
            "btnWatchAds": f"{P}/objBuy/objBuy1/BtnWatchAds", "btnWatchAds2": f"{P}/objBuy3/BtnWatchAds2",
            "btnWatchAds4": f"{P}/objBuy4/BtnWatchAds4",
            "sprPatience1": "Sprites/Rescue/rescue_patience", "sprPatience2": "Sprites/Rescue/rescue_patience",
            "sprNMT1": "Sprites/Rescue/rescue_time", "sprNMT2": "Sprites/Rescue/rescue_time",
            "sprNMC1": "Sprites/Rescue/rescue_patients", "sprNMC2": "Sprites/Rescue/rescue_patients",
            "sprNMC3": "Sprites/Rescue/rescue_patients", "sprNSC": "Sprites/Rescue/rescue_chance"}
    return g.popup("UINeedMore", comp, [root, show_icon])


# --- the out-of-lives popup ---

def lost_heart():
    g = _g()
    P = "Root"
    buy = _group("groupBuy", (420, 140), (-230, -210), [
        g.button("BtnBuy", (360, 120), (0, 0), g.GREEN, "", "Caption")])
    buy["children"][0]["children"] += [_img("imgGem", (56, 56), (-90, 0), "Sprites/Rescue/gem_small"),
                                       _txt("txtPriceGem", "", 44, (160, 70), (30, 0), color="FFFFFF", outline="00000060")]
    ads = _group("groupWatchAds", (420, 140), (230, -210), [
        g.button("BtnWatchAds", (360, 120), (0, 0), g.BLUE, "+1 for an ad", style="ButtonBlue")], active=False)
    ok = _group("groupOK", (420, 140), (0, -210), [g.button("BtnOK", (320, 120), (0, 0), g.GREEN, "OK")], active=False)
    # The best-offer card goes here, beside the panel.
    offer = _group("IAPOffer", (380, 560), (720, 0), [], active=False)
    root = _node(P, [g.rect(size=(1000, 720)), g.image(g.PANEL)], [
        _header("More lives", "txtTitle"),
        _img("imgIconHeart", (220, 200), (0, 120), "Sprites/Rescue/heart_big"),
        _txt("txtHeartQuantity", "0", 72, (200, 100), (0, 120), color="FFFFFF", outline="A0203A"),
        _txt("txtTimeCountdown", "", 40, (900, 70), (0, -40)),
        buy, ads, ok, offer, g.close_button()])
    comp = {"type": "LostHeartController", "btnClose": f"{P}/BtnClose", "btnOutside": "BtnOutside", "root": P,
            "m_PoolUI": False, "btnBuy": f"{P}/groupBuy/BtnBuy", "btnWatchAds": f"{P}/groupWatchAds/BtnWatchAds",
            "btnOK": f"{P}/groupOK/BtnOK", "txtPriceGem": f"{P}/groupBuy/BtnBuy/txtPriceGem",
            "txtTimeCountdown": f"{P}/txtTimeCountdown", "txtHeartQuantity": f"{P}/txtHeartQuantity",
            "groupWatchAds": f"{P}/groupWatchAds", "groupBuy": f"{P}/groupBuy", "groupOK": f"{P}/groupOK",
            "imgIconHeart": f"{P}/imgIconHeart", "imgGem": f"{P}/groupBuy/BtnBuy/imgGem", "iapController": f"{P}/IAPOffer"}
    return g.popup("UILostHeart", comp, [root])


OWN = {"UIGameLose": game_lose, "UINeedMore": need_more, "UILostHeart": lost_heart}


def templates():
    """No templates outside the catalogue."""
    return {}
