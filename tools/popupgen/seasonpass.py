"""Templates of the season pass's own popups, by resource path: the pass itself (header, the level track
with its free and gold rewards, the daily quests), the intro (title, the season's banner, the time left
and Play) and the info popup (the pass level and the bar toward the next one).

Registered by gen_popups.py through SEASON_PASS; the building blocks are gen_popups' own."""
import importlib

ART = "Sprites/SeasonPass/"


def _g():
    return importlib.import_module("gen_popups")


def intro():
    g = _g()
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtHeader", "Season Pass", 56, outline="10329D", style="HeaderBlue"),
                           g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)]}
    banner = g.hud_image("imgBanner", (560, 260), (0, 90), ART + "intro_banner")
    caption = g.hud_text("txtNew", "A new season has begun!", 44, (860, 60), (0, -90), color=g.TEXT_DARK)
    clock = g.hud_image("imgClock", (56, 56), (-150, -170), ART + "clock")
    countdown = g.hud_text("txtTimeCountdown", "", 44, (300, 60), (40, -170), color=g.TEXT_DARK)
    play = g.button("btnPlay", (380, 120), (0, -275), g.GREEN, "Play", style="ButtonGreen")
    root = {"name": P, "components": [g.rect(size=(1000, 720)), g.image(g.PANEL)],
            "children": [header, banner, caption, clock, countdown, play, g.close_button()]}
    comp = {"type": "SSPIntroController"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "imgHeader": f"{P}/Header/imgHeader",
        "txtTimeCountdown": f"{P}/txtTimeCountdown", "btnPlay": f"{P}/btnPlay"})
    return g.popup("UISSPIntro", comp, [root])


def info():
    g = _g()
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtHeader", "Season Pass", 56, outline="10329D", style="HeaderBlue"),
                           g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)]}
    tag = g.hud_image("imgLevel", (150, 150), (0, 60), ART + "level_tag",
                      children=[g.hud_text("txtLevel", "1", 64, (150, 150), color="FFFFFF")])
    caption = g.hud_text("txtNext", "Next level", 40, (600, 56), (0, -50), color=g.TEXT_DARK)
    bar = {"name": "Bar", "components": [g.rect(size=(640, 56), pos=(0, -130)), g.image("3B3551"),
                                         {"type": "ProgressBar", "fillImage": f"{P}/Bar/Fill"}],
           "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image("56B870", raycast=False), imageType=3,
                                                                          fillMethod=0, fillOrigin=0, fillAmount=0)]},
                        {"name": "txtProgress", "components": g.text("0/0", 36, style="ButtonYellow")}]}
    root = {"name": P, "components": [g.rect(size=(900, 560)), g.image(g.PANEL)],
            "children": [header, tag, caption, bar, g.close_button()]}
    comp = {"type": "SSPInfoController"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "imgHeader": f"{P}/Header/imgHeader",
        "txtLevel": f"{P}/imgLevel/txtLevel", "txtProgress": f"{P}/Bar/txtProgress", "progressBar": f"{P}/Bar"})
    return g.popup("UISSPInfo", comp, [root])


COLUMN_W = 335
COIN = "Sprites/Topbar/coin"
GEM = "Sprites/Topbar/gem"
GIFT = "Sprites/Rewards/gift_box"
CHEST = "Sprites/Rewards/box_boost"
GOLD = "E8B03A"
FREE = "5BB0E0"


def _fill_bar(g, name, path, size, pos, color="56B870"):
    """A filled image under a dark back: the code sets the fill amount."""
    return {"name": name, "components": [g.rect(size=size, pos=pos), g.image("3B3551", raycast=False)],
            "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image(color, raycast=False), imageType=3,
                                                                           fillMethod=0, fillOrigin=0, fillAmount=0)]}]}


def _item(g, base, name, kind, y):
    """One reward of a column: background, picture, amount, lock, claim button, veil and tick."""
    P = f"{base}/{name}"
    claim = {"name": "BtnClaim", "active": False,
             "components": [g.rect(size=(200, 70), pos=(0, -95)), g.image(g.GREEN), {"type": "Button", "transition": 2,
                                                                                     "pressedScale": 0.92}],
             "children": [g.label("TextClaim", "Claim", 32, outline="00000060", style="ButtonGreen"),
                          {"name": "GroupWatch", "active": False,
                           "components": [g.stretch()],
                           "children": [g.hud_image("Ad", (48, 48), (-60, 0), "Sprites/Gift/ad"),
                                        g.hud_text("TextAd", "Claim", 30, (120, 60), (25, 0))]}]}
    bubble = {"name": "BtnShowBb", "components": [g.rect(size=(250, 250), pos=(0, 10)), g.image("FFFFFF", "00"),
                                                  {"type": "Button", "transition": 0}]}
    node = {"name": name, "components": [g.rect(size=(270, 270), pos=(0, y)),
                                         g.image(GOLD if kind == 1 else FREE, raycast=False)],
            "children": [g.hud_image("BgChest", (240, 240), (0, 10), None, color="FFFFFF40", active=False,
                                     extra=[]),
                         bubble,
                         g.hud_image("imgReward", (148, 148), (0, 65), None),
                         g.hud_text("txtReward", "", 40, (240, 56), (0, -30)),
                         g.hud_image("Blur", (270, 270), (0, 0), None, color="00000080", active=False),
                         g.hud_image("Tick", (90, 90), (80, 80), "Sprites/Store/badge_owned", active=False),
                         g.hud_image("Lock", (80, 80), (100, 100), None,
                                     color="4A4A4A", active=kind == 1,
                                     children=[g.hud_text("txtLock", "Gold", 22, (80, 80))]),
                         claim]}
    comp = {"type": "SSPItemController", "sspType": kind, "imgLock": f"{P}/Lock", "imgReward": f"{P}/imgReward",
            "imgClaim": f"{P}/BtnClaim", "imgBg": f"{P}", "btnClaim": f"{P}/BtnClaim", "btnShowBb": f"{P}/BtnShowBb",
            "txtReward": f"{P}/txtReward", "sprGiftBox": GIFT, "sprChestBox": CHEST, "sprCoin": COIN, "sprGem": GEM,
            "sprBgSpecial": "", "sprBgNormal": "", "sprBtnClaim1": "", "sprBtnClaim2": "",
            "goGroupWatch": f"{P}/BtnClaim/GroupWatch", "goTextClaim": f"{P}/BtnClaim/TextClaim",
            "goTick": f"{P}/Tick", "goBlur": f"{P}/Blur", "goBgChest": f"{P}/BgChest"}
    node["components"].append(comp)
    return node


def _column(g, base):
    """The column template: level tag and number, the bar to the next level, the buy button, two rewards."""
    C = f"{base}/Column"
    tag = g.hud_image("Tag", (110, 110), (0, 330), None, color="3760B5",
                      children=[{"name": "txtLevel", "components": g.text("1", 48, outline="10329D")}])
    progress = {"name": "GroupProgress", "components": [g.rect(size=(COLUMN_W, 24), pos=(COLUMN_W / 2, 330))],
                "children": [_fill_bar(g, "Bar", f"{C}/GroupProgress/Bar", (COLUMN_W - 110, 20), (0, 0))]}
    info = {"name": "BtnInfoLevel", "components": [g.rect(size=(110, 110), pos=(0, 330)), g.image("FFFFFF", "00"),
                                                   {"type": "Button", "transition": 0}]}
    buy = g.button("BtnNextLevel", (220, 70), (0, -330), g.BLUE, "Buy level", style="ButtonBlue", active=False)
    column = {"name": "Column", "active": False,
              "components": [g.rect(size=(COLUMN_W, 760)),
                             {"type": "LayoutElement", "preferredWidth": COLUMN_W, "preferredHeight": 760}],
              "children": [progress, tag, info, _item(g, C, "Gold", 1, 150), _item(g, C, "Free", 0, -150), buy]}
    column["components"].append({
        "type": "SSPItemColumn", "sspItems": [f"{C}/Gold", f"{C}/Free"], "txtLevel": f"{C}/Tag/txtLevel",
        "imgFillProgress": f"{C}/GroupProgress/Bar/Fill", "imgTagLevel": f"{C}/Tag", "lstTag": ["", ""],
        "btnNextLevel": f"{C}/BtnNextLevel", "btnShowinfoLevel": f"{C}/BtnInfoLevel",
        "groupProgress": f"{C}/GroupProgress", "color": "FFFFFF", "colorOutLine": "10329D", "colorShadow": ""})
    return column


def _slot(g, base, n, y):
    S = f"{base}/Slot{n}"
    node = {"name": f"Slot{n}", "components": [g.rect(size=(1500, 170), pos=(0, y)), g.image("FFFFFF", raycast=False)],
            "children": [g.hud_text("txtTaskName", "", 36, (800, 60), (-280, 35), color=g.TEXT_DARK),
                         {"name": "Bar", "components": [g.rect(size=(700, 44), pos=(-330, -35)), g.image("3B3551"),
                                                        {"type": "ProgressBar", "fillImage": f"{S}/Bar/Fill"}],
                          "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image("56B870", raycast=False),
                                                                                         imageType=3, fillMethod=0,
                                                                                         fillOrigin=0, fillAmount=0)]},
                                       {"name": "txtProgress", "components": g.text("0/0", 30, outline="934100")}]},
                         g.hud_image("Reward", (70, 70), (170, 0), None, color=GOLD,
                                     children=[g.hud_text("txtPoint", "", 32, (120, 60), (80, 0), color=g.TEXT_DARK)]),
                         g.button("BtnRefresh", (200, 80), (430, 0), g.BLUE, "Swap", style="ButtonBlue", active=False),
                         g.button("BtnClaim", (200, 80), (640, 0), g.GREEN, "Claim", active=False)]}
    node["components"].append({"type": "SSPTaskItemController", "idTask": n, "btnRefresh": f"{S}/BtnRefresh",
                               "btnClaim": f"{S}/BtnClaim", "txtTaskName": f"{S}/txtTaskName",
                               "txtPoint": f"{S}/Reward/txtPoint", "txtProgress": f"{S}/Bar/txtProgress",
                               "progressBar": f"{S}/Bar", "transformReward": f"{S}/Reward"})
    return node


def pass_popup():
    g = _g()
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtHeader", "Season Pass", 56, outline="10329D", style="HeaderBlue"),
                           g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)]}
    level = {"name": "Level", "components": [g.rect(size=(140, 140), pos=(-640, 350)), g.image("3760B5")],
             "children": [{"name": "txtLevel", "components": g.text("1", 60, outline="10329D")},
                          {"name": "BtnAddPoint", "components": [g.stretch(), g.image("FFFFFF", "00"),
                                                                 {"type": "Button", "transition": 0}]}]}
    bar = {"name": "Bar", "components": [g.rect(size=(700, 56), pos=(-170, 350)), g.image("3B3551"),
                                         {"type": "ProgressBar", "fillImage": f"{P}/Bar/Fill"}],
           "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image("56B870", raycast=False), imageType=3,
                                                                          fillMethod=0, fillOrigin=0, fillAmount=0)]},
                        {"name": "txtProgress", "components": g.text("0/0", 36, style="HeaderPink")}]}
    clock = g.hud_image("imgClock", (50, 50), (330, 350), None, color="35405A")
    countdown = g.hud_text("txtTimeCountdown", "", 40, (300, 60), (500, 350), color=g.TEXT_DARK)
    info = g.button("BtnInfo", (80, 80), (700, 350), g.BLUE, "i", style="ButtonBlue")
    milestone = {"name": "Milestone", "active": False,
                 "components": [g.rect(size=(180, 180), pos=(-720, 10)), g.image("FFFFFF", "00")],
                 "children": [{"name": "BtnMilestone", "components": [g.stretch(), g.image("FFFFFF", raycast=True),
                                                                      {"type": "Button", "transition": 2,
                                                                       "pressedScale": 0.92}]},
                              g.hud_text("txtMilestone", "", 40, (200, 56), (0, -120), color=g.TEXT_DARK)]}
    R = f"{P}/Body/TabReward"
    track = {"name": "Track", "components": [
        g.rect((0, 0.5), (0, 0.5), (0, 760), (0, 0), (0, 0.5)),
        {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": 3, "padding": [0, 0, 0, 0],
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False},
        {"type": "ContentSizeFitter", "horizontalFit": 2}]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [track]}
    scroll = {"name": "Scroll", "components": [g.rect(size=(1280, 760), pos=(120, 0)),
                                               {"type": "ScrollRect", "horizontal": True, "vertical": False,
                                                "content": f"{R}/Scroll/Viewport/Track",
                                                "viewport": f"{R}/Scroll/Viewport"}],
              "children": [viewport]}
    unlock = {"name": "GroupUnlock", "components": [g.rect(size=(300, 90), pos=(-720, -190))],
              "children": [g.button("BtnUnlock", (280, 90), (0, 0), GOLD, "Gold pass", style="ButtonYellow")]}
    unlock_level = g.hud_image("GroupUnlockLevel", (520, 80), (120, 400), None, color="E8B03A", active=False,
                               children=[g.hud_text("txtUnlockLevel", "Gold track unlocked!", 40, (500, 70))])
    tab_reward = {"name": "TabReward", "components": [g.stretch()],
                  "children": [scroll, milestone, unlock, unlock_level, _column(g, R)]}
    T = f"{P}/Body/TabTask"
    tab_task = {"name": "TabTask", "active": False, "components": [g.stretch()],
                "children": [_slot(g, T, 1, 180), _slot(g, T, 2, 0), _slot(g, T, 3, -180)]}
    body = {"name": "Body", "components": [g.rect(size=(1700, 760), pos=(0, -145))], "children": [tab_reward, tab_task]}
    # Down the left side: the tabs, then (in the track tab) the next big reward and the gold pass, then Play.
    tabs = [g.button("BtnReward", (280, 80), (-720, 200), g.BLUE, "Rewards", style="ButtonBlue"),
            g.button("BtnTask", (280, 80), (-720, 100), g.BLUE, "Quests", style="ButtonBlue"),
            g.button("BtnGoOn", (280, 90), (-720, -450), g.GREEN, "Play"),
            g.button("BtnSpeedUpPack", (280, 90), (-720, -345), "E8B03A", "Speed up", style="ButtonYellow",
                     active=False)]
    root = {"name": P, "components": [g.rect(size=(1800, 1060)), g.image(g.PANEL)],
            "children": [header, level, bar, clock, countdown, info, body] + tabs + [g.close_button()]}
    comp = {"type": "SeasonPassController"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "imgHeader": f"{P}/Header/imgHeader", "txtLevel": f"{P}/Level/txtLevel",
        "txtProgress": f"{P}/Bar/txtProgress", "progressBar": f"{P}/Bar", "txtTimeCountdown": f"{P}/txtTimeCountdown",
        "btnInfo": f"{P}/BtnInfo", "btnAddPoint": f"{P}/Level/BtnAddPoint", "btnUnlock": f"{R}/GroupUnlock/BtnUnlock",
        "btnGoOn": f"{P}/BtnGoOn", "btnSpeedUpPack": f"{P}/BtnSpeedUpPack", "goUnlockLevel": f"{R}/GroupUnlockLevel", "btnReward": f"{P}/BtnReward", "btnTask": f"{P}/BtnTask",
        "btnMilestone": f"{R}/Milestone/BtnMilestone", "imgMilestone": f"{R}/Milestone/BtnMilestone",
        "txtMilestone": f"{R}/Milestone/txtMilestone", "sprGiftBox": GIFT, "sprChestFree": CHEST,
        "sprChestGold": CHEST, "goUnlock": f"{R}/GroupUnlock", "objLevel": f"{P}/Level",
        "objMilestone": f"{R}/Milestone", "tabReward": R, "tabTask": T, "columnTemplate": f"{R}/Column",
        "content": f"{P}/Body", "trackContent": f"{R}/Scroll/Viewport/Track",
        "lstTask": [f"{T}/Slot1", f"{T}/Slot2", f"{T}/Slot3"]})
    return g.popup("UISeasonPass", comp, [root])


PATHS = {"Moulds/UI/Map/UISeasonPass": pass_popup, "Moulds/UI/Map/UISSPIntro": intro, "Moulds/UI/Map/UISSPInfo": info}


# --- the season's purchases ---

OFFER = "Sprites/Offers/"
LOCK = "Sprites/MiniHub/lock"
PASS_ICON = "Sprites/MapHUD/pass"
HEART = "Sprites/Store/heart_infinite"


def _header(g, title):
    return {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
            "children": [g.label("txtHeader", title, 56, outline="10329D", style="HeaderBlue")]}


def _price_button(g, name, size, pos, color=None, active=True):
    node = {"name": name, "components": [g.rect(size=size, pos=pos), g.image(color or "FFFFFF", sprite=OFFER + "buy_button"),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": [g.label("txtPrice", "Buy", 42, outline="00000060", style="ButtonGreen")]}
    if not active:
        node["active"] = False
    return node


def _sale(g, pos, name="Sale"):
    return g.hud_image(name, (150, 150), pos, OFFER + "sale_badge",
                       children=[g.hud_text("txtSale", "", 34, (140, 90), (0, 0))])


def _countdown(g, pos):
    return g.hud_image("Countdown", (420, 70), pos, OFFER + "countdown_frame",
                       children=[g.hud_text("txtTimeCountdown", "", 36, (400, 60), (0, 0))])


def gold_pass():
    g = _g()
    P = "Root"
    C1, C2 = f"{P}/Pack1", f"{P}/BtnBuy2"
    amount = lambda name, icon, pos: g.hud_image(name, (96, 96), pos, icon, children=[
        g.hud_text("txtAmount", "", 36, (220, 56), (150, 0), color=g.TEXT_DARK)])
    boost = {"name": "ItemBoost", "components": [g.rect(size=(120, 140)), g.image("FFFFFF", "00", raycast=False)],
             "children": [g.hud_image("imgBoost", (96, 96), (0, 16), None),
                          g.hud_text("txtBoost", "", 30, (120, 44), (0, -52), color=g.TEXT_DARK)]}
    group = {"name": "GroupBoost", "components": [g.rect(size=(560, 140), pos=(0, -150)),
                                                  {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": 4,
                                                   "childControlWidth": False, "childControlHeight": False,
                                                   "childForceExpandWidth": False}]}
    # Spare amount rows (entries 2 to 4) stay hidden: this pack's row names no such goods.
    spare = [g.label(f"txtSpare{i}", "", 30, active=False) for i in (2, 3, 4)]
    pack1 = {"name": "Pack1", "components": [g.rect(size=(700, 720), pos=(-390, -40)), g.image("FFFFFF", sprite=OFFER + "reward_cell")],
             "children": [g.hud_text("txtTitle", "Gold Pass", 48, (640, 70), (0, 300), color=g.TEXT_DARK),
                          g.hud_image("RewardPlain", (220, 220), (0, 150), PASS_ICON),
                          g.hud_image("RewardSkin", (220, 220), (0, 150), "Sprites/MapHUD/wardrobe", active=False),
                          amount("Gem", "Sprites/Topbar/gem", (-230, 10)),
                          amount("Coin", "Sprites/Topbar/coin", (110, 10)),
                          amount("Lives", HEART, (-230, -60)),
                          group, boost, *spare,
                          g.hud_text("txtHeart", "", 30, (640, 60), (0, -235), color=g.TEXT_DARK),
                          _price_button(g, "BtnBuy1", (360, 110), (0, -310)),
                          _sale(g, (300, 310))]}
    pack2 = {"name": "BtnBuy2", "components": [g.rect(size=(700, 720), pos=(390, -40)), g.image("FFE7A8", sprite=OFFER + "reward_cell"),
                                               {"type": "Button", "transition": 2, "pressedScale": 0.97}],
             "children": [g.hud_text("txtTitle", "Gold Pass Plus", 48, (640, 70), (0, 300), color=g.TEXT_DARK),
                          g.hud_image("Icon", (220, 220), (0, 150), PASS_ICON),
                          g.hud_text("txtLevel", "", 48, (600, 140), (0, -40), color=g.TEXT_DARK),
                          g.hud_text("txtNote", "Gold track and points at once", 30, (640, 60), (0, -180),
                                     color=g.TEXT_DARK),
                          g.hud_image("Price", (360, 110), (0, -310), OFFER + "buy_button", children=[
                              g.label("txtPrice", "Buy", 42, outline="00000060", style="ButtonGreen")])]}
    root = {"name": P, "components": [g.rect(size=(1640, 960)), g.image(g.PANEL)],
            "children": [_header(g, "Gold Pass"), pack1, pack2, g.close_button()]}
    comp = {"type": "SSPGoldPassController"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "txtHeart": f"{C1}/txtHeart", "txtPrice1": f"{C1}/BtnBuy1/txtPrice",
        "txtPrice2": f"{C2}/Price/txtPrice", "txtLevel": f"{C2}/txtLevel", "txtBoost": f"{C1}/ItemBoost/txtBoost",
        "txtSale": f"{C1}/Sale/txtSale", "btnBuy1": f"{C1}/BtnBuy1", "btnBuy2": C2,
        "lstQuantityRewards": [f"{C1}/Gem/txtAmount", f"{C1}/Coin/txtAmount", f"{C1}/txtSpare2", f"{C1}/txtSpare3",
                               f"{C1}/txtSpare4", f"{C1}/Lives/txtAmount"],
        "lstImgRewards": [f"{C1}/Gem", f"{C1}/Coin", f"{C1}/Lives"],
        "itemBoos": f"{C1}/ItemBoost", "groupBoost": f"{C1}/GroupBoost", "imgBoost": f"{C1}/ItemBoost/imgBoost",
        "objReward": [f"{C1}/RewardPlain", f"{C1}/RewardSkin"]})
    return g.popup("UISSPGoldPass", comp, [root])


def reward_ssp():
    g = _g()
    P = "Root"
    entry = {"name": "ItemReward", "components": [g.rect(size=(220, 240)), g.image("FFFFFF", sprite=OFFER + "reward_cell",
                                                                                  raycast=False)],
             "children": [g.hud_image("imgReward", (140, 140), (0, 30), None),
                          g.hud_text("txtReward", "", 40, (210, 60), (0, -80), color=g.TEXT_DARK)]}
    group = {"name": "GroupReward", "components": [g.rect(size=(1100, 260), pos=(0, -20)),
                                                   {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": 4,
                                                    "childControlWidth": False, "childControlHeight": False,
                                                    "childForceExpandWidth": False}]}
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtHeader", "Gold Pass", 56, outline="10329D", style="HeaderBlue"),
                           g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)]}
    content = g.hud_text("txtContent", "", 40, (1100, 100), (0, 190), color=g.TEXT_DARK)
    close = g.button("BtnClose", (360, 110), (0, -250), g.GREEN, "Claim")
    root = {"name": P, "components": [g.rect(size=(1260, 720)), g.image(g.PANEL)],
            "children": [header, content, group, entry, close]}
    comp = {"type": "RewardSSPController"} | g.popup_fields({
        "groupRewrad": f"{P}/GroupReward", "itemReward": f"{P}/ItemReward", "imgReward": f"{P}/ItemReward/imgReward",
        "txtReward": f"{P}/ItemReward/txtReward", "imgHeader": f"{P}/Header/imgHeader",
        "txtHeader": f"{P}/Header/txtHeader", "txtContent": f"{P}/txtContent"})
    return g.popup("UIRewardSSP", comp, [root])


def speed_up_pack():
    g = _g()
    P = "Root"
    root = {"name": P, "components": [g.rect(size=(1000, 820)), g.image(g.PANEL)],
            "children": [_header(g, "Speed-Up Pack"),
                         g.hud_image("imgPoint", (240, 240), (0, 150), None),
                         g.hud_text("txtPoint", "", 52, (800, 80), (0, -20), color=g.TEXT_DARK),
                         g.hud_text("txtNote", "Climb the pass before the season ends", 34, (860, 60), (0, -90),
                                    color=g.TEXT_DARK),
                         _countdown(g, (0, -180)),
                         _price_button(g, "BtnBuy", (380, 120), (0, -310)),
                         _sale(g, (-380, 250)), g.close_button()]}
    comp = {"type": "SpeedUpPackController"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "txtPoint": f"{P}/txtPoint", "txtSale": f"{P}/Sale/txtSale",
        "txtPrice": f"{P}/BtnBuy/txtPrice", "txtTimeCountdown": f"{P}/Countdown/txtTimeCountdown",
        "btnBuy": f"{P}/BtnBuy", "imgPoint": f"{P}/imgPoint"})
    return g.popup("UISpeedUpPack", comp, [root])


def _summer_cell(g, base, name, pack, x):
    S = f"{base}/{name}"
    cell = lambda cname, box: {"name": cname, "components": [g.rect(size=box), g.image("FFFFFF", "00", raycast=False)],
                               "children": [g.hud_image("img", (96, 96), (0, 18), None),
                                            g.hud_text("txt", "", 32, (box[0], 44), (0, -50), color=g.TEXT_DARK)]}
    row = lambda rname, y: {"name": rname, "components": [
        g.rect(size=(560, 150), pos=(0, y)),
        {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False}]}
    lock = g.hud_image("Lock", (600, 600), (0, 0), None, color="00000090", active=pack != 1,
                       children=[g.hud_image("Icon", (140, 140), (0, 60), LOCK),
                                 g.hud_text("txtLock", "Buy the first pack", 36, (560, 60), (0, -50))])
    node = {"name": name, "components": [g.rect(size=(620, 620), pos=(x, 20)), g.image("FFFFFF", sprite=OFFER + "reward_cell")],
            "children": [g.hud_text("txtTitle", "Pack %d" % pack, 46, (560, 70), (0, 250), color=g.TEXT_DARK),
                         row("GroupReward1", 120), row("GroupReward2", -40),
                         cell("CoinGem", (170, 150)), cell("Boost", (150, 150)),
                         _price_button(g, "BtnBuy", (340, 110), (0, -230)), lock]}
    node["components"].append({
        "type": "SummerKickoffPackItem", "idPack": pack, "btnBuy": f"{S}/BtnBuy", "goLock": f"{S}/Lock",
        "sprBtnGreen": OFFER + "buy_button", "sprBtnGray": "Sprites/Store/btn_used", "txtPrice": f"{S}/BtnBuy/txtPrice",
        "imgCoinGem": f"{S}/CoinGem/img", "txtCoinGem": f"{S}/CoinGem/txt", "groupCoinGem": f"{S}/CoinGem",
        "groupReward1": f"{S}/GroupReward1", "imgBoost": f"{S}/Boost/img", "txtBoost": f"{S}/Boost/txt",
        "groupBoost": f"{S}/Boost", "groupReward2": f"{S}/GroupReward2"})
    return node


def summer_kickoff():
    g = _g()
    P = "Root"
    # A colour tint, so the button reads as off until both packs are bought.
    free = {"name": "BtnFree", "components": [g.rect(size=(420, 120), pos=(0, -380)), g.image(g.GREEN),
                                             {"type": "Button", "transition": 1},
                                             {"type": "ClipAnimation", "playAutomatically": False, "clips": [
                                                 {"name": "btn_free", "length": 1.2, "wrap": "Loop", "events": [],
                                                  "tracks": [{"path": "", "property": "scale",
                                                              "keys": [[0, [1, 1, 1]], [0.6, [1.08, 1.08, 1]],
                                                                       [1.2, [1, 1, 1]]]}]}]}],
            "children": [g.label("Text", "Free outfit", 40, outline="00000060", style="ButtonGreen")]}
    root = {"name": P, "components": [g.rect(size=(1440, 1000)), g.image(g.PANEL)],
            "children": [_header(g, "Summer Kickoff"), _countdown(g, (0, 330)),
                         _summer_cell(g, P, "Pack1", 1, -340), _summer_cell(g, P, "Pack2", 2, 340),
                         free, g.close_button()]}
    comp = {"type": "SummerKickoffPackController"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "txtTimeCountdown": f"{P}/Countdown/txtTimeCountdown",
        "btnFree": f"{P}/BtnFree", "animBtnFree": f"{P}/BtnFree"})
    return g.popup("UISummerKickoffPack", comp, [root])


def point_icon():
    """The season point that flies to the map's button: authored 130 times its size, the flight divides it."""
    g = _g()
    return {"name": "ItemFlySeasonPass", "layer": 5,
            "scale": [130, 130, 1],
            "components": [g.rect(size=(90, 90)), {"type": "Canvas", "overrideSorting": True,
                                                    "sortingLayerName": "Popup", "sortingOrder": 900},
                           {"type": "ItemFlySeasonPass", "iconSSP": "Icon",
                            "sprImgIconSsp": ["Sprites/LevelPopup/event_ssp_%d" % i for i in range(3)]}],
            "children": [{"name": "Icon", "components": [g.stretch(), g.image("FFFFFF", sprite=PASS_ICON, raycast=False)]}]}


# Catalogue popups laid out here, by their resource constant.
OWN = {"UIRewardSSP": reward_ssp, "UISpeedUpPack": speed_up_pack, "UISummerKickoffPack": summer_kickoff}
PATHS["Moulds/UI/Map/UISSPGoldPass"] = gold_pass


def templates():
    return {"Moulds/Effect/ItemFlySeasonPass": point_icon()}
