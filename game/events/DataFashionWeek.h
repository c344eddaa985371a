#pragma once
// The fashion week's store (prefix "fashionweek1", saved and synchronised like every store) and its
// rules: the schedule the server sends at login, its content bundle, whether the event runs and how
// long is left, the emeralds that climb the 15-level track, the claimed levels and the show rules and
// grants of the event's two offers. Per-event keys end in the event id, so a new event starts from
// zero. The data model owns the one instance; the static calls reach it through DataManager. Times are
// the game clock (the server's); main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/core/GameRewardItem.h"
#include "game/data/DataManagerBase.h"

namespace game {

class APIResultBase;
class AssetBundle;
class AssetBundleData;
struct FashionWeek;
struct FashionWeekData;
struct FashionWeekConfig;

class DataFashionWeek : public DataManagerBase {
public:
    static constexpr const char* kPrefix = "fashionweek1";
    static constexpr const char* kKeyID = "IDFSW";
    static constexpr const char* kKeyIDBundle = "IDBundle";
    static constexpr const char* kKeyIDFashionWeek = "IDFashionWeek";
    static constexpr const char* kKeyTimefrom = "Timefrom";
    static constexpr const char* kKeyTime = "FSWTime";
    // Device-local, never synchronised: set while the event runs, read by nothing.
    static constexpr const char* kStartEventKey = "StartEventFashionWeek";
    static constexpr const char* kRewardTable = "FashionWeekReward";
    static constexpr int kTrackLevels = 15;

    std::string StorageKeyPrefix() const override { return kPrefix; }
    std::string StorageFashionWeekKey() const { return kPrefix; }

    // The schedule (plain reads: 0 or empty when missing).
    static int ID();
    static int IDBundle();
    static int IDFashionWeek();
    static std::string Timefrom();
    static std::string Time();

    // Per-event values of the current event id.
    int IntroFashionweek() { return GetInt(PerEvent("IntroFashionweek_"), 0); }
    void IntroFashionweek(int v) { SetInt(PerEvent("IntroFashionweek_"), v); }
    int HowToPlayFashionweek() { return GetInt(PerEvent("HowToPlayFashionweek_"), 0); }
    void HowToPlayFashionweek(int v) { SetInt(PerEvent("HowToPlayFashionweek_"), v); }
    int AutoShowFashionweek() { return GetInt(PerEvent("AutoShowFashionweek_"), 0); }
    void AutoShowFashionweek(int v) { SetInt(PerEvent("AutoShowFashionweek_"), v); }
    int AutoShowFashionweekIAP() { return GetInt(PerEvent("AutoShowFashionweekIAP_"), 0); }
    void AutoShowFashionweekIAP(int v) { SetInt(PerEvent("AutoShowFashionweekIAP_"), v); }
    int AutoShowFashionweekIAPEmerald() { return GetInt(PerEvent("AutoShowFashionweekIAPEmerald_"), 0); }
    void AutoShowFashionweekIAPEmerald(int v) { SetInt(PerEvent("AutoShowFashionweekIAPEmerald_"), v); }
    int SetFashionweekIAP() { return GetInt(PerEvent("SetFashionweekIAP_"), 0); }
    void SetFashionweekIAP(int v) { SetInt(PerEvent("SetFashionweekIAP_"), v); }
    int EmeraldRank() { return GetInt(PerEvent("EmeraldRank_"), 0); }
    void EmeraldRank(int v) { SetInt(PerEvent("EmeraldRank_"), v); }
    int CollectEmerald() { return GetInt(PerEvent("CollectEmerald_"), 0); }
    void CollectEmerald(int v) { SetInt(PerEvent("CollectEmerald_"), v); }

    // --- Schedule and bundle ---
    // Asks the server for the week once a run; a failed request lets the stored schedule show.
    static void GetDataFashionWeek();
    // The reply of "event_getall_config_fs": "[]", content id -1 or another app version store nothing;
    // a reply of another shape is logged and stores nothing.
    static void OnScheduleReply(const APIResultBase& reply);
    // Stores a week that has begun on the game clock, whole or not at all, and gets its bundle.
    static void LoadData(const FashionWeekConfig& config);
    // A template of the week's bundle; null when the bundle or the template is missing.
    static std::shared_ptr<const engine::Template> LoadObject(const std::string& name);
    static bool DownDoneFashionWeek();

    // The month row of "FashionWeek" (the device's month); null without one.
    static const FashionWeek* MonthRow();
    // The week runs now: unlocked, allowed this run, inside [Timefrom, FSWTime) on the game clock.
    static bool CanShowButton();
    // Whole seconds to the end (negative after it), -1 without a readable end.
    static int GetTimeCountDown();

    // --- Emeralds and track ---
    void SetcollectEmerald(int value) { CollectEmerald(CollectEmerald() + value); }
    int GetcollectEmerald() { return CollectEmerald(); }
    void SetExcFreeze();
    void SetExcInstantCare();
    void SetExcAutoBed();
    void SetExcDoubleSpeed();
    void SetExcSuperMachine();
    void SetExcDoubleEarning();
    void SetExcDoubleSkill();
    void SetExcPass1level();
    // One rank-up when the collection pays for it; with the map button on screen its refresh climbs on.
    void LoadRank();
    void SetDataClaim(int level);
    int GetDataClaim(int level);
    static int GetDataClaimNoti();
    std::vector<int> ClaimedLevels();
    // A reached level waits to be claimed (runs one rank-up first).
    static bool CanClaimReward();
    // The track rows of the running content id; empty before the tables load.
    static const std::vector<FashionWeekData>& Rows();
    static int NumberOfRows();
    // Emeralds still needed for the next level, its Point (0 at the end).
    int PointOfNextLevel();

    // --- The event screen and the offers ---
    static bool CanAutoShowPopupFashionWeek();
    static bool CanShowButtonIAP();
    static bool CanShowButtonIAPEmerald();
    static bool CanAutoShowPopupIAP();
    static bool CanAutoShowPopupIAPEmerald();
    // Grants an event pack and raises the ladder to `id`; paid packs count as purchases, the free pack 3
    // does not. The reward popup's close reopens the offer after pack 2, else runs `onHide` once.
    static void SetPurchasedIAP(int id, const std::string& name, const std::string& location,
                                const std::vector<GameRewardItem>& rewards, float price,
                                const std::string& bundle, std::function<void()> onHide);
    static void SetPurchasedIAPEmerald(int id, const std::string& name, const std::string& location,
                                       int emeralds, float price, const std::string& bundle,
                                       std::function<void()> onHide);

    // Run-time flags, false at every start.
    static inline bool ShowFashinWeek = false;
    static inline bool FirstTimeShowPopupIAP = false;
    static inline bool FirstTimeShowPopupIAPEmerald = false;
    static inline bool IsFirstShowPopupIAPEmerald = false;
    static inline bool isPass1Level = false;
    static inline std::shared_ptr<AssetBundle> assetBundle;
    static inline std::shared_ptr<AssetBundleData> assetData;
    // The map button's refresh, set while the button lives; LoadRank calls it after a rank-up.
    static inline std::function<void()> onRankUp;

    // Clears the run-time flags and the open bundle (a new run; tests).
    static void ResetRun();

private:
    std::string PerEvent(const char* key) const { return key + std::to_string(ID()); }
    void Earn(int FashionWeek::*field);
};

}  // namespace game
