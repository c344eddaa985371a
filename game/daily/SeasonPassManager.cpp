/*
 * Answers whether the season pass is shown, what can be claimed and how long is left, reading the
 * saved schedule, the season record and the configuration tables afresh on each call. Stored times
 * become seconds relative to the server clock, and the visibility and countdown answers build on
 * that one conversion. Without a data model or tables, the queries fall back to zero, empty, null
 * or false. The season's bundle, by contrast, is opened once and kept in static members for later
 * template requests.
 */
#include "game/daily/SeasonPassManager.h"

#include <algorithm>
#include <chrono>

#include "engine/io/Prefs.h"
#include "game/core/Enums.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/data/DataManager.h"
#include "game/data/DataUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

DataModel* Model() { return DataManager::GetDataModel(); }

bool Holds(const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Whole seconds from the game clock to a stored time; false when the text is not one.
bool SecondsUntil(const std::string& text, long long& seconds) {
    // Positive seconds mean the time lies ahead, negative that it has passed. The cast drops
    // fractions toward zero, so the last partial second already reads 0. On failure `seconds` is
    // left as the caller set it.
    DateTime at;
    if (text.empty() || !DateTimeUtils::TryParseExactFormat(text, at)) return false;
    seconds = std::chrono::duration_cast<std::chrono::seconds>(at - TimeUtils::GetStableServerTime()).count();
    return true;
}

// A free reward the player can take: a track row whose free list is not the single "none".
bool HasFreeReward(const SSPRewardData& row) {
    // Only a lone NONE counts as empty; a NONE listed beside another item still makes the row
    // claimable.
    return !(
        row.FreeRewards.empty() ||
        (row.FreeRewards.size() == 1 && row.FreeRewards.front().type == static_cast<int>(REWARD_TYPE::NONE)));
}

}  // namespace

// A missing model and a season never stored both give 0, so callers cannot tell the two apart.
int SeasonPassManager::ID() {
    DataModel* model = Model();
    return model ? model->iap.GetInt(kKeyID, 0) : 0;
}

std::string SeasonPassManager::Time() {
    DataModel* model = Model();
    return model ? model->iap.GetString(kKeyTime) : std::string();
}

std::string SeasonPassManager::TimeStart() {
    DataModel* model = Model();
    return model ? model->iap.GetString(kKeyTimeStart) : std::string();
}

int SeasonPassManager::IDBundle() {
    DataModel* model = Model();
    return model ? model->iap.GetInt(kKeyIDBundle, 0) : 0;
}

int SeasonPassManager::IDSeasonPass() {
    DataModel* model = Model();
    return model ? model->iap.GetInt(kKeyIDSeasonPass, 0) : 0;
}

const SeasonPassData* SeasonPassManager::data() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || config->tableSeasonPass.datas.empty()) return nullptr;
    return &config->tableSeasonPass.datas.front();
}

bool SeasonPassManager::HasGoldPass() {
    DataModel* model = Model();
    // The key carries the season id: season 12 reads "12GoldPass_purchased", so a purchase does
    // not carry over to a season with another id.
    return model && model->iap.GetInt(std::to_string(ID()) + kGoldPassSuffix, 0) == 1;
}

bool SeasonPassManager::SeasonOpen(bool (*introTest)(int showIntro)) {
    if (!ShowSeasonPass) return false;
    if (!GameUtils::CheckUnlockFeature(GameSetting::LevelUnlock_SSP)) return false;
    if (GameSetting::Open_SSP != 1) return false;
    DataModel* model = Model();
    if (!model || !introTest(model->seasonPass.GetSSPData(ID())->ShowIntro)) return false;
    long long sinceStart = 0, untilEnd = 0;
    // The season is open from its start up to, but not including, its end: 30 seconds before the
    // start gives 30 and fails, while 0 passes here but fails the end test below.
    if (!SecondsUntil(TimeStart(), sinceStart) || sinceStart > 0) return false;
    if (!SecondsUntil(Time(), untilEnd) || untilEnd <= 0) return false;
    if (!engine::Prefs::HasKey(kStartEventKey)) engine::Prefs::SetString(kStartEventKey, "ok");
    return true;
}

bool SeasonPassManager::CanShowButton() {
    // ShowIntro 0 passes only the intro's test and 1 only the button's; another value passes both.
    return SeasonOpen([](int showIntro) { return showIntro != 0; });
}

bool SeasonPassManager::CanShowIntro() {
    return SeasonOpen([](int showIntro) { return showIntro != 1; });
}

bool SeasonPassManager::CanShowDailyTask() {
    long long left = 0;
    // With no readable end the quests are shown without consulting the table. Otherwise they
    // appear once the time left drops below UnlockDailyQuest, and missing settings hide them.
    if (!SecondsUntil(Time(), left)) return true;
    const SeasonPassData* settings = data();
    return settings && left < settings->UnlockDailyQuest;
}

int SeasonPassManager::GetTimeCountDown() {
    long long left = 0;
    if (!SecondsUntil(Time(), left)) return -1;
    if (left == 0) engine::Prefs::DeleteKey(kStartEventKey);
    return static_cast<int>(left);
}

bool SeasonPassManager::CanClaimReward() {
    DataModel* model = Model();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!model || !config) return false;
    const SSPRecord record = model->seasonPass.GetSSPData(ID());
    const bool gold = record->Type == DataSeasonPass::SSPTypeGold;
    const auto& rows = config->tableSSPReward.datas;
    // Only rows that exist, and free rewards that exist, can wait for a claim: the last level has no
    // row, and the levels above the free track carry none.
    const int last = std::min(record->Level, static_cast<int>(rows.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (HasFreeReward(rows[i]) && !Holds(record->ClaimStateFree, i)) return true;
        // The gold side has no test for an empty reward, so each reached row counts until its
        // index is in ClaimStateGold. Gold is judged by the record's Type, not by the purchase
        // key.
        if (gold && !Holds(record->ClaimStateGold, i)) return true;
    }
    return false;
}

std::optional<int> SeasonPassManager::PointsToNextLevel(const ModelSSPData& record) {
    const GameConfigManager* config = GameConfigManager::Instance();
    // Level doubles as the row index: with 30 rows, levels 0 to 29 have a price and level 30 has
    // none.
    if (!config || record.Level < 0 || record.Level >= static_cast<int>(config->tableSSPReward.datas.size()))
        return std::nullopt;
    return config->tableSSPReward.datas[record.Level].Point;
}

// Only the presence of the bundle's flag key is tested; its value is not compared here.
bool SeasonPassManager::DownDoneSSP() { return engine::Prefs::HasKey(DownloadBundle::FlagKey(IDBundle())); }

std::shared_ptr<const engine::Template> SeasonPassManager::LoadObject(const std::string& name) {
    // A failed load leaves assetBundle null, so the next request tries again. Bundle number 4
    // gives "seasonpass4" when no schedule was applied in this run.
    if (!assetBundle) {
        assetBundle = DownloadBundle::LoadBundle(
            nameBundle.empty() ? "seasonpass" + std::to_string(IDBundle()) : nameBundle);
        if (!assetBundle) return nullptr;
        assetData = AssetBundleData::LoadConfig(assetBundle);
    }
    std::shared_ptr<const engine::Template> asset;
    if (!DownloadBundle::LoadFile(assetBundle, assetData, TypeFileAsset::Prefab, asset, name)) return nullptr;
    return asset;
}

void SeasonPassManager::ResetData() {
    DataModel* model = Model();
    if (!model || HasGoldPass()) return;
    // The saved quests must be deleted before the reload, or LoadAllDatas would find the old day's
    // data again.
    DataUtils::DeleteKey(model->sspTask.StorageSSPKey());
    model->sspTask.LoadAllDatas();
}

bool SeasonPassManager::ShowTimeCountDown(engine::Text* text) {
    // A missing end arrives as -1 and so shows the ended text too.
    const int seconds = GetTimeCountDown();
    if (seconds > 0) {
        if (text) text->SetText(GameUtils::GetTimeStringUIMap(seconds));
        return true;
    }
    I18nExtension::SetTextI18n(text, kEndedTerm);
    return false;
}

}  // namespace game
