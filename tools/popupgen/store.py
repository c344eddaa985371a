"""Layouts of the store and purchases: the purchase reward popup, the sandbox store's confirmation panel
and the store cells (small cell, big card), for gen_popups.py."""
import gen_popups as g

SANDBOX_PANEL = "Moulds/Platform/SandboxPurchase"
SMALL_CELL = "Moulds/UI/Store/StoreSmallItem"
BIG_CARD = "Moulds/UI/Store/StoreBigItem"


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


# Popups of the catalogue with a layout here, by their UIConstants name.
OWN = {"UIIAPReward": iap_reward}


def templates():
    """Templates at paths of their own (not popups of the catalogue)."""
    return {SANDBOX_PANEL: sandbox_purchase()}
