"""Layouts of the racing event's popups for gen_popups.py: the event popup (header, kind icon, text,
countdown, goal and info; the board panel with its list view, pinned rows of the player and the host of
the best-offer card; the coming-soon panel; Play), its board row templates (one per event kind, the
player's row with the milestone track, plane and box), the intro, the rules page and the leave-level
warning."""
import gen_popups as g

ART = "Sprites/Racing/"
RUSH = "Sprites/Rush/"
ROWS = "Moulds/UI/Map/"
BLUE = "4A7FC0"
ROW_W, ROW_H = 1000, 170
KIND_ICONS = [f"Sprites/LevelPopup/event_racing_{k}" for k in range(1, 5)]
RULES = [f"{ART}rule_{k}" for k in range(1, 5)]
MEDALS = [RUSH + "medal_1", RUSH + "medal_2", RUSH + "medal_3", RUSH + "plate"]
CHESTS = [RUSH + "chest_0", RUSH + "chest_1", RUSH + "chest_2", RUSH + "chest_3"]


def _header(title):
    return {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(BLUE)],
            "children": [g.label("txtHeader", title, 56, outline="23436B", style="HeaderBlue"),
                         g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)]}


def _text(name, content, size, box, pos, color=g.TEXT_DARK, style=None, active=True):
    node = g.hud_text(name, content, size, box, pos, color=color, active=active)
    node["components"] = node["components"][:2]
    if style:
        node["components"].append({"type": "TextStyle", "typeText": style})
    return node


def _button(name, size, pos, sprite, caption, caption_name, style, active=True):
    node = {"name": name, "components": [g.rect(size=size, pos=pos), g.image("FFFFFF", sprite=sprite),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": [g.label(caption_name, caption, 40, outline="00000060", style=style)] if caption_name else []}
    if not active:
        node["active"] = False
    return node


def _sprite_button(name, size, pos, sprite):
    return {"name": name, "components": [g.rect(size=size, pos=pos), g.image("FFFFFF", sprite=sprite),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}]}


def _row_children():
    # The plane's track is 540 units centred on the plane's origin; the box waits at its end.
    track = {"name": "Milestones", "components": [g.rect(size=(600, 60), pos=(20, -34))], "children": [
        g.hud_image("Track", (580, 50), (0, 0), ART + "track"),
        g.hud_image("Plane", (90, 66), (-270, 4), ART + "plane"),
        _sprite_button("btnChestMilestones", (64, 64), (340, 0), ART + "box")]}
    finish = {"name": "Finish", "components": [g.rect(size=(120, 120), pos=(430, 20))], "children": [
        _sprite_button("btnChestRanking", (100, 100), (0, 0), CHESTS[0]),
        g.hud_image("objCheck", (50, 50), (40, -36), ART + "tick", active=False)]}
    return [g.hud_image("imgBg", (ROW_W, ROW_H - 10), (0, 0), RUSH + "row_guest"),
            g.hud_image("imgRank", (90, 90), (-430, 20), MEDALS[0], active=False),
            _text("txtRank", "", 44, (120, 80), (-430, 20), style="TextBlue"),
            g.hud_image("imgAvatar", (100, 100), (-310, 20), "Sprites/MapHUD/avatar",
                        children=[g.hud_image("imgFrame", (110, 110), (0, 0), "Sprites/MapHUD/frame")]),
            _text("txtUserName", "", 36, (340, 64), (-60, 30), style="TextBlue2"),
            g.hud_image("imgItem", (56, 56), (170, 30), KIND_ICONS[0]),
            _text("txtScore", "0", 40, (180, 64), (290, 30), style="TextBlue"),
            track, finish,
            {"name": "objCheckMask", "components": [g.rect(size=(10, 10), pos=(0, 0))]},
            g.hud_image("objPoint", (20, 20), (-480, 60), ART + "tick", active=False)]


def _row_component(kind, at=""):
    """The row's component; `at` is the row's path inside a popup's template (empty for its own)."""
    p = lambda path: at + path
    return {"type": "EventRacingItemController", "imgBg": p("imgBg"), "imgFrame": p("imgAvatar/imgFrame"),
            "imgAvatar": p("imgAvatar"), "imgRank": p("imgRank"), "imgItem": p("imgItem"), "sprBgme": RUSH + "row_me",
            "sprBgGuest": RUSH + "row_guest", "sprRanks": MEDALS, "sprChests": CHESTS, "sprItem": KIND_ICONS,
            "btnChestRanking": p("Finish/btnChestRanking"), "btnChestMilestones": p("Milestones/btnChestMilestones"),
            "txtUserName": p("txtUserName"), "txtScore": p("txtScore"), "txtRank": p("txtRank"),
            "goMilestonesReward": p("Milestones"), "goFinishReward": p("Finish"), "controlPlane": p("Milestones/Plane"),
            "objCheckMask": p("objCheckMask"), "objCheck": p("Finish/objCheck"), "objPoint": p("objPoint")}


def row(kind):
    return {"name": f"EventRacingItem{kind}",
            "components": [g.rect((0, 1), (1, 1), (0, ROW_H), (0, 0), (0.5, 1)), _row_component(kind)],
            "children": _row_children()}


def _pinned(kind):
    return {"name": f"Me{kind}", "active": False,
            "components": [g.rect((0.5, 0), (0.5, 0), (ROW_W, ROW_H), (0, 10), (0.5, 0)),
                           _row_component(kind, f"Root/Event/Board/Me{kind}/")],
            "children": _row_children()}


def racing_popup():
    P = "Root"
    E = f"{P}/Event"
    B = f"{E}/Board"
    content = {"name": "Content", "components": [g.rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1))]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [content]}
    scroll = {"name": "Scroll", "components": [
        g.rect(size=(ROW_W + 40, 520), pos=(0, 0)), g.image("EEF2F8", raycast=True),
        {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": 2,
         "content": f"{B}/Scroll/Viewport/Content", "viewport": f"{B}/Scroll/Viewport"},
        {"type": "RecyclingListView", "itemSpacing": 8, "padding": 10, "defaultItemSize": ROW_H,
         "itemTemplates": {f"EventRacingItem{k}": ROWS + f"EventRacingItem{k}" for k in range(1, 5)}}],
        "children": [viewport]}
    board = {"name": "Board", "components": [g.rect(size=(ROW_W + 60, 540), pos=(0, 10)), g.image("D6E2F0")],
             "children": [scroll] + [_pinned(k) for k in range(1, 5)] +
                         [g.hud_image("LoadSocial", (100, 100), (0, 0), "Sprites/Rewards/icon_loading")]}
    # The best-offer card is hosted here, beside the board; without it the board stays centred.
    offer_host = {"name": "BestOfferCard", "active": False, "components": [g.rect(size=(420, 540), pos=(500, 10))]}
    event = {"name": "Event", "components": [g.rect(size=(1500, 640), pos=(0, -40))], "children": [board, offer_host]}
    soon = {"name": "ComingSoon", "active": False, "components": [g.rect(size=(1200, 540), pos=(0, -40))],
            "children": [g.hud_image("Banner", (600, 180), (0, 120), ART + "banner"),
                         _text("txtSoon", "The race starts in", 40, (900, 70), (0, -20)),
                         _text("txtTimeCountdown2", "", 56, (600, 90), (0, -100), style="TextBlue"),
                         _button("BtnPlayCommingSoon", (300, 100), (0, -220), "Sprites/Social/btn_green", "OK",
                                 "txtOk", "ButtonGreen")]}
    top = [g.hud_image("imgIconEvent", (90, 90), (-650, 310), KIND_ICONS[0]),
           _text("txtEventName", "", 1, (10, 10), (0, 0), active=False),
           _text("txtContent", "", 30, (700, 80), (-200, 310)),
           g.hud_image("Clock", (300, 60), (400, 310), None, color="35405A30",
                       children=[_text("txtTimeCountdown", "", 32, (290, 56), (0, 0))]),
           {"name": "Goal", "components": [g.rect(size=(200, 60), pos=(630, 310))],
            "children": [g.hud_image("GoalBox", (56, 56), (-70, 0), ART + "box"),
                         _text("txtScore", "", 32, (130, 56), (30, 0), style="TextBlue")]},
           _button("BtnInfo", (70, 70), (700, 400), "Sprites/Social/btn_blue", "i", "txtInfo", "ButtonBlue"),
           g.hud_image("Deco1", (120, 88), (-690, -420), ART + "plane"),
           g.hud_image("Deco2", (120, 88), (690, -420), ART + "plane")]
    play = _button("BtnPlay", (380, 100), (0, -410), "Sprites/Daily/button_green", "Play", "txtButton", "ButtonGreen")
    root = {"name": P, "components": [g.rect(size=(1500, 960)), g.image(g.PANEL)],
            "children": [_header("Hospital Race")] + top + [event, soon, play, g.close_button()]}
    fields = {
        "txtHeader": f"{P}/Header/txtHeader", "txtEventName": f"{P}/txtEventName", "txtContent": f"{P}/txtContent",
        "txtTimeCountdown": f"{P}/Clock/txtTimeCountdown", "txtTimeCountdown2": f"{P}/ComingSoon/txtTimeCountdown2",
        "txtScore": f"{P}/Goal/txtScore", "txtButton": f"{P}/BtnPlay/txtButton", "btnPlay": f"{P}/BtnPlay",
        "btnPlayCommingSoon": f"{P}/ComingSoon/BtnPlayCommingSoon", "btnInfo": f"{P}/BtnInfo",
        "imgBg1": B, "imgIconEvent": f"{P}/imgIconEvent", "sprIconEvent": KIND_ICONS,
        "objComingSoon": f"{P}/ComingSoon", "objEvent": E, "deco1": f"{P}/Deco1", "deco2": f"{P}/Deco2",
        "loadSocial": f"{B}/LoadSocial", "ListViewLeaderBoard": f"{B}/Scroll", "viewport": f"{B}/Scroll/Viewport",
        "PrefabME": [f"{B}/Me{k}" for k in range(1, 5)], "erIAPController": f"{E}/BestOfferCard"}
    comp = {"type": "EventRacingController"} | g.popup_fields(fields)
    return g.popup("UIEventRacing", comp, [root])


def intro():
    P = "Root"
    play = _button("BtnPlay", (360, 100), (0, -250), "Sprites/Daily/button_green", "Play", "txtPlay", "ButtonGreen")
    root = {"name": P, "components": [g.rect(size=(1100, 720)), g.image(g.PANEL)],
            "children": [_header("Hospital Race"),
                         g.hud_image("Banner", (600, 180), (0, 150), ART + "banner"),
                         g.hud_image("icon", (90, 90), (-230, 150), KIND_ICONS[0]),
                         _text("txtContent", "", 36, (900, 110), (0, -10)),
                         g.hud_image("Clock", (360, 60), (0, -110), None, color="35405A30",
                                     children=[_text("txtTimeCountdown", "", 34, (340, 56), (0, 0))]),
                         play, g.close_button()]}
    comp = {"type": "EventRacingIntroController", "icon": f"{P}/icon", "lstIcon": KIND_ICONS,
            "txtHeader": f"{P}/Header/txtHeader", "txtContent": f"{P}/txtContent",
            "txtTimeCountdown": f"{P}/Clock/txtTimeCountdown", "btnPlay": f"{P}/BtnPlay"} | g.popup_fields()
    return g.popup("UIEventRacingIntro", comp, [root])


def info():
    P = "Root"
    lines = [_text(f"txtRule{n}", text, 34, (960, 70), (60, 90 - 100 * n))
             for n, text in enumerate(["Earn points in every level you win.",
                                       "Reach the three milestones to open their boxes.",
                                       "When the race ends, the top ten claim a box for their place."])]
    root = {"name": P, "components": [g.rect(size=(1200, 760)), g.image(g.PANEL)],
            "children": [_header("Hospital Race"), g.hud_image("imgItem2", (240, 160), (0, 190), RULES[0])] + lines +
                        [g.close_button()]}
    comp = {"type": "EventRacingInfoController", "txtHeader": f"{P}/Header/txtHeader",
            "imgHeader": f"{P}/Header/imgHeader", "imgItem2": f"{P}/imgItem2", "lstText": [],
            "sprItem2": RULES} | g.popup_fields()
    return g.popup("UIEventRacingInfo", comp, [root])


def warning():
    P = "Root"
    points = {"name": "EventRacing", "active": False, "components": [g.rect(size=(400, 120), pos=(0, -30))],
              "children": [g.hud_image("iconEventRacing", (60, 60), (-70, 0), KIND_ICONS[0]),
                           _text("txtScoreEventRacing", "0", 56, (160, 90), (60, 0), style="TextBlue")]}
    ok = _button("BtnOK", (300, 100), (0, -200), "Sprites/Social/btn_green", "OK", "txtOK", "ButtonGreen")
    root = {"name": P, "components": [g.rect(size=(1000, 600)), g.image(g.PANEL)],
            "children": [_header("Hospital Race"),
                         _text("txtWarning", "Leave the level? These race points will be lost:", 36, (860, 120),
                               (0, 100)),
                         points, ok, g.close_button()]}
    comp = {"type": "EventRacingWarning", "btnOK": f"{P}/BtnOK", "objEventRacing": f"{P}/EventRacing",
            "txtScoreEventRacing": f"{P}/EventRacing/txtScoreEventRacing",
            "iconEventRacing": f"{P}/EventRacing/iconEventRacing", "SprEventRacing": KIND_ICONS} | g.popup_fields()
    return g.popup("UIWarningEventRacing", comp, [root])


OWN = {"UIEventRacing": racing_popup, "UIEventRacingIntro": intro, "UIEventRacingInfo": info,
       "UIWarningEventRacing": warning}


def templates():
    return {ROWS + f"EventRacingItem{k}": row(k) for k in range(1, 5)}
