"""The map HUD (UIMapButtons), for gen_popups.py.

A big Play button with the level number at the bottom centre, the player's avatar and the hospital
picker top left, settings top right, a left column of event and engagement buttons and a right column
of offers (each a scroll view with up and down arrows), and the fixed buttons along the bottom
(minigames, wardrobe, device book, social). The groups slide out of the screen when a full-screen popup
takes over: left, right and top groups record their places; the bottom group stays.
"""

ART = "Sprites/MapHUD/"


def _icon_button(g, name, sprite, size, pos, anchor=(0.5, 0.5), caption=None, children=()):
    node = {"name": name, "components": [g.rect(anchor, anchor, size, pos), g.image("FFFFFF", sprite=ART + sprite),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92},
                                         {"type": "ClipAnimation"}],
            "children": list(children)}
    if caption:
        node["children"].append({"name": "txtCaption", "components": [
            g.rect((0.5, 0), (0.5, 0), (size[0] + 40, 40), (0, -14)),
            {"type": "Text", "text": caption, "fontSize": 26, "alignment": g.MIDDLE_CENTER, "color": "FFFFFF",
             "raycastTarget": False},
            {"type": "Outline", "effectColor": "10329DC0", "effectDistance": [2, -2]}]})
    return node


def _dot(g, name="goNoti"):
    return {"name": name, "active": False, "components": [g.rect((1, 1), (1, 1), (34, 34), (-8, -8)),
                                                          g.image("FFFFFF", sprite=ART + "dot", raycast=False)]}


def _feature(g, name, sprite, caption, y, path):
    """One column button with the button view; `path` is its own path in the HUD."""
    offer = name in dict((b, s) for b, s, _ in RIGHT) and name not in UNTIMED
    # Timed offers and the fashion week show their countdown.
    timed = (offer and name != "btnNoAds") or name == "btnEventFashionWeek"
    content = {"name": "Content", "components": [g.stretch()], "children": [
        g.hud_image("Icon", (120, 120), (0, 16), ART + sprite),
        # The countdown, the caption above it and the streak's marks above that stand clear of each other.
        {"name": "Time", "active": timed, "components": [g.rect((0.5, 0), (0.5, 0), (140, 36), (0, -10)),
                                                         g.image("FFFFFF", sprite=ART + "time_blue", raycast=False)],
         "children": [g.label("txtTime", "", 24)]},
        {"name": "txtCaption", "components": [g.rect((0.5, 0), (0.5, 0), (180, 30), (0, 24)),
                                              g.best_fit({"type": "Text", "text": caption, "fontSize": 24,
                                                          "alignment": g.MIDDLE_CENTER, "color": "FFFFFF",
                                                          "wrap": False, "raycastTarget": False}, 16),
                                              {"type": "Outline", "effectColor": "10329DC0", "effectDistance": [2, -2]}]},
        _dot(g)]}
    # The rank or sale tag: offers show their sale there, the events a player's rank.
    content["children"].append({"name": "Rank", "active": offer, "components": [
        g.rect((0, 1), (0, 1), (96, 40), (4, -4), (0, 1)), g.image("E4574F")],
        "children": [g.label("txtRank", "", 24, outline="8A1F18")]})
    extra_fields = {}
    if name == "btnEventWinStreak":
        content["children"].append(_streak_marks(g))
        marks = path + "/Content/Marks"
        extra_fields = {"imgproset": marks + "/Fill", "imgRank1": marks + "/Mark1", "imgRank2": marks + "/Mark2",
                        "imgRank3": marks + "/Mark3", "txtRank1": marks + "/Mark1/txtMark",
                        "txtRank2": marks + "/Mark2/txtMark", "txtRank3": marks + "/Mark3/txtMark"}
    if name in ("btnSeasonPass", "btnEventFashionWeek"):
        # Where a season's or a week's bundle puts its own animated icon over the built-in picture.
        content["children"][0].setdefault("children", []).append(
            {"name": "Figure", "active": False,
             "components": [g.stretch(), {"type": "SkeletonGraphic", "raycastTarget": False}]})
    components = []
    if name == "btnEventFashionWeek":
        # The bar to the next track level and that level's reward.
        content["children"] += [
            {"name": "Bar", "components": [g.rect((0.5, 0), (0.5, 0), (120, 12), (0, 44)), g.image("3B3551", raycast=False)],
             "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image("1FA67A", raycast=False),
                                                                           imageType=3, fillMethod=0, fillOrigin=0,
                                                                           fillAmount=0)]}]},
            g.hud_image("imgReward", (56, 56), (52, 52), "Sprites/Rewards/gift_box")]
        extra_fields = {"enableTimeCountdown": True}
        components.append({"type": "FashionWeekShowButtonMap", "TimeBar": path + "/Content/Bar/Fill",
                           "imgReward": path + "/Content/imgReward", "sprgift": ["Sprites/Rewards/gift_box"],
                           "sprCoinGem": ["Sprites/Topbar/coin", "Sprites/Topbar/gem"]})
    view = {"type": "MapButtonBase", "button": path, "imgBtnBg": path, "goNoti": path + "/Content/goNoti",
            "goRank": path + "/Content/Rank", "txtRank": path + "/Content/Rank/txtRank", "enableRank": offer,
            "goTimeCountdown": path + "/Content/Time", "imgTimeBg": path + "/Content/Time",
            "txtTimeCountdown": path + "/Content/Time/txtTime", "imgBtnIcon": path + "/Content/Icon",
            "sprBtnBgBlue": ART + "slot_blue", "sprBtnBgGray": ART + "slot_grey",
            "sprTimeBgBlue": ART + "time_blue", "sprTimeBgGray": ART + "time_grey",
            "viewPort": path.rsplit("/", 2)[0]} | extra_fields
    return {"name": name, "active": False,
            "components": [g.rect((0.5, 1), (0.5, 1), (160, 170), (0, y), (0.5, 1)),
                           g.image("FFFFFF", sprite=ART + "slot_blue"),
                           {"type": "Button", "transition": 2, "pressedScale": 0.92}, view] + components,
            "children": [content]}


def _streak_marks(g):
    """The win streak's three marks over a progress fill, above the button's countdown."""
    fill = {"name": "Fill", "components": [g.rect(size=(120, 10), pos=(0, 0)),
                                           dict(g.image("56B870", raycast=False), imageType=3, fillMethod=0,
                                                fillOrigin=0, fillAmount=0)]}
    marks = [{"name": "Mark%d" % (i + 1), "components": [g.rect(size=(34, 34), pos=(-50 + 50 * i, 0)),
                                                           g.image("FFFFFF", sprite=ART + "time_blue", raycast=False)],
              "children": [g.label("txtMark", str(i), 20)]} for i in range(3)]
    return {"name": "Marks", "components": [g.rect((0.5, 0), (0.5, 0), (150, 36), (0, 58))],
            "children": [{"name": "Track", "components": [g.rect(size=(120, 10)), g.image("3B3551", raycast=False)]},
                         fill] + marks}


LEFT = (("btnDailyReward", "gift", "Daily"), ("btnHappiness", "happiness", "Happy"),
        ("btnSeasonPass", "pass", "Pass"), ("btnEventRacing", "racing", "Race"),
        ("btnEventWinStreak", "streak", "Streak"), ("btnEventEmergencyRush", "rush", "Rush"),
        ("btnEventFashionWeek", "fashionweek", "Fashion"), ("btnEventEndless", "endless", "Treasure"))
RIGHT = (("btnStarterPack", "starter", "Starter"), ("btnNoAds", "noads", "No ads"),
         ("btnSpecialOffer", "offer", "Offer"), ("btnNewBeginning", "offer", "New"),
         ("btnDontGiveUp", "offer", "Deal"), ("btnGreatDeals", "offer", "Deals"),
         ("btnBlackFriday", "offer", "Sale"), ("btnCyberMonday", "offer", "Sale"),
         ("btnFashionWeekIAP", "offer", "Outfit"), ("btnPickOneOffer", "offer", "Pick"),
         ("btnSummerKickoffPack", "summer", "Summer"))
# Right-column buttons with neither a countdown nor a sale tag.
UNTIMED = ("btnSummerKickoffPack",)


def _column(g, name, side, buttons, extra=()):
    x = 20 if side == "left" else -20
    anchor = (0, 0.5) if side == "left" else (1, 0.5)
    path = name + "/Scroll/Viewport/Content"
    items = [_feature(g, b, s, c, -10 - 180 * i, path + "/" + b) for i, (b, s, c) in enumerate(buttons)] + list(extra)
    # The buttons that show stack from the top, so a hidden one leaves no gap; the spacing leaves room
    # for the countdown tag under a button.
    content = {"name": "Content", "components": [g.rect((0, 1), (1, 1), (0, 180 * len(items) + 20), (0, 0), (0.5, 1)),
                                                 {"type": "VerticalLayoutGroup", "spacing": 34, "childAlignment": 1,
                                                  "padding": [0, 0, 10, 10]},
                                                 {"type": "ContentSizeFitter", "verticalFit": 2}],
               "children": items}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [content]}
    scroll = {"name": "Scroll", "components": [g.rect(size=(180, 600), pos=(0, 0)),
                                               {"type": "ScrollRect", "horizontal": False,
                                                "content": name + "/Scroll/Viewport/Content",
                                                "viewport": name + "/Scroll/Viewport"}],
              "children": [viewport]}
    up = _icon_button(g, "ArrowUp", "arrow_up", (90, 60), (0, 320))
    down = _icon_button(g, "ArrowDown", "arrow_down", (90, 60), (0, -320))
    frame = {"name": "Frame", "active": False, "components": [g.rect(size=(200, 600)),
                                                              g.image("FFFFFF", sprite=ART + "column", raycast=False)]}
    # Below the top bar and the top row.
    return {"name": name, "components": [g.rect(anchor, anchor, (200, 700), (x + (100 if side == "left" else -100), -60))],
            "children": ([frame] if side == "right" else []) + [scroll, up, down]}


def map_buttons(g):
    # The level-up burst stands behind the number, not over it.
    play_children = [{"name": "Burst", "active": False, "components": [g.rect(size=(360, 200)),
                                                                       g.image("FFFFFF", sprite=ART + "burst",
                                                                               raycast=False)]},
                     {"name": "txtLevel", "components": [g.rect(size=(300, 90), pos=(40, 6)),
                                                         {"type": "Text", "text": "1", "fontSize": 70,
                                                          "alignment": g.MIDDLE_CENTER, "color": "FFFFFF",
                                                          "raycastTarget": False},
                                                         {"type": "Outline", "effectColor": "1E6B2EC0",
                                                          "effectDistance": [3, -3]}]},
                     g.hud_image("imgIconPlay", (90, 90), (-110, 6), ART + "play_icon")]
    play = _icon_button(g, "btnPlay", "play", (420, 170), (0, 110), anchor=(0.5, 0), children=play_children)
    hand = {"name": "objArrow", "active": False, "components": [g.rect((0.5, 0), (0.5, 0), (110, 130), (200, 230)),
                                                                 g.image("FFFFFF", sprite=ART + "hand", raycast=False)]}
    hand_decor = {"name": "objArrowDecor", "active": False,
                  "components": [g.rect(size=(110, 130), pos=(0, 120)), g.image("FFFFFF", sprite=ART + "hand",
                                                                               raycast=False)]}
    bottom = {"name": "Bottom", "components": [g.rect((0, 0), (1, 0), (0, 260), (0, 0), (0.5, 0))],
              "children": [play, hand,
                           _icon_button(g, "btnMiniGame", "minigame", (130, 130), (-560, 90), (0.5, 0), "Games",
                                        [_dot(g, "imgNoticeMinigame")]),
                           _icon_button(g, "btnFashion", "wardrobe", (130, 130), (-380, 90), (0.5, 0), "Wardrobe"),
                           _icon_button(g, "BtnDevice", "device", (130, 130), (380, 90), (0.5, 0), "Devices",
                                        [_dot(g, "imgNoticeDevice")]),
                           _icon_button(g, "btnSocial", "social", (130, 130), (560, 90), (0.5, 0), "Team",
                                        [_dot(g, "imgNoticeSocial"), _dot(g, "imgNoticeMail")])]}
    # The top row stands below the top bar.
    avatar = {"name": "Avatar", "components": [g.rect((0, 1), (0, 1), (120, 120), (80, -190)),
                                               g.image("FFFFFF", sprite=ART + "avatar_back")],
              "children": [g.hud_image("imgAvatar", (100, 100), (0, 0), ART + "avatar"),
                           g.hud_image("imgFrame", (120, 120), (0, 0), ART + "frame")]}
    # The hospital picker pulses when a new decoration is announced.
    hospital = _icon_button(g, "btnMapNavigation", "map", (110, 110), (260, -190), (0, 1), "Hospitals")
    hospital["components"][3] = {"type": "ClipAnimation", "playAutomatically": False, "clips": [
        {"name": "iconBtnHos", "length": 0.4, "wrap": "Once", "tracks": [
            {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.2, [1.2, 1.2, 1]], [0.4, [1, 1, 1]]]}]}]}
    top = {"name": "Top", "components": [g.stretch()],
           "children": [avatar,
                        hospital,
                        _icon_button(g, "btnSetting", "settings", (110, 110), (-80, -190), (1, 1), None,
                                     [{"name": "objMessage", "active": False,
                                       "components": [g.rect((1, 1), (1, 1), (34, 34), (-8, -8)),
                                                      g.image("FFFFFF", sprite=ART + "dot", raycast=False)]}])]}
    import piggy as bank
    piggy = bank.bank_button("btnPiggyBank", g.rect((0.5, 1), (0.5, 1), (160, 170), (0, -10 - 180 * len(RIGHT)),
                                                    (0.5, 1)), on_map=True,
                             prefix="Right/Scroll/Viewport/Content/btnPiggyBank/")
    left = _column(g, "Left", "left", LEFT)
    right = _column(g, "Right", "right", RIGHT, [piggy])
    fields = {"type": "MapButtonController", "btnPlay": "Bottom/btnPlay", "txtLevel": "Bottom/btnPlay/txtLevel",
              "imgIconPlay": "Bottom/btnPlay/imgIconPlay", "aniShowDelayText": "Bottom/btnPlay/Burst",
              "sprIconPlay": ART + "play_icon", "sprIconMini": ART + "minigame",
              "objArrow": "Bottom/objArrow", "objArrowDecor": "objArrowDecor",
              "btnMiniGame": "Bottom/btnMiniGame", "btnFashion": "Bottom/btnFashion", "btnDevice": "Bottom/BtnDevice",
              "btnSocial": "Bottom/btnSocial", "imgNoticeMinigame": "Bottom/btnMiniGame/imgNoticeMinigame",
              "imgNoticeDevice": "Bottom/BtnDevice/imgNoticeDevice", "imgNoticeSocial": "Bottom/btnSocial/imgNoticeSocial",
              "imgNoticeMail": "Bottom/btnSocial/imgNoticeMail", "objMessage": "Top/btnSetting/objMessage",
              "btnMapNavigation": "Top/btnMapNavigation", "iconHospital": "Top/btnMapNavigation", "btnSetting": "Top/btnSetting",
              "imgAvatar": "Top/Avatar/imgAvatar", "imgFrame": "Top/Avatar/imgFrame",
              "scrollButtonsLeft": "Left/Scroll", "scrollButtonsRight": "Right/Scroll", "groupLeft": "Left",
              "groupRight": "Right", "objBtnRight": "Right/Frame",
              "btnArrowUpLeft": "Left/ArrowUp", "btnArrowDownLeft": "Left/ArrowDown",
              "btnArrowUpRight": "Right/ArrowUp", "btnArrowDownRight": "Right/ArrowDown",
              "btnPiggyBank": "Right/Scroll/Viewport/Content/btnPiggyBank",
              "groupLeftButtons": ["Left"], "groupRightButtons": ["Right"], "groupTopButtons": ["Top"],
              "groupBottomButtons": ["Bottom"]}
    for column, buttons in (("Left", LEFT), ("Right", RIGHT)):
        for name, _, _ in buttons:
            fields[name] = "%s/Scroll/Viewport/Content/%s" % (column, name)
    return g.screen("UIMapButtons", [fields], [left, right, top, bottom, hand_decor])


def templates(g, paths):
    return {paths["UIMapButtons"]: map_buttons(g)}
