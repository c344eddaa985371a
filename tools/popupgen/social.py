"""Layouts of the social hub and its chat, for gen_popups.py: the hub (header with the team's logo and
name, five tabs, the locked view, the team panels, the chat window and its coming-soon banner, the
loading overlay), the chat rows by message kind (own and "_guest"), the sticker picker, the help
speed-up and the message bubble indicator. Art from tools/art/social.py."""
import importlib

ART = "Sprites/Social/"
CHAT = "Moulds/UI/Social/Chat/"
STICKER_SETS = {1: 8, 2: 8, 3: 8}   # as tools/datagen/social.py
UPPER_LEFT, MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT = 0, 3, 4, 5
ROWS = ["msg_chat_item", "msg_chat_item_guest", "msg_sticker_item", "msg_sticker_item_guest",
        "msg_request_live", "msg_request_live_guest", "msg_request_coins", "msg_request_coins_guest",
        "msg_green_item", "msg_red_item", "msg_request_join"]


def _g():
    return importlib.import_module("gen_popups")


def _text(name, content, size, box, pos=(0, 0), color="35405A", align=MIDDLE_CENTER, anchor=(0.5, 0.5),
          pivot=(0.5, 0.5), wrap=True, active=True, extra=()):
    g = _g()
    node = {"name": name, "components": [g.rect(anchor, anchor, box, pos, pivot),
                                         {"type": "Text", "text": content, "fontSize": size, "alignment": align,
                                          "color": color, "raycastTarget": False, "wrap": wrap,
                                          "supportRichText": False}] + list(extra)}
    if not active:
        node["active"] = False
    return node


def _image(name, size, pos, sprite=None, color="FFFFFF", anchor=(0.5, 0.5), pivot=(0.5, 0.5), children=(),
           active=True, extra=(), raycast=False):
    g = _g()
    node = {"name": name, "components": [g.rect(anchor, anchor, size, pos, pivot),
                                         g.image(color, sprite=sprite, raycast=raycast)] + list(extra),
            "children": list(children)}
    if not active:
        node["active"] = False
    return node


def _button(name, size, pos, sprite, caption, style="ButtonGreen", caption_name="Text", anchor=(0.5, 0.5),
            pivot=(0.5, 0.5), active=True, size_text=36):
    g = _g()
    node = {"name": name, "components": [g.rect(anchor, anchor, size, pos, pivot), g.image("FFFFFF", sprite=sprite),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": [g.label(caption_name, caption, size_text, outline="00000060", style=style)]}
    if not active:
        node["active"] = False
    return node


def _bar(name, size, pos, color="F26D7D", anchor=(0.5, 0.5)):
    fill = {"name": "Fill", "components": [_g().stretch(), dict(_g().image(color, raycast=False), imageType=3,
                                                                fillMethod=0, fillOrigin=0, fillAmount=0)]}
    return _image(name, size, pos, color="3B3551", anchor=anchor, children=[fill])


def _row(name, component, height, children):
    g = _g()
    return {"name": name, "components": [g.rect((0, 1), (1, 1), (0, height), (0, 0), (0.5, 1)),
                                         dict(component, rect=".")], "children": children}


def _avatar(mine, y=-20):
    x, anchor = (-30, (1, 1)) if mine else (30, (0, 1))
    pivot = anchor
    frame = _image("imgFrame", (110, 110), (0, 0), color="FFFFFF")
    return _image("imgAvatar", (100, 100), (x, y), color="FFFFFF", anchor=anchor, pivot=pivot, children=[frame])


def chat_row(mine):
    side, anchor = (-160, (1, 1)) if mine else (160, (0, 1))
    bubble_sprite = ART + ("bubble_own" if mine else "bubble_guest")
    name = _text("txtName", "", 28, (-60, 40), (0, -14), color="6A7388", align=UPPER_LEFT, anchor=(0.5, 1),
                 pivot=(0.5, 1), extra=())
    name["components"][0] = _g().rect((0, 1), (1, 1), (-60, 40), (0, -14), (0.5, 1))
    msg = _text("txtMsg", "", 34, (-60, 85), (0, -58), align=UPPER_LEFT)
    msg["components"][0] = _g().rect((0, 1), (1, 1), (-60, 85), (0, -58), (0.5, 1))
    time = _text("txtTime", "", 24, (300, 34), (-24, 10), color="8A94A6", align=MIDDLE_RIGHT)
    time["components"][0] = _g().rect((1, 0), (1, 0), (300, 34), (-24, 10), (1, 0))
    bubble = _image("imgMsg", (700, 185), (side, 0), sprite=bubble_sprite, anchor=anchor, pivot=anchor,
                    children=[name, msg, time], extra=())
    comp = {"type": "ItemChat", "txtMsg": "imgMsg/txtMsg", "txtName": "imgMsg/txtName", "txtTime": "imgMsg/txtTime",
            "imgAvatar": "imgAvatar", "imgFrame": "imgAvatar/imgFrame", "imgMsg": "imgMsg"}
    return _row("msg_chat_item" + ("" if mine else "_guest"), comp, 185, [_avatar(mine), bubble])


def sticker_row(mine):
    side, anchor = (-160, (1, 1)) if mine else (160, (0, 1))
    name = _text("txtName", "", 28, (400, 40), (side, -10), color="6A7388",
                 align=MIDDLE_RIGHT if mine else MIDDLE_LEFT, anchor=anchor, pivot=anchor)
    sticker = _image("imgSticker", (200, 200), (side, -50), color="FFFFFF", anchor=anchor, pivot=anchor)
    comp = {"type": "ItemMsgSticker", "txtName": "txtName", "imgAvatar": "imgAvatar",
            "imgFrame": "imgAvatar/imgFrame", "imgSticker": "imgSticker"}
    return _row("msg_sticker_item" + ("" if mine else "_guest"), comp, 260, [_avatar(mine), name, sticker])


def request_row(kind, mine):
    """A lives ("live") or coins ("coins") request: the asker, the progress, Help for teammates and the
    mailbox button (lives) or Info (coins) for the asker."""
    lives = kind == "live"
    side, anchor = (-160, (1, 1)) if mine else (160, (0, 1))
    card_children = [
        _image("imgIcon", (90, 90), (-270, 30), sprite=ART + ("icon_heart" if lives else "icon_coin")),
        _text("txtUsername", "", 30, (420, 44), (40, 80), align=MIDDLE_LEFT),
        _text("txtCaption", "asks for lives" if lives else "asks for coins", 28, (420, 40), (40, 40),
              color="6A7388", align=MIDDLE_LEFT),
        _bar("helpProgress", (360, 36), (10, -10)),
        _text("txtnum", "0/3", 28, (160, 40), (260, -10)),
    ]
    buttons = []
    if mine:
        if lives:
            buttons.append(_button("btnGo", (180, 70), (0, -80), ART + "btn_blue", "Mailbox", "ButtonBlue",
                                   active=False, size_text=28))
        else:
            buttons.append(_button("btnInfo", (180, 70), (0, -80), ART + "btn_blue", "Info", "ButtonBlue",
                                   active=False, size_text=28))
    else:
        buttons.append(_button("btnHelp", (180, 70), (0, -80), ART + "btn_green", "Help", size_text=30))
    card = _image("Card", (680, 260), (side, 0), sprite=ART + ("bubble_own" if mine else "bubble_guest"),
                  anchor=anchor, pivot=anchor, children=card_children + buttons)
    # Names relative to the row: the progress bar's Fill carries the fill amount.
    base = "Card/"
    if lives:
        comp = {"type": "ItemMsgHeart", "txtUsername": base + "txtUsername", "txtnumHeart": base + "txtnum",
                "imgAvatar": "imgAvatar", "imgFrame": "imgAvatar/imgFrame", "helpProgress": base + "helpProgress/Fill"}
        comp.update({"btnGo": base + "btnGo"} if mine else {"btnHelp": base + "btnHelp"})
    else:
        comp = {"type": "ItemMsgCoin", "txtUsername": base + "txtUsername", "txtnumboost": base + "txtnum",
                "imgAvatar": "imgAvatar", "imgFrame": "imgAvatar/imgFrame", "helpProgress": base + "helpProgress/Fill"}
        comp.update({"btnInfo": base + "btnInfo"} if mine else {"btnHelp": base + "btnHelp"})
    name = "msg_request_" + kind + ("" if mine else "_guest")
    return _row(name, comp, 290, [_avatar(mine), card])


def notice_row(name, color):
    strip = _image("Strip", (900, 64), (0, -8), color=color, anchor=(0.5, 1), pivot=(0.5, 1),
                   children=[_text("txtMsg", "", 28, (860, 60), color="FFFFFF")])
    return _row(name, {"type": "ItemMsgJoinTeam", "txtMsg": "Strip/txtMsg"}, 80, [strip])


def join_row():
    card = _image("Card", (900, 150), (0, -8), color="FFF4D6", anchor=(0.5, 1), pivot=(0.5, 1), children=[
        _text("txtMsg", "", 30, (560, 120), (-150, 0), align=MIDDLE_LEFT),
        _button("btnYes", (150, 80), (230, 0), ART + "btn_green", "Yes", size_text=30),
        _button("btnNo", (150, 80), (380, 0), ART + "btn_grey", "No", "ButtonGrey", size_text=30)])
    comp = {"type": "ItemMsgAcceptTeam", "txtMsg": "Card/txtMsg", "btnYes": "Card/btnYes", "btnNo": "Card/btnNo"}
    return _row("msg_request_join", comp, 170, [card])


def rows():
    out = {}
    for mine in (True, False):
        for tree in (chat_row(mine), sticker_row(mine), request_row("live", mine), request_row("coins", mine)):
            out[CHAT + tree["name"]] = tree
    out[CHAT + "msg_green_item"] = notice_row("msg_green_item", "2EAA4A")
    out[CHAT + "msg_red_item"] = notice_row("msg_red_item", "D9453A")
    out[CHAT + "msg_request_join"] = join_row()
    return out


def _chat_panel():
    """Paths are the popup's (template roots resolve them)."""
    g = _g()
    P = "Root/Content/Chat/"
    content = {"name": "Content", "components": [g.rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1))]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [content]}
    scroll = {"name": "Scroll", "components": [
        g.rect(size=(1240, 560), pos=(0, 20)), g.image("EEF2F8", raycast=True),
        {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": 2,
         "content": "Scroll/Viewport/Content", "viewport": "Scroll/Viewport"},
        {"type": "RecyclingListView", "itemSpacing": 10, "padding": 12, "defaultItemSize": 185,
         "itemTemplates": {name: CHAT + name for name in ROWS}}], "children": [viewport]}
    scroll["components"][2]["content"] = P + "Scroll/Viewport/Content"
    scroll["components"][2]["viewport"] = P + "Scroll/Viewport"
    field_text = _text("Text", "", 34, (-40, 0), align=MIDDLE_LEFT)
    field_text["components"][0] = g.stretch()
    placeholder = _text("Placeholder", "Say something to your team", 32, (-40, 0), color="A0A8B8", align=MIDDLE_LEFT)
    placeholder["components"][0] = g.stretch()
    field = {"name": "InputChat", "components": [
        g.rect(size=(780, 90), pos=(-200, -330)), g.image("FFFFFF", raycast=True),
        {"type": "InputField", "characterLimit": 600, "textComponent": P + "InputChat/Text",
         "placeholder": P + "InputChat/Placeholder"},
        {"type": "ChatInputField"}], "children": [field_text, placeholder]}
    send = _button("BtnChat", (220, 90), (335, -330), ART + "btn_blue", "Send", "ButtonBlue", caption_name="txtChat")
    sticker = _button("BtnSticker", (110, 90), (520, -330), ART + "btn_green", "", caption_name="Text")
    sticker["children"].append(_image("Icon", (70, 70), (0, 0), sprite="Social/stickers/sticker_1/sticker_1"))
    heart = _button("BtnAskHeart", (320, 86), (-200, 345), ART + "btn_green", "Ask lives", caption_name="txtAskHeart")
    boost = _button("BtnAskBoost", (320, 86), (160, 345), ART + "btn_green", "Ask coins", caption_name="txtAskBoost")
    inbox = {"name": "ContentInbox", "components": [g.rect(size=(0, 0))]}
    comp = {"type": "ChatController"}
    for key, path in [("scrollMsg", "Scroll"), ("srollMsgRect", "Scroll"), ("btnChat", "BtnChat"),
                        ("btnSticker", "BtnSticker"), ("btnAskHeart", "BtnAskHeart"), ("btnAskBoost", "BtnAskBoost"),
                        ("txtChat", "BtnChat/txtChat"), ("txtAskHeart", "BtnAskHeart/txtAskHeart"),
                        ("txtAskBoost", "BtnAskBoost/txtAskBoost"), ("inputChat", "InputChat"),
                        ("_contentInbox", "ContentInbox")]:
        comp[key] = P + path
    comp.update({"spriteBtnBlue": ART + "btn_blue", "spriteBtnGreen": ART + "btn_green", "spriteBtnGrey": ART + "btn_grey"})
    return {"name": "Chat", "active": False, "components": [g.rect(size=(1280, 780)), comp],
            "children": [heart, boost, scroll, field, send, sticker, inbox]}


def _coming_soon():
    g = _g()
    P = "Root/Content/ChatComingSoon/"
    banner = _image("Picture", (900, 300), (0, 0), active=False,
                    children=[_image("imgText", (900, 300), (0, 0), sprite="Social/EL")])
    note = _text("Text", "Team chat is coming soon", 48, (1000, 120), active=False)
    return {"name": "ChatComingSoon", "active": False,
            "components": [g.rect(size=(1280, 780)), g.image("F4EEDC", raycast=True),
                           {"type": "ChatComingSoon", "objImage": P + "Picture", "imgText": P + "Picture/imgText",
                            "objText": P + "Text"}],
            "children": [banner, note]}


def hub():
    g = _g()
    tabs = []
    for i, (name, label, caption) in enumerate([("BtnCreate", "txtCreate", "Create"), ("BtnJoin", "txtJoin", "Join"),
                                                ("BtnDetail", "txtDetails", "My team"), ("BtnRank", "txtRank", "Ratings"),
                                                ("BtnChat", "txtChat", "Chat")]):
        # A member's tabs show only for a member: the locked view leaves them as laid out.
        tabs.append(_button(name, (270, 104), (-650, 250 - 125 * i), ART + "tab_normal", caption, "ButtonBlue",
                            caption_name=label, active=name not in ("BtnDetail", "BtnChat")))
    header = _image("Header", (0, 120), (0, 0), color="3760B5", anchor=(0.5, 1), pivot=(0.5, 1), children=[
        _image("imgTitle", (420, 100), (0, 0), sprite=ART + "title_create"),
        _image("imgAvatarTeam", (100, 100), (-560, 0), sprite="Social/Avatar/Ui_social_avt_1", active=False),
        _text("txtTeamName", "", 44, (700, 80), (-130, 0), color="FFFFFF", align=MIDDLE_LEFT)])
    header["components"][0] = g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1))
    lock = {"name": "Lock", "active": False, "components": [g.rect(size=(1280, 780), pos=(130, -50)),
                                                             g.image("F4EEDC", raycast=True)],
            "children": [_image("Padlock", (160, 160), (0, 110), sprite=ART + "padlock"),
                         _text("txtLock", "Teams open at level 26", 48, (1000, 80), (0, -40)),
                         _text("txtLock2", "Play on to found a team or join one.", 34, (1000, 60), (0, -110),
                               color="6A7388")]}
    content = {"name": "Content", "components": [g.rect(size=(1280, 780), pos=(130, -50))],
               "children": importlib.import_module("teams").hub_panels("Root/Content/") + [_chat_panel(),
                                                                                             _coming_soon()]}
    spinner = _image("Spinner", (120, 120), (0, 0), sprite="Sprites/Loading/spinner")
    overlay = {"name": "Loading", "active": False,
               "components": [g.stretch(), g.image("000000", "66", raycast=True), {"type": "LoadSocial"}],
               "children": [spinner]}
    root = {"name": "Root", "components": [g.rect(size=(1640, 960)), g.image(g.PANEL)],
            "children": [header] + tabs + [content, lock, g.close_button(), overlay]}
    C = "Root/Content/"
    comp = {"type": "SocialManager"} | g.popup_fields({
        "_createTeam": C + "CreateTeam", "_joinTeam": C + "JoinTeam", "aboutMyTeam": C + "MyTeam",
        "ratingsController": C + "Ratings", "_chatController": C + "Chat",
        "btnCreate": "Root/BtnCreate", "btnJoin": "Root/BtnJoin", "btnRank": "Root/BtnRank",
        "btnDetail": "Root/BtnDetail", "btnChat": "Root/BtnChat", "txtCreate": "Root/BtnCreate/txtCreate",
        "txtJoin": "Root/BtnJoin/txtJoin", "txtRank": "Root/BtnRank/txtRank", "txtDetails": "Root/BtnDetail/txtDetails",
        "txtChat": "Root/BtnChat/txtChat",
        "sprbtn": [ART + "tab_normal", ART + "tab_selected", ART + "tab_selected_join"],
        "iconTitle": [ART + "title_locked", ART + "title_ratings", ART + "title_join"],
        "imgTitle": "Root/Header/imgTitle", "imgAvatarTeam": "Root/Header/imgAvatarTeam",
        "txtTeamName": "Root/Header/txtTeamName", "objLock": "Root/Lock", "objChatComingSoon": C + "ChatComingSoon",
        "loadSocial": "Root/Loading"})
    return g.popup("UISocial", comp, [root])


def speed_up():
    g = _g()
    content = _text("txtContent", "", 36, (760, 160), (0, 90))
    watch = _button("btnWatch", (330, 110), (-190, -120), ART + "btn_green", "Watch an ad", caption_name="txtWatch")
    buy = _button("btnBuy", (330, 110), (190, -120), ART + "btn_blue", "", "ButtonBlue", caption_name="txtBuy")
    buy["children"][0]["components"][0] = g.rect(size=(200, 90), pos=(35, 0))
    buy["children"].append(_image("Gem", (64, 64), (-95, 0), sprite="Sprites/Topbar/gem"))
    root = g.panel([content, watch, buy], size=(960, 560), title="Speed Up")
    comp = {"type": "UISpeedUp"} | g.popup_fields({
        "btnWatch": "Root/btnWatch", "btnBuy": "Root/btnBuy", "txtWatch": "Root/btnWatch/txtWatch",
        "txtBuy": "Root/btnBuy/txtBuy", "txtContent": "Root/txtContent"})
    return g.popup("UISpeedUp", comp, [root])


def stickers():
    g = _g()
    buttons, panels = [], []
    for n, (cate, count) in enumerate(STICKER_SETS.items()):
        first = "Social/stickers/sticker_%d/sticker_1" % cate
        button = {"name": "Category%d" % cate,
                  "components": [g.rect(size=(150, 110), pos=(-170 + 170 * n, 210)), g.image("FFFFFF", sprite=ART + "tab_normal"),
                                 {"type": "Button", "transition": 2, "pressedScale": 0.92},
                                 {"type": "ButtonSticker", "imgType": "Root/Category%d/Icon" % cate}],
                  "children": [_image("Icon", (84, 84), (0, 0), sprite=first)]}
        buttons.append(button)
        cells = []
        for i in range(1, count + 1):
            col, row = (i - 1) % 4, (i - 1) // 4
            cells.append({"name": "Sticker%d" % i, "components": [
                g.rect(size=(180, 180), pos=(-300 + 200 * col, 95 - 200 * row)),
                g.image("FFFFFF", sprite="Social/stickers/sticker_%d/sticker_%d" % (cate, i), raycast=True),
                {"type": "Button", "transition": 2, "pressedScale": 0.9},
                {"type": "ItemSticker", "btnSticker": "Root/Panel%d/Sticker%d" % (cate, i), "sticker_id": i,
                 "_category": cate}]})
        panels.append({"name": "Panel%d" % cate, "active": n == 0,
                       "components": [g.rect(size=(900, 420), pos=(0, -90))], "children": cells})
    root = g.panel(buttons + panels, size=(1000, 720), title="Stickers")
    comp = {"type": "StickerController"} | g.popup_fields({
        "btnCategory": ["Root/Category%d" % c for c in STICKER_SETS],
        "objSticker": ["Root/Panel%d" % c for c in STICKER_SETS],
        "btnActive": ART + "tab_selected", "btnDisable": ART + "tab_normal"})
    return g.popup("UIStickers", comp, [root])


def bubble_indicator():
    g = _g()
    return {"name": "msg_bubble_indicator", "components": [
        g.rect(size=(360, 90)), g.image("FFFFFF", sprite=ART + "bubble_guest", raycast=True),
        {"type": "Button", "transition": 2, "pressedScale": 0.95},
        {"type": "MsgIndicatorController", "txtMsg": "txtMsg", "btnClick": "."}],
        "children": [_text("txtMsg", "", 30, (330, 80))]}


OWN = {"UISocial": hub, "UISpeedUp": speed_up, "UIStickers": stickers} | importlib.import_module("teams").OWN


def templates():
    out = rows()
    out["Moulds/UI/Social/msg_bubble_indicator"] = bubble_indicator()
    return out
