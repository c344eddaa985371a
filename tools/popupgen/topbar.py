"""Layouts of the top bar's information views: the key, card and star information popup and the star bubble.

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own. Sprites are the top
bar's (tools/art/map.py)."""
import importlib

ICON = "Sprites/Topbar/"


def _g():
    return importlib.import_module("gen_popups")


PANELS = [
    ("Keys", "key", "Keys", "Win levels to collect keys.\\nA full key bar opens a key box."),
    ("Cards", "card", "Decoration cards", "Levels give decoration cards.\\nSpend them to build decorations."),
    ("Stars", "star", "Hospital stars", "Decorations give stars.\\nEach star rank brings a reward."),
]


def info_popup():
    g = _g()
    P = "Root"
    panels = []
    for name, icon, title, body in PANELS:
        panels.append({"name": name, "active": False, "components": [g.rect((0, 0), (1, 1), (0, -110), (0, -55))],
                       "children": [g.hud_image("Icon", (160, 160), (-300, 0), ICON + icon),
                                    {"name": "txtTitle", "components": [
                                        g.rect(size=(560, 70), pos=(110, 80)),
                                        {"type": "Text", "text": title, "fontSize": 44, "alignment": g.MIDDLE_CENTER,
                                         "color": g.TEXT_DARK, "raycastTarget": False}]},
                                    {"name": "txtBody", "components": [
                                        g.rect(size=(600, 160), pos=(110, -40)),
                                        {"type": "Text", "text": body.replace("\\n", "\n"), "fontSize": 32,
                                         "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
                                         "raycastTarget": False}]}]})
    ok = g.button("btnHide", (300, 100), (0, -190), g.GREEN, "OK")
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtTitle", "Information", 52, outline="10329D", style="HeaderBlue")]}
    root = {"name": P, "components": [g.rect(size=(1000, 560)), g.image(g.PANEL)],
            "children": [header] + panels + [ok, g.close_button()]}
    comp = {"type": "UiInforKeyCardStar"} | g.popup_fields({
        "objtypeInfo": [None] + [f"{P}/{name}" for name, _, _, _ in PANELS], "btnHide": f"{P}/btnHide"})
    return g.popup("UiInforKeyCardStar", comp, [root])


def info_star():
    g = _g()
    cell = {"name": "Cell", "active": False,
            "components": [g.rect(size=(90, 100)), {"type": "ItemReward", "imgBoost": "Cell/imgBoost",
                                                    "numberBoost": "Cell/txtNumber"}],
            "children": [g.hud_image("imgBoost", (72, 72), (0, 12), "Sprites/Rewards/icon_reward"),
                         {"name": "txtNumber", "components": [
                             g.rect(size=(90, 30), pos=(0, -36)),
                             {"type": "Text", "text": "", "fontSize": 24, "alignment": g.MIDDLE_CENTER,
                              "color": g.TEXT_DARK, "raycastTarget": False}]}]}

    def text(name, pos, size, font):
        return {"name": name, "components": [g.rect(size=size, pos=pos),
                                             {"type": "Text", "text": "", "fontSize": font,
                                              "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
                                              "raycastTarget": False}]}
    row = {"name": "Rewards", "components": [g.rect(size=(400, 100), pos=(0, -10)),
                                             {"type": "HorizontalLayoutGroup", "spacing": -200, "childAlignment": 4,
                                              "childControlWidth": False, "childControlHeight": False,
                                              "childForceExpandWidth": False}]}
    close = {"type": "ClipAnimation", "playAutomatically": False, "clips": [
        {"name": "anim_info_star_close", "length": 0.3, "wrap": "Once", "tracks": [
            {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.3, [0, 0, 1]]]}]}]}
    comp = {"type": "InfoStar", "txtContent1": "txtContent1", "txtHeader": "txtHeader", "txtBottom": "txtBottom",
            "itemReward": "Cell", "parent": "Rewards", "layout": "Rewards", "animation": "."}
    return {"name": "InfoStar", "layer": 5,
            "components": [g.rect(size=(440, 260)), g.image(g.PANEL), close, comp],
            "children": [text("txtContent1", (0, 95), (420, 44), 30), text("txtHeader", (0, 55), (420, 36), 26),
                         row, text("txtBottom", (0, -95), (420, 36), 24), cell]}


OWN = {"UIInforKeyCardStar": info_popup}


def templates():
    paths = _g().constants()
    return {paths["UIInfoStar"]: info_star()}
