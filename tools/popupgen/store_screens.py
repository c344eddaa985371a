"""The full store, its booster, lives and free-gem cells, the two shortage stores and the conversion and
booster popups (imported by store.py)."""
import gen_popups as g
import store as s

CELL = (340, 440)
TAB_NAMES = ("Coins", "Gems", "Boosts")
TAB_ICONS = ("Sprites/Store/tab_coin", "Sprites/Store/tab_gem", "Sprites/Store/tab_boost")


def gem_price(name, size, pos, caption="", anchor=(0.5, 0)):
    """A green button with a gem icon and a price."""
    return s.node(name, g.rect(anchor, anchor, size, pos),
                  [g.image(g.GREEN), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                  [s.img("imgPrice", g.rect(size=(56, 56), pos=(-60, 0)), "GEM_SMALL"),
                   s.txt("txtPrice", g.rect(size=(170, 60), pos=(30, 0)), caption, 40, style="ButtonGreen")])


def cell_root(name, comp, children, sprite="Sprites/Store/cell_boost", size=CELL):
    return {"name": name, "layer": 5, "components": [g.rect(size=size), g.image("FFFFFF", sprite=sprite),
                                                      {"type": "CanvasGroup"}, comp],
            "children": children}


def fly_copy(path_icon, path_text):
    """The short-lived copy a purchase shows above the cell's picture."""
    return s.node("AnimBuy", g.rect(size=(200, 80), pos=(0, 110)), [{"type": "SelfDestruction", "time": 1}], [
        s.img(path_icon, g.rect(size=(54, 54), pos=(-60, 0)), "Sprites/Rewards/icon_reward"),
        s.txt(path_text, g.rect(size=(140, 60), pos=(30, 0)), "", 40)], active=False)


def boost_cell():
    comp = {"type": "StoreBoostItem", "imgItem": "imgItem", "imgPrice": "BtnBuy/imgPrice",
            "imgRewardAnim": "AnimBuy/imgRewardAnim", "txtPrice": "BtnBuy/txtPrice",
            "txtRewardQuantityAnim": "AnimBuy/txtRewardQuantityAnim", "txtRewardQuantity": "txtRewardQuantity",
            "txtNameBoost": "txtNameBoost", "txtNumBoost": "objNumboost/txtNumBoost", "txtUnlock": "txtUnlock",
            "objAnimBuy": "AnimBuy", "objNumboost": "objNumboost", "btnBuy": "BtnBuy",
            "btninforBoost": "BtnInfo"}
    owned = s.img("objNumboost", s.bottom((76, 76), (-110, 175)), "Sprites/Store/badge_owned",
                  children=[s.txt("txtNumBoost", g.stretch(), "0", 34)])
    info = s.node("BtnInfo", g.rect((1, 1), (1, 1), (60, 60), (-45, -100)),
                  [g.image("FFFFFF", sprite="Sprites/Store/btn_info"), {"type": "Button", "transition": 2,
                                                                        "pressedScale": 0.9}])
    return cell_root("StoreBoostItem", comp, [
        s.txt("txtNameBoost", g.rect((0.5, 1), (0.5, 1), (310, 56), (0, -36)), "", 30, outline="10329D"),
        s.img("imgItem", s.bottom((170, 170), (0, 250)), "Sprites/Rewards/icon_reward"),
        s.txt("txtRewardQuantity", s.bottom((160, 56), (60, 160)), "", 40),
        s.txt("txtUnlock", s.bottom((300, 90), (0, 62)), "", 32, active=False),
        gem_price("BtnBuy", (280, 90), (0, 58)), owned, info, fly_copy("imgRewardAnim", "txtRewardQuantityAnim")])


def heart_cell(big):
    comp = {"type": "StoreHeartItemController", "imgItem": "imgItem", "imgPrice": "BtnBuy/imgPrice",
            "txtPrice": "BtnBuy/txtPrice", "txtRewardQuantity": "txtRewardQuantity", "txtReward": "AnimBuy/txtReward",
            "btnBuy": "BtnBuy", "objAnimBuy": "AnimBuy"}
    size = (428, 1016) if big else CELL
    anim = s.node("AnimBuy", g.rect(size=(200, 80), pos=(0, 110)), [{"type": "SelfDestruction", "time": 1}],
                  [s.txt("txtReward", g.stretch(), "", 40)], active=False)
    return cell_root("StoreHeartBigItem" if big else "StoreHeartItem", comp, [
        s.txt("txtTitle", g.rect((0.5, 1), (0.5, 1), (320, 60), (0, -40)), "Unlimited lives", 34, outline="10329D"),
        s.img("imgItem", s.bottom((180, 180), (0, size[1] - 190)), "Sprites/Store/heart_infinite"),
        s.txt("txtRewardQuantity", s.bottom((200, 60), (0, 150)), "", 46),
        gem_price("BtnBuy", (280, 90), (0, 58)), anim], sprite="Sprites/Store/cell_heart", size=size)


def free_gem_cell():
    comp = {"type": "StoreFreeGemItem", "imgItem": "imgItem", "txtPrice": "BtnBuy/txtPrice",
            "txtRewardQuantityAnim": "AnimBuy/txtRewardQuantityAnim", "txtRewardQuantity": "txtRewardQuantity",
            "txtTime": "objTime/txtTime", "objAnimBuy": "AnimBuy", "objTime": "objTime", "btnBuy": "BtnBuy",
            "btnBuyAds": "BtnBuyAds"}
    free = s.node("BtnBuy", s.bottom((280, 90), (0, 58)),
                  [g.image(g.GREEN), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                  [s.txt("txtPrice", g.stretch(), "Free", 40, style="ButtonGreen")])
    ads = s.node("BtnBuyAds", s.bottom((280, 90), (0, 58)),
                 [g.image(g.BLUE), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                 [s.img("imgAds", g.rect(size=(64, 48), pos=(-70, 0)), "Sprites/Store/icon_ad"),
                  s.txt("txtAds", g.rect(size=(150, 60), pos=(30, 0)), "Watch", 36, style="ButtonBlue")], active=False)
    timer = s.img("objTime", s.bottom((280, 90), (0, 58)), "Sprites/Store/badge_time",
                  children=[s.txt("txtTime", g.rect(size=(200, 60), pos=(20, 0)), "", 34)], active=False)
    return cell_root("StoreFreeGemItem", comp, [
        s.txt("txtTitle", g.rect((0.5, 1), (0.5, 1), (320, 60), (0, -40)), "Free gems", 34, outline="10329D"),
        s.img("imgItem", s.bottom((170, 170), (0, 250)), "StoreIcon/Gem01"),
        s.txt("txtRewardQuantity", s.bottom((200, 60), (0, 150)), "", 46), free, ads, timer,
        fly_copy("imgRewardAnim", "txtRewardQuantityAnim")], sprite="Sprites/Store/cell_gem")


def tab(i):
    # Right of the top bar's coin and gem counters, which the store shows over its top strip.
    return s.node("Tab%d" % i, g.rect((0, 1), (0, 1), (230, 104), (800 + 240 * i, -66)),
                  [g.image("FFFFFF", sprite="Sprites/Store/tab_%s" % ("first", "middle", "last")[i]),
                   {"type": "Button", "transition": 2, "pressedScale": 0.95}],
                  [s.img("Icon", g.rect(size=(56, 56), pos=(-72, 0)), TAB_ICONS[i]),
                   s.txt("txtName", g.rect(size=(150, 70), pos=(30, 0)), TAB_NAMES[i], 34, outline="0057BF",
                         style="None")])


def section(name, rows=2, cell=CELL, active=True, by_row=False):
    """A grid of cells filled top to bottom, then to the right (by_row: left to right, then down)."""
    grid = {"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": [30, 30], "startAxis": 0 if by_row else 1,
            "constraint": 2, "constraintCount": rows, "childAlignment": 3}
    return s.node(name, g.rect(size=(cell[0], 910)), [grid], active=active)


def full_store():
    content = "Root/Scroll/Viewport/Content/"
    comp = {"type": "StoreController"} | g.popup_fields({
        "scrollRect": "Root/Scroll", "objcontent": content[:-1], "groupPack": content + "groupPack",
        "groupGem": content + "groupGem", "groupCoin": content + "groupCoin", "groupHeart": content + "groupHeart",
        "groupBoost": content + "groupBoost", "groupSSPPoint": content + "groupSSPPoint",
        "groupUSD": content + "groupUSD", "prefabBigItem": s.BIG_CARD, "prefabSmallItem": s.SMALL_CELL,
        "prefabBoostItem": s.BOOST_CELL, "prefabHearItem": s.HEART_CELL, "prefabHearBigItem": s.HEART_BIG_CELL,
        "prefabFreeItem": s.FREE_GEM_CELL, "btnTabs": ["Root/Tabs/Tab%d" % i for i in range(3)],
        "imgTabs": ["Root/Tabs/Tab%d" % i for i in range(3)],
        "imgTabIcon": ["Root/Tabs/Tab1/Icon", "Root/Tabs/Tab0/Icon"],
        "txtTabNames": ["Root/Tabs/Tab%d/txtName" % i for i in range(3)],
        "sprTabSelect": ["Sprites/Store/tab_first_on", "Sprites/Store/tab_middle_on", "Sprites/Store/tab_last_on"],
        "sprTabDeselect": ["Sprites/Store/tab_first", "Sprites/Store/tab_middle", "Sprites/Store/tab_last"],
        "objFP": "Root/objFP", "objNoads": "Root/objNoads"})
    groups = [section("groupPack", cell=(640, 440)), section("groupGem"), section("groupCoin"),
              section("groupHeart"), section("groupBoost", active=False, by_row=True),
              section("groupSSPPoint", active=False), section("groupUSD", active=False)]
    row = {"type": "HorizontalLayoutGroup", "spacing": 60, "padding": [75, 75, 0, 0], "childAlignment": 3,
           "childControlWidth": True, "childControlHeight": False, "childForceExpandWidth": False,
           "childForceExpandHeight": False}
    body = s.node("Content", g.rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)),
                  [row, {"type": "ContentSizeFitter", "horizontalFit": 2}], groups)
    viewport = s.node("Viewport", g.stretch(), [{"type": "RectMask"}], [body])
    scroll = s.node("Scroll", g.rect((0, 0), (1, 1), (0, -150), (0, -75)),
                    [g.image("FFFFFF", "01"), {"type": "ScrollRect", "horizontal": True, "vertical": False,
                                               "movementType": 1, "content": content[:-1],
                                               "viewport": "Root/Scroll/Viewport", "scrollSensitivity": 60}],
                    [viewport])
    tabs = s.node("Tabs", g.stretch(), children=[tab(i) for i in range(3)])
    banner = lambda name, caption, color: s.img(name, g.rect((1, 1), (1, 1), (390, 90), (-325, -66)), None, color,
                                                children=[s.txt("txt", g.stretch(), caption, 26)], active=False)
    root = s.node("Root", g.stretch(), [g.image("FFFFFF", sprite="Sprites/Store/store_bg")], [
        scroll, tabs, banner("objFP", "First purchase: double gems!", "E0479E"),
        banner("objNoads", "Any purchase removes ads", "3B3551"), g.close_button()])
    return g.popup("UIStore", comp, [root])


def small_popup(name, comp, size, title, children):
    header = s.node("Header", g.rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), [g.image(g.HEADER)],
                    [s.txt("txtHeader", g.stretch(), title, 52, outline="10329D", style="HeaderBlue")])
    root = s.node("Root", g.rect(size=size), [g.image("FFFFFF", sprite="Sprites/Store/panel_small")],
                  [header] + children + [g.close_button()])
    return g.popup(name, comp, [root])


def wide_button(name, caption, size, pos, color=g.GREEN, style="ButtonGreen", children=(), active=True):
    return s.node(name, g.rect(size=size, pos=pos),
                  [g.image(color), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                  [s.txt("txt" + name[3:], g.stretch(), caption, 40, style=style)] + list(children), active=active)


def gem_shortage():
    comp = {"type": "StoreSmallController"} | g.popup_fields({
        "prefabSmallItem": s.SMALL_CELL, "groupItem": "Root/Items", "btnMore": "Root/BtnMore",
        "txtContent": "Root/txtContent"})
    items = s.node("Items", g.rect(size=(740, 440), pos=(0, -10)),
                   [{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 4, "childControlWidth": False,
                     "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}])
    content = s.txt("txtContent", g.rect(size=(900, 80), pos=(0, 240)), "", 38, color=g.TEXT_DARK, outline=None)
    more = wide_button("BtnMore", "More gems", (360, 100), (0, -300), g.BLUE, "ButtonBlue")
    return small_popup("UIStoreSmall", comp, (1000, 760), "Not enough gems", [content, items, more])


def coin_convert_panel():
    comp = {"type": "CoinConvert", "txtCurrency": "Root/Convert/Coins/txtCurrency",
            "txtContent": "Root/Convert/txtContent", "txtGemConvert": "Root/Convert/BtnConvert/grPriceGem/txtGemConvert",
            "btnConvert": "Root/Convert/BtnConvert", "imgGem": "Root/Convert/BtnConvert/grPriceGem/imgGem",
            "grPriceGem": "Root/Convert/BtnConvert/grPriceGem", "grUpgrade": "Root/Convert/BtnConvert/grUpgrade"}
    coins = s.node("Coins", g.rect(size=(300, 80), pos=(-220, 15)), children=[
        s.img("imgCoin", g.rect(size=(70, 70), pos=(-100, 0)), "COIN_SMALL_1"),
        s.txt("txtCurrency", g.rect(size=(200, 70), pos=(40, 0)), "", 48)])
    price = s.node("grPriceGem", g.stretch(), children=[
        s.img("imgGem", g.rect(size=(56, 56), pos=(-70, 0)), "GEM_SMALL"),
        s.txt("txtGemConvert", g.rect(size=(260, 60), pos=(30, 0)), "", 36, style="ButtonGreen")])
    upgrade = s.node("grUpgrade", g.stretch(), children=[
        s.img("imgCoin", g.rect(size=(56, 56), pos=(-70, 0)), "COIN_SMALL_1"),
        s.txt("txtUpgrade", g.rect(size=(220, 60), pos=(30, 0)), "Upgrade", 40, style="ButtonGreen")], active=False)
    button = s.node("BtnConvert", g.rect(size=(360, 100), pos=(200, 15)),
                    [g.image(g.GREEN), {"type": "Button", "transition": 2, "pressedScale": 0.92}], [price, upgrade])
    note = s.txt("txtContent", g.rect(size=(700, 40), pos=(0, -55)), "Not enough gems for the rest", 26,
                 color=g.TEXT_DARK, outline=None, active=False)
    return s.node("Convert", g.rect(size=(900, 160), pos=(0, 250)),
                  [g.image("FFFFFF", "B0", sprite="Sprites/Store/panel_convert"), comp], [coins, button, note])


def watch_ads_panel():
    comp = {"type": "WatchToUpgrade", "txtSale": "Root/Packs/WatchAds/txtSale",
            "txtCoin": "Root/Packs/WatchAds/Coins/txtCoin", "btnConvert": "Root/Packs/WatchAds/BtnConvert",
            "btnDeActive": "Sprites/Store/btn_used", "txtWatchAds": "Root/Packs/WatchAds/BtnConvert/txtConvert"}
    return s.node("WatchAds", g.rect(size=CELL), [g.image("FFFFFF", sprite="Sprites/Store/cell_coin"), comp], [
        s.txt("txtSale", g.rect((0.5, 1), (0.5, 1), (300, 60), (0, -40)), "", 32, outline="10329D"),
        s.img("imgAd", s.bottom((170, 130), (0, 250)), "Sprites/Store/icon_ad"),
        s.node("Coins", s.bottom((280, 60), (0, 150)), children=[
            s.img("imgCoin", g.rect(size=(54, 54), pos=(-70, 0)), "COIN_SMALL_1"),
            s.txt("txtCoin", g.rect(size=(180, 60), pos=(30, 0)), "", 44)]),
        wide_button("BtnConvert", "Watch", (280, 90), (0, -162), g.BLUE, "ButtonBlue")], active=False)


def out_of_coins():
    comp = {"type": "StoreAISmallController"} | g.popup_fields({
        "groupGem": "Root/Packs", "prefabSmallItem": s.SMALL_CELL, "imgNoGem": "Root/imgNoGem",
        "objMore": "Root/objMore", "objHeader1": "Root/Header1", "objHeader2": "Root/Header",
        "_watchads": "Root/Packs/WatchAds", "txtContent": "Root/txtContent", "txtHeader": "Root/Header/txtHeader",
        "coinConvert": "Root/Convert", "gridLayout": "Root/Packs"})
    packs = s.node("Packs", g.rect(size=(1440, 620), pos=(0, -130)),
                   [{"type": "GridLayoutGroup", "cellSize": list(CELL), "spacing": [40, 0], "childAlignment": 7,
                     "constraint": 2, "constraintCount": 1}], [watch_ads_panel()])
    more = s.node("objMore", g.rect(size=(200, 200), pos=(620, -200)), [{"type": "StoreMoreItem", "btnMore": "Root/objMore/BtnMore"}],
                  [wide_button("BtnMore", "More", (200, 100), (0, 0), g.BLUE, "ButtonBlue")])
    header1 = s.node("Header1", g.rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), [g.image(g.HEADER)],
                     [s.txt("txtTitle", g.stretch(), "Store", 52, outline="10329D")])
    return small_popup("UIStoreAISmall", comp, (1500, 900), "Not enough coins", [
        header1, s.txt("txtContent", g.rect(size=(900, 60), pos=(0, 250)), "", 36, color=g.TEXT_DARK, outline=None),
        s.img("imgNoGem", g.rect(size=(160, 160), pos=(-580, 250)), "GEM_LARGE"),
        coin_convert_panel(), packs, more])


def convert():
    comp = {"type": "ConvertController"} | g.popup_fields({
        "objGroup1": "Root/Group1", "objGroup2": "Root/Group2", "imgCurrency": "Root/Group1/imgCurrency",
        "imgGem": "Root/BtnConvert/imgGem", "txtHeader": "Root/Header/txtHeader", "txtCurrency": "Root/Group1/txtCurrency",
        "txtGem": "Root/BtnConvert/txtGem", "txtContent": "Root/Group1/txtContent",
        "txtCurrency2": "Root/Group2/txtCurrency2", "txtContent3": "Root/Group2/txtContent3",
        "txtTitle": "Root/txtTitle", "btnConvert": "Root/BtnConvert", "btnStore": "Root/BtnStore",
        "btnOK": "Root/BtnOK", "txtContent2": "Root/Group2/txtContent2"})
    dark = dict(color=g.TEXT_DARK, outline=None)
    group1 = s.node("Group1", g.stretch(), children=[
        s.img("imgCurrency", g.rect(size=(150, 150), pos=(0, 90)), "Sprites/Store/coin_pile"),
        s.txt("txtCurrency", g.rect(size=(400, 60), pos=(0, -20)), "", 44, **dark),
        s.txt("txtContent", g.rect(size=(800, 60), pos=(0, -70)), "Buy the rest with gems in the store", 32, **dark)])
    group2 = s.node("Group2", g.stretch(), children=[
        s.txt("txtCurrency2", g.rect(size=(400, 70), pos=(0, 80)), "", 52, **dark),
        s.txt("txtContent2", g.rect(size=(800, 90), pos=(0, -20)), "", 34, **dark),
        s.txt("txtContent3", g.rect(size=(800, 90), pos=(0, -20)), "", 34, active=False, **dark)], active=False)
    button = s.node("BtnConvert", g.rect(size=(320, 100), pos=(0, -200)),
                    [g.image(g.GREEN), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                    [s.img("imgGem", g.rect(size=(56, 56), pos=(-60, 0)), "Sprites/Rewards/icon_reward"),
                     s.txt("txtGem", g.rect(size=(170, 60), pos=(30, 0)), "", 40, style="ButtonGreen")], active=False)
    return small_popup("UIConvert", comp, (1000, 620), "Out of coins", [
        s.txt("txtTitle", g.rect(size=(600, 50), pos=(0, 180)), "", 30, **dark), group1, group2, button,
        wide_button("BtnStore", "Store", (320, 100), (0, -200), g.BLUE, "ButtonBlue"),
        wide_button("BtnOK", "OK", (320, 100), (0, -200), active=False)])


def boost_info():
    comp = {"type": "InforBoost"} | g.popup_fields({
        "imgBoost": "Root/imgBoost", "txtNameBoost": "Root/Header/txtHeader", "txtContent": "Root/txtContent"})
    return small_popup("UIInforBoost", comp, (900, 560), "", [
        s.img("imgBoost", g.rect(size=(180, 180), pos=(0, 60)), "Sprites/Rewards/icon_reward"),
        s.txt("txtContent", g.rect(size=(800, 140), pos=(0, -140)), "", 34, color=g.TEXT_DARK, outline=None)])


def buy_boost():
    comp = {"type": "BuyBoostController"} | g.popup_fields({
        "imgBoost": "Root/imgBoost", "txtGem": "Root/BtnBuy/txtPrice", "txtContent": "Root/txtContent",
        "txtHeader": "Root/Header/txtHeader", "btnBuy": "Root/BtnBuy", "btnStore": "Root/BtnStore",
        "lstSprite": ["Sprites/HUD/boost_" + n for n in ("Freeze", "Rocket", "RobotService", "SuperMachine",
                                                          "DoubleRevenue", "CleanMachine", "DoctorSkill")]
        + [n + "_LARGE" for n in ("NMT", "NMC", "PATIENCE", "NSC")]})
    store = s.node("BtnStore", g.rect((0, 1), (0, 1), (96, 96), (70, -165)),
                   [g.image("FFFFFF", sprite="Sprites/Store/tab_gem"), {"type": "Button", "transition": 2,
                                                                         "pressedScale": 0.9}])
    return small_popup("UIBuyBoost", comp, (900, 640), "", [
        s.img("imgBoost", g.rect(size=(200, 200), pos=(0, 90)), "Sprites/HUD/boost_Freeze"),
        s.txt("txtContent", g.rect(size=(800, 110), pos=(0, -70)), "", 34, color=g.TEXT_DARK, outline=None),
        gem_price("BtnBuy", (300, 100), (0, -210), anchor=(0.5, 0.5)), store])


def want_more_gem():
    comp = {"type": "UIWantMoreGem"} | g.popup_fields({
        "btnWatch": "Root/BtnWatch", "textReward": "Root/textReward", "textRewardMesh": "Root/textRewardMesh"})
    dark = dict(color=g.TEXT_DARK, outline=None)
    watch = wide_button("BtnWatch", "Watch", (340, 100), (0, -190), g.BLUE, "ButtonBlue",
                        children=[s.img("imgAd", g.rect(size=(64, 48), pos=(-120, 0)), "Sprites/Store/icon_ad")])
    return small_popup("UIWantMoreGem", comp, (900, 600), "More gems", [
        s.img("imgGem", g.rect(size=(170, 170), pos=(0, 80)), "StoreIcon/Gem03"),
        s.txt("textReward", g.rect(size=(800, 90), pos=(0, -60)), "", 36, **dark),
        s.txt("textRewardMesh", g.rect(size=(800, 90), pos=(0, -60)), "", 36, active=False, **dark), watch])
