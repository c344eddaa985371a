"""Layouts of the map scene's own screens: the top bar and the hospital picker with its card.

Called by gen_popups.py; uses its building blocks. Sprites named here are drawn by tools/art/map.py.
"""
import gen_popups as g

TOPBAR_H = 120
GROUP_W = 230
ICON = "Sprites/Topbar/"


def counter(name, icon, text_name, with_plus=None, extra=()):
    """One counter group of the bar: a plate that is the button, its icon, its number and its marks."""
    children = [
        {"name": "Icon", "components": [g.rect((0, 0.5), (0, 0.5), (86, 86), (40, 0)),
                                        g.image("FFFFFF", sprite=ICON + icon, raycast=False)]},
        # The number shrinks to stay on one line (99,999 coins).
        {"name": text_name, "components": [g.rect((0, 0), (1, 1), (-100, 0), (30, 0)),
                                           g.best_fit({"type": "Text", "text": "0", "fontSize": 40,
                                                       "alignment": g.MIDDLE_CENTER, "color": "FFFFFF",
                                                       "wrap": False, "raycastTarget": False}, 20),
                                           {"type": "Outline", "effectColor": "3B3551", "effectDistance": [2, -2]}]},
    ]
    if with_plus:
        children.append({"name": with_plus, "components": [g.rect((1, 0.5), (1, 0.5), (56, 56), (-8, 0)),
                                                           g.image("FFFFFF", sprite=ICON + "plus", raycast=False)]})
    children.extend(extra)
    return {"name": name, "components": [g.rect(size=(GROUP_W, 96)),
                                         g.image("FFFFFF", sprite=ICON + "plate"),
                                         {"type": "LayoutElement", "preferredWidth": GROUP_W, "preferredHeight": 96},
                                         {"type": "Button", "transition": 2, "pressedScale": 0.94},
                                         bounce()],
            "children": children}


def badge(name, sprite, pos, active=False):
    node = {"name": name, "components": [g.rect((1, 1), (1, 1), (48, 48), pos, (1, 1)), g.image("FFFFFF", sprite=ICON + sprite,
                                                                                      raycast=False)]}
    if not active:
        node["active"] = False
    return node


FILL = {"imageType": 3, "fillMethod": 0, "fillOrigin": 0}
BAR_ART = "HospitalIcon/"


def progress(name, size, pos, fill_sprite="bar_fill"):
    """A thin bar under a counter's number; its fill is the image the view sets."""
    return {"name": name, "components": [g.rect((0.5, 0), (0.5, 0), size, pos, (0.5, 0)),
                                         g.image("FFFFFF", sprite=BAR_ART + "bar_bg", raycast=False)],
            "children": [{"name": "Fill", "components": [g.rect((0, 0), (1, 1), (-6, -6)),
                                                         dict(g.image("FFFFFF", sprite=BAR_ART + fill_sprite,
                                                                      raycast=False), **FILL, fillAmount=0)]}]}


def star_image(i):
    x = -52 + 34 * i
    return {"name": "Star%d" % (i + 1), "components": [g.rect((0.5, 0.5), (0.5, 0.5), (32, 32), (x, 14)),
                                                        g.image("FFFFFF", "50", sprite=ICON + "star", raycast=False)],
            "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image("FFFFFF", sprite=ICON + "star",
                                                                                    raycast=False), **FILL)]}]}


def bounce():
    """A counter's bounce (its default clip) and the pulse a reward flight lands with."""
    def pulse(name, peak, length):
        return {"name": name, "length": length, "wrap": "Once", "tracks": [
            {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [length * 0.4, [peak, peak, 1]],
                                                        [length, [1, 1, 1]]]}]}
    return {"type": "ClipAnimation", "playAutomatically": False, "clip": "Bounce",
            "clips": [pulse("Bounce", 1.12, 0.3), pulse("AnimFlyTopbar", 1.2, 0.25)]}


def topbar():
    smile_info = {"name": "SmileInfo", "active": False,
                  "components": [g.rect((0.5, 0), (0.5, 0), (520, 110), (120, -120), (0.5, 1)),
                                 g.image("FFFFFF", sprite=ICON + "plate", raycast=False)],
                  "children": [g.label("txtSmileInfo", "", 28, outline="3B3551")]}
    free_gem = badge("FreeGem", "free", (-150, -2))
    free_gem["children"] = [{"name": "txtFreeGem", "components": [
        g.rect((0.5, 0), (0.5, 0), (140, 30), (0, -30), (0.5, 1)),
        {"type": "Text", "text": "", "fontSize": 22, "alignment": g.MIDDLE_CENTER, "color": "FFFFFF",
         "raycastTarget": False}, {"type": "Outline", "effectColor": "3B3551", "effectDistance": [1.5, -1.5]}]}]
    left = {"name": "LeftGroup", "components": [
        g.rect((0, 0.5), (0, 0.5), (1300, 96), (30, 0), (0, 0.5)),
        {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 3,
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False}],
        "children": [
            counter("Heart", "heart", "txtHeart", "AddHeart"),
            counter("Coin", "coin", "txtCoin", "Plus", [badge("FirstPurchase", "bonus", (-150, -2))]),
            counter("Gem", "gem", "txtGem", "Plus", [free_gem]),
            counter("Usd", "usd", "txtUsd"),
            counter("Smile", "smile", "txtSmile", extra=[progress("SmileBar", (130, 18), (30, 8)), smile_info]),
        ]}

    def right(name, icon, text, x, extra=(), active=True):
        node = dict(counter(name, icon, text, extra=extra), components=[
            g.rect((1, 0.5), (1, 0.5), (GROUP_W, 96), (x, 0), (1, 0.5)),
            g.image("FFFFFF", sprite=ICON + "plate"),
            {"type": "Button", "transition": 2, "pressedScale": 0.94}, bounce()])
        if not active:
            node["active"] = False
        return node

    box = {"name": "Box", "active": False, "components": [g.rect((0, 0.5), (0, 0.5), (70, 70), (40, 0)),
                                                          g.image("FFFFFF", sprite=ICON + "card", raycast=False)]}
    key_card = {"name": "KeyCard", "components": [g.rect((1, 0.5), (1, 0.5), (GROUP_W * 3 + 40, 96), (-220, 0),
                                                         (1, 0.5))],
                "children": [right("Key", "key", "txtKey", 0, [progress("KeyBar", (130, 18), (30, 8), "bar_download"),
                                                               box]),
                             right("Card", "card", "txtCard", -(GROUP_W + 20)),
                             right("Stars", "star", "txtStars", -(GROUP_W * 2 + 40),
                                   [star_image(i) for i in range(3)] + [progress("StarBar", (130, 18), (30, 8))],
                                   active=False)]}
    info = {"name": "InfoKeyCard", "active": False,
            "components": [g.rect((1, 1), (1, 1), (420, 90), (-485, -110), (0.5, 1)),
                           g.image("FFFFFF", sprite=ICON + "plate", raycast=False),
                           {"type": "ClipAnimation", "playAutomatically": False, "clips": [
                               {"name": "InfoKeyCard", "length": 0.25, "wrap": "Once", "tracks": [
                                   {"path": "", "property": "scale",
                                    "keys": [[0, [0, 0, 1]], [0.25, [1, 1, 1]]]}]}]}],
            "children": [g.label("txtInfoKeyCard", "", 30, outline="3B3551")]}
    weather = {"name": "Weather", "components": [g.rect((1, 0.5), (1, 0.5), (96, 96), (-60, 0)),
                                                 g.image("FFFFFF", sprite=ICON + "weather", raycast=False),
                                                 {"type": "DecorEvent", "objectName": "objWeather"}]}
    layout = {"type": "TopbarLayout",
              "groupHeart": "LeftGroup/Heart", "groupCoin": "LeftGroup/Coin", "groupGem": "LeftGroup/Gem",
              "groupUsd": "LeftGroup/Usd", "groupSmile": "LeftGroup/Smile", "groupKeyCard": "KeyCard",
              "groupKey": "KeyCard/Key", "groupCard": "KeyCard/Card", "groupStars": "KeyCard/Stars",
              "btnHeart": "LeftGroup/Heart", "btnCoin": "LeftGroup/Coin", "btnGem": "LeftGroup/Gem",
              "btnUsd": "LeftGroup/Usd", "btnSmile": "LeftGroup/Smile", "btnKey": "KeyCard/Key",
              "btnCard": "KeyCard/Card", "btnStars": "KeyCard/Stars",
              "plusCoin": "LeftGroup/Coin/Plus", "plusGem": "LeftGroup/Gem/Plus", "addHeart": "LeftGroup/Heart/AddHeart",
              "freeGem": "LeftGroup/Gem/FreeGem", "firstPurchase": "LeftGroup/Coin/FirstPurchase",
              "weatherDecor": "Weather", "leftGroup": "LeftGroup",
              "txtCoin": "LeftGroup/Coin/txtCoin", "txtGem": "LeftGroup/Gem/txtGem", "txtUsd": "LeftGroup/Usd/txtUsd",
              "txtSmile": "LeftGroup/Smile/txtSmile"}
    view = {"type": "TopbarMapController",
            "txtHeart": "LeftGroup/Heart/txtHeart", "imgHeart": "LeftGroup/Heart/Icon",
            "objAddHeart": "LeftGroup/Heart/AddHeart", "btnHeart": "LeftGroup/Heart",
            "transformHeart": "LeftGroup/Heart/Icon", "aniHeart": "LeftGroup/Heart",
            "txtCoin": "LeftGroup/Coin/txtCoin", "imgCoin": "LeftGroup/Coin/Icon", "transformCoin": "LeftGroup/Coin/Icon",
            "aniCoin": "LeftGroup/Coin", "btnCoin": "LeftGroup/Coin",
            "txtGem": "LeftGroup/Gem/txtGem", "imgGem": "LeftGroup/Gem/Icon", "transformGem": "LeftGroup/Gem/Icon",
            "aniGem": "LeftGroup/Gem", "btnGem": "LeftGroup/Gem",
            "txtFreeGem": "LeftGroup/Gem/FreeGem/txtFreeGem", "objFreeGem": "LeftGroup/Gem/FreeGem",
            "objFirstPurchase": "LeftGroup/Coin/FirstPurchase",
            "txtUsd": "LeftGroup/Usd/txtUsd", "imgUsd": "LeftGroup/Usd/Icon", "btnUsd": "LeftGroup/Usd",
            "imgSmile": "LeftGroup/Smile/Icon", "btnSmile": "LeftGroup/Smile",
            "progressSmile": "LeftGroup/Smile/SmileBar/Fill",
            "objSmileInfo": "LeftGroup/Smile/SmileInfo", "txtSmileInfo": "LeftGroup/Smile/SmileInfo/txtSmileInfo",
            "txtKey": "KeyCard/Key/txtKey", "imgKey": "KeyCard/Key/Icon", "aniKey": "KeyCard/Key",
            "btnKey": "KeyCard/Key", "progressKey": "KeyCard/Key/KeyBar/Fill", "objbox": "KeyCard/Key/Box",
            "txtCard": "KeyCard/Card/txtCard", "imgCard": "KeyCard/Card/Icon", "transformCard": "KeyCard/Card/Icon",
            "aniCard": "KeyCard/Card", "btnCard": "KeyCard/Card",
            "aniStars": "KeyCard/Stars", "btnStars": "KeyCard/Stars",
            "imgStar1": "KeyCard/Stars/Star1/Fill", "imgStar2": "KeyCard/Stars/Star2/Fill",
            "imgStar3": "KeyCard/Stars/Star3/Fill", "progressStars": "KeyCard/Stars/StarBar/Fill",
            "objInfoKeyCard": "InfoKeyCard", "txtInfoKeyCard": "InfoKeyCard/txtInfoKeyCard"}
    return {"name": "UITopbarMap", "layer": 5,
            "components": [g.rect((0, 1), (1, 1), (0, TOPBAR_H), (0, 0), (0.5, 1)),
                           {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "Popup", "sortingOrder": 0},
                           g.image("FFFFFF", sprite=ICON + "bar", raycast=False),
                           layout, view],
            "children": [left, key_card, weather, info]}


# --- the hospital picker ---

CARD_W, CARD_H = 500, 640
NAV = "HospitalIcon/"


def img(name, size, pos, sprite, anchor=(0.5, 0.5), active=True, raycast=False, extra=()):
    node = {"name": name, "components": [g.rect(anchor, anchor, size, pos), g.image("FFFFFF", sprite=sprite,
                                                                                   raycast=raycast)] + list(extra)}
    if not active:
        node["active"] = False
    return node


def small_button(name, size, pos, color, caption, caption_name="Text", style="ButtonGreen", active=True):
    node = g.button(name, size, pos, color, caption, caption_name, style, active=active)
    node["children"][0]["components"][1]["fontSize"] = 34
    return node


def card():
    fill = {"imageType": 3, "fillMethod": 0, "fillOrigin": 0}
    level_bar = {"name": "Progress", "components": [g.rect(size=(360, 44), pos=(0, -150)),
                                                    g.image("FFFFFF", sprite=NAV + "bar_bg", raycast=False)],
                 "children": [{"name": "Fill", "components": [g.rect((0, 0), (1, 1), (-8, -8)),
                                                              dict(g.image("FFFFFF", sprite=NAV + "bar_fill",
                                                                           raycast=False), **fill)]},
                              g.label("txtLevel", "0/0", 32, outline="3B3551")]}
    download = {"name": "DownloadProgress", "active": False,
                "components": [g.rect(size=(360, 44), pos=(0, -220)),
                               g.image("FFFFFF", sprite=NAV + "bar_bg", raycast=False)],
                "children": [{"name": "Fill", "components": [g.rect((0, 0), (1, 1), (-8, -8)),
                                                             dict(g.image("FFFFFF", sprite=NAV + "bar_download",
                                                                          raycast=False), **fill)]},
                             g.label("txtPercent", "0%", 30, outline="3B3551")]}
    # A tap on a locked card shakes its lock; a newly unlocked card breathes until it is chosen.
    shake = {"name": "LockNaviMap", "length": 0.4, "wrap": "Once", "tracks": [
        {"path": "", "property": "rotation", "keys": [[0, [0]], [0.1, [12]], [0.2, [-12]],
                                                      [0.3, [8]], [0.4, [0]]]}]}
    breathe = {"name": "LoopZoom", "length": 1.2, "wrap": "Loop", "tracks": [
        {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.6, [1.06, 1.06, 1]], [1.2, [1, 1, 1]]]}]}
    lock = {"name": "Lock", "active": False, "components": [g.rect(size=(140, 160), pos=(0, 40)),
                                                            {"type": "ClipAnimation", "playAutomatically": False,
                                                             "clips": [shake]}],
            "children": [img("Icon", (120, 140), (0, 0), NAV + "lock"),
                         {"name": "BtnLock", "components": [g.stretch(), g.image("FFFFFF", "00"),
                                                            {"type": "Button", "transition": 0}]}]}
    root = {"name": "Root", "components": [g.rect(size=(CARD_W, CARD_H), pos=(0, 50)),
                                           {"type": "ClipAnimation", "playAutomatically": False, "clips": [breathe]}],
            "children": [
                img("Path", (560, 120), (0, -330), NAV + "way"),
                img("Effect", (520, 520), (0, 40), NAV + "glow", active=False),
                img("Blur", (440, 340), (0, 20), NAV + "hos1", active=False, raycast=True,
                    extra=[{"type": "Button", "transition": 2, "pressedScale": 0.96}]),
                img("Picture", (440, 340), (0, 20), NAV + "hos1", raycast=True,
                    extra=[{"type": "Button", "transition": 2, "pressedScale": 0.96}]),
                img("Header", (400, 110), (0, 225), NAV + "header-Unlock"),
                g.label("txtName", "", 38, outline="3B3551"),
                img("Flag", (80, 100), (-190, 215), NAV + "Flag1"),
                level_bar,
                download,
                lock,
                g.label("txtEndless", "Endless", 34, color="FFE36B", outline="3B3551", active=False),
                g.label("txtPlayName", "", 30, outline="3B3551"),
                # Behind the buttons that share its place.
                img("DownloadBg", (320, 96), (0, -240), NAV + "download_bg", active=False),
                small_button("BtnPlay", (300, 90), (0, -240), g.GREEN, "Play"),
                small_button("BtnEndless", (300, 90), (0, -240), g.BLUE, "Endless", style="ButtonBlue", active=False),
                small_button("BtnDownload", (300, 90), (0, -240), g.BLUE, "Download", style="ButtonBlue",
                             active=False),
                small_button("BtnComingSoon", (300, 90), (0, -240), g.GREY, "Soon", style="ButtonBlue",
                             active=False),
                g.label("txtCard", "", 28, color="35405A"),
            ]}
    # The name sits on the header, the endless mark on top of the picture, the second name and the
    # card text under it.
    by_name = {c["name"]: c for c in root["children"]}
    # The name on the header keeps clear of the flag on its left and shrinks to one line.
    by_name["txtName"]["components"][0] = g.rect(size=(310, 80), pos=(35, 227))
    for name in ("txtName", "txtPlayName"):
        by_name[name]["components"][1].update({"wrap": False, "resizeTextForBestFit": True,
                                               "resizeTextMinSize": 18,
                                               "resizeTextMaxSize": by_name[name]["components"][1]["fontSize"]})
    by_name["txtEndless"]["components"][0] = g.rect(size=(400, 50), pos=(0, 160))
    by_name["txtPlayName"]["components"][0] = g.rect(size=(440, 44), pos=(0, -104))
    by_name["txtCard"]["components"][0] = g.rect(size=(440, 40), pos=(0, -290))
    item = {"type": "MapNaviItemController", "root": "Root/ItemHos/Root", "imgHeader": "Root/ItemHos/Root/Header", "imgHos": "Root/ItemHos/Root/Picture",
            "imgBlur": "Root/ItemHos/Root/Blur", "imgFlag": "Root/ItemHos/Root/Flag", "imgLevel": "Root/ItemHos/Root/Progress/Fill",
            "imgDownload": "Root/ItemHos/Root/DownloadProgress/Fill", "imgDownloadBg": "Root/ItemHos/Root/DownloadBg", "imgPath": "Root/ItemHos/Root/Path",
            "txtName": "Root/ItemHos/Root/txtName", "txtPlayName": "Root/ItemHos/Root/txtPlayName",
            "txtPercent": "Root/ItemHos/Root/DownloadProgress/txtPercent", "txtLevel": "Root/ItemHos/Root/Progress/txtLevel",
            "txtEndless": "Root/ItemHos/Root/txtEndless", "txtCard": "Root/ItemHos/Root/txtCard", "objLock": "Root/ItemHos/Root/Lock",
            "objProgress": "Root/ItemHos/Root/DownloadProgress", "objEffect": "Root/ItemHos/Root/Effect", "btnSelect": "Root/ItemHos/Root/Picture",
            "btnDownload": "Root/ItemHos/Root/BtnDownload", "btnLock": "Root/ItemHos/Root/Lock/BtnLock", "btnEndless": "Root/ItemHos/Root/BtnEndless",
            "btnPlay": "Root/ItemHos/Root/BtnPlay", "btnComingSoon": "Root/ItemHos/Root/BtnComingSoon", "btnLockPicture": "Root/ItemHos/Root/Blur",
            "animLock": "Root/ItemHos/Root/Lock", "animRoot": "Root/ItemHos/Root"}
    return {"name": "ItemHos", "active": False,
            "components": [g.rect(size=(CARD_W + 50, 900)),
                           {"type": "LayoutElement", "preferredWidth": CARD_W + 50, "preferredHeight": 900}, item],
            "children": [root]}


def map_navigation(pool=False):
    content = {"name": "Content", "components": [
        g.rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)),
        {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": 3, "padding": [60, 60, 120, 0],
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False},
        {"type": "ContentSizeFitter", "horizontalFit": 2}]}
    # Clear but hit-tested, so a drag or a wheel turn between the cards moves the list instead of
    # reaching the close-on-tap backdrop.
    viewport = {"name": "Viewport", "components": [g.stretch(), g.image("FFFFFF", "00"), {"type": "RectMask"}],
                "children": [content]}
    # The whole screen scrolls, the top strip under the title included; the cards stand below it by
    # the content's top padding.
    scroll = {"name": "Scroll", "components": [g.stretch(),
                                               {"type": "ScrollRect", "horizontal": True, "vertical": False, "scrollSensitivity": 200,
                                                "content": "Root/Scroll/Viewport/Content", "viewport": "Root/Scroll/Viewport"}],
              "children": [viewport]}
    # In the top bar's free middle, right of the counters the picker shows.
    title = {"name": "Title", "components": [g.rect((0.5, 1), (0.5, 1), (560, 96), (260, -12), (0.5, 1)),
                                             g.image("FFFFFF", sprite=NAV + "title", raycast=False)],
             "children": [g.label("txtTitle", "Hospitals", 48, outline="10329D", style="HeaderBlue")]}
    backdrop_art = {"name": "Backdrop", "components": [g.stretch(), g.image("FFFFFF", sprite=NAV + "background",
                                                                            raycast=False)]}
    help_button = g.button("BtnHelp", (96, 96), (40, -150), g.BLUE, "?", style="ButtonBlue", anchor=(0, 1),
                           pivot=(0, 1))
    close = g.button("BtnClose", (96, 96), (-40, -150), g.RED, "X", style="ButtonRed", anchor=(1, 1), pivot=(1, 1))
    lock = {"name": "ObjLock", "active": False, "components": [g.stretch(), g.image("000000", "40"),
                                                               {"type": "Button", "transition": 0}]}
    root = {"name": "Root", "components": [g.stretch()],
            "children": [backdrop_art, scroll, title, help_button, close, lock, card()]}
    comp = {"type": "MapNavigationController", "btnClose": "Root/BtnClose", "btnOutside": "BtnOutside",
            "root": "Root", "m_PoolUI": pool, "scrollRect": "Root/Scroll", "content": "Root/Scroll/Viewport/Content",
            "itemTemplate": "Root/ItemHos", "parentItem": "Root/Scroll/Viewport/Content", "btnHelp": "Root/BtnHelp",
            "objLock": "Root/ObjLock"}
    return g.popup("UIMapNavigation", comp, [root])


OWN = {}


def templates():
    paths = g.constants()
    return {paths["UITopbarMap"]: topbar(), paths["UIMapNavigation"]: map_navigation()}
