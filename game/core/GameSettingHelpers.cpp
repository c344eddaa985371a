// GameSetting's helpers: tracking numbers, links, the country tier, level totals, the update test,
// prices, stored times, pointer tests, files, the seasonal-theme timers and a few device-local keys.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/ui/EventSystem.h"
#include "game/core/BundleFolder.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameConstan.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/data/DataUtils.h"
#include "game/map/TableHospitals.h"
#include "game/services/CheatQA.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "core";
// The release whose players get the thank-you-for-updating popup when they update past it.
constexpr const char* kUpdateVersion = "1.7.1";

// The match is exact and case-sensitive, so "us" does not find "US".
bool Contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// The device's wall clock in its own time zone.
DateTime DeviceLocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Adding the zone offset to the UTC instant makes the value read as local wall time: at 10:00
    // UTC in a UTC+7 zone, tm_gmtoff is 25200 and the result reads 17:00. It must only be compared
    // with times written in that same local zone.
    return std::chrono::floor<std::chrono::milliseconds>(now) + std::chrono::seconds(local.tm_gmtoff);
}

// Seconds from now to a seasonal time text ("MM/dd/yyyy HH:mm:ss"), -1 when the themes are off or the
// text is empty or unreadable.
int SecondsToSeasonalTime(const std::string& text) {
    DateTime at;
    // The order matters: the parser runs only when the themes are on and there is text, and `at`
    // is read only after a successful parse.
    if (GameSetting::IDRemote != 1 || text.empty() || !DateTimeUtils::TryParseExactFormatMM(text, at))
        return -1;
    const CheatQA* qa = CheatQA::Instance();
    // With the QA debug flag set, the device clock replaces server time, so changing the device's
    // clock moves the timers. Without a CheatQA instance, server time is used.
    const DateTime now = qa && qa->isDebugAndroid ? DeviceLocalNow() : TimeUtils::GetStableServerTime();
    const std::chrono::duration<double> left = at - now;
    // Truncation goes toward zero, so 0.9 seconds left gives 0 and 90.7 gives 90. A moment already
    // past gives a negative count, and one that passed 1.5 seconds ago gives -1, the same value as
    // for disabled or unreadable.
    return static_cast<int>(std::trunc(left.count()));
}

}  // namespace

std::string GameSetting::GetExactFormat(float value) { return engine::FloatToString(value); }

void GameSetting::OpenUrlWithIntent(const std::string& url) {
    try {
        engine::Device::OpenURL(url);
    } catch (const std::exception& e) {
        engine::Log::Error(kCategory, std::string("Error opening URL with intent: ") + e.what());
        // This second attempt runs outside the try block, so if it throws too, the exception
        // reaches the caller.
        engine::Device::OpenURL(url);
    }
}

// Returns a tier from 0 to 3. The lists are tested in order, so a code present in both ListT0 and
// ListT1 gets 0. An unknown code, or a table that is not loaded, falls to 3.
int GameSetting::CheckCountry(const std::string& countryCode) {
    if (!ConnectDB::tblCountry) return 3;
    const TableCountry& table = *ConnectDB::tblCountry;
    if (Contains(table.ListT0, countryCode)) return 0;
    if (Contains(table.ListT1, countryCode)) return 1;
    if (Contains(table.ListT2, countryCode)) return 2;
    return 3;
}

// Starts from a default SessionState, carries over the fields that must outlive a reset, then
// replaces the whole session. A field not named here returns to its default, so a new field that
// should survive has to be added to this list.
void GameSetting::ResetSession() {
    SessionState next;
    SessionState& s = session_;
    next.assetBundleHos = std::move(s.assetBundleHos);
    next.assetDataHos = std::move(s.assetDataHos);
    next.assetBundleFashion = std::move(s.assetBundleFashion);
    next.assetDataFashion = std::move(s.assetDataFashion);
    next.assetBundleDecorUI = std::move(s.assetBundleDecorUI);
    next.assetDataDecorUI = std::move(s.assetDataDecorUI);
    next.isLoadIAPDone = s.isLoadIAPDone;
    next.IAP_Currency = std::move(s.IAP_Currency);
    next.localPriceDictionary = std::move(s.localPriceDictionary);
    next._priceDictionary = std::move(s._priceDictionary);
    next.STATE_GAME = s.STATE_GAME;
    next.CurrentSceneMap = std::move(s.CurrentSceneMap);
    next.sceneLoadingOld = std::move(s.sceneLoadingOld);
    next._currentProcessValue = s._currentProcessValue;
    next.IDWorldMap = s.IDWorldMap;
    next.IDRemote = s.IDRemote;
    next.IDRemoteWeather = s.IDRemoteWeather;
    next.IDDecorUI = s.IDDecorUI;
    next.FlagDownload = s.FlagDownload;
    next.CantLoadEventDecorUI = s.CantLoadEventDecorUI;
    next.Url_DecorUI = std::move(s.Url_DecorUI);
    next.TimeStartUI = std::move(s.TimeStartUI);
    next.TimeEndUI = std::move(s.TimeEndUI);
    next.TimeStartWeather = std::move(s.TimeStartWeather);
    next.TimeEndWeather = std::move(s.TimeEndWeather);
    next.DicProfile = std::move(s.DicProfile);
    // The pairs hold pointers because initializer-list elements are const: moving from values
    // stored there would copy. The first entry spells out std::pair to fix the element type, so
    // the members grouped in one loop must share a type.
    for (auto [from, to] : {std::pair{&s.Accessory, &next.Accessory},
                            {&s.Bangs, &next.Bangs},
                            {&s.Body, &next.Body},
                            {&s.Hair, &next.Hair},
                            {&s.Head, &next.Head},
                            {&s.Leg, &next.Leg}})
        *to = std::move(*from);
    for (auto [from, to] : {std::pair{&s.lstClan1, &next.lstClan1},
                            {&s.lstClan2, &next.lstClan2},
                            {&s.lstClan3, &next.lstClan3},
                            {&s.lstClan4, &next.lstClan4}})
        *to = std::move(*from);
    // This has to come last: `s` refers to session_, whose moved-from members hold unspecified
    // contents until this assignment.
    session_ = std::move(next);
}

// Stores the name instead of returning it; hospital 3 gives "MapHos3".
void GameSetting::GetCurrentSceneMap() { CurrentSceneMap = "MapHos" + std::to_string(IDHospital()); }

// Hospital ids count from 1 within the current world map, so id 1 reads row 0, and with 10 rows
// the valid ids are 1 to 10. Anything outside that range, or a missing config or map, gives 0.
int GameSetting::TotalLevelHos(int idHos) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (idHos <= 0 || !config) return 0;
    const auto* hospitals = config->tableHospitals.Find(IDWorldMap);
    if (!hospitals || idHos > static_cast<int>(hospitals->size())) return 0;
    const HospitalItemData& row = (*hospitals)[idHos - 1];
    return row.TotalLevel + row.UnlockLevel;
}

// Adds up TotalLevel over the unlocked hospitals of the current world map. UnlockLevel is not
// included here, while TotalLevelHos adds it.
int GameSetting::TotalLevelComplete() {
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    if (!config || !model) return 0;
    const auto* hospitals = config->tableHospitals.Find(IDWorldMap);
    if (!hospitals) return 0;
    const int unlocked = model->GetDataWorldmap(IDWorldMap).HospitalUnlocked();
    int total = 0;
    // Rows are taken from the front of the table, so their order decides which hospitals count.
    // The second bound guards against saved progress exceeding the table: 5 unlocked with 3 rows
    // sums 3.
    for (int i = 0; i < unlocked && i < static_cast<int>(hospitals->size()); ++i)
        total += (*hospitals)[i].TotalLevel;
    return total;
}

// True only for a player who started before kUpdateVersion and no longer runs a version before it.
// Starting on 1.6.0 and now running 1.8.0 gives true; 1.6.0 for both, or 1.8.0 for both, gives
// false. A missing version or a comparison that throws also gives false.
bool GameSetting::CheckUserUpdate() {
    const std::string start = DataUtils::GetString("StartVersion", "");
    const std::string current = DataUtils::GetString("CurrentVersion", "");
    if (start.empty() || current.empty()) return false;
    try {
        const bool startedBefore = GameConstan::CompareString(start, kUpdateVersion);
        const bool runsBefore = GameConstan::CompareString(current, kUpdateVersion);
        return startedBefore && !runsBefore;
    } catch (const std::exception&) {
        return false;
    }
}

// Uses find rather than operator[], so asking for an unknown product returns an empty string
// without inserting an entry. ResetSession keeps this dictionary, so prices remain available
// afterwards.
std::string GameSetting::getIAPPriceText(const std::string& productId) {
    auto it = localPriceDictionary.find(productId);
    return it == localPriceDictionary.end() ? std::string() : it->second;
}

std::string GameSetting::ConvertTimeToString(DateTime time) {
    return DateTimeUtils::ToStringFormatExact(time);
}

// On failure `time` is overwritten with MinValue, so a caller cannot preload it with a fallback
// and must test the result.
bool GameSetting::TryParseExactFormat(std::string_view text, DateTime& time) {
    if (!text.empty() && DateTimeUtils::TryParseExactFormat(text, time)) return true;
    time = DateTimeUtils::MinValue();
    return false;
}

bool GameSetting::IsPointerOverUiElement() { return engine::EventSystem::IsPointerOverGameObject(-1); }

// Only empties the five lists; filling them is left to other code.
void GameSetting::LoadGroup() {
    List_ID_OrderCheckUp.clear();
    Group1.clear();
    Group2.clear();
    Group3.clear();
    List_ID_OrderMedicineStore.clear();
}

// Tests only that the name exists under the bundle folder, not that its contents are complete or
// readable.
bool GameSetting::CheckHaveFile(const std::string& fileName) {
    return engine::Files::Exists(engine::Files::Combine(BundleFolder(), fileName));
}

// Goes negative once the end time has passed, whereas the start timer goes negative while the
// theme is running.
int GameSetting::GetTimeCountDownRemoteUi() { return SecondsToSeasonalTime(TimeEndUI); }
int GameSetting::GetTimeStartRemoteUi() { return SecondsToSeasonalTime(TimeStartUI); }
// The weather timers test IDRemote as well: the decoration code tests IDRemoteWeather before calling.
int GameSetting::GetTimeCountDownRemoteWeather() { return SecondsToSeasonalTime(TimeEndWeather); }
int GameSetting::GetTimeStartRemoteWeather() { return SecondsToSeasonalTime(TimeStartWeather); }

void GameSetting::SaveOneSignalUserID(const std::string& id) {
    DataUtils::SetString("onesignal_user_id", id);
}

void GameSetting::SaveOneSignalUserToken(const std::string& token) {
    DataUtils::SetString("onesignal_token", token);
}

// Returns 0 when there is no DataManager, which callers cannot tell from a stored 0.
int GameSetting::GetHasKey(const std::string& key) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetTutorial(key) : 0;
}

// Writes through the same tutorial entries that GetHasKey reads, so keys must not clash with
// tutorial keys. Without a DataManager the state is dropped silently.
void GameSetting::SetNoticeMinigame(const std::string& key, int state) {
    if (DataManager* data = DataManager::GetInstance()) data->SetTutorial(key, state);
}

}  // namespace game
