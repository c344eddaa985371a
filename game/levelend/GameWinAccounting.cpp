// The win popup's accounting: what the level pays by its kind, the grants and the counters they feed,
// the level advance, the streak's step, the win-ad limits and the first frame's analytics.
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Sprite.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/daily/LevelWinTasks.h"
#include "game/daily/PatientData.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/events/EventEndLessController.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/level/ManageBoostLevel.h"
#include "game/levelend/GameWinController.h"
#include "game/levelend/WinStreak.h"
#include "game/map/TableHospitals.h"
#include "game/offers/ButtonPiggyBank.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/PiggyBankManager.h"
#include "game/patients/CusController.h"
#include "game/profile/TableAvatar.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/services/OnesignalManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Names the source of the grants for the economy records; endless play in hospital 3 gives
// "Reward_EndLess_3". LoadGameWin passes the text twice, as both labels of each grant.
std::string KindDetail() {
    if (GameUtils::IsEndLess()) return "Reward_EndLess_" + std::to_string(GameSetting::IDHospital());
    if (GameUtils::IsMinigameEndless())
        return "Reward_MinigameEndless_" + std::to_string(GameSetting::IDHospital());
    if (GameUtils::IsEventEmergencyRush()) return "Reward_EventEmergencyRush";
    return "Reward_Gamewin";
}

// Mode 1 pays the first reward, modes 2 and 3 pay both, and other values pay no base. Mode 3
// differs from 2 only in the gems LoadGameWin adds.
int MinigameCoins() {
    int base = 0;
    switch (GameSetting::isAddCoinGemMinigame) {
        case 1:
            base = GameSetting::rewardCoinMinigameEndLess1;
            break;
        case 2:
        case 3:
            base = GameSetting::rewardCoinMinigameEndLess1 + GameSetting::rewardCoinMinigameEndLess2;
            break;
        default:
            break;
    }
    // The converted share is cut towards zero, not rounded: a ratio of 0.25 on 90 coins gives 22.5
    // and pays 22.
    return base + static_cast<int>(
                      std::trunc(GameSetting::E_Ratio * static_cast<float>(GameSetting::_CoinCusFinish)));
}

void SetNumber(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Settles one win in a fixed order: counters, then the pay for this kind of level, then the
// grants, and last the level advance with the checks that follow it. It adds to the saved totals
// on each call, so it must run once per win. Without a data model it returns before changing
// anything.
void GameWinController::LoadGameWin() {
    DataModel* model = DataManager::GetDataModel();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!model) return;
    DataCurrency& currency = model->currency;
    DataWorldmap& worldmap = model->GetDataWorldmap(GameSetting::IDWorldMap);
    const bool normal = GameUtils::IsLevelNormal();
    const bool endless = GameUtils::IsEndLess();
    const bool minigame = GameUtils::IsMinigameEndless();
    const bool rush = GameUtils::IsEventEmergencyRush();
    // Pay and the level advance go together: a win without its level driver counts neither.
    GameController* driver = GameController::Instance();

    // A win also ends the run of losses, so that counter goes back to 0.
    if (normal) {
        currency.TotalWinLevel(currency.TotalWinLevel() + 1);
        currency.TotalLoseLevel(0);
    }
    // Kept as a fraction, so a table value of 60 becomes 0.6.
    index = SegmentPercent() / 100.f;
    // Counts wins only for players with no synced login who are strictly past the unlock level:
    // with an unlock at 10, counting starts at 11.
    if (config && config->tableLevelUnlockFeature.Level_unlock_Facebook < GameData::OnGetLevel() &&
        DataLoginUtils::SyncLoginType() == 0)
        model->common.SetInt(kCountLevelShowFaceBook, model->common.GetInt(kCountLevelShowFaceBook, 0) + 1);
    if (engine::Image* header = imgHeader.Get()) header->gameObject()->SetActive(true);
    if (engine::Text* header = txtHeader.Get()) header->gameObject()->SetActive(true);
    I18nExtension::SetTextI18n(txtContinue.Get(), "Continue");
    // The level's counters are cleared here; the welcome-back event is fed what they held.
    const int cleanedBeds = GameSetting::pointWcbTask2;
    const int servedOrders = GameSetting::pointWcbTask3;
    GameSetting::pointWcbTask3 = 0;
    GameSetting::pointWcbTask2 = 0;
    // Seeds the totals of a player who has none yet from the level reached. On level 8 both start
    // at 7, the normal branch below adds this win to make 8, and the final sum then gives 8 points
    // plus the endless wins.
    if (currency.TotalPoint() == 0) {
        currency.TotalPoint(GameData::OnGetLevel() - 1);
        currency.TotalLevelNormal(GameData::OnGetLevel() - 1);
    }
    LoadTextLevel(txtLevel.Get());

    const int earned = GameSetting::_CoinCusFinish;
    // The four branches exclude one another. The last one takes whatever is not endless, minigame
    // or rush, without testing `normal` itself.
    if (endless) {
        SetPiggyBankState();
        currency.TotalLevelEndLess(currency.TotalLevelEndLess() + 1);
        // A divisor of 0 stands for a missing config as well as a zero in the table, and it
        // converts nothing instead of dividing by zero. Otherwise the division drops the
        // remainder: 95 earned at 10 gives 9, and a table reward of 50 makes 59.
        const int divisor = config ? config->tableGameConfig.Endlessconvertcoin : 0;
        // The level reward table's coins are paid on top of what the level converts.
        _AddCoin = (divisor == 0 ? 0 : earned / divisor) + GameSetting::rewardCoin;
        _AddGem = GameSetting::rewardGem;
        _AddKey = GameSetting::collectedKey;
    } else if (minigame) {
        // A paid play leaves no key: only free plays are counted.
        if (!GameSetting::keyData.empty())
            model->tableEndLess.SetInt(GameSetting::keyData, GameSetting::NumFree + 1);
        _AddCoin = MinigameCoins();
        if (GameSetting::isAddCoinGemMinigame == 3) _AddGem = GameSetting::rewardGemMinigameEndLess;
    } else if (rush) {
        // Here the earnings turn into event score, and this branch sets none of the three _Add
        // amounts.
        EventEmergencyRushManager::AddScore(earned);
    } else {
        SetPiggyBankState();
        if (driver) worldmap.TotalCard(worldmap.TotalCard() + 1);
        currency.TotalLevelNormal(currency.TotalLevelNormal() + 1);
        _AddCoin = earned;
        // The streak bonus is applied before the table's coins are added, so it works on the
        // earned coins alone. If it turns 100 into 120 and the table pays 30, the win pays 150.
        if (GameSetting::CanShowButtonWinStreak())
            _AddCoin = WinStreak::WithBonus(_AddCoin, WinStreak::Bonus());
        // The chosen difficulty's coins from the level reward table, booked when the level started.
        _AddCoin += GameSetting::rewardCoin;
        _AddGem = GameSetting::rewardGem;
        _AddKey = GameSetting::collectedKey;
    }
    // Has to follow the branches, because the racing score takes the final _AddCoin. Rush wins are
    // left out.
    if (!rush) {
        ShowObjMoreAdsUpgrade();
        EventRacingManager::AddScore(4, _AddCoin);
    }
    // Computed afresh from the two totals, so minigame and rush wins do not move it: 40 normal and
    // 5 endless wins make 45.
    currency.TotalPoint(currency.TotalLevelNormal() + currency.TotalLevelEndLess());
    // Only the labels go to zero; the amounts themselves stay in the _Add members.
    for (const auto* text : {&txtGem, &txtKey, &txtCard, &txtCoin}) SetNumber(*text, "0");
    // The table's percent as it stands: index * 100 in floats reads 60.000004 for 60.
    I18nExtension::SetTextI18n(txtCoinAds.Get(), "Coin_ads_gamewin_type",
                               {{"0", engine::FloatToString(SegmentPercent()) + "%"}});

    if (driver) {
        const std::string detail = KindDetail();
        TotalCoinEarn = _AddCoin;
        if (DataManager* manager = DataManager::GetInstance())
            manager->AddWorldmapCoin(GameSetting::IDWorldMap, _AddCoin, detail, detail, TYPE_ECONOMY::EARN,
                                     false);
        currency.AddGem(_AddGem, TYPE_ECONOMY::EARN, detail, detail, false);
        // Uses collectedKey and not _AddKey, so keys are also booked for the kinds whose branch
        // leaves _AddKey alone.
        worldmap.TotalKeys(worldmap.TotalKeys() + GameSetting::collectedKey);
        // The bed and order counts come from two sets of counters: the plain ones are read live
        // here, while the welcome-back pair are the copies taken before the clearing above. The
        // live ones must therefore still hold this level's values.
        LevelWinTasks::Book(*model, {.normal = normal,
                                     .endless = endless,
                                     .lostNoPatient = !GameSetting::hadCusOut,
                                     .maxMovingTime = driver->maxMovingTime,
                                     .coins = _AddCoin,
                                     .keys = GameSetting::collectedKey,
                                     .frozenPatients = GameSetting::countCusFreeze,
                                     .servedOrders = GameSetting::countServedOrder,
                                     .ordersWithinASecond = GameSetting::countServedOrder1s,
                                     .treatedPatients = GameSetting::countTreatPatient,
                                     .greenPlacements = GameSetting::countPlacePatientGreen,
                                     .cleanedBeds = GameSetting::countCleanBed,
                                     .stoppedWeather = GameSetting::countStopWeather,
                                     .welcomeBackCleanedBeds = cleanedBeds,
                                     .welcomeBackServedOrders = servedOrders});
        model->fashionWeek.SetExcPass1level();
        SeasonPassGameWin();
    }
    // The default of 1 makes this a level number, not a count of wins: the first win in a hospital
    // stores 2. Each hospital has a key of its own.
    if (endless) {
        const std::string key = "Level_EndLessNew" + std::to_string(GameSetting::IDHospital());
        model->tableEndLess.SetInt(key, model->tableEndLess.GetInt(key, 1) + 1);
    } else if (minigame) {
        // Gems and coins are reported in separate events, each with the other amount at 0.
        ByteBrewTracking::TrackEventMinigameTimeUp(nullptr, std::to_string(_AddGem), "0", "0", "0", "0", "0",
                                                   "", "");
        ByteBrewTracking::TrackEventMinigameTimeUp(nullptr, "0", std::to_string(_AddCoin), "0", "0", "0", "0",
                                                   "", "");
    } else if (rush) {
        // Despite the names, the Old field takes the end of the play and the New field holds its
        // start, so Old minus New is the time played.
        GameSetting::Event_TimePlayOld = TimeUtils::GetStableServerTime();
        const auto played = std::chrono::duration_cast<std::chrono::seconds>(GameSetting::Event_TimePlayOld -
                                                                             GameSetting::Event_TimePlayNew);
        ByteBrewTracking::TrackEventEmergencyRush(
            nullptr, "0", "0", "0", "0", "0", "0",
            GameUtils::GetTimeString("%hh:%mm:%ss", static_cast<int>(played.count())), "0");
    }
    // Placed after the steps that need the level just played, such as the seed and the title, and
    // before the avatar check and the User_Level tag, which ask OnGetLevel again. Moving it would
    // shift those results by one level.
    if (normal && driver) worldmap.Level(GameData::OnGetLevel() + 1);
    if (DataManager* manager = DataManager::GetInstance()) manager->CheckResetNewDay();
    CheckUnlockNewAvatar();
    OnesignalManager::SendTag("User_Level", std::to_string(GameData::OnGetLevel()));
    // Both sale counters go up on each win, with no check here that a sale is running.
    currency.TotalGameWinBlackFriday(currency.TotalGameWinBlackFriday() + 1);
    currency.TotalGameWinCyberMonday(currency.TotalGameWinCyberMonday() + 1);
    // Wins count towards this offer only when the level read at this point is 12 or more.
    if (PickOneOfferManager::CanShowButton() && GameData::OnGetLevel() > 11)
        PickOneOfferManager::CoutWinLevel(PickOneOfferManager::CoutWinLevel() + 1);
}

// Returns a percent, not a fraction: LoadGameWin divides it by 100 for `index` and prints it
// unchanged on the ad button. Any user type other than IAP and IAA takes the organic value.
float GameWinController::SegmentPercent() const {
    switch (GameSetting::_typeUser) {
        case TYPE_USER::IAP:
            return data.IndexIAP;
        case TYPE_USER::IAA:
            return data.IndexIAA;
        default:
            return data.IndexOganic;
    }
}

void GameWinController::SetPiggyBankState() {
    if (!PiggyBankManager::CanShowButtonGamewin()) {
        SetActive(btnPiggyBank, false);
        return;
    }
    // Read before AddGem below, so currentGem and GemCurrent hold the amount without this win's
    // share.
    currentGem = PiggyBankManager::Gem();
    SetActive(btnPiggyBank, true);
    // SeasonPassGameWin lights the same image. Either method turns it on and neither turns it off,
    // so a hidden bank does not darken it for the pass.
    SetActive(imgwire, true);
    PiggyBankManager::GemCurrent = currentGem;
    // The button first shows the bank before this win.
    if (ButtonPiggyBank* button = btnPiggyBank ? btnPiggyBank->GetComponent<ButtonPiggyBank>() : nullptr) {
        button->SetProcessGem();
        button->SetTextGem();
        button->PlayAnimation();
    }
    // A full bank takes no more gems, and CheckAddScore is raised only when something was added.
    if (!PiggyBankManager::IsFull()) {
        PiggyBankManager::AddGem();
        PiggyBankManager::CheckAddScore = true;
    }
}

void GameWinController::SeasonPassGameWin() {
    DataModel* model = DataManager::GetDataModel();
    const SSPRecord record = model ? model->seasonPass.GetSSPData(SeasonPassManager::ID()) : nullptr;
    // A record can exist only if the model does, so once `intro` has passed the test below,
    // `model` is used without another null check.
    const bool intro = record && record->ShowIntro == 1;
    if (!intro || !SeasonPassManager::CanShowButton()) {
        SetActive(objPointSPP, false);
        if (engine::Image* icon = iconPointSSP.Get()) icon->gameObject()->SetActive(false);
        return;
    }
    SetTextTimeSeasonPass();
    SetActive(objPointSPP, true);
    SetActive(imgwire, true);
    const GameConfigManager* config = GameConfigManager::Instance();
    if (config) dataSSP = config->tableSSPReward.datas;
    // The panel is already visible by now; this only prevents taking the front of an empty table,
    // and the win then scores no points.
    if (!config || config->tableSeasonPass.datas.empty()) return;
    const auto& first = config->tableSeasonPass.datas.front();
    randomScore = engine::Random::Range(first.MinPoint, first.MaxPoint);
    model->seasonPass.AddScore(SeasonPassManager::ID(), randomScore, true);
    SeasonPassManager::CheckAddScore = true;
    model->happiness.AddTaskScore(3, 2, 1);
    SeasonPassManager::canPlayAnim = true;
}

// Asks for an exact match, so an avatar is announced only on the win that reaches its level, and
// the first matching row is taken. The flag is only ever set here, never cleared.
void GameWinController::CheckUnlockNewAvatar() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return;
    const int level = GameData::OnGetLevel();
    for (const auto& row : config->tableAvatar.Avatar)
        if (row.UnlockLevel == level) {
            GameSetting::unlockNewAvatar = true;
            GameSetting::idNewAvatar = row.ID;
            return;
        }
}

// A hospital that unlocks at 20 and has 15 levels ends at 35. Rows with no levels are skipped, as
// they would otherwise end at their own unlock level. The 0 for "none" works only while real ids
// are not 0.
int GameWinController::HospitalEndingAt(int level) {
    for (const HospitalItemData& row : TableHospitals::Rows())
        if (row.TotalLevel > 0 && level == row.UnlockLevel + row.TotalLevel) return row.ID;
    return 0;
}

// Starts at the second row, because the opening level of the first hospital follows no other one.
// A later hospital with UnlockLevel 35 begins at 36.
bool GameWinController::IsFirstLevelOfNextHospital(int level) {
    const std::vector<HospitalItemData>& rows = TableHospitals::Rows();
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (level == rows[i].UnlockLevel + 1) return true;
    return false;
}

void GameWinController::CheckCompleteHos() {
    if (const int hospital = HospitalEndingAt(GameSetting::Num_Levels))
        ByteBrewTracking::TrackCompeteHos(hospital);
}

void GameWinController::WinStreak() {
    // The method shares its name with WinStreak::, but a name before :: is looked up only among
    // namespaces and types, so this reaches the streak code and not the method itself. An empty
    // result leaves the three labels as they are; a streak of 4 shows 3, 4 and 5.
    const std::optional<int> n = WinStreak::ApplyWin();
    if (!n) return;
    SetNumber(txtWinStreakOLD, std::to_string(*n - 1));
    SetNumber(txtWinStreak, std::to_string(*n));
    SetNumber(txtWinStreakNew, std::to_string(*n + 1));
}

bool GameWinController::CanShowBtnWatchAds() {
    if (GameUtils::IsMinigameEndless() || GameUtils::IsEventEmergencyRush()) return false;
    if (GameData::OnGetLevel() < data.LevelUnlock || !GameUtils::CheckHasInternet() || data.Status == 0)
        return false;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return false;
    // The stored pass mark blocks the button only when MoreAdsCoinEarning is 0 and the level is
    // not endless; either exception lets the check go on.
    if (GameSetting::MoreAdsCoinEarning == 0 && !GameUtils::IsEndLess() &&
        model->common.GetInt(GameController::kWatchAdsPassLeve) == 1)
        return false;
    if (GameSetting::_CoinCusFinish == 0) return false;
    // With a limit of 5 the fifth saved ad hides the button, and it stays hidden until the stored
    // count drops.
    if (model->common.GetInt(kAdsCountKey, 0) >= data.Num) return false;
    DateTime last;
    // A time that can't be parsed counts as the earliest date, so the wait is long over. With a
    // ResetTime of 300, an ad saved at 12:00:00 allows the next one from 12:05:00.
    if (!DateTimeUtils::TryParseExactFormat(model->common.GetString(kAdsNextTimeKey, "0"), last))
        last = DateTimeUtils::MinValue();
    const auto since =
        std::chrono::duration_cast<std::chrono::seconds>(TimeUtils::GetStableServerTime() - last);
    return since.count() >= data.ResetTime;
}

// Counterpart of CanShowBtnWatchAds: the time must be written in the format that method parses and
// taken from the same server clock, or the wait would come out wrong.
void GameWinController::SaveAdsState() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    model->common.SetInt(kAdsCountKey, model->common.GetInt(kAdsCountKey, 0) + 1);
    model->common.SetString(kAdsNextTimeKey,
                            DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()));
}

// LoadGameWin reads all three values, so this must come after it, or the win would pay none of
// them.
void GameWinController::ResetCollected() {
    GameSetting::collectedKey = 0;
    GameSetting::rewardGem = 0;
    GameSetting::rewardCoin = 0;
}

void GameWinController::SSPLevelUp() { SeasonPassManager::canAutoShow = true; }

void GameWinController::CheckUnlockNewPatient() {
    CusController* cus = CusController::Instance();
    if (!cus || cus->lstSavedPatient.empty()) return;
    const std::vector<int>& ids = cus->lstSavedPatient;
    // Only the group and its clip depend on the level; the caption and the icons below are filled
    // in at any level.
    if (engine::GameObject* group = Group(8); group && GameData::OnGetLevel() > 4) {
        group->SetActive(true);
        PlayClip(group, "AniStartPatine");
    }
    I18nExtension::SetTextI18n(txtnewpatient.Get(), ids.size() == 1 ? "Patient" : "Patients");
    engine::GameObject* tmpl = goNewPatient.Get();
    engine::GameObject* list = contentPatient.Get();
    // The sprite is set on imgAvatar before the template is copied, so when imgAvatar is part of
    // the template each copy keeps its own patient's icon. Id 7 loads "PatientIcon/Patient7".
    for (int id : ids) {
        if (engine::Image* avatar = imgAvatar.Get()) {
            avatar->SetSprite("PatientIcon/Patient" + std::to_string(id));
            avatar->SetNativeSize();
        }
        if (tmpl && list) engine::Instantiate(tmpl, list)->SetActive(true);
    }
}

// Reports the boosters and counters as they stand, so it has to run before they are cleared for
// another level.
void GameWinController::TrackWin() {
    const GameConfigManager* config = GameConfigManager::Instance();
    const bool byDifficulty = config && config->tableGameConfig.ControlObjDifficult == 1;
    MyFirebaseTracking::Params params{
        {"Goal",
         std::to_string(GameSetting::Type == 3 ? GameSetting::totalSmile : GameSetting::_CoinCusFinish)},
        {"Target", std::to_string(byDifficulty ? GameSetting::GoalLevel : GameSetting::Goal3)},
        {"InfinityBoost1", TrueFalse(ManageBoostLevel::isInfinityBoost1)},
        {"InfinityBoost2", TrueFalse(ManageBoostLevel::isInfinityBoost2)},
        {"InfinityBoost3", TrueFalse(ManageBoostLevel::isInfinityBoost3)},
        {"InfinityBoost4", TrueFalse(ManageBoostLevel::isInfinityBoost4)},
        {"Using_DoubleSpeed", TrueFalse(GameSetting::isUsingRocket)},
        {"Using_SupperMachine", TrueFalse(GameSetting::isUsingSuperMachine)},
        {"Using_DoubleEarning", TrueFalse(GameSetting::isUsingDoubleRevenue)},
        {"Using_DoctorSkill", TrueFalse(GameSetting::isUsingDoctorSkill)},
        {"UsingNMC", std::to_string(GameController::numUsingNMC)},
        {"UsingNMT", std::to_string(GameController::numUsingNMT)},
        {"UsingChance", std::to_string(GameController::numUsingChance)},
        {"UsingPatience", std::to_string(GameController::numUsingPatience)},
        {"DifficultLevel", std::to_string(GameSetting::DifficultLevel())}};
    MyFirebaseTracking::TrackGameWin(params);
    // Added only after the Firebase call, so these two values go to ByteBrew alone.
    params["TypeDatabase"] = GameSetting::TypeDatabase;
    params["Levels"] = std::to_string(GameSetting::Num_Levels);
    ByteBrewTracking::CustomEventTracking("LevelComplete", {params.begin(), params.end()});
    if (GameUtils::IsMinigameEndless())
        ByteBrewTracking::TrackEventMinigameTimeUp(nullptr, "0", "0", "0", "0", "0", "0", "",
                                                   "Completed_MinigameEndless");
    ByteBrewTracking::UserDropDatabase(GameSetting::Num_Levels, 0, 1, 0);
    ByteBrewTracking::UserDropByteLevel(GameSetting::Num_Levels, 0, 1);
}

}  // namespace game
