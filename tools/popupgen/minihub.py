"""The minigame hub (UISelectMiniGame): a row of tab buttons over one horizontal list per tab, with the
templates of its pull-pin, care-scene and endless entries; the lock notice of a locked entry
(UIWarningLockMinigame) and the map's minigame offer (UIInfoMiniGame).

Called by gen_popups.py; uses its building blocks. Sprites named here are drawn by tools/art/minihub.py.
"""
import drawpuzzle
import gen_popups as g
import runner

ART = "Sprites/MiniHub/"
OFFER = "Sprites/MiniGameOffer/"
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


def _text(name, content, size, box, pos, color=None, active=True, outline=None, style=None):
    comps = [g.rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size,
                                         "alignment": g.MIDDLE_CENTER, "color": color or g.TEXT_DARK,
                                         "raycastTarget": False, "resizeTextForBestFit": True,
                                         "resizeTextMinSize": 16, "resizeTextMaxSize": size}]
    if outline:
        comps.append({"type": "Outline", "effectColor": outline, "effectDistance": [1.5, -1.5]})
    if style:
        comps.append({"type": "TextStyle", "typeText": style})
    node = {"name": name, "components": comps}
    if not active:
        node["active"] = False
    return node


def _picture(name, sprite, size, pos, active=True):
    node = {"name": name, "components": [g.rect(size=size, pos=pos), g.image("FFFFFF", sprite=sprite, raycast=False)]}
    if not active:
        node["active"] = False
    return node


def _card(name, comp, children):
    return {"name": name, "components": [g.rect(size=(ENTRY_W, ENTRY_H)), g.image("FFFFFF", sprite=ART + "card"),
                                         {"type": "CanvasGroup"},
                                         {"type": "LayoutElement", "preferredWidth": ENTRY_W,
                                          "preferredHeight": ENTRY_H}, comp],
            "children": children}


def _header(with_caption):
    return {"name": "Header", "components": [g.rect((0.5, 1), (0.5, 1), (ENTRY_W - 20, 76), (0, -10), (0.5, 1)),
                                             g.image("FFFFFF", sprite=ART + "header_open", raycast=False)],
            "children": [_text("txtLevel", "", 34, (ENTRY_W - 40, 64), (0, 0), color="FFFFFF", outline="10329D",
                               style="TextBlue" if with_caption else None)]}


def _bottom_button(name, caption, color, caption_name, style, active=True):
    return g.button(name, (240, 76), (0, 22), color, caption, caption_name=caption_name, style=style,
                    anchor=(0.5, 0), pivot=(0.5, 0), active=active)


def pullpin_entry():
    """A pull-pin or care-scene level: header caption, numbered icon, reward badges, lock, tick, Play."""
    at = "Root/Templates/ItemPullPin/"
    badge = {"name": "ItemReward", "components": [g.rect(size=(120, 50)),
                                                  {"type": "LayoutElement", "preferredWidth": 120,
                                                   "preferredHeight": 50}],
             "children": [_picture("iconReward", ART + "reward_coin", (44, 44), (-36, 0)),
                          _text("txtReward", "0", 30, (76, 44), (20, 0))]}
    group = {"name": "GroupReward", "components": [
        g.rect(size=(260, 50)),
        {"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": g.MIDDLE_CENTER,
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False}],
        "children": [badge]}
    children = [
        _header(False),
        _picture("Icon", "PullPin_1", (150, 150), (0, 45)),
        _picture("Lock", ART + "lock", (90, 106), (0, 45), active=False),
        {"name": "Reward", "components": [g.rect(size=(260, 50), pos=(0, -55))], "children": [group]},
        _text("txtUnlock", "", 24, (270, 50), (0, -105), active=False),
        _picture("Tick", ART + "tick", (80, 80), (105, 110), active=False),
        _bottom_button("btnPlay", "Play", g.GREEN, "txtbtn", "ButtonGreen"),
        _bottom_button("btnLock", "Locked", g.GREY, "Text", "ButtonGrey", active=False),
        _text("txtcontent", "Win the level before first", 26, (270, 76), (0, -160), active=False),
    ]
    comp = {"type": "ItemPullPin", "iconLevel": at + "Icon", "iconLock": at + "Lock", "imgHeader": at + "Header",
            "header": [ART + "header_lock", ART + "header_open"], "btnPlay": at + "btnPlay", "btnLock": at + "btnLock",
            "itemReward": at + "Reward/GroupReward/ItemReward", "groupReward": at + "Reward/GroupReward",
            "reward": at + "Reward", "objtick": at + "Tick", "txtUnlock": at + "txtUnlock",
            "txtLevel": at + "Header/txtLevel", "txtcontent": at + "txtcontent", "txtbtn": at + "btnPlay/txtbtn"}
    return _card("ItemPullPin", comp, children)


def endless_entry():
    """One hospital's endless play: header caption, icon, the three result slots, free or gem Play."""
    at = "Root/Templates/ItemEndLess/"

    def slot(k, x):
        return {"name": "Slot%d" % k, "components": [g.rect(size=(90, 74), pos=(x, 0))], "children": [
            _text("Stars", "\u2605" * k, 18, (90, 22), (0, 26), color="F3B33D"),
            _picture("icon", ART + "reward_coin", (34, 34), (-24, -8)),
            _text("txt", "0", 24, (60, 34), (16, -8))]}
    rewards = {"name": "GrRewards", "components": [g.rect(size=(280, 74), pos=(0, -35))],
               "children": [slot(k, (k - 2) * 92) for k in (1, 2, 3)]}
    gem = g.button("btnPlayGem", (240, 76), (0, 22), g.BLUE, "0", caption_name="txtbtnGem", style="ButtonBlue",
                   anchor=(0.5, 0), pivot=(0.5, 0), active=False)
    gem["children"].append(_picture("Gem", ART + "reward_gem", (44, 44), (-80, 0)))
    children = [
        _header(True),
        _picture("Icon", "Endless_1", (140, 140), (0, 62)),
        _picture("Lock", ART + "lock", (90, 106), (0, 62), active=False),
        rewards,
        _text("txtUnlock", "", 24, (270, 40), (0, -95), active=False),
        _text("txtcontent", "", 24, (270, 44), (0, -95), active=False),
        _bottom_button("btnPlay", "Free play", g.GREEN, "Text", "ButtonGreen", active=False),
        gem,
        _bottom_button("btnLock", "Locked", g.GREY, "Text", "ButtonGrey", active=False),
    ]
    comp = {"type": "ItemEndLess", "iconLevel": at + "Icon", "iconLock": at + "Lock", "txtUnlock": at + "txtUnlock",
            "txtLevel": at + "Header/txtLevel", "txtcontent": at + "txtcontent", "txtbtnGem": at + "btnPlayGem/txtbtnGem",
            "btnPlay": at + "btnPlay", "btnPlayGem": at + "btnPlayGem", "btnLock": at + "btnLock",
            "grRewards": at + "GrRewards"}
    for k in (1, 2, 3):
        comp["iconRewards%dStar" % k] = at + "GrRewards/Slot%d/icon" % k
        comp["txtRewards%dStar" % k] = at + "GrRewards/Slot%d/txt" % k
    return _card("ItemEndLess", comp, children)


def lock_notice():
    root = g.panel([_text("txtContent", "", 40, (820, 200), (0, 30)),
                    g.button("btnPlay", (340, 110), (0, -190), g.GREEN, "Play")], size=(960, 560), title="Locked")
    comp = {"type": "WarningLockMinigame"} | g.popup_fields({"btnPlay": "Root/btnPlay", "txtContent": "Root/txtContent"})
    return g.popup("UIWarningLockMinigame", comp, [root])


def offer():
    """The map's minigame offer: picture, win rewards, the nurse with her bubble, Skip and Play."""
    rewards = {"name": "Rewards", "components": [g.rect(size=(520, 90), pos=(-250, -170))], "children": [
        _picture("Coin", ART + "reward_coin", (70, 70), (-200, 0)),
        _text("txtRewardCoins", "100", 44, (160, 70), (-90, 0)),
        _picture("Gem", ART + "reward_gem", (70, 70), (60, 0)),
        _text("txtRewardGems", "1", 44, (160, 70), (170, 0))]}
    bubble = lambda name, sprite, content: {"name": name, "active": False, "components": [
        g.rect(size=(400, 180), pos=(330, 230)), g.image("FFFFFF", sprite=sprite, raycast=False)],
        "children": [_text("txt", content, 30, (360, 110), (0, 14))]}
    children = [
        _text("txtIntro", "Play the mini game and win:", 36, (620, 60), (-250, 210)),
        _picture("imgMini", OFFER + "picture_pullpin_0", (520, 340), (-250, 20)),
        rewards,
        {"name": "Nurse", "components": [g.rect(size=(360, 480), pos=(330, -40))]},
        bubble("bb", OFFER + "bubble", "Help me with this one!"),
        bubble("bbMinigame", OFFER + "bubble_care", "Your first patient needs care!"),
        g.button("btnSkip", (300, 110), (-170, -310), g.GREY, "Skip", style="ButtonGrey"),
        g.button("btnPlay", (300, 110), (170, -310), g.GREEN, "Play"),
    ]
    root = g.panel(children, size=(1300, 820), title="Mini Game")
    comp = {"type": "UIInfoMinigame"} | g.popup_fields({
        "txtRewardGems": "Root/Rewards/txtRewardGems", "txtRewardCoins": "Root/Rewards/txtRewardCoins",
        "btnPlay": "Root/btnPlay", "btnSkip": "Root/btnSkip", "_bb": "Root/bb", "bbMinigame": "Root/bbMinigame",
        "_imgMini": "Root/imgMini", "sprMiniASMR": OFFER + "picture_care",
        "sprMiniPullPin": [OFFER + "picture_pullpin_0", OFFER + "picture_pullpin_1"],
        "objMcFashions": "Root/Nurse", "pointMove": "Root/Nurse"})
    return g.popup("UIInfoMiniGame", comp, [root])


def coming_soon(tab):
    return {"name": "ComingSoon" + tab, "active": False,
            "components": [g.rect(size=(ENTRY_W, ENTRY_H)), g.image("FFFFFF", sprite=ART + "card_soon"),
                           {"type": "CanvasGroup"},
                           {"type": "LayoutElement", "preferredWidth": ENTRY_W, "preferredHeight": ENTRY_H}],
            "children": [g.label("txtSoon", "Coming soon", 36, color=g.TEXT_DARK)]}


def tab_area(tab):
    area = {"name": "Tab" + tab, "active": False, "components": [g.rect((0, 0), (1, 1), (-80, -300), (0, -100))]}
    if tab not in LISTS:
        area["children"] = [runner.hub_entry()]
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
    if tab == "ASMR":
        care_list = g.button("btnCareList", (280, 70), (-20, -10), g.BLUE, "All scenes", anchor=(1, 1), pivot=(1, 1))
        care_list["components"].append({"type": "OpenCareList"})
        area["children"].append(care_list)
    return area


def hub():
    xs = [-620 + 250 * i for i in range(6)]
    tabs = [tab_button(name, caption, x) for (name, caption), x in zip(TABS, xs)]
    soon = tab_button("ComingSoon", "Soon", xs[5])
    soon["children"][0]["name"] = "txtComingSoon"
    templates = {"name": "Templates", "active": False, "components": [g.rect(size=(0, 0))],
                 "children": [pullpin_entry(), drawpuzzle.hub_entry(entry("ItemDraw", "ItemDraw")), endless_entry()]}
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


OWN = {"UIWarningLockMinigame": lock_notice, "UIInfoMiniGame": offer}


def templates():
    return {g.constants()["UISelectMiniGame"]: hub()}
