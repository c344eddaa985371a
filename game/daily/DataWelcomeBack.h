#pragma once
// The three-day welcome-back event's store (prefix "WelcomeBack"): the reward's claim and entry flags,
// the day windows, the chosen task kinds, the day claims, the progress counters by kind and day and the
// bonus percentages with their periods. Owned by the data model; main thread only.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataWelcomeBack : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "WelcomeBack"; }

#define WCB_INT(name, key)                \
    int name() { return GetInt(key, 0); } \
    void name(int value) { SetInt(key, value); }
#define WCB_TEXT(name, key)                           \
    std::string name() { return GetString(key, ""); } \
    void name(const std::string& value) { SetString(key, value); }

    WCB_INT(ClaimRewardWCB, "ClaimRewardWCB")
    WCB_INT(OpenWelComeBack, "OpenWelcomeBack")
    WCB_TEXT(TimeOpen, "TimeOpen")
    WCB_TEXT(TimeCloseD1, "TimeCloseD1")
    WCB_TEXT(TimeCloseD2, "TimeCloseD2")
    WCB_TEXT(TimeCloseD3, "TimeCloseD3")
    WCB_INT(IDTask1, "IDTask1")
    WCB_INT(IDTask2, "IDTask2")
    WCB_INT(IDTask3, "IDTask3")
    WCB_INT(ClaimRewardTask1, "ClaimRewardTask1")
    WCB_INT(ClaimRewardTask2, "ClaimRewardTask2")
    WCB_INT(ClaimRewardTask3, "ClaimRewardTask3")
    WCB_INT(PointTask1_D1, "PointTask1_D1")
    WCB_INT(PointTask1_D2, "PointTask1_D2")
    WCB_INT(PointTask1_D3, "PointTask1_D3")
    WCB_INT(PointTask2_D2, "PointTask2_D2")
    WCB_INT(PointTask2_D3, "PointTask2_D4")  // the stored key is "D4"
    WCB_INT(PointTask3_D2, "PointTask3_D2")
    WCB_INT(PointTask3_D3, "PointTask3_D3")
    WCB_INT(PointTask4_D2, "PointTask4_D2")
    WCB_INT(PointTask4_D3, "PointTask4_D3")
    WCB_INT(Wcb_Extra1, "Wcb_Extra_1")
    WCB_INT(Wcb_Extra2, "Wcb_Extra_2")
    WCB_INT(Wcb_Extra3, "Wcb_Extra_3")
#undef WCB_INT
#undef WCB_TEXT

    // The counter of task kind 1..4 on day 1..3 (day 1 counts kind 1 only); 0 for any other.
    int Point(int kind, int day);
    void AddPoint(int kind, int day, int value);
    // "Time_Extra_1".."Time_Extra_3".
    static std::string TimeExtraKey(int n) { return "Time_Extra_" + std::to_string(n); }
};

}  // namespace game
