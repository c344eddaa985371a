"""Layouts of the team screens for gen_popups.py (through social.py): the hub's create, join, my-team
and ratings panels, the team and member rows, the edit form with its area chooser, the logo chooser,
the search popup, another team's page, the team information popup, the two confirmation dialogs and a
member's profile. Field paths are the template's own (template roots resolve them). Art from
tools/art/social.py."""
import importlib

ART = "Sprites/Social/"
UPPER_LEFT, MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT = 0, 3, 4, 5
PRICE = 100   # GemCreateTeam of tools/datagen's "Social_config": the create button's label


def _g():
    return importlib.import_module("gen_popups")


def _s():
    return importlib.import_module("social")


def text(name, content, size, box, pos=(0, 0), color="35405A", align=MIDDLE_CENTER, active=True):
    return _s()._text(name, content, size, box, pos, color=color, align=align, active=active)


def image(name, size, pos, sprite=None, color="FFFFFF", children=(), active=True, raycast=False, extra=()):
    return _s()._image(name, size, pos, sprite=sprite, color=color, children=children, active=active,
                       raycast=raycast, extra=extra)


def button(name, size, pos, sprite, caption, style="ButtonGreen", caption_name="Text", active=True, size_text=32):
    return _s()._button(name, size, pos, sprite, caption, style, caption_name=caption_name, active=active,
                        size_text=size_text)


def styled(name, content, size, box, pos=(0, 0), style="ButtonBlue"):
    g = _g()
    return {"name": name, "components": [g.rect(size=box, pos=pos)] + g.text(content, size, "FFFFFF", "00000060",
                                                                             style)[1:]}


def field(name, P, box, pos, limit, placeholder):
    """An input field with its text and placeholder; P is the field's own path with a trailing slash."""
    g = _g()
    shown = text("Text", "", 32, (box[0] - 40, box[1]), align=MIDDLE_LEFT)
    hint = text("Placeholder", placeholder, 30, (box[0] - 40, box[1]), color="A0A8B8", align=MIDDLE_LEFT)
    return {"name": name, "components": [
        g.rect(size=box, pos=pos), g.image("FFFFFF", sprite=ART + "field", raycast=True),
        {"type": "InputField", "characterLimit": limit, "textComponent": P + "Text", "placeholder": P + "Placeholder"}],
        "children": [shown, hint]}


def dot_row(name, P, pos, width=400):
    """A caption, dot leader and value line; P is the row's path with a trailing slash. The caption
    stands at the left edge, the value at the right one, and the dots fill the gap between."""
    g = _g()

    def label(n, content, color, anchor, align, extra=None):
        comp = {"type": "Text", "text": content, "fontSize": 28, "alignment": align, "color": color,
                "raycastTarget": False, "wrap": False, "supportRichText": False} | (extra or {})
        return {"name": n, "components": [g.rect(anchor, anchor, (150, 44), (0, 0), anchor), comp]}
    node = {"name": name, "components": [g.rect(size=(width, 44), pos=pos)], "children": [
        label("Begin", "", "6A7388", (0, 0.5), MIDDLE_LEFT),
        label("Dot", "", "9AA6B8", (0, 0.5), MIDDLE_LEFT),
        label("End", "", "35405A", (1, 0.5), MIDDLE_RIGHT)]}
    return node, {name + "Begin": P + "Begin", name + "Dot": P + "Dot", name + "End": P + "End"}


def scroll(name, box, pos, P, row, spacing=8, extra_children=()):
    """A vertical list: Viewport/Content holds the row template first (inactive) and the rows after."""
    g = _g()
    content = {"name": "Content", "components": [
        g.rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
        {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": 1, "childControlWidth": False,
         "childControlHeight": False, "padding": [6, 6, 6, 6]},
        {"type": "ContentSizeFitter", "verticalFit": 2}], "children": [row]}
    viewport = {"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [content]}
    return {"name": name, "components": [
        g.rect(size=box, pos=pos), g.image("EEF2F8", raycast=True),
        {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": 2,
         "content": P + "Viewport/Content", "viewport": P + "Viewport"}],
        "children": [viewport] + list(extra_children)}


# --- rows ---

def team_row(P, join=True, width=1180, name="ItemTeam", active=False):
    """A team's row: place (medal or number), logo, name, members, points, details and join."""
    g = _g()
    x0 = -width / 2
    children = [
        image("imgRank", (80, 80), (x0 + 60, 0), sprite="Social/Ratings/1"),
        text("txtRank", "4", 40, (90, 60), (x0 + 60, 0), color="3760B5"),
        image("TeamLogo", (90, 90), (x0 + 165, 0), sprite="Social/Avatar/Ui_social_avt_1"),
        text("txtNameTeam", "", 34, (380, 50), (x0 + 420, 16), align=MIDDLE_LEFT),
        text("txtMember", "", 26, (200, 36), (x0 + 330, -26), color="6A7388", align=MIDDLE_LEFT),
        text("txtPoint", "", 30, (160, 50), (x0 + 700, 0), color="B07A12"),
        button("BtnDetail", (150, 76), (width / 2 - (250 if join else 90), 0), ART + "btn_blue", "Details",
               "ButtonBlue", size_text=26)]
    comp = {"type": "SocialItemTeam", "TeamLogo": P + "TeamLogo", "imgRank": P + "imgRank", "txtRank": P + "txtRank",
            "txtNameTeam": P + "txtNameTeam", "txtMember": P + "txtMember", "txtPoint": P + "txtPoint",
            "btnDetail": P + "BtnDetail"}
    if join:
        children.append(button("BtnJoin", (150, 76), (width / 2 - 90, 0), ART + "btn_green", "Join", size_text=28))
        comp["btnJoin"] = P + "BtnJoin"
    node = {"name": name, "components": [g.rect(size=(width, 110)), g.image("FFFFFF", sprite=ART + "row_team"), comp],
            "children": children}
    if not active:
        node["active"] = False
    return node


def member_row(P, width=780, menu=True, name="ItemMember", active=False):
    """A member's row: place, avatar and frame, name, level points, the leader's crown, and the owner's
    menu (profile, hand over, remove) over its right part."""
    g = _g()
    x0 = -width / 2
    frame = image("imgFrame", (96, 96), (0, 0))
    children = [
        text("txtRank", "", 36, (70, 60), (x0 + 45, 0), color="3760B5"),
        image("imgAvatar", (86, 86), (x0 + 135, 0), children=[frame]),
        text("txtName", "", 32, (320, 50), (x0 + 360, 14), align=MIDDLE_LEFT),
        text("txtPoint", "", 26, (320, 36), (x0 + 360, -26), color="6A7388", align=MIDDLE_LEFT),
        image("objLeader", (64, 45), (x0 + 135, 46), sprite=ART + "leader", active=False)]
    comp = {"type": "ItemMember", "txtName": P + "txtName", "txtPoint": P + "txtPoint", "txtRank": P + "txtRank",
            "imgAvatar": P + "imgAvatar", "imgFrame": P + "imgAvatar/imgFrame", "ImgBG": P[:-1],
            "sprBGYou": ART + "row_you", "objLeader": P + "objLeader", "btnDetails": P[:-1]}
    if menu:
        M = P + "Menu/"
        items = [button("BtnDetails", (130, 70), (-150, 0), ART + "btn_blue", "Profile", "ButtonBlue", size_text=24),
                 button("BtnHandOver", (130, 70), (-10, 0), ART + "btn_green", "Leader", size_text=24),
                 button("BtnRemove", (130, 70), (130, 0), ART + "btn_grey", "Remove", "ButtonGrey", size_text=24)]
        box = {"name": "Menu", "active": False, "components": [
            g.rect(size=(440, 96), pos=(width / 2 - 230, 0)), g.image("DDE6F5", raycast=True),
            {"type": "Button", "transition": 0},
            {"type": "MemberManager", "btnDetails": M + "BtnDetails", "btnHandOver": M + "BtnHandOver",
             "btnRemove": M + "BtnRemove", "btnArea": M[:-1]}], "children": items}
        children.append(box)
        comp["memberManager"] = M[:-1]
    node = {"name": name, "components": [g.rect(size=(width, 110)), g.image("FFFFFF", sprite=ART + "row_member"),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.98}, comp],
            "children": children}
    if not active:
        node["active"] = False
    return node


# --- the hub's panels ---

def stepper(name, P, pos, caption, value):
    return {"name": name, "components": [_g().rect(size=(460, 90), pos=pos)], "children": [
        text("Caption", caption, 28, (460, 36), (0, 56), color="6A7388"),
        button("BtnPrev", (80, 80), (-180, 0), ART + "btn_blue", "<", "ButtonBlue", size_text=40),
        text("Value", value, 36, (280, 70)),
        button("BtnNext", (80, 80), (180, 0), ART + "btn_blue", ">", "ButtonBlue", size_text=40)]}


def form_fields(P, save_name, save_caption):
    """The fields the create panel and the edit form share, under P."""
    children = [
        text("textTeam", "Team name", 30, (600, 40), (-300, 270), color="6A7388", align=MIDDLE_LEFT),
        field("InputName", P + "InputName/", (600, 90), (-300, 210), 12, "3 to 12 characters"),
        text("textSolgan", "Description", 30, (600, 40), (-300, 130), color="6A7388", align=MIDDLE_LEFT),
        field("InputDes", P + "InputDes/", (600, 220), (-300, 0), 80, "Tell players about your team"),
        stepper("Type", P + "Type/", (330, 200), "Team type", "Open"),
        stepper("Level", P + "Level/", (330, 60), "Required level", "26"),
        image("iconLogo", (150, 150), (240, -110), sprite="Social/Avatar/Ui_social_avt_1"),
        button("BtnChangeLogo", (200, 76), (420, -110), ART + "btn_blue", "Logo", "ButtonBlue", size_text=28)]
    fields = {"_txtTeamName": P + "InputName", "_txtDes": P + "InputDes", "txtTeamName": P + "InputName/Text",
              "txtDes": P + "InputDes/Text", "txtTeamType": P + "Type/Value", "txtLevelTeam": P + "Level/Value",
              "btnNextType": P + "Type/BtnNext", "btnPrevType": P + "Type/BtnPrev", "btnNextLevel": P + "Level/BtnNext",
              "btnPrevLevel": P + "Level/BtnPrev", "btnChangeLogo": P + "BtnChangeLogo", "iconLogo": P + "iconLogo"}
    return children, fields


def create_panel(C):
    g = _g()
    P = C + "CreateTeam/"
    children, fields = form_fields(P, "BtnCreate", "Create")
    create = button("BtnCreate", (360, 110), (0, -290), ART + "btn_green", "Create", caption_name="txtCreat")
    create["children"][0]["components"][0] = g.rect(size=(180, 90), pos=(-70, 0))
    create["children"] += [image("Gem", (56, 56), (55, 0), sprite="Sprites/Topbar/gem"),
                           styled("txtNumGem", str(PRICE), 36, (100, 80), (120, 0), "ButtonGreen")]
    comp = {"type": "CreateTeamController", "textTeam": P + "textTeam", "textSolgan": P + "textSolgan",
            "btnCreate": P + "BtnCreate", "txtCreat": P + "BtnCreate/txtCreat", "txtNumGem": P + "BtnCreate/txtNumGem",
            "sprActive": ART + "btn_green", "sprDeActive": ART + "btn_grey"} | fields
    return {"name": "CreateTeam", "active": False, "components": [g.rect(size=(1280, 780)), comp],
            "children": children + [create]}


def join_panel(C):
    g = _g()
    P = C + "JoinTeam/"
    L = P + "List/Viewport/Content/"
    no = text("NoResults", "No team found", 40, (800, 80), (0, -40), color="6A7388", active=False)
    comp = {"type": "JoinTeamController", "btnSearch": P + "BtnSearch", "txtNames": P + "txtNames",
            "itemTeam": L + "ItemTeam", "_target": L[:-1], "objNoResults": P + "NoResults"}
    return {"name": "JoinTeam", "active": False, "components": [g.rect(size=(1280, 780)), comp], "children": [
        text("txtNames", "Teams for you", 36, (700, 60), (-260, 340), align=MIDDLE_LEFT),
        button("BtnSearch", (260, 86), (500, 340), ART + "btn_blue", "Search", "ButtonBlue"),
        scroll("List", (1230, 660), (0, -45), P + "List/", team_row(L + "ItemTeam/")), no]}


def team_info(P, rows_y=120, with_description=True):
    """Logo, name, members and the three label rows, under P; returns (children, fields)."""
    children = [image("imgLogo", (150, 150), (0, rows_y + 190), sprite="Social/Avatar/Ui_social_avt_1"),
                text("nameTeam", "", 40, (460, 56), (0, rows_y + 80)),
                text("txtMember", "", 28, (460, 40), (0, rows_y + 36), color="6A7388")]
    fields = {"imgLogo": P + "imgLogo", "nameTeam": P + "nameTeam", "txtMember": P + "txtMember"}
    for i, name in enumerate(["txtArea", "txtType", "txtLevel"]):
        node, paths = dot_row(name, P + name + "/", (0, rows_y - 20 - 50 * i))
        children.append(node)
        fields |= paths
    if with_description:
        children.append(text("txtDecription", "", 28, (460, 120), (0, rows_y - 230), color="6A7388"))
        fields["txtDecription"] = P + "txtDecription"
    return children, fields


def my_team_panel(C):
    g = _g()
    P = C + "MyTeam/"
    L = P + "List/Viewport/Content/"
    info, fields = team_info(P + "Info/")
    info.append(button("BtnMenu", (240, 80), (0, -300), ART + "btn_blue", "Team info", "ButtonBlue", size_text=28))
    panel_info = {"name": "Info", "components": [g.rect(size=(480, 780), pos=(-395, 0)), g.image("F4F7FC")],
                  "children": info}
    pinned = member_row(P + "Me/", menu=False, name="Me", active=False)
    pinned["components"][0] = g.rect(size=(780, 110), pos=(245, -330))
    comp = {"type": "MyTeamController", "member": L + "ItemMember", "parent": L[:-1], "viewPort": P + "List/Viewport",
            "memberMe": P + "Me", "btnMenu": P + "Info/BtnMenu"} | fields
    return {"name": "MyTeam", "active": False, "components": [g.rect(size=(1280, 780)), comp], "children": [
        panel_info, scroll("List", (800, 640), (245, 60), P + "List/", member_row(L + "ItemMember/")), pinned]}


def ratings_panel(C):
    g = _g()
    P = C + "Ratings/"
    comp = {"type": "RatingsController",
            "sprBtn": [ART + "tab_selected", ART + "tab_selected", ART + "tab_normal", ART + "tab_normal",
                       ART + "btn_green", ART + "btn_grey"],
            "itemTeam": P + "Teams/Global/List/Viewport/Content/ItemTeam",
            "itemMember": P + "Players/Global/List/Viewport/Content/ItemMember"}
    tabs = [button("BtnTopTeam", (300, 90), (-160, 355), ART + "tab_selected", "Teams", "TextBlue",
                   caption_name="txtTopTeam"),
            button("BtnTopPlayers", (300, 90), (160, 355), ART + "tab_normal", "Players", "ButtonBlue",
                   caption_name="txtTopPlayers")]
    comp |= {"btnTopTeam": P + "BtnTopTeam", "btnTopPlayers": P + "BtnTopPlayers",
             "txtTopTeam": P + "BtnTopTeam/txtTopTeam", "txtTopPlayers": P + "BtnTopPlayers/txtTopPlayers"}
    groups = []
    for group, key, teams in [("Teams", "Team", True), ("Players", "Players", False)]:
        G = P + group + "/"
        kids = []
        sub = [("Global", "Global", "World"), ("Country", "Country", "")]
        for i, (which, k, caption) in enumerate(sub):
            label_field = {"Team": {"Global": "txtGlobalTopTeamTextStyle", "Country": "txtCountryTopTeamTextStyle"},
                           "Players": {"Global": "txtGlobaTopPlayersTextStyle",
                                       "Country": "txtCountryTopPlayersTextStyle"}}[key][which]
            b = button("Btn" + which, (300, 76), (-160 + 320 * i, 270), ART + ("btn_green" if i == 0 else "btn_grey"),
                       caption, "ButtonGreen" if i == 0 else "ButtonGrey", caption_name="Label", size_text=28)
            kids.append(b)
            comp["btnTop" + which + key] = G + "Btn" + which
            comp[label_field] = G + "Btn" + which + "/Label"
            if which == "Country":
                comp["txtCountryTop" + ("Team" if teams else "Players")] = G + "Btn" + which + "/Label"
            W = G + which + "/"
            L = W + "List/Viewport/Content/"
            row = team_row(L + "ItemTeam/", join=False) if teams else member_row(L + "ItemMember/", 1180, menu=False)
            pin_name = "Pinned"
            pin = (team_row(W + pin_name + "/", join=False, name=pin_name, active=False) if teams
                   else member_row(W + pin_name + "/", 1180, menu=False, name=pin_name, active=False))
            pin["components"][0] = g.rect(size=(1180, 110), pos=(0, -280))
            panel = {"name": which, "active": i == 0, "components": [g.rect(size=(1280, 700), pos=(0, -40))],
                     "children": [scroll("List", (1230, 460), (0, 30), W + "List/", row), pin]}
            kids.append(panel)
            comp["objTop" + which + key] = W[:-1]
            comp["parentTop" + which + key] = L[:-1]
            vp = {"Team": {"Global": "viewportTeamGlobal", "Country": "viewportTeamCountry"},
                  "Players": {"Global": "viewportPlayerGlobal", "Country": "viewportPlayerCountry"}}[key][which]
            comp[vp] = W + "List/Viewport"
            pin_field = {"Team": {"Global": "itemMyTeamGlobal", "Country": "itemMyTeamCountry"},
                         "Players": {"Global": "itemMeGlobal", "Country": "itemMeCountry"}}[key][which]
            comp[pin_field] = W + pin_name
        groups.append({"name": group, "active": teams, "components": [g.rect(size=(1280, 780))], "children": kids})
        comp["Group" + ("Team" if teams else "Players")] = G[:-1]
    return {"name": "Ratings", "active": False, "components": [g.rect(size=(1280, 780)), comp],
            "children": groups + tabs}


def hub_panels(C):
    return [create_panel(C), join_panel(C), my_team_panel(C), ratings_panel(C)]


# --- popups ---

def edit_team():
    g = _g()
    P = "Root/Form/"
    children, fields = form_fields(P, "BtnSave", "Save")
    save = button("BtnSave", (320, 100), (0, -290), ART + "btn_green", "Save")
    form = {"name": "Form", "components": [g.rect(size=(1280, 700), pos=(0, -40))], "children": children + [save]}
    A = "Root/ChooseArea/"
    areas = [button("Area%d" % i, (260, 76), (-280 + 280 * ((i - 1) % 3), 120 - 100 * ((i - 1) // 3)), ART + "btn_blue",
                    name, "ButtonBlue", size_text=26)
             for i, name in enumerate(["Asia", "North America", "South America", "Europe", "Oceania", "Africa",
                                       "Antarctica"], start=1)]
    for i, a in enumerate(areas, start=1):
        a["components"].append({"type": "ItemArea", "id": i, "btnChooseArea": A + "Area%d" % i})
    area = {"name": "ChooseArea", "active": False, "components": [
        g.rect(size=(960, 520)), g.image("F4F7FC", raycast=True),
        {"type": "ChooseAreaController", "btnClose": A + "BtnCloseArea"}],
        "children": areas + [button("BtnCloseArea", (220, 80), (0, -200), ART + "btn_grey", "Close", "ButtonGrey")]}
    root = g.panel([form, area], size=(1400, 880), title="Edit team")
    comp = {"type": "EditController", "txtTeam": P + "textTeam", "txtSolgan": P + "textSolgan",
            "btnSave": P + "BtnSave"} | fields
    return g.popup("UIEditTeam", comp | g.popup_fields(), [root])


def choose_logo():
    g = _g()
    G = "Root/Grid/"
    cell = {"name": "ItemLogo", "active": False, "components": [
        g.rect(size=(100, 100)), g.image("FFFFFF", "00", raycast=True), {"type": "Button", "transition": 2,
                                                                        "pressedScale": 0.9},
        {"type": "ItemLogo", "btnChooseLogo": G + "ItemLogo", "iconLogo": G + "ItemLogo/Icon"}],
        "children": [image("Icon", (100, 100), (0, 0), sprite="Social/Avatar/Ui_social_avt_1")]}
    grid = {"name": "Grid", "components": [
        g.rect(size=(1160, 600), pos=(0, -40)),
        {"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [14, 14], "constraint": 1,
         "constraintCount": 10, "childAlignment": MIDDLE_CENTER}], "children": [cell]}
    root = g.panel([grid], size=(1240, 800), title="Choose a logo")
    comp = {"type": "ChooseLogoController", "CountLogo": 50, "parentLogo": "Root/Grid", "_itemLogo": G + "ItemLogo"}
    return g.popup("UIChooseLogo", comp | g.popup_fields(), [root])


def find_team():
    g = _g()
    L = "Root/List/Viewport/Content/"
    root = g.panel([
        text("txtNames", "Team name", 30, (500, 40), (-330, 290), color="6A7388", align=MIDDLE_LEFT),
        field("InputName", "Root/InputName/", (560, 90), (-300, 230), 12, "Search by name"),
        button("BtnSearch", (220, 86), (140, 230), ART + "btn_blue", "Search", "ButtonBlue"),
        button("BtnReset", (220, 86), (380, 230), ART + "btn_grey", "Reset", "ButtonGrey"),
        scroll("List", (1230, 520), (0, -90), "Root/List/", team_row(L + "ItemTeam/")),
        text("NoResults", "No team found", 40, (800, 80), (0, -90), color="6A7388", active=False)],
        size=(1300, 880), title="Find a team")
    comp = {"type": "FindTeamController", "btnSearch": "Root/BtnSearch", "btnResetDefaultTeam": "Root/BtnReset",
            "_txtTeamName": "Root/InputName", "txtTeamName": "Root/InputName/Text", "txtNames": "Root/txtNames",
            "itemTeam": L + "ItemTeam", "_target": L[:-1], "objNoResults": "Root/NoResults"}
    return g.popup("UIFindTeam", comp | g.popup_fields(), [root])


def about_team():
    g = _g()
    L = "Root/List/Viewport/Content/"
    info, fields = team_info("Root/Info/")
    info += [button("BtnInfoPoint", (44, 44), (220, 100), ART + "btn_blue", "?", "ButtonBlue", size_text=26),
             {"name": "PointAt", "components": [g.rect(size=(10, 10), pos=(220, 74))]},
             button("BtnEdit", (200, 76), (-115, -320), ART + "btn_blue", "Edit", "ButtonBlue", size_text=28,
                    active=False),
             button("BtnJoin", (200, 76), (115, -320), ART + "btn_green", "Join", size_text=28)]
    panel = {"name": "Info", "components": [g.rect(size=(480, 780), pos=(-395, -40)), g.image("F4F7FC")],
             "children": info}
    root = g.panel([panel, scroll("List", (800, 740), (245, -40), "Root/List/", member_row(L + "ItemMember/"))],
                   size=(1320, 900), title="Team")
    comp = {"type": "AboutTeamController", "inMain": False, "member": L + "ItemMember", "parent": L[:-1],
            "transPoint": "Root/Info/PointAt", "btnEdit": "Root/Info/BtnEdit", "btnJoin": "Root/Info/BtnJoin",
            "btnInfoPoint": "Root/Info/BtnInfoPoint"} | {k: v.replace("Root/Info/", "Root/Info/") for k, v in
                                                          fields.items()}
    return g.popup("AboutTeam", comp | g.popup_fields(), [root])


def info_my_team():
    g = _g()
    info, fields = team_info("Root/Info/", rows_y=100)
    info += [button("BtnEdit", (220, 80), (-125, -290), ART + "btn_blue", "Edit", "ButtonBlue", active=False),
             button("BtnLeave", (220, 80), (125, -290), ART + "btn_grey", "Leave", "ButtonGrey")]
    panel = {"name": "Info", "components": [g.rect(size=(560, 700), pos=(0, -50))], "children": info}
    root = g.panel([panel], size=(640, 880), title="Team info")
    comp = {"type": "InfoMyTeam", "btnEdit": "Root/Info/BtnEdit", "btnLeave": "Root/Info/BtnLeave"} | fields
    return g.popup("infoMyteam", comp | g.popup_fields(), [root])


def notice(name, hand_over):
    g = _g()
    msg = text("txtContent", "", 36, (760, 180), (0, 20 if not hand_over else 90))
    children = [msg,
                button("BtnCancel", (260, 96), (-150, -150) if not hand_over else (0, -160), ART + "btn_green",
                       "Confirm" if hand_over else "Yes"),
                button("BtnNo", (260, 96), (150, -150), ART + "btn_grey", "No", "ButtonGrey")]
    comp = {"type": "NoticeSocial", "txtContent": "Root/txtContent", "btnCancel": "Root/BtnCancel", "btnNo": "Root/BtnNo"}
    if hand_over:
        children.append(field("EnterYes", "Root/EnterYes/", (460, 90), (0, -30), 12, "Type Yes"))
        comp |= {"enterYes": "Root/EnterYes", "txtEnterYes": "Root/EnterYes/Text"}
    root = g.panel(children, size=(900, 560), title="Hand over" if hand_over else "Team")
    return g.popup(name, comp | g.popup_fields(), [root])


def member_about():
    g = _g()
    P = "Root/Profile/"
    lines = []
    fields = {}
    for i, (name, caption) in enumerate([("txtPoint", "Points"), ("txtTeamPoint", "Team points"),
                                         ("txtMainLevelPoint", "Levels"), ("txtEnlessPoint", "Endless levels"),
                                         ("txtPeakLevels", "Peak levels")]):
        lines.append({"name": "Line" + name, "components": [g.rect(size=(520, 50), pos=(150, 40 - 56 * i))],
                      "children": [text("Caption", caption, 30, (300, 50), (-110, 0), color="6A7388", align=MIDDLE_LEFT),
                                   text(name, "", 32, (200, 50), (160, 0), align=MIDDLE_RIGHT)]})
        fields[name] = P + "Line" + name + "/" + name
    team_line = {"name": "TeamLine", "components": [g.rect(size=(520, 50), pos=(150, 120))],
                 "children": [text("txtTeam", "", 32, (520, 50), color="3760B5", align=MIDDLE_LEFT)]}
    avatar = image("avt", (252, 252), (-280, 60), children=[image("frame", (270, 270), (0, 0))])
    profile = {"name": "Profile", "components": [g.rect(size=(1000, 600), pos=(80, -60))], "children": [
        avatar, text("txtName", "", 44, (520, 60), (150, 200), align=MIDDLE_LEFT), team_line] + lines}
    fields |= {"txtName": P + "txtName", "txtTeam": P + "TeamLine/txtTeam", "avt": P + "avt", "frame": P + "avt/frame"}
    A = "Root/Achievements/"
    bubble = {"name": "Bubble", "active": False, "components": [
        g.rect(size=(420, 150)), g.image("FFFFFF", raycast=True), {"type": "Button", "transition": 0},
        {"type": "BubbleInfoAchie", "txtNameAchie": A + "Bubble/txtNameAchie", "txtScore": A + "Bubble/txtScore",
         "btnHide": A + "Bubble"}], "children": [text("txtNameAchie", "", 28, (400, 80), (0, 25)),
                                                 text("txtScore", "", 30, (400, 44), (0, -45), color="B07A12")]}
    icon = {"name": "ItemAchie", "active": False, "components": [
        g.rect(size=(120, 120)), g.image("FFFFFF", raycast=True), {"type": "Button", "transition": 2, "pressedScale": 0.92},
        {"type": "ItemAchieSocial", "imgAchie": A + "Grid/ItemAchie", "btnInfo": A + "Grid/ItemAchie",
         "bubble": A + "Bubble"}]}
    grid = {"name": "Grid", "components": [
        g.rect(size=(960, 560)),
        {"type": "GridLayoutGroup", "cellSize": [120, 120], "spacing": [24, 24], "constraint": 1,
         "constraintCount": 6, "childAlignment": 1, "padding": [0, 0, 60, 0]}], "children": [icon]}
    achievements = {"name": "Achievements", "active": False, "components": [g.rect(size=(1000, 600), pos=(80, -60))],
                    "children": [grid, bubble]}
    tabs = [button("BtnProfile", (180, 110), (-513, 150), ART + "tab_selected", "Profile", "ButtonBlue", size_text=28),
            button("BtnAchie", (180, 110), (-501, 20), ART + "tab_normal", "Medals", "ButtonBlue", size_text=28)]
    note = {"name": "Notice", "active": False, "components": [g.rect(size=(700, 300)), g.image("F4F7FC", raycast=True)],
            "children": [text("txtNotice", "Points count the levels this player has passed.", 32, (640, 160), (0, 40)),
                         button("BtnCancleNotice", (200, 76), (0, -90), ART + "btn_grey", "OK", "ButtonGrey")]}
    root = g.panel(tabs + [profile, achievements,
                           button("BtnNotice", (64, 64), (540, -370), ART + "btn_blue", "?", "ButtonBlue", size_text=30),
                           note], size=(1240, 860), title="Profile")
    comp = {"type": "MemberAbout", "objProfile": "Root/Profile", "objAchie": "Root/Achievements",
            "btnProfile": "Root/BtnProfile", "btnAchie": "Root/BtnAchie", "sprActive": ART + "tab_selected",
            "sprDeActive": ART + "tab_normal", "objNotice": "Root/Notice", "btnNotice": "Root/BtnNotice",
            "btnCancleNotice": "Root/Notice/BtnCancleNotice", "itemAchie": A + "Grid/ItemAchie",
            "parentAchie": A + "Grid"} | fields
    return g.popup("MemberAbout", comp | g.popup_fields(), [root])


OWN = {"UIEditTeam": edit_team, "UIChooseLogo": choose_logo, "UIFindTeam": find_team, "UIAboutTeam": about_team,
       "UIInfoMyTeam": info_my_team, "UINoticeSocial": lambda: notice("NoticeSocial", False),
       "UIHandOverPopup": lambda: notice("HandOverPopup", True), "UIMemberAbout": member_about}
