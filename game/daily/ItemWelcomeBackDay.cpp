/*
 * Draws one day of the popup and answers its button. SetUIItem combines the configured reward and
 * goal with the stored progress and claim flag, chooses between locked, open and claimed, and
 * restarts the repeater that refreshes the remaining time. A click reads progress from the store
 * again instead of using the drawn Point, then either claims or hides the popup and goes on to
 * play. After a claim, the popup's FillDays is called once the reward effect reports back, or at
 * once when there is no effect to run.
 */
#include "game/daily/ItemWelcomeBackDay.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/ShowObject.h"
#include "game/daily/TableItemGoalTaskWCB.h"
#include "game/daily/TableItemWCB.h"
#include "game/daily/WelcomeBackController.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/effects/EffectController.h"

namespace game {
namespace {

void SetText(engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// Returns null without a config or for a day outside 1 to 3, so callers must check before
// indexing. The pointer refers into the config's own table and is not a copy.
const std::vector<ItemGoalTaskWCB>* Goals(int day) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return nullptr;
    const auto& t = config->tableItemGoalTaskWCB;
    return day == 1 ? &t.Day1 : day == 2 ? &t.Day2 : day == 3 ? &t.Day3 : nullptr;
}

// The window whose end opens the day: none for day 1.
std::string OpeningTime(DataWelcomeBack& store, int day) {
    return day == 2 ? store.TimeCloseD1() : day == 3 ? store.TimeCloseD2() : std::string();
}

}  // namespace

void ItemWelcomeBackDay::Awake() {
    // The handler captures the item and reads IDTask at the click, so a day assigned after Awake
    // is still the one used.
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Connect([this] { ClickButton(IDTask); });
}

// Task kinds count from 1 and the list from 0, so kind 2 reads element 1. An unknown day or kind
// gives 0.
int ItemWelcomeBackDay::Goal(int kind) const {
    const auto* goals = Goals(IDTask);
    return goals && kind >= 1 && kind <= static_cast<int>(goals->size()) ? (*goals)[kind - 1].Goal : 0;
}

// Day 1 has a counter of its own and ignores the kind; the other days are looked up by kind and
// day together.
int ItemWelcomeBackDay::Progress(int day, int kind) {
    DataWelcomeBack* store = WelcomeBackController::Store();
    if (!store) return 0;
    return day == 1 ? store->PointTask1_D1() : store->Point(kind, day);
}

// Days count from 1 and the reward rows from 0, so a day without a row returns here before
// anything is drawn, and a repeater started earlier keeps running.
void ItemWelcomeBackDay::SetUIItem(int kind) {
    DataWelcomeBack* store = WelcomeBackController::Store();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!store || !config || IDTask < 1 || IDTask > static_cast<int>(config->tableItemWCB.datas.size()))
        return;
    kind_ = kind;
    const ItemWCBTask& row = config->tableItemWCB.datas[IDTask - 1];
    const auto rewardType = static_cast<REWARD_TYPE>(row.ID_Reward);
    if (engine::Image* icon = iconReward.Get())
        icon->SetSprite(GameUtils::GetRewardIcon(rewardType, REWARD_SIZE::SMALL));
    SetText(txtReward, GameUtils::GetRewardQuantityFormat(rewardType, row.Num_Reward));
    SetText(txtDay, I18nExtension::GetTextI18n("WB_Day", {{"0", std::to_string(row.Day)}}));
    const int goal = Goal(kind);
    (IDTask == 1 ? GoalTask1 : IDTask == 2 ? GoalTask2 : GoalTask3) = goal;
    Point = Progress(IDTask, kind);
    const bool claimed = store->GetInt("ClaimRewardTask" + std::to_string(IDTask), 0) == 1;
    // Day 1 short-circuits the time lookup and keeps left at 0, so it can never take the locked
    // branch. For the later days, left is the time until the previous day's window closes. If that
    // time cannot be read, the branch below is skipped and the state widgets stay as they were.
    long long left = 0;
    const bool windowKnown =
        IDTask == 1 || WelcomeBackController::SecondsLeft(OpeningTime(*store, IDTask), left);
    if (windowKnown) {
        // The lock is tested before the claim flag, so a day that has not opened shows its
        // countdown whatever the flag says.
        if (IDTask > 1 && left > 0) {
            Countime = left;
            Show(btnClaim, false);
            Show(iconCheck, true);
            if (engine::Image* check = iconCheck.Get(); check && lstCheck.size() > 1)
                check->SetSprite(lstCheck[1]);
            SetText(txtGoalTask, I18nExtension::GetTextI18n("WB_Countdown"));
            Show(objProcess, false);
        } else if (!claimed) {
            // Shown locked earlier by this popup: the open day needs its button and progress back.
            Show(btnClaim, true);
            Show(objProcess, true);
            Show(iconCheck, false);
            if (engine::Button* claim = btnClaim.Get()) claim->SetInteractable(true);
            SetText(txtGoalTask, I18nExtension::GetTextI18n("WB_mission" + std::to_string(kind),
                                                            {{"0", std::to_string(goal)}}));
            // A goal of 0 gives an empty bar instead of a division by zero; 3 points of 5 fill it
            // to 0.6.
            if (engine::Image* fill = imgProcess.Get())
                fill->SetFillAmount(goal > 0 ? float(Point) / goal : 0.f);
            SetText(txtGoal, std::to_string(Point) + "/" + std::to_string(goal));
            // Must agree with the test in ClickButton, or the label would promise a different
            // action: 3 of 5 reads Play, 5 of 5 reads Claim.
            SetText(txtPlay, I18nExtension::GetTextI18n(Point < goal ? "Play" : "Claim"));
        } else {
            Show(iconCheck, true);
            if (engine::Image* check = iconCheck.Get(); check && !lstCheck.empty())
                check->SetSprite(lstCheck[0]);
            Show(btnClaim, false);
            SetText(txtGoalTask, I18nExtension::GetTextI18n("COMPLETED!"));
            Show(objProcess, false);
        }
    }
    // The completed and locked sprites may differ in size, so the image is resized after either
    // could have been set.
    if (engine::Image* check = iconCheck.Get()) check->SetNativeSize();
    // The popup can draw the same item repeatedly; without stopping the old repeater, each draw
    // would add another one ticking beside it.
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdown(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

// Runs at once and then every real second. Day 1 has no opening to count towards, so it returns
// early. A failed time lookup keeps the last Countime, and below one second the text is no longer
// rewritten.
void ItemWelcomeBackDay::OnCountdown() {
    DataWelcomeBack* store = WelcomeBackController::Store();
    if (!store || IDTask == 1) return;
    long long left = 0;
    if (WelcomeBackController::SecondsLeft(OpeningTime(*store, IDTask), left)) Countime = left;
    if (Countime >= 1) SetText(txtCountTime, GameUtils::GetTimeStringUIMap(static_cast<int>(Countime)));
}

// Derives the kind afresh: day 1 is fixed to kind 1, while days 2 and 3 use the kinds held in the
// store. Goal works from IDTask rather than from the argument, so day has to be this item's own
// day, as the handler in Awake passes it.
void ItemWelcomeBackDay::ClickButton(int day) {
    DataWelcomeBack* store = WelcomeBackController::Store();
    if (!store || day < 1 || day > 3) return;
    const int kind = day == 1 ? 1 : day == 2 ? store->IDTask2() : store->IDTask3();
    if (Progress(day, kind) >= Goal(kind))
        ClaimTask(day);
    else
        ClickPlay();
}

// Does not test progress or the claim flag itself; ClickButton makes the progress check before
// calling it.
void ItemWelcomeBackDay::ClaimTask(int day) {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Disabled before the claim is made, so a second tap during the flight of the reward cannot
    // start another one. SetUIItem enables it again when it draws an open, unclaimed day.
    if (engine::Button* claim = btnClaim.Get()) claim->SetInteractable(false);
    TopbarManager::ShowTopbarCoinGem(true, true, true);
    WelcomeBackController::ClaimTask(day);
    const GameConfigManager* config = GameConfigManager::Instance();
    const auto type = config && day <= static_cast<int>(config->tableItemWCB.datas.size())
                          ? static_cast<REWARD_TYPE>(config->tableItemWCB.datas[day - 1].ID_Reward)
                          : REWARD_TYPE::NONE;
    // Runs when the effect lands, by which time the popup may be gone, so it looks the instance up
    // again and captures nothing from this item.
    auto landed = [] {
        if (!WelcomeBackController::Instance()) return;
        TopbarManager::UpdateTopBarState();
        WelcomeBackController::Instance()->FillDays();
    };
    // The effect is only decoration: the claim has already been made, and without a controller or
    // icon the refresh runs immediately.
    EffectController* effects = EffectController::Instance();
    engine::Image* icon = iconReward.Get();
    if (effects && icon)
        effects->IncreaseCurrency(icon->gameObject()->transform().position().xy(), type, 1, landed, 0.5f, 0);
    else
        landed();
}

void ItemWelcomeBackDay::ClickPlay() {
    if (WelcomeBackController* popup = WelcomeBackController::Instance())
        popup->gameObject()->SetActive(false);
    Sound(&AudioManager::PlaySoundClickBtn);
    if (MapButtonController* map = MapButtonController::Instance()) map->ClickBtnPlay();
}

namespace {
const bool kRegistered = [] {
    using I = ItemWelcomeBackDay;
    engine::TypeRegistry::Register<I>("ItemWelcomeBackDay")
        .Field("IDTask", &I::IDTask)
        .Field("txtDay", &I::txtDay)
        .Field("txtGoalTask", &I::txtGoalTask)
        .Field("txtReward", &I::txtReward)
        .Field("txtCountTime", &I::txtCountTime)
        .Field("txtPlay", &I::txtPlay)
        .Field("txtGoal", &I::txtGoal)
        .Field("iconReward", &I::iconReward)
        .Field("iconCheck", &I::iconCheck)
        .Field("imgProcess", &I::imgProcess)
        .Field("lstCheck", &I::lstCheck)
        .Field("btnClaim", &I::btnClaim)
        .Field("objProcess", &I::objProcess);
    return true;
}();
}  // namespace

}  // namespace game
