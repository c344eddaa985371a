"""Templates of the ambulance runner: its HUD (the run's top bar with the point, gem and coin counters,
the booster box and the shield bar, the run's progress bar, the Play button with its start text and the
veil), the win popup (three groups shown one after the other: rays, title, the coin, gem and point lines
with the booster lines, then continue and quit), the lose popup (the points collected, continue for
gems, quit) and the hub's runner entry. Neither popup closes on a tap outside.

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own."""
import importlib

ART = "Sprites/MiniGameRun/"
PULLPIN = "Sprites/MiniGamePullPin/"
HUB = "Sprites/MiniHub/"


def _g():
    return importlib.import_module("gen_popups")


def _txt(name, content, size, box, pos, color=None, active=True, anchor=(0.5, 0.5)):
    g = _g()
    node = {"name": name, "components": [g.rect(anchor, anchor, box, pos), {
        "type": "Text", "text": content, "fontSize": size, "alignment": g.MIDDLE_CENTER,
        "color": color or g.TEXT_DARK, "raycastTarget": False}]}
    if not active:
        node["active"] = False
    return node


def _icon(name, sprite, size, pos, anchor=(0.5, 0.5)):
    g = _g()
    return {"name": name, "components": [g.rect(anchor, anchor, (size, size), pos), g.image("FFFFFF", sprite=sprite, raycast=False)]}


def _bar(name, pos, size, color, active=True):
    g = _g()
    node = {"name": name, "components": [g.rect((0.5, 1), (0.5, 1), size, pos, (0.5, 1)), g.image("00000060", raycast=False)],
            "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image(color, raycast=False), imageType=3,
                                                                                 fillMethod=0, fillOrigin=0, fillAmount=0)]}]}
    if not active:
        node["active"] = False
    return node


def hud():
    g = _g()
    counters = []
    for i, (name, sprite) in enumerate([("Point", "item_1"), ("Gem", "item_3"), ("Coin", "item_2")]):
        x = 40 + 230 * i
        counters.append({"name": name, "components": [g.rect((0, 1), (0, 1), (210, 80), (x, -20), (0, 1)),
                                                       g.image("00000050", raycast=False)],
                         "children": [_icon("icon" + name, ART + sprite, 70, (40, 0), (0, 0.5)),
                                      _txt("txt" + name, "0", 40, (120, 70), (135, 0), "FFFFFF", anchor=(0, 0.5))]})
    box = _icon("iconBox", "Sprites/Rewards/box_boost", 90, (-70, -60), (1, 1))
    shield = _bar("Shield", (240, -110), (360, 26), "5AA9F0", active=False)
    shield["children"].insert(0, _icon("ShieldIcon", ART + "item_4", 50, (-200, 0), (0.5, 0.5)))
    progress = _bar("Progress", (240, -45), (560, 30), "FFD23F")
    play = g.button("btnPlay", (340, 120), (0, -260), g.GREEN, "Play", caption_name="txtPlay")
    start = _txt("txtStart", "Tap the lanes to dodge and collect!", 44, (1100, 80), (0, -380), "FFFFFF")
    veil = {"name": "imgBlur", "active": False, "components": [g.stretch(), g.image("000000", "F2", raycast=False)]}
    comp = {"type": "TopbarMinigameRun", "txtPoint": "Point/txtPoint", "txtGem": "Gem/txtGem",
            "txtCoin": "Coin/txtCoin", "iconPoint": "Point/iconPoint", "iconGem": "Gem/iconGem",
            "iconCoin": "Coin/iconCoin", "iconBox": "iconBox", "objBoost": "Shield", "imgBlur": "imgBlur",
            "btnPlay": "btnPlay", "txtStart": "txtStart", "processBar": "Progress/Fill",
            "processTimeBoost": "Shield/Fill"}
    return g.screen("UIRunnerHud", [comp], counters + [box, shield, progress, play, start, veil])


def _group(name, pos, size, children):
    g = _g()
    return {"name": name, "active": False, "components": [g.rect(size=size, pos=pos), {"type": "Canvas", "sortingLayerName": "Popup"}],
            "children": children}


def _line(name, icon, amount, x):
    g = _g()
    return {"name": name, "active": False, "components": [g.rect(size=(200, 200), pos=(x, 0)),
                                                          g.image("FFFFFF", sprite=PULLPIN + "badge", raycast=False)],
            "children": [_icon("Icon", ART + icon, 110, (0, 30)), _txt(amount, "0", 44, (190, 60), (0, -60))]}


def win_popup():
    g = _g()
    P = "Root"
    boost_line = {"name": "itemBoost", "active": False, "components": [g.rect(size=(150, 170)),
                                                                        {"type": "LayoutElement", "preferredWidth": 150, "preferredHeight": 170}],
                  "children": [{"name": "imgBoost", "components": [g.rect(size=(110, 110), pos=(0, 20)),
                                                                   g.image("FFFFFF", raycast=False)]},
                               _txt("txtBoost", "", 34, (150, 50), (0, -60))]}
    boosts = {"name": "Boosts", "components": [g.rect(size=(900, 180), pos=(0, -170)),
                                               {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4,
                                                "childControlWidth": False, "childControlHeight": False,
                                                "childForceExpandWidth": False}],
              "children": [boost_line]}
    groups = [
        _group("G0", (0, 40), (900, 900), [{"name": "Rays", "components": [
            g.rect(size=(900, 900)), g.image("FFFFFF", sprite=PULLPIN + "rays", raycast=False)]}]),
        _group("G1", (0, 300), (620, 150), [{"name": "imgHeader", "components": [
            g.rect(size=(620, 150)), g.image(g.HEADER, raycast=False)],
            "children": [g.label("txtHeader", "Patient delivered!", 56, outline="10329D", style="HeaderBlue")]}]),
        _group("G2", (0, -20), (1000, 620), [
            {"name": "Lines", "components": [g.rect(size=(900, 220), pos=(0, 60))],
             "children": [_line("Coin", "item_2", "txtCoin", -230), _line("Gem", "item_3", "txtGem", 0),
                          _line("Point", "item_1", "txtPoint", 230)]},
            boosts,
            g.button("btnQuit", (300, 110), (-180, -300), g.GREY, "Quit", style="ButtonGrey"),
            g.button("btnClaim", (300, 110), (180, -300), g.GREEN, "Continue")]),
    ]
    root = {"name": P, "components": [g.rect(size=(1100, 920), pos=(0, -20)), g.image(g.PANEL)], "children": groups}
    lines = P + "/G2/Lines/"
    comp = {"type": "NextMinigameRun", "root": P, "m_PoolUI": False, "btnClaim": P + "/G2/btnClaim",
            "btnQuit": P + "/G2/btnQuit", "imgHeader": P + "/G1/imgHeader",
            "txtCoin": lines + "Coin/txtCoin", "txtGem": lines + "Gem/txtGem", "txtPoint": lines + "Point/txtPoint",
            "imgCoin": lines + "Coin/Icon", "imggem": lines + "Gem/Icon",
            "Groupobj": [P + "/G%d" % i for i in range(3)],
            "Items": [lines + "Coin", lines + "Gem", lines + "Point"],
            "itemBoost": P + "/G2/Boosts/itemBoost", "objBoost": P + "/G2/Boosts"}
    return g.popup("UINextMinigameRun", comp, [root])


def lose_popup():
    g = _g()
    P = "Root"
    points = {"name": "Points", "components": [g.rect(size=(360, 100), pos=(0, 60))],
              "children": [_icon("Icon", ART + "item_1", 80, (-90, 0)), _txt("txtPointClaimed", "0", 56, (160, 90), (40, 0))]}
    cont = g.button("btnCountinue", (380, 120), (190, -170), g.GREEN, "Continue", caption_name="txtContinue")
    cont["children"] += [_icon("Gem", ART + "item_3", 56, (-140, 0)), _txt("txtgem", "10", 40, (90, 60), (125, 0), "FFFFFF")]
    cont["children"][0]["components"][0] = g.rect(size=(220, 80), pos=(-10, 0))
    root = g.panel([_txt("txtContent", "Crash! Keep driving?", 44, (820, 80), (0, 170)), points,
                    g.button("btnQuit", (300, 110), (-190, -170), g.GREY, "Quit", style="ButtonGrey"), cont],
                   size=(900, 620), title="Oh no!")
    comp = {"type": "LoseMinigameRun", "root": P, "m_PoolUI": False, "btnClose": P + "/BtnClose",
            "btnQuit": P + "/btnQuit", "btnCountinue": P + "/btnCountinue",
            "txtgem": P + "/btnCountinue/txtgem", "txtPointClaimed": P + "/Points/txtPointClaimed"}
    return g.popup("UILoseMinigameRun", comp, [root])


def hub_entry():
    """The Runner tab's one entry: the ambulance, its lock and unlock text, Play (paths from the hub's root)."""
    g = _g()
    play = g.button("btnPlay", (220, 80), (0, 40), g.GREEN, "Play", caption_name="txtbtn", anchor=(0.5, 0), pivot=(0.5, 0))
    lock = g.button("btnLock", (220, 80), (0, 40), g.GREY, "Locked", style="ButtonGrey", anchor=(0.5, 0),
                    pivot=(0.5, 0), active=False)
    at = "Root/TabRunner/ItemRunner/"
    comp = {"type": "ItemRunner", "txtLevel": at + "txtLevel", "txtUnlock": at + "txtUnlock", "btnPlay": at + "btnPlay",
            "btnLock": at + "btnLock", "iconLock": at + "Lock"}
    return {"name": "ItemRunner", "components": [g.rect(size=(320, 420)), g.image("FFFFFF", sprite=HUB + "card"), comp],
            "children": [{"name": "Icon", "components": [g.rect(size=(260, 140), pos=(0, 50)),
                                                         g.image("FFFFFF", sprite=ART + "ambulance", raycast=False)]},
                         _txt("txtLevel", "Ambulance run", 34, (300, 60), (0, 170)),
                         {"name": "Lock", "active": False, "components": [g.rect(size=(110, 130), pos=(0, 40)),
                                                                          g.image("FFFFFF", sprite=HUB + "lock", raycast=False)]},
                         _txt("txtUnlock", "", 22, (290, 50), (0, -130), active=False),
                         play, lock]}


OWN = {"UINextMiniGameRun": win_popup, "UILoseMiniGameRun": lose_popup}


def templates():
    return {"Moulds/MiniGameRun/UIRunnerHud": hud()}
