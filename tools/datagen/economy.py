"""Store catalogue, prices, offers and the live events' reward tables.

Prices rise with the pack size and a higher spend tier gets more for the same product (bonus percent),
never a different product: every product id has one price in "IAPPrice". Every sellable row has its own
product id (the same row of each tier shares it): a purchase that arrives after a restart is granted from
the row its product id names, so two rows with different goods must never share one."""
from tablegen import (COIN, GEM, INFINITY_HEART, FREEZE, ROCKET, ROBOTSERVICE, SUPERMACHINE, DOUBLEREVENUE,
                      DOCTORSKILL, NMT, NMC, NSC, KEY, POINT_SSP, SKIP_LOSE, SUPERMACHINE_INFI, DOUBLEREVENUE_INFI, FREEZE_INFI,
                      product, rows, write)

PRICES = {
    **{product("gem", i): p for i, p in enumerate([0.99, 4.99, 9.99, 19.99, 49.99, 99.99, 2.99], 1)},
    **{product("pack", i): p for i, p in enumerate([4.99, 9.99, 19.99, 49.99], 1)},
    **{product("flash", i): p for i, p in enumerate([1.99, 2.99, 4.99, 9.99, 1.99, 2.99, 4.99, 9.99, 19.99], 1)},
    **{product("zone", i): p for i, p in enumerate([4.99, 9.99, 19.99, 9.99], 1)},
    **{product("daily", i): p for i, p in enumerate([4.99, 9.99, 2.99, 4.99, 1.99], 1)},
    **{product("piggy", i): p for i, p in enumerate([2.99, 4.99, 6.99, 9.99, 14.99, 19.99], 1)},
    **{product("coinpack", i): p for i, p in enumerate([0.99, 2.99, 5.99], 1)},
    **{product("survival", i): p for i, p in enumerate([1.99, 2.99, 2.99, 1.99], 1)},
    **{product("saveme", i): p for i, p in enumerate([1.99, 2.99, 4.99, 9.99], 1)},
    **{product("pickone", i): p for i, p in enumerate([9.99, 9.99], 1)},
    **{product("holiday", i): p for i, p in enumerate([9.99, 4.99, 9.99, 4.99, 19.99, 19.99], 1)},
    **{product("treasure", i): p for i, p in enumerate([2.99, 4.99, 9.99, 1.99], 1)},
    # The fashion week's packs and emerald packs give more in a higher spend tier, so each tier sells
    # its own pair of products.
    **{product("fashionweek", i): p for i, p in enumerate([4.99, 9.99] * 3, 1)},
    **{product("emerald", i): p for i, p in enumerate([1.99, 2.99] * 3 + [4.99, 5.99], 1)},
    "hospital.starterpack": 2.99, "hospital.special": 4.99, "hospital.noads": 3.99, "bundle01sale": 1.99,
    # Each timed offer's pack has a product of its own, so a purchase delivered with nobody waiting finds
    # the offer that sold it.
    **{product("starterpack", i): p for i, p in enumerate([2.99, 4.99], 1)},
    **{product("newbeginning", i): p for i, p in enumerate([1.99, 0.99], 1)},
    product("specialoffer", 1): 4.99, product("nevergiveup", 1): 2.99, product("dontgiveup", 1): 1.99,
    **{product("noads", i): p for i, p in enumerate([2.99, 2.99, 5.99, 3.99, 7.99, 4.99], 1)},
}


def item(item_id, name, bundle="", rewards=(), sale=0, time=0, price_gem=0, bonus=0, original="", up=0, down=0):
    ids, amounts = [r[0] for r in rewards], [r[1] for r in rewards]
    return {"ID": item_id, "Name": name, "Sale": sale, "Price": PRICES.get(bundle, 0.0), "PriceGem": price_gem,
            "Bundle": bundle, "OriginalBundle": original, "ListRewardID": ids, "ListReward": amounts, "Time": time,
            "TimeUp": up, "TimeDown": down, "Bonus": bonus}


def catalogue(tier):
    more = 1.0 + 0.1 * (tier - 1)  # richer tiers get a tenth more per tier
    m = lambda n: int(n * more)
    # Cheapest first: the gem-shortage store takes the first pack that covers what is missing.
    gems = [item(i, "Gem%02d" % i, product("gem", i), [(GEM, m(g))], bonus=10 * (tier - 1))
            for i, g in ((1, 80), (7, 250), (2, 450), (3, 1000), (4, 2200), (5, 6000), (6, 13000))]
    packs = [item(i, "Pack%02d" % i, product("pack", i),
                  [(GEM, m(g)), (COIN, m(c)), (ROCKET, b), (FREEZE, b), (INFINITY_HEART, 3600 * i)])
             for i, (g, c, b) in enumerate([(300, 2000, 1), (700, 5000, 2), (1500, 12000, 3), (4000, 30000, 5)], 1)]
    offer = lambda i, name, bundle, rewards, sale=50, time=86400: item(i, name, bundle, rewards, sale=sale, time=time,
                                                                     original=product("pack", 2))
    no_ads = lambda i, name, n, rewards: item(i, name, product("noads", n), rewards, sale=40 if n in (3, 5, 6) else 0)
    return {
        "Pack": packs, "Gem": gems,
        "Coin": [item(i, "Coin%02d" % i, rewards=[(COIN, c)], price_gem=g)
                 for i, (c, g) in enumerate([(1000, 20), (5500, 100), (12000, 200)], 1)],
        # Row 0 before 5 dollars of spend, row 1 from then on.
        "StarterPack": [offer(1, "StartingPack", product("starterpack", 1),
                              [(GEM, m(200)), (COIN, m(3000)), (ROCKET, 2), (INFINITY_HEART, 3600)], time=172800),
                        offer(2, "StartingPack", product("starterpack", 2),
                              [(GEM, m(450)), (COIN, m(6000)), (ROCKET, 3), (FREEZE, 3), (INFINITY_HEART, 7200)],
                              sale=60, time=172800)],
        "SpecialOffer": [offer(1, "SpecialOffer", product("specialoffer", 1), [(GEM, m(500)), (DOUBLEREVENUE, 3)])],
        # Ids 1 to 3 are tier 1's cells, 4 its shop card, 5 to 7 tier 2's three packs, 8 tier 3's mega deal
        # (with unlimited nurse speed, 29, and patient patience, 30); the A/B table names them.
        "GreatDeals": [offer(i, "GreatDeals", product("flash", f), rewards, sale=sale)
                       for i, f, sale, rewards in [
                           (1, 1, 50, [(GEM, m(150)), (COIN, m(2000))]),
                           (2, 2, 55, [(GEM, m(300)), (COIN, m(4000)), (ROCKET, 2)]),
                           (3, 3, 60, [(GEM, m(600)), (COIN, m(8000)), (ROCKET, 3), (FREEZE, 3), (INFINITY_HEART, 3600)]),
                           (4, 4, 50, [(GEM, m(1200)), (COIN, m(15000)), (ROCKET, 3)]),
                           (5, 6, 50, [(GEM, m(400)), (COIN, m(5000)), (FREEZE, 2)]),
                           (6, 7, 60, [(GEM, m(800)), (COIN, m(9000)), (ROCKET, 3), (INFINITY_HEART, 3600)]),
                           (7, 8, 70, [(GEM, m(1800)), (COIN, m(20000)), (ROCKET, 5), (FREEZE, 5), (INFINITY_HEART, 7200)]),
                           (8, 9, 75, [(GEM, m(3500)), (COIN, m(40000)), (29, 7200), (30, 7200)])]],
        # Row 0 for most players, row 1 for ad-monetised ones.
        "NewBeginning": [offer(1, "NewBeginning", product("newbeginning", 1), [(GEM, m(150)), (COIN, m(2500)), (FREEZE, 2)]),
                         offer(2, "NewBeginning", product("newbeginning", 2), [(GEM, m(80)), (COIN, m(3000)), (ROCKET, 1)],
                               sale=70)],
        "NeverGiveUp": [offer(1, "NeverGiveUp", product("nevergiveup", 1), [(GEM, m(200)), (NMT, 2), (NSC, 2)])],
        # The pack's own part; the popup adds the rewards of the way the last level was lost.
        "DontGiveUp": [offer(1, "DontGiveUp", product("dontgiveup", 1), [(GEM, m(100)), (COIN, m(1500))], time=3600)],
        # Cards of the no-ads popup: rows 1 and 3 ad removal alone (before and after any spend), rows 2, 4
        # and 5 packages with goods (items 42 to 44); row 0 is not sold.
        "NoAds": [no_ads(40, "NoAds", 1, [(GEM, 30)]), no_ads(41, "NoAds", 2, [(GEM, m(50))]),
                  no_ads(42, "NoAdsPack", 3, [(GEM, m(300)), (COIN, m(3000))]),
                  no_ads(45, "NoAds", 4, [(GEM, m(80))]),
                  no_ads(43, "NoAdsPack", 5, [(GEM, m(600)), (COIN, m(6000)), (ROCKET, 2)]),
                  no_ads(44, "NoAdsPack", 6, [(GEM, m(200)), (COIN, m(5000))])],
        "PickOne": [offer(1, "PickOne", product("pickone", 1), [(GEM, m(600)), (COIN, m(6000))]),
                    offer(2, "PickOne", product("pickone", 2), [(GEM, m(500)), (COIN, m(8000))])],
        "HolidayOffer_1": [offer(i, "BlackFriday", product("holiday", i), [(GEM, m(400 + 200 * i))])
                           for i in range(1, 5)],
        "HolidayOffer_2": [offer(i, "CyberMonday", product("holiday", 4 + i), [(GEM, m(900 + 300 * i))])
                           for i in range(1, 3)],
        "Revive": [], "SeasonPass": [],
        "BonusPass": [item(1, "BonusPass", product("daily", 3), [(POINT_SSP, 500)], sale=30)],
        "SeasonPassStore": [item(i, "SeasonPassPoint%02d" % i, rewards=[(POINT_SSP, p)], price_gem=g)
                            for i, (p, g) in enumerate([(100, 30), (300, 80)], 1)],
        # Sold in this order within a season: the second only after the first.
        "HelloSummer": [item(1, "HelloSummer", product("daily", 5), [(GEM, m(200)), (COIN, m(2000)), (FREEZE_INFI, 1800)]),
                        item(2, "HelloSummer", product("daily", 4),
                             [(GEM, m(500)), (INFINITY_HEART, 3600), (SUPERMACHINE_INFI, 3600)])],
        "USD": [item(i, "USD%02d" % i, rewards=[(61, d)], price_gem=g) for i, (d, g) in enumerate([(100, 20), (600, 100)], 1)],
        "Heart": [item(i, "Heart%02d" % i, rewards=[(INFINITY_HEART, s)], price_gem=g)
                  for i, (s, g) in enumerate([(3600, 40), (10800, 100)], 1)],
        "FreeGem": [item(1, "FreeGem", rewards=[(GEM, 5)], time=4 * 3600)],  # one ad every four hours
        # One pack per failure, in the rescue popup's order: patient left, time or patients short on a coin
        # goal, short on a patients or smiles goal, item thrown away.
        "Survival": [item(i, "Survival", product("survival", i), rewards, sale=40)
                     for i, rewards in enumerate([[(GEM, m(100)), (NSC, 2), (SUPERMACHINE, 1)],
                                                  [(GEM, m(150)), (NMT, 1), (NMC, 1), (DOUBLEREVENUE, 1)],
                                                  [(GEM, m(150)), (NMT, 1), (NMC, 1), (ROCKET, 1)],
                                                  [(GEM, m(100)), (NSC, 2), (DOCTORSKILL, 1)]], 1)],
        "PackCoin": [item(i, "PackCoin%02d" % i, product("coinpack", i), [(COIN, m(c))], sale=sale)
                     for i, (c, sale) in enumerate([(2000, 5), (7000, 10), (16000, 20)], 1)],
        # Three rows, each step dearer with more skip-lose charges: two purchases raise the row, three
        # refusals lower it.
        "SaveMe": [item(i, "SaveMe", product("saveme", i), [(GEM, m(60 * i)), (SKIP_LOSE, i), (NMT, i)], sale=10 * i,
                        up=2, down=3)
                   for i in range(1, 4)],
    }


def write_store_tables():
    names = [write("IAPPrice", PRICES)]
    names.append(write("TypeUser", {"F0": {"Name": "F0", "ID": 0, "Buy": 0.0}, "F1": {"Name": "F1", "ID": 1, "Buy": 10.0},
                                    "F2": {"Name": "F2", "ID": 2, "Buy": 50.0}}))
    for tier in (1, 2, 3):
        names.append(write("IAP_Type_%d" % tier, catalogue(tier)))
    for month in range(1, 13):
        names.append(write("IAP_SSP%d" % month, {"SeasonPass": [
            item(1, "GoldPass", product("daily", 1), [(GEM, 200), (COIN, 2000), (INFINITY_HEART, 7200)], sale=40),
            item(2, "GoldPassPlus", product("daily", 2), [(GEM, 500), (INFINITY_HEART, 14400), (POINT_SSP, 1000)],
                 sale=40)]}))
    return names


def reward_rows(pairs_list, ids_key, amounts_key, extra=lambda i: {}):
    return rows([{**{"ID": i}, ids_key: [p[0] for p in pairs], amounts_key: [p[1] for p in pairs], **extra(i)}
                 for i, pairs in enumerate(pairs_list, 1)])


# The piggy bank's, the save-me cell's and the best-offer card's own texts, added to the English terms.
OFFER_TERMS = {
    "IAP/SaveMe": "Save me pack",
    "IAP/Infor_Pack_SaveMe": "Skip {[0]} lost levels",
    "PiggyBank/Content1": "Break the bank from {[0]} gems!",
    "PiggyBank/Content1TMP": "Break the bank from <b>{[0]}</b> gems!",
    "PiggyBank/Content3": "The bank can be broken now. Fill it up for even more gems!",
    "PiggyBank/Content3TMP": "The bank can be broken now. Fill it up for <b>even more</b> gems!",
    "PiggyBank/Content1TMP_info": "Win levels to fill your piggy bank, then break it from <b>{[0]}</b> gems.",
}


def write_offer_terms():
    import json
    import os
    from tablegen import DATA_DIR
    path = os.path.join(os.path.dirname(DATA_DIR), "Localization", "Terms_English.json")
    with open(path, encoding="utf-8") as f:
        terms = json.load(f)
    for key, text in OFFER_TERMS.items():
        terms.setdefault(key, text)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(terms.items())), f, ensure_ascii=False, indent=2)
        f.write("\n")


def write_offer_tables():
    write_offer_terms()
    names = [write("PiggyBank", {"1": {"ID": 1, "Free": 50, "Rank1": 300, "Rank2": 1000, "Price": PRICES[product("piggy", 2)],
                                       "GemLevel1": 10, "GemLevel2": 5, "Time1": 259200, "Time2": 86400,
                                       "Bundle": product("piggy", 2), "Regular": 1.0, "Hard": 1.5, "SuperHard": 2.0}})]
    # Tier 1 (never paid): the default pack beside packs 2 and 3; tier 2: three larger packs; tier 3: the
    # mega deal alone.
    ab = [("Starter", 0, 1, 1, 2, 3, 4), ("Spender", 3, 5, 5, 6, 7, 6), ("Mega", 1, 8, 8, 0, 0, 8)]
    names.append(write("IAP_Offer_ABtest", {"Tier%d" % t: {"Group": g, "TypeUI": ui, "IDPackDefault": d, "IDPack1": p1,
                                                           "IDPack2": p2, "IDPack3": p3, "IDPackShop": shop}
                                            for t, (g, ui, d, p1, p2, p3, shop) in enumerate(ab, 1)}))
    names.append(write("Reward_DontGiveUp", reward_rows(
        [[(COIN, 500)], [(COIN, 700)], [(GEM, 10)], [(GEM, 15)], [(NSC, 1)], [(NMT, 1)]], "ListIDReward", "NumReward")))
    names.append(write("Holiday_Offer", rows([
        {"ID": i, "Template": i, "Name": n, "Day": d, "Status": 1, "ButtonMap": 1, "ShowStoreShop": 1, "Noads": 0,
         "WinShow": 3, "LoseShow": 2, "NumPopup": 1, "BuyInTime": 0, "Count_Time": "", "Time_Start": s, "Time_End": e}
        for i, (n, d, s, e) in enumerate([("BlackFriday", "11/28", "11/27/2026 00:00:00", "11/30/2026 23:59:59"),
                                          ("CyberMonday", "12/01", "11/30/2026 00:00:00", "12/02/2026 23:59:59")], 1)])))
    pick = lambda i, name, price_key, pairs: {
        "ID": i, "Name": name, "Sale": 40 if i == 4 else 0, "Price": PRICES[price_key], "BundlePack": price_key,
        "Bonus": 0, "Time": 86400, "ListRewardID": [p[0] for p in pairs], "ListReward": [p[1] for p in pairs]}
    for name, coin in (("IAP_PickOneOffer", 1.0), ("IAP_PickOneOfferIAA", 1.5)):
        names.append(write(name, rows([
            pick(1, "PickOne1", product("zone", 1), [(GEM, 300), (COIN, int(3000 * coin))]),
            pick(2, "PickOne2", product("zone", 2), [(GEM, 700), (ROCKET, 3), (FREEZE, 3)]),
            pick(3, "PickOne3", product("zone", 3), [(GEM, 1500), (INFINITY_HEART, 7200)]),
            pick(4, "PickOneAll", product("zone", 4), [(GEM, 2500), (COIN, int(8000 * coin)), (ROCKET, 3)])])))
    rescue = lambda name, gem, amount, ads: {"Name": name, "PriceGem": gem, "indexGem": amount, "AdsIndex": ads,
                                             "NumAdsPurchaser": 3, "NumAdsNonePurchaser": 2, "EffectKey": name,
                                             "LevelUnlock": 7}
    names.append(write("DontGiveUp", {"NMT": rescue("NMT", 30, 15, 10), "Patient": rescue("Patient", 30, 50, 30),
                                      "NMC": rescue("NMC", 30, 3, 2), "NSC": rescue("NSC", 30, 50, 30)}))
    names.append(write("Reward_Difficult_Level", reward_rows(
        [[(COIN, 0)], [(COIN, 50), (KEY, 1)], [(COIN, 100), (GEM, 2), (KEY, 1)]], "ListIDreward", "NunReward")))
    return names


def write_event_tables():
    names = [write("IAP_Treasure", rows([{"ID": i, "BundleID": product("treasure", i), "Price": PRICES[product("treasure", i)]}
                                         for i in range(1, 5)]))]
    box = lambda i, task, pairs, paid: {"ID": i, "Type": "Paid" if paid else "Free", "RewardBox": i,
                                        "ListID": [p[0] for p in pairs], "Num": [p[1] for p in pairs],
                                        "Convert": 1.0 if paid else 0.0, "IDTask": task}
    names.append(write("EventEndLessTreasure", {
        "1": [box(1, 1, [(COIN, 300)], False), box(1, 1, [(GEM, 5)], False)],
        "2": [box(2, 2, [(COIN, 600)], False), box(2, 2, [(ROCKET, 1)], False)],
        "3": [box(3, 3, [(GEM, 100), (COIN, 2000)], True), box(4, 4, [(GEM, 250), (FREEZE, 3)], True),
              box(5, 5, [(GEM, 600), (SUPERMACHINE, 3)], True), box(6, 6, [(GEM, 1500), (DOCTORSKILL, 5)], True)]}))
    names.append(write("Event_Racing_Goal", rows([
        {"NameEvent": "ServeMedicine", "Milestones_1": 30, "Milestones_2": 80, "Milestones_3": 150},
        {"NameEvent": "CleanBeds", "Milestones_1": 20, "Milestones_2": 50, "Milestones_3": 100},
        {"NameEvent": "TreatPatients", "Milestones_1": 25, "Milestones_2": 60, "Milestones_3": 120},
        {"NameEvent": "EarnCoins", "Milestones_1": 2000, "Milestones_2": 6000, "Milestones_3": 12000}])))
    racing_row = lambda i, pairs: {"ID": i, "List_Reward": [p[0] for p in pairs], "Num_Reward": [p[1] for p in pairs]}
    names.append(write("Event_Racing_Reward", {
        "Milestones": [racing_row(1, [(COIN, 500)]), racing_row(2, [(GEM, 10), (ROCKET, 1)]),
                       racing_row(3, [(GEM, 30), (COIN, 1500)])],
        "TopBox": [racing_row(1, [(GEM, 100), (INFINITY_HEART, 7200)]), racing_row(2, [(GEM, 60)]),
                   racing_row(3, [(GEM, 30)])] +
                  [racing_row(r, [(GEM, 24 - 2 * (r - 4)), (COIN, 900 - 100 * (r - 4))]) for r in range(4, 11)]}))
    names.append(write("EventEmergencyRush", {
        key: [racing_row(i + 1, [(GEM, base - 15 * i), (COIN, 2000 - 300 * i)]) for i in range(5)]
        for key, base in (("TopBest", 100), ("TopTotal", 120))}))
    months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    # Position m (1..12) is month m; position 0 is not looked up.
    names.append(write("FashionWeek", rows([
        {"ID": i, "Month": ("None" if i == 0 else months[i - 1]), "Name": "FashionWeek%d" % i, "isStart": 1,
         "ExcFreeze": 4, "ExcInstantCare": 4, "ExcAutoBed": 4, "ExcDoubleSpeed": 5, "ExcSuperMachine": 6,
         "ExcDoubleEarning": 6, "ExcDoubleSkill": 6, "ExcPass1level": 15, "IDFashion": 7 + i % 5, "LevelUnlock": 15}
        for i in range(0, 13)], start=0)))
    # Three track designs (content ids 1..3): about forty won levels with a few boosters fill a track in
    # the week; every fifth level pays a gift of several rewards.
    def track_level(design, lv):
        if lv % 5 == 0:
            return [GEM, COIN, (FREEZE, ROCKET, SUPERMACHINE)[design - 1]], [5 * lv, 200 * lv, 1 + lv // 5]
        if lv % 3 == 0:
            return [GEM], [5 * lv]
        if lv % 4 == 0:
            return [(ROCKET, FREEZE, ROBOTSERVICE)[design - 1]], [1 + lv // 4]
        return [COIN], [150 * lv]
    for design in (1, 2, 3):
        names.append(write("FashionWeekReward%d" % design, rows([
            {"Level": lv, "Point": 10 + 5 * lv, "Month": design, "Id_reward": track_level(design, lv)[0],
             "Reward": track_level(design, lv)[1]} for lv in range(1, 16)])))
    for tier in (1, 2, 3):
        pack = lambda i: {
            "ID": i, "Name": "FashionWeekPack%d" % i, "Sale1": 30, "Sale2": 50,
            "Price1": PRICES[product("fashionweek", 2 * tier - 1)], "Price2": PRICES[product("fashionweek", 2 * tier)],
            "BundlePack1": product("fashionweek", 2 * tier - 1), "BundlePack2": product("fashionweek", 2 * tier),
            "ListRewardIDPack1": [GEM, FREEZE_INFI], "ListRewardPack1": [150 * tier, 3600],
            "ListRewardIDPack2": [GEM, DOUBLEREVENUE_INFI], "ListRewardPack2": [400 * tier, 7200],
            "ListRewardIDPack3": [COIN], "ListRewardPack3": [500], "Time": 0, "Bonus": 0}
        names.append(write("IAPFashionWeek_Type%d" % tier, rows([pack(i) for i in range(0, 13)], start=0)))
    names.append(write("IAPFashionWeekEmerald", rows([
        {"ID": t, "Name": "Emerald%d" % t, "Sale1": 20, "Sale2": 40, "Price1": PRICES[product("emerald", 2 * t - 1)],
         "Price2": PRICES[product("emerald", 2 * t)], "BundlePack1": product("emerald", 2 * t - 1),
         "BundlePack2": product("emerald", 2 * t),
         "Bonus1": 0, "Bonus2": 0, "RewardPack1": 50 * t, "RewardPack2": 120 * t, "Time": 0} for t in (1, 2, 3, 4)])))  # row 4 also prices the change-fashion outfit
    return names
