"""Layout of the mailbox for gen_popups.py: the list of mail rows on the left (sender, title, send
time, kind icon, read mark, selection arrow) and the detail view on the right (expiry line, content,
reward cells, claim button). Art from tools/art/mail.py."""
import importlib

ART = "Sprites/Mail/"
D = "Root/Detail/"
MIDDLE_LEFT, MIDDLE_CENTER, UPPER_LEFT = 3, 4, 0


def _g():
    return importlib.import_module("gen_popups")


def _text(name, content, size, box, pos, color="35405A", align=MIDDLE_LEFT, active=True):
    g = _g()
    node = {"name": name, "components": [g.rect(size=box, pos=pos),
                                         {"type": "Text", "text": content, "fontSize": size, "alignment": align,
                                          "color": color, "raycastTarget": False, "supportRichText": False}]}
    if not active:
        node["active"] = False
    return node


def _scroll(name, box, pos, content_name, vertical_layout):
    g = _g()
    layout = ({"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 1, "childControlWidth": False,
               "childControlHeight": False, "padding": [10, 10, 10, 10]} if vertical_layout else None)
    comps = [g.rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1))]
    if layout:
        comps += [layout, {"type": "ContentSizeFitter", "verticalFit": 2}]
    return {"name": name, "components": [g.rect(size=box, pos=pos), g.image("EEF2F8", "80", raycast=True)],
            "children": [{"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}],
                          "children": [{"name": content_name, "components": comps}]}]}


def _row():
    g = _g()
    P = "Root/List/Viewport/Content/ItemMail/"
    sender = {"name": "txtSender", "components": _text("t", "", 26, (300, 34), (30, 36), "6A7388")["components"] +
              [{"type": "Outline", "effectColor": "FFFFFF", "effectDistance": [1, -1]}]}
    title = {"name": "txtMsg", "components": _text("t", "", 30, (300, 40), (30, 0))["components"] +
             [{"type": "Outline", "effectColor": "FFFFFF", "effectDistance": [1, -1]}]}
    comp = {"type": "EmailItem", "btnChoose": P[:-1], "txtSender": P + "txtSender", "txtMsg": P + "txtMsg",
            "txtTime": P + "txtTime", "imgEmail": P + "imgEmail", "imgBG": P[:-1], "imgRead": P + "imgRead",
            "objArrow": P + "objArrow", "emailNormal": ART + "mail_normal", "emailImportant": ART + "mail_important",
            "emailGift": ART + "mail_gift", "emailForset": ART + "mail_forceset", "emailRead": ART + "mark_unread",
            "emailCheck": ART + "mark_read"}
    return {"name": "ItemMail", "active": False,
            "components": [g.rect(size=(440, 120)), g.image("FFFFFF", sprite=ART + "row"),
                           {"type": "Button", "transition": 2, "pressedScale": 0.97}, comp],
            "children": [
                {"name": "imgEmail", "components": [g.rect(size=(96, 80), pos=(-160, 0)),
                                                    g.image("FFFFFF", sprite=ART + "mail_normal", raycast=False)]},
                sender, title,
                _text("txtTime", "", 22, (300, 30), (30, -38), "8A92A6"),
                {"name": "imgRead", "components": [g.rect(size=(40, 40), pos=(190, 30)),
                                                   g.image("FFFFFF", sprite=ART + "mark_unread", raycast=False)]},
                {"name": "objArrow", "active": False,
                 "components": [g.rect(size=(30, 46), pos=(190, -28)),
                                g.image("FFFFFF", sprite=ART + "arrow", raycast=False)]}]}


def _cell():
    g = _g()
    P = D + "GroupGift/Rewards/Viewport/Cells/Cell/"
    return {"name": "Cell", "active": False,
            "components": [g.rect(size=(120, 140)),
                           {"type": "ItemReward", "imgBoost": P + "imgBoost", "numberBoost": P + "numberBoost"}],
            "children": [{"name": "imgBoost", "components": [g.rect(size=(100, 100), pos=(0, 16)),
                                                             g.image("FFFFFF", sprite="Sprites/Rewards/icon_reward",
                                                                     raycast=False)]},
                         {"name": "numberBoost", "components": [g.rect(size=(120, 36), pos=(0, -52)),
                                                                {"type": "Text", "text": "", "fontSize": 30,
                                                                 "alignment": MIDDLE_CENTER, "color": "FFFFFF",
                                                                 "raycastTarget": False},
                                                                {"type": "Outline", "effectColor": "000000A0",
                                                                 "effectDistance": [1.5, -1.5]}]}]}


def _detail():
    g = _g()
    expire = {"name": "ExPrice", "active": False, "components": [g.rect(size=(640, 44), pos=(0, 250))],
              "children": [_text("txtExpireTime", "", 28, (640, 44), (0, 0), "C0392B")]}
    content = _scroll("Content", (640, 260), (0, 90), "Body", False)
    content["components"].append({"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": 2,
                                  "content": D + "Content/Viewport/Body", "viewport": D + "Content/Viewport"})
    body = content["children"][0]["children"][0]
    body["components"][0] = g.rect((0, 1), (1, 1), (0, 260), (0, 0), (0.5, 1))
    body["children"] = [dict(_text("txtContent", "", 30, (600, 250), (0, 0), align=UPPER_LEFT, active=False))]
    body["children"][0]["components"][0] = g.rect((0, 0), (1, 1), (-30, -10))
    rewards = _scroll("Rewards", (640, 170), (0, 0), "Cells", False)
    cells = rewards["children"][0]["children"][0]
    cells["components"] = [g.rect(size=(640, 160)),
                           {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": MIDDLE_CENTER,
                            "childControlWidth": False, "childControlHeight": False}]
    cells["children"] = [_cell()]
    rewards["components"].append({"type": "ScrollRect", "horizontal": True, "vertical": False, "movementType": 2,
                                  "content": D + "GroupGift/Rewards/Viewport/Cells",
                                  "viewport": D + "GroupGift/Rewards/Viewport"})
    group = {"name": "GroupGift", "active": False, "components": [g.rect(size=(640, 190), pos=(0, 0))],
             "children": [rewards]}
    claim = g.button("BtnClaim", (300, 100), (0, -220), g.GREEN, "Claim", active=False)
    nomail = _text("txtNoMail", "No mail", 36, (600, 80), (0, 0), align=MIDDLE_CENTER, active=False)
    bg = {"name": "BgMail", "components": [g.rect(size=(660, 560), pos=(0, 20)), g.image("FFFFFF", "60", raycast=False)]}
    comp = {"type": "EmailDetail", "txtExpireTime": D + "ExPrice/txtExpireTime", "objExPrice": D + "ExPrice",
            "txtContent": D + "Content/Viewport/Body/txtContent", "_scroll": D + "Content",
            "objGroupgift": D + "GroupGift", "_scrollReward": D + "GroupGift/Rewards",
            "itemReward": D + "GroupGift/Rewards/Viewport/Cells/Cell", "Parent": D + "GroupGift/Rewards/Viewport/Cells",
            "horizontal": D + "GroupGift/Rewards/Viewport/Cells", "btnClaim": D + "BtnClaim",
            "txtNoMail": D + "txtNoMail", "bgmail": D + "BgMail", "viewport": D + "Content/Viewport",
            }
    return {"name": "Detail", "components": [g.rect(size=(680, 600), pos=(250, -40)), comp],
            "children": [bg, expire, content, group, claim, nomail]}


def mailbox():
    g = _g()
    rows = _scroll("List", (460, 600), (-330, -40), "Content", True)
    rows["components"].append({"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": 2,
                               "content": "Root/List/Viewport/Content", "viewport": "Root/List/Viewport"})
    rows["children"][0]["children"][0]["children"] = [_row()]
    comp = {"type": "MailManage", "_mailDetail": "Root/Detail", "ItemMail": "Root/List/Viewport/Content/ItemMail",
            "_target": "Root/List/Viewport/Content"} | g.popup_fields()
    return g.popup("UIMailbox", comp, [g.panel([rows, _detail()], size=(1200, 720), title="Mailbox")])


OWN = {"UIMail": mailbox}


def templates():
    return {}
