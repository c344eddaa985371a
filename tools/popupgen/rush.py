"""Layouts of the emergency rush's popups for gen_popups.py: the event popup (home page with the player,
hospital, countdown, both scores with ranks, chests and ticks, Play and its locked twin; the board page
with its two tabs and list views; the gift box and blocker of the claims), its two board row templates,
the rules page and the lock notice in its two forms."""
import gen_popups as g

ART = "Sprites/Rush/"
ROWS = "Moulds/UI/Map/"
ORANGE = "E0772C"
ROW_W, ROW_H = 1040, 140
CHESTS = [ART + f"chest_{t}" for t in range(5)]
HOSPITALS = [""] + [f"Sprites/Hospital{n}/floor" for n in range(1, 8)]


def _header(title):
    return {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(ORANGE)],
            "children": [g.label("txtHeader", title, 56, outline="7A3A10", style="HeaderBlue"),
                         g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)]}


def _text(name, content, size, box, pos, color=g.TEXT_DARK, style=None, active=True):
    node = g.hud_text(name, content, size, box, pos, color=color, active=active)
    node["components"] = node["components"][:2]   # dark text on the light panel, no outline
    if style:
        node["components"].append({"type": "TextStyle", "typeText": style})
    return node


def _fit(node, min_size):
    g.best_fit(node["components"][1], min_size)
    return node


def _button(name, size, pos, sprite, caption, caption_name, style, active=True):
    node = {"name": name, "components": [g.rect(size=size, pos=pos), g.image("FFFFFF", sprite=sprite),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": [g.label(caption_name, caption, 40, outline="00000060", style=style)] if caption_name else []}
    if not active:
        node["active"] = False
    return node


def _chest_button(name, pos):
    return {"name": name, "components": [g.rect(size=(120, 120), pos=pos), g.image("FFFFFF", sprite=CHESTS[4]),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}]}


def _score_card(kind, x):
    """One board's score on the home page: caption, value, rank medal or plate with its number, chest, tick."""
    title = "Total score" if kind == "Total" else "Best score"
    return {"name": f"Card{kind}", "components": [g.rect(size=(520, 260), pos=(x, -90)), g.image("FFFFFF", "D0")],
            "children": [
                _text(f"txtCaption{kind}", title, 34, (520, 50), (0, 100)),
                _text(f"txt{kind}", "0", 64, (300, 90), (-80, 30), style="TextBlue"),
                g.hud_image(f"imgRank{kind}", (100, 100), (-160, -70), ART + "plate", active=False,
                            children=[_text(f"txtRank{kind}", "", 36, (100, 60), (0, 4), color="FFFFFF")]),
                _chest_button(f"btnboxyou{kind.lower()}", (170, 10)),
                g.hud_image(f"imgTick{kind}", (80, 80), (220, -80), "Sprites/Daily/tick", active=False)]}


def _home(P):
    H = f"{P}/Home"
    player = [g.hud_image("imgAvatar", (140, 140), (-560, 230), "Sprites/MapHUD/avatar",
                          children=[g.hud_image("imgFrame", (150, 150), (0, 0), "Sprites/MapHUD/frame")]),
              _text("txtName", "", 36, (360, 60), (-330, 250)),
              _fit(_text("txtContent", "", 30, (760, 110), (180, 250)), 18)]
    hospital = [g.hud_image("imgIconHos", (160, 110), (-560, 110), HOSPITALS[1]),
                _text("txtNameHos", "", 34, (360, 60), (-330, 110)),
                g.hud_image("Clock", (360, 60), (260, 110), None, color="35405A30",
                            children=[_text("txtTimeCountdown", "", 34, (340, 56), (0, 0))])]
    cards = [_score_card("Total", -290), _score_card("Best", 290)]
    play = _button("BtnPlay", (380, 110), (160, -290), "Sprites/Daily/button_green", "Play", "txtButton", "ButtonGreen")
    locked = _button("BtnPlayLock", (380, 110), (160, -290), "Sprites/Daily/button_grey", "Play", "txtLocked",
                     "ButtonGrey", active=False)
    lock = g.hud_image("ObjLock", (90, 90), (-20, -290), ART + "lock", active=False)
    boards = _button("BtnShowLeaderBoard", (300, 100), (-260, -290), "Sprites/Social/btn_blue", "Boards", "txtBoards",
                     "ButtonBlue")
    info = _button("BtnInfo", (80, 80), (600, 250), "Sprites/Social/btn_blue", "i", "txtInfo", "ButtonBlue")
    # The page's loading sign stands right of Play, not over it.
    loading = g.hud_image("LoadHome", (100, 100), (460, -290), "Sprites/Rewards/icon_loading")
    # The best-offer card is placed here by the offer widget (a card of its own, not laid out here).
    # Scaled to fit the free column left of the score cards, below the hospital.
    offer = {"name": "OfferSlot", "components": [g.rect(size=(380, 560), pos=(-625, -175))],
             "scale": [0.36, 0.36, 1]}
    return {"name": "Home", "components": [g.rect(size=(1400, 760), pos=(0, -50))],
            "children": player + hospital + cards + [boards, play, locked, lock, info, loading, offer]}


def _list(kind, template):
    content = {"name": "Content", "components": [g.rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1))]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [content]}
    base = f"Root/Board/{kind}/Scroll"
    return {"name": kind, "components": [g.stretch()], "children": [
        {"name": "Scroll", "components": [
            g.rect(size=(ROW_W + 40, 560), pos=(0, -40)), g.image("EEF2F8", raycast=True),
            {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": 2,
             "content": f"{base}/Viewport/Content", "viewport": f"{base}/Viewport"},
            {"type": "RecyclingListView", "itemSpacing": 10, "padding": 12, "defaultItemSize": ROW_H,
             "itemTemplates": {template: ROWS + template}}], "children": [viewport]},
        g.hud_image(f"Load{kind}", (100, 100), (0, -40), "Sprites/Rewards/icon_loading"),
        _pinned(kind, 170, "Up"), _pinned(kind, -250, "Down")]}


def _board():
    tab = lambda name, x, caption, text_name, mark: _button(name, (300, 90), (x, 300), "Sprites/Social/tab_normal",
                                                            caption, text_name, "ButtonBlue")
    best = tab("BtnLeaderBoardBest", -160, "Best", "txtBestLeaderBoard", "imgLBest")
    total = tab("BtnLeaderBoardTotal", 160, "Total", "txtTotalLeaderBoard", "imgLTotal")
    marks = [g.hud_image("imgLBest", (300, 90), (-160, 300), "Sprites/Social/tab_selected", active=False,
                         children=[g.label("txtMark", "Best", 40, outline="00000060", style="ButtonBlue")]),
             g.hud_image("imgLTotal", (300, 90), (160, 300), "Sprites/Social/tab_selected", active=False,
                         children=[g.label("txtMark", "Total", 40, outline="00000060", style="ButtonBlue")])]
    back = _button("BtnCloseLeaderBoard", (240, 90), (-560, 300), "Sprites/Social/btn_green", "Back", "txtBack",
                   "ButtonGreen")
    return {"name": "Board", "active": False, "components": [g.rect(size=(1400, 760), pos=(0, -50))],
            "children": marks + [best, total, back, _list("Best", "EventEmergencyRushItemBest"),
                                 _list("Total", "EventEmergencyRushItemTotal")]}


def rush_popup():
    P = "Root"
    gift = g.hud_image("GiftBox", (300, 300), (0, 0), ART + "gift_closed", active=False)
    blocker = {"name": "Blocker", "active": False, "components": [g.stretch(), g.image("000000", "80")]}
    root = {"name": P, "components": [g.rect(size=(1500, 960)), g.image(g.PANEL)],
            "children": [_header("Emergency Rush"),
                         _text("txtEventName", "", 1, (10, 10), (0, 0), active=False),
                         _home(P), _board(), blocker, gift, g.close_button()]}
    H, B = f"{P}/Home", f"{P}/Board"
    fields = {
        "_objHome": H, "_objLeaderBoard": B, "_objLeaderBoard_BestScore": f"{B}/Best",
        "_objLeaderBoard_TotalScore": f"{B}/Total", "_objLock": f"{H}/ObjLock", "btnPlayLock": f"{H}/BtnPlayLock",
        "btnPlay": f"{H}/BtnPlay", "btnInfo": f"{H}/BtnInfo", "btnShowLeaderBoard": f"{H}/BtnShowLeaderBoard",
        "btnLeaderBoardBest": f"{B}/BtnLeaderBoardBest", "btnLeaderBoardTotal": f"{B}/BtnLeaderBoardTotal",
        "btnCloseLeaderBoard": f"{B}/BtnCloseLeaderBoard", "btnboxyoutotal": f"{H}/CardTotal/btnboxyoutotal",
        "btnboxyoubest": f"{H}/CardBest/btnboxyoubest", "imgAvatar": f"{H}/imgAvatar",
        "imgFrame": f"{H}/imgAvatar/imgFrame", "imgIconHos": f"{H}/imgIconHos",
        "imgRankTotal": f"{H}/CardTotal/imgRankTotal", "imgRankBest": f"{H}/CardBest/imgRankBest",
        "imgTickTotal": f"{H}/CardTotal/imgTickTotal", "imgTickBest": f"{H}/CardBest/imgTickBest",
        "imgLBest": f"{B}/imgLBest", "imgLTotal": f"{B}/imgLTotal", "aniGiftBox": f"{P}/GiftBox",
        "txtName": f"{H}/txtName", "txtHeader": f"{P}/Header/txtHeader", "txtEventName": f"{P}/txtEventName",
        "txtContent": f"{H}/txtContent", "txtTimeCountdown": f"{H}/Clock/txtTimeCountdown",
        "txtNameHos": f"{H}/txtNameHos", "txtTotal": f"{H}/CardTotal/txtTotal", "txtBest": f"{H}/CardBest/txtBest",
        "txtRankTotal": f"{H}/CardTotal/imgRankTotal/txtRankTotal",
        "txtRankBest": f"{H}/CardBest/imgRankBest/txtRankBest", "txtButton": f"{H}/BtnPlay/txtButton",
        "txtBestLeaderBoard": f"{B}/BtnLeaderBoardBest/txtBestLeaderBoard",
        "txtTotalLeaderBoard": f"{B}/BtnLeaderBoardTotal/txtTotalLeaderBoard",
        "ListViewLeaderBoardTotal": f"{B}/Total/Scroll", "ListViewLeaderBoardBest": f"{B}/Best/Scroll",
        "viewportTotal": f"{B}/Total/Scroll/Viewport", "viewportBest": f"{B}/Best/Scroll/Viewport",
        "ItemTotalUp": f"{B}/Total/ItemTotalUp", "ItemTotalDown": f"{B}/Total/ItemTotalDown",
        "ItemBestUp": f"{B}/Best/ItemBestUp", "ItemBestDown": f"{B}/Best/ItemBestDown",
        "objOfferSlot": f"{H}/OfferSlot",
        "loadHome": f"{H}/LoadHome", "loadTotal": f"{B}/Total/LoadTotal", "loadBest": f"{B}/Best/LoadBest",
        "blu": f"{P}/Blocker", "_sprHos": HOSPITALS, "sprChests": CHESTS,
        "sprButton": ["Sprites/Daily/button_green", "Sprites/Daily/button_grey"],
        "sprRank": [ART + "medal_1", ART + "medal_2", ART + "medal_3", ART + "plate"],
        "sprGiftBox": [ART + "gift_closed", ART + "gift_open"]}
    comp = {"type": "EventEmergencyRushController"} | g.popup_fields(fields)
    return g.popup("UIEventEmergencyRush", comp, [root])


def row(total):
    name = "EventEmergencyRushItemTotal" if total else "EventEmergencyRushItemBest"
    children = [
        g.hud_image("imgBg", (ROW_W, ROW_H), (0, 0), ART + "row_guest"),
        g.hud_image("imgRank", (100, 100), (-450, 0), ART + "medal_1", active=False),
        _text("txtRank", "", 44, (120, 80), (-450, 0), style="TextBlue"),
        g.hud_image("imgAvatar", (100, 100), (-320, 0), "Sprites/MapHUD/avatar",
                    children=[g.hud_image("imgFrame", (110, 110), (0, 0), "Sprites/MapHUD/frame")]),
        _text("txtUserName", "", 36, (360, 70), (-60, 0), style="TextBlue2"),
        g.hud_image("imgScore", (60, 60), (180, 0), "Sprites/Topbar/coin"),
        _text("txtScore", "0", 40, (200, 70), (300, 0), style="TextBlue"),
        _chest_button("btnChestRanking", (450, 0)),
        g.hud_image("objCheck", (50, 50), (490, 40), "Sprites/Daily/tick", active=False),
        # The upper and lower reference points, at the row's top and bottom edges.
        {"name": "objCheckMask", "components": [g.rect(size=(2, 2), pos=(0, ROW_H // 2))]},
        {"name": "objCheckMask2", "components": [g.rect(size=(2, 2), pos=(0, -ROW_H // 2))]}]
    paths = {"imgBg": "imgBg", "imgFrame": "imgAvatar/imgFrame", "imgAvatar": "imgAvatar", "imgRank": "imgRank",
             "imgScore": "imgScore", "txtUserName": "txtUserName", "txtScore": "txtScore", "txtRank": "txtRank",
             "btnChestRanking": "btnChestRanking", "objCheck": "objCheck", "objCheckMask": "objCheckMask",
             "objCheckMask2": "objCheckMask2"}
    comp = {"type": "EventEmergencyRushItem"} | paths | {
        "sprBgme": ART + "row_me", "sprBgGuest": ART + "row_guest",
        "sprRanks": [ART + "medal_1", ART + "medal_2", ART + "medal_3"], "sprChests": CHESTS,
        "sprScore": ["Sprites/Topbar/coin", "Sprites/Topbar/coin"], "isCheckLeaderBoard": total}
    return {"name": name, "components": [g.rect((0, 1), (1, 1), (0, ROW_H), (0, 0), (0.5, 1)), comp],
            "children": children}


def _pinned(kind, y, side):
    """Where the player's row is pinned at one edge of a board's list while it scrolls out of view; the
    popup fills it with a row of the board's own template."""
    return {"name": f"Item{kind}{side}", "active": False, "components": [g.rect(size=(ROW_W, ROW_H), pos=(0, y))]}


def info():
    P = "Root"
    lines = [_text(f"txtRule{n}", text, 34, (1000, 70), (0, 170 - 90 * n))
             for n, text in enumerate(["Win rush levels in the event's hospital.", "Each win adds its coins to your total.",
                                       "Your best single win counts on its own board.",
                                       "When the rush ends, claim a chest for your place on each board."])]
    root = {"name": P, "components": [g.rect(size=(1200, 760)), g.image(g.PANEL)],
            "children": [_header("Emergency Rush")] + lines + [g.close_button()]}
    comp = {"type": "EventEmergencyRushInfoController", "txtHeader": f"{P}/Header/txtHeader",
            "imgHeader": f"{P}/Header/imgHeader", "lstText": []} | g.popup_fields()
    return g.popup("UIEventEmergencyRushlInfo", comp, [root])


def warning():
    P = "Root"
    type1 = {"name": "Type1", "components": [g.stretch()],
             "children": [_text("txtEventEmergencyRush", "", 38, (900, 200), (0, 40))]}
    type2 = {"name": "Type2", "active": False, "components": [g.stretch()],
             "children": [g.hud_image("iconEventEmergencyRush", (240, 160), (0, 110), HOSPITALS[1]),
                          _text("txtHos", "", 40, (700, 70), (0, -10)),
                          _text("txtLock", "", 34, (900, 120), (0, -100))]}
    ok = _button("BtnOK", (300, 100), (0, -240), "Sprites/Social/btn_green", "OK", "txtOK", "ButtonGreen")
    root = {"name": P, "components": [g.rect(size=(1000, 640)), g.image(g.PANEL)],
            "children": [_header("Emergency Rush"), type1, type2, ok, g.close_button()]}
    comp = {"type": "EventEmergencyRushWarning", "btnOK": f"{P}/BtnOK", "objType1": f"{P}/Type1",
            "objType2": f"{P}/Type2", "txtEventEmergencyRush": f"{P}/Type1/txtEventEmergencyRush",
            "txtHos": f"{P}/Type2/txtHos", "txtLock": f"{P}/Type2/txtLock",
            "iconEventEmergencyRush": f"{P}/Type2/iconEventEmergencyRush",
            "SprEventEmergencyRush": HOSPITALS} | g.popup_fields()
    return g.popup("UIEventEmergencyRushWarning", comp, [root])


OWN = {"UIEventEmergencyRush": rush_popup, "UIEventEmergencyRushInfo": info, "UIEventEmergencyRushWarning": warning}


def templates():
    return {ROWS + "EventEmergencyRushItemTotal": row(True), ROWS + "EventEmergencyRushItemBest": row(False)}
