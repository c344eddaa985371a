"""Templates of the win popup, the win-streak popups and the no-ad notice, for tools/popupgen.

Each returns a template tree for gen_popups; `templates()` gives them by resource path.
"""
import gen_popups as g
import piggy

L = "Sprites/LevelEnd/"


def img(name, size, pos, sprite=None, color="FFFFFF", active=True, children=(), extra=(), anchor=(0.5, 0.5)):
    node = {"name": name, "components": [g.rect(anchor, anchor, size, pos), g.image(color, sprite=sprite, raycast=False)]
            + list(extra), "children": list(children)}
    if not active:
        node["active"] = False
    return node


def txt(name, content, size, box, pos=(0, 0), color="FFFFFF", outline="10329DC0", active=True, style=None):
    comps = [g.rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size, "alignment": g.MIDDLE_CENTER,
                                           "color": color, "raycastTarget": False}]
    if outline:
        comps.append({"type": "Outline", "effectColor": outline, "effectDistance": [2, -2]})
    if style:
        comps.append({"type": "TextStyle", "typeText": style})
    node = {"name": name, "components": comps}
    if not active:
        node["active"] = False
    return node


def group(name, pos=(0, 0), size=(0, 0), children=(), active=True, extra=()):
    node = {"name": name, "components": [g.rect(size=size, pos=pos)] + list(extra), "children": list(children)}
    if not active:
        node["active"] = False
    return node


def clips(*entries):
    """A clip player holding simple clips: (name, property, from, to, length)."""
    out = []
    for name, prop, a, b, length in entries:
        out.append({"name": name, "length": length, "wrap": "Once",
                    "tracks": [{"path": "", "property": prop, "keys": [[0, a], [length, b]]}]})
    return {"type": "ClipAnimation", "clips": out, "playAutomatically": False}


POP = ("scale", [0.6, 0.6, 1], [1, 1, 1], 0.3)
FADE_OUT = ("alpha", 1, 0, 0.3)


def reward_item(name, sprite, number_name):
    icon = img("Icon", (120, 120), (0, 20), L + sprite, extra=[clips(("AniCloseItem",) + FADE_OUT)])
    number = txt(number_name, "0", 44, (200, 60), (0, -70), active=False)
    number["components"].append(clips(("aniClosetxtItem",) + FADE_OUT))
    return {"name": name, "active": False,
            "components": [g.rect(size=(200, 200)), {"type": "CanvasGroup"}, clips(("AniCloseItemGW",) + FADE_OUT)],
            "children": [img("Glow", (180, 180), (0, 20), "Sprites/Rewards/star_effect", "FFE27A80", active=False), icon, number]}


def game_win():
    root = "Root/"
    rewards = root + "Rewards/"
    lucky = root + "Lucky/"
    keybox = root + "KeyBox/"
    banner = group("Banner", (0, 360), (710, 120), active=False, extra=[clips(("animBannerCongratulation",) + POP,
                                                                             ("AniClose",) + FADE_OUT)],
                   children=[img("imgHeader", (710, 120), (0, 0), L + "banner_win"),
                             txt("txtHeader", "Level complete!", 56, (600, 80), (0, 14), outline="7A1020C0")])
    level = group("Level", (0, 260), (600, 70), active=False, children=[txt("txtLevel", "", 44, (600, 70))])
    deco = group("Deco", (0, 0), (0, 0), children=[img("Star%d" % i, (60, 60), (x, y), "Sprites/Rewards/star_effect", "FFE27AC0")
                                                 for i, (x, y) in enumerate(((-560, 300), (560, 300), (-640, 80),
                                                                             (640, 80)))])
    # The player's character in her saved outfit; its own clip calls the hooks that dress her, play
    # her win move and show, then hide, her sparkle.
    mc_path = root + "Character/MC"
    hooks = {"name": "AniMC", "length": 2.0, "wrap": "Once", "tracks": [],
             "events": [{"time": 0, "function": "LoadMC"}, {"time": 0.1, "function": "StartEff"},
                        {"time": 0.2, "function": "StartMCAc"}, {"time": 1.6, "function": "StartMcOut"},
                        {"time": 2.0, "function": "StartMcLoop"}]}
    mc = {"name": "MC", "components": [
        g.rect(size=(260, 400), pos=(0, 0)),
        {"type": "SkeletonGraphic", "skeletonData": "Figures/McFashions", "animationName": "Idle", "loop": True,
         "raycastTarget": False},
        {"type": "LoadSkinPopup", "skeletonGraphic": mc_path, "type_Fashion": 2},
        {"type": "SetAniGameWin", "_loadSkinPopup": mc_path, "AnimMc": mc_path, "Full": "Win",
         "eff": mc_path + "/eff"},
        {"type": "ClipAnimation", "clips": [hooks], "clip": "AniMC", "playAutomatically": True, "clock": "Real"}],
          "children": [img("eff", (220, 220), (0, 150), "Sprites/Rewards/star_effect", "FFE27AC0", active=False)]}
    character = group("Character", (-640, -120), (300, 420), active=False, children=[mc])
    items = [reward_item("Card", "card", "txtCard"), reward_item("Key", "key_full", "txtKey"),
             reward_item("Coin", "coin", "txtCoin"), reward_item("Gem", "gem", "txtGem")]
    row = {"name": "Rewards", "active": False,
           "components": [g.rect(size=(900, 220), pos=(0, 90)),
                          {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": g.MIDDLE_CENTER,
                           "childControlWidth": False, "childControlHeight": False,
                           "childForceExpandWidth": False, "childForceExpandHeight": False},
                          clips(("AniGrRewardOnYPatine",) + POP, ("AniGrRewardOnNPatine",) + POP,
                                ("AniGrRewardOff",) + FADE_OUT)],
           "children": items}
    streak = {"name": "WinStreak", "active": False, "components": [g.rect(size=(760, 300), pos=(0, 60)), g.image(g.PANEL)],
              "children": [txt("txtTitle", "Win streak!", 44, (700, 60), (0, 110), color=g.TEXT_DARK, outline=None),
                           img("StepOld", (80, 80), (-220, 20), L + "streak_on"),
                           img("Step", (80, 80), (0, 20), L + "streak_on"),
                           img("StepNew", (80, 80), (220, 20), L + "streak_off"),
                           txt("txtWinStreakOLD", "0", 36, (100, 50), (-220, -40), color=g.TEXT_DARK, outline=None),
                           txt("txtWinStreak", "1", 40, (100, 50), (0, -40), color=g.TEXT_DARK, outline=None),
                           txt("txtWinStreakNew", "2", 36, (100, 50), (220, -40), color=g.TEXT_DARK, outline=None),
                           g.button("btnContinueWinStreak", (300, 90), (0, -110), g.GREEN, "Next")]}
    more_ads = group("objMoreAdsUpgrade", (520, -250), (260, 80), active=False,
                     extra=[clips(("animoreAdsUpgrade",) + POP, ("animoreAdsUpgradeOff",) + FADE_OUT)],
                     children=[img("Coin", (56, 56), (-80, 0), L + "coin"),
                               txt("txtMoreAdsUpgrade", "+0", 40, (180, 60), (30, 0))])
    buttons = group("Buttons", (0, -330), (1000, 140), active=False, children=[
        g.button("btnContinue", (360, 120), (0, 0), g.GREEN, "Continue", "txtContinue"),
        g.button("btnWatchAds", (360, 120), (420, 0), g.BLUE, "+50%", "txtCoinAds", style="ButtonBlue", active=False)])
    extras = group("Extras", (0, -180), (0, 0), active=False, children=[
        piggy.bank_button("btnPiggyBank", g.rect(size=(170, 180), pos=(820, 300)), on_map=False, prefix="Root/Extras/btnPiggyBank/"),
        group("objPointSPP", (560, 0), (200, 120), active=False,
              children=[txt("txtPointSSP", "", 36, (200, 50), (0, 30), active=False),
                        # The pass level's bar, the points' landing icon with its pulse.
                        {"name": "progressBarSsp", "components": [g.rect(size=(180, 30), pos=(10, -10)),
                                                                  g.image("1B2A5A", raycast=False),
                                                                  {"type": "ProgressBar", "fillRect":
                                                                   "Root/Extras/objPointSPP/progressBarSsp/Fill"}],
                         "children": [{"name": "Fill", "components": [g.stretch(), g.image("FFC93C", raycast=False)]}]},
                        img("iconSSP2", (56, 56), (-110, -10), "Sprites/LevelPopup/event_ssp_0",
                            extra=[clips(("AniimgPointSSP",) + POP)]),
                        txt("txtProcessSSP", "", 28, (200, 40), (10, -10)), txt("txtLevelSSP", "", 28, (60, 40), (-110, -10)),
                        txt("txtTimeSSP", "", 24, (200, 36), (0, -50))]),
        group("ObjEventEmergencyRush", (0, 120), (260, 80), active=False,
              children=[txt("txtTimeEventEmergencyRush", "", 32, (260, 60))])])
    hint = group("Hint", (0, 0), (0, 0), active=False)
    patient = {"name": "goNewPatient", "active": False, "components": [g.rect(size=(100, 100))],
               "children": [img("imgAvatar", (90, 90), (0, 0), "PatientIcon/Patient1", extra=[])]}
    patients = group("NewPatients", (0, -110), (800, 160), active=False,
                     extra=[clips(("AniStartPatine",) + POP)],
                     children=[txt("txtnewpatient", "Patient", 36, (400, 50), (0, 60)),
                               {"name": "Content", "components": [g.rect(size=(700, 100), pos=(0, -20)),
                                                                  {"type": "HorizontalLayoutGroup", "spacing": 10,
                                                                   "childAlignment": g.MIDDLE_CENTER,
                                                                   "childControlWidth": False,
                                                                   "childControlHeight": False,
                                                                   "childForceExpandWidth": False,
                                                                   "childForceExpandHeight": False}]},
                               patient])
    cells = []
    for i in range(5):
        cells.append({"name": "Cell%d" % i, "tag": "Player",
                      "components": [g.rect(size=(120, 80), pos=(-260 + 130 * i, 0)),
                                     g.image("FFFFFF", sprite=L + "lucky_cell_%d" % i, raycast=False),
                                     {"type": "BoxCollider2D", "isTrigger": True, "size": [120, 80]},
                                     {"type": "ItemLuckyGameWin", "id": i, "valueDefault": "2", "value": "2",
                                      "txtNumber": lucky + "Bar/Cell%d/txtNumber" % i}],
                      "children": [txt("txtNumber", "x2", 36, (120, 70))]})
    swing = {"name": "LuckySwing", "length": 1.6, "wrap": "PingPong",
             "tracks": [{"path": "", "property": "position", "keys": [[0, [-320, 0]], [1.6, [320, 0]]]}]}
    pointer = {"name": "Pointer", "components": [g.rect(size=(56, 124), pos=(-320, 0)),
                                                 g.image("FFFFFF", sprite=L + "lucky_pointer", raycast=False),
                                                 {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                                                 {"type": "BoxCollider2D", "isTrigger": True, "size": [8, 100]},
                                                 {"type": "ClipAnimation", "clips": [swing], "clip": "LuckySwing",
                                                  "playAutomatically": False},
                                                 {"type": "MoveLuckyGameWin",
                                                  "weightedValues": [lucky + "Bar/Cell%d" % i for i in range(5)],
                                                  "_ani": lucky + "Bar/Pointer", "collider2D": lucky + "Bar/Pointer"}]}
    bar = group("Bar", (0, 40), (680, 130), children=cells + [pointer], extra=[g.image("1B2A5A", "C0", raycast=False)])
    lucky_group = group("Lucky", (0, -300), (1000, 260), active=False, children=[
        bar, g.button("btnAdsReward", (360, 110), (200, -90), g.BLUE, "Watch ad", style="ButtonBlue"),
        g.button("btnNothanks", (300, 110), (-200, -90), g.GREY, "No thanks", style="ButtonGrey")])
    slots = [img("Slot%d" % i, (70, 70), (-50 + 100 * i, 0), L + "key_empty", active=False,
                 extra=[clips(("AniShow1Key",) + POP, ("AniShow2Key",) + POP)]) for i in range(2)]
    key_box = group("KeyBox", (0, 200), (600, 260), active=False,
                    extra=[clips(("Ani1Key",) + POP, ("Ani2Key",) + POP)],
                    children=[group("bgtextkey", (0, -20), (300, 70), extra=[g.image("1B2A5A", "C0", raycast=False)],
                                    children=[txt("txtIndexKeyHeaderIN", "0", 40, (120, 60), (-40, 0)),
                                              txt("txtIndexKeyHeaderOUT", "/3", 40, (120, 60), (60, 0))]),
                              group("Slots", (0, 80), (200, 80), children=slots),
                              txt("grbgTxtTapToContinue", "Tap to continue", 40, (600, 60), (0, -110), active=False)])
    black = {"name": "imgBlack", "components": [g.stretch(), g.image(g.BACKDROP, "99", raycast=False)]}
    wire = group("imgwire", (0, -180), (1400, 4), active=False, extra=[g.image("FFFFFF", "60", raycast=False)])
    close = {"name": "BtnClose", "active": False,
             "components": [g.stretch(), g.image("FFFFFF", "01"), {"type": "Button", "transition": 0}]}
    children = [banner, level, deco, character, buttons, row, extras, hint, patients, lucky_group, key_box]
    groups = ["Banner", "Level", "Deco", "Character", "Buttons", "Rewards", "Extras", "Hint", "NewPatients", "Lucky",
              "KeyBox"]
    root_node = {"name": "Root", "components": [g.stretch()], "children": [black, wire] + children + [streak, more_ads, close]}
    item_paths = [rewards + n for n in ("Card", "Key", "Coin", "Gem")] + [root + "WinStreak"]
    comp = {"type": "GameWinController", "btnClose": root + "BtnClose", "btnOutside": "BtnOutside", "root": "Root",
            "m_PoolUI": False,
            "btnContinue": root + "Buttons/btnContinue", "btnWatchAds": root + "Buttons/btnWatchAds",
            "btnNothanks": lucky + "btnNothanks", "btnAdsReward": lucky + "btnAdsReward",
            "btnContinueWinStreak": root + "WinStreak/btnContinueWinStreak",
            "txtLevel": root + "Level/txtLevel", "txtCard": rewards + "Card/txtCard", "txtKey": rewards + "Key/txtKey",
            "txtCoin": rewards + "Coin/txtCoin", "txtGem": rewards + "Gem/txtGem",
            "txtCoinAds": root + "Buttons/btnWatchAds/txtCoinAds", "txtContinue": root + "Buttons/btnContinue/txtContinue",
            "txtnewpatient": root + "NewPatients/txtnewpatient",
            "txtIndexKeyHeaderIN": keybox + "bgtextkey/txtIndexKeyHeaderIN",
            "txtIndexKeyHeaderOUT": keybox + "bgtextkey/txtIndexKeyHeaderOUT",
            "txtTimeSSP": root + "Extras/objPointSPP/txtTimeSSP", "txtPointSSP": root + "Extras/objPointSPP/txtPointSSP",
            "txtProcessSSP": root + "Extras/objPointSPP/txtProcessSSP",
            "txtLevelSSP": root + "Extras/objPointSPP/txtLevelSSP",
            "progressBarSsp": root + "Extras/objPointSPP/progressBarSsp", "iconSSP2": root + "Extras/objPointSPP/iconSSP2",
            "txtTimeEventEmergencyRush": root + "Extras/ObjEventEmergencyRush/txtTimeEventEmergencyRush",
            "txtMoreAdsUpgrade": root + "objMoreAdsUpgrade/txtMoreAdsUpgrade",
            "txtWinStreakOLD": root + "WinStreak/txtWinStreakOLD", "txtWinStreak": root + "WinStreak/txtWinStreak",
            "txtWinStreakNew": root + "WinStreak/txtWinStreakNew", "txtHeader": root + "Banner/txtHeader",
            "imgBlack": root + "imgBlack", "imgHeader": root + "Banner/imgHeader",
            "imgAvatar": root + "NewPatients/goNewPatient/imgAvatar",
            "objPointSPP": root + "Extras/objPointSPP", "ObjEventEmergencyRush": root + "Extras/ObjEventEmergencyRush",
            "objMoreAdsUpgrade": root + "objMoreAdsUpgrade", "bgtextkey": keybox + "bgtextkey",
            "imgwire": root + "imgwire", "grbgTxtTapToContinue": keybox + "grbgTxtTapToContinue",
            "goNewPatient": root + "NewPatients/goNewPatient", "contentPatient": root + "NewPatients/Content",
            "btnPiggyBank": root + "Extras/btnPiggyBank", "posGemStart": root + "Rewards",
            "moveLuckyGameWin": lucky + "Bar/Pointer",
            "MC": root + "Character/MC",
            "lstKeyHeader": [L + "key_empty", L + "key_full"],
            "GroupObj": [root + n for n in groups], "Items": item_paths,
            "iconItem": [rewards + n + "/Icon" for n in ("Card", "Key", "Coin", "Gem")] + [root + "WinStreak/Step"],
            "effectItems": [rewards + n + "/Glow" for n in ("Gem", "Coin", "Key", "Card")],
            "grKeyHeader": [keybox + "Slots/Slot0", keybox + "Slots/Slot1"]}
    return g.popup("UIGameWin", comp, [root_node])


def steps_row(prefix):
    return [img("imgrank%d" % (i + 1), (80, 80), (-220 + 220 * i, 40), L + "streak_off",
                children=[img("Glow", (120, 120), (0, 0), "Sprites/Rewards/star_effect", "FFE27A90", active=False)]) for i in range(3)] + [
        txt("txtWinStreak" + n, str(i + 1), 36, (120, 50), (-220 + 220 * i, -30), style="ButtonBlue")
        for i, n in enumerate(("OLD", "", "New"))]


def win_streak():
    comp = {"type": "WinStreakController"} | g.popup_fields({
        "txtStreakreward": "Root/txtStreakreward", "txtWinStreakOLD": "Root/txtWinStreakOLD",
        "txtWinStreak": "Root/txtWinStreak", "txtWinStreakNew": "Root/txtWinStreakNew",
        "imgrank1": "Root/imgrank1", "imgrank2": "Root/imgrank2", "imgrank3": "Root/imgrank3",
        "_sprrank": [L + "streak_off", L + "streak_on"],
        "_anirank": ["Root/imgrank%d/Glow" % i for i in (1, 2, 3)], "character": "Root/Character",
        "btnplay": "Root/BtnPlay", "btnInfo": "Root/BtnInfo"})
    character = img("Character", (140, 200), (-400, -40), "Sprites/Nurse/nurse/stand_happy",
                    extra=[clips(*[("anicharacter%d" % i, "scale", [0.95, 0.95, 1], [1, 1, 1], 0.4) for i in range(4)])])
    children = steps_row("") + [
        txt("txtStreakreward", "+?%", 44, (300, 60), (0, 150), color=g.TEXT_DARK, outline=None), character,
        g.button("BtnPlay", (300, 110), (0, -200), g.GREEN, "Play"),
        g.button("BtnInfo", (90, 90), (400, 180), g.BLUE, "i", style="ButtonBlue")]
    return g.popup("UIWinStreak", comp, [g.panel(children, title="Win streak")])


def win_streak_info():
    comp = {"type": "WinStreakInfoController"} | g.popup_fields({
        "panel": "Root", "txtWinStreakOLD": "Root/txtWinStreakOLD", "txtWinStreak": "Root/txtWinStreak",
        "txtWinStreakNew": "Root/txtWinStreakNew"})
    rules = txt("txtRules", "Win levels in a row within a day. From the third win the nurse carries one more item "
                "and every win pays more coins. A loss ends the streak.", 32, (860, 160), (0, 140), color=g.TEXT_DARK,
                outline=None)
    labels = [txt("txtWinStreak" + n, str(i), 40, (120, 60), (-220 + 220 * i, -60), color=g.TEXT_DARK, outline=None)
              for i, n in enumerate(("OLD", "", "New"))]
    return g.popup("UIWinStreakInfo", comp, [g.panel([rules] + labels, title="How the streak works")])


def win_streak_reward():
    comp = {"type": "WinStreakReward"} | g.popup_fields({
        "btnClaim": "Root/BtnClaim", "txtReward": "Root/objRewrad1/txtReward", "objRewrad1": "Root/objRewrad1",
        "objRewrad2": "Root/objRewrad2", "imgBoost1": "Root/imgBoost1", "imgBoost2": "Root/imgBoost2",
        "groupRewrad": "Root/groupRewrad"})
    children = [
        group("objRewrad1", (-200, 60), (300, 120), children=[txt("txtReward", "+?%", 48, (300, 70), (0, -40),
                                                                 color=g.TEXT_DARK, outline=None)]),
        group("objRewrad2", (200, 60), (300, 120), children=[txt("txtSlot", "+1 tray slot", 36, (300, 70), (0, -40),
                                                                color=g.TEXT_DARK, outline=None)]),
        img("imgBoost1", (100, 100), (-200, 110), L + "coin"),
        img("imgBoost2", (100, 100), (200, 110), "Sprites/HUD/boost_Rocket"),
        group("groupRewrad", (0, -80), (200, 100)),
        g.button("BtnClaim", (320, 110), (0, -200), g.GREEN, "Claim")]
    return g.popup("UIWinStreakReward", comp, [g.panel(children, title="Win streak reward")])


def warning_no_ads():
    comp = {"type": "UIWarningNoAds"} | g.popup_fields()
    note = txt("txtContent", "No video is ready right now. Please try again later.", 40, (860, 200), (0, -20),
               color=g.TEXT_DARK, outline=None)
    icon = img("Icon", (80, 76), (0, 130), L + "no_ad")
    tree = g.popup("UIWarningAds", comp, [g.panel([note, icon], size=(900, 500), title="No video")])
    tree["components"][1]["sortingOrder"] = 200  # above the popup that asked for the ad
    return tree


OWN = {}


def templates():
    paths = g.constants()
    return {paths["UIGameWin"]: game_win(), paths["UIWinStreak"]: win_streak(),
            paths["UIWinStreakInfo"]: win_streak_info(), paths["UIWinStreakReward"]: win_streak_reward(),
            paths["UIWarningAds"]: warning_no_ads()}
