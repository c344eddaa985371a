"""Layouts of the player's dialogs: the settings with their mail tab, the language picker, the rating
request and the quit confirmation, for gen_popups.py."""
from gen_popups import BLUE, GREEN, GREY, RED, TEXT_DARK, rect, image, label, button, panel, popup, popup_fields

PAUSE = "Sprites/Pause/"
HUD = "Sprites/MapHUD/"


def _term(node, term):
    """The node's label follows the language: the caption child of a button, else the node itself."""
    target = node
    if not any(c["type"] == "Text" for c in node["components"]):
        target = next(c for c in node["children"] if any(k["type"] == "Text" for k in c["components"]))
    target["components"].append({"type": "Localize", "term": term})
    return node


def _titled(root, term):
    return _term(root["children"][0]["children"][0], term) and root


def _text(name, content, size, box, pos, color=TEXT_DARK, align=4):
    return {"name": name, "components": [rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size,
                                                                    "alignment": align, "color": color,
                                                                    "raycastTarget": False}]}


def _img(name, sprite, box, pos, color="FFFFFF", active=True, raycast=False):
    node = {"name": name, "components": [rect(size=box, pos=pos), image(color, sprite=sprite, raycast=raycast)]}
    if not active:
        node["active"] = False
    return node


def _dot(name, pos=(50, 50)):
    return {"name": name, "active": False, "components": [rect(size=(30, 30), pos=pos), image(RED, raycast=False)]}


def _icon_button(name, sprite, pos, size=(120, 120), children=()):
    return {"name": name, "components": [rect(size=size, pos=pos), image("FFFFFF", sprite=sprite),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": list(children)}


def _bar(name, pos, fill_path):
    fill = {"name": "Fill", "components": [rect((0, 0), (1, 1), (0, 0), pivot=(0, 0.5)), image(GREEN, raycast=False)]}
    return {"name": name, "components": [rect(size=(420, 36), pos=pos), image("D6D0C0", raycast=False),
                                         {"type": "ProgressBar", "fillRect": fill_path}],
            "children": [fill]}


def _volume_row(kind, y, at):
    icon = f"{kind.lower()}_on"
    row = {"name": f"Row{kind}", "components": [rect(size=(900, 130), pos=(0, y))], "children": [
        _icon_button(f"btn{kind}", PAUSE + icon, (-360, 0)),
        button(f"btn{kind}Decrease", (90, 90), (-220, 0), BLUE, "-", style="ButtonBlue"),
        _bar(f"progress{kind}", (40, 0), f"{at}/Row{kind}/progress{kind}/Fill"),
        button(f"btn{kind}Increase", (90, 90), (300, 0), BLUE, "+", style="ButtonBlue")]}
    return row


def _small(name, caption, pos, color=BLUE, style="ButtonBlue", children=(), active=True):
    node = button(name, (280, 96), pos, color, caption, style=style, active=active)
    node["children"] += list(children)
    return node


def setting():
    T = "Root/objtabSetting"
    M = "Root/objtabMail"
    avatar = {"name": "Avatar", "components": [rect(size=(180, 180), pos=(-360, 215))], "children": [
        _img("imgAvatar", HUD + "avatar", (150, 150), (0, 0)), _img("imgFrame", HUD + "frame", (170, 170), (0, 0)),
        _icon_button("btnEditProfile", HUD + "slot_blue", (110, -70), size=(90, 56),
                     children=[label("Text", "Edit", 24, outline="00000060")])]}
    links = [
        _small("btnNotification", "", (-300, -150), GREY, "ButtonGrey",
               children=[_text("txtNotification", "", 30, (260, 90), (0, 0), color="FFFFFF")]),
        _term(_small("btnLanguage", "Language", (0, -150)), "Settings/Language"),
        _term(_small("btnContact", "Support", (300, -150), children=[_dot("objMessage", (130, 40))]), "Settings/Support"),
        _term(_small("btnPolicy", "Privacy", (-300, -260)), "Settings/Privacy"),
        _term(_small("btnTermsOfUse", "Terms", (0, -260)), "Settings/Terms"),
        _term(_small("btnInfor", "About", (300, -260)), "Settings/About"),
    ]
    social = [_term(button("btnFB", (380, 96), (60, 215), BLUE, "Sign in", style="ButtonBlue"), "Settings/SignIn"),
              _term(button("btnLogOutFB", (380, 96), (60, 215), RED, "Sign out", style="ButtonRed", active=False),
                    "Settings/SignOut")]
    tab_setting = {"name": "objtabSetting", "components": [rect(size=(1100, 700), pos=(0, -90))],
                   "children": [avatar] + social + [_volume_row("Music", 70, T), _volume_row("Sound", -40, T)] + links
                   + [_text("txtVersion", "", 26, (500, 40), (-250, -335), color="6A7388"),
                      _text("txtUserID", "", 26, (500, 40), (250, -335), color="6A7388")]}
    row = {"name": "ItemMail", "active": False, "components": [
        rect(size=(1000, 110)), image("FFFFFF"), {"type": "LayoutElement", "preferredHeight": 110}],
        "children": [_img("objSelect", None, (1000, 110), (0, 0), color="FFD34D60", active=False),
                     _text("txtSender", "", 28, (300, 40), (-330, 25), align=3),
                     _text("txtTime", "", 24, (300, 40), (330, 25), color="6A7388", align=5),
                     _text("txtTitle", "", 30, (960, 44), (0, -22), align=3)]}
    target = {"name": "List", "components": [rect(size=(1000, 640), pos=(0, 0)),
                                             {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": 1,
                                              "childControlWidth": False, "childControlHeight": False,
                                              "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    tab_mail = {"name": "objtabMail", "active": False, "components": [rect(size=(1100, 700), pos=(0, -90))],
                "children": [target, row]}
    no_mail = {"name": "objTabNoEmail", "active": False, "components": [rect(size=(1100, 700), pos=(0, -90))],
               "children": [_term(_text("txtNoMail", "No mail yet", 44, (900, 120), (0, 40)), "Social/no_message")]}
    tabs = [_icon_button("btnTabSetting", HUD + "slot_blue", (-150, 300), size=(280, 80),
                         children=[_term(label("Text", "Settings", 34, outline="00000060"), "Settings/Tab_Setting")]),
            _icon_button("btnTabMail", HUD + "slot_grey", (150, 300), size=(280, 80),
                         children=[_term(label("Text", "Mail", 34, outline="00000060"), "Settings/Tab_Mail"),
                                   _dot("iconNoticeEmail", (125, 25))])]
    fields = {"btnMusic": f"{T}/RowMusic/btnMusic", "btnMusicIncrease": f"{T}/RowMusic/btnMusicIncrease",
              "btnMusicDecrease": f"{T}/RowMusic/btnMusicDecrease", "progressMusic": f"{T}/RowMusic/progressMusic",
              "iconMusic": f"{T}/RowMusic/btnMusic",
              "btnSound": f"{T}/RowSound/btnSound", "btnSoundIncrease": f"{T}/RowSound/btnSoundIncrease",
              "btnSoundDecrease": f"{T}/RowSound/btnSoundDecrease", "progressSound": f"{T}/RowSound/progressSound",
              "iconSound": f"{T}/RowSound/btnSound",
              "sprMusicOn": PAUSE + "music_on", "sprMusicOff": PAUSE + "music_off",
              "sprSoundOn": PAUSE + "sound_on", "sprSoundOff": PAUSE + "sound_off",
              "sprTabOn": HUD + "slot_blue", "sprTabOff": HUD + "slot_grey",
              "btnFB": f"{T}/btnFB", "btnLogOutFB": f"{T}/btnLogOutFB", "btnEditProfile": f"{T}/Avatar/btnEditProfile",
              "imgAvatar": f"{T}/Avatar/imgAvatar", "imgFrame": f"{T}/Avatar/imgFrame",
              "btnNotification": f"{T}/btnNotification", "txtNotification": f"{T}/btnNotification/txtNotification",
              "btnLanguage": f"{T}/btnLanguage", "btnContact": f"{T}/btnContact",
              "objMessage": f"{T}/btnContact/objMessage", "btnPolicy": f"{T}/btnPolicy",
              "btnTermsOfUse": f"{T}/btnTermsOfUse", "btnInfor": f"{T}/btnInfor",
              "txtVersion": f"{T}/txtVersion", "txtUserID": f"{T}/txtUserID",
              "btnTabSetting": "Root/btnTabSetting", "btnTabMail": "Root/btnTabMail",
              "iconTabSetting": "Root/btnTabSetting", "iconTabNotice": "Root/btnTabMail",
              "iconNoticeEmail": "Root/btnTabMail/iconNoticeEmail",
              "objtabSetting": T, "objtabMail": M, "objTabNoEmail": "Root/objTabNoEmail",
              "ItemMail": f"{M}/ItemMail", "_target": f"{M}/List"}
    comp = {"type": "SettingController"} | popup_fields(fields)
    root = _titled(panel(tabs + [tab_setting, tab_mail, no_mail], size=(1240, 960), title="Settings"),
                   "Popup/SettingController")
    return popup("UISetting", comp, [root])


def rate():
    R = "Root/objRewardRate"
    S = "Root/objRate"
    reward = {"name": "objRewardRate", "active": False, "components": [rect(size=(1000, 600))], "children": [
        _term(_text("txtIntro", "Enjoying the hospital? Take a gift from us!", 40, (900, 80), (0, 170)), "Settings/RateGift"),
        _img("IconReward1", "Sprites/Rewards/icon_reward", (140, 140), (-160, 30)),
        _img("IconReward2", "Sprites/Rewards/icon_reward", (140, 140), (160, 30)),
        _text("txtReward1", "", 40, (240, 60), (-160, -70)),
        _text("txtReward2", "", 40, (240, 60), (160, -70)),
        _term(button("btnClaim", (340, 110), (0, -200), GREEN, "Claim"), "Settings/Claim")]}
    rate_panel = {"name": "objRate", "active": False, "components": [rect(size=(1000, 600))], "children": [
        _text("txtRate1", "", 40, (900, 80), (0, 130)),
        _text("txtRate2", "", 34, (900, 120), (0, 20)),
        _term(button("btnLater", (320, 110), (-190, -200), GREY, "Later", style="ButtonGrey"), "Update/Later"),
        _term(button("btnYes", (320, 110), (190, -200), GREEN, "Rate"), "Settings/Rate")]}
    fields = {"btnLater": f"{S}/btnLater", "btnYes": f"{S}/btnYes", "btnClaim": f"{R}/btnClaim",
              "objRate": S, "objRewardRate": R, "txtReward1": f"{R}/txtReward1", "txtReward2": f"{R}/txtReward2",
              "txtRate1": f"{S}/txtRate1", "txtRate2": f"{S}/txtRate2", "IconReward1": f"{R}/IconReward1",
              "IconReward2": f"{R}/IconReward2"}
    comp = {"type": "RateController"} | popup_fields(fields)
    root = _titled(panel([reward, rate_panel], size=(1100, 680), title="Rate us"), "Popup/RateController")
    return popup("UIRate", comp, [root])


def quit_game():
    comp = {"type": "QuitGameController"} | popup_fields({"btnCancel": "Root/BtnCancel", "btnQuit": "Root/BtnQuit"})
    root = _titled(panel([_term(_text("txtContent", "Leave the hospital for now?", 44, (800, 160), (0, 60)),
                                "Settings/QuitAsk"),
                          _term(button("BtnCancel", (320, 110), (-180, -160), GREEN, "Cancel"), "Settings/Cancel"),
                          _term(button("BtnQuit", (320, 110), (180, -160), RED, "Quit", style="ButtonRed"),
                                "Settings/Quit")],
                         size=(900, 540), title="Quit game"), "Popup/QuitGameController")
    return popup("UIQuitGame", comp, [root])


def language():
    P = "Root/List"
    cell = {"name": "LanguageItem", "active": False, "components": [
        rect(size=(700, 100)), image("FFFFFF"), {"type": "Button", "transition": 2, "pressedScale": 0.96},
        {"type": "LanguageItemController", "btnSelect": f"{P}/LanguageItem", "txtLanguage": f"{P}/LanguageItem/txtLanguage",
         "objTick": f"{P}/LanguageItem/objTick"}],
        "children": [_text("txtLanguage", "", 40, (560, 80), (-40, 0), align=3),
                     _img("objTick", "Sprites/Pause/check", (56, 56), (300, 0), active=False)]}
    grid = {"name": "List", "components": [rect(size=(760, 460), pos=(0, 30)),
                                           {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": 1,
                                            "childControlWidth": False, "childControlHeight": False,
                                            "childForceExpandWidth": False, "childForceExpandHeight": False}],
            "children": [cell]}
    comp = {"type": "LanguageController"} | popup_fields({"languageItem": f"{P}/LanguageItem", "languageParent": P,
                                                          "btnOK": "Root/BtnOK"})
    root = _titled(panel([grid, _term(button("BtnOK", (320, 110), (0, -290), GREEN, "OK"), "OK")], size=(900, 760),
                         title="Language"), "Popup/LanguageController")
    return popup("UILanguage", comp, [root])


def about_user():
    comp = {"type": "AboutUser"} | popup_fields({"btnDelete": "Root/BtnDelete", "btnPolicy": "Root/BtnPolicy",
                                                 "txtUserID": "Root/txtUserID", "txtVersion": "Root/txtVersion"})
    root = _titled(panel([_text("txtUserID", "", 40, (800, 60), (0, 120)),
                          _text("txtVersion", "", 34, (800, 60), (0, 50), color="6A7388"),
                          _term(button("BtnPolicy", (320, 110), (-180, -150), BLUE, "Privacy", style="ButtonBlue"),
                                "Settings/Privacy"),
                          _term(button("BtnDelete", (320, 110), (180, -150), RED, "Delete account", style="ButtonRed"),
                                "Settings/DeleteAccount")],
                         size=(900, 560), title="About"), "Settings/About")
    return popup("UIInfoUser", comp, [root])


def info_game():
    comp = {"type": "InfoGame"} | popup_fields({"btnPolicy": "Root/BtnPolicy", "btnTerms": "Root/BtnTerms"})
    root = _titled(panel([_term(_text("txtContent", "Thank you for running the hospital with us!", 40, (800, 120),
                                      (0, 80)), "Settings/InfoThanks"),
                          _term(button("BtnPolicy", (320, 110), (-180, -150), BLUE, "Privacy", style="ButtonBlue"),
                                "Settings/Privacy"),
                          _term(button("BtnTerms", (320, 110), (180, -150), BLUE, "Terms", style="ButtonBlue"),
                                "Settings/Terms")],
                         size=(900, 560), title="About"), "Settings/About")
    return popup("UIInfoGame", comp, [root])


OWN = {"UIInfoUser": about_user, "UIInfoGame": info_game, "UISetting": setting, "UIRate": rate, "UIQuitGame": quit_game, "UILanguage": language}


def templates():
    return {}
