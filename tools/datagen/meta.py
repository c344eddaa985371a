"""Daily engagement, season pass, achievements, collections, wardrobe, profile, social and minigame
tables."""
import os
import sys

from tablegen import (COIN, GEM, INFINITY_HEART, FREEZE, ROCKET, ROBOTSERVICE, SUPERMACHINE, DOUBLEREVENUE,
                      DOCTORSKILL, NMT, FASHION, KEY, AVATAR, FRAME, UNLOCK_LEVELS, HOSPITALS, rows, write)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "pullpin"))
import pinlevels as pullpin_levels  # noqa: E402


def pairs(ids_key, amounts_key, rewards):
    return {ids_key: [r[0] for r in rewards], amounts_key: [r[1] for r in rewards]}


def daily_bonus():
    cycle = [(COIN, 200), (GEM, 5), (ROCKET, 1), (COIN, 400), (FREEZE, 1), (GEM, 15)]
    out = []
    for day in range(1, 31):
        kind, amount = cycle[(day - 1) % 6]
        scale = 1 + (day - 1) // 6
        first = [(kind, amount * scale)] + ([(GEM, 10 * scale)] if day % 6 == 0 else [])
        out.append({"Day": day, **pairs("ListID", "ListReward", first),
                    **pairs("ListID_2", "ListReward_2", [(k, a * 2) for k, a in first])})
    return out


def season_pass_rewards(month):
    out = []
    for level in range(1, 31):
        gold = [(GEM, 10 + level)] if level % 5 else [(GEM, 30), (INFINITY_HEART, 3600)]
        free = [(COIN, 100 * level)] if level <= 20 else [(0, 0)]
        out.append({"Level": level, "Point": 100 + 20 * level, **pairs("Gold_id_reward", "Gold_reward", gold),
                    **pairs("Free_id_reward", "Free_reward", free), "AdsConfig": 1 if level % 4 == 0 else 0,
                    "BuyLevel": 1 if level <= 20 else 0})
    return out


def write_daily_tables():
    names = [write("DailyBonus", rows(daily_bonus()))]
    names.append(write("SeasonPass", rows([{
        "ID": 1, "MinPoint": 10, "MaxPoint": 31, "GemNextLevel": 40, "LevelNextGem": 1, "LevelNext_buy": 1,
        "CountdownSSP": 2592000, "UnlockDailyQuest": 2592000, "NumAdsOneTask": 2, "UnlockBonusPoint": 604800,
        "Key_I2": "SeasonPass/Title", "RewardSkin": 1, "MaxRankFree": 20, "MaxRankGold": 30}])))
    quest = lambda i, goal, point: {"ID": i, "Goal": goal, "Point": point, "Keyi2": "Quest%d" % i}
    names.append(write("SeasonPass_dailyQuest", {
        "Task%d" % t: [quest(i, 5 * i * t, 20 + 10 * t) for i in range(1, 14)] for t in (1, 2, 3)}))
    for month in range(1, 13):
        names.append(write("SeasonPass_rewardT%d" % month, rows(season_pass_rewards(month))))
    # Play time (20) counts seconds and is shown in whole hours: its thresholds are whole hours.
    levels = lambda i: [7200, 36000, 108000] if i == 20 else [10 * i, 50 * i, 200 * i]
    names.append(write("Achievement", rows([
        {"ID": i, "Content": "Achievement %d" % i, "ListLevel": levels(i), "ListGemReward": [5, 15, 40],
         "MaxLevel": 3, "percentDone": 0.0} for i in range(1, 31)])))
    names.append(write("Memory", rows([
        {"ID": i, "Content": "Memory set %d" % i, "ListMemory": [3 * i - 2, 3 * i - 1, 3 * i],
         **pairs("ListRewardType", "ListQuantity", [(GEM, 10 * i), (COIN, 500 * i)])} for i in range(1, 6)])))
    names.append(write("Patient_ID", rows([{"ID": i, "idPatient": (i - 1) % 6, "skinName": "skin%d" % i}
                                           for i in range(1, 46)])))
    names.append(write("Patient_1", rows([
        {"ID": g, "Content": "Patients %d" % g, "ListPatient": list(range(6 * g - 5, 6 * g + 1)),
         **pairs("ListRewardType", "ListQuantity", [(GEM, 20 * g)]), "percentDone": 0} for g in range(1, 4)])))
    names.append(write("Patient_Unlock", rows([
        {"ID": i, "Map": 1, "Hosp": 1 + i // 6, "Level": lv, "Num_patient_unlock": 1}
        for i, lv in enumerate([1, 3, 6, 10, 15, 21, 28, 36, 45, 55, 66, 78, 91, 105, 120, 136, 153, 171], 1)])))
    names.append(write("WelcomeBack", {**pairs("ID_Reward", "Num_Reward", [(GEM, 50), (COIN, 2000), (INFINITY_HEART, 3600)]),
                                       "Extra_1": 10, "Extra_2": 20, "Extra_3": 30,
                                       "Time_1": 86400, "Time_2": 86400, "Time_3": 86400}))
    names.append(write("WelcomeBack_Task", rows([{"Day": d, "Time": 86400 * d, "ID_Reward": r, "Num_Reward": n}
                                                 for d, (r, n) in enumerate([(COIN, 1000), (GEM, 20), (GEM, 50)], 1)])))
    names.append(write("WelcomeBack_GoalTask", {"Day%d" % d: [
        {"ID": k, "Goal": (3 + 2 * d) * k, "Name": "Task%d" % k, "KeyI2": "WelcomeBack/Task%d" % k} for k in range(1, 5)]
        for d in (1, 2, 3)}))
    # Every task pays gems (the slot shows and flies gems); personal tasks are a wait of a few minutes.
    task = lambda pool, i, goal, gems: {"ID": i, "Goal": goal, **pairs("ID_Reward", "Num_Reward", [(GEM, gems)]),
                                        "KeysI2": "%s%d" % (pool, i)}
    names.append(write("Event_Happines_Task", {
        "PersonalTask": [task("Personal", i, 60 * i, 2 + i) for i in range(1, 6)],
        "InGameQuickTasks": [task("Quick", i, goal, 3) for i, goal in
                             enumerate([1, 1, 1, 1, 1, 2, 1, 1], 1)],
        "InGameNormalTasks": [task("Normal", i, goal, gems) for i, (goal, gems) in
                              enumerate([(1, 8), (3, 6), (2, 6), (3, 5), (1, 5), (2, 6), (20, 8), (1, 5), (3, 8)], 1)]}))
    # Whole pages of three day chests.
    names.append(write("Event_Happines_config", rows([
        {"Day": d, **pairs("BoxRewardID", "BoxReward", [(GEM, 10 * d), (COIN, 500 * d)])} for d in range(1, 10)])))
    return names


# Item kinds by id: 0 and 1 free, 2..7 gems, 8 and 9 season-pass items, 10 and 11 fashion-week items; the
# event items of 2025 (past) and of 2026 (months 3 and 9) show every look a season or fashion week gives.
EVENT_ITEMS = {8: (2, 1, 3, 2025, "Collect_SSP"), 9: (2, 2, 9, 2026, "Collect_SSP"),
               10: (3, 1, 3, 2025, "Collect_FSW"), 11: (3, 2, 9, 2026, "Collect_FSW")}


def fashion_items(slot, count=12):
    out = []
    for i in range(count):
        kind, event, month, year, collect = EVENT_ITEMS.get(i, (0 if i < 2 else 1, 0, 0, 0, ""))
        out.append({"ID": i, "Name": "%s_%d" % (slot, i), "Price": 0 if i < 2 else 50 + 10 * i,
                    "Collect": collect, "Name_Item": "%s_%d" % (slot, i), "KeyI2": "%s_%d" % (slot, i),
                    "KeyI2Lock": "%s_%d_lock" % (slot, i), "IDSeasonPass": event if kind == 2 else 0,
                    "IDEvent": event if kind == 3 else 0, "Clan": 0 if i < 2 else 1 + (i - 2) % 4, "State": kind,
                    "MonthSSP": month if kind == 2 else 0, "MonthEvent": month if kind == 3 else 0, "Year": year})
    return rows(out, start=0)


def write_profile_tables():
    names = []
    for slot in ("FashionHair", "FashionBody", "FashionShoer", "FashionAccessory"):
        names.append(write(slot, fashion_items(slot.replace("Fashion", ""))))
    names.append(write("FashionReward", rows([
        {"ID": s, "Piece": 2 * s, "ListIDReward": [GEM if s % 3 == 0 else COIN], "ListReward": [10 * s if s % 3 == 0 else 300 * s]}
        for s in range(1, 16)])))
    names.append(write("FashionsIAP", rows([
        {"ID": i, "NamePopUp": "Outfit%d" % i, "F_headIndex": i + 1, "F_bodyIndex": i + 1, "F_shoesIndex": i + 1,
         "F_accessoryIndex": i + 1} for i in range(1, 5)])))
    names.append(write("Fashion", rows([
        {"ID": c, "Name": "Clan%d" % c, "Reward1": [5.0, 10.0], "Reward2": [5.0, 10.0], "Reward3": [3.0, 6.0],
         "Reward4": [2.0, 4.0]} for c in range(1, 5)])))
    names.append(write("FashionName", rows([
        # Skin names of the nurse rig (tools/art/fashion.py draws it).
        {"ID": i, "Accessory": "Accessory/Accessory_%d" % i, "Bangs": "Bangs/Bangs_%d" % i, "Body": "Body/Body_%d" % i,
         "Hair": "Hair/Hair_%d" % i, "Head": "Head/Head_%d" % i, "Leg": "Leg/Leg_%d" % i} for i in range(12)], start=0)))
    link = "Bundles/hos100.zip"  # the wardrobe's content bundle, named after its id
    names.append(write("FashionDownload", {"ID": 100, "Name": "fashion", "flagDownload": "1", "Link1And": link,
                                           "Link2And": link, "Link3And": link, "Link1IOS": link, "Link2IOS": link,
                                           "Link3IOS": link}))
    names.append(write("FashionConfigReward", rows([{"Reward": 1, "List_id": [i + 1] * 4} for i in range(1, 5)])))
    avatar = lambda i, kind, lv, event: {"ID": i, "Name": "%s_%d" % (kind, i), "UnlockLevel": lv, "EventUnlock": event,
                                         "State": 1, "KeyI2": "" if not event else "Unlock_%s_%d" % (kind, i)}
    names.append(write("Avatar", {"Avatar": [avatar(i, "Avatar", 1 + 5 * (i - 1), 1 if i > 10 else 0) for i in range(1, 13)],
                                  "Frame": [avatar(i, "Frame", 1 + 10 * (i - 1), 1 if i > 6 else 0) for i in range(1, 9)]}))
    names.append(write("FreeRewardRate", {"ListID": [GEM, COIN], "RewardID": [20, 500]}))
    # The picker's languages: those with terms of their own are offered.
    names.append(write("Language", rows([{"ID": i, "Name": name, "TurnOn": on} for i, (name, on) in enumerate(
        [("English", True), ("French", True), ("Spanish", False)], start=1)])))
    names.append(write("Social_config", {"GemCreateTeam": 100, "MemberTeam": 50, "SpeedUpCoinTimes": 3600,
                                         "SpeedUpCoinRate": 10, "helpCoinAmount": 100, "helpCoinAmountTotal": 300,
                                         "helpCoinTimes": 3, "helpHeartTimes": 3, "StateChat": 1,
                                         "speedUpRequestTimeCoin": 14400}))
    return names


def write_minigame_tables():
    names = [write("MiniGame", rows([
        {"ID": i, "MiniGameLevel": 1 + (i - 1) // 3, "Rank": 1 + (i - 1) % 3, "RewardID": [GEM, COIN],
         "RewardNum": [2 + i, 200 * i], "LevelUnlock": 5 + 4 * (i - 1), "MapUnlock": 1 + (i - 1) // 4, "Name": "Care%d" % i}
        for i in range(1, 15)]))]
    pin = lambda level, mode, lm: {
        "Level": level, "ModePin": mode, "LevelMode": lm, "Goal": 3 + lm // 2, "NumReal": 5 + lm, "NumFake": lm // 2,
        "ListIDReward": [COIN, GEM], "NumReward": [200 + 50 * lm, 2 + lm // 2], "Type": "",
        "ListBonusReward": [1.5, 2.0, 3.0, 2.0, 1.5], "SpeedRandom": 1.2, "StateOnOff": 0, "PlusSpeed": 0,
        "TypeWin": 0, "LevelUnlock": 4 + 3 * level}
    # The pull-pin rows come from the level tool's descriptions, so goals and item counts match the levels.
    pull = pullpin_levels.table_rows(
        8, {"ids": [COIN, GEM], "amounts": lambda lm, state: [200 + 50 * lm + 100 * state, 2 + lm // 2 + state]},
        lambda level: 4 + 3 * level, [1.5, 2.0, 3.0, 2.0, 1.5])
    pins = [pin(i, 0, i) for i in range(1, 8)] + pull
    names.append(write("Minigame_PullPin", {str(p["Level"]): p for p in pins}))
    names.append(write("MinigameEndlessItem", {str(h): {
        "Hos": h, "RewardID": [COIN, COIN, GEM], "RewardNum": [300 * h, 600 * h, 5 * h], "StartGem": 20,
        "LevelUnlock": [UNLOCK_LEVELS[h - 1] + 10, UNLOCK_LEVELS[h - 1] + 25], "NumFree": [1, 2]}
        for h in range(1, HOSPITALS + 1)}))
    names.append(write("MiniGameDraw", rows([
        {"ID": i, "RewardID": [COIN, GEM], "RewardNum": [150 * i, 2 + i // 2], "LevelUnlock": 6 + 5 * (i - 1),
         "MapUnlock": "Hospital_%d" % (1 + (i - 1) // 4)} for i in range(1, 13)])))
    names.append(write("MiniGameRun", rows([{
        "maxRank": 10, "speedBackground": 2.0, "speedWay": 6.0, "speedItem": 6.0, "durationSpawnItem": 1.2,
        "percentDifficultType1": 10.0, "percentDifficultType2": 5.0, "maxItemDie": 2, "maxItemReward": 3,
        "rewardCoin": 10, "rewardHeart": 300, "percentDie": 35.0, "percentPoint": 30.0, "percentGem": 5.0,
        "percentCoin": 20.0, "percentBoostGP": 5.0, "percentBoostMiniGame": 5.0, "timeBoost": 5.0,
        "totalTime": 40.0, "gemRetry": 10, "rewardPointLose": 0}])))
    names.append(write("LevelShowMiniGame", {"1": {"Map": 1, "Level": [12, 24, 36, 52, 70], "CountSkep": [2, 2, 3, 3, 3],
                                                   "QuanlityLevel": [1, 1, 2, 2, 3]}}))
    return names
