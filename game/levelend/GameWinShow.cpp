// The win popup's show: banner, the character's win animation, fireworks sounds, the reward items
// popping in with their count-ups, the streak pause, new patients, the piggy bank and the season pass,
// then the buttons; and the item closings and key header the way back plays.
#include "engine/anim/AnimationState.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ProgressBar.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/UIUtils.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/levelend/GameWinController.h"
#include "game/offers/ButtonPiggyBank.h"
#include "game/offers/PiggyBankManager.h"
#include "game/popups/effects/EffectController.h"
#include "game/profile/fashion/LoadSkinPopup.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// Bounds-checked lookup: an index past the end and an empty handle both give null, so callers test
// one pointer. A negative int cast to size_t becomes a huge index and also ends as null.
engine::GameObject* Slot(const std::vector<engine::Handle<engine::GameObject>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

// The close button is locked before the routine starts, so a tap cannot close the popup as the
// show begins.
void GameWinController::OnEnable() {
    PopWindowsBase::OnEnable();
    Sound(&AudioManager::PlaySoundGamewin);
    if (engine::Button* close = btnClose.Get()) close->SetInteractable(false);
    StartRoutine(DelayAnim());
}

// The main timeline of the show. It runs from the banner to the reward group, then either carries
// on to the items and buttons or ends early at the streak item, in which case IECLickStepShowWin
// plays the remaining part.
engine::Routine GameWinController::DelayAnim() {
    Sound(&AudioManager::Sound_GameWin_part1);
    SetGroup(7, false);
    // One false answer among the three steps is enough to start the tutorial; it is skipped only
    // when all three return true.
    if (!TutorialManage::HasTutorial("GamePlayWin1") || !TutorialManage::HasTutorial("GamePlayWin2") ||
        !TutorialManage::HasTutorial("GamePlayWin3"))
        if (TutorialManage* tutorial = TutorialManage::Instance())
            tutorial->InitStepTutorial(false, 253, nullptr);
    co_await engine::WaitForSecondsRealtime(0);
    Sound(&AudioManager::UnPauseAllMusic, false);
    if (GameUtils::IsMinigameEndless()) {
        Sound(&AudioManager::Sound_Win_MiniGame);
        SetActive(starMinigame, true);
        static constexpr const char* kSteps[] = {"animation", "animation2", "animation3"};
        // The step counts from 1 while the array counts from 0, so step 2 plays kSteps[1],
        // "animation2". A step outside 1 to 3 plays no animation, yet the 3.4 second wait below
        // still runs.
        const int step = GameSetting::isAddCoinGemMinigame;
        if (step >= 1 && step <= 3) PlaySkeletonGraphic(aniMinigame.Get(), kSteps[step - 1], false);
        co_await engine::WaitForSecondsRealtime(3.4f);
        SetActive(starMinigame, true);
        PlayClip(starMinigame.Get(), "StartMinigameGroup");
        co_await engine::WaitForSecondsRealtime(0.5f);
    }
    Sound(&AudioManager::Sound_GameWin_part2);
    SetGroup(0, true);
    SetGroup(1, true);
    PlayClip(Group(0), "animBannerCongratulation");
    // Neither this routine nor the next is awaited, so both run alongside the timeline and their
    // own delays overlap the one-second wait below.
    StartRoutine(DelayAnimMC());
    StartRoutine(DelayEffectPhaoHoa());
    co_await engine::WaitForSecondsRealtime(1.f);
    SetGroup(7, false);
    SetGroup(5, true);
    // The clip for new patients needs both conditions: with two new patients at level 4 the other
    // clip plays, and from level 5 this one does.
    PlayClip(Group(5), newPatients_ > 0 && GameData::OnGetLevel() > 4 ? "AniGrRewardOnYPatine"
                                                                      : "AniGrRewardOnNPatine");
    // The streak pause applies outside the endless minigame and Emergency Rush; in those two modes
    // the show goes straight on to the items.
    if (GameSetting::CanShowButtonWinStreak() && !GameUtils::IsMinigameEndless() &&
        !GameUtils::IsEventEmergencyRush()) {
        co_await engine::NextFrame();
        if (engine::GameObject* streak = Slot(Items, 4)) streak->SetActive(true);
        co_return;  // the show goes on from the streak item's own button
    }
    // Started without awaiting, so the items pop in while ShowButtons counts its own delays. The
    // first button group comes up after about 0.5 seconds, when the first items are still scaling.
    StartRoutine(ShowItem());
    co_await ShowButtons();
}

engine::Routine GameWinController::ShowButtons() {
    co_await engine::WaitForSecondsRealtime(0.5f);
    SetGroup(6, true);
    co_await engine::WaitForSeconds(1.5f);
    SetGroup(4, true);
    const GameConfigManager* config = GameConfigManager::Instance();
    // The result is passed on even when false, so the group is switched off if the config is
    // absent, the variant is 0 or CanShowBtnWatchAds refuses.
    SetGroup(9, config && config->tableGameConfig.ControlGameWin_ABTest != 0 && CanShowBtnWatchAds());
}

void GameWinController::OnClickStepShowWin() { StartRoutine(IECLickStepShowWin()); }

// Picks up where DelayAnim returned: the streak item goes away first, and after a 0.2 second gap
// the same two closing stages run as on the direct path.
engine::Routine GameWinController::IECLickStepShowWin() {
    if (engine::GameObject* streak = Slot(Items, 4)) streak->SetActive(false);
    co_await engine::WaitForSecondsRealtime(0.2f);
    StartRoutine(ShowItem());
    co_await ShowButtons();
}

// Plays the reward items alone, without the button stage that follows them in the other two paths.
void GameWinController::StepShowWin() { StartRoutine(ShowItem()); }

// Brings in the character half a second after the banner. It plays "Win" once and moves to the
// looping clip after a fixed four seconds, not on an end-of-clip event, so a "Win" clip of another
// length needs this wait changed too.
engine::Routine GameWinController::DelayAnimMC() {
    co_await engine::WaitForSecondsRealtime(0.5f);
    SetGroup(3, true);
    engine::SkeletonGraphic* mc = MC.Get();
    if (!mc) co_return;
    // The character wears the player's saved outfit.
    if (auto* skin = mc->gameObject()->GetComponent<LoadSkinPopup>()) skin->LoadIndexSkin();
    // Switched on only after the outfit is loaded, so the character does not first appear in
    // another one.
    mc->gameObject()->SetActive(true);
    // When both objects have a canvas, the character is drawn one step above the popup: a popup at
    // order 20 puts it at 21.
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>())
        if (auto* own = mc->gameObject()->GetComponent<engine::Canvas>())
            own->SetSortingOrder(canvas->sortingOrder() + 1);
    PlaySkeletonGraphic(mc, "Win", false);
    // The figure may be destroyed during the four-second wait, so it is held by handle and fetched
    // again afterwards instead of keeping the raw pointer.
    engine::Handle<engine::SkeletonGraphic> figure(mc);
    co_await engine::WaitForSeconds(4.f);
    PlaySkeletonGraphic(figure.Get(), "Win-loop", true);
}

// Plays only sounds, timed by added-up waits: about 0.7, 1.2, 2.0 and 3.0 seconds after the start.
// Changing one wait shifts every sound after it.
engine::Routine GameWinController::DelayEffectPhaoHoa() {
    co_await engine::WaitForSeconds(0.2f);
    co_await engine::WaitForSeconds(0.5f);
    Sound(&AudioManager::PlaySoundSoundStarCongratulation);
    co_await engine::WaitForSeconds(0.5f);
    Sound(&AudioManager::PlaySoundRiseUp);
    co_await engine::WaitForSecondsRealtime(0.8f);
    Sound(&AudioManager::PlaySoundPopupMenuCongrats);
    co_await engine::WaitForSecondsRealtime(1.f);
    Sound(&AudioManager::PlaySoundAppearButtonContinue);
}

// Starts one PopItem per reward earned, all at once, then runs the follow-ups at fixed offsets:
// new patients and the piggy bank at 0.5 seconds, the season pass at 1.5. The item number and the
// glow number index different lists, so item 0 uses glow 3 while item 3 uses glow 0.
engine::Routine GameWinController::ShowItem() {
    // A countTo of -1 means no count-up: the card keeps the text "1".
    if (GameUtils::IsLevelNormal()) StartRoutine(PopItem(0, txtCard.Get(), "1", -1, 3));
    if (GameUtils::IsEventEmergencyRush()) {
        SetTextventEmergencyRush();
        SetActive(ObjEventEmergencyRush, true);
        SetActive(imgwire, true);
        // In Emergency Rush the coins come from _CoinCusFinish, and the item is shown even at 0;
        // in other modes a zero amount shows no coin item.
        StartRoutine(PopItem(2, txtCoin.Get(), "0", GameSetting::_CoinCusFinish, 1));
    } else if (_AddCoin > 0) {
        StartRoutine(PopItem(2, txtCoin.Get(), "0", _AddCoin, 1));
    }
    if (_AddGem > 0) StartRoutine(PopItem(3, txtGem.Get(), "0", _AddGem, 0));
    co_await engine::WaitForSeconds(0.5f);
    CheckUnlockNewPatient();
    StartRoutine(ShowPiggyBank());
    co_await engine::WaitForSeconds(1.f);
    CountNumSeasonPass();
}

// Pops one reward in: fade from clear, scale up to 1.1 and back to 1, then show its number. The
// text to show is taken by value because the routine outlives the caller's temporary string; a
// reference would dangle after the first wait.
engine::Routine GameWinController::PopItem(int item, engine::Text* number, std::string shown, int countTo,
                                           int glow) {
    engine::Handle<engine::Text> label(number);
    co_await engine::NextFrame();
    engine::GameObject* object = Slot(Items, static_cast<size_t>(item));
    if (!object) co_return;
    if (engine::GameObject* effect = Slot(effectItems, static_cast<size_t>(glow))) effect->SetActive(true);
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) {
        // Set clear before the object is switched on, so it does not flash at full strength ahead
        // of the fade.
        group->SetAlpha(0);
        engine::UiTweens::Fade(group, 1, 0.5f);
    }
    object->SetActive(true);
    Sound(&AudioManager::PlaySoundCoinAppear);
    engine::Tweens::Scale(object, 1.1f, 0.4f);
    co_await engine::WaitForSeconds(0.4f);
    // The item is looked up again after the wait, as it may have been destroyed meanwhile. The 0.2
    // second scale back to 1 ends the pop begun by the 0.4 second overshoot.
    if (engine::GameObject* o = Slot(Items, static_cast<size_t>(item))) engine::Tweens::Scale(o, 1.f, 0.2f);
    co_await engine::WaitForSeconds(0.2f);
    engine::Text* text = label.Get();
    if (!text) co_return;
    text->gameObject()->SetActive(true);
    text->SetText(shown);
    // Zero still counts, so an Emergency Rush win with no coins goes through CountNum; only a
    // negative value leaves the text as set above. Item 2 is the coin slot and selects the coin
    // sound.
    if (countTo >= 0) CountNum(text, 0, countTo, item == 2);
}

// With CancelShow set, the final amount is written at once, with no sound and no animation, so
// cutting the show short still leaves the right figure on screen.
void GameWinController::CountNum(engine::Text* text, int start, int target, bool coins) {
    if (CancelShow) {
        text->SetText(std::to_string(target));  // what is paid, bonuses included
        return;
    }
    Sound(coins ? &AudioManager::PlaySoundCoinCounting : &AudioManager::PlaySoundGemCounting);
    UIUtils::OnPlayCountAnimation(text, start, target, 1.f, "", "");
}

// Sends gems flying to the piggy bank button and then counts them up there. Fullness is tested
// before the waits to leave early, and again after them because the bank's state may have changed
// during that second.
engine::Routine GameWinController::ShowPiggyBank() {
    if (PiggyBankManager::IsFull()) co_return;
    co_await engine::WaitForSeconds(0.5f);
    co_await engine::WaitForSecondsRealtime(0.5f);
    // A win that filled the bank shows no flight into it.
    if (GameUtils::IsMinigameEndless() || GameUtils::IsEventEmergencyRush() ||
        !PiggyBankManager::CanShowButtonGamewin() || !btnPiggyBank || !btnPiggyBank->activeInHierarchy() ||
        PiggyBankManager::IsFull())
        co_return;
    ButtonPiggyBank* button = btnPiggyBank->GetComponent<ButtonPiggyBank>();
    if (button) button->PlayCollectGemAnimation();
    // The flight can land after the button has been destroyed, so the callback holds a handle and
    // does nothing once it is empty.
    engine::Handle<ButtonPiggyBank> arrived(button);
    const auto count = [arrived] {
        if (ButtonPiggyBank* b = arrived.Get()) {
            b->PlayCountGemAnimation(false);
            b->PlaySetProcessGem();
        }
    };
    EffectController* effects = EffectController::Instance();
    engine::GameObject* from = posGemStart.Get();
    // Without the effects controller or a start point there is no flight, and the callback is run
    // directly so that the button's count is still played.
    if (effects && from)
        effects->CollectRewards(REWARD_TYPE::GEM, from->transform().position(),
                                btnPiggyBank->transform().position().xy(), count, false, 5, false);
    else
        count();
}

// Shows the points gained and flies the pass icon to its place; the bar and level are updated only
// when it lands. Nothing happens without a record, with a ShowIntro other than 1, or when the pass
// button may not be shown.
void GameWinController::CountNumSeasonPass() {
    DataModel* model = DataManager::GetDataModel();
    const SSPRecord record = model ? model->seasonPass.GetSSPData(SeasonPassManager::ID()) : nullptr;
    if (!record || record->ShowIntro != 1 || !SeasonPassManager::CanShowButton()) return;
    if (engine::Text* points = txtPointSSP.Get()) {
        points->gameObject()->SetActive(true);
        points->SetText("+" + std::to_string(randomScore));
    }
    // A win granted without a level driver still shows where the pass stands.
    if (const GameConfigManager* config = GameConfigManager::Instance(); config && dataSSP.empty())
        dataSSP = config->tableSSPReward.datas;
    engine::Handle<GameWinController> self(this);
    auto landed = [self] {
        if (GameWinController* popup = self.Get()) popup->ShowSeasonPassLevel();
    };
    EffectController* effects = EffectController::Instance();
    engine::Image* icon = iconSSP2.Get();
    engine::GameObject* from = posGemStart.Get();
    // With any of these three absent the flight is skipped, but the level and bar are still
    // brought up to date.
    if (!effects || !icon || !from) {
        landed();
        return;
    }
    effects->MoveObjectGameWinSSP(icon->gameObject(), from->transform().position(),
                                  icon->transform().position(), 1, 0.5f, 0, 5, 130, icon->gameObject(),
                                  landed);
}

// An out-of-range row gives 0 points, which the callers treat as an empty bar, so they do not
// divide by zero.
int GameWinController::SeasonPassPoint(int row) const {
    return row >= 0 && row < static_cast<int>(dataSSP.size()) ? dataSSP[static_cast<size_t>(row)].Point : 0;
}

// Chooses how the pass is drawn once the icon lands: completed, a level-up followed by progress,
// progress alone, or the final figures without animation. The record's level counts from 0, so the
// label starts at level + 1 and moves to level + 2 when progress towards the next row is shown.
void GameWinController::ShowSeasonPassLevel() {
    DataModel* model = DataManager::GetDataModel();
    const SSPRecord record = model ? model->seasonPass.GetSSPData(SeasonPassManager::ID()) : nullptr;
    if (!record) return;
    if (engine::Image* icon = iconSSP2.Get()) PlayClip(icon->gameObject(), "AniimgPointSSP");
    const int level = record->Level;
    engine::Text* levelText = txtLevelSSP.Get();
    if (levelText) levelText->SetText(std::to_string(level + 1));
    engine::ProgressBar* bar = progressBarSsp.Get();
    // The size is cast to int before subtracting, so an empty table gives -1 rather than wrapping
    // round, and counts as completed. With 30 rows, level 29 is the last one.
    if (level >= static_cast<int>(dataSSP.size()) - 1) {
        I18nExtension::SetTextI18n(txtProcessSSP.Get(), "Completed");
        if (bar) bar->SetValue(1);
        EventDispatcher::Instance().Dispatch(EventName::AnimSSP, std::any{level});
        return;
    }
    // canAutoShow is tested first because its routine ends by starting the progress routine, so it
    // covers both animations.
    if (SeasonPassManager::canAutoShow) {
        StartRoutine(SeasonPassLevelUp(level));
    } else if (SeasonPassManager::canPlayAnim) {
        StartRoutine(SeasonPassProgress(level));
    } else {
        // The score is measured against the next row, level + 1: a score of 30 against 120 points
        // writes "30/120" and fills a quarter of the bar.
        const int point = SeasonPassPoint(level + 1);
        if (engine::Text* t = txtProcessSSP.Get())
            t->SetText(std::to_string(record->Score) + "/" + std::to_string(point));
        if (levelText) levelText->SetText(std::to_string(level + 2));
        if (bar)
            bar->SetValue(point > 0 ? static_cast<float>(record->Score) / static_cast<float>(point) : 0.f);
    }
}

// The level the points completed fills the whole bar, its count written with a dash.
engine::Routine GameWinController::SeasonPassLevelUp(int level) {
    // Cleared before the first wait, so a later call finding canAutoShow off does not take the
    // canPlayAnim branch.
    SeasonPassManager::canPlayAnim = false;
    co_await engine::WaitForSeconds(0.3f);
    engine::Handle<GameWinController> self(this);
    // This is the row at the level itself, the one just completed; the progress routine uses the
    // row after it.
    const int point = SeasonPassPoint(level);
    if (engine::ProgressBar* bar = progressBarSsp.Get())
        engine::Tweens::Float(0, 1, 0.725f,
                              [self](float v) {
                                  if (GameWinController* p = self.Get())
                                      if (engine::ProgressBar* b = p->progressBarSsp.Get()) b->SetValue(v);
                              })
            .SetClock(engine::Clock::Real)
            .SetTarget(bar)
            .OnComplete([self, level] {
                // canAutoShow is tested again when the bar is full, so if it was switched off in
                // the meantime the bar stays full and no progress follows.
                if (GameWinController* p = self.Get(); p && SeasonPassManager::canAutoShow)
                    p->StartRoutine(p->SeasonPassProgress(level));
            });
    if (engine::Text* text = txtProcessSSP.Get())
        engine::Tweens::Int(0, point, 0.5f,
                            [self, point](int v) {
                                if (GameWinController* p = self.Get())
                                    if (engine::Text* t = p->txtProcessSSP.Get())
                                        t->SetText(std::to_string(v) + "-" + std::to_string(point));
                            })
            .SetClock(engine::Clock::Real)
            .SetTarget(text);
}

// Animates from zero to the current score within the next row. At level 2 with a score of 45 and a
// row of 60 points, the bar runs to 0.75, the text counts from "0/60" to "45/60" and the label
// reads "4".
engine::Routine GameWinController::SeasonPassProgress(int level) {
    // The longer pause follows a level-up, leaving the full bar on view before it restarts from
    // zero.
    co_await engine::WaitForSeconds(SeasonPassManager::canAutoShow ? 0.6f : 0.3f);
    DataModel* model = DataManager::GetDataModel();
    const SSPRecord record = model ? model->seasonPass.GetSSPData(SeasonPassManager::ID()) : nullptr;
    if (!record) co_return;
    const int point = SeasonPassPoint(level + 1), score = record->Score;
    const float p = point > 0 ? static_cast<float>(score) / static_cast<float>(point) : 0.f;
    engine::Handle<GameWinController> self(this);
    if (engine::ProgressBar* bar = progressBarSsp.Get())
        engine::Tweens::Float(0, p, 0.75f,
                              [self, level](float v) {
                                  GameWinController* w = self.Get();
                                  if (!w) return;
                                  if (engine::ProgressBar* b = w->progressBarSsp.Get()) b->SetValue(v);
                                  // The label is written from the bar's tween, so after a level-up
                                  // the new number appears as the bar starts to refill and not
                                  // during the pause.
                                  if (engine::Text* t = w->txtLevelSSP.Get())
                                      t->SetText(std::to_string(level + 2));
                              })
            .SetClock(engine::Clock::Real)
            .SetTarget(bar);
    if (engine::Text* text = txtProcessSSP.Get())
        engine::Tweens::Int(0, score, 0.5f,
                            [self, point](int v) {
                                if (GameWinController* w = self.Get())
                                    if (engine::Text* t = w->txtProcessSSP.Get())
                                        t->SetText(std::to_string(v) + "/" + std::to_string(point));
                            })
            .SetClock(engine::Clock::Real)
            .SetTarget(text);
}

// Closes one reward item. The text list follows the order of Items, and its fifth entry is null
// because the streak item has no number to close.
engine::Routine GameWinController::IeDeLayGr(int item) {
    PlayClip(Slot(iconItem, static_cast<size_t>(item)), "AniCloseItem");
    engine::Text* texts[] = {txtCard.Get(), txtKey.Get(), txtCoin.Get(), txtGem.Get(), nullptr};
    if (item >= 0 && item < 5 && texts[item]) {
        PlayClip(texts[item]->gameObject(), "aniClosetxtItem");
        // The card and key numbers go at once, while the coin and gem numbers stay on to play
        // their closing clip.
        if (item <= 1) texts[item]->gameObject()->SetActive(false);
    }
    PlayClip(Slot(Items, static_cast<size_t>(item)), "AniCloseItemGW");
    // The item's clip gets 0.3 seconds to play before the object is switched off, which would cut
    // it short.
    co_await engine::WaitForSeconds(0.3f);
    if (engine::GameObject* o = Slot(Items, static_cast<size_t>(item))) o->SetActive(false);
}

// Shows the keys collected in this level in the header and calls onDone at the end whatever the
// count, so the caller can chain the next step. One key takes about 0.3 seconds and two take about
// 0.8.
engine::Routine GameWinController::ShowItemKeyHeader(std::function<void()> onDone) {
    co_await engine::WaitForSeconds(0);
    SetGroup(10, true);
    if (engine::SkeletonGraphic* gift = anigiftKey.Get()) gift->gameObject()->SetActive(false);
    // Sprite 1 is the filled key and sprite 0 the empty one. With fewer than two sprites the image
    // is left alone, and only visibility changes.
    auto slot = [this](size_t i, bool filled, bool shown) {
        engine::GameObject* o = Slot(grKeyHeader, i);
        if (!o) return;
        if (auto* image = o->GetComponent<engine::Image>(); image && lstKeyHeader.size() > 1)
            image->SetSprite(lstKeyHeader[filled ? 1 : 0]);
        o->SetActive(shown);
    };
    const int keys = GameSetting::collectedKey;
    if (keys == 2 || keys == 1) {
        slot(0, true, true);
        PlayClip(Slot(grKeyHeader, 0), "AniShow1Key");
        // With a single key the second slot is reset to empty and hidden, so nothing remains from
        // an earlier showing. With two it is left until its own turn below.
        if (keys == 1) slot(1, false, false);
        co_await engine::WaitForSeconds(0.2f);
        Sound(&AudioManager::PlaySoundKeyApperNearStar);
        if (keys == 2) {
            co_await engine::WaitForSeconds(0.3f);
            slot(1, true, true);
            PlayClip(Slot(grKeyHeader, 1), "AniShow2Key");
            co_await engine::WaitForSeconds(0.2f);
            Sound(&AudioManager::PlaySoundKeyApperNearStar);
        }
    } else if (keys == 0) {
        slot(0, false, false);
        slot(1, false, false);
    }
    co_await engine::WaitForSeconds(0.1f);
    if (onDone) onDone();
}

// Drives the header's key counter in stages chosen by mode: 0 sets the count from before this
// level, 1 animates the keys arriving, 2 writes the final count. The stored total already includes
// this level's keys, so the earlier figure is total - k.
engine::Routine GameWinController::PlayItemKeyHeader(int mode) {
    DataModel* model = DataManager::GetDataModel();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!model) co_return;
    const int total = model->GetDataWorldmap(GameSetting::IDWorldMap).TotalKeys();
    const int k = GameSetting::collectedKey;
    if (engine::Text* out = txtIndexKeyHeaderOUT.Get();
        out && config && !config->tableConfigBoxReward.KeyGameWin.Goal.empty()) {
        const auto& goals = config->tableConfigBoxReward.KeyGameWin.Goal;
        // A negative box count is raised to 0 before the cast, and the index is capped at the last
        // goal: with three goals and a box count of 5, goals[2] is used.
        const size_t box = static_cast<size_t>(std::max(0, model->currency.TotalBoxKey()));
        out->SetText("/" + std::to_string(goals[std::min(box, goals.size() - 1)]));
    }
    engine::Handle<engine::Text> in(txtIndexKeyHeaderIN);
    auto show = [in](int count) {
        if (engine::Text* t = in.Get()) t->SetText(std::to_string(count));
    };
    if (k == 0) {
        SetGroup(10, false);
        co_return;
    }
    if (k != 1 && k != 2) co_return;
    if (mode == 0) {
        if (engine::SkeletonGraphic* gift = anigiftKey.Get()) gift->gameObject()->SetActive(true);
        show(total - k);
    } else if (mode == 1) {
        // With a total of 7 and two new keys, the counter shows 5, then 6 after 0.18 seconds and 7
        // another 0.45 seconds later. With one key the first step already reaches the total.
        PlayClip(Group(10), k == 2 ? "Ani2Key" : "Ani1Key");
        show(total - k);
        co_await engine::WaitForSeconds(0.18f);
        Sound(&AudioManager::PlaySoundKey1Box);
        show(total - k + 1);
        if (k == 2) {
            co_await engine::WaitForSeconds(0.45f);
            Sound(&AudioManager::PlaySoundKey2Box);
            show(total);
        }
    } else if (mode == 2) {
        show(total);
    }
}

}  // namespace game
