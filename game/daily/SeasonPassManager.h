#pragma once
// Least form of the season pass's manager: the current season ids, the daily reset and the season's
// downloaded bundle (none can be downloaded yet, so the built-in screens are used).
#include <memory>
#include <string>

#include "engine/templates/Template.h"

namespace game {

class SeasonPassManager {
public:
    static int ID();            // IAP store "IDSSP"
    static int IDBundle();      // IAP store "IDBundle"
    static int IDSeasonPass();  // IAP store "IDSeasonPass"
    // Without the season's gold pass, the season-pass task records ("ssp_task") are deleted.
    static void ResetData();
    // Always false: no season bundle can be downloaded yet.
    static bool DownDoneSSP() { return false; }
    // The pass never shows yet; no season runs, so no time is left.
    static bool CanShowButton() { return false; }
    // No season runs yet: neither the pass nor its introduction is due.
    static bool CanAutoShowPopup() { return false; }
    static bool CanShowIntro() { return false; }
    static int GetTimeCountDown() { return -1; }
    static bool CanClaimReward() { return false; }
    static inline bool canAutoShow = false;
    static inline bool canPlayAnim = false;
    static inline bool CheckAddScore = false;
    // Always null: there is no bundle to take a template from.
    static std::shared_ptr<const engine::Template> LoadObject(const std::string& name) { return nullptr; }
    // The season pass may be shown (set by the schedule reply and by its bundle's download).
    static inline bool ShowSeasonPass = false;
    // Least forms of the login's schedule calls: GetDataSSP posts its request and leaves the reply
    // unread; GetIDFashion takes this month's outfit from the game configuration table when it has one.
    static void GetDataSSP();
    static void GetIDFashion(int month);
    static inline int IDFashion = 0;
};

}  // namespace game
