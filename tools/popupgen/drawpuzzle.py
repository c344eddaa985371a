"""Templates of the drawing puzzle: the win popup (three groups shown one after the other: rays, title,
the coin and gem lines with the claim button), the lose popup (retry, quit) and the extra parts of the
puzzle's hub entry (unlock text, lock button, the hint shown until the previous puzzle is done, the
reward line). Neither popup closes on a tap outside: each ends in its own buttons.

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own."""
import importlib

PULLPIN = "Sprites/MiniGamePullPin/"
REWARDS = "Sprites/LevelEnd/"


def _g():
    return importlib.import_module("gen_popups")


def _txt(name, content, size, box, pos, color=None, active=True):
    g = _g()
    node = {"name": name, "components": [g.rect(size=box, pos=pos), {
        "type": "Text", "text": content, "fontSize": size, "alignment": g.MIDDLE_CENTER,
        "color": color or g.TEXT_DARK, "raycastTarget": False}]}
    if not active:
        node["active"] = False
    return node


def _group(name, pos, size, children):
    g = _g()
    return {"name": name, "active": False, "components": [g.rect(size=size, pos=pos), {"type": "Canvas", "sortingLayerName": "Popup"}],
            "children": children}


def _line(name, icon, amount, x):
    g = _g()
    return {"name": name, "active": False, "components": [g.rect(size=(220, 220), pos=(x, 0)),
                                                          g.image("FFFFFF", sprite=PULLPIN + "badge", raycast=False)],
            "children": [{"name": "Icon", "components": [g.rect(size=(120, 120), pos=(0, 30)),
                                                         g.image("FFFFFF", sprite=REWARDS + icon, raycast=False)]},
                         _txt(amount, "0", 48, (200, 60), (0, -60))]}


def win_popup():
    g = _g()
    P = "Root"
    groups = [
        _group("G0", (0, 40), (900, 900), [{"name": "Rays", "components": [
            g.rect(size=(900, 900)), g.image("FFFFFF", sprite=PULLPIN + "rays", raycast=False)]}]),
        _group("G1", (0, 290), (620, 150), [{"name": "imgHeader", "components": [
            g.rect(size=(620, 150)), g.image(g.HEADER, raycast=False)],
            "children": [g.label("txtHeader", "Well drawn!", 60, outline="10329D", style="HeaderBlue")]}]),
        _group("G2", (0, -60), (900, 500), [
            _line("Coin", "coin", "txtCoin", -130), _line("Gem", "gem", "txtGem", 130),
            g.button("btnClaim", (340, 110), (0, -190), g.GREEN, "Tap to claim", caption_name="txtBtn")]),
    ]
    root = {"name": P, "components": [g.rect(size=(1000, 860), pos=(0, -30)), g.image(g.PANEL)], "children": groups}
    comp = {"type": "WinDrawControl", "root": P, "m_PoolUI": False, "btnClaim": P + "/G2/btnClaim",
            "txtBtn": P + "/G2/btnClaim/txtBtn", "imgHeader": P + "/G1/imgHeader",
            "txtCoin": P + "/G2/Coin/txtCoin", "txtGem": P + "/G2/Gem/txtGem",
            "imgCoin": P + "/G2/Coin/Icon", "imggem": P + "/G2/Gem/Icon",
            "Groupobj": [P + "/G%d" % i for i in range(3)], "Items": [P + "/G2/Coin", P + "/G2/Gem"]}
    return g.popup("UIWinDraw", comp, [root])


def lose_popup():
    g = _g()
    P = "Root"
    root = g.panel([_txt("txtContent", "The stroke broke off. Every line must be drawn in one go.", 38,
                         (820, 140), (0, 40)),
                    g.button("btnQuit", (300, 110), (-170, -190), g.GREY, "Quit", style="ButtonGrey"),
                    g.button("btnRetry", (300, 110), (170, -190), g.GREEN, "Retry")],
                   size=(900, 600), title="Oh no!")
    comp = {"type": "LoseDrawController", "root": P, "m_PoolUI": False, "btnClose": P + "/BtnClose",
            "btnQuit": P + "/btnQuit", "btnRetry": P + "/btnRetry"}
    return g.popup("UILoseDraw", comp, [root])


def hub_entry(node):
    """Adds the drawing entry's own parts to the hub's plain entry template."""
    g = _g()
    at = "Root/Templates/%s/" % node["name"]
    lock = g.button("btnLock", (220, 80), (0, 40), g.GREY, "Locked", style="ButtonGrey", anchor=(0.5, 0),
                    pivot=(0.5, 0), active=False)
    node["children"] += [
        _txt("txtUnlock", "", 20, (280, 36), (0, -190), active=False),
        _txt("txtcontent", "Finish the puzzle before first", 24, (270, 60), (0, -150), active=False),
        {"name": "Reward", "active": False, "components": [g.rect(size=(270, 40), pos=(0, -72))],
         "children": [_txt("txtReward", "", 28, (270, 44), (0, 0), color="A8714A")]},
        lock]
    comp = next(c for c in node["components"] if c.get("type") == "ItemDraw")
    comp.update({"txtUnlock": at + "txtUnlock", "txtcontent": at + "txtcontent", "reward": at + "Reward",
                 "txtReward": at + "Reward/txtReward", "btnLock": at + "btnLock"})
    return node


OWN = {"UIWinDraw": win_popup, "UILoseDraw": lose_popup}


def templates():
    return {}
