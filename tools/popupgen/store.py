"""Layouts of the store and purchases: the purchase reward popup, the sandbox store's confirmation panel,
the store cells (small cell, big card, booster, unlimited lives, free gems), the full store, the two
shortage stores, the conversion and booster popups, for gen_popups.py."""
import gen_popups as g

SANDBOX_PANEL = "Moulds/Platform/SandboxPurchase"
SMALL_CELL = "Moulds/UI/Store/StoreSmallItem"
BIG_CARD = "Moulds/UI/Store/StoreBigItem"
BOOST_CELL = "Moulds/UI/Store/StoreBoostItem"
HEART_CELL = "Moulds/UI/Store/StoreHeartItem"
HEART_BIG_CELL = "Moulds/UI/Store/StoreHeartBigItem"
FREE_GEM_CELL = "Moulds/UI/Store/StoreFreeGemItem"
WANT_MORE_GEM = "Moulds/UI/Store/UIWantMoreGem"


def iap_reward():
    comp = {"type": "IAPRewardController", "btnOutside": "BtnOutside", "root": "Root", "m_PoolUI": False,
            "goHeader": "Root/Header", "rootReward": "Root/Rewards", "rewardBox": "Root/Box",
            "transformBoost": "Root/TransformBoost", "btnClaim": "Root/BtnClaim", "rewardItem": "Root/RewardItem"}
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtTile", "You got", 52, outline="10329D", style="HeaderBlue")]}
    box = {"name": "Box", "components": [g.rect(size=(200, 160), pos=(0, -170)),
                                         g.image("FFFFFF", sprite="StoreIcon/Ui_store_reward_chest", raycast=False)]}
    row = {"name": "Rewards", "components": [g.rect(size=(900, 240), pos=(0, 60)),
                                             {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": g.MIDDLE_CENTER,
                                              "childControlWidth": False, "childControlHeight": False,
                                              "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    boost = {"name": "TransformBoost", "components": [g.rect(size=(120, 120), pos=(380, -200))]}
    claim = g.button("BtnClaim", (320, 110), (0, -230), g.GREEN, "Claim", active=False)
    root = {"name": "Root", "components": [g.rect(size=(1000, 600)), g.image(g.PANEL)],
            "children": [header, box, row, boost, g.reward_card("Root/RewardItem"), claim]}
    return g.popup("UIIAPReward", comp, [root])


def sandbox_purchase():
    """The sandbox store's own confirmation panel: a root canvas above everything, so no popup can hide it."""
    def line(name, content, size, pos, color=g.TEXT_DARK):
        return {"name": name, "components": [g.rect(size=(760, 70), pos=pos),
                                             {"type": "Text", "text": content, "fontSize": size,
                                              "alignment": g.MIDDLE_CENTER, "color": color, "raycastTarget": False}]}
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 100), (0, 0), (0.5, 1)), g.image("5A6275")]}
    title = {"name": "txtTitle", "components": [g.rect((0, 1), (1, 1), (0, 100), (0, 0), (0.5, 1)),
                                                {"type": "Text", "text": "Sandbox purchase", "fontSize": 46,
                                                 "alignment": g.MIDDLE_CENTER, "color": "FFFFFF", "raycastTarget": False}]}
    panel = {"name": "Panel", "components": [g.rect(size=(820, 520)), g.image("F2F4F8")],
             "children": [header, title, line("txtProduct", "", 40, (0, 110)), line("txtPrice", "", 56, (0, 20)),
                          line("txtNote", "Test store: no money is taken", 30, (0, -60), g.GREY),
                          g.button("BtnBuy", (280, 100), (-160, -180), g.GREEN, "Buy"),
                          g.button("BtnCancel", (280, 100), (160, -180), g.GREY, "Cancel", style="ButtonGrey")]}
    shade = {"name": "Shade", "components": [g.stretch(), g.image(g.BACKDROP, "A0")]}
    return {"name": "SandboxPurchase", "layer": 5,
            "components": [g.rect(), {"type": "Canvas", "sortingLayerName": "Loading", "sortingOrder": 100},
                           {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080],
                            "matchWidthOrHeight": 0.5}],
            "children": [shade, panel]}


def node(name, rect, components=(), children=(), active=True):
    n = {"name": name, "components": [rect] + list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def img(name, rect, sprite, color="FFFFFF", children=(), active=True):
    return node(name, rect, [g.image(color, sprite=sprite, raycast=False)], children, active)


def txt(name, rect, content, size, color="FFFFFF", outline="3B3551", style=None, active=True):
    comps = [{"type": "Text", "text": content, "fontSize": size, "alignment": g.MIDDLE_CENTER, "color": color,
              "raycastTarget": False}]
    if outline:
        comps.append({"type": "Outline", "effectColor": outline, "effectDistance": [2, -2]})
    if style:
        comps.append({"type": "TextStyle", "typeText": style})
    return node(name, rect, comps, active=active)


def bottom(size, pos):
    """A rectangle placed from the cell's bottom centre, as the cells' art positions are given."""
    return g.rect((0.5, 0), (0.5, 0), size, pos)


def buy_button(size, pos, anchor=(0.5, 0)):
    gem_price = node("objPriceGem", g.rect(size=(size[0], size[1])), children=[
        img("imgPrice", g.rect(size=(56, 56), pos=(-50, 0)), "Sprites/Rewards/icon_reward"),
        txt("txtPriceGem", g.rect(size=(150, 60), pos=(30, 0)), "", 40)], active=False)
    return node("BtnBuy", g.rect(anchor, anchor, size, pos),
                [g.image(g.GREEN), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                [txt("txtPrice", g.stretch(), "Buy", 40, style="ButtonGreen"), gem_price])


def old_quantity(pos):
    return node("objGemOld", g.rect(size=(160, 44), pos=pos), children=[
        txt("txtPriceGemOld", g.stretch(), "", 32, color="CEC2F1", outline="3B3551"),
        img("Strike", g.rect(size=(130, 4)), None, color="E4574F")], active=False)


def small_cell():
    comp = {"type": "StoreSmallItemController", "imgBg": ".", "imgLightMask": "LightMask", "imgPackIcon": "PackIcon",
            "objReward": "Reward", "imgReward": "Reward/imgReward", "txtRewardQuantity": "Reward/txtRewardQuantity",
            "objGemOld": "objGemOld", "txtPriceGemOld": "objGemOld/txtPriceGemOld", "btnBuy": "BtnBuy",
            "txtPrice": "BtnBuy/txtPrice", "objPriceGem": "BtnBuy/objPriceGem",
            "imgPrice": "BtnBuy/objPriceGem/imgPrice", "txtPriceGem": "BtnBuy/objPriceGem/txtPriceGem",
            "objSale": "objSale", "txtSale": "objSale/txtSale", "objNoAds": "objNoAds", "objAnimBuy": "AnimBuy",
            "imgRewardAnim": "AnimBuy/imgRewardAnim", "txtRewardQuantityAnim": "AnimBuy/txtRewardQuantityAnim",
            "_sprite": ["Sprites/Store/cell_coin", "Sprites/Store/cell_gem"]}
    reward = node("Reward", bottom((300, 60), (0, 150)), children=[
        img("imgReward", g.rect(size=(54, 54), pos=(-70, 0)), "Sprites/Rewards/icon_reward"),
        txt("txtRewardQuantity", g.rect(size=(180, 60), pos=(30, 0)), "", 46)])
    anim = node("AnimBuy", g.rect(size=(200, 80), pos=(0, 40)), [{"type": "SelfDestruction", "time": 1}], [
        img("imgRewardAnim", g.rect(size=(54, 54), pos=(-60, 0)), "Sprites/Rewards/icon_reward"),
        txt("txtRewardQuantityAnim", g.rect(size=(140, 60), pos=(30, 0)), "", 40)], active=False)
    sale = img("objSale", g.rect((1, 1), (1, 1), (110, 110), (-20, -20)), "Sprites/Store/badge_sale",
               children=[txt("txtSale", g.stretch(), "", 30)], active=False)
    no_ads = img("objNoAds", g.rect((0, 1), (0, 1), (90, 60), (60, -40)), None, color="3B3551", active=False)
    return {"name": "StoreSmallItem", "layer": 5,
            "components": [g.rect(size=(340, 440)), g.image("FFFFFF", sprite="Sprites/Store/cell_gem"), comp],
            "children": [img("LightMask", bottom((220, 220), (0, 250)), "StoreIcon/Gem01", color="FFFFFF50"),
                         img("PackIcon", bottom((180, 180), (0, 250)), "StoreIcon/Gem01"),
                         reward, old_quantity((0, 104)), buy_button((280, 90), (0, 58)), sale, no_ads, anim]}


def big_card():
    comp = {"type": "StoreBigItemController", "imgBg": ".", "imgHeader": "Header", "txtTitle": "Header/txtTitle",
            "imgLightMask": "LightMask", "imgPackIcon": "PackIcon", "objReward": "RewardTemplate",
            "imgReward": "RewardTemplate/imgReward", "txtRewardQuantity": "RewardTemplate/txtRewardQuantity",
            "groupReward1": "Rewards1", "groupReward2": "Rewards2", "groupBoost": "BoostTemplate",
            "imgBoost": "BoostTemplate/imgBoost", "txtBoost": "BoostTemplate/txtBoost", "rewardIH": "rewardIH",
            "txtRewardIH": "rewardIH/txtRewardIH", "objSale": "objSale", "txtSale": "objSale/txtSale",
            "objTime": "objTime", "txtCountdownTime": "objTime/txtCountdownTime", "objGemOld": "objGemOld",
            "txtPriceGemOld": "objGemOld/txtPriceGemOld", "btnBuy": "BtnBuy", "txtPrice": "BtnBuy/txtPrice",
            "imgRewardBg": "RewardBg"}
    header = img("Header", g.rect((0.5, 1), (0.5, 1), (520, 90), (0, -50)), "StoreIcon/Ui_store_pack_title",
                 children=[txt("txtTitle", g.stretch(), "", 44, outline="10329D", style="HeaderBlue")])
    template = node("RewardTemplate", g.rect(size=(190, 70)), children=[
        img("imgReward", g.rect(size=(56, 56), pos=(-70, 0)), "Sprites/Rewards/icon_reward"),
        txt("txtRewardQuantity", g.rect(size=(150, 60), pos=(30, 0)), "", 34)], active=False)
    boost = node("BoostTemplate", g.rect(size=(90, 100)), children=[
        img("imgBoost", g.rect(size=(70, 70), pos=(0, 12)), "Sprites/Rewards/icon_reward"),
        txt("txtBoost", g.rect(size=(90, 34), pos=(0, -38)), "", 28)], active=False)
    row = {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": g.MIDDLE_CENTER,
           "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
           "childForceExpandHeight": False}
    grid = {"type": "GridLayoutGroup", "cellSize": [90, 100], "spacing": [0, 0], "childAlignment": g.MIDDLE_CENTER}
    return {"name": "StoreBigItem", "layer": 5,
            "components": [g.rect(size=(640, 440)), g.image("FFFFFF", sprite="Sprites/Store/card_bg"), comp],
            "children": [header,
                         img("RewardBg", g.rect(size=(380, 240), pos=(110, 0)), None, color="FFFFFF00"),
                         img("LightMask", g.rect(size=(220, 220), pos=(-190, -10)), "StoreIcon/Pack01",
                             color="FFFFFF50"),
                         img("PackIcon", g.rect(size=(180, 180), pos=(-190, -10)), "StoreIcon/Pack01"),
                         node("Rewards1", g.rect(size=(400, 80), pos=(110, 70)), [row]),
                         node("Rewards2", g.rect(size=(400, 110), pos=(110, -30)), [grid]),
                         template, boost,
                         node("rewardIH", g.rect(size=(140, 60), pos=(-190, -120)), children=[
                             img("imgHeart", g.rect(size=(50, 50), pos=(-40, 0)), "Sprites/Rewards/icon_reward"),
                             txt("txtRewardIH", g.rect(size=(90, 50), pos=(30, 0)), "", 32)], active=False),
                         img("objSale", g.rect((1, 1), (1, 1), (120, 120), (-30, -30)), "Sprites/Store/badge_sale",
                             children=[txt("txtSale", g.stretch(), "", 32)], active=False),
                         img("objTime", g.rect((0, 1), (0, 1), (240, 64), (130, -120)), "Sprites/Store/badge_time",
                             children=[txt("txtCountdownTime", g.rect(size=(180, 60), pos=(20, 0)), "", 30)],
                             active=False),
                         old_quantity((110, -100)),
                         buy_button((300, 90), (110, 60))]}


import store_screens as screens  # noqa: E402  (the screens use the helpers above)

# Popups of the catalogue with a layout here, by their UIConstants name.
OWN = {"UIIAPReward": iap_reward, "UIStore": screens.full_store, "UIStoreSmall": screens.gem_shortage,
       "UIStoreAISmall": screens.out_of_coins, "UIConvert": screens.convert, "UIInforBoost": screens.boost_info,
       "UIBuyBoost": screens.buy_boost}


def templates():
    """Templates at paths of their own (not popups of the catalogue)."""
    return {SANDBOX_PANEL: sandbox_purchase(), SMALL_CELL: small_cell(), BIG_CARD: big_card(),
            BOOST_CELL: screens.boost_cell(), HEART_CELL: screens.heart_cell(False),
            HEART_BIG_CELL: screens.heart_cell(True), FREE_GEM_CELL: screens.free_gem_cell(),
            WANT_MORE_GEM: screens.want_more_gem()}
