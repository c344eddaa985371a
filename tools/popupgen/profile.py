"""Layouts of the player's dialogs: the settings with their mail tab, the profile with its name and
new-avatar popups, the language picker, the rating request, the social-login reward, the privacy
consent and the quit confirmation, for gen_popups.py."""
from gen_popups import BLUE, GREEN, GREY, RED, TEXT_DARK, rect, stretch, image, label, button, panel, popup, popup_fields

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


def _grid(name, at, cell_name, cell):
    grid = {"name": name, "components": [rect(size=(860, 520), pos=(0, 0)),
                                         {"type": "GridLayoutGroup", "cellSize": [150, 150], "spacing": [24, 24],
                                          "childAlignment": 1}],
            "children": [cell]}
    return grid


def _avatar_cell(at, avatar_type, facebook=False, active=False):
    """A grid cell: the avatar in its frame, the chosen outline and tick, the lock."""
    name = "AvatarFB" if facebook else ("AvatarItem" if avatar_type else "FrameItem")
    c = f"{at}/{name}"
    node = {"name": name, "active": active, "components": [
        rect(size=(150, 150)), image("FFFFFF", "00"), {"type": "Button", "transition": 2, "pressedScale": 0.94},
        {"type": "AvatarItemController", "isFaceBook": facebook, "isAvatarType": avatar_type,
         "imgAvatar": f"{c}/imgAvatar", "imgFrame": f"{c}/imgFrame", "imgSelect": f"{c}/imgSelect",
         "objTick": f"{c}/objTick", "objLock": f"{c}/objLock", "imgLock": f"{c}/objLock/imgLock", "btnSelect": c}],
        "children": [_img("imgSelect", None, (148, 148), (0, 0), color="FFD34D", active=False),
                     _img("imgAvatar", HUD + "avatar", (150, 150), (0, 0)),
                     _img("imgFrame", HUD + "frame", (170, 170), (0, 0)),
                     {"name": "objLock", "active": False, "components": [rect(size=(150, 150))], "children": [
                         _img("Shade", None, (150, 150), (0, 0), color="00000066"),
                         _img("imgLock", "Sprites/MiniHub/lock", (64, 64), (0, 0))]},
                     _img("objTick", "Sprites/Pause/check", (48, 48), (52, -52), active=False)]}
    return node


def _tab_button(name, caption, term, pos):
    text = _term(_text("Text", caption, 36, (260, 80), (0, 0), color="FFFFFF"), term)
    text["components"].append({"type": "TextStyle", "typeText": "ButtonBlue"})
    return _icon_button(name, HUD + "slot_blue", pos, size=(280, 80), children=[text])


def edit_profile():
    A = "Root/tabAvatar"
    F = "Root/tabFrame"
    preview = {"name": "Preview", "components": [rect(size=(200, 200), pos=(-300, 320))], "children": [
        _img("imgAvatar", HUD + "avatar", (150, 150), (0, 0)), _img("imgFrame", HUD + "frame", (170, 170), (0, 0))]}
    name_row = [_text("txtName", "", 44, (460, 70), (110, 370), align=3),
                _term(_small("btnEditName", "Edit name", (20, 280)), "EditProfile/EditName")]
    tabs = [_tab_button("btnAvatar", "Avatar", "EditProfile/Avatar", (-150, 170)),
            _tab_button("btnFrame", "Frame", "EditProfile/Frame", (150, 170))]
    tab_avatar = {"name": "tabAvatar", "components": [rect(size=(1000, 520), pos=(0, -130))],
                  "children": [_grid("avatarParent", A, "AvatarItem", _avatar_cell(f"{A}/avatarParent", True)),
                               _avatar_cell(A, True, facebook=True)]}
    tab_frame = {"name": "tabFrame", "active": False, "components": [rect(size=(1000, 520), pos=(0, -130))],
                 "children": [_grid("frameParent", F, "FrameItem", _avatar_cell(f"{F}/frameParent", False))]}
    ok = _term(button("btnOK", (320, 110), (0, -455), GREEN, "OK", caption_name="txtOK"), "OK")
    bubble = {"name": "objBubbleParent", "components": [stretch()]}
    fields = {"btnOK": "Root/btnOK", "txtOK": "Root/btnOK/txtOK", "btnEditName": "Root/btnEditName",
              "btnAvatar": "Root/btnAvatar", "btnFrame": "Root/btnFrame", "txtName": "Root/txtName",
              "txtAvatar": "Root/btnAvatar/Text", "txtFrame": "Root/btnFrame/Text",
              "imgAvatar": "Root/Preview/imgAvatar", "imgFrame": "Root/Preview/imgFrame",
              "avatarItem": f"{A}/avatarParent/AvatarItem", "frameItem": f"{F}/frameParent/FrameItem",
              "avatarParent": f"{A}/avatarParent", "frameParent": f"{F}/frameParent",
              "objBubbleParent": "Root/objBubbleParent", "tabAvatar": A, "tabFrame": F,
              "sprBtnGreen": "Sprites/Daily/button_green", "sprBtnGrey": "Sprites/Daily/button_grey",
              "sprTab1": HUD + "slot_grey", "sprTab2": HUD + "slot_blue", "avtFB": f"{A}/AvatarFB"}
    comp = {"type": "EditProfileController"} | popup_fields(fields)
    root = _titled(panel([preview] + name_row + tabs + [tab_avatar, tab_frame, ok, bubble], size=(1100, 1040),
                         title="Edit Profile"), "Popup/EditProfileController")
    return popup("UIEditProfile", comp, [root])


def edit_name():
    field = {"name": "ifName", "components": [
        rect(size=(620, 100), pos=(0, 40)), image("FFFFFF"),
        # Longer than the rule on purpose: a name over it gets the length warning instead of a cut.
        {"type": "InputField", "characterLimit": 24, "textComponent": "Root/ifName/Text",
         "placeholder": "Root/ifName/Placeholder"}],
        "children": [_text("Text", "", 40, (580, 90), (0, 0)),
                     _term(_text("Placeholder", "Your name", 40, (580, 90), (0, 0), color="A9ADB8"),
                           "EditProfile/NameHint")]}
    ok = _term(button("btnOK", (320, 110), (0, -150), GREEN, "OK", caption_name="txtOK"), "OK")
    comp = {"type": "EditNameController"} | popup_fields({
        "btnOK": "Root/btnOK", "txtOK": "Root/btnOK/txtOK", "ifName": "Root/ifName",
        "sprBtnGreen": "Sprites/Daily/button_green", "sprBtnGrey": "Sprites/Daily/button_grey"})
    root = _titled(panel([field, ok], size=(900, 520), title="Edit Name"), "Popup/EditNameController")
    return popup("UIEditName", comp, [root])


def new_avatar():
    comp = {"type": "NewAvatarController"} | popup_fields({"imgAvatar": "Root/imgAvatar", "imgFrame": "Root/imgFrame"})
    root = _titled(panel([_img("imgAvatar", HUD + "avatar", (150, 150), (0, 60)),
                          _img("imgFrame", HUD + "frame", (170, 170), (0, 60)),
                          _term(_text("txtContent", "A new avatar is waiting in your profile!", 38, (800, 80),
                                      (0, -100)), "EditProfile/NewAvatar")],
                         size=(900, 560), title="New Avatar"), "Popup/NewAvatarController")
    return popup("UINewAvatar", comp, [root])


def login_fb():
    P = "Root/parentReward"
    cell = {"name": "ItemReward", "active": False,
            "components": [rect(size=(160, 180)),
                           {"type": "ItemReward", "imgBoost": f"{P}/ItemReward/imgBoost",
                            "numberBoost": f"{P}/ItemReward/numberBoost"}],
            "children": [_img("imgBoost", "Sprites/Rewards/icon_reward", (120, 120), (0, 25)),
                         _text("numberBoost", "", 36, (160, 50), (0, -65))]}
    rewards = {"name": "parentReward", "components": [rect(size=(600, 200), pos=(0, -20)),
                                                      {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 4,
                                                       "childControlWidth": False, "childControlHeight": False,
                                                       "childForceExpandWidth": False, "childForceExpandHeight": False}],
               "children": [cell]}
    comp = {"type": "LoginFBController"} | popup_fields({
        "btnLater": "Root/btnLater", "btnLogin": "Root/btnLogin", "itemReward": f"{P}/ItemReward",
        "parentReward": P, "pointMove": "Root/Nurse"})
    root = _titled(panel([_term(_text("txtContent", "Sign in to keep your hospitals safe and get a gift!", 38,
                                      (860, 100), (0, 130)), "LoginFB/Content"),
                          rewards, {"name": "Nurse", "components": [rect(size=(10, 10), pos=(-380, -200))]},
                          _term(button("btnLater", (300, 110), (-180, -200), GREY, "Later", style="ButtonGrey"),
                                "Update/Later"),
                          _term(button("btnLogin", (300, 110), (180, -200), BLUE, "Sign in", style="ButtonBlue"),
                                "Settings/SignIn")],
                         size=(1000, 620), title="Sign In"), "Popup/LoginFBController")
    return popup("UILoginFB", comp, [root])


def privacy():
    comp = {"type": "PrivacyPolicyController"} | popup_fields({"btnAgree": "Root/btnAgree", "btnPolicy": "Root/btnPolicy"})
    comp.pop("btnClose", None)
    root = _titled(panel([_term(_text("txtContent", "We keep your game data to run the hospital and its online "
                                      "features. Read how in our privacy policy.", 36, (820, 200), (0, 70)),
                                "Privacy/Content"),
                          _term(button("btnPolicy", (320, 110), (-180, -170), BLUE, "Privacy", style="ButtonBlue"),
                                "Settings/Privacy"),
                          _term(button("btnAgree", (320, 110), (180, -170), GREEN, "Agree"), "Privacy/Agree")],
                         size=(960, 600), title="Privacy Policy"), "Popup/PrivacyPolicyController")
    root["children"] = [c for c in root["children"] if c["name"] != "BtnClose"]
    return popup("UIPrivacyPolicy", comp, [root])


OWN = {"UIEditProfile": edit_profile, "UIEditName": edit_name, "UINewAvatar": new_avatar, "UILoginFB": login_fb,
       "UIPrivacyPolicy": privacy, "UIInfoUser": about_user, "UIInfoGame": info_game, "UISetting": setting, "UIRate": rate, "UIQuitGame": quit_game, "UILanguage": language}


def templates():
    return {}
