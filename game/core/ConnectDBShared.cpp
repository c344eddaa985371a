// The shared tables ConnectDB keeps for the run and the settings they hand to other subsystems.
#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/services/ConfigAdsInter.h"
#include "game/startup/UIThankUpdate.h"
#include "game/store/AdsFreeManager.h"
#include "game/tutorial/TutorialManage.h"

namespace game {

// Some tables are read again at each call, while fashion and clan data are loaded only if absent.
// RandomIDFashion runs after the fashion load.
void ConnectDB::LoadDataGame() {
    LoadThanksUpdate();
    LoadConfigStarDecor();
    LoadLevelUnlockMiniGame();
    LoadTutorial(0);
    // Loads only when all four fashion tables are unset; a single one already present skips the
    // load.
    if (!dictFashionHair && !dictFashionBody && !dictFashionShoer && !dictFashionAccessory) LoadDataFashion();
    if (!_LoadClan) LoadInfoClan();
    RandomIDFashion();
    LoadConfigdicAdsUpgrade();
}

void ConnectDB::LoadThanksUpdate() {
    UIThankUpdate::item = TableReader::Record<ItemThankUpdate>("ThanksForUpdate");
}

void ConnectDB::LoadConfigStarDecor() { dictStarDecor = TableReader::Rows<StarDecor>("StarDeco"); }

void ConnectDB::LoadLevelUnlockMiniGame() {
    dictUnlockMiniGame = TableReader::Rows<LevelUnlockMiniGame>("LevelShowMiniGame");
}

// The argument has no effect: one table is read whatever map is passed.
void ConnectDB::LoadTutorial(int /*mapId*/) {
    TutorialManage::TutorialMap = TableReader::RowArray<DataTutorialMap>("TutorialsMap");
}

// Replaces the kept table, then hands its "MoreGem" and "MoreCoin" rows to AdsFreeManager. If
// either row is missing, that currency's settings keep their present values.
void ConnectDB::LoadConfigdicAdsUpgrade() {
    dicAdsUpgrade = TableReader::NamedRows<TableAdsMore>("AdsMoreRemote");
    if (const TableAdsMore* gem = dicAdsUpgrade.Find("MoreGem")) {
        AdsFreeManager::typeGem = gem->type;
        AdsFreeManager::RewardGemIAP = gem->RewardGemIAP;
        AdsFreeManager::RewardGemIAA = gem->RewardGemIAA;
        AdsFreeManager::RewardGemOganic = gem->RewardGemOganic;
        AdsFreeManager::limitAdsGem = gem->Limit;
        AdsFreeManager::LvUnlockGem = gem->LevelUnlock;
        AdsFreeManager::ConditionGem = gem->Condition;
    }
    // The coin row reuses the gem row's column names.
    if (const TableAdsMore* coin = dicAdsUpgrade.Find("MoreCoin")) {
        AdsFreeManager::typeCoin = coin->type;
        AdsFreeManager::RewardCoinIAP = coin->RewardGemIAP;
        AdsFreeManager::RewardCoinIAA = coin->RewardGemIAA;
        AdsFreeManager::RewardCoinOganic = coin->RewardGemOganic;
        AdsFreeManager::limitAdsCoin = coin->Limit;
        AdsFreeManager::LvUnlockCoin = coin->LevelUnlock;
        AdsFreeManager::ConditionCoin = coin->Condition;
    }
}

void ConnectDB::LoadBoostData() { dictBooster = TableReader::Rows<BoostItemData>("BoostConfig"); }

// Keeps the decorations of one hospital at a time; currentHos names the hospital they belong to,
// so asking again for the same one costs no read.
void ConnectDB::LoadDataDecorate() {
    const int hospital = GameSetting::IDHospital();
    if (hospital == currentHos) return;
    // Read before recording the hospital, so a failed read is tried again next time.
    dictDecorate = TableReader::Rows<ItemDecorCfg>("Decorate_Hos" + std::to_string(hospital));
    currentHos = hospital;
}

void ConnectDB::LoadCountry() { tblCountry = TableReader::Record<TableCountry>("Country"); }

void ConnectDB::LoadDataAdsInterRemote() {
    // Read on the first call only; later calls hand out rows from the kept table.
    if (!dictAdsInterRemote) dictAdsInterRemote = TableReader::NamedRows<AdsInterRemote>("AdsInterRemote");
    // Copies one place's row to two holders that treat a missing row differently: held is emptied,
    // while rule keeps what it had. The lambda captures nothing, which works because
    // dictAdsInterRemote is a static member.
    auto take = [](const char* place, std::optional<AdsInterRemote>& held,
                   std::optional<AdsInterRemote>& rule) {
        const AdsInterRemote* row = dictAdsInterRemote->Find(place);
        held = row ? std::optional<AdsInterRemote>(*row) : std::nullopt;
        if (row) rule = *row;
    };
    take("GameWin", _adsWin, ConfigAdsInter::_adsGamewin);
    take("GameLose", _adsLose, ConfigAdsInter::_adsGamelose);
    take("GamePause", _adsPause, ConfigAdsInter::_adsGamepause);
}

// The row depends on the current hospital, so this has to run again after a change of hospital. A
// hospital without a row leaves the ConfigAdsInter values unchanged.
void ConnectDB::LoadDataAdsInterEndLess() {
    adsInterEndLessMode = TableReader::Rows<AdsInterEndLessMode>("EndlessMode_AdsInter");
    if (const AdsInterEndLessMode* row = adsInterEndLessMode.Find(GameSetting::IDHospital())) {
        ConfigAdsInter::StateAdsEndLessMode = row->enabled;
        ConfigAdsInter::LevelfrequencyEndLessMode = row->frequency;
    }
}

void ConnectDB::LoadIAPPrice() { dictPriceIAP = TableReader::NamedValues<float>("IAPPrice"); }

void ConnectDB::LoadConfigTypeUser() { tblType = TableReader::Record<TableTypeUser>("ConfigTypeUser"); }

// The table is keyed by device id, so only a listed device gets the test-button state and unlock
// level of its row.
void ConnectDB::LoadInfoTestButton() {
    auto rows = TableReader::NamedRows<TableTestButton>("TestButton");
    if (const TableTestButton* row = rows.Find(engine::Device::DeviceId())) {
        GameSetting::StateTestButton = row->State;
        GameSetting::isUserTest = true;
        GameSetting::levelUlockTestbutton = row->LevelUnlock;
    } else {
        GameSetting::StateTestButton = 0;
    }
}

}  // namespace game
