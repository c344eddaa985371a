"""Layouts of the fashion week's screens (the event screen with its track rows and how-to-play, the pack
offer with its three cells, the emerald offer with its two), of the endless train's popup with its box
cells and of the pharmacy popup's info screen, for gen_popups.py."""
import gen_popups as g

COIN = "Sprites/Topbar/coin"
GEM = "Sprites/Topbar/gem"
GIFT = "Sprites/Rewards/gift_box"
EMERALD = "1FA67A"
PINK = "E0508C"
ROW_W = 220
ART = "Sprites/Events/"
ENDLESS_FREE = ART + "endless_free"
ENDLESS_PAID = ART + "endless_paid"
LOCK = ART + "lock"
ROW_BACKS = [ART + "fashion_row_off", ART + "fashion_row_on"]
BADGES = [ART + "fashion_badge_claimed", ART + "fashion_badge_claimable", ART + "fashion_badge_locked"]


def _header(title):
    return {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(PINK)],
            "children": [g.label("txtHeader", title, 56, outline="8E1B4C", style="HeaderBlue"),
                         g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)]}


def _bar(name, path, size, pos, caption=None):
    children = [{"name": "Fill", "components": [g.stretch(), dict(g.image(EMERALD, raycast=False), imageType=3,
                                                                   fillMethod=0, fillOrigin=0, fillAmount=0)]}]
    if caption is not None:
        children.append({"name": "txtProgress", "components": g.text(caption, 32, outline="0B4D38")})
    return {"name": name, "components": [g.rect(size=size, pos=pos), g.image("3B3551", raycast=False),
                                         {"type": "ProgressBar", "fillImage": f"{path}/Fill"}], "children": children}


def _row(base):
    """The track row template: level badge, reward picture, lock, tick and claimed cover, glow, claim
    button and the bar to the next level."""
    R = f"{base}/Item"
    claim = {"name": "BtnClaim", "components": [g.rect(size=(190, 70), pos=(0, -150)), g.image(g.GREEN),
                                                {"type": "Button", "transition": 2, "pressedScale": 0.92}],
             "children": [g.label("grClaim", "Claim", 32, outline="00000060", style="ButtonGreen")]}
    node = {"name": "Item", "active": False,
            "components": [g.rect(size=(ROW_W, 420)),
                           {"type": "LayoutElement", "preferredWidth": ROW_W, "preferredHeight": 420}],
            "children": [
                g.hud_image("grEffect", (ROW_W + 20, 440), (0, 0), None, color="FFE46680", active=False),
                g.hud_image("imgbg", (ROW_W, 380), (0, 0), ROW_BACKS[0]),
                _bar("Bar", f"{R}/Bar", (ROW_W, 18), (ROW_W / 2, 185)),
                g.hud_image("imglevel", (90, 90), (0, 185), BADGES[2],
                            children=[{"name": "txtLevel", "components": g.text("1", 40, style="ButtonBlue")}]),
                g.hud_image("imgReward", (150, 150), (0, 20), GIFT),
                g.hud_image("imgche", (ROW_W, 380), (0, 0), None, color="00000060", active=False),
                g.hud_image("imgTick", (80, 80), (0, 20), "Sprites/Store/badge_owned", active=False),
                g.hud_image("imglock", (70, 70), (70, 90), LOCK, active=False),
                claim]}
    node["components"].append({
        "type": "ItemFashionWeek", "btnClaim": f"{R}/BtnClaim", "progressBar": f"{R}/Bar",
        "txtLevel": f"{R}/imglevel/txtLevel", "imgbg": f"{R}/imgbg", "imgReward": f"{R}/imgReward",
        "imglock": f"{R}/imglock", "imgTick": f"{R}/imgTick", "imglevel": f"{R}/imglevel", "grEffect": f"{R}/grEffect",
        "imgche": f"{R}/imgche", "grClaim": f"{R}/BtnClaim/grClaim", "sprbg": ROW_BACKS, "spricon": BADGES,
        "sprCoinGem": [COIN, GEM], "sprgift": [GIFT]})
    return node


def _how_to_play(P):
    H = f"{P}/HowToPlay"
    page = lambda n, text: {"name": f"Page{n}", "active": n == 1, "components": [g.rect(size=(1100, 560))],
                            "children": [g.hud_text("txtStep", text, 40, (1000, 140), (0, -180), color="FFFFFF")]}
    frame = {"name": "HowToPlay", "active": False,
             "components": [g.stretch(), g.image("000000", "C0"), {"type": "Button", "transition": 0}],
             "children": [g.hud_image("Slot1", (300, 300), (-220, 60), None, color=EMERALD),
                          g.hud_image("Slot2", (300, 300), (220, 60), None, color=PINK),
                          page(1, "Win levels and use boosters to collect emeralds."),
                          page(2, "Emeralds climb the track: claim a reward at every level."),
                          g.button("BtnTapToContinue", (420, 100), (0, -380), g.BLUE, "Tap to continue",
                                   style="ButtonBlue")]}
    fields = {"grHowtoPlay": [H, f"{H}/Page1", f"{H}/Page2"], "lstImgcham": [f"{H}/Slot1", f"{H}/Slot2"],
              "btnTapToContinue": f"{H}/BtnTapToContinue", "btnHowtoPlayFrame": H,
              "sprCham": ["Sprites/Rewards/box_boost", GIFT]}
    return frame, fields


def fashion_week():
    P = "Root"
    Play = f"{P}/GroupPlay"
    intro = {"name": "GroupIntro", "components": [g.rect(size=(1500, 600), pos=(0, 20))],
             "children": [g.hud_image("imgBanner", (560, 300), (0, 100), ART + "fashion_banner"),
                          g.hud_text("txtIntro", "Fashion week is here! Collect emeralds in levels and dress up "
                                     "with the rewards of the track.", 44, (1400, 160), (0, -150), color=g.TEXT_DARK)]}
    track = {"name": "Content", "components": [
        g.rect((0, 0.5), (0, 0.5), (0, 440), (0, 0), (0, 0.5)),
        {"type": "HorizontalLayoutGroup", "spacing": 150, "childAlignment": 3, "padding": [40, 40, 0, 0],
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False},
        {"type": "ContentSizeFitter", "horizontalFit": 2}]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [track]}
    scroll = {"name": "Scroll", "components": [g.rect(size=(1600, 460), pos=(0, -120)),
                                               {"type": "ScrollRect", "horizontal": True, "vertical": False,
                                                "content": f"{Play}/Scroll/Viewport/Content",
                                                "viewport": f"{Play}/Scroll/Viewport"}],
              "children": [viewport]}
    emerald = {"name": "GroupIAPEmerald", "components": [g.rect(size=(300, 100), pos=(640, 250))],
               "children": [g.button("BtnIAPEmerald", (300, 100), (0, 0), EMERALD, "More emeralds",
                                     style="ButtonGreen")]}
    play = {"name": "GroupPlay", "active": False, "components": [g.rect(size=(1700, 720), pos=(0, 0))],
            "children": [g.hud_image("imgEmerald", (70, 70), (-520, 250), ART + "emerald"),
                         _bar("Bar", f"{Play}/Bar", (700, 56), (-100, 250), "0/0"),
                         g.hud_image("imgReward", (80, 80), (320, 250), GIFT),
                         scroll, emerald]}
    frame, how_fields = _how_to_play(P)
    templates = {"name": "Templates", "components": [g.rect(size=(0, 0))], "children": [_row(f"{P}/Templates")]}
    root = {"name": P, "components": [g.rect(size=(1800, 1000)), g.image(g.PANEL)],
            "children": [_header("Fashion Week"),
                         g.hud_image("imgClock", (50, 50), (500, 380), None, color="35405A"),
                         g.hud_text("txtCountDown", "", 40, (320, 60), (680, 380), color=g.TEXT_DARK),
                         intro, play, templates,
                         g.button("BtnPlay", (380, 110), (0, -420), g.GREEN, "Start", caption_name="txtBtnPlay"),
                         g.button("BtnHowToPlay", (90, 90), (-800, 380), g.BLUE, "?", style="ButtonBlue"),
                         g.close_button(), frame]}
    comp = {"type": "FashionWeekController"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "imgHeader": f"{P}/Header/imgHeader", "grintro": f"{P}/GroupIntro",
        "grplay": Play, "grIAPEmerald": f"{Play}/GroupIAPEmerald", "btnPlay": f"{P}/BtnPlay",
        "btnFashionWeekIAPEmerald": f"{Play}/GroupIAPEmerald/BtnIAPEmerald", "btnHowtoPlay": f"{P}/BtnHowToPlay",
        "txtBtnPlay": f"{P}/BtnPlay/txtBtnPlay", "txtProgress": f"{Play}/Bar/txtProgress",
        "txtCountDown": f"{P}/txtCountDown", "itemTemplate": f"{P}/Templates/Item",
        "content": f"{Play}/Scroll/Viewport/Content", "viewport": f"{Play}/Scroll/Viewport",
        "progressBar": f"{Play}/Bar", "imgReward": f"{Play}/imgReward", "lstText": [],
        "sprgift": [GIFT], "sprCoinGem": [COIN, GEM]} | how_fields)
    return g.popup("UIFashionWeek", comp, [root])


def _reward_lines(C):
    coin = {"name": "LineCoinGem", "active": False, "components": [g.rect(size=(300, 80))],
            "children": [g.hud_image("imgCoinGem", (70, 70), (-90, 0), COIN),
                         g.hud_text("txtCoinGem", "", 40, (200, 70), (50, 0), color=g.TEXT_DARK)]}
    boost = {"name": "LineBoost", "active": False, "components": [g.rect(size=(300, 80))],
             "children": [g.hud_image("imgBoost", (70, 70), (-90, 0), None),
                          g.hud_text("txtBoost", "", 40, (200, 70), (50, 0), color=g.TEXT_DARK)]}
    column = {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 4, "childControlWidth": False,
              "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}
    return [coin, boost,
            {"name": "Rewards1", "components": [g.rect(size=(320, 200), pos=(0, 90)), dict(column)]},
            {"name": "Rewards2", "components": [g.rect(size=(320, 200), pos=(0, -90)), dict(column)]}]


def _pack_cell(n, x):
    C = f"Root/Pack{n}"
    sale = {"name": "grSale", "components": [g.rect(size=(150, 60), pos=(0, 250)), g.image(g.RED)],
            "children": [g.label("txtSale", "", 30)]}
    lock = g.hud_image("grLock", (300, 480), (0, 20), None, color="00000060", active=n != 1,
                       children=[g.hud_image("Padlock", (80, 80), (0, 0), LOCK)])
    hint = {"name": "BtnShowtxt", "active": n != 1,
            "components": [g.rect(size=(300, 480), pos=(0, 20)), g.image("FFFFFF", "00"), {"type": "Button",
                                                                                           "transition": 0}]}
    buy = {"name": "BtnBuy", "components": [g.rect(size=(280, 100), pos=(0, -250)), g.image(g.GREEN),
                                            {"type": "Button", "transition": 2, "pressedScale": 0.92}],
           "children": [g.label("txtPrice", "Buy", 38, style="ButtonGreen")]}
    node = {"name": f"Pack{n}", "components": [g.rect(size=(320, 600), pos=(x, -40)), g.image("FFFFFF", raycast=False)],
            "children": _reward_lines(C) + [sale, lock, hint, buy]}
    node["components"].append({
        "type": "IAPItemFashionWeek", "idPack": n, "txtSale": f"{C}/grSale/txtSale", "txtPrice": f"{C}/BtnBuy/txtPrice",
        "groupCoinGem": f"{C}/LineCoinGem", "groupBoost": f"{C}/LineBoost", "groupReward1": f"{C}/Rewards1",
        "groupReward2": f"{C}/Rewards2", "grLock": f"{C}/grLock", "grSale": f"{C}/grSale", "btnBuy": f"{C}/BtnBuy",
        "btnShowtxt": f"{C}/BtnShowtxt", "sptGift": GIFT})
    return node


def _countdown(P):
    return g.hud_text("txtTimeCountdown", "", 40, (360, 60), (0, 330), color=g.TEXT_DARK)


def fashion_week_iap():
    P = "Root"
    root = {"name": P, "components": [g.rect(size=(1200, 860)), g.image(g.PANEL)],
            "children": [_header("Fashion Week Packs"), _countdown(P)] +
                        [_pack_cell(n, x) for n, x in ((1, -370), (2, 0), (3, 370))] + [g.close_button()]}
    comp = {"type": "IAPFashionWeek"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "imgHeader": f"{P}/Header/imgHeader",
        "txtTimeCountdown": f"{P}/txtTimeCountdown", "lstText": [], "lstbtn": ["", ""]})
    return g.popup("UIFashionWeekIAP", comp, [root])


def _emerald_cell(n, x):
    C = f"Root/Pack{n}"
    buy = {"name": "BtnBuy", "components": [g.rect(size=(280, 100), pos=(0, -170)), g.image(g.GREEN),
                                            {"type": "Button", "transition": 2, "pressedScale": 0.92}],
           "children": [g.label("txtPrice", "Buy", 38, style="ButtonGreen")]}
    node = {"name": f"Pack{n}", "components": [g.rect(size=(340, 460), pos=(x, -60)), g.image("FFFFFF", raycast=False)],
            "children": [g.hud_image("imgEmerald", (150, 150), (0, 80), ART + "emerald"),
                         g.hud_text("txtCoinGem", "", 48, (300, 70), (0, -40), color=g.TEXT_DARK),
                         {"name": "grSale", "components": [g.rect(size=(150, 60), pos=(0, 200)), g.image(g.RED)],
                          "children": [g.label("txtSale", "", 30)]}, buy]}
    node["components"].append({"type": "IAPItemFashionWeekEmerald", "idPack": n, "txtSale": f"{C}/grSale/txtSale",
                               "txtCoinGem": f"{C}/txtCoinGem", "txtPrice": f"{C}/BtnBuy/txtPrice",
                               "btnBuy": f"{C}/BtnBuy"})
    return node


def fashion_week_iap_emerald():
    P = "Root"
    root = {"name": P, "components": [g.rect(size=(1000, 760)), g.image(g.PANEL)],
            "children": [_header("Emeralds"), _countdown(P), g.hud_image("imggift", (120, 120), (380, 250), GIFT),
                         _emerald_cell(1, -200), _emerald_cell(2, 200), g.close_button()]}
    comp = {"type": "IAPFashionWeekEmerald"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "imgHeader": f"{P}/Header/imgHeader",
        "txtTimeCountdown": f"{P}/txtTimeCountdown", "lstText": [], "imggift": f"{P}/imggift"})
    return g.popup("UIFashionWeekIAPEmerald", comp, [root])


def pharmacy():
    """The pharmacy popup: its info screen of a headline, a subtitle and four steps, each its own part."""
    P = "Root"
    I = f"{P}/Info"
    parts = [g.hud_text("txtHeadline", "", 52, (1000, 80), (0, 270), color=g.TEXT_DARK),
             g.hud_text("txtContent", "", 36, (1000, 80), (0, 190), color=g.TEXT_DARK)]
    parts += [g.hud_image(f"Step{n}", (900, 80), (0, 110 - 90 * n), ART + "pharmacy_step",
                          children=[g.hud_text("txtStep", "", 32, (860, 70), color=g.TEXT_DARK)])
              for n in range(1, 5)]
    for part in parts:
        part["components"].append({"type": "CanvasGroup"})
    info = {"name": "Info", "components": [g.stretch()], "children": parts + [
        g.button("BtnGotIt", (300, 100), (0, -330), g.GREEN, "OK")]}
    info["components"].append({
        "type": "InforEventPhamarcy", "lstobj": [f"{I}/txtHeadline", f"{I}/txtContent"] +
                                                [f"{I}/Step{n}" for n in range(1, 5)],
        "lsttxt": [f"{I}/txtHeadline", f"{I}/txtContent"] + [f"{I}/Step{n}/txtStep" for n in range(1, 5)],
        "btnClose": f"{I}/BtnGotIt"})
    root = {"name": P, "components": [g.rect(size=(1200, 800)), g.image(g.PANEL)], "children": [info, g.close_button()]}
    comp = {"type": "UIPhamarcy"} | g.popup_fields()
    return g.popup("UIPhamarcy", comp, [root])


def _endless_box(base):
    """The endless train's box cell: box picture, lock, the claim (or hint) button with its price, the
    info button and the hidden reward info."""
    B = f"{base}/Box"
    claim = {"name": "BtnClaim", "components": [g.rect(size=(220, 80), pos=(0, -150)), g.image(g.GREEN),
                                                {"type": "Button", "transition": 2, "pressedScale": 0.92}],
             "children": [g.label("txtBuy", "Free", 34, outline="00000060", style="ButtonGreen")]}
    info = {"name": "BtnInfo", "components": [g.rect(size=(64, 64), pos=(90, 120)), g.image(g.BLUE),
                                              {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": [g.label("txtInfo", "i", 36, style="ButtonBlue")]}
    node = {"name": "Box", "active": False,
            "components": [g.rect(size=(260, 380)), g.image("FFF4E0", raycast=False),
                           {"type": "LayoutElement", "preferredWidth": 260, "preferredHeight": 380}],
            "children": [g.hud_image("imgBox", (200, 200), (0, 20), ENDLESS_FREE),
                         g.hud_text("txtReward", "", 28, (240, 40), (0, 150), color=g.TEXT_DARK),
                         {"name": "InforReward", "active": False, "components": [g.rect(size=(10, 10), pos=(0, 180))]},
                         # Beside the price, which moves aside for it on a locked box.
                         claim, info, g.hud_image("iconLock", (54, 54), (62, -150), LOCK, active=False)]}
    node["components"].append({
        "type": "ItemEventEndless", "txtBuy": f"{B}/BtnClaim/txtBuy", "txtReward": f"{B}/txtReward",
        "imgBox": f"{B}/imgBox", "iconLock": f"{B}/iconLock", "InforReward": f"{B}/InforReward",
        "btnClaim": f"{B}/BtnClaim", "btnInforReward": f"{B}/BtnInfo", "lstBox": [ENDLESS_FREE, ENDLESS_PAID]})
    return node


def endless():
    """The endless train's popup: a horizontal row of boxes ending in a coming-soon cell, the hint that
    locked boxes show and the (empty) clock."""
    P = "Root"
    row = {"name": "Content", "components": [
        g.rect((0, 0.5), (0, 0.5), (0, 400), (0, 0), (0, 0.5)),
        {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 3, "padding": [40, 40, 0, 0],
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False},
        {"type": "ContentSizeFitter", "horizontalFit": 2}]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [row]}
    # Tall enough for the reward bubble over a box.
    scroll = {"name": "Scroll", "components": [g.rect(size=(1500, 720), pos=(0, -80)),
                                               {"type": "ScrollRect", "horizontal": True, "vertical": False,
                                                "content": f"{P}/Scroll/Viewport/Content",
                                                "viewport": f"{P}/Scroll/Viewport"}],
              "children": [viewport]}
    soon = {"name": "ComingSoon", "active": False,
            "components": [g.rect(size=(260, 380)), g.image("E8E2F0", raycast=False),
                           {"type": "LayoutElement", "preferredWidth": 260, "preferredHeight": 380}],
            "children": [g.hud_text("txtSoon", "Coming soon", 34, (240, 120), color=g.TEXT_DARK)]}
    hint = g.hud_image("objTut", (640, 110), (0, -330), None, color="35405A", active=False,
                       children=[g.hud_text("txtTut", "Claim the boxes before it to open this one", 32, (600, 90))])
    templates = {"name": "Templates", "components": [g.rect(size=(0, 0))],
                 "children": [_endless_box(f"{P}/Templates"), soon]}
    root = {"name": P, "components": [g.rect(size=(1700, 900)), g.image(g.PANEL)],
            "children": [_header("Endless Treasure"),
                         # The event has no end on this client, so its clock stays hidden.
                         g.hud_image("objTime", (320, 60), (600, 330), None, color="35405A", active=False,
                                     children=[g.hud_text("txtTime", "", 34, (300, 56))]),
                         scroll, templates, hint, g.close_button()]}
    comp = {"type": "EventEndLessController"} | g.popup_fields({
        "item": f"{P}/Templates/Box", "viewPort": f"{P}/Scroll/Viewport/Content",
        "objComingSoon": f"{P}/Templates/ComingSoon", "objTut": f"{P}/objTut",
        "objTime": f"{P}/objTime", "txtTime": f"{P}/objTime/txtTime"})
    return g.popup("UIEventEndLessTrain", comp, [root])


OWN = {"UIFashionWeek": fashion_week, "UIFashionWeekIAP": fashion_week_iap,
       "UIFashionWeekIAPEmerald": fashion_week_iap_emerald, "UIPhamarcy": pharmacy,
       "UIEventEndLessTrain": endless}


def templates():
    return {}
