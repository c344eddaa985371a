// The lose popup's creation: the accounting of the loss, the texts of what was missing and the
// reports. Its buttons and the way back are in GameLoseControllerFlow.cpp.
#include "game/levelend/GameLoseController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/data/DataManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/level/ManageBoostLevel.h"
#include "game/map/TopbarManager.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/popups/LeastPopup.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// Settles a lost level and stages the popup that reports it. Awake claims the single instance,
// reads the reward table into `data`, then pays the coins and moves the counters, unless the popup
// is a reopening. Start runs the display on timers and sends the reports if Awake did the
// accounting, which `accounted_` remembers. The button rules and texts depend on `data`, so it has
// to be filled before LoadGameLose. `_AddCoin`, `_AddCoinOld` and `index` are left behind for the
// coin ad and the continue button to build on.
const GameConfigManager* Config() { return GameConfigManager::Instance(); }

// Picks which goal the texts measure against: GoalLevel when ControlObjDifficult is 1, Goal1
// otherwise. A missing config also falls back to Goal1.
int GoalOfLevel() {
    const GameConfigManager* config = Config();
    return config && config->tableGameConfig.ControlObjDifficult == 1 ? GameSetting::GoalLevel
                                                                      : GameSetting::Goal1;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// Integer division drops the remainder: 205 coins with a divisor of 10 give 20, and 9 coins give
// 0. The zero check comes first because dividing an int by 0 is undefined.
int GameLoseController::ConsolationCoins(int coinsEarned, int controlCoin) {
    return controlCoin == 0 ? 0 : coinsEarned / controlCoin;
}

// Starting from zero counters, losses on levels 7, 7 and 8 run like this: the first raises both
// DontGiveUp counters and stores 7, the second raises only the first counter, the third raises
// only the second counter and stores 8. The two counters end at 2 each, while the NeverGiveUp and
// MysteriousGift counters, which ignore the level, end at 3.
void GameLoseController::CountLossForOffers(int level) {
    if (level == GameSetting::LevelStreakLose) {
        ++GameSetting::streakLoseDontGiveUp1;
    } else {
        // A stored level of 0 means no loss has been remembered yet, so this first loss also
        // counts as the start of a streak on the same level.
        if (GameSetting::LevelStreakLose == 0) ++GameSetting::streakLoseDontGiveUp1;
        ++GameSetting::streakLoseDontGiveUp2;
        GameSetting::LevelStreakLose = level;
    }
    ++GameSetting::streakLoseNeverGiveUp;
    ++GameSetting::streakLoseMysteriousGift;
}

// Looks a group up by its layout position. An index past the end gives null, as does an empty
// handle, so a layout with fewer groups does not cause an out-of-range read.
engine::GameObject* GameLoseController::Group(std::size_t i) const {
    return i < grObj.size() ? grObj[i].Get() : nullptr;
}

// Runs the one-time part of the popup. The order matters: the instance claim decides whether this
// object may go on, `data` must be read before anything is computed from it, and the reopen check
// must stand before the first payment or counter.
void GameLoseController::Awake() {
    PopWindowsBase::Awake();
    if (!instance_.ClaimOrDestroy(this)) return;
    if (const GameConfigManager* config = Config()) data = config->tableConfigBoxReward.GameLose;
    // A popup reopened after a failed ad pass shows the loss again without paying or counting it twice.
    if (isReopenAfterAds) return;
    // Set only on the path that pays and counts, so that Start sends the loss reports once for a
    // loss and skips them for a reopened popup.
    accounted_ = true;
    LoadGameLose();
    DataModel* model = DataManager::GetDataModel();
    const int level = GameData::OnGetLevel();
    // The great deal is unlocked only from level 5, while its button may be shown and as long as
    // the stored GreatDeals_showLost value is still 0.
    if (model && model->iap.GetInt("GreatDeals_showLost", 0) == 0 && GreatDealsManager::CanShowButton() &&
        level >= 5)
        GameSetting::canShowGreatDeal = true;
    CountLossForOffers(level);
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
    LoadTextLevel(txtLevel.Get());
}

void GameLoseController::OnDestroy() { PopWindowsBase::OnDestroy(); }

// Computes and pays the consolation, fills the first texts and raises the stored counters. It
// relies on `data` from Awake, and running it twice for one loss would pay and count twice.
void GameLoseController::LoadGameLose() {
    // The ad bonus rate depends on the user type, with IndexOganic as the default for types other
    // than IAP and IAA. The table holds percents, so 50 becomes an `index` of 0.5, which is used
    // both for the button's label and for the bonus in AfterCoinAd.
    float percent = data.IndexOganic;
    if (GameSetting::_typeUser == TYPE_USER::IAP) percent = data.IndexIAP;
    if (GameSetting::_typeUser == TYPE_USER::IAA) percent = data.IndexIAA;
    index = percent / 100.f;
    LoseStreak();
    DataModel* model = DataManager::GetDataModel();
    // Only normal levels touch these totals: a loss puts the win total back to 0 and adds one to
    // the loss total.
    if (model && GameUtils::IsLevelNormal()) {
        model->currency.TotalWinLevel(0);
        model->currency.TotalLoseLevel(model->currency.TotalLoseLevel() + 1);
    }
    GameSetting::pointWcbTask2 = 0;
    GameSetting::pointWcbTask3 = 0;
    // The base is kept apart in `_AddCoinOld` because `_AddCoin` also takes in the upgrade bonus.
    // With 200 earned, a divisor of 10 and an upgrade of 5, the base is 20 and `_AddCoin` becomes
    // 25.
    const int base = ConsolationCoins(GameSetting::_CoinCusFinish, data.ControlCoin);
    _AddCoin = base;
    _AddCoinOld = static_cast<float>(base);
    const float upgradeBonus = GameSetting::MoreAdsCoinEarning;
    if (upgradeBonus != 0) {
        const int bonus = static_cast<int>(std::trunc(upgradeBonus));
        game::Show(Group(5), true);
        _AddCoin += bonus;
        if (engine::Text* text = txtAddCoinWatchAdsUpgrade.Get()) text->SetText("+" + std::to_string(bonus));
        // The two labels add up to the payment: the coin text counts to the base alone, 20 in the
        // example of 25, and the upgrade shows beside it as "+5".
        UIUtils::OnPlayCountAnimation(txtCoin.Get(), 0, _AddCoin - bonus, 0.5f, "", "");
    } else {
        game::Show(Group(5), false);
        UIUtils::OnPlayCountAnimation(txtCoin.Get(), 0, _AddCoin, 0.5f, "", "");
    }
    // The goal or condition texts are filled a second later. Until then the layout's own texts
    // stand, apart from the goal number, which is written right away and hidden again if a
    // condition was broken.
    Invoke(
        "DelayedTexts", [this] { DelayedTexts(); }, 1.f);
    if (engine::Text* goal = txtGoal.Get()) goal->SetText("/" + std::to_string(GoalOfLevel()));
    if (engine::Image* finish = imgFinish.Get(); finish && !lstGoal.empty()) {
        finish->SetSprite(lstGoal[0]);
        finish->SetNativeSize();
    }
    if (DataManager* manager = DataManager::GetInstance()) {
        // This is the actual payment, with the upgrade bonus included. The counting text above and
        // the coins that fly on continue are display only.
        manager->AddWorldmapCoin(GameSetting::IDWorldMap, _AddCoin, "GameLose", "Reward_Gamelose",
                                 TYPE_ECONOMY::EARN, false);
        manager->CheckResetNewDay();
    }
    MyFirebaseTracking::TrackLevelEnd(GameData::OnGetLevel(), 0, _AddCoin);
    // Sets the coin ad button from the daily count, the spacing and the coins earned. Start may
    // still hide it through UpdateUIButtonAds when a skip-loss charge can be used.
    game::Show(btnAdsCoin.Get(), CanShowBtnWatchAds());
    // Turns the fraction back into a whole percent. Rounding, rather than cutting, keeps a value
    // such as 0.29 from showing as 28% through float error.
    I18nExtension::SetTextI18n(txtAdsCoin.Get(), "Coin_ads_gameLose_type",
                               {{"0", std::to_string(static_cast<int>(std::lround(index * 100))) + "%"}});
    const GameConfigManager* config = Config();
    if (model && config &&
        GameData::OnGetLevel() >= config->tableLevelUnlockFeature.Level_unlock_DontGiveUp) {
        // Adds one to a stored counter, treating a key that does not exist yet as 0. The counters
        // are independent: a loss in mode 0 with Condition1 at 1 raises both cus_gamelose_count
        // and cus_leave_gamelose_count.
        auto raise = [model](const char* key) {
            model->common.SetInt(key, model->common.GetInt(key, 0) + 1);
        };
        if (GameSetting::Mode == 1) raise("time_gamelose_count");
        if (GameSetting::Mode == 0) raise("cus_gamelose_count");
        if (GameSetting::Condition1 == 1) raise("cus_leave_gamelose_count");
    }
    // The two sale counters rise by one with each accounted loss, whatever the level or mode,
    // unlike the ones above that wait for the unlock level.
    if (model) {
        model->currency.TotalGameLoseBlackFriday(model->currency.TotalGameLoseBlackFriday() + 1);
        model->currency.TotalGameLoseCyberMonday(model->currency.TotalGameLoseCyberMonday() + 1);
    }
}

// Writes the streak texts and then clears the stored streak with its reward state. The streak must
// be read before it is reset, since the texts are built from the old value.
void GameLoseController::LoseStreak() {
    if (GameUtils::IsMinigameEndless() || GameUtils::IsEventEmergencyRush() ||
        !GameSetting::CanShowButtonWinStreak())
        return;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    const int streak = model->currency.WinStreak();
    // The texts show the last two steps of the lost streak: a streak of 4 gives "3" and "4". For a
    // streak of 0 or 1 they stay at "1" and "2", so no zero or negative step appears.
    const bool long_ = streak > 1;
    if (engine::Text* t = txtLoseStreak1.Get()) t->SetText(std::to_string(long_ ? streak - 1 : 1));
    if (engine::Text* t = txtLoseStreak2.Get()) t->SetText(std::to_string(long_ ? streak : 2));
    model->currency.WinStreak(0);
    if (engine::Text* t = txtLoseStreak.Get()) t->SetText("0");
    model->currency.Streakreward(0);
    model->currency.ClaimWinStreakLv3(0);
    model->currency.IsCheckClaimWinStreakReward(0);
}

// Decides between two kinds of loss. A broken condition replaces the goal texts altogether and
// returns; otherwise the text tells how much of the goal was missing.
void GameLoseController::DelayedTexts() {
    if (GameSetting::Condition1 != 0 || GameSetting::Condition2 != 0) {
        game::Show(txtContentCondition.Get(), true);
        // The casts give the texts and the image one common type, which a braced list in a range
        // loop needs.
        for (auto* hidden : {static_cast<engine::Component*>(txtcontent.Get()),
                             static_cast<engine::Component*>(txtcontent2.Get()),
                             static_cast<engine::Component*>(txtGoal.Get()),
                             static_cast<engine::Component*>(imgCoinType.Get())})
            game::Show(hidden, false);
        // Condition1 at 1 takes precedence: if both conditions are set, the patience texts are
        // used.
        const bool patient = GameSetting::Condition1 == 1;
        I18nExtension::SetTextI18n(txtContentCondition.Get(),
                                   patient ? "Level_Failed_Content_Patient" : "Level_Failed_Content_Trash");
        I18nExtension::SetTextI18n(txtTille.Get(),
                                   patient ? "Level_Failed_Tille_Patient" : "Level_Failed_Tille_Trash");
        return;
    }
    game::Show(txtContentCondition.Get(), false);
    I18nExtension::SetTextI18n(txtcontent.Get(), "Level_Failed_Content");
    const int goal = GoalOfLevel();
    int missing = 0;
    std::size_t icon = 0;
    const char* title = nullptr;
    // Type selects the quantity that is compared with the goal, the icon and the title. With Type
    // 1, a goal of 500 and 320 coins earned, the text shows 180 with icon 0. An unknown type
    // leaves the icon, title and amount as laid out.
    switch (GameSetting::Type) {
        case 1:
            missing = goal - GameSetting::_CoinCusFinish, icon = 0, title = "Level_Failed_Tille";
            break;
        case 2:
            missing = goal - GameSetting::_CusFinishOrder, icon = 1, title = "Level_Failed_Tille_Cus";
            break;
        case 3:
            missing = goal - GameSetting::totalSmile, icon = 2;  // this goal keeps the laid-out title
            break;
        default:
            return;
    }
    // The icon changes only if the list has that entry, so a shorter lstGoal keeps the laid-out
    // sprite.
    if (engine::Image* type = imgCoinType.Get(); type && icon < lstGoal.size())
        type->SetSprite(lstGoal[icon]);
    if (title) I18nExtension::SetTextI18n(txtTille.Get(), title);
    if (engine::Text* text = txtcontent2.Get()) text->SetText(std::to_string(missing));
}

// Starts the visible part, for a first showing and a reopened one alike. Only the reports depend
// on whether this popup did the accounting.
void GameLoseController::Start() {
    PopWindowsBase::Start();
    Invoke(
        "LoadMcFashions", [this] { LoadMcFashions(false, 0, 0, "lose-idle"); }, 1.5f);
    watchedAds = false;
    TopbarManager::ShowTopbarFull(true, true, true);
    // The music is paused before the lose sounds start, so they are not played over it.
    Sound(&AudioManager::PauseAllMusic);
    Sound(&AudioManager::PlaySoundGameLose);
    Invoke(
        "BreakHeart", [] { Sound(&AudioManager::PlaySoundBreakHeart); }, 1.25f);
    if (accounted_) TrackLose();
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
    // The number on the button is the passes still left: a limit of 3 with 1 used shows 2. It
    // cannot be 0 or less here, because the check that shows the button fails once the used count
    // reaches the limit.
    const bool passShown = CanShowBtnWatchAdsPassLevel();
    game::Show(btnWatchAds.Get(), passShown);
    if (passShown) {
        DataModel* model = DataManager::GetDataModel();
        const int used = model ? model->common.GetInt(GameController::kCountWatchAdsPassLeve, 0) : 0;
        I18nExtension::SetTextI18n(txtWatchAds.Get(), "Gamelose_Bubble_SkipbyAds",
                                   {{"0", std::to_string(data.Num - used)}});
    }
    // Has the last word on the ad buttons. An available skip-loss charge hides both the coin ad
    // and the ad pass, so it must come after the places that show them.
    UpdateUIButtonAds();
    // The show animation's steps, at the times its layout gives them.
    Invoke(
        "OnHeartBroken", [this] { OnHeartBroken(); }, 0.4f);
    Invoke(
        "ShowInfor", [this] { ShowInfor(); }, 0.7f);
    Invoke(
        "ShowgroupLoseStreak", [this] { ShowgroupLoseStreak(); }, 1.f);
    Invoke(
        "OffHeartBroken", [this] { OffHeartBroken(); }, 2.f);
}

// Sends the loss to the analytics services. The same parameter set serves two events, and the keys
// added between them reach only the second.
void GameLoseController::TrackLose() {
    const bool single = Config() && Config()->tableGameConfig.ControlObjDifficult == 1;
    // The keys go out in this order.
    TrackingParams params{{"Goal", std::to_string(GameSetting::_CoinCusFinish)},
                          {"Target", std::to_string(single ? GameSetting::GoalLevel : GameSetting::Goal3)},
                          {"Cus_Leave", Flag(GameSetting::_CusOut)},
                          {"NoTrash", Flag(GameSetting::_CusTrash)},
                          {"InfinityBoost1", Flag(ManageBoostLevel::isInfinityBoost1)},
                          {"InfinityBoost2", Flag(ManageBoostLevel::isInfinityBoost2)},
                          {"InfinityBoost3", Flag(ManageBoostLevel::isInfinityBoost3)},
                          {"InfinityBoost4", Flag(ManageBoostLevel::isInfinityBoost4)},
                          {"Using_DoubleSpeed", Flag(GameSetting::isUsingRocket)},
                          {"Using_SupperMachine", Flag(GameSetting::isUsingSuperMachine)},
                          {"Using_DoubleEarning", Flag(GameSetting::isUsingDoubleRevenue)},
                          {"Using_DoctorSkill", Flag(GameSetting::isUsingDoctorSkill)},
                          {"UsingNMC", std::to_string(GameController::numUsingNMC)},
                          {"UsingNMT", std::to_string(GameController::numUsingNMT)},
                          {"UsingChance", std::to_string(GameController::numUsingChance)},
                          {"UsingPatience", std::to_string(GameController::numUsingPatience)},
                          {"DifficultLevel", std::to_string(GameSetting::DifficultLevel())}};
    MyFirebaseTracking::TrackGameLose(params);
    // Added after TrackGameLose has been sent, so that report goes out without TypeDatabase and
    // Levels, while LevelFailed carries them.
    params["TypeDatabase"] = GameSetting::TypeDatabase;
    params["Levels"] = std::to_string(GameSetting::Num_Levels);
    MyFirebaseTracking::TrackCustomEvent("LevelFailed", &params);
    if (GameUtils::IsMinigameEndless())
        ByteBrewTracking::Instance()->TrackEventMinigameTimeUp("Failed_Minigame");
    engine::Log::Info("levelend", "start GameSetting.Num_Levels =" + std::to_string(GameSetting::Num_Levels));
    ByteBrewTracking::Instance()->UserDropDatabase(GameSetting::Num_Levels, 0, 0, 1);
}

void GameLoseController::OnHeartBroken() {
    if (!GameUtils::IsMinigameEndless()) game::Show(Group(4), true);
}

// Needs no minigame check of its own: hiding a group that OnHeartBroken left hidden changes
// nothing.
void GameLoseController::OffHeartBroken() { game::Show(Group(4), false); }

// Reveals the goal groups and the icon of the broken condition, then settles the racing event. The
// minigame uses the recorded lose type, other levels use the condition values.
void GameLoseController::ShowInfor() {
    if (GameUtils::IsMinigameEndless()) {
        if (GameSetting::Condition1 != 0 && GameSetting::Condition2 != 0) {
            const bool patient = DontGiveUpManager::typeLose == 6;
            if (groupCondition.size() > 1) {
                game::Show(groupCondition[0].Get(), patient);
                game::Show(groupCondition[1].Get(), !patient);
            }
            game::Show(imgiconx.Get(), true);
        }
    } else {
        for (const auto& group : groupABC) game::Show(group.Get(), true);
        game::Show(imgiconx.Get(), true);
        const bool patient = GameSetting::Condition1 == 1;
        const bool any = GameSetting::Condition1 != 0 || GameSetting::Condition2 != 0;
        // Both entries are needed because at most one of the pair is shown. Condition1 at 1 shows
        // the first; Condition1 at 0 with Condition2 set shows the second; with neither set both
        // are hidden.
        if (groupCondition.size() > 1) {
            game::Show(groupCondition[0].Get(), patient);
            game::Show(groupCondition[1].Get(), !patient && any);
        }
    }
    ShowRacing();
}

// Shows either the lost-streak group or the usual groups. The test matches the one in LoseStreak,
// so the streak group appears only in cases where its texts were meant to be filled.
void GameLoseController::ShowgroupLoseStreak() {
    const bool streak = GameSetting::CanShowButtonWinStreak() && !GameUtils::IsMinigameEndless() &&
                        !GameUtils::IsEventEmergencyRush();
    if (streak)
        game::Show(Group(9), true);
    else
        Showgroup();
    // The groups slide in on their own while the row's layout stands still.
    auto* layout = grType ? grType->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    // Without a layout there is nothing to hold still, and the groups shown above stay as they
    // are.
    if (!layout) return;
    layout->SetEnabled(false);
    // The delayed step keeps a handle instead of the raw pointer, so it does nothing if the row is
    // destroyed before the delay ends. The streak view holds the layout off longer, 1.7 seconds
    // against 1.2.
    engine::Handle<engine::HorizontalLayoutGroup> held(layout);
    Invoke(
        "LayoutBack",
        [held] {
            if (auto* l = held.Get()) l->SetEnabled(true);
        },
        streak ? 1.7f : 1.2f);
}

// Swaps the streak group for the regular ones. The indices are positions in the layout's grObj
// list, so reordering that list changes what appears here and in Leaving.
void GameLoseController::Showgroup() {
    game::Show(Group(9), false);
    for (std::size_t i : {1u, 2u, 7u, 8u}) game::Show(Group(i), true);
}

// Applies only while the event can be played and JoinEvent is 1; in other cases the stored score
// is left alone.
void GameLoseController::ShowRacing() {
    if (!EventRacingManager::CanPlayEvent() || EventRacingManager::JoinEvent() != 1) return;
    game::Show(objEventRacing.Get(), false);
    // A lost level adds nothing to the race.
    EventRacingManager::score = 0;
}

namespace {
// The lambda runs during static initialisation, because its result initialises a namespace
// constant. Only members wired in the layout are listed. Values worked out while the popup lives,
// such as `index`, `_AddCoin` and `watchedAds`, stay out. A new layout-bound handle needs its own
// Field entry here.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<GameLoseController>("GameLoseController")
        .Base<PopWindowsBase>()
        .Field("saveMePack", &GameLoseController::saveMePack)
        .Field("btnTryAgain", &GameLoseController::btnTryAgain)
        .Field("btnAdsCoin", &GameLoseController::btnAdsCoin)
        .Field("btnWatchAds", &GameLoseController::btnWatchAds)
        .Field("btnSkipLose", &GameLoseController::btnSkipLose)
        .Field("txtCoin", &GameLoseController::txtCoin)
        .Field("txtAddCoinWatchAdsUpgrade", &GameLoseController::txtAddCoinWatchAdsUpgrade)
        .Field("txtAdsCoin", &GameLoseController::txtAdsCoin)
        .Field("txtWatchAds", &GameLoseController::txtWatchAds)
        .Field("txtNumSkipLose", &GameLoseController::txtNumSkipLose)
        .Field("txtGoal", &GameLoseController::txtGoal)
        .Field("imgFinish", &GameLoseController::imgFinish)
        .Field("imgCoinType", &GameLoseController::imgCoinType)
        .Field("lstGoal", &GameLoseController::lstGoal)
        .Field("txtTille", &GameLoseController::txtTille)
        .Field("txtcontent", &GameLoseController::txtcontent)
        .Field("txtcontent2", &GameLoseController::txtcontent2)
        .Field("txtContentCondition", &GameLoseController::txtContentCondition)
        .Field("txtLevel", &GameLoseController::txtLevel)
        .Field("txtHeader", &GameLoseController::txtHeader)
        .Field("imgHeader", &GameLoseController::imgHeader)
        .Field("lstText", &GameLoseController::lstText)
        .Field("groupABC", &GameLoseController::groupABC)
        .Field("groupCondition", &GameLoseController::groupCondition)
        .Field("grObj", &GameLoseController::grObj)
        .Field("imgiconx", &GameLoseController::imgiconx)
        .Field("txtLoseStreak", &GameLoseController::txtLoseStreak)
        .Field("txtLoseStreak1", &GameLoseController::txtLoseStreak1)
        .Field("txtLoseStreak2", &GameLoseController::txtLoseStreak2)
        .Field("grType", &GameLoseController::grType)
        .Field("imgBlack2", &GameLoseController::imgBlack2)
        .Field("objEventRacing", &GameLoseController::objEventRacing)
        .Field("txtScoreEventRacing", &GameLoseController::txtScoreEventRacing)
        .Field("txtTimeEventRacing", &GameLoseController::txtTimeEventRacing);
    return true;
}();
}  // namespace

}  // namespace game
