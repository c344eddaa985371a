"""Templates of start-up: the update offer of the menu scene, the thank-you-for-updating popup and the
loading screen of later scene changes.

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own."""
import importlib

UPDATE = "Moulds/UI/Map/UIUpdateApp"


def _g():
    return importlib.import_module("gen_popups")


def update_app():
    g = _g()
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtTitle", "New version", 52, outline="10329D", style="HeaderBlue")]}
    banner = {"name": "imgContent", "components": [g.rect(size=(860, 250), pos=(0, 110)),
                                                   g.image("FFFFFF", sprite="Sprites/Loading/backdrop", raycast=False)]}
    content = {"name": "txtContent", "components": [g.rect(size=(860, 150), pos=(0, -100)),
                                                    {"type": "Text", "text": "", "fontSize": 32,
                                                     "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
                                                     "raycastTarget": False}]}
    update = g.button("btnUpdate", (320, 110), (180, -250), g.GREEN, "Update")
    later = g.button("btnUpdateLater", (320, 110), (-180, -250), g.GREY, "Later", style="ButtonBlue")
    root = {"name": P, "components": [g.rect(size=(1000, 700)), g.image(g.PANEL)],
            "children": [header, banner, content, update, later]}
    comp = {"type": "UIUpdateVersion", "btnUpdate": f"{P}/btnUpdate", "btnUpdateLater": f"{P}/btnUpdateLater",
            "txtContent": f"{P}/txtContent", "imgContent": f"{P}/imgContent"}
    black = {"name": "Black", "components": [g.stretch(), g.image(g.BACKDROP, "C8")]}
    return g.screen("UIUpdateApp", [comp], [black, root], "Loading", 200)


def thank_update(name, title):
    g = _g()
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtTitle", title, 52, outline="10329D", style="HeaderBlue")]}
    text = {"name": "Content", "components": [g.rect((0, 1), (1, 1), (0, 400), (0, 0), (0.5, 1)),
                                              {"type": "Text", "text": "", "fontSize": 30,
                                               "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
                                               "raycastTarget": False}]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [text]}
    scroll = {"name": "Scroll", "components": [g.rect(size=(860, 220), pos=(0, 120)),
                                               {"type": "ScrollRect", "horizontal": False,
                                                "content": P + "/Scroll/Viewport/Content",
                                                "viewport": P + "/Scroll/Viewport"}],
              "children": [viewport]}
    cell = {"name": "ItemTemplate", "active": False,
            "components": [g.rect(size=(140, 160)),
                           {"type": "ItemReward", "imgBoost": P + "/ItemTemplate/imgBoost",
                            "numberBoost": P + "/ItemTemplate/numberBoost"}],
            "children": [{"name": "imgBoost", "components": [g.rect(size=(120, 120), pos=(0, 20)),
                                                             g.image("FFFFFF", sprite="Sprites/Rewards/icon_reward", raycast=False)]},
                         {"name": "numberBoost", "components": [g.rect(size=(160, 44), pos=(0, -60)),
                                                                {"type": "Text", "text": "", "fontSize": 34,
                                                                 "alignment": g.MIDDLE_CENTER, "color": "FFFFFF",
                                                                 "raycastTarget": False},
                                                                {"type": "Outline", "effectColor": "00000080",
                                                                 "effectDistance": [1.5, -1.5]}]}]}
    rewards = {"name": "Rewards", "components": [g.rect(size=(900, 170), pos=(0, -110)),
                                                 {"type": "HorizontalLayoutGroup", "spacing": 30,
                                                  "childAlignment": g.MIDDLE_CENTER,
                                                  "childControlWidth": False, "childControlHeight": False,
                                                  "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    claim = g.button("btnClaim", (340, 110), (0, -270), g.GREEN, "Claim")
    root = {"name": P, "components": [g.rect(size=(1000, 700)), g.image(g.PANEL)],
            "children": [header, scroll, cell, rewards, claim]}
    comp = {"type": "UIThankUpdate", "root": P, "m_PoolUI": False,
            "scroll": P + "/Scroll", "Content": P + "/Scroll/Viewport/Content", "btnClaim": P + "/btnClaim",
            "itemReward": P + "/ItemTemplate", "parentBoost": P + "/Rewards"}
    black = {"name": "Black", "components": [g.stretch(), g.image(g.BACKDROP, "C8")]}
    return {"name": name, "layer": 5,
            "components": [g.stretch(), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup"},
                           comp],
            "children": [black, root]}


OWN = {"UIThankUpdate": lambda: thank_update("UIThankUpdate", "Thank you!"),
       "UIThankUpdateNewHos": lambda: thank_update("UIThankUpdateNewHos", "A new hospital is here!")}




LOADING = "Moulds/UI/Map/UILoading"
CURTAIN_SECONDS = 0.5


def loading_screen():
    """The screen of scene changes: the start-up backdrop, a turning wheel and a tip; the black curtain
    on top rises off the screen once the new scene is in."""
    g = _g()
    bg = {"name": "imgBg", "components": [g.stretch(), g.image("FFFFFF", sprite="Sprites/Loading/backdrop")]}
    spin = {"name": "Spin", "length": 1.2, "wrap": "Loop", "events": [],
            "tracks": [{"path": "", "property": "rotation", "keys": [[0, [0]], [1.2, [-360]]]}]}
    wheel = {"name": "aniLoading", "components": [
        g.rect((1, 0), (1, 0), (120, 120), (-110, 110)),
        g.image("FFFFFF", sprite="Sprites/Loading/spinner", raycast=False),
        {"type": "ClipAnimation", "clips": [spin], "clip": "Spin", "playAutomatically": True, "clock": "Real"}]}
    tip_text = {"name": "txtTip", "components": [g.rect((0, 0), (1, 1), (-140, 0), (30, 0)),
                                                 {"type": "Text", "text": "", "fontSize": 28,
                                                  "alignment": g.MIDDLE_CENTER, "color": "3B3551",
                                                  "raycastTarget": False, "resizeTextForBestFit": True,
                                                  "resizeTextMinSize": 18, "resizeTextMaxSize": 28}]}
    tip = {"name": "tipRoot", "components": [g.rect((0.5, 0), (0.5, 0), (820, 86), (0, 120)),
                                             g.image("FFFFFF", sprite="Sprites/Loading/tip_panel", raycast=False)],
           "children": [tip_text]}
    word = g.label("txtLoading", "Loading...", 64, outline="000000", active=False)
    lift = {"name": "Curtain", "length": CURTAIN_SECONDS, "wrap": "Once", "events": [],
            "tracks": [{"path": "", "property": "position", "keys": [[0, [0, 0, 0]], [CURTAIN_SECONDS, [0, 1100, 0]]]}]}
    curtain = {"name": "imgBlack", "active": False, "components": [
        g.stretch(), g.image("000000"),
        {"type": "ClipAnimation", "clips": [lift], "clip": "Curtain", "playAutomatically": False}]}
    comp = {"type": "LoadingController", "imgBg": "imgBg", "_imgBlack": "imgBlack", "txtTip": "tipRoot/txtTip",
            "tipRoot": "tipRoot", "txtLoading": "txtLoading", "aniLoading": "aniLoading"}
    return g.screen("UILoading", [comp], [bg, wheel, tip, word, curtain], "Loading")


def templates():
    return {UPDATE: update_app(), LOADING: loading_screen()}
