"""The minigame hub (UISelectMiniGame): a row of tab buttons over one horizontal list per tab.

Called by gen_popups.py; uses its building blocks. Sprites named here are drawn by tools/art/minihub.py.
"""
import gen_popups as g

ART = "Sprites/MiniHub/"
TABS = [("PullPin", "Pull Pin"), ("ASMR", "Care"), ("Draw", "Draw"), ("Runner", "Runner"), ("Endless", "Endless")]
# Tab name -> (list view field, coming-soon field, news badge field) of the hub's component.
LISTS = {"PullPin": ("viewPullPin", "comingPullPin", "notiObjPullpin"),
         "ASMR": ("viewASMR", "comingASMR", "notiObjAsmr"),
         "Draw": ("viewDraw", "comingDraw", "notiObjDraw"),
         "Endless": ("viewEndLess", "comingEndless", "notiObjEndless")}
ENTRY_W, ENTRY_H = 300, 420


def tab_button(name, caption, x):
    node = {"name": "btn" + name, "components": [g.rect((0.5, 1), (0.5, 1), (230, 96), (x, -130), (0.5, 1)),
                                                g.image("FFFFFF", sprite=ART + "tab_off"),
                                                {"type": "Button", "transition": 2, "pressedScale": 0.94}],
            "children": [g.label("txt" + name, caption, 36, style="ButtonBlue")]}
    if name in LISTS:
        node["children"].append({"name": "Noti", "active": False,
                                 "components": [g.rect((1, 1), (1, 1), (40, 40), (6, 6), (1, 1)),
                                                g.image("FFFFFF", sprite=ART + "dot", raycast=False)]})
    return node


def entry(name, kind):
    """One entry template: caption, lock, completed tick and Play (paths from the hub's root)."""
    at = "Root/Templates/%s/" % name
    play = g.button("btnPlay", (220, 80), (0, 40), g.GREEN, "Play", caption_name="txtbtn", anchor=(0.5, 0), pivot=(0.5, 0))
    return {"name": name, "active": False,
            "components": [g.rect(size=(ENTRY_W, ENTRY_H)), g.image("FFFFFF", sprite=ART + "card"),
                           {"type": "CanvasGroup"},
                           {"type": "LayoutElement", "preferredWidth": ENTRY_W, "preferredHeight": ENTRY_H},
                           {"type": kind, "txtLevel": at + "txtLevel", "txtbtn": at + "btnPlay/txtbtn", "iconLock": at + "Lock",
                            "objtick": at + "Tick", "btnPlay": at + "btnPlay"}],
            "children": [
                {"name": "Icon", "components": [g.rect(size=(200, 200), pos=(0, 40)),
                                                g.image("FFFFFF", sprite=ART + "icon_" + kind, raycast=False)]},
                {"name": "txtLevel", "components": [g.rect((0, 1), (1, 1), (0, 70), (0, -10), (0.5, 1)),
                                                    {"type": "Text", "text": "", "fontSize": 36,
                                                     "alignment": g.MIDDLE_CENTER, "color": g.TEXT_DARK,
                                                     "raycastTarget": False}]},
                {"name": "Lock", "active": False, "components": [g.rect(size=(110, 130), pos=(0, 40)),
                                                                 g.image("FFFFFF", sprite=ART + "lock", raycast=False)]},
                {"name": "Tick", "active": False, "components": [g.rect(size=(90, 90), pos=(100, 150)),
                                                                 g.image("FFFFFF", sprite=ART + "tick", raycast=False)]},
                play]}


def coming_soon(tab):
    return {"name": "ComingSoon" + tab, "active": False,
            "components": [g.rect(size=(ENTRY_W, ENTRY_H)), g.image("FFFFFF", sprite=ART + "card_soon"),
                           {"type": "CanvasGroup"},
                           {"type": "LayoutElement", "preferredWidth": ENTRY_W, "preferredHeight": ENTRY_H}],
            "children": [g.label("txtSoon", "Coming soon", 36, color=g.TEXT_DARK)]}


def tab_area(tab):
    area = {"name": "Tab" + tab, "active": False, "components": [g.rect((0, 0), (1, 1), (-80, -300), (0, -100))]}
    if tab not in LISTS:
        area["children"] = [g.label("txtRunnerSoon", "Coming soon", 48, color=g.TEXT_DARK)]
        return area
    content = {"name": "Content", "components": [
        g.rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)),
        {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": 3, "padding": [30, 30, 0, 0],
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False},
        {"type": "ContentSizeFitter", "horizontalFit": 2}],
        "children": [coming_soon(tab)]}
    base = "Root/Tab%s/View" % tab
    view = {"name": "View", "components": [g.stretch(),
                                           {"type": "ScrollRect", "horizontal": True, "vertical": False,
                                            "content": base + "/Viewport/Content", "viewport": base + "/Viewport"}],
            "children": [{"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}],
                          "children": [content]}]}
    area["children"] = [view]
    return area


def hub():
    xs = [-620 + 250 * i for i in range(6)]
    tabs = [tab_button(name, caption, x) for (name, caption), x in zip(TABS, xs)]
    soon = tab_button("ComingSoon", "Soon", xs[5])
    soon["children"][0]["name"] = "txtComingSoon"
    templates = {"name": "Templates", "active": False, "components": [g.rect(size=(0, 0))],
                 "children": [entry("ItemPullPin", "ItemPullPin"), entry("ItemDraw", "ItemDraw"),
                              entry("ItemEndLess", "ItemEndLess")]}
    for t in templates["children"]:
        t["active"] = True  # under an inactive holder: clones start as the hub leaves them
    root = g.panel(tabs + [soon] + [tab_area(name) for name, _ in TABS] + [templates], size=(1600, 900),
                   title="Mini Games")
    comp = {"type": "SelectMiniGameController"} | g.popup_fields()
    for name, _ in TABS:
        comp["btn" + name] = "Root/btn" + name
        comp["tab" + name] = "Root/Tab" + name
        comp["txt" + name] = "Root/btn%s/txt%s" % (name, name)
    comp["btnComingSoon"] = "Root/btnComingSoon"
    comp["txtComingSoon"] = "Root/btnComingSoon/txtComingSoon"
    for name, (view, coming, noti) in LISTS.items():
        comp[view] = "Root/Tab%s/View" % name
        comp[coming] = "Root/Tab%s/View/Viewport/Content/ComingSoon%s" % (name, name)
        comp[noti] = "Root/btn%s/Noti" % name
    comp["itemPullPin"] = "Root/Templates/ItemPullPin"
    comp["itemDraw"] = "Root/Templates/ItemDraw"
    comp["itemEndLess"] = "Root/Templates/ItemEndLess"
    comp["lstimgTab"] = [ART + s for s in ("tab_pullpin_on", "tab_pullpin_off", "tab_off", "tab_soon", "tab_on",
                                           "tab_off")]
    return g.popup("UISelectMiniGame", comp, [root])


OWN = {}


def templates():
    return {g.constants()["UISelectMiniGame"]: hub()}
