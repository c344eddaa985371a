"""Layouts of the timed offers' popups (starter pack, new beginning, special offer, don't give up, never
give up, no ads with its two cards, the great deals' five layouts, the pick-one cards, the two holiday offers), for gen_popups.py. Each popup: a panel with its header, the sale
badge, the countdown frame, its reward groups with their cell templates (kept inactive), the struck-
through price, the buy button with its price, and the close button."""
import gen_popups as g
import store as s

ART = "Sprites/Offers/"
LANGUAGES = ("en", "ja", "ko", "zh", "th")  # the order the header sprites are looked up in
ROW = {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": g.MIDDLE_CENTER, "childControlWidth": False,
       "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}


def cell(name, icon, amount, size=(170, 190), icon_size=(130, 130)):
    """A reward cell template: its background, icon and amount; kept inactive, copied per reward."""
    return s.node(name, g.rect(size=size), [g.image("FFFFFF", sprite=ART + "reward_cell", raycast=False)], [
        s.img(icon, g.rect(size=icon_size, pos=(0, 22)), "Sprites/Rewards/icon_reward"),
        s.txt(amount, g.rect(size=(size[0], 50), pos=(0, -size[1] / 2 + 30)), "", 34)], active=False)


def group(name, size, pos):
    return s.node(name, g.rect(size=size, pos=pos), [dict(ROW)])


def sale_badge(path, pos=(-440, 250)):
    return s.img("SaleBadge", g.rect(size=(170, 170), pos=pos), ART + "sale_badge",
                 children=[s.txt("txtSale", g.rect(size=(150, 70), pos=(0, 4)), "", 44, outline="8E1B14")])


def countdown(pos=(0, 205)):
    return s.img("Countdown", g.rect(size=(360, 70), pos=pos), ART + "countdown_frame",
                 children=[s.txt("txtTimeCountdown", g.rect(size=(280, 60), pos=(24, 0)), "", 36)])


def price(pos=(0, -250)):
    old = s.node("OldPrice", g.rect(size=(220, 50), pos=(pos[0] - 330, pos[1])), children=[
        s.txt("txtOriginalPricePack", g.stretch(), "", 34, color="8A94A6", outline=None),
        s.img("Strike", g.rect(size=(170, 4)), None, color="E4574F")])
    buy = s.node("BtnBuy", g.rect(size=(360, 110), pos=pos),
                 [g.image("FFFFFF", sprite=ART + "buy_button"), {"type": "Button", "transition": 2, "pressedScale": 0.92}],
                 [s.txt("txtPrice", g.stretch(), "Buy", 44, style="ButtonGreen")])
    return [old, buy]


def panel(art, title_children, body):
    header = s.img("Header", g.rect((0, 1), (1, 1), (0, 130), (0, -10), (0.5, 1)), ART + "header_ribbon",
                   children=title_children)
    return {"name": "Root", "components": [g.rect(size=(1180, 700)), g.image("FFFFFF", sprite=ART + art)],
            "children": [header] + body + [g.close_button()]}


def title():
    return [s.txt("txtHeader", g.rect(size=(900, 100), pos=(0, 6)), "", 52, outline="8E1B14", style="HeaderBlue")]


def fields(extra):
    base = {"txtHeader": "Root/Header/txtHeader", "txtSale": "Root/SaleBadge/txtSale",
            "txtTimeCountdown": "Root/Countdown/txtTimeCountdown", "txtPrice": "Root/BtnBuy/txtPrice",
            "txtOriginalPricePack": "Root/OldPrice/txtOriginalPricePack", "btnBuy": "Root/BtnBuy"}
    return g.popup_fields(base | extra)


def two_groups(kind, small_first=False):
    """Coins and gems (first group) and the other rewards (second group), with their cell templates."""
    big, small = ((140, 140), (110, 110))
    return ([group("groupReward1", (900, 200), (0, 80)), group("groupReward2", (900, 190), (0, -105)),
             cell("groupCoinGem", "imgCoinGem", "txtCoinGem", icon_size=small if small_first else big),
             cell("groupBoost", "imgBoost", "txtBoost", size=(150, 170), icon_size=big if small_first else small)],
            {"groupReward1": "Root/groupReward1", "groupReward2": "Root/groupReward2", "groupCoinGem": "Root/groupCoinGem",
             "groupBoost": "Root/groupBoost", "imgCoinGem": "Root/groupCoinGem/imgCoinGem",
             "txtCoinGem": "Root/groupCoinGem/txtCoinGem", "imgBoost": "Root/groupBoost/imgBoost",
             "txtBoost": "Root/groupBoost/txtBoost"})


def starter_pack():
    body, refs = two_groups("starter")
    comp = {"type": "StarterPackController"} | fields(refs)
    root = panel("panel_starter", title(), [sale_badge(""), countdown()] + body + price())
    return g.popup("UIStarterPack", comp, [root])


def special_offer():
    body, refs = two_groups("special")
    comp = {"type": "SpecialOfferController", "sprCoin": "COIN_LARGE_1",
            "sprGem": "GEM_LARGE"} | fields(refs)
    root = panel("panel_special", title(), [sale_badge(""), countdown()] + body + price())
    return g.popup("UISpecialOffer", comp, [root])


def never_give_up():
    body, refs = two_groups("never", small_first=True)
    comp = {"type": "NeverGiveUpController"} | fields(refs)
    root = panel("panel_nevergiveup", title(), [sale_badge(""), countdown()] + body + price())
    return g.popup("UINeverGiveUp", comp, [root])


def amount(name, icon, pos):
    return s.node(name + "Group", g.rect(size=(300, 150), pos=pos), children=[
        s.img(name + "Icon", g.rect(size=(110, 110), pos=(-80, 0)), icon),
        s.txt(name, g.rect(size=(180, 70), pos=(70, 0)), "", 46)])


def new_beginning():
    heads = [ART + "header_newbeginning_" + lang for lang in LANGUAGES[:1]]
    head = title() + [s.img("imgHeart", g.rect(size=(620, 110), pos=(0, 6)), heads[0], active=False)]
    body = [amount("txtCoin", "COIN_LARGE_1", (-220, 70)),
            amount("txtGem", "GEM_LARGE", (220, 70)),
            group("groupReward2", (900, 180), (0, -100)),
            cell("groupBoost", "imgBoost", "txtBoost", size=(150, 170), icon_size=(100, 100))]
    refs = {"txtCoin": "Root/txtCoinGroup/txtCoin", "txtGem": "Root/txtGemGroup/txtGem",
            "groupBoost": "Root/groupBoost", "groupReward2": "Root/groupReward2",
            "imgBoost": "Root/groupBoost/imgBoost", "txtBoost": "Root/groupBoost/txtBoost",
            "imgHeart": "Root/Header/imgHeart", "lstText": heads}
    comp = {"type": "NewBeginningController"} | fields(refs)
    root = panel("panel_newbeginning", head, [sale_badge(""), countdown()] + body + price())
    return g.popup("UINewBeginning", comp, [root])


def dont_give_up():
    body = [amount("txtCoin", "COIN_LARGE_1", (-220, 70)),
            amount("txtGem", "GEM_LARGE", (220, 70)),
            group("contentBoost", (900, 180), (0, -100)),
            cell("itemboost", "imgBoost", "txtBoost", size=(150, 170), icon_size=(100, 100))]
    refs = {"txtCoin": "Root/txtCoinGroup/txtCoin", "txtGem": "Root/txtGemGroup/txtGem",
            "itemboost": "Root/itemboost", "contentBoost": "Root/contentBoost",
            "imgBoost": "Root/itemboost/imgBoost", "txtBoost": "Root/itemboost/txtBoost"}
    comp = {"type": "DontGiveUpController"} | fields(refs)
    root = panel("panel_dontgiveup", title(), [sale_badge(""), countdown()] + body + price())
    return g.popup("UIDontGiveUp", comp, [root])


def no_ads_card(pack, x):
    at = "Root/Card%d/" % pack
    comp = {"type": "NoAdsItem", "idPack": pack, "txtSale": at + "SaleBadge/txtSale", "txtPrice": at + "BtnBuy/txtPrice",
            "txtOriginalPricePack": at + "OldPrice/txtOriginalPricePack", "btnBuy": at + "BtnBuy",
            "groupReward1": at + "groupReward1", "groupReward2": at + "groupReward2", "groupCoinGem": at + "groupCoinGem",
            "groupBoost": at + "groupBoost", "imgCoinGem": at + "groupCoinGem/imgCoinGem",
            "txtCoinGem": at + "groupCoinGem/txtCoinGem", "imgBoost": at + "groupBoost/imgBoost",
            "txtBoost": at + "groupBoost/txtBoost"}
    old, buy = price((60, -220))
    old["components"][0] = g.rect(size=(200, 50), pos=(0, -150))
    buy["components"][0] = g.rect(size=(320, 100), pos=(0, -225))
    children = [s.img("NoAdsMark", g.rect(size=(130, 130), pos=(0, 170)), ART + "noads_mark"),
                sale_badge("", pos=(-180, 200)), group("groupReward1", (460, 150), (0, 10)),
                group("groupReward2", (460, 110), (0, -75)),
                cell("groupCoinGem", "imgCoinGem", "txtCoinGem", size=(150, 150), icon_size=(100, 100)),
                cell("groupBoost", "imgBoost", "txtBoost", size=(110, 110), icon_size=(70, 70)), old, buy]
    return s.node("Card%d" % pack, g.rect(size=(500, 560), pos=(x, -40)),
                  [g.image("FFFFFF", sprite=ART + "noads_card", raycast=False), comp], children)


def no_ads():
    comp = {"type": "NoAdsController"} | g.popup_fields()
    head = [s.txt("txtHeader", g.rect(size=(900, 100), pos=(0, 6)), "No Ads", 52, outline="8E1B14", style="HeaderBlue")]
    root = panel("panel_noads", head, [no_ads_card(1, -270), no_ads_card(2, 270)])
    return g.popup("UINoAds", comp, [root])


def deal_cell(index, x, width=440):
    """One great-deals pack cell: sale badge, the two reward groups with their templates, prices, Buy."""
    at = "Root/Cell%d/" % index
    comp = {"type": "GreatDealsPackItem", "txtSalePack": at + "SaleBadge/txtSale", "txtPricePack": at + "BtnBuy/txtPrice",
            "txtOriginalPricePack": at + "OldPrice/txtOriginalPricePack", "btnBuy": at + "BtnBuy",
            "groupReward1Pack": at + "groupReward1", "groupReward2Pack": at + "groupReward2",
            "groupCoinGemPack": at + "groupCoinGem", "groupBoostPack": at + "groupBoost",
            "imgCoinGemPack": at + "groupCoinGem/imgCoinGem", "txtCoinGemPack": at + "groupCoinGem/txtCoinGem",
            "imgBoostPack": at + "groupBoost/imgBoost", "txtBoostPack": at + "groupBoost/txtBoost"}
    old, buy = price()
    old["components"][0] = g.rect(size=(200, 50), pos=(0, -160))
    buy["components"][0] = g.rect(size=(320, 100), pos=(0, -235))
    children = [sale_badge("", pos=(-width / 2 + 50, 230)),
                group("groupReward1", (width - 30, 170), (0, 100)), group("groupReward2", (width - 30, 130), (0, -50)),
                cell("groupCoinGem", "imgCoinGem", "txtCoinGem", size=(150, 160), icon_size=(100, 100)),
                cell("groupBoost", "imgBoost", "txtBoost", size=(120, 125), icon_size=(76, 76)), old, buy]
    return s.node("Cell%d" % index, g.rect(size=(width, 580), pos=(x, -95)),
                  [g.image("FFFFFF", sprite=ART + "deal_card", raycast=False), comp], children)


def deals_head(ribbon_color):
    heads = []  # no header art drawn: the header text shows in every language
    children = [s.txt("txtHeader", g.rect(size=(1000, 100), pos=(0, 6)), "", 56, outline="8E1B14", style="HeaderBlue"),
                s.img("imgHeader", g.rect(size=(620, 110), pos=(0, 6)), None, active=False)]
    header = s.img("Header", g.rect((0, 1), (1, 1), (0, 140), (0, -6), (0.5, 1)), ART + "header_ribbon",
                   color=ribbon_color, children=children)
    return header, heads


def great_deals(name, cells, panel_art="panel_greatdeals", ribbon="FFFFFF"):
    """A great-deals layout: `cells` pack cells side by side under the header and the countdown."""
    width = 440
    step = width + 40
    xs = [(i - (cells - 1) / 2) * step for i in range(cells)]
    header, heads = deals_head(ribbon)
    body = [countdown(pos=(0, 250))] + [deal_cell(i, x, width) for i, x in enumerate(xs)]
    root = {"name": "Root", "components": [g.rect(size=(cells * step + 120, 860)), g.image("FFFFFF", sprite=ART + panel_art)],
            "children": [header] + body + [g.close_button()]}
    comp = {"type": "GreatDealsController", "txtHeader": "Root/Header/txtHeader", "imgHeader": "Root/Header/imgHeader",
            "txtTimeCountdown": "Root/Countdown/txtTimeCountdown", "lstText": heads,
            "ListPack": ["Root/Cell%d" % i for i in range(cells)]}
    return g.popup(name, g.popup_fields() | comp, [root])


def mega_deals(name):
    """The mega-deals layout: pack 1 alone, its coins, gems, nurse speed and patient patience in fixed places."""
    head = [s.txt("txtHeader", g.rect(size=(900, 100), pos=(0, 6)), "", 52, outline="8E1B14", style="HeaderBlue")]
    body = [sale_badge("", pos=(-470, 250)), countdown(),
            amount("txtCoinPack", "COIN_LARGE_1", (-300, 70)), amount("txtGemPack", "GEM_LARGE", (20, 70)),
            amount("txtMoveSpeed", "MOVE_SPEED_INFI_LARGE", (-300, -90)),
            amount("txtPatientPatience", "PATIENT_PATIENCE_INFI_LARGE", (20, -90))] + price()
    root = panel("panel_megadeals", head, body)
    refs = {"txtCoinPack": "Root/txtCoinPackGroup/txtCoinPack", "txtGemPack": "Root/txtGemPackGroup/txtGemPack",
            "txtMoveSpeed": "Root/txtMoveSpeedGroup/txtMoveSpeed",
            "txtPatientPatience": "Root/txtPatientPatienceGroup/txtPatientPatience"}
    return g.popup(name, {"type": "MegaDealsController"} | fields(refs), [root])


def pick_card(index, x):
    """A pick-one card: its sale badge, reward groups with their templates (packs 1 to 3) or the
    all-in-one card's drawn contents, and Buy with its price."""
    at = "Root/Card%d/" % index
    old, buy = price()
    buy["components"][0] = g.rect(size=(300, 96), pos=(0, -240))
    children = [sale_badge("", pos=(-120, 235))]
    if index < 3:
        children += [group("groupCoinGem", (320, 170), (0, 95)), group("groupBoost", (320, 110), (0, -70)),
                     cell("itemCoinGem", "imgCoinGem", "txtCoinGem", size=(150, 160), icon_size=(100, 100)),
                     cell("itemBoost", "imgBoost", "txtBoost", size=(110, 110), icon_size=(70, 70))]
    else:
        children += [s.txt("txtAll", g.rect(size=(320, 120), pos=(0, 120)), "All in one", 44, outline="8E1B14"),
                     s.img("imgAll", g.rect(size=(220, 220), pos=(0, -40)), ART + "pickone_all")]
    children.append(buy)
    card = s.node("Card%d" % index, g.rect(size=(360, 600), pos=(x, -40)),
                  [g.image("FFFFFF", sprite=ART + ("pickone_card_all" if index == 3 else "pickone_card"), raycast=False),
                   {"type": "CanvasGroup"}], children)
    return card, at


def pick_one():
    xs = [-585, -195, 195, 585]
    cards, refs = [], {k: [] for k in ("groupCoinGem", "groupBoost", "itemCoinGem", "itemBoost", "Sale", "txtCoinGem",
                                       "txtBoost", "txtPrice", "txtSale", "imgCoinGem", "imgBoost", "btnBuy", "lstPack")}
    for i, x in enumerate(xs):
        card, at = pick_card(i, x)
        cards.append(card)
        for key, path in (("groupCoinGem", "groupCoinGem"), ("groupBoost", "groupBoost"), ("itemCoinGem", "itemCoinGem"),
                          ("itemBoost", "itemBoost"), ("txtCoinGem", "itemCoinGem/txtCoinGem"),
                          ("txtBoost", "itemBoost/txtBoost"), ("imgCoinGem", "itemCoinGem/imgCoinGem"),
                          ("imgBoost", "itemBoost/imgBoost")):
            refs[key].append(at + path if i < 3 else "")
        refs["Sale"].append(at + "SaleBadge")
        refs["txtSale"].append(at + "SaleBadge/txtSale")
        refs["txtPrice"].append(at + "BtnBuy/txtPrice")
        refs["btnBuy"].append(at + "BtnBuy")
        refs["lstPack"].append(at.rstrip("/"))
    for key in ("groupCoinGem", "groupBoost", "itemCoinGem", "itemBoost", "txtCoinGem", "txtBoost", "imgCoinGem",
                "imgBoost"):
        refs[key] = refs[key][:3]
    head = [s.txt("txtHeader", g.rect(size=(900, 100), pos=(0, 6)), "Pick One", 56, outline="8E1B14", style="HeaderBlue")]
    header = s.img("Header", g.rect((0, 1), (1, 1), (0, 140), (0, -6), (0.5, 1)), ART + "header_ribbon", children=head)
    root = {"name": "Root", "components": [g.rect(size=(1700, 820)), g.image("FFFFFF", sprite=ART + "panel_pickone")],
            "children": [header, countdown(pos=(0, 300))] + cards + [g.close_button()]}
    comp = {"type": "PickOneOfferController", "txtCountime": "Root/Countdown/txtTimeCountdown",
            "txtHeader": "Root/Header/txtHeader"} | refs
    return g.popup("UIPickOneOffer", g.popup_fields() | comp, [root])


def holiday_card(kind, index, x, pack):
    at = "Root/Card%d/" % index
    comp = {"type": kind, "idPack": pack, "txtSale": at + "SaleBadge/txtSale", "txtPrice": at + "BtnBuy/txtPrice",
            "btnBuy": at + "BtnBuy", "groupReward1": at + "groupReward1", "groupReward2": at + "groupReward2",
            "groupCoinGem": at + "groupCoinGem", "groupBoost": at + "groupBoost",
            "imgCoinGem": at + "groupCoinGem/imgCoinGem", "txtCoinGem": at + "groupCoinGem/txtCoinGem",
            "imgBoost": at + "groupBoost/imgBoost", "txtBoost": at + "groupBoost/txtBoost"}
    old, buy = price()
    buy["components"][0] = g.rect(size=(320, 100), pos=(0, -215))
    children = [sale_badge("", pos=(-180, 200)), group("groupReward1", (460, 170), (0, 60)),
                group("groupReward2", (460, 120), (0, -90)),
                cell("groupCoinGem", "imgCoinGem", "txtCoinGem", size=(150, 160), icon_size=(100, 100)),
                cell("groupBoost", "imgBoost", "txtBoost", size=(110, 110), icon_size=(70, 70)), buy]
    return s.node("Card%d" % index, g.rect(size=(500, 540), pos=(x, -60)),
                  [g.image("FFFFFF", sprite=ART + "holiday_card", raycast=False), comp], children)


def holiday(name, controller, card, xs, ribbon):
    head = [s.txt("txtHeader", g.rect(size=(900, 100), pos=(0, 6)), "", 52, outline="8E1B14", style="HeaderBlue"),
            s.img("imgHeader", g.rect(size=(620, 110), pos=(0, 6)), None, active=False)]
    header = s.img("Header", g.rect((0, 1), (1, 1), (0, 130), (0, -10), (0.5, 1)), ART + "header_ribbon",
                   color=ribbon, children=head)
    body = [countdown(pos=(0, 255))] + [holiday_card(card, i, x, i + 1) for i, x in enumerate(xs)]
    root = {"name": "Root", "components": [g.rect(size=(max(700, 540 * len(xs) + 120), 800)),
                                           g.image("FFFFFF", sprite=ART + "panel_holiday")],
            "children": [header] + body + [g.close_button()]}
    comp = {"type": controller, "txtHeader": "Root/Header/txtHeader", "imgHeader": "Root/Header/imgHeader",
            "txtTimeCountdown": "Root/Countdown/txtTimeCountdown", "lstText": []}
    return g.popup(name, g.popup_fields() | comp, [root])


OWN = {"UIStarterPack": starter_pack, "UINewBeginning": new_beginning, "UISpecialOffer": special_offer,
       "UIDontGiveUp": dont_give_up, "UINeverGiveUp": never_give_up, "UINoAds": no_ads,
       # Layout 0 and 3 sell three cells, 2 and 4 two (their badges weigh packs 1 and 2), 1 is the mega deal.
       "UIGreatDeals": lambda: great_deals("UIGreatDeals", 3),
       "UIGreatDeals1": lambda: mega_deals("UIGreatDeals1"),
       "UIGreatDeals2": lambda: great_deals("UIGreatDeals2", 2, ribbon="9CCF4C"),
       "UIGreatDeals3": lambda: great_deals("UIGreatDeals3", 3, ribbon="4D8AD9"),
       "UIGreatDeals4": lambda: great_deals("UIGreatDeals4", 2, ribbon="E0479E"),
       "UIPickOneOffer": pick_one,
       "UIBlackFriday": lambda: holiday("UIBlackFriday", "BlackFridayController", "BlackFridayItem", [-270, 270],
                                        "3B3551"),
       "UICyberMonday": lambda: holiday("UICyberMonday", "CyberMondayController", "CyberMondayItem", [0], "4D8AD9")}


def templates():
    return {}
