"""Level tables of the seven hospitals and the per-hospital tables around them.

The level model: a hospital's levels start easy (one order per patient, long patience, goals about half
of what a careless player earns) and rise towards its last level (multi-order patients, shorter
patience, goals near two thirds). Every fifth level is timed, but not the no-leave ones (every tenth,
where one patience running out on the clock would lose them whatever the play); every third asks for
patients served instead of coins, the same share as a coin goal. Goals are estimated from the level's own economy, so every level can be won:
    coins per patient ~ discharge coins + orders x base revenue of a device.
Hard tables (paying players from the variant's unlock level) raise the goals by a fifth and shorten
patience; the endless tables hold one row (key 1) with per-step lists.
"""
from tablegen import (HOSPITALS, TOTAL_LEVELS, UNLOCK_LEVELS, ITEM_NAMES, HOSPITAL_ITEMS, COIN, GEM, KEY,
                      level_range, item_unlock_level, unlocked_orders, round_to, rows, write)


def discharge_coins(h):
    return 8 + 2 * (h - 1)


def revenue_base(h):
    return 5 + 2 * (h - 1)


def progress(h, level):
    """0 at the hospital's first level, 1 at its last."""
    return (level - UNLOCK_LEVELS[h - 1] - 1) / max(1, TOTAL_LEVELS[h - 1] - 1)


def local(h, level):
    return level - UNLOCK_LEVELS[h - 1]


def no_leave(h, level):
    """Every tenth level a patient who walks out loses it."""
    return local(h, level) % 10 == 0


def order_mix(h, level, hard):
    k = local(h, level)
    if hard:
        k += 6
    if k < 10:
        return [10, 0, 0], [1, 0, 0]
    if k < 25:
        return [6, 4, 0], [2, 1, 0]
    return [5, 3, 2], [3, 2, 1]


def gameplay_row(h, level, hard):
    k, p, t = local(h, level), progress(h, level), h - 1
    mode = 1 if k % 5 == 0 and not no_leave(h, level) else 0
    goal_type = 2 if k % 3 == 0 else 1
    cus = 8 + int(10 * p) + 2 * t
    time = float(90 + int(30 * p) + 10 * t)
    patients = cus if mode == 0 else int(time / 7 * 0.8)
    cus_order, _ = order_mix(h, level, hard)
    orders = (cus_order[0] + 2 * cus_order[1] + 3 * cus_order[2]) / 10
    share = (0.5 + 0.15 * p) * (1.2 if hard else 1.0)
    if goal_type == 1:
        goal1 = round_to(patients * (discharge_coins(h) + orders * revenue_base(h)) * share, 10)
        goal2, goal3 = round_to(goal1 * 1.2, 10), round_to(goal1 * 1.4, 10)
    else:
        goal1 = max(3, int(patients * min(0.65, share) * (0.75 if mode == 1 else 1.0)))
        goal2, goal3 = min(patients, int(goal1 * 1.2 + 0.5)), min(patients, int(goal1 * 1.4 + 0.5))
    return {
        "Level": level, "Mode": mode, "Type": goal_type, "Cus": cus, "Time": time,
        "Condition1": 1 if no_leave(h, level) else 0, "Condition2": 0,
        "Goal1": goal1, "Goal2": goal2, "Goal3": goal3,
        "Weather": [60.0, 120.0] if h >= 4 and k >= 10 else [],
        "Difficulty": 3 if k % 15 == 0 else 2 if k % 7 == 0 else 1,
        "DifficultLevel": 1 if k >= 3 else 0,
        "SpeedCus": round(2.0 + 0.3 * p, 2), "TimeFirstCus": 2.0, "SpeedCleanBed": 1.5,
    }


def cus_order_row(h, level, hard):
    cus_order, num_order = order_mix(h, level, hard)
    ids = unlocked_orders(h, level)[-8:]
    if num_order[1]:
        ids.append(201)
    if num_order[2]:
        ids.append(301)
    # Check-up-only walk-ins would queue beside the one-at-a-time arrivals of a no-leave level.
    check = 0 if local(h, level) < 5 or no_leave(h, level) else 2
    return {"AllCus": 10, "Check": check, "TypeCus": [10 - check, check, 0], "List_ID_Order": ids,
            "NumOrder": num_order, "CusOrder": cus_order}


def time_cus_row(h, level, hard):
    k, p, t = local(h, level), progress(h, level), h - 1
    # Where nobody may walk out, patients come one at a time, twice as far apart, wait longer and no
    # ambulance comes: two beds and one doctor per sickness cannot keep waves from running out of patience.
    calm = no_leave(h, level)
    wait = (45 - 10 * p - t) * (0.85 if hard else 1.0) * (2.5 if calm else 1.0)
    sos = 1.0 if h in (2, 7) and k >= 10 and not calm else 0.0
    return {
        "TimeWait": round(wait, 1), "TimeInit": round((10 - 3 * p) * (2.0 if calm else 1.0), 1), "TimeStartSOS": 40.0,
        "DelayFisrtCus": 2.0, "TimeMachineWaterAuto": 10.0, "StateWaterAuto": 1.0 if k >= 15 else 0.0,
        "ListCusWays": [1.0] if calm else [2.0] if k < 8 else [3.0, 2.0], "ListTimeInitWay": [3.0],
        "NumSOS": [sos], "Sos_time_init": [45.0], "Weather": [20.0, 30.0],
    }


def endless_rows(h):
    t = h - 1
    gameplay = {
        "Level": 1, "Mode": 6, "Type": 1, "Cus": 30, "Time": 0.0, "Condition1": 0, "Condition2": 0,
        "Goal1": 600 + 200 * t, "Goal2": 900 + 300 * t, "Goal3": 180, "Weather": [], "Difficulty": 1,
        "DifficultLevel": 0, "SpeedCus": 2.0, "TimeFirstCus": 2.0, "SpeedCleanBed": 1.5,
        "E_Plus": [0.0, 1.0, 2.0], "E_Weather": [60.0, 45.0, 30.0], "E_SpeedCus": [2.0, 2.4, 2.8],
    }
    orders = {"AllCus": 10, "Check": 2, "TypeCus": [8, 2, 0], "List_ID_Order": unlocked_orders(h, 10**6)[-8:] + [201],
              "NumOrder": [2, 1, 0], "CusOrder": [6, 4, 0]}
    timing = {
        "TimeWait": 40.0, "TimeInit": 9.0, "TimeStartSOS": 40.0, "DelayFisrtCus": 2.0,
        "TimeMachineWaterAuto": 10.0, "StateWaterAuto": 0.0, "ListCusWays": [3.0, 2.0], "ListTimeInitWay": [3.0],
        "NumSOS": [0.0], "Sos_time_init": [45.0], "Weather": [20.0, 30.0],
        "E_TimeWait": [40.0, 34.0, 28.0], "E_TimeInit": [9.0, 7.0, 5.0], "E_CusWays": [2.0, 3.0, 3.0],
        "E_ListTimeInitWay": [3.0, 2.5, 2.0],
    }
    return {"1": gameplay}, {"1": orders}, {"1": timing}


def write_level_tables():
    names = []
    for h in range(1, HOSPITALS + 1):
        for variant, hard in (("Normal", False), ("Hard", True)):
            names.append(write("GamePlay%s_%d" % (variant, h),
                               {str(l): gameplay_row(h, l, hard) for l in level_range(h)}))
            names.append(write("CusOrder%s_%d" % (variant, h),
                               {str(l): cus_order_row(h, l, hard) for l in level_range(h)}))
            names.append(write("TimeCus%s_%d" % (variant, h),
                               {str(l): time_cus_row(h, l, hard) for l in level_range(h)}))
        gameplay, orders, timing = endless_rows(h)
        names += [write("GamePlayEndLess_%d" % h, gameplay), write("CusOrderEndLess_%d" % h, orders),
                  write("TimeCusEndLess_%d" % h, timing)]
        names.append(write("LevelUnlock_Hosp%d" % h, {"1": [
            {"ID": i + 1, "Name": ITEM_NAMES[o], "Lv_unlock": item_unlock_level(h, i), "ID_Order": o}
            for i, o in enumerate(HOSPITAL_ITEMS[h])]}))
    return names


def hospital_row(h):
    # Hospitals from 4 on come as content bundles; a relative link is taken from the game server, or
    # without one from the built-in content folder.
    link = "Bundles/hos%d.zip" % h if h > 3 else ""
    return {
        "ID": h, "Name": "Hospital_%d" % h, "UnlockLevel": UNLOCK_LEVELS[h - 1], "TotalLevel": TOTAL_LEVELS[h - 1],
        "ComingSoon": 0, "IDReward": [COIN, GEM], "Reward": [500 * h, 10 + 5 * h],
        "CoinCusFinishBed": float(discharge_coins(h)), "CoinBed": float(2 + h), "SpeedDoctor": round(3.0 + 0.1 * h, 1),
        "SpeedDoctorNPC": 2.0 + (h - 1) // 3, "convert_GemToCoin": 50, "flagDownload": "1", "flagUser": 0,
        "ListUser": [], "Link1And": link, "Link2And": link, "Link3And": link, "Link1IOS": link, "Link2IOS": link,
        "Link3IOS": link, "TimeOut": 60,
    }


def write_hospital_tables():
    names = [write("Hospital", {"1": [hospital_row(h) for h in range(1, HOSPITALS + 1)]})]
    names.append(write("UnlockDoctor", {str(h): [
        {"ID": d, "Lv_unlock": UNLOCK_LEVELS[h - 1] + lv, "LevelUnlockBs": UNLOCK_LEVELS[h - 1] + lv + 12}
        for d, lv in zip(range(1, 6), [0, 4, 10, 18, 28])] for h in range(1, HOSPITALS + 1)}))
    names.append(write("MinigameEndless", {str(h): {
        "Mode": 6, "Type": 1, "Condition1": 0, "Condition2": 0, "Time": 180, "Goal1": 500 + 150 * h,
        "Goal2": 800 + 250 * h, "Goal3": 1200 + 350 * h, "E_TimeFirstCus": [2.0], "E_SpeedCus": [2.0, 2.4, 2.8],
        "E_TimeWait": [40.0, 34.0, 28.0], "E_TimeInit": [9.0, 7.0, 5.0], "E_Weather": [60.0, 45.0, 30.0],
        "E_ListCusWays0": [2.0], "E_ListTimeInitWay0": [3.0], "E_ListCusWays1": [3.0, 2.0],
        "E_ListTimeInitWay1": [2.5], "E_ListCusWays2": [3.0, 3.0], "E_ListTimeInitWay2": [2.0],
        "E_Ratio": 1.0} for h in range(1, HOSPITALS + 1)}))
    # A rush runs until the first patient leaves angry (the goal ladder has no end of its own).
    names.append(write("Event_EmergencyRush", {str(h): {
        "Event_Mode": 7, "Event_Type": 1, "Event_Condition1": 1, "Event_Condition2": 0,
        "Event_Goal": [300 * h, 700 * h, 1200 * h, 1800 * h], "Event_TimeInit": [9.0, 8.0, 7.0, 6.0],
        "Event_TimeWait": [40.0, 36.0, 32.0, 28.0], "Event_TimeFirstCus": 2.0} for h in range(1, HOSPITALS + 1)}))
    names.append(write("AdsBelongToUpgrade", {"1": [
        {"ID": i, "Active": 1 if i else 0, "Name": n, "KeyI2": "AdsUpgrade/" + n, "RewardAds": r,
         "LevelUnlock": lv, "Open": 1 if i else 0, "Limit": 3}
        for i, (n, r, lv) in enumerate([("None", 0, 0), ("NurseSpeed", 20, 6), ("DoctorSpeed", 20, 8),
                                        ("CusPatience", 10, 10), ("CoinEarning", 100, 12)])]}))
    names.append(write("EndlessMode_AdsInter", {str(h): {"Hosp": h, "Name": "Hospital_%d" % h, "enabled": 1,
                                                          "frequency": 2} for h in range(1, HOSPITALS + 1)}))
    return names
