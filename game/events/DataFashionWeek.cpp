/*
 * Takes the server's week into the store, judges from the stored window whether the event runs,
 * and turns play into emeralds, ranks and claimable levels. A reply goes through OnScheduleReply
 * to LoadData, which writes the ids and times that CanShowButton and the per-event keys read
 * later. Earning only adds to the collection; LoadRank spends it on a rank, and the claim and
 * offer checks work from that rank and the list of claimed levels. Several checks also write while
 * they answer, so calling one can change the stored state or use up a once-a-run flag.
 */
#include "game/events/DataFashionWeek.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/TableClock.h"
#include "game/data/DataManager.h"
#include "game/events/fashionweek/FashionWeekConfig.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeekReward.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleFashionWeek.h"
#include "game/startup/ScheduleReply.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "FashionWeek";
// A rank counts the levels paid for, so 3 means that rows 0, 1 and 2 of the track are done.
constexpr int kRankShowsPackOffer = 3;
constexpr int kRankShowsEmeraldOffer = 5;

DataModel* Model() { return DataManager::GetDataModel(); }

// Fractional seconds from the game clock to a stored time; false when the text is not one.
bool SecondsUntil(const std::string& text, double& seconds) {
    // The sign gives the side: a time 90 seconds ahead yields 90, one 90 seconds past yields -90.
    // On false `seconds` keeps the caller's value, so the return has to be tested first.
    DateTime at;
    if (text.empty() || !DateTimeUtils::TryParseExactFormat(text, at)) return false;
    seconds = std::chrono::duration<double>(at - TimeUtils::GetStableServerTime()).count();
    return true;
}

const std::vector<FashionWeekData>& NoRows() {
    // Static, because Rows() hands out a reference that must outlive the call.
    static const std::vector<FashionWeekData> none;
    return none;
}

}  // namespace

// This id ends the per-event keys, so storing another one switches ranks, emeralds and claims
// together; without a model it reads 0.
int DataFashionWeek::ID() {
    DataModel* model = Model();
    return model ? model->fashionWeek.GetInt(kKeyID) : 0;
}

int DataFashionWeek::IDBundle() {
    DataModel* model = Model();
    return model ? model->fashionWeek.GetInt(kKeyIDBundle) : 0;
}

int DataFashionWeek::IDFashionWeek() {
    DataModel* model = Model();
    return model ? model->fashionWeek.GetInt(kKeyIDFashionWeek) : 0;
}

std::string DataFashionWeek::Timefrom() {
    DataModel* model = Model();
    return model ? model->fashionWeek.GetString(kKeyTimefrom) : std::string();
}

std::string DataFashionWeek::Time() {
    DataModel* model = Model();
    return model ? model->fashionWeek.GetString(kKeyTime) : std::string();
}

// Clears only what belongs to one run: stored values stay, and so does `onRankUp`, which the map
// button owns.
void DataFashionWeek::ResetRun() {
    ShowFashinWeek = FirstTimeShowPopupIAP = FirstTimeShowPopupIAPEmerald = IsFirstShowPopupIAPEmerald =
        false;
    isPass1Level = false;
    assetBundle.reset();
    assetData.reset();
}

void DataFashionWeek::GetDataFashionWeek() {
    APIServerManager* client = APIServerManager::Instance();
    if (!client) {
        // Without a client no reply can come, so the flag is raised and the stored window can
        // still show the event.
        ShowFashinWeek = true;
        return;
    }
    client->SendPostAPI(
        APIBase::New<APIFashionWeek>(), [](APIResultBase& reply) { OnScheduleReply(reply); },
        [](std::int64_t code, const std::string& error) {
            ENGINE_LOG_WARNING(kCategory, "schedule request failed ({}): {}; the stored week is used", code,
                               error);
            ShowFashinWeek = true;
        });
}

void DataFashionWeek::OnScheduleReply(const APIResultBase& reply) {
    ApplyScheduleReply<FashionWeekConfig>(reply, kCategory, &FashionWeekConfig::id_fsw,
                                          [](const FashionWeekConfig& config) { LoadData(config); });
}

// Stores the week only after its window parses, its start has passed and its track has loaded.
// Content id 4, for instance, takes its track from "FashionWeekReward4".
void DataFashionWeek::LoadData(const FashionWeekConfig& config) {
    DataModel* model = Model();
    GameConfigManager* tables = GameConfigManager::Instance();
    DateTime start, end;
    if (!model || !tables) return;
    // Both ends must parse, since CanShowButton reads the same texts back later. `end` serves no
    // other test here: a week already over is still stored, and CanShowButton keeps it hidden.
    if (!DateTimeUtils::TryParseExactFormat(config.time_from, start) ||
        !DateTimeUtils::TryParseExactFormat(config.time_to, end)) {
        ENGINE_LOG_WARNING(kCategory, "week {} has no readable window \"{}\" - \"{}\"", config.id,
                           config.time_from, config.time_to);
        return;
    }
    // The window is the server's, so its start is too: a device west of UTC would otherwise wait hours.
    if (!(TimeUtils::GetStableServerTime() > start)) return;
    // The track comes first: a content id without its table stores nothing, not new ids over old rows.
    TableFashionWeekReward rewards =
        TableFashionWeekReward::LoadLocalCfg(kRewardTable + std::to_string(config.id_fsw));
    DataFashionWeek& store = model->fashionWeek;
    store.SetString(kKeyTime, config.time_to);
    store.SetString(kKeyTimefrom, config.time_from);
    store.SetInt(kKeyID, config.id);
    store.SetInt(kKeyIDBundle, config.id_bundle);
    store.SetInt(kKeyIDFashionWeek, config.id_fsw);
    // Replaces the track in the manager, so a row reference taken from Rows() before this call
    // must not be used after it.
    tables->tableFashionWeekReward = std::move(rewards);
    // The open bundle may hold the former week's content; dropping it makes LoadObject open the
    // bundle anew.
    assetBundle.reset();
    assetData.reset();
    DownloadBundleFashionWeek::QueueFashionWeek(
        BundleSchedule{config.id, config.id_bundle, config.flag_download, config.link_download});
}

// Only the presence of the flag counts, and its key is built from the stored bundle id, so
// LoadData changes which flag is asked for.
bool DataFashionWeek::DownDoneFashionWeek() {
    return engine::Prefs::HasKey(DownloadBundleFashionWeek::FlagKey(IDBundle()));
}

std::shared_ptr<const engine::Template> DataFashionWeek::LoadObject(const std::string& name) {
    // The bundle is opened on first use and kept until LoadData or ResetRun drops it. A failed
    // open leaves the pointer null, so the next call tries again.
    if (!assetBundle) {
        assetBundle = DownloadBundle::LoadBundle("fashionweek");
        if (!assetBundle) return nullptr;
        assetData = AssetBundleData::LoadConfig(assetBundle);
    }
    std::shared_ptr<const engine::Template> asset;
    if (!DownloadBundle::LoadFile(assetBundle, assetData, TypeFileAsset::Prefab, asset, name)) return nullptr;
    return asset;
}

const FashionWeek* DataFashionWeek::MonthRow() {
    const GameConfigManager* tables = GameConfigManager::Instance();
    if (!tables) return nullptr;
    const auto& rows = tables->tableFashionWeek.datas;
    // The month is used as the row index without an offset. The cast turns a negative value into a
    // huge one, so the single bound test below rejects it too.
    const std::size_t month = static_cast<std::size_t>(TableClock::LocalMonth());
    return month < rows.size() ? &rows[month] : nullptr;
}

// Besides answering, this sets the device-local start key the first time the week is found
// running. A missing or unreadable stored time counts as not running.
bool DataFashionWeek::CanShowButton() {
    const FashionWeek* row = MonthRow();
    if (!row || !GameUtils::CheckUnlockFeature(row->LevelUnlock)) return false;
    if (!ShowFashinWeek) return false;
    double sinceStart = 0, untilEnd = 0;
    if (!SecondsUntil(Timefrom(), sinceStart) || sinceStart > 0) return false;
    if (!SecondsUntil(Time(), untilEnd) || untilEnd <= 0) return false;
    if (!engine::Prefs::HasKey(kStartEventKey)) engine::Prefs::SetString(kStartEventKey, "ok");
    return true;
}

int DataFashionWeek::GetTimeCountDown() {
    double left = 0;
    if (!SecondsUntil(Time(), left)) return -1;
    // Truncation goes toward zero, so 0.9 and -0.9 both give 0; the start key is deleted in that
    // span around the end.
    const int whole = static_cast<int>(std::trunc(left));
    if (whole == 0) engine::Prefs::DeleteKey(kStartEventKey);
    return whole;
}

// `field` picks which column of the month's row pays. With 5 emeralds collected and 2 in that
// column the collection becomes 7; the rank does not move until LoadRank runs.
void DataFashionWeek::Earn(int FashionWeek::*field) {
    if (!CanShowButton()) return;
    if (const FashionWeek* row = MonthRow()) SetcollectEmerald(row->*field);
}

void DataFashionWeek::SetExcFreeze() { Earn(&FashionWeek::ExcFreeze); }
void DataFashionWeek::SetExcInstantCare() { Earn(&FashionWeek::ExcInstantCare); }
void DataFashionWeek::SetExcAutoBed() { Earn(&FashionWeek::ExcAutoBed); }
void DataFashionWeek::SetExcDoubleSpeed() { Earn(&FashionWeek::ExcDoubleSpeed); }
void DataFashionWeek::SetExcSuperMachine() { Earn(&FashionWeek::ExcSuperMachine); }
void DataFashionWeek::SetExcDoubleEarning() { Earn(&FashionWeek::ExcDoubleEarning); }
void DataFashionWeek::SetExcDoubleSkill() { Earn(&FashionWeek::ExcDoubleSkill); }
void DataFashionWeek::SetExcPass1level() {
    // Earn makes this test itself, but the flag below needs it as well: a level passed outside the
    // event must not open the way to the emerald offer.
    if (!CanShowButton()) return;
    Earn(&FashionWeek::ExcPass1level);
    isPass1Level = true;
}

const std::vector<FashionWeekData>& DataFashionWeek::Rows() {
    const GameConfigManager* tables = GameConfigManager::Instance();
    return tables ? tables->tableFashionWeekReward.datas : NoRows();
}

int DataFashionWeek::NumberOfRows() { return static_cast<int>(Rows().size()); }

void DataFashionWeek::LoadRank() {
    const auto& rows = Rows();
    const int r = EmeraldRank();
    if (r >= static_cast<int>(rows.size())) {
        if (r != kTrackLevels) EmeraldRank(kTrackLevels);
        return;
    }
    // The rank is also the index of the next row to pay for. At rank 2 with 70 emeralds and a
    // Point of 50 in row 2, 20 emeralds stay and the rank becomes 3.
    const int point = rows[static_cast<std::size_t>(r)].Point;
    if (CollectEmerald() < point) return;
    CollectEmerald(CollectEmerald() - point);
    EmeraldRank(r + 1);
    // Called last, after both values are stored, so a callback that runs LoadRank again works from
    // the reduced collection and the new rank.
    if (onRankUp) onRankUp();
}

// Gives the row's whole price; emeralds already collected are not taken off.
int DataFashionWeek::PointOfNextLevel() {
    const auto& rows = Rows();
    const int r = EmeraldRank();
    return r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)].Point : 0;
}

std::vector<int> DataFashionWeek::ClaimedLevels() {
    const std::string text = GetString(PerEvent("ClaimEmerald_"));
    std::vector<int> levels;
    if (text.empty()) return levels;
    const auto parsed = engine::ParseOrderedJson(text);
    if (!parsed || !parsed->is_array()) {
        ENGINE_LOG_WARNING(kCategory, "claimed levels \"{}\" are not a list; read as none", text);
        return levels;
    }
    // Entries that are not integers are skipped, while the rest of the list still counts.
    for (const auto& v : *parsed)
        if (v.is_number_integer()) levels.push_back(v.get<int>());
    return levels;
}

void DataFashionWeek::SetDataClaim(int level) {
    std::vector<int> levels = ClaimedLevels();
    // A level is listed once at most, because GetDataClaimNoti counts entries and a repeat would
    // hide a reward still waiting. Claiming 3 after [1,2] stores [1,2,3].
    if (std::find(levels.begin(), levels.end(), level) != levels.end()) return;
    levels.push_back(level);
    SetString(PerEvent("ClaimEmerald_"), engine::OrderedJson(levels).dump());
}

int DataFashionWeek::GetDataClaim(int level) {
    const std::vector<int> levels = ClaimedLevels();
    return std::find(levels.begin(), levels.end(), level) != levels.end() ? 1 : 0;
}

int DataFashionWeek::GetDataClaimNoti() {
    DataModel* model = Model();
    return model ? static_cast<int>(model->fashionWeek.ClaimedLevels().size()) : 0;
}

bool DataFashionWeek::CanClaimReward() {
    DataModel* model = Model();
    if (!model) return false;
    // The rank-up comes first, so emeralds just earned count at once. With rank 4 and three levels
    // claimed the answer is true.
    model->fashionWeek.LoadRank();
    return GetDataClaimNoti() < model->fashionWeek.EmeraldRank();
}

bool DataFashionWeek::CanAutoShowPopupFashionWeek() {
    DataModel* model = Model();
    if (!model || !CanShowButton()) return false;
    // The first call in a running event answers true without a reward waiting and stores its mark
    // at once; later calls depend on CanClaimReward.
    if (model->fashionWeek.AutoShowFashionweek() == 0) {
        model->fashionWeek.AutoShowFashionweek(1);
        return true;
    }
    return CanClaimReward();
}

bool DataFashionWeek::CanShowButtonIAP() {
    DataModel* model = Model();
    return model && CanShowButton() && model->fashionWeek.EmeraldRank() >= kRankShowsPackOffer;
}

bool DataFashionWeek::CanShowButtonIAPEmerald() {
    DataModel* model = Model();
    if (!model || !CanShowButton()) return false;
    const int rank = model->fashionWeek.EmeraldRank();
    // Closed again at the end of the track: with 15 rows the ranks 5 to 14 show it.
    return rank >= kRankShowsEmeraldOffer && rank < NumberOfRows();
}

bool DataFashionWeek::CanAutoShowPopupIAP() {
    DataModel* model = Model();
    if (!model || !CanShowButtonIAP() || FirstTimeShowPopupIAP) return false;
    // `SetFashionweekIAP()` without an argument is a read. The offer stays away once that value is
    // above 2, and until level 3 has been claimed.
    if (model->fashionWeek.SetFashionweekIAP() > 2 || model->fashionWeek.GetDataClaim(3) == 0) return false;
    // Answering true uses up the run's one showing, so ask only when the popup will really be
    // opened.
    FirstTimeShowPopupIAP = true;
    return true;
}

// Needs a level passed during the event in this run and level 5 claimed, besides the rank range of
// the button; like the pack offer, a true answer is given once a run.
bool DataFashionWeek::CanAutoShowPopupIAPEmerald() {
    DataModel* model = Model();
    if (!model || !CanShowButtonIAPEmerald() || FirstTimeShowPopupIAPEmerald || !isPass1Level ||
        IsFirstShowPopupIAPEmerald || model->fashionWeek.GetDataClaim(5) == 0)
        return false;
    FirstTimeShowPopupIAPEmerald = true;
    return true;
}

}  // namespace game
