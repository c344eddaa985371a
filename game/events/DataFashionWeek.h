#pragma once
// Least form of the fashion-week event's store (prefix "fashionweek1") and its downloaded bundle (none
// can be downloaded yet, so the built-in screens are used). Owned by the data model.
#include <map>
#include <memory>
#include <string>

#include "engine/templates/Template.h"

#include "game/data/DataManagerBase.h"

namespace game {

class DataFashionWeek : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "fashionweek1"; }

    // Always false, 0 and null: no bundle can be downloaded yet.
    static bool DownDoneFashionWeek() { return false; }
    // The event never shows yet, so a passed level earns no emeralds; the calls are counted.
    void SetExcPass1level() { ++passedLevels; }
    int passedLevels = 0;
    static int IDBundle() { return 0; }
    // The event and its offer never run yet: no button, nothing to claim, no time left.
    static bool CanShowButton() { return false; }
    static bool CanShowButtonIAP() { return false; }
    static bool CanClaimReward() { return false; }
    static int GetTimeCountDown() { return -1; }
    // Least form: posts the fashion-week schedule request and leaves the reply unread.
    static void GetDataFashionWeek();
    static std::shared_ptr<const engine::Template> LoadObject(const std::string& name) { return nullptr; }

    // The booster-use marks of the event's emerald rewards. Least form: no event runs yet, so nothing is
    // credited; each call is counted by booster so callers can be seen to make it.
    void SetExcFreeze() { ++excCalls["Freeze"]; }
    void SetExcInstantCare() { ++excCalls["InstantCare"]; }
    void SetExcAutoBed() { ++excCalls["AutoBed"]; }
    void SetExcDoubleSpeed() { ++excCalls["DoubleSpeed"]; }
    void SetExcSuperMachine() { ++excCalls["SuperMachine"]; }
    void SetExcDoubleEarning() { ++excCalls["DoubleEarning"]; }
    void SetExcDoubleSkill() { ++excCalls["DoubleSkill"]; }
    std::map<std::string, int> excCalls;
    // The fashion week may be shown (set by its schedule reply once its bundle is here).
    static inline bool ShowFashinWeek = false;
    // The arrival queue asks whether the event or its two offers are due; no event runs yet, so never.
    bool CanAutoShowPopupFashionWeek() const { return false; }
    bool CanAutoShowPopupIAP() const { return false; }
    bool CanAutoShowPopupIAPEmerald() const { return false; }
};

}  // namespace game
