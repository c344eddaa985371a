/*
 * Draws the season pass popup and keeps it in step with the store. Awake fetches the reward rows
 * and the player's record, UpdateUI opens the reward tab, which clones one column per row, and
 * later point or level changes redraw those columns, the header and the milestone. The header's
 * animation is chosen by two flags shared through SeasonPassManager, canAutoShow for a level-up
 * and canPlayAnim for new points, and both are cleared once it has played. ShowUnLock runs the
 * gold pass reveal as routines side by side. Work that spans frames holds handles or checks its
 * lists again, because a redraw can happen between waits.
 */
#include "game/daily/SeasonPassController.h"

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/SpeedUpPackManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/MapButtonController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/TimeUtils.h"
#include "game/store/IAPController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

SceneInstance<SeasonPassController> instance;

constexpr float kLevelUpWait = 0.3f;
constexpr float kLevelUpFill = 0.725f;
constexpr float kCountTime = 0.5f;
constexpr float kPointsFill = 0.75f;

void Style(engine::Text* text, const std::string& style) {
    if (!text) return;
    if (TextStyle* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

// True for a list of exactly one reward that is an avatar or a frame; an avatar together with
// anything else gives false.
bool IsAvatarOrFrame(const std::vector<GameRewardItem>& rewards) {
    return rewards.size() == 1 && (rewards.front().type == static_cast<int>(REWARD_TYPE::AVATAR) ||
                                   rewards.front().type == static_cast<int>(REWARD_TYPE::FRAME));
}

}  // namespace

SeasonPassController* SeasonPassController::Instance() { return instance.Get(); }

// A second copy of the popup leaves right after ClaimOrDestroy, before it loads anything or
// touches the score. modelData is set just here, and later redraws read Level and Score through
// it.
void SeasonPassController::Awake() {
    PopWindowsBase::Awake();
    if (!instance.ClaimOrDestroy(this)) return;
    LoadImgHeader();
    if (const GameConfigManager* config = GameConfigManager::Instance()) data = config->tableSSPReward.datas;
    if (DataModel* model = DataManager::GetDataModel()) {
        modelData = model->seasonPass.GetSSPData(SeasonPassManager::ID());
        // Levels the points already pay for are taken now.
        model->seasonPass.AddScore(SeasonPassManager::ID(), 0, true);
    }
    // The template is hidden before it is cloned, so OpenTabReward can name a clone and check its
    // column component before showing it.
    if (engine::GameObject* prototype = columnTemplate.Get()) prototype->SetActive(false);
}

void SeasonPassController::LoadImgHeader() {
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

void SeasonPassController::Start() {
    PopWindowsBase::Start();
    // Subscribing here, after Awake, keeps the AddScore call made there from reaching
    // UpdateListSsp.
    SubscribeStore(true);
    MapButtonController::HideNaviOverMap();
    StartRoutine(ShowTutorial());
}

engine::Routine SeasonPassController::ShowTutorial() {
    co_await engine::WaitUntil([] { return Instance() != nullptr; });
    if (TutorialManage* tutorial = TutorialManage::Instance())
        tutorial->InitStepTutorialMap(true, kTutorialShowType);
}

// The subscribed_ flag makes repeated calls harmless: a second "on" does not add the handler
// twice, and an "off" without an "on" does nothing. Both branches build the delegate from the same
// object and method, which is what lets the removal match the addition.
void SeasonPassController::SubscribeStore(bool on) {
    if (on == subscribed_) return;
    subscribed_ = on;
    const Delegate<> handler(this, &SeasonPassController::UpdateListSsp);
    if (on) {
        DataManagerEvent::onSSPPointChange += handler;
        DataManagerEvent::onSSPLevelChange += handler;
    } else {
        DataManagerEvent::onSSPPointChange -= handler;
        DataManagerEvent::onSSPLevelChange -= handler;
    }
}

void SeasonPassController::OnDestroy() {
    // A duplicate destroyed by Awake also passes through here, and it must not release the
    // instance that the live popup holds.
    if (instance.Get() == this) instance.Release(this);
    StopRepeater(countdown_);
    StopRepeater(dayTurn_);
    for (engine::Tween& tween : tweens_) tween.Kill();
    scrollTween_.Kill();
    SubscribeStore(false);
    PopWindowsBase::OnDestroy();
}

// A button that is not set is skipped. A button added here must also join the list in
// RemoveButtonEvents. btnMilestone is in neither, because SetLevelReward wires it afresh on each
// draw.
void SeasonPassController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    auto bind = [](const engine::Handle<engine::Button>& button, std::function<void()> fn) {
        if (engine::Button* b = button.Get()) b->onClick.Connect(std::move(fn));
    };
    bind(btnInfo, [this] { OnClickBtnInfo(); });
    bind(btnAddPoint, [this] { OnClickBtnAddPoint(); });
    bind(btnUnlock, [this] { OnClickBtnUnlock(); });
    bind(btnGoOn, [this] { OnClickBtnGoOn(); });
    bind(btnReward, [this] { OnClickBtnReward(); });
    bind(btnTask, [this] { OnClickBtnTask(); });
    bind(btnSpeedUpPack, [this] { OnClickBtnSpeedUpPack(); });
}

void SeasonPassController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (const auto* button :
         {&btnInfo, &btnAddPoint, &btnUnlock, &btnGoOn, &btnReward, &btnTask, &btnSpeedUpPack})
        if (engine::Button* b = button->Get()) b->onClick.Clear();
}

void SeasonPassController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    ApplyLayout();
    // Set directly instead of through SelectTab, which returns early when the tab is already 0 and
    // would then leave the track unbuilt.
    openingTabID = 0;
    game::Show(tabReward, true);
    game::Show(tabTask, false);
    OpenTabReward();
    StartCountdown();
    CheckShowBtnSpeedUpPack();
}

void SeasonPassController::CheckShowBtnSpeedUpPack() {
    game::Show(btnSpeedUpPack, SpeedUpPackManager::CanShowButton());
}

void SeasonPassController::ApplyLayout() {
    engine::RectTransform* body = content.Get();
    if (!body) return;
    const float y = GameUtils::IsScreenIpad() ? -200.f : -145.f;
    body->gameObject()->transform().SetLocalPosition({0, y, 0});
}

// Resets the id after stopping, so a second call, or a call before anything was started, does
// nothing.
void SeasonPassController::StopRepeater(engine::RoutineId& id) {
    if (id != engine::RoutineId{}) StopRoutine(id);
    id = {};
}

// Ticks at once and then every real second. The old repeater is stopped first, so calling UpdateUI
// again does not leave two running.
void SeasonPassController::StartCountdown() {
    StopRepeater(countdown_);
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdown(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

void SeasonPassController::OnCountdown() {
    // The speed-up window may open while the pass is on screen.
    CheckShowBtnSpeedUpPack();
    if (!SeasonPassManager::ShowTimeCountDown(txtTimeCountdown.Get())) StopRepeater(countdown_);
}

// Empties the lists and the item references along with the objects, so nothing here still points
// at a column on its way out. Each column is hidden before Destroy, which takes it out of sight at
// once.
void SeasonPassController::ClearTrack() {
    for (const auto& column : lstItemColumn)
        if (SSPItemColumn* c = column.Get()) {
            c->gameObject()->SetActive(false);
            engine::Destroy(c->gameObject());
        }
    lstItemColumn.clear();
    lstItemGold.clear();
    lstItemFree.clear();
    goFirstItem = {};
    goItemChoose = {};
}

void SeasonPassController::OpenTabReward() {
    StopRepeater(dayTurn_);
    // A second opening builds the track afresh, so no item joins the lists twice.
    ClearTrack();
    if (!modelData || data.empty()) return;
    game::Show(goUnlock, !SeasonPassManager::HasGoldPass());
    engine::GameObject* prototype = columnTemplate.Get();
    engine::RectTransform* track = trackContent.Get();
    if (prototype && track) {
        for (int i = 0; i < static_cast<int>(data.size()); ++i) {
            engine::GameObject* object = engine::Instantiate(prototype, track->gameObject());
            object->SetName("Column" + std::to_string(i + 1));
            auto* column = object->GetComponent<SSPItemColumn>();
            if (!column) continue;
            lstItemColumn.emplace_back(column);
            object->SetActive(true);
            column->SetUI(data[static_cast<std::size_t>(i)], i);
            if (i == 0) goFirstItem = column->GetSSPItem(1);
            if (i == modelData->Level) goItemChoose = object;
        }
        // Shifts the track left by one column width per level, starting one column to the right:
        // level 0 gives +1 width, level 1 gives 0 and level 4 gives -3 widths.
        track->SetAnchoredPosition({kColumnWidth - kColumnWidth * static_cast<float>(modelData->Level), 0});
    }
    UpdateUILevel();
    SetLevelReward();
}

// Reuses the existing columns instead of cloning new ones. The gold and free lists are emptied
// first because the items join them again while the columns are drawn. The loop stops at the
// shorter of columns and rows, so it does nothing before the track is built.
void SeasonPassController::RedrawTrack() {
    lstItemGold.clear();
    lstItemFree.clear();
    for (std::size_t i = 0; i < lstItemColumn.size() && i < data.size(); ++i)
        if (SSPItemColumn* column = lstItemColumn[i].Get()) column->SetUI(data[i], static_cast<int>(i));
}

void SeasonPassController::UpdateListSsp() {
    if (!modelData) return;
    RedrawTrack();
    UpdateUILevel();
    SetLevelReward();
}

// Points needed for the next level, or 0 when there is no record or no next level. Callers test
// for 0 before dividing by it.
int SeasonPassController::Goal() const {
    const std::optional<int> goal =
        modelData ? SeasonPassManager::PointsToNextLevel(*modelData) : std::nullopt;
    return goal.value_or(0);
}

void SeasonPassController::SetProgressText(int value, int goal) {
    if (engine::Text* progress = txtProgress.Get())
        progress->SetText(std::to_string(value) + "/" + std::to_string(goal));
}

// Ends any header animation still running, then either starts a new one or shows the completed
// state. The level label first reads Level + 1; HeaderRoutine or PointsAnimation raises it to
// Level + 2 once the new progress is shown.
void SeasonPassController::UpdateUILevel() {
    if (!modelData) return;
    const int level = modelData->Level;
    if (engine::Text* text = txtLevel.Get()) text->SetText(std::to_string(level + 1));
    // The routine is stopped before its tweens are killed, and both go before a new header starts;
    // otherwise an older animation would keep writing to the same bar and text. A level-up cut
    // short here leaves canAutoShow set, so the next header plays it from the beginning.
    if (header_ != engine::RoutineId{}) StopRoutine(header_);
    header_ = {};
    for (engine::Tween& tween : tweens_) tween.Kill();
    tweens_.clear();
    // The size is cast to int before 1 is taken off, so an empty table gives -1 and falls through
    // to the completed state instead of wrapping round. With 30 rows, levels 0 to 28 can show
    // progress and level 29 is complete.
    if (level < static_cast<int>(data.size()) - 1 && SeasonPassManager::PointsToNextLevel(*modelData)) {
        const int goal = Goal();
        // A score of 50 towards 200 gives 0.25 and the unfull text style; from 100 on the ratio is
        // at least 0.5 and the style is the full one. A goal of 0 counts as a full bar and avoids
        // the division.
        percent = goal > 0 ? static_cast<float>(modelData->Score) / static_cast<float>(goal) : 1.f;
        Style(txtProgress.Get(), percent >= 0.5f ? StyleTextFull : StyleTextUnfull);
        header_ = StartRoutine(HeaderRoutine(percent));
        return;
    }
    percent = 1;
    I18nExtension::SetTextI18n(txtProgress.Get(), kCompletedTerm);
    if (engine::ProgressBar* bar = progressBar.Get()) bar->SetValue(1);
    EventDispatcher::Instance().Dispatch(EventName::AnimSSP, std::any{level});
    // Past the last row no column answers, and nothing is left to animate: the level-up is shown.
    SeasonPassManager::canAutoShow = SeasonPassManager::canPlayAnim = false;
}

// Picks one of three paths: level-up, new points, or drawing the final values at once. The
// level-up is tested first because it ends by playing the points animation itself.
engine::Routine SeasonPassController::HeaderRoutine(float ratio) {
    if (SeasonPassManager::canAutoShow) {
        co_await LevelUpAnimation();
        co_return;
    }
    if (SeasonPassManager::canPlayAnim) {
        co_await PointsAnimation();
        co_return;
    }
    SetProgressText(modelData->Score, Goal());
    if (engine::Text* text = txtLevel.Get()) text->SetText(std::to_string(modelData->Level + 2));
    if (engine::ProgressBar* bar = progressBar.Get()) bar->SetValue(ratio);
    EventDispatcher::Instance().Dispatch(EventName::AnimSSP, std::any{modelData->Level});
}

// Fills the bar for the level just passed, shows the claim buttons of that level's items, then
// goes on to the points collected since. canPlayAnim is dropped at the start because this routine
// already includes that animation.
engine::Routine SeasonPassController::LevelUpAnimation() {
    SeasonPassManager::canPlayAnim = false;
    co_await engine::WaitForSecondsRealtime(kLevelUpWait);
    const int level = modelData->Level;
    // The level just passed cost the Point of the row before the current one.
    const int paid = level >= 1 && level - 1 < static_cast<int>(data.size())
                         ? data[static_cast<std::size_t>(level - 1)].Point
                         : 0;
    // The tweens hold a handle instead of this, so a step that comes after the popup is gone finds
    // nothing and does nothing.
    engine::Handle<SeasonPassController> self(this);
    tweens_.push_back(engine::Tweens::Float(0.f, 1.f, kLevelUpFill, [self](float v) {
                          if (SeasonPassController* p = self.Get())
                              if (engine::ProgressBar* bar = p->progressBar.Get()) bar->SetValue(v);
                      }).SetClock(engine::Clock::Real));
    tweens_.push_back(engine::Tweens::Int(0, paid, kCountTime, [self, paid](int v) {
                          if (SeasonPassController* p = self.Get())
                              if (engine::Text* t = p->txtProgress.Get())
                                  t->SetText(std::to_string(v) + "-" + std::to_string(paid));
                      }).SetClock(engine::Clock::Real));
    co_await engine::WaitForSecondsRealtime(kLevelUpFill);
    // Read again after the wait: if the flag was cleared in the meantime, the level-up counts as
    // shown, and the buttons and points are not animated.
    if (!SeasonPassManager::canAutoShow) co_return;
    // Item indexes start at 0, so reaching Level 4 makes the items at index 3 claimable, the same
    // row whose Point was counted above.
    const int reached = level - 1;
    for (const auto& item : lstItemFree)
        if (SSPItemController* i = item.Get(); i && i->Index() == reached) i->DelayShowButton(1, 1, 1);
    if (SeasonPassManager::HasGoldPass())
        for (const auto& item : lstItemGold)
            if (SSPItemController* i = item.Get(); i && i->Index() == reached)
                i->DelayShowButton(0.9f, 0.9f, 0.9f);
    co_await PointsAnimation();
}

engine::Routine SeasonPassController::PointsAnimation() {
    // canAutoShow is still set when LevelUpAnimation leads here, which gives the longer pause
    // between the two fills.
    co_await engine::WaitForSecondsRealtime(SeasonPassManager::canAutoShow ? 0.6f : 0.3f);
    const int level = modelData->Level;
    const int goal = Goal();
    const float to = goal > 0 ? static_cast<float>(modelData->Score) / static_cast<float>(goal) : 1.f;
    if (engine::Text* text = txtLevel.Get()) text->SetText(std::to_string(level + 2));
    engine::Handle<SeasonPassController> self(this);
    tweens_.push_back(engine::Tweens::Float(0.f, to, kPointsFill, [self](float v) {
                          if (SeasonPassController* p = self.Get())
                              if (engine::ProgressBar* bar = p->progressBar.Get()) bar->SetValue(v);
                      }).SetClock(engine::Clock::Real));
    tweens_.push_back(engine::Tweens::Int(0, modelData->Score, kCountTime, [self, goal](int v) {
                          if (SeasonPassController* p = self.Get()) p->SetProgressText(v, goal);
                      }).SetClock(engine::Clock::Real));
    co_await engine::WaitForSecondsRealtime(kPointsFill);
    EventDispatcher::Instance().Dispatch(EventName::AnimSSP, std::any{level});
    // No column of the level answers once the track is gone; the flags still end here.
    SeasonPassManager::canAutoShow = SeasonPassManager::canPlayAnim = false;
}

// Shows the next milestone worth advertising: the first row far enough ahead with several rewards
// or a single avatar or frame. The free rewards are tried first, then the gold ones, and a row
// with neither is passed over. When no row is left, the milestone is hidden.
void SeasonPassController::SetLevelReward() {
    engine::GameObject* milestone = objMilestone.Get();
    if (!milestone || !modelData) return;
    const SeasonPassData* season = SeasonPassManager::data();
    for (const SSPRewardData& row : data) {
        // At Level 3, rows up to Level 4 are skipped and the search begins at the row for Level 5.
        if (row.Level - 1 <= modelData->Level) continue;
        std::vector<GameRewardItem> rewards = row.FreeRewards;
        engine::Sprite chest = sprChestFree;
        if (rewards.empty() || (rewards.size() == 1 && !IsAvatarOrFrame(rewards))) {
            rewards = row.GoldRewards;
            chest = sprChestGold;
        }
        if (rewards.empty() || (rewards.size() == 1 && !IsAvatarOrFrame(rewards))) continue;
        engine::Button* button = btnMilestone.Get();
        engine::Sprite picture;
        const bool several = rewards.size() >= 2;
        // A bundle gets the gift box while its row is below MaxRankFree, otherwise the chest of
        // the track it came from: with a MaxRankFree of 20, level 15 shows the gift box and level
        // 25 a chest. A single avatar or frame shows its own icon.
        if (several)
            picture = season && row.Level < season->MaxRankFree ? sprGiftBox : chest;
        else
            picture = GameUtils::GetRewardIcon(static_cast<REWARD_TYPE>(rewards.front().type),
                                               REWARD_SIZE::LARGE, rewards.front().idPartFashion);
        if (engine::Text* text = txtMilestone.Get()) text->SetText(std::to_string(row.Level));
        if (engine::Image* image = imgMilestone.Get()) image->SetSprite(picture);
        milestone->SetActive(true);
        if (button) {
            button->SetInteractable(several);
            // This method runs on every store change, so the old handler must go first or one tap
            // would open several bubbles. The button stays disabled while its bubble is up and is
            // enabled again by the hide callback.
            button->onClick.Clear();
            if (several) {
                engine::Handle<engine::Button> handle(button);
                button->onClick.Connect([this, handle, rewards] {
                    Sound(&AudioManager::PlaySoundClickBtn);
                    if (engine::Button* b = handle.Get()) b->SetInteractable(false);
                    ShowBubbleReward(BR_CONTENT_TYPE::REWARD, objMilestone->transform().position(), {0, 150},
                                     rewards, "",
                                     [handle] {
                                         if (engine::Button* b = handle.Get()) b->SetInteractable(true);
                                     },
                                     {});
                });
            }
        }
        return;
    }
    milestone->SetActive(false);
}

void SeasonPassController::ShowBubbleReward(BR_CONTENT_TYPE typeContent, engine::Vec3 spawn,
                                            engine::Vec2 endOffset,
                                            const std::vector<GameRewardItem>& rewards,
                                            const std::string& text, std::function<void()> onHide,
                                            engine::Vec2 size) {
    UIController* ui = UIController::Instance();
    // Without a UIController no bubble opens, so onHide runs at once; otherwise the milestone
    // button that was just disabled would stay that way.
    if (!ui) {
        if (onHide) onHide();
        return;
    }
    ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, typeContent, tabReward.Get(), spawn, endOffset, rewards,
                         text, std::move(onHide), size);
}

void SeasonPassController::OnClickBtnClose() {
    if (claimingReward) return;
    PopWindowsBase::OnClickBtnClose();
}

void SeasonPassController::OnClickBtnInfo() {
    if (claimingReward) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUISSPInfo();
}

void SeasonPassController::OnClickBtnAddPoint() {
    Sound(&AudioManager::PlaySoundClickBtn);
    engine::Button* button = btnAddPoint.Get();
    UIController* ui = UIController::Instance();
    // Checked before the button is disabled, because only the bubble's hide callback enables it
    // again.
    if (!button || !ui) return;
    button->SetInteractable(false);
    engine::Handle<engine::Button> handle(button);
    engine::GameObject* at = objLevel.Get() ? objLevel.Get() : button->gameObject();
    ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::TEXT, nullptr,
                         at->transform().position(), {0, 30}, {},
                         I18nExtension::GetTextI18n("SeasonPass/Collect_point"), [handle] {
                             if (engine::Button* b = handle.Get()) b->SetInteractable(true);
                         });
}

// Opens another popup in place of the pass and arranges for the pass to come back when that popup
// closes. Returns false, with the callback untouched, when there is no UIController; the caller
// then leaves the pass open.
bool SeasonPassController::ReopenAfter(OpenPopup open) {
    UIController* ui = UIController::Instance();
    if (!ui) return false;
    // The pass hands its own hide callback on to the pass that reopens when the other popup closes.
    std::function<void()> mine = std::move(onHideCallBack);
    onHideCallBack = nullptr;
    (ui->*open)(nullptr, {}, nullptr, [mine] {
        if (UIController* opener = UIController::Instance())
            opener->InitUISeasonPass(nullptr, {}, nullptr, mine);
    });
    return true;
}

void SeasonPassController::OnClickBtnUnlock() {
    if (claimingReward) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!ReopenAfter(&UIController::InitUISSPGoldPass)) return;
    OnHide(false);
}

void SeasonPassController::OnClickBtnSpeedUpPack() {
    if (claimingReward) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!ReopenAfter(&UIController::InitUISpeedUpPack)) return;
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackIAPPopupShow("SpeedUpPack", static_cast<int>(TYPE_POPUP::CLICK_OPEN),
                                    "Click_ButtonMap");
    OnHide(false);
}

void SeasonPassController::OnClickBtnGoOn() {
    if (claimingReward) return;
    // Dropped before hiding, so leaving for the play button does not also run what was meant to
    // follow the closing of the pass.
    onHideCallBack = nullptr;
    OnHide(false);
    if (MapButtonController* map = MapButtonController::Instance()) map->ClickBtnPlay();
}

void SeasonPassController::OnClickBtnReward() {
    Sound(&AudioManager::PlaySoundClickBtn);
    SelectTab(0);
}

void SeasonPassController::OnClickBtnTask() {
    Sound(&AudioManager::PlaySoundClickBtn);
    SelectTab(1);
}

// Tapping the open tab again changes nothing, which avoids rebuilding the track. Both tab openers
// stop the day-turn repeater first, so it does not run on while the reward tab is showing.
void SeasonPassController::SelectTab(int tab) {
    if (openingTabID == tab) return;
    openingTabID = tab;
    game::Show(tabReward, tab == 0);
    game::Show(tabTask, tab == 1);
    if (tab == 0)
        OpenTabReward();
    else
        OpenTabTask();
}

void SeasonPassController::OpenTabTask() {
    StopRepeater(dayTurn_);
    if (SeasonPassManager::HasGoldPass()) return;
    dayTurn_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnDayTurn(); }, engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

void SeasonPassController::OnDayTurn() {
    const DateTime dayEnd = TimeUtils::GetTomorrowTimeStamp();
    // The cast drops fractions, so 0.4 seconds before midnight already counts as 0 left.
    // lastDayTurn_ remembers which day end was handled, so another tick before the same midnight
    // does not draw the quests again.
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(dayEnd - TimeUtils::GetStableServerTime()).count();
    // The day's last second lasts a whole second: the slots are drawn again once in it, not each tick.
    if (left > 0 || dayEnd == lastDayTurn_) return;
    lastDayTurn_ = dayEnd;
    for (const auto& slot : lstTask)
        if (SSPTaskItemController* s = slot.Get()) s->RefreshTask();
}

void SeasonPassController::ShowLockGold() {
    for (const auto& item : lstItemGold)
        if (SSPItemController* gold = item.Get()) gold->ShowLock();
}

// Pack 0 plays the gold items alone; pack 1 also reveals the columns and scrolls the track; other
// values are ignored. The routines run at the same time.
void SeasonPassController::ShowUnLock(int pack) {
    if (pack != 0 && pack != 1) return;
    if (engine::RectTransform* track = trackContent.Get()) track->SetAnchoredPosition({0, 0});
    // The pass was drawn with the gold track open: it closes first so the unlock can be seen.
    ShowLockGold();
    StartRoutine(GoldItemUnlock());
    if (pack == 0) return;
    game::Show(goUnlockLevel, true);
    // Reset before ColumnUnlock starts, since ScrollUnlock later reads -1 as "no column revealed
    // yet".
    lastIndex = -1;
    StartRoutine(ColumnUnlock());
    StartRoutine(ScrollUnlock());
}

engine::Routine SeasonPassController::GoldItemUnlock() {
    // A copy, because a store change during a wait empties lstItemGold and would break a loop over
    // the live list. Handles to items that no longer exist are skipped.
    const std::vector<engine::Handle<SSPItemController>> items = lstItemGold;
    for (const auto& item : items) {
        if (SSPItemController* gold = item.Get()) gold->CheckPlayAnimGoldPass();
        co_await engine::WaitForSeconds(kGoldUnlockStep);
    }
}

void SeasonPassController::ShowClaimImage(SSPItemController* item, bool shown) {
    if (!item) return;
    if (engine::Image* image = item->imgClaim.Get()) image->SetEnabled(shown);
}

// The index must lie within both MaxRankFree and the list, since the free track can be shorter
// than the gold one. An item whose claim is not showing is left alone, so the reveal does not
// light up something that cannot be claimed.
void SeasonPassController::ShowFreeClaimImage(int index, bool shown) {
    const SeasonPassData* season = SeasonPassManager::data();
    if (!season || index >= season->MaxRankFree || index < 0 || index >= static_cast<int>(lstItemFree.size()))
        return;
    SSPItemController* free = lstItemFree[static_cast<std::size_t>(index)].Get();
    if (free && free->ClaimShown()) ShowClaimImage(free, shown);
}

SSPItemColumn* SeasonPassController::ColumnAt(int index) const {
    if (index < 0 || index >= static_cast<int>(lstItemColumn.size())) return nullptr;
    return lstItemColumn[static_cast<std::size_t>(index)].Get();
}

// Locks every column up to the current level at once, then reveals them one at a time. At level 3
// with 10 gold items, columns 0 to 3 are locked and columns 0 to 2 are revealed here; the claim
// images of column 3 are left to the end of ScrollUnlock.
engine::Routine SeasonPassController::ColumnUnlock() {
    if (!modelData) co_return;
    const int level = modelData->Level;
    const int golds = static_cast<int>(lstItemGold.size());
    for (int j = 0; j < golds && j <= level; ++j) {
        ShowClaimImage(lstItemGold[static_cast<std::size_t>(j)].Get(), false);
        ShowFreeClaimImage(j, false);
        if (SSPItemColumn* column = ColumnAt(j)) column->AniLockPack2();
    }
    for (int i = 1; i < golds; ++i) {
        co_await engine::WaitForSeconds(kColumnUnlockStep);
        if (i > level) continue;
        lastIndex = i;
        if (SSPItemColumn* column = ColumnAt(i - 1)) column->AniShowPack2(i - 1);
        co_await engine::WaitForSeconds(kColumnUnlockStep);
        // Checked again after the wait, because a redraw may have emptied the list since the
        // routine began.
        if (i - 1 < static_cast<int>(lstItemGold.size()))
            ShowClaimImage(lstItemGold[static_cast<std::size_t>(i - 1)].Get(), true);
        ShowFreeClaimImage(i - 1, true);
    }
}

float SeasonPassController::UnlockScrollTarget(int level, int maxRankGold, float viewportWidth,
                                               float contentWidth) {
    // Aims five columns short of the current level: level 8 of 30 gives 3 columns of scroll to the
    // left. Level 3 gives -2, which would move the track right and is clamped to 0, as is the -4
    // used below level 1.
    const int columns = level < 1 ? -4 : std::min(level, maxRankGold) - 5;
    const float target = -kUnlockScrollColumn * static_cast<float>(columns);
    // A viewport 1000 wide over content of 4000 allows scrolling down to -3000. The min with 0
    // covers content narrower than the viewport, where the lower bound would otherwise exceed the
    // upper one, which std::clamp does not allow.
    const float lowest = std::min(viewportWidth - contentWidth, 0.f);
    return std::clamp(target, lowest, 0.f);
}

engine::Routine SeasonPassController::ScrollUnlock() {
    engine::RectTransform* track = trackContent.Get();
    const SeasonPassData* season = SeasonPassManager::data();
    if (!track || !modelData || !season) co_return;
    // The layout is brought up to date first, because the track's width sets how far the scroll
    // may go.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(track);
    const auto* viewport = track->gameObject()->parent()
                               ? track->gameObject()->parent()->GetComponent<engine::RectTransform>()
                               : nullptr;
    const int level = modelData->Level;
    const float target =
        UnlockScrollTarget(level, season->MaxRankGold, viewport ? viewport->size().x : 0.f, track->size().x);
    scrollTween_.Kill();
    scrollTween_ = engine::UiTweens::AnchorPosX(track, target, kUnlockScrollTime)
                       .SetEase(engine::Ease::OutCubic)
                       .SetClock(engine::Clock::Real);
    co_await engine::WaitForSecondsRealtime(kUnlockScrollTime);
    const int free = season->MaxRankFree;
    // lastIndex is written by ColumnUnlock while the scroll runs, so it tells how far the reveal
    // has come. Once the level is past the free track, the level's own column is used instead.
    if (lastIndex != -1)
        if (SSPItemColumn* column = ColumnAt(level < free ? lastIndex : level))
            column->AniShowPackcomplete(level < free ? lastIndex : level);
    game::Show(goUnlockLevel, false);
    if (level < static_cast<int>(lstItemGold.size()))
        ShowClaimImage(lstItemGold[static_cast<std::size_t>(level)].Get(), true);
    // Past the free track the last free item stands in: with a MaxRankFree of 20, level 25 uses
    // index 19.
    ShowFreeClaimImage(level < free ? level : free - 1, true);
}

namespace {
// Runs once during static initialization. The field names are separate strings, so renaming a
// member does not rename its registered field. RegisterPopupTypes comes first because the
// registration below names PopWindowsBase as its base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<SeasonPassController>("SeasonPassController")
        .Base<PopWindowsBase>()
        .Field("StyleTextFull", &SeasonPassController::StyleTextFull)
        .Field("StyleTextUnfull", &SeasonPassController::StyleTextUnfull)
        .Field("idSSP", &SeasonPassController::idSSP)
        .Field("lstTask", &SeasonPassController::lstTask)
        .Field("txtHeader", &SeasonPassController::txtHeader)
        .Field("imgHeader", &SeasonPassController::imgHeader)
        .Field("lstText", &SeasonPassController::lstText)
        .Field("txtLevel", &SeasonPassController::txtLevel)
        .Field("txtProgress", &SeasonPassController::txtProgress)
        .Field("txtTimeCountdown", &SeasonPassController::txtTimeCountdown)
        .Field("txtMilestone", &SeasonPassController::txtMilestone)
        .Field("progressBar", &SeasonPassController::progressBar)
        .Field("btnInfo", &SeasonPassController::btnInfo)
        .Field("btnAddPoint", &SeasonPassController::btnAddPoint)
        .Field("btnUnlock", &SeasonPassController::btnUnlock)
        .Field("btnGoOn", &SeasonPassController::btnGoOn)
        .Field("btnReward", &SeasonPassController::btnReward)
        .Field("btnTask", &SeasonPassController::btnTask)
        .Field("btnSpeedUpPack", &SeasonPassController::btnSpeedUpPack)
        .Field("btnMilestone", &SeasonPassController::btnMilestone)
        .Field("imgMilestone", &SeasonPassController::imgMilestone)
        .Field("sprGiftBox", &SeasonPassController::sprGiftBox)
        .Field("sprChestFree", &SeasonPassController::sprChestFree)
        .Field("sprChestGold", &SeasonPassController::sprChestGold)
        .Field("goUnlock", &SeasonPassController::goUnlock)
        .Field("objLevel", &SeasonPassController::objLevel)
        .Field("objMilestone", &SeasonPassController::objMilestone)
        .Field("tabReward", &SeasonPassController::tabReward)
        .Field("tabTask", &SeasonPassController::tabTask)
        .Field("columnTemplate", &SeasonPassController::columnTemplate)
        .Field("content", &SeasonPassController::content)
        .Field("trackContent", &SeasonPassController::trackContent)
        .Field("goUnlockLevel", &SeasonPassController::goUnlockLevel);
    return true;
}();
}  // namespace

}  // namespace game
