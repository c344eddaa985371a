// EmailDetail's grants: plain gifts through the shared granting, forced-progress mails by overwriting
// the player's values and level.
#include <algorithm>
#include <array>

#include "game/core/EnumText.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/core/RewardKinds.h"
#include "game/core/TableReader.h"
#include "game/core/TableSharedRows.h"
#include "game/daily/PatientData.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataUtils.h"
#include "game/map/HeartController.h"
#include "game/map/TableHospitals.h"
#include "game/popups/UIController.h"
#include "game/social/EmailDetail.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DownloadBundle.h"
#include "game/store/IAPRewardController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// The order matters: ApplyForceSet casts a type's position here to BOOST_TYPE. FREEZE gives value
// 0 and SUPERMACHINE value 3, so inserting or moving an entry changes which booster is set.
constexpr std::array<REWARD_TYPE, 11> kBoosts = {REWARD_TYPE::FREEZE,
                                                 REWARD_TYPE::ROCKET,
                                                 REWARD_TYPE::ROBOTSERVICE,
                                                 REWARD_TYPE::SUPERMACHINE,
                                                 REWARD_TYPE::DOUBLEREVENUE,
                                                 REWARD_TYPE::CLEANMACHINE,
                                                 REWARD_TYPE::DOCTORSKILL,
                                                 REWARD_TYPE::NMT,
                                                 REWARD_TYPE::NMC,
                                                 REWARD_TYPE::PATIENCE,
                                                 REWARD_TYPE::NSC};

// Does nothing when there is no server manager; the values set so far remain in the local data.
void Push() {
    if (APIServerManager* server = APIServerManager::Instance()) server->DOPushData();
}

// The hospitals of the current world map. The pointer leads into the config's own table, so
// callers must handle null and not keep it.
const std::vector<HospitalItemData>* HospitalRows() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableHospitals.Find(GameSetting::IDWorldMap) : nullptr;
}

// The values that are not boosters: false when the type is none of them.
bool SetValue(DataManager& data, const GameRewardItem& reward) {
    DataModel& model = data.Model();
    const int q = reward.quantity;
    // Used by the coin and key cases, the two values stored per world map; the other cases ignore
    // it.
    const int map = reward.map_id == 0 ? GameSetting::IDWorldMap : reward.map_id;
    switch (static_cast<REWARD_TYPE>(reward.type)) {
        case REWARD_TYPE::COIN:
            data.SetWorldmapCoin(map, q, "Email", "Email_ForceSet", true);
            return true;
        case REWARD_TYPE::GEM:
            model.currency.SetGem(q, TYPE_ECONOMY::FORCESET, "Email", "Email_ForceSet", true);
            return true;
        case REWARD_TYPE::HEART:
            HeartController::AddHeart(q, true);
            return true;
        case REWARD_TYPE::INFINITY_HEART:
            HeartController::AddTimeSecondsInfinity(q, true);
            return true;
        case REWARD_TYPE::AVATAR:
            GameUtils::SetListUnlockedAvatar(q);
            return true;
        case REWARD_TYPE::FRAME:
            GameUtils::SetListUnlockedFrame(q);
            return true;
        case REWARD_TYPE::POINT_SSP:
            model.seasonPass.AddScore(SeasonPassManager::ID(), q, false);
            return true;
        case REWARD_TYPE::RANK_SSP:
            model.seasonPass.AddLevel(SeasonPassManager::ID(), q, false);
            return true;
        case REWARD_TYPE::DOLA:
            model.currency.SetUSD(q, true);
            return true;
        case REWARD_TYPE::KEY:
            data.GetDataWorldmap(map).TotalKeys(q);
            return true;
        case REWARD_TYPE::NO_ADS:
            model.iap.SetInt("No_ads", q);
            return true;
        // False sends ApplyForceSet on to the booster kinds, so a new value type needs its own
        // case here or it is silently passed over.
        default:
            return false;
    }
}

}  // namespace

// Runs after the server has accepted the claim. It grants _lstRewardItem as ShowCells filtered it,
// not the mail's full list.
void EmailDetail::Reward() {
    if (email.IsForceSet()) {
        RewardForceSet();
        return;
    }
    GameUtils::SaveListGameRewardItem(_lstRewardItem, "Reward_Email", TYPE_ECONOMY::EARN, "MailReward", true);
    if (UIController* ui = UIController::Instance()) {
        // The popup's callback gets its own copy, so it does not depend on this view still
        // existing or still showing the same mail.
        const std::vector<GameRewardItem> rewards = _lstRewardItem;
        ui->InitUIIAPReward(
            [rewards](PopWindowsBase* popup) {
                // A popup of another type, or a null one, fails the cast and is left alone.
                if (auto* shown = dynamic_cast<IAPRewardController*>(popup)) shown->SetReward(rewards, false);
            },
            nullptr);
    }
    // Comes after the grant so that the pushed data already hold the gift.
    Push();
}

// Tries each reward as a plain value, then as a counted booster, then as a timed one; a type that
// is none of these is skipped. As quantities of 0 or less are skipped too, a mail cannot force a
// value down to 0. The detail text is passed along with booster changes only.
void EmailDetail::ApplyForceSet(const std::vector<GameRewardItem>& rewards, const std::string& detail) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataCurrency& currency = data->Model().currency;
    for (const GameRewardItem& reward : rewards) {
        if (reward.quantity <= 0 || SetValue(*data, reward)) continue;
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        const auto boost = std::find(kBoosts.begin(), kBoosts.end(), type);
        if (boost != kBoosts.end()) {
            // The position found is the booster's number: ROCKET is the second entry, so it
            // becomes BOOST_TYPE value 1.
            const auto kind = static_cast<BOOST_TYPE>(boost - kBoosts.begin());
            currency.SetBoost(kind, "CLAIM_EMAIL", detail, reward.quantity, true);
            GameUtils::TrackEventBoost(EnumToString(kind), reward.quantity, TYPE_ECONOMY::FORCESET,
                                       "Email_ForceSet");
        } else if (IsTimedBoostReward(type)) {
            currency.SetBoostInfi(type, "CLAIM_EMAIL", detail, reward.quantity, true);
        }
    }
}

// Values are set first, then the level. Of the map entries only the first is used, and only its
// level; its id is not read.
void EmailDetail::RewardForceSet() {
    ApplyForceSet(_lstRewardItem, EmailTypeName(email.email_type));
    // Without a level to force, the player stays where they are: the new values are pushed and no
    // map is reloaded.
    if (mapDatas.empty() || mapDatas.front().level < 1) {
        Push();
        return;
    }
    ForceLevel(mapDatas.front().level);
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
    // Built after ForceLevel, which may move the player to another hospital. ReloadHospital may
    // still change it to "MapHos3".
    GameSetting::CurrentSceneMap = "MapHos" + std::to_string(GameSetting::IDHospital());
    ReloadHospital();
    // Last, so that a fallback to hospital 3 is already set. It touches no member, which matters
    // because ReloadHospital has cleared the popup windows and this view sits in one.
    Push();
}

// Rewrites progress as if the player had reached the level: cards, doctors, level totals,
// hospitals, decorations and patients. The order counts. Cards are set before the decoration
// checks spend them, and the hospital walk runs before IDHospital is read for those checks. The
// level itself is written to world map 1, while doctors and totals use the level of the current
// world map.
void EmailDetail::ForceLevel(int level) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataWorldmap& first = data->GetDataWorldmap(1);
    // One card per level to start with; the decoration checks below subtract from it. Level 30
    // with decorations costing 2 and 3 ends at 25 cards.
    first.TotalCard(level);
    first.Level(level);
    // Read after the write above, so on world map 1 this is already the forced level.
    const int playerLevel = data->GetDataWorldmap(GameSetting::IDWorldMap).Level();
    for (int id = 1; id <= 5; ++id) {
        // Doctors are numbered 1 to 5 but the table is keyed from 0. A doctor without a row is
        // skipped.
        const auto row = GameSetting::_LoadInfoDoctor.find(id - 1);
        if (row == GameSetting::_LoadInfoDoctor.end()) continue;
        const int hired = GameData::GetDataDoctor(id).numDoctor;
        // The comparison is strict: a doctor with unlock level 10 is hired from player level 11.
        // Doctors already hired keep their number.
        if (row->second.Lv_UnlockBs < playerLevel && hired == 0) GameData::SetDataDoctor(id, 1);
        if (row->second.LevelUnlockBs < playerLevel && hired == 1) GameData::SetDataDoctor(id, 1);
    }
    if (GameSetting::IDWorldMap == 1) {
        DataCurrency& currency = data->Model().currency;
        currency.TotalLevelNormal(playerLevel);
        // The point total is the sum of normal and endless levels, so it has to be renewed after
        // the normal count changes.
        currency.TotalPoint(currency.TotalLevelNormal() + currency.TotalLevelEndLess());
    }
    DataWorldmap& world = data->GetDataWorldmap(GameSetting::IDWorldMap);
    if (const auto* rows = HospitalRows()) {
        // Walks the hospitals in table order until one reaches the level. With unlock and total
        // levels 0 + 20 and 20 + 30, level 35 passes the first (20) and stops at the second (50).
        // Level 20 still belongs to the first, as equality stops there.
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const HospitalItemData& row = (*rows)[i];
            if (row.UnlockLevel + row.TotalLevel >= level) {
                world.HospitalUnlocked(row.ID);
                break;
            }
            // Past the last hospital the player stays in it: there is no hospital after it.
            const int next = i + 1 < rows->size() ? row.ID + 1 : row.ID;
            // Passing a hospital opens the one with the next ID and makes it current, so IDs are
            // taken to be consecutive. A later row may move the player on again.
            world.HospitalUnlocked(next);
            GameSetting::IDHospital(next);
            // Leaves before the stars are set, so the last hospital is not marked complete even
            // when the level lies beyond it.
            if (next == row.ID) break;
            DataHospital& hospital = data->GetDataHospital(row.ID);
            // A hospital the player has passed gets all three of its star marks.
            hospital.CompleteStar1(1);
            hospital.CompleteStar2(1);
            hospital.CompleteStar3(1);
        }
    }
    const int current = GameSetting::IDHospital();
    // Hospitals before the current one get their decorations unlocked up to the level; the current
    // one only has its existing decorations counted. Both calls spend from the cards set at the
    // top.
    for (int h = 1; h < current; ++h) CheckCardDecor(level, h);
    CheckCardDecorCurrentHos(level, current);
    if (const GameConfigManager* config = GameConfigManager::Instance()) {
        // Adds every patient of the config table, whatever the level. Those already in the list
        // are not added twice, and their order is kept.
        std::vector<int> unlocked = PatientData::GetListUnlockedPatient();
        for (const IDPatientData& row : config->tableIDPatient.datas)
            if (std::find(unlocked.begin(), unlocked.end(), row.idPatient) == unlocked.end())
                unlocked.push_back(row.idPatient);
        PatientData::SetListUnlockedPatient(unlocked);
    }
}

// Recounts the hospital's stars from 0 and unlocks each decoration the level allows. One unlocked
// earlier is charged as well, because ForceLevel has reset the cards to the full level. Beyond the
// level, unlocked rows are passed over and the first locked one ends the walk.
void EmailDetail::CheckCardDecor(int level, int hospital) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    const auto rows = TableReader::Rows<ItemDecorCfg>("Decorate_Hos" + std::to_string(hospital));
    DataHospital& store = data->GetDataHospital(hospital);
    DataWorldmap& first = data->GetDataWorldmap(1);
    store.TotalStars(0);
    for (const auto& [id, row] : rows) {
        const bool unlocked = data->GetItemDecorUnlock(hospital, row.ID);
        if (row.LevelUnlock > level) {
            if (unlocked) continue;
            break;
        }
        ModelDecorateData record = store.dataDecorate.GetDecorateData(row.ID);
        // The record is a copy, so the change counts only once SaveDecorateData has stored it.
        record.Unlock = 1;
        store.dataDecorate.SaveDecorateData(record);
        // The card price is the row's Star, but the hospital gains one star per decoration: a row
        // with Star 3 takes 3 cards and adds 1 star.
        first.TotalCard(first.TotalCard() - row.Star);
        store.TotalStars(store.TotalStars() + 1);
    }
}

// Unlike CheckCardDecor, opens nothing new: the first locked decoration ends the walk, even if
// later ones are unlocked. With rows unlocked, locked, unlocked, all within the level, one is
// charged and TotalStars ends at 1.
void EmailDetail::CheckCardDecorCurrentHos(int level, int hospital) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    const auto rows = TableReader::Rows<ItemDecorCfg>("Decorate_Hos" + std::to_string(hospital));
    DataHospital& store = data->GetDataHospital(hospital);
    DataWorldmap& first = data->GetDataWorldmap(1);
    store.TotalStars(0);
    for (const auto& [id, row] : rows) {
        if (!data->GetItemDecorUnlock(hospital, row.ID)) break;
        // A decoration owned above the forced level stays owned but costs no cards and adds no
        // star.
        if (row.LevelUnlock > level) continue;
        ModelDecorateData record = store.dataDecorate.GetDecorateData(row.ID);
        record.Unlock = 1;
        store.dataDecorate.SaveDecorateData(record);
        first.TotalCard(first.TotalCard() - row.Star);
        store.TotalStars(store.TotalStars() + 1);
    }
}

// Tells whether the stored download marks of a hospital match the config. No config, no row for
// the hospital or a missing mark all mean not usable.
bool EmailDetail::BundleUsable(int hospital) {
    const auto* rows = HospitalRows();
    if (!rows) return false;
    const auto row =
        std::find_if(rows->begin(), rows->end(), [&](const HospitalItemData& r) { return r.ID == hospital; });
    if (row == rows->end()) return false;
    const std::string flag = "DownloadBundleHos" + std::to_string(row->ID);
    // The stored text must equal the config's flagDownload, so changing that value in the config
    // makes an earlier download count as outdated.
    if (!DataUtils::HasKey(flag) || DataUtils::GetString(flag, "") != row->flagDownload) return false;
    // Users named in the row's list must also match a number of their own; for others the download
    // mark is enough.
    const bool listed = std::find(row->ListUser.begin(), row->ListUser.end(), DataLoginUtils::SyncUserId()) !=
                        row->ListUser.end();
    if (!listed) return true;
    const std::string user = "UserIDBundleHos" + std::to_string(row->ID);
    // HasKey is needed because a missing number would read as 0 and match a flagUser of 0.
    return DataUtils::HasKey(user) && DataUtils::GetInt(user, 0) == row->flagUser;
}

// Prepares the current hospital's bundle, then clears the popups and loads the map scene.
// Hospitals that are not bundled skip the first step.
void EmailDetail::ReloadHospital() {
    int hospital = GameSetting::IDHospital();
    if (HospitalTraits::IsBundled(hospital)) {
        if (BundleUsable(hospital)) {
            // Both old references are dropped before the new bundle is loaded, so this class does
            // not hold two hospitals' assets at once.
            GameSetting::assetBundleHos.reset();
            GameSetting::assetDataHos.reset();
            GameSetting::assetBundleHos = DownloadBundle::LoadBundle("hos" + std::to_string(hospital));
        } else {
            // The local number, the stored hospital and the scene name change together; otherwise
            // the scene loaded below would differ from the hospital the game believes is current.
            hospital = 3;
            GameSetting::IDHospital(3);
            GameSetting::CurrentSceneMap = "MapHos3";
        }
    }
    UIController* ui = UIController::Instance();
    if (!ui) return;
    ui->ClearAllPopWindows();
    // The scene is loaded only from the map or from gameplay. In another state the popups are
    // still cleared, and the new hospital and scene name simply stay set.
    if (GameSetting::STATE_GAME == StateGame::MAP || GameSetting::STATE_GAME == StateGame::GAMEPLAY)
        ui->CreatLoadingScene("MapHos" + std::to_string(hospital));
}

}  // namespace game
