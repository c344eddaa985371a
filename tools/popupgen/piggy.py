"""Layouts of the piggy bank (its button on the map and the win screen, its popup and info popup), the
one-purchase popup, the best-offer card template and the lose popup's save-me cell, for gen_popups.py."""
import gen_popups as g
import store as s

ART = "Sprites/Piggy/"
OFFER_ART = "Sprites/Offers/"
ROW = {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": g.MIDDLE_CENTER, "childControlWidth": False,
       "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}


def fill_bar(name, size, pos):
    back = s.img(name + "Back", g.rect(size=size, pos=pos), None, color="3B3551")
    bar = s.node(name, g.rect(size=(size[0] - 8, size[1] - 8), pos=pos),
                 [dict(g.image("F5C542", raycast=False), imageType=3, fillMethod=0, fillOrigin=0, fillAmount=0)])
    return back, bar


def prefixed(refs, prefix):
    """Field paths from the template's root: the component's own node is at `prefix`."""
    names = ("type", "NameAnim", "NameAnimCollect")  # values, not paths
    return {k: (prefix + v if isinstance(v, str) and k not in names else v) for k, v in refs.items()}


def bank_button(name, rect, on_map, prefix):
    """The bank button: the pig, its count label (and the bare count on the map), the fill, the notice and
    the added-gems label; `rect` places it, `prefix` is its path in the template."""
    P = ""
    back, bar = fill_bar("imgProcessPiggy", (150, 30), (0, -70))
    children = [
        s.img("effectLight", g.rect(size=(190, 190), pos=(0, 10)), ART + "light"),
        s.node("imgPig", g.rect(size=(150, 130), pos=(0, 12)),
               [g.image("FFFFFF", sprite=ART + "pig", raycast=False),
                {"type": "ClipAnimation", "playAutomatically": False, "clips": [
                    # The win screen's gulp as the gems land, the idle wiggle and the map's collect stretch.
                    {"name": "AniImgPiggyBank", "length": 0.4, "wrap": "Once", "tracks": [
                        {"path": "", "property": "scale",
                         "keys": [[0, [1, 1, 1]], [0.2, [1.15, 0.9, 1]], [0.4, [1, 1, 1]]]}]},
                    {"name": "Idle", "length": 0.6, "wrap": "Once", "tracks": [
                        {"path": "", "property": "rotation",
                         "keys": [[0, [0, 0, 0]], [0.15, [0, 0, 6]], [0.45, [0, 0, -6]], [0.6, [0, 0, 0]]]}]},
                    {"name": "Collect", "length": 0.5, "wrap": "Once", "tracks": [
                        {"path": "", "property": "scale",
                         "keys": [[0, [1, 1, 1]], [0.25, [0.88, 1.2, 1]], [0.5, [1, 1, 1]]]}]}]}]),
        back, bar,
        s.txt("txtGem", g.rect(size=(180, 40), pos=(0, -70)), "", 26),
        s.img("imgPiggyBankNoti", g.rect(size=(44, 44), pos=(62, 58)), ART + "notice", active=False),
        # The holder shows only while the map's count-up runs; on the win screen it stays up for the label.
        s.node("addGemButtonMap", g.rect(size=(140, 50), pos=(0, 96)), active=not on_map,
               children=[s.txt("txtAddGem", g.stretch(), "", 32, color="7CFF7A", active=False)]),
    ]
    fields = {"type": "ButtonPiggyBank", "txtGem": P + "txtGem", "imgPiggyBankNoti": "imgPiggyBankNoti", "imgPig": "imgPig",
              "effectLight": "effectLight", "addGemButtonMap": "addGemButtonMap",
              "txtAddGem": "addGemButtonMap/txtAddGem", "imgProcessPiggy": "imgProcessPiggy",
              "NameAnim": "Idle", "NameAnimCollect": "Collect"}
    if on_map:
        children.append(s.txt("txtGemButtonMap", g.rect(size=(140, 36), pos=(0, -40)), "", 24, active=False))
        fields["txtGemButtonMap"] = "txtGemButtonMap"
    fields = prefixed(fields, prefix)
    comps = [rect, g.image("FFFFFF", sprite=ART + "button")]
    if on_map:
        comps.append({"type": "Button", "transition": 2, "pressedScale": 0.92})
    return s.node(name, comps[0], comps[1:] + [fields], children, active=False)


def piggy_bank():
    P = "Root/"
    back, bar = fill_bar("progressBar", (760, 50), (0, -40))
    rank = lambda i, x: s.img(f"imgGemRank{i}", g.rect(size=(90, 90), pos=(x, 20)), ART + f"rank{i}",
                              children=[s.txt(f"txtGemRank{i}", g.rect(size=(160, 44), pos=(0, -62)), "", 32)])
    first = -380 + 760 * 0.3  # the first threshold's marker sits near its share of the bar
    bubble = s.img("goBubble", g.rect(size=(300, 110), pos=(260, 200)), ART + "bubble",
                   children=[s.txt("txtGem", g.rect(size=(260, 80)), "", 52, color="35405A", outline=None)])
    timer = s.img("objCoutime", g.rect(size=(340, 64), pos=(0, 250)), OFFER_ART + "countdown_frame",
                  children=[s.txt("txtTimeCountdown", g.rect(size=(280, 56), pos=(20, 0)), "", 34)])
    content = s.node("Content", g.rect(size=(900, 130), pos=(0, -150)), children=[
        s.txt("txtContent", g.stretch(), "", 32, color="35405A", outline=None),
        s.txt("txtContentTMP", g.stretch(), "", 32, color="35405A", outline=None, active=False)])
    buy = s.node("BtnBuy", g.rect(size=(340, 110), pos=(0, -285)),
                 [g.image("FFFFFF", sprite=ART + "btn_green"), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                 [s.txt("txtPrice", g.stretch(), "Buy", 44, style="ButtonGreen")])
    info = g.button("BtnInfo", (80, 80), (440, -285), g.BLUE, "i", style="ButtonBlue")
    header = s.img("Header", g.rect((0, 1), (1, 1), (0, 130), (0, -10), (0.5, 1)), OFFER_ART + "header_ribbon",
                   children=[s.txt("txtHeader", g.rect(size=(800, 100), pos=(0, 6)), "Piggy bank", 52, outline="8E1B14"),
                             s.img("imgHeader", g.rect(size=(500, 100)), None, active=False)])
    pig = s.img("Pig", g.rect(size=(260, 230), pos=(-240, 150)), ART + "pig")
    root = {"name": "Root", "components": [g.rect(size=(1100, 760)), g.image("FFFFFF", sprite=ART + "panel")],
            "children": [header, pig, bubble, timer, back, bar, rank(1, first), rank(2, 380), content, buy, info,
                         g.close_button()]}
    comp = {"type": "PiggyBankController"} | g.popup_fields({
        "txtHeader": P + "Header/txtHeader", "txtGem": P + "goBubble/txtGem", "txtGemRank1": P + "imgGemRank1/txtGemRank1",
        "txtGemRank2": P + "imgGemRank2/txtGemRank2", "txtPrice": P + "BtnBuy/txtPrice",
        "txtTimeCountdown": P + "objCoutime/txtTimeCountdown", "txtContent": P + "Content/txtContent",
        "txtContentTMP": P + "Content/txtContentTMP", "btnBuy": P + "BtnBuy", "btnInfo": P + "BtnInfo",
        "progressBar": P + "progressBar", "imgHeader": P + "Header/imgHeader", "imgGemRank1": P + "imgGemRank1",
        "imgGemRank2": P + "imgGemRank2", "goBubble": P + "goBubble", "objCoutime": P + "objCoutime",
        "sprBtnGreen": ART + "btn_green", "sprBtnGrey": ART + "btn_grey",
        "lstHeader": []})  # no drawn headers yet: the text header shows
    return g.popup("UIPiggyBank", comp, [root])


def piggy_bank_info():
    P = "Root/"
    item = lambda i, x, label: s.img(f"item{i}", g.rect(size=(200, 200), pos=(x, 60)), ART + f"info{i}",
                                     children=[s.txt(f"txtItem{i}", g.rect(size=(260, 90), pos=(0, -150)), label, 28,
                                                     color="35405A", outline=None)])
    arrow = lambda i, x: s.img(f"arrow{i}", g.rect(size=(80, 60), pos=(x, 60)), ART + "arrow")
    header = s.img("Header", g.rect((0, 1), (1, 1), (0, 130), (0, -10), (0.5, 1)), OFFER_ART + "header_ribbon",
                   children=[s.txt("txtHeader", g.rect(size=(800, 100), pos=(0, 6)), "Piggy bank", 52, outline="8E1B14"),
                             s.img("imgHeader", g.rect(size=(500, 100)), None, active=False)])
    content = s.node("Content", g.rect(size=(920, 120), pos=(0, -240)), children=[
        s.txt("txtContent", g.stretch(), "", 30, color="35405A", outline=None),
        s.txt("txtContentTMP", g.stretch(), "", 30, color="35405A", outline=None, active=False)])
    root = {"name": "Root", "components": [g.rect(size=(1100, 700)), g.image("FFFFFF", sprite=ART + "panel")],
            "children": [header, item(1, -340, "Win levels"), arrow(1, -170), item(2, 0, "Fill the bank"), arrow(2, 170),
                         item(3, 340, "Break it open"), content, g.close_button()]}
    comp = {"type": "PiggyBankInfoController"} | g.popup_fields({
        "txtItem1": P + "item1/txtItem1", "txtItem2": P + "item2/txtItem2", "txtItem3": P + "item3/txtItem3",
        "txtContent": P + "Content/txtContent", "txtHeader": P + "Header/txtHeader",
        "txtContentTMP": P + "Content/txtContentTMP", "imgHeader": P + "Header/imgHeader",
        "lstText": []})
    return g.popup("UIPiggyBankInfo", comp, [root])


def one_purchase_only():
    P = "Root/"
    item = lambda i, x: s.img(f"Item{i}", g.rect(size=(200, 200), pos=(x, 40)), OFFER_ART + "reward_cell", children=[
        s.img(f"icon{i}", g.rect(size=(120, 120), pos=(0, 20)), "Sprites/Rewards/icon_reward"),
        s.txt(f"num{i}", g.rect(size=(200, 50), pos=(0, -70)), "", 36)])
    header = s.img("Header", g.rect((0, 1), (1, 1), (0, 130), (0, -10), (0.5, 1)), OFFER_ART + "header_ribbon",
                   children=[s.txt("txtHeader", g.rect(size=(800, 100), pos=(0, 6)), "First purchase bonus", 50,
                                   outline="8E1B14"),
                             s.img("imgHeader", g.rect(size=(500, 100)), None, active=False)])
    note = s.txt("txtNote", g.rect(size=(900, 80), pos=(0, -130)), "Make any purchase and get these too!", 34,
                 color="35405A", outline=None)
    go = g.button("BtnGo", (320, 110), (0, -250), g.GREEN, "Go", "txtGo")
    root = {"name": "Root", "components": [g.rect(size=(1000, 680)), g.image("FFFFFF", sprite=OFFER_ART + "panel_starter")],
            "children": [header, item(1, -260), item(2, 0), item(3, 260), note, go, g.close_button()]}
    comp = {"type": "UIOnePurchaseOnly"} | g.popup_fields({
        "btnGo": P + "BtnGo", "txtHeader": P + "Header/txtHeader", "num1": P + "Item1/num1", "num2": P + "Item2/num2",
        "num3": P + "Item3/num3", "imgHeader": P + "Header/imgHeader", "icon1": P + "Item1/icon1",
        "icon2": P + "Item2/icon2", "icon3": P + "Item3/icon3",
        "lstText": []})
    return g.popup("UIOnePurchaseOnly", comp, [root])


def reward_cell(name, icon, amount, size, icon_size):
    return s.node(name, g.rect(size=size), [g.image("FFFFFF", sprite=OFFER_ART + "reward_cell", raycast=False)], [
        s.img(icon, g.rect(size=icon_size, pos=(0, 14)), "Sprites/Rewards/icon_reward"),
        s.txt(amount, g.rect(size=(size[0], 40), pos=(0, -size[1] / 2 + 22)), "", 26)], active=False)


def best_offer_card():
    """The card a host places under its own node: 380 x 560."""
    grid = {"type": "GridLayoutGroup", "cellSize": [100, 120], "spacing": [0, 20], "childAlignment": g.MIDDLE_CENTER,
            "constraint": 1, "constraintCount": 3}
    children = [
        s.img("imgPackIcon", g.rect(size=(150, 120), pos=(0, 170)), None),
        s.txt("txtHeader", g.rect(size=(360, 50), pos=(0, 250)), "", 32, outline="8E1B14"),
        s.img("imgSale", g.rect(size=(100, 100), pos=(-140, 200)), OFFER_ART + "sale_badge", active=False,
              children=[s.txt("txtSale", g.rect(size=(96, 50)), "", 28, outline="8E1B14")]),
        s.img("imgNoAds", g.rect(size=(80, 80), pos=(140, 200)), OFFER_ART + "noads_badge", active=False),
        s.img("objX2", g.rect(size=(90, 70), pos=(140, 120)), ART + "x2", active=False),
        s.img("bgTime", g.rect(size=(300, 50), pos=(0, 100)), OFFER_ART + "countdown_frame", active=False,
              children=[s.txt("txtTimeCountdown", g.rect(size=(260, 44), pos=(14, 0)), "", 28)]),
        s.node("groupReward1", g.rect(size=(360, 110), pos=(0, 20)), [dict(ROW)], active=False),
        s.node("rewardIH", g.rect(size=(200, 60), pos=(0, -50)), active=False, children=[
            s.img("imgHeart", g.rect(size=(56, 56), pos=(-50, 0)), "INFINITY_HEART_SMALL"),
            s.txt("txtHeart", g.rect(size=(120, 50), pos=(30, 0)), "", 30)]),
        s.node("groupReward2", g.rect(size=(340, 130), pos=(0, -140)), [grid], active=False),
        reward_cell("groupCoinGem", "imgCoinGem", "txtCoinGem", (110, 110), (70, 70)),
        reward_cell("groupBoost", "imgBoost", "txtBoost", (100, 120), (70, 70)),
        s.node("objHeart", g.rect(size=(10, 10)), active=False),
        s.node("BtnBuy", g.rect(size=(260, 90), pos=(0, -235)),
               [g.image("FFFFFF", sprite=OFFER_ART + "buy_button"), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
               [s.txt("txtPrice", g.stretch(), "Buy", 36, style="ButtonGreen")]),
    ]
    refs = {n: n for n in ("imgPackIcon", "txtHeader", "imgSale", "imgNoAds", "objX2", "bgTime", "groupReward1",
                           "rewardIH", "groupReward2", "groupCoinGem", "groupBoost", "objHeart")}
    refs |= {"txtSale": "imgSale/txtSale", "txtTimeCountdown": "bgTime/txtTimeCountdown", "txtHeart": "rewardIH/txtHeart",
             "imgHeart": "rewardIH/imgHeart", "imgCoinGem": "groupCoinGem/imgCoinGem", "txtCoinGem": "groupCoinGem/txtCoinGem",
             "imgBoost": "groupBoost/imgBoost", "txtBoost": "groupBoost/txtBoost", "btnBuy": "BtnBuy",
             "txtPrice": "BtnBuy/txtPrice"}
    return s.node("BestOfferCard", g.rect(size=(380, 560)),
                  [g.image("FFFFFF", sprite=ART + "card"), {"type": "EventRacingIAPController"} | refs], children)


def save_me_cell(pos, prefix):
    """The lose popup's save-me cell (its height set by the cell from its rewards), at `prefix` in its template."""
    children = [
        s.txt("txtTitle", g.rect((0, 1), (1, 1), (0, 60), (0, -36)), "Save me pack", 34, outline="8E1B14"),
        s.img("SaleBadge", g.rect(size=(80, 80), pos=(-115, 235)), OFFER_ART + "sale_badge",
              children=[s.txt("txtSale", g.rect(size=(76, 40)), "", 24, outline="8E1B14")]),
        s.txt("txtContent", g.rect(size=(300, 100), pos=(0, 145)), "", 28, color="35405A", outline=None),
        s.node("groupReward1", g.rect(size=(300, 120), pos=(0, 40)), [dict(ROW)]),
        s.node("groupRewardBoot1", g.rect(size=(300, 130), pos=(0, -110)), [dict(ROW)]),
        reward_cell("groupCoinGem", "imgCoinGem", "txtCoinGem", (120, 120), (80, 80)),
        reward_cell("groupBoost", "imgBoost", "txtBoost", (120, 130), (80, 80)),
        s.node("BtnBuy", g.rect((0.5, 0), (0.5, 0), (260, 90), (0, 70)),
               [g.image("FFFFFF", sprite=OFFER_ART + "buy_button"), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
               [s.txt("txtPrice", g.stretch(), "Buy", 36, style="ButtonGreen")]),
    ]
    refs = {"type": "SaveMePack", "imgCoinGem": "groupCoinGem/imgCoinGem", "imgBoost": "groupBoost/imgBoost",
            "txtPrice": "BtnBuy/txtPrice", "txtSale": "SaleBadge/txtSale", "txtCoinGem": "groupCoinGem/txtCoinGem",
            "txtBoost": "groupBoost/txtBoost", "txtContent": "txtContent", "btnBuy": "BtnBuy", "groupCoinGem": "groupCoinGem",
            "groupBoost": "groupBoost", "groupReward1": "groupReward1", "groupRewardBoot1": "groupRewardBoot1"}
    refs = prefixed(refs, prefix)
    return s.node("SaveMePack", g.rect(size=(340, 700), pos=pos), [g.image("FFFFFF", sprite=ART + "card"), refs],
                  children, active=False)


OWN = {"UIPiggyBank": piggy_bank, "UIPiggyBankInfo": piggy_bank_info, "UIOnePurchaseOnly": one_purchase_only}


def templates():
    return {"Moulds/UI/Offers/BestOfferCard": best_offer_card()}
