"""Template of the map's mysterious gift: the box, the row of rewards it may hold and the watch button.

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own."""
import importlib

ART = "Sprites/Gift/"


def _g():
    return importlib.import_module("gen_popups")


def mysterious_gift():
    g = _g()
    P = "Root"
    cells = [g.hud_image("imgReward%d" % i, (110, 110), (-260 + 130 * i, 0), "Sprites/Rewards/icon_reward") for i in range(5)]
    scroll = {"name": "Rewards", "components": [g.rect(size=(700, 140), pos=(0, -40)),
                                                 g.image("FFFFFF", sprite=ART + "scroll", raycast=False),
                                                 {"type": "ClipAnimation", "playAutomatically": False, "clips": [
                                                     {"name": "aniScroll", "length": 0.6, "wrap": "Once", "tracks": [
                                                         {"path": "", "property": "scale",
                                                          "keys": [[0, [1, 1, 1]], [0.3, [1.08, 1.08, 1]],
                                                                   [0.6, [1, 1, 1]]]}]}]}],
              "children": cells}
    watch = g.button("btnWatch", (380, 120), (0, -220), g.BLUE, "Watch", style="ButtonBlue")
    watch["children"].append(g.hud_image("imgAd", (64, 48), (-130, 0), ART + "ad"))
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtTitle", "Mysterious gift", 56, outline="10329D", style="HeaderBlue")]}
    root = {"name": P, "components": [g.rect(size=(1000, 700)), g.image(g.PANEL)], "children": [
        header, g.hud_image("imgBox", (220, 200), (0, 150), ART + "box"), scroll, watch, g.close_button()]}
    comp = {"type": "MysteriousGiftController"} | g.popup_fields({
        "btnWatch": f"{P}/btnWatch", "animScroll": f"{P}/Rewards",
        "lstImgReward": [f"{P}/Rewards/imgReward{i}" for i in range(5)]})
    show = {"type": "ClipAnimation", "playAutomatically": False, "clips": [
        {"name": "aniShowPopup", "length": 0.3, "wrap": "Once", "events": [{"time": 0, "function": "SetUI"}],
         "tracks": [{"path": P, "property": "scale", "keys": [[0, [0.85, 0.85, 1]], [0.3, [1, 1, 1]]]}]}]}
    return g.popup("UIMysteriousGift", comp, [root], extra_components=[show])


OWN = {"UIMysteriousGift": mysterious_gift}


def templates():
    return {}
