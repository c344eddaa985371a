"""The game configuration, the feature unlock levels, boosters, reward boxes, ad rules, countries and
the other small start-up records."""
from tablegen import (COIN, GEM, HEART, INFINITY_HEART, FREEZE, ROCKET, ROBOTSERVICE, SUPERMACHINE, DOUBLEREVENUE,
                      CLEANMACHINE, DOCTORSKILL, NMT, NMC, PATIENCE, NSC, KEY, rows, write)

GAME_CONFIG = {
    "MusicVolume": 0.6, "SoundVolume": 0.8,
    # Five lives, one back every 30 minutes; the gold pass adds one.
    "MaxHeart": 5, "MaxHeartSSP": 6, "RestoreTime": 1800, "InfinityLimit": 86400,
    "HeartPrice": 20, "HeartAdsReward": 1, "HeartAdsQuantity": 3, "HeartAdsTime": 600,
    "convert_GemToCoin": 50, "DelayFisrtCus": 2, "DelaySOS": 10.0, "DelaySOS2": 20.0, "AnimWeather": 3,
    "SpeedCus": 2.0, "RevenueDefault": 8, "WorldTimeDefault": 0, "SpeedDoctorNPC": 2.0, "SpeedDoctor": 3.0,
    "TimeUseBoost_1": 10, "TimeUseBoost_2": 10, "TimeUseBoost_3": 10, "SpeedHealing_Default": 8,
    "AdsInterstitialTime": 120, "RateTimeDelayInDay": 3, "Endlessconvertcoin": 1, "StreakWinLevelRate": 5,
    "Reward_Difficult_2": 50, "Reward_Difficult_3": 100, "TimeShowNotiAchivement": 2.5,
    "TimeCoolDownPackSpecial": 86400, "MaxLevelMiniGame": 14, "LevelLoseShowMinigame": 3,
    "Time_doctor_percent": 0.3, "Time_nurse_percent": 0.3, "LevelShowBigSale": [15, 30, 50, 80, 120, 170, 220],
    "Time_AutoTut_Show_bubble": 4.0, "TimeReActive_BigSale": 3, "UI_BigSale_1": 1, "UI_BigSale_2": 2,
    "UI_BigSale_3": 3, "ControlUpgrade_ABTest": 0, "ControlMiniGame_ABTest": 0, "FirstStepShowNoAds": 1,
    "StepNextShowNoAds": 5, "TypeAutoShowNoAds": 1, "ControlFirstPurchase": 1, "LimitAdsMap": 20,
    "ShowFreeGem": 1, "ControlDeleteUser": 1, "TypeDatabase": "Default", "ShowPullpin": 1, "ShowASMR": 1,
    "ShowDraw": 1, "ShowRunner": 1, "ShowEndless": 1, "Open_Fashion": 1, "LevelUnlock_Fashion": 8,
    "StateBtnMinigame": 1,
    **{"IDFashionT%d" % i: v for i, v in enumerate([2, 7, 8, 9, 10, 11, 2, 7, 8, 9, 10, 11], 1)},
    "Lv_random_RobotKham": 30, "Lv_random_RobotKham2": 60, "RevenueFinishRoBot": 5, "RevenueRobotorderbs": 6,
    "WordTimeShowClearBed": 15, "ControlGameWin_ABTest": 0, "ListBonusReward1": [1.5, 2.0, 3.0, 2.0, 1.5],
    "ListBonusReward2": [2.0, 3.0, 5.0, 3.0, 2.0], "ListRandomLucky": [2, 3, 5, 3, 2], "SpeedLucky": 1.2,
    "LevelCusNoTime": 5, "Open_EmergencyRush": 1, "LevelShowEventEmergencyRush": 45,
    **{"LevelShowEventEmergencyRushHos%d" % h: 40 * h + 5 for h in range(2, 8)},
    "LevelShowClearBed": 10, "rewardsTutorialID": [COIN, GEM], "rewardsTutorialReward": [200, 10],
    "Control_ABTest_AdsUpgrade": 1, "TimeShowPickOne": 86400.0, "TimeShowPickOneAgain": 172800.0,
    "GoalAdsFahion1": 5, "GoalAdsFahion2": 10, "LimitAdsFashion": 9999, "OpenChangeFahion": 1,
    "remindDuration": 3.0, "GameLoseConvertcoin": 1, "delayBeforeShow1": 3.0, "delayBeforeShow2": 10.0,
    "delayBeforeShow3": 20.0, "ControlOnePurchaseOnly": 1, "rewardsFirstPurchaseID": [GEM, COIN, INFINITY_HEART, ROCKET],
    "rewardsFirstPurchaseReward": [100, 2000, 3600, 2], "ControlDailyBonus": 1, "ControlLevelTuttime": 0,
    "ControlObjDifficult": 1, "ControlFlowMapGameplay": 0, "ControlMaxStreakreward": 3,
    "ControlPlusStreakreward": 10, "ControlStreakreward": 1, "ControlSeasonPassPack2": 1,
}

# Booster unlock levels, in the order of Level_UnlockBoost_1..7 (rocket, freeze, robot service,
# double revenue, super machine, doctor skill, clean machine).
BOOST_LEVELS = [4, 6, 9, 12, 15, 18, 22]

UNLOCK_FEATURE = {
    **{"Level_UnlockBoost_%d" % i: lv for i, lv in enumerate(BOOST_LEVELS, 1)},
    **{"Num_UnlockBoost_%d" % i: 2 for i in range(1, 5)},
    "Level_unlock_Piggy": 10, "Level_unlock_SpecialOffer": 8, "Level_unlock_Starting": 5,
    "Level_unlock_GreatDeal": 15, "Level_unlock_NeverGiveUp": 12, "Level_unlock_DontGiveUp": 7,
    "Level_unlock_NewBegin": 20, "Level_unlock_Upgrade": 3, "Level_order_2": 8, "Level_unlock_dailyBonus": 4,
    "Level_unlock_buttonAdsMap": 6, "Level_unlock_avatar": 5, "Level_unlock_buttonFashion": 8,
    "Level_unlock_RateInMap": 12, "Level_unlock_event_HospitalOpenDay": 30, "Level_unlock_smileMap": 10,
    "Level_unlock_noAds": 10, "Level_unlock_adsinter": 8, "Level_unlock_achivement": 6, "Level_unlock_fashion": 8,
    "Level_unlock_ssp": 13, "Level_unlock_Hello_Summer_Pack_01": 20, "Level_unlock_Hello_Summer_Pack_02": 40,
    "Level_unlock_IAP_SSP": 13, "Level_unlock_Social": 26, "Level_unlock_event_Pharmacy": 35,
    "Level_unlock_EventRace": 20, "Level_unlock_EventEndlessTreasure": 25, "Level_unlock_Facebook": 5,
    "Level_unlock_Difficutl_1": 5, "Level_unlock_Difficutl_2": 10, "Level_unlock_Difficutl_3": 20,
    **{"Num_UnlockBoost_%d" % i: 2 for i in range(5, 8)},
    "Level_unlock_PickOneOffer": 18, "Num_Level_show_Fb": 10, "LevelUnlockOnePurchaseOnly": 12,
    "LevelUnlockWinStreak": 8,
}

# Booster table rows by table id: name, reward type, unlock level, free count, gem price, effect,
# effect seconds. Ids 1-4 are the rescue boosters, 5 the runner's heart pickup, 6-12 the level boosters.
BOOSTERS = [
    ("NMT", NMT, 7, 1, 30, 15.0, 0), ("NMC", NMC, 7, 1, 30, 3.0, 0), ("NSC", NSC, 7, 1, 30, 50.0, 0),
    ("PATIENCE", PATIENCE, 7, 1, 30, 50.0, 0), ("Heart", HEART, 1, 0, 20, 1.0, 0),
    ("Rocket", ROCKET, BOOST_LEVELS[0], 2, 25, 1.5, 0), ("Freeze", FREEZE, BOOST_LEVELS[1], 2, 25, 1.0, 10),
    ("RobotService", ROBOTSERVICE, BOOST_LEVELS[2], 2, 30, 1.0, 5),
    ("DoubleRevenue", DOUBLEREVENUE, BOOST_LEVELS[3], 2, 30, 2.0, 0),
    ("SuperMachine", SUPERMACHINE, BOOST_LEVELS[4], 2, 35, 1.0, 0),
    ("DoctorSkill", DOCTORSKILL, BOOST_LEVELS[5], 2, 35, 1.5, 0),
    ("CleanMachine", CLEANMACHINE, BOOST_LEVELS[6], 2, 40, 1.0, 8),
]
# Places on the store's boost tab: the level's boosters, the first free rocket third (the store tutorial
# points there); lives and the rescue's boosters are sold elsewhere (0: not on the tab).
STORE_POS = {"Freeze": 1, "RobotService": 2, "Rocket": 3, "CleanMachine": 4, "DoubleRevenue": 5, "SuperMachine": 6,
             "DoctorSkill": 7}


def box(level, free=0, num=0, reset=0, index=100.0, goal=None, status=1, plus_ads=0, control_coin=0, bubble=1):
    return {"LevelUnlock": level, "Free": free, "Num": num, "ResetTime": reset, "IndexIAA": index, "IndexIAP": index,
            "IndexOganic": index, "Goal": goal or [], "Condition": 0, "ShowBubble": bubble, "Status": status,
            "NumPlusAds": plus_ads, "ControlCoin": control_coin}


def gift(coin=0, gem=0, boost=0, weight="1"):
    return {"Random": weight, "Coin": coin, "Gem": gem, "Boost": boost}


def write_config_tables():
    names = [write("Game_config", GAME_CONFIG), write("LevelUnlock_Feature", UNLOCK_FEATURE)]
    names.append(write("Game_config_AB_and", {"Control_ABTest_CoinX2": 0, "Control_ABTest_GameLoseBtnAds": 1,
                                              "Control_ABTest_DailyReward": 1}))
    names.append(write("Game_config_Type_Database", {
        "Control_On_Off": 1, "LevelUnlock": 20, "TotalLose": 3, "TotalWin1": 3, "TotalWin2": 5, "TotalWin3": 8,
        "LevelCheck1": 30, "LevelCheck2": 60, "Control_Raise_to": 1.2, "SwitchLevel": 0}))
    names.append(write("BoostConfig", rows([
        {"ID": i, "Boost": n, "LevelUnlock": lv, "Unlock": free, "ID_Reward": rt, "NumReward": 1, "Price": price,
         "Effect": effect, "TimeOfEffect": secs, "Pos": STORE_POS.get(n, 0), "Note": "", "I2_name": "Name_" + n,
         "I2_infor": "Info_" + n}
        for i, (n, rt, lv, free, price, effect, secs) in enumerate(BOOSTERS, 1)])))
    names.append(write("ConfigBoxReward", {
        "AdsMap": box(6, free=3, num=5, reset=1800, plus_ads=3), "MysteryWin": box(8, goal=[3]),
        "MysteryLose": box(8, goal=[2]), "GameWin": box(5, num=10, reset=60),
        "GameLose": box(5, num=5, reset=60, plus_ads=3, control_coin=3),
        "KeyGameWin": box(3, goal=[3, 5, 7, 10]), "SmileMap": box(10, reset=86400, goal=[10, 25, 50, 80, 120]),
        "MySteryOpenGame": box(8, goal=[1])}))
    names.append(write("RewardConfig", {
        "AdsMap": [gift(100), gift(0, 2), gift(150), gift(300), gift(0, 5), gift(0, 0, 1)],
        "Mystery": [gift(200, weight="40"), gift(0, 5, weight="30"), gift(0, 0, 1, weight="30")],
        "KeyReward": [gift(500, 10), gift(800), gift(0, 15), gift(300, 5, 1)],
        "SmileReward": [gift(300), gift(0, 5), gift(500, 5)], "FaceBook": [gift(1000, 20)]}))
    names.append(write("Reward_Smile", rows([{"ID": i, "ListIDreward": [COIN, GEM], "NunReward": [300 * i, 5 * i]}
                                             for i in range(1, 6)])))
    names.append(write("Country", {
        "ListT0": ["US", "GB", "CA", "AU", "NZ", "DE", "CH", "NO", "SE", "DK", "NL", "JP", "KR"],
        "ListT1": ["FR", "IT", "ES", "AT", "BE", "FI", "IE", "IL", "SG", "HK", "TW", "AE", "SA"],
        "ListT2": ["BR", "MX", "AR", "CL", "PL", "CZ", "PT", "GR", "TR", "MY", "TH", "ZA", "RU"]}))
    rule = lambda lv, every, freq, delay: {
        **{"LevelUnlock" + s: lv for s in ("T0", "T1", "T2", "WW")}, **{"ShowEvery" + s: every for s in ("T0", "T1", "T2", "WW")},
        **{"Frequency" + s: freq for s in ("T0", "T1", "T2", "WW")}, **{"TimeDelay" + s: delay for s in ("T0", "T1", "T2", "WW")}}
    names.append(write("AdsInterRemote", {"GameWin": rule(8, 2, 1, 90), "GameLose": rule(8, 2, 1, 90),
                                          "GamePause": rule(10, 3, 1, 120)}))
    names.append(write("AdsMoreRemote", {
        "MoreGem": {"ID": 1, "type": GEM, "Place": "Store", "LevelUnlock": 6, "Limit": 5, "RewardGemIAP": 5,
                    "RewardGemIAA": 3, "RewardGemOganic": 3, "Condition": 0},
        "MoreCoin": {"ID": 2, "type": COIN, "Place": "Upgrade", "LevelUnlock": 5, "Limit": 5, "RewardGemIAP": 300,
                     "RewardGemIAA": 200, "RewardGemOganic": 200, "Condition": 50}}))
    names.append(write("ConfigTypeUser", {
        "session_count_non_paying": 10, "session_count_paying": 3, "session_count_potential_paying": 5,
        "timeplaying_non_paying": 3600, "timeplaying_paying": 1200, "list_network_ios": ["organic"],
        "list_campaign_iap_ios": ["iap_campaign"], "list_campaign_iaa_ios": ["iaa_campaign"],
        "list_network_and": ["organic"], "list_campaign_iap_and": ["iap_campaign"],
        "list_campaign_iaa_and": ["iaa_campaign"]}))
    # No device is a test device in the shipped data; QA adds rows keyed by its device ids.
    names.append(write("TestButton", {}))
    names.append(write("ThanksForUpdate", {"ListID": [GEM, COIN, INFINITY_HEART], "ListReward": [20, 500, 60]}))
    music = ["Music_map", "Music_gameplay"] + [f"Music_gameplay{n}" for n in range(2, 8)]
    names.append(write("Audio", {
        "audio_loop": music + ["Sound_time_clock"],
        "audio_music": music,
        "audio_ignore_pause": ["Sound_click_button", "Sound_click_close", "Sound_coin"]}))
    return names
