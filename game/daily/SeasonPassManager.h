#pragma once
// The season pass's schedule and rules: the season the server scheduled (kept in the purchase store,
// so it is saved and synchronised), its content bundle, and the answers the map, the level screens and
// the daily quests ask: is the pass shown, is the intro due, does the popup open by itself, is there a
// reward to claim, how long is left. Static; the flags below live for one run. Times are the game clock
// (the server's), in whole seconds. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "game/daily/ModelSSPData.h"
#include "game/daily/SeasonPassConfig.h"
#include "game/daily/TableSeasonPass.h"

namespace game {

class APIResultBase;
class AssetBundle;
class AssetBundleData;

class SeasonPassManager {
public:
    // Purchase-store keys of the schedule.
    static constexpr const char* kKeyID = "IDSSP";
    static constexpr const char* kKeyTime = "SSP_time";
    static constexpr const char* kKeyTimeStart = "SSP_timeStart";
    static constexpr const char* kKeyIDBundle = "IDBundle";
    static constexpr const char* kKeyIDSeasonPass = "IDSeasonPass";
    static constexpr const char* kGoldPassSuffix = "GoldPass_purchased";
    // Device-local: set while a season runs, read by nothing.
    static constexpr const char* kStartEventKey = "StartEventSSP";

    static int ID();
    static std::string Time();
    static std::string TimeStart();
    static int IDBundle();
    static int IDSeasonPass();
    // The first row of the "SeasonPass" table; null before the tables are loaded.
    static const SeasonPassData* data();
    // The running season's gold pass was bought.
    static bool HasGoldPass();

    // Asks the server for the season; a failed request shows the season stored before.
    static void GetDataSSP();
    // The schedule reply: nothing for "[]", a season of design -1 or one for other app versions;
    // a reply that cannot be read is logged and changes nothing.
    static void OnScheduleReply(const APIResultBase& reply);
    // Stores a season that has begun (a new id resets its records and tutorials) and gets its bundle.
    static void LoadData(const SeasonPassConfig& config);

    static bool CanShowButton();
    static bool CanShowIntro();
    static bool CanAutoShowPopup() { return CanShowButton() && canAutoShow; }
    static bool CanShowDailyTask();
    // Seconds left in the season (negative after its end); -1 when no end is stored.
    static int GetTimeCountDown();
    static constexpr const char* kEndedTerm = "IAP/Ended";
    // Writes the time left into `text`, or "IAP/Ended" once it is up; whether the season still runs.
    static bool ShowTimeCountDown(engine::Text* text);
    static bool CanClaimReward();
    // The points the record's next level-up costs: the Point of the track row at its Level, the one
    // AddScore pays; none past the last row.
    static std::optional<int> PointsToNextLevel(const ModelSSPData& record);
    static bool DownDoneSSP();
    // A template of the season's bundle; null when the bundle or the template is missing.
    static std::shared_ptr<const engine::Template> LoadObject(const std::string& name);
    // The day's reset: without the gold pass the daily quests start over.
    static void ResetData();
    // This month's season outfit from the game configuration (the argument is not read).
    static void GetIDFashion(int month);

    static inline bool canAutoShow = false;
    static inline bool canPlayAnim = false;
    static inline bool CheckAddScore = false;
    static inline bool ShowSeasonPass = false;
    static inline int IDFashion = 0;
    static inline std::string LinkDownLoad;
    // "seasonpass" + the bundle number; empty until a schedule is applied (then the stored number).
    static inline std::string nameBundle;
    static inline std::shared_ptr<AssetBundle> assetBundle;
    static inline std::shared_ptr<AssetBundleData> assetData;

private:
    // The six tests of the button; `introTest` is the fourth.
    static bool SeasonOpen(bool (*introTest)(int showIntro));
};

}  // namespace game
