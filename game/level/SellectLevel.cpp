// The level popup's life: entering, start, the button reveal, Play with its lives check and booking,
// the hand-off to the goal popup or the fly into the HUD, and the other buttons.
#include "game/level/SellectLevel.h"

#include <algorithm>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/level/GameController.h"
#include "game/level/GoalController.h"
#include "game/level/ManageBoostLevel.h"
#include "game/level/ManagerHospital.h"
#include "game/level/UIGameplay.h"
#include "game/map/HeartController.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/patients/CusController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Points into the config manager's table, or is null without one. Callers treat null as nothing
// unlocked: no upgrade button, no difficulty panel, and MaxDifficult left as it was.
const TableLevelUnlockFeature* Unlocks() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableLevelUnlockFeature : nullptr;
}

// Existence is not enough; the map HUD must also be active and enabled. Start uses this to send
// HideNavi only when there is a live map HUD.
bool MapHudActive() {
    MapButtonController* hud = MapButtonController::Instance();
    return hud && hud->isActiveAndEnabled();
}

// Attaches a popup method to a button and ignores a missing button. It adds without clearing, so
// calling it twice for the same pair would make one press run the method twice. The handle turns a
// press after the popup's destruction into a no-op.
void Connect(engine::Button* button, SellectLevel* popup, void (SellectLevel::*method)()) {
    if (!button) return;
    engine::Handle<SellectLevel> self(popup);
    button->onClick.Connect([self, method] {
        if (SellectLevel* p = self.Get()) (p->*method)();
    });
}

}  // namespace

void SellectLevel::Awake() { PopWindowsBase::Awake(); }

// These choices are static and would otherwise carry over from the previous level, so each
// activation starts with no booster picked and no infinite boost marked.
void SellectLevel::OnEnable() {
    PopWindowsBase::OnEnable();
    GameSetting::isUsingRocket = GameSetting::isUsingDoctorSkill = false;
    GameSetting::isUsingSuperMachine = GameSetting::isUsingDoubleRevenue = false;
    ManageBoostLevel::isInfinityBoost1 = ManageBoostLevel::isInfinityBoost2 = false;
    ManageBoostLevel::isInfinityBoost3 = ManageBoostLevel::isInfinityBoost4 = false;
    // The reward rows are copied, so ClickPlay reads this popup's own list. Without a config the
    // list keeps what it held before.
    if (const GameConfigManager* config = GameConfigManager::Instance())
        datas = config->tableRewardLevel.datas;
    SllStreak();
}

void SellectLevel::Start() {
    PopWindowsBase::Start();
    // The first popup keeps the slot; a second one started while the first lives does not replace
    // it. OnDestroy frees the slot under the matching condition.
    if (!instance_) instance_ = this;
    // On tablet-shaped screens the event column is drawn at four fifths of its size in width and
    // height.
    if (GameUtils::IsScreenIpad())
        if (engine::GameObject* column = objAllEvent.Get())
            column->transform().SetLocalScale({0.8f, 0.8f, 1});
    if (MapHudActive()) EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    StartRoutine(RevealButtons());
    CheckShowLstObjectEvent();
    // Settles the title, the highest difficulty and the chosen difficulty for this kind of level,
    // and connects the difficulty buttons where they are used.
    StartByKind();
    LoadGoalLevel();
    // The event column belongs to the popup as opened outside a level: an existing gameplay HUD
    // hides it whatever ShowObjEvent says.
    game::Show(objAllEvent.Get(), !UIGameplay::Instance() && ShowObjEvent);
    // May follow StartByKind because it clears only Play's listeners; the difficulty and
    // reward-info connections made there survive.
    BindButtons();
    Sound(&AudioManager::Sound_Popup_SellectLevel);
    LoadUiGroupAdsUpgrade();
    CheckShowTut();
}

// Separates three kinds of level. Endless has one difficulty and no panel. The minigame endless
// and Emergency Rush kinds only get a title. A normal level works out the unlocked maximum,
// restores or resets the choice and decides whether the panel shows.
void SellectLevel::StartByKind() {
    const TableLevelUnlockFeature* unlocks = Unlocks();
    if (GameUtils::IsEndLess()) {
        // Set directly, because this branch returns before the unlock checks that would otherwise
        // supply the maximum.
        MaxDifficult = 1;
        Connect(btnInforReward.Get(), this, &SellectLevel::ClickInforReward);
        game::Show(objDifficult.Get(), false);
        SetUIDifficult();
        I18nExtension::SetTextI18n(txtLevel.Get(), "MapNavigation/Endless_Level");
        return;
    }
    // Returns without touching Difficult or MaxDifficult and without connecting the up, down or
    // reward-info buttons.
    if (GameUtils::IsMinigameEndless() || GameUtils::IsEventEmergencyRush()) {
        game::Show(objDifficult.Get(), false);
        I18nExtension::SetTextI18n(txtLevel.Get(), GameUtils::IsMinigameEndless()
                                                       ? "MapNavigation/Minigame_Timeup"
                                                       : "EmergencyRush/Event_name1");
        return;
    }
    I18nExtension::SetTextI18n(txtLevel.Get(), "Level", {{"0", std::to_string(GameData::OnGetLevel())}});
    if (unlocks) {
        // Tested from the highest down so that the first hit is the maximum: a player with all
        // three unlocked stops at 3. If none is unlocked, MaxDifficult keeps its current value.
        if (GameUtils::CheckUnlockFeature(unlocks->Level_unlock_Difficutl_3))
            MaxDifficult = 3;
        else if (GameUtils::CheckUnlockFeature(unlocks->Level_unlock_Difficutl_2))
            MaxDifficult = 2;
        else if (GameUtils::CheckUnlockFeature(unlocks->Level_unlock_Difficutl_1))
            MaxDifficult = 1;
    }
    // Must come after the maximum is known, since the choice is clamped to it.
    InitialDifficulty();
    // An OpenDifficulty of 0 means this level offers no difficulty, so the method ends before any
    // difficulty button is connected.
    if (GameSetting::OpenDifficulty == 0) {
        game::Show(objDifficult.Get(), false);
        return;
    }
    const GameConfigManager* config = GameConfigManager::Instance();
    const bool byDifficulty = config && config->tableGameConfig.ControlObjDifficult == 1;
    const bool second = unlocks && GameUtils::CheckUnlockFeature(unlocks->Level_unlock_Difficutl_2);
    // The panel needs both the config switch and a second unlocked difficulty, because with just
    // one there is nothing to choose. The up and down buttons follow the same condition.
    const bool panel = byDifficulty && second;
    for (engine::Button* b : {btnUp.Get(), btnDown.Get()})
        if (b) b->SetInteractable(panel);
    game::Show(objDifficult.Get(), panel);
    SetUIDifficult();
    Connect(btnUp.Get(), this, &SellectLevel::UpDifficult);
    Connect(btnDown.Get(), this, &SellectLevel::DownDifficult);
    Connect(btnInforReward.Get(), this, &SellectLevel::ClickInforReward);
}

// Keeps the player's choice while they stay on one level and starts afresh on the next. If level
// 12 was left at difficulty 2, opening 12 again restores 2, while opening 13 takes that level's
// OpenDifficulty and records 13. A stored 3 with a maximum of 2 becomes 2. The clamp's upper end
// is at least 1 because std::clamp requires low not to exceed high, and a choice of 0 passes
// through unchanged.
void SellectLevel::InitialDifficulty() {
    const int level = GameData::OnGetLevel();
    if (level == GameSetting::DifficultLevelComplete()) {
        Difficult = GameSetting::DifficultLevel();
    } else {
        Difficult = GameSetting::OpenDifficulty;
        // Recording the level makes the next opening of the same level take the restoring branch
        // above.
        GameSetting::DifficultLevelComplete(level);
    }
    // A level may open above what the player has unlocked (or a stored choice may come from a time the
    // maximum was higher); the choice stays between 1 and the unlocked maximum.
    if (Difficult >= 1) Difficult = std::clamp(Difficult, 1, std::max(1, MaxDifficult));
}

// Hides the three main buttons and brings them back after kRevealSeconds. With the upgrade feature
// unlocked and enabled, Play, Upgrade and Close all return; otherwise Play normally returns alone.
engine::Routine SellectLevel::RevealButtons() {
    const TableLevelUnlockFeature* unlocks = Unlocks();
    // Decided once before the wait, so a change during the reveal does not affect which buttons
    // appear.
    const bool withUpgrade = unlocks && GameUtils::CheckUnlockFeature(unlocks->Level_unlock_Upgrade) &&
                             GameUtils::IsControlUpgrade();
    game::Show(btnPlay.Get(), false);
    game::Show(btnUpgrade.Get(), false);
    game::Show(btnClose.Get(), false);
    co_await engine::WaitForSeconds(kRevealSeconds);
    game::Show(btnPlay.Get(), true);
    if (withUpgrade) {
        game::Show(btnUpgrade.Get(), true);
        game::Show(btnClose.Get(), true);
    }
    // Out of lives before the reveal: the way out shows with Play.
    if (waitingForLives_) game::Show(btnClose.Get(), true);
}

// Connects the buttons used by every kind of level. Up, Down and reward info are missing here on
// purpose of the split: StartByKind connects them only for the kinds that need them.
void SellectLevel::BindButtons() {
    if (engine::Button* play = btnPlay.Get()) play->onClick.Clear();
    Connect(btnPlay.Get(), this, &SellectLevel::ClickPlay);
    Connect(btnUpgrade.Get(), this, &SellectLevel::ClickUpgrade);
    Connect(btnInforBoost.Get(), this, &SellectLevel::ShowInforAllBoost);
    Connect(btnGoal1.Get(), this, &SellectLevel::ShowInforGoal1);
    Connect(btnGoal2.Get(), this, &SellectLevel::ShowInforGoal2);
    Connect(btnGoal3.Get(), this, &SellectLevel::ShowInforGoal3);
}

// Covers the buttons from both BindButtons and StartByKind, so a button added to either place
// belongs in this list as well.
void SellectLevel::UnbindButtons() {
    for (engine::Button* b : {btnGoal1.Get(), btnGoal2.Get(), btnGoal3.Get(), btnPlay.Get(), btnUpgrade.Get(),
                              btnUp.Get(), btnDown.Get(), btnInforBoost.Get(), btnInforReward.Get()})
        if (b) b->onClick.Clear();
}

void SellectLevel::OnShowAnimation() { PopWindowsBase::OnShowAnimation(); }

// The heart events are static and outlive the popup, and their delegates are built on this object,
// so they must be removed before it can go away. The flag ensures removal happens only after a
// matching subscription.
void SellectLevel::OnDisable() {
    PopWindowsBase::OnDisable();
    if (listeningLives_) {
        DataManagerEvent::onHeartChange -= Delegate<>(this, &SellectLevel::OnLivesChanged);
        DataManagerEvent::onInfinityHeartChange -= Delegate<>(this, &SellectLevel::OnLivesChanged);
        listeningLives_ = false;
    }
}

void SellectLevel::OnDestroy() {
    // Done before the base class tears down, while the button handles are still the popup's to
    // use.
    UnbindButtons();
    PopWindowsBase::OnDestroy();
    // Another popup may hold the slot, in which case it is left alone.
    if (instance_.Get() == this) instance_.Reset();
}

// Only asks, and takes no life. The minigame endless kind needs none, running infinite time
// replaces the count, and otherwise at least one heart is required.
bool SellectLevel::HasLives() const {
    return GameUtils::IsMinigameEndless() || HeartController::CheckHasTimeInfinity() ||
           HeartController::GetCurrentHeart() >= 1;
}

// Books the level's reward and stores the difficulty, then either starts the level or waits for a
// life. A successful press sets playUsed_, which makes later presses do nothing. A refused press
// leaves it unset, so Play can be pressed again once OnLivesChanged re-enables it.
void SellectLevel::ClickPlay() {
    if (playUsed_) return;
    // Disabled at once so a quick second tap cannot repeat the steps below. In the refused case it
    // stays disabled until a life arrives.
    if (engine::Button* play = btnPlay.Get()) play->SetInteractable(false);
    DataModel* model = DataManager::GetDataModel();
    if (model) model->common.SetInt(kAdsUpgrade, 0);
    // Counters kept from the previous level are zeroed before this level's reward is added.
    GameSetting::collectedKey = GameSetting::rewardCoin = GameSetting::rewardGem = 0;
    ClickSound();
    TopbarManager::HideTopbarMap();
    // Difficulties count from 1 and rows from 0, so difficulty 2 uses datas[1]. A difficulty of 0,
    // or one beyond the table, adds nothing here.
    if (Difficult >= 1 && Difficult <= static_cast<int>(datas.size()))
        TableRewardLevel::AddRewardLevel(datas[static_cast<std::size_t>(Difficult - 1)]);
    if (GameUtils::IsEndLess() && !datas.empty()) TableRewardLevel::AddRewardLevel(datas.front());
    // Stored before the lives check, so InitialDifficulty can restore the choice on this level
    // even when the start is refused.
    GameSetting::DifficultLevel(Difficult);
    if (!HasLives()) {
        // Play comes back when a life does (bought, refilled or watched for), and Close shows meanwhile
        // so the variant without it does not trap the player.
        waitingForLives_ = true;
        game::Show(btnClose.Get(), true);
        // Play can be refused more than once while the popup is open; the flag keeps each event at
        // a single subscription, which OnDisable then removes.
        if (!listeningLives_) {
            DataManagerEvent::onHeartChange += Delegate<>(this, &SellectLevel::OnLivesChanged);
            DataManagerEvent::onInfinityHeartChange += Delegate<>(this, &SellectLevel::OnLivesChanged);
            listeningLives_ = true;
        }
        if (UIController* opener = UIController::Instance()) opener->InitUILostHeart();
        ReportPlayDifficult();
        return;
    }
    // Set before the sequence begins, so a heart change during the start cannot make
    // OnLivesChanged enable Play again.
    playUsed_ = true;
    StartSequence();
    ReportPlayDifficult();
}

// Sent for refused presses as well as real starts, so the event counts presses of Play with their
// difficulty, not levels begun.
void SellectLevel::ReportPlayDifficult() const {
    ByteBrewTracking::CustomEventTracking("PlayDifficult", {{"Difficult", std::to_string(Difficult)}});
}

// Serves both heart events. Lives are checked again because the event tells of a change, which may
// be a loss or still leave none. It only re-enables Play; the player has to press it again to
// start.
void SellectLevel::OnLivesChanged() {
    if (!waitingForLives_ || playUsed_ || !HasLives()) return;
    waitingForLives_ = false;
    if (engine::Button* play = btnPlay.Get()) play->SetInteractable(true);
}

// Runs once the press is accepted: it makes sure a gameplay HUD exists, books the task scores and
// the start tracking, settles boosters and sets the popup's exit going.
void SellectLevel::StartSequence() {
    // The HUD must exist before AnimFly, because the flying icons take their landing points from
    // its images. One that already exists is reused.
    if (UIController* opener = UIController::Instance(); opener && !UIGameplay::Instance())
        opener->InitUIGameplay();
    DataModel* model = DataManager::GetDataModel();
    // An endless run marks itself for the map and books its own task score, while other kinds
    // report a level start instead. The task score after this branch is booked for both.
    if (GameUtils::IsEndLess()) {
        MapButtonController::isPlayEndLess = true;
        if (model) model->happiness.AddTaskScore(3, 1, 1);
    } else {
        ByteBrewTracking::TrackLevelStart();
    }
    if (model) model->happiness.AddTaskScore(2, 6, 1);
    GameSetting::DifficultLevel(Difficult);
    if (ManageBoostLevel* boosters = ManageBoostLevel::Instance()) boosters->CheckMinusBoost();
    // In the variant with flying icons this only launches the routine, so the calls after it run
    // while the popup is still on screen; StartGame follows when the mode icon lands.
    AnimFly();
    if (ManagerHospital* hospital = ManagerHospital::Instance()) hospital->CountTimePlayLevel();
    MyFirebaseTracking::TrackLevelStart(GameSetting::Num_Levels, 3);
}

// Two ways out of the popup. With upgrades under control, a loading scene is created and its
// callback opens the goal popup and hides this one. Otherwise the icons fly into the HUD and the
// level starts straight from here.
void SellectLevel::AnimFly() {
    if (GameUtils::IsControlUpgrade()) {
        engine::Handle<SellectLevel> self(this);
        // The type itself is the message: the goal popup is handed a FromLevelPopup value inside
        // std::any as its opening argument.
        std::any arguments = GoalController::FromLevelPopup{};
        UIController* opener = UIController::Instance();
        if (!opener) return;
        opener->CreatLoadingSceneGameplay([self, arguments] {
            SellectLevel* popup = self.Get();
            UIController* ui = UIController::Instance();
            // Both are looked up when the callback runs, since either may be gone by then; in that
            // case no goal popup opens.
            if (!popup || !ui) return;
            ui->OpenPopupWindows(UIConstants::UIGoal, nullptr, arguments, popup->onShowCallBack,
                                 popup->onHideCallBack);
            // The goal popup has just been given these callbacks. They are emptied before the
            // hide, so closing this popup cannot call them a second time.
            popup->onShowCallBack = nullptr;
            popup->onHideCallBack = nullptr;
            popup->OnHide(false);
            TopbarManager::UpdateTopBarState();
            TopbarManager::HideTopbarMap();
        });
        return;
    }
    if (UIGameplay* hud = UIGameplay::Instance()) hud->LoadInfoBoot();
    StartRoutine(DelayEffect());
}

// Timed in steps from the start of the routine. The icons pulse from 0.1 to 0.5 seconds, the
// content stretches and folds from 0.4 to 0.6, and the flight lasts from 0.6 to 0.95. The waits
// are tuned to the tween lengths, so changing one means adjusting the other.
engine::Routine SellectLevel::DelayEffect() {
    const bool ownGoal = GameUtils::IsEndLess() || GameUtils::IsLevelNormal();
    std::vector<engine::GameObject*> pieces;
    auto add = [&](engine::GameObject* object) {
        if (!object) return;
        // The icons are hung directly on the popup object, so they do not shrink along with the
        // content that is folded away below.
        object->SetParent(gameObject());
        pieces.push_back(object);
    };
    add(imgMode ? imgMode->gameObject() : nullptr);
    for (const auto& badge : condition) add(badge.Get());
    if (imgType) {
        // The type icon takes part only on endless and normal levels; on other kinds it is
        // switched off instead of flown.
        if (ownGoal)
            add(imgType->gameObject());
        else
            imgType->gameObject()->SetActive(false);
    }
    co_await engine::WaitForSeconds(0.1f);
    for (engine::GameObject* piece : pieces) {
        engine::Handle<engine::GameObject> h(piece);
        // The second tween starts from the first one's completion, through a handle because the
        // icon may be gone by then: up to 1.35 in 0.2 seconds, then back to 1.1 in another 0.2.
        engine::Tweens::Scale(piece, 1.35f, 0.2f).SetAutoKill(true).OnComplete([h] {
            if (engine::GameObject* p = h.Get()) engine::Tweens::Scale(p, 1.1f, 0.2f).SetAutoKill(true);
        });
    }
    // Shorter than the full 0.4 second pulse, so the content begins to fold while the icons are
    // still settling.
    co_await engine::WaitForSeconds(0.3f);
    game::Show(objAllEvent.Get(), false);
    if (engine::GameObject* content = root.Get()) {
        engine::Handle<engine::GameObject> h(content);
        // A slight stretch to 1.015 before the height drops to 0. Its 0.05 and 0.15 seconds add up
        // to the 0.2 of the fade and of the wait that follows.
        engine::Tweens::Scale(content, engine::Vec3{1, 1.015f, 1}, 0.05f).SetAutoKill(true).OnComplete([h] {
            if (engine::GameObject* c = h.Get())
                engine::Tweens::Scale(c, engine::Vec3{1, 0, 1}, 0.15f).SetAutoKill(true);
        });
        if (engine::CanvasGroup* group = canvasGroup.Get())
            engine::UiTweens::Fade(group, 0, 0.2f).SetAutoKill(true);
    }
    co_await engine::WaitForSeconds(0.2f);
    UIGameplay* hud = UIGameplay::Instance();
    // Finds where an icon should land: the HUD's condition images or its icon images, by index.
    // Without a HUD, with an index past the list or with an empty image the answer is the origin,
    // so the flight still has somewhere to go.
    const auto target = [hud](bool conditionIcon, int i) {
        if (!hud) return engine::Vec3{0, 0, 0};
        const auto& list = conditionIcon ? hud->_img_Condition : hud->_img_Icon;
        engine::Image* image =
            i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
        return image ? image->transform().position() : engine::Vec3{0, 0, 0};
    };
    engine::Handle<SellectLevel> self(this);
    // Shrinks a piece and sends it to its landing point, then hides it on arrival. Only the piece
    // marked last also starts the level, so exactly one of them may carry that mark.
    const auto fly = [&](engine::GameObject* piece, engine::Vec3 to, bool last) {
        if (!piece) return;
        engine::Handle<engine::GameObject> h(piece);
        const auto arrive = [h, self, last] {
            if (engine::GameObject* p = h.Get()) p->SetActive(false);
            if (!last) return;
            EventDispatcher::Instance().Dispatch(EventName::ScaleIcontyleTopbar, std::any{});
            // Needs no popup, so the level starts even if the popup was destroyed during the
            // flight; only the hiding after it depends on the handle.
            StartGame();
            if (SellectLevel* popup = self.Get()) popup->OnHide(true);
        };
        // Lasts as long as the flight, so the icon reaches its small size as it lands.
        engine::Tweens::Scale(piece, 0.7f, 0.35f).SetAutoKill(true);
        // Without an effect controller the arrival runs at once, so the level start does not
        // depend on the effect being available.
        if (EffectController* effects = EffectController::Instance())
            effects->FlyObject(piece, piece->transform().position(), to, 0.35f, 0, arrive);
        else
            arrive();
    };
    if (imgType && ownGoal) fly(imgType->gameObject(), target(false, 0), false);
    // At most two condition badges fly; any further ones are not sent. Badge i lands on condition
    // image i.
    for (std::size_t i = 0; i < condition.size() && i < 2; ++i)
        fly(condition[i].Get(), target(true, static_cast<int>(i)), false);
    if (imgMode)
        fly(imgMode->gameObject(), target(false, 1), true);
    else
        StartGame();
}

// The new patient data is set before the game begins to play, and the tutorial's block object is
// switched off in between. Each of the last two steps is skipped when its manager does not exist.
void SellectLevel::StartGame() {
    CusController::SetDataNewPatient();
    if (TutorialManage* tutorial = TutorialManage::Instance())
        if (engine::GameObject* block = tutorial->objBlock.Get()) block->SetActive(false);
    if (GameController* driver = GameController::Instance()) driver->PlayGame();
}

void SellectLevel::ClickUpgrade() {
    // Disabled first, so a second tap while the popup is hiding cannot open the upgrade screen
    // again.
    if (engine::Button* upgrade = btnUpgrade.Get()) upgrade->SetInteractable(false);
    ClickSound();
    if (UIController* opener = UIController::Instance()) opener->InitUIUpgrade();
    OnHide(true);
}

// Works in two stages: with the reward panel open, the first press closes only that panel, and the
// next one closes the popup.
void SellectLevel::OnClickBtnClose() {
    if (engine::GameObject* panel = InforReward.Get(); panel && panel->activeSelf()) {
        CloseInforReward();
        return;
    }
    // Inside the gameplay scene, closing the popup also means leaving the level, so the driver
    // quits before the popup goes.
    if (GameUtils::InSceneGameplay())
        if (GameController* driver = GameController::Instance()) driver->QuitGameplay();
    // A static flag that would outlive this popup, so backing out has to reset it.
    GameSetting::IsEndLess = false;
    // The choice is kept even though the level was not played, so reopening the popup on the same
    // level offers it again.
    GameSetting::DifficultLevel(Difficult);
    PopWindowsBase::OnClickBtnClose();
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    // Executed at static initialization. The shared popup types come first because this class is
    // registered with PopWindowsBase as its base.
    RegisterPopupTypes();
    // A new template member needs its own entry in this chain to be known to the registry by name.
    // The strings keep the members' spelling, and changing one changes the key, not just the code.
    engine::TypeRegistry::Register<SellectLevel>("SellectLevel")
        .Base<PopWindowsBase>()
        .Field("btnPlay", &SellectLevel::btnPlay)
        .Field("btnUpgrade", &SellectLevel::btnUpgrade)
        .Field("btnUp", &SellectLevel::btnUp)
        .Field("btnDown", &SellectLevel::btnDown)
        .Field("btnInforReward", &SellectLevel::btnInforReward)
        .Field("btnInforBoost", &SellectLevel::btnInforBoost)
        .Field("btnGoal1", &SellectLevel::btnGoal1)
        .Field("btnGoal2", &SellectLevel::btnGoal2)
        .Field("btnGoal3", &SellectLevel::btnGoal3)
        .Field("btnD1", &SellectLevel::btnD1)
        .Field("btnD2", &SellectLevel::btnD2)
        .Field("btnD3", &SellectLevel::btnD3)
        .Field("txtLevel", &SellectLevel::txtLevel)
        .Field("txtMode", &SellectLevel::txtMode)
        .Field("txtType", &SellectLevel::txtType)
        .Field("txtBubble", &SellectLevel::txtBubble)
        .Field("imgMode", &SellectLevel::imgMode)
        .Field("imgType", &SellectLevel::imgType)
        .Field("imgHeader", &SellectLevel::imgHeader)
        .Field("imgUp", &SellectLevel::imgUp)
        .Field("imgDown", &SellectLevel::imgDown)
        .Field("condition", &SellectLevel::condition)
        .Field("lstMode", &SellectLevel::lstMode)
        .Field("lstType", &SellectLevel::lstType)
        .Field("lstHeader", &SellectLevel::lstHeader)
        .Field("objDifficult", &SellectLevel::objDifficult)
        .Field("BubbleBoost", &SellectLevel::BubbleBoost)
        .Field("objAllEvent", &SellectLevel::objAllEvent)
        .Field("InforReward", &SellectLevel::InforReward)
        .Field("bgInforAllBoost", &SellectLevel::bgInforAllBoost)
        .Field("imgDifficult1", &SellectLevel::imgDifficult1)
        .Field("imgDifficult2", &SellectLevel::imgDifficult2)
        .Field("imgDifficult3", &SellectLevel::imgDifficult3)
        .Field("iconReward", &SellectLevel::iconReward)
        .Field("lstLockDiff", &SellectLevel::lstLockDiff)
        .Field("lstimgDifficult", &SellectLevel::lstimgDifficult)
        .Field("sprInforReward", &SellectLevel::sprInforReward)
        .Field("lstIconReward", &SellectLevel::lstIconReward)
        .Field("sprUp", &SellectLevel::sprUp)
        .Field("sprDown", &SellectLevel::sprDown)
        .Field("objReward1", &SellectLevel::objReward1)
        .Field("objReward2", &SellectLevel::objReward2)
        .Field("objReward3", &SellectLevel::objReward3)
        .Field("itemReward", &SellectLevel::itemReward)
        .Field("imgHeaderInforReward", &SellectLevel::imgHeaderInforReward)
        .Field("txtHeaderInforReward", &SellectLevel::txtHeaderInforReward)
        .Field("lstHeaderInforReward", &SellectLevel::lstHeaderInforReward)
        .Field("animShow", &SellectLevel::animShow)
        .Field("effectUp", &SellectLevel::effectUp)
        .Field("effectDown", &SellectLevel::effectDown)
        .Field("objStreak", &SellectLevel::objStreak)
        .Field("txtSllStreak", &SellectLevel::txtSllStreak)
        .Field("upgradeButtonAds", &SellectLevel::upgradeButtonAds)
        .Field("btnFashionWeek", &SellectLevel::btnFashionWeek)
        .Field("btnPiggy", &SellectLevel::btnPiggy)
        .Field("btnRacing", &SellectLevel::btnRacing)
        .Field("btnSSP", &SellectLevel::btnSSP)
        .Field("objFashionWeek", &SellectLevel::objFashionWeek)
        .Field("objPiggy", &SellectLevel::objPiggy)
        .Field("objRacing", &SellectLevel::objRacing)
        .Field("objSSP", &SellectLevel::objSSP)
        .Field("objTimePiggy", &SellectLevel::objTimePiggy)
        .Field("txtFashionWeek", &SellectLevel::txtFashionWeek)
        .Field("txtPiggy", &SellectLevel::txtPiggy)
        .Field("txtSSP", &SellectLevel::txtSSP)
        .Field("txtLevelSSP", &SellectLevel::txtLevelSSP)
        .Field("txtTimeFashionWeek", &SellectLevel::txtTimeFashionWeek)
        .Field("txtTimePiggy", &SellectLevel::txtTimePiggy)
        .Field("txtTimeRacing", &SellectLevel::txtTimeRacing)
        .Field("txtTimeSSP", &SellectLevel::txtTimeSSP)
        .Field("imgFashionWeek", &SellectLevel::imgFashionWeek)
        .Field("imgPiggy", &SellectLevel::imgPiggy)
        .Field("imgSSP", &SellectLevel::imgSSP)
        .Field("iconRacing", &SellectLevel::iconRacing)
        .Field("iconSSP", &SellectLevel::iconSSP)
        .Field("iconSSP2", &SellectLevel::iconSSP2)
        .Field("lsticonevent", &SellectLevel::lsticonevent)
        .Field("sprImgIconSsp", &SellectLevel::sprImgIconSsp)
        .Field("sprImgIconSsp2", &SellectLevel::sprImgIconSsp2);
    // The value itself carries no meaning; it gives the constant something to hold so that the
    // registration runs as its initializer.
    return true;
}();
}  // namespace

}  // namespace game
