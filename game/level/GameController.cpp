/*
 * Drives a level from its start through each frame. PlayGame readies the actors and the shared
 * GameSetting flags, then either starts the clock or refuses the level; Update checks the lose
 * conditions, advances the current mode, runs the booster timers and handles the idle hint. Steps
 * talk to each other mostly through GameSetting, so one that pauses or ends the level is noticed
 * by the IsRunning check that follows it. Actors, HUD and tutorial may each be absent and are
 * tested before use. The endless steps push new spawn and wait values into the same actors.
 */
#include "game/level/GameController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/data/DataManager.h"
#include "game/level/LevelOrderCheck.h"
#include "game/level/LevelState.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GameWinController.h"
#include "game/map/HeartController.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/startup/TimeUtils.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// These are keys into ConnectDB::dictBooster, read for the full duration behind each booster's
// progress image.
constexpr int kFreezeRow = 7;
constexpr int kRobotServiceRow = 8;

bool TutorialRunning() {
    const TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

// Gives 0 for a missing row or a duration that is not positive, so callers must test the result
// before dividing by it.
float EffectSeconds(int boosterRow) {
    const BoostItemData* row = ConnectDB::dictBooster.Find(boosterRow);
    return row && row->TimeOfEffect > 0 ? static_cast<float>(row->TimeOfEffect) : 0.f;
}

// Bounds-checked read: on a bad index it returns false and leaves out untouched, so out may still
// hold the value of an earlier call.
template <class T>
bool Entry(const std::vector<T>& list, int i, T& out) {
    if (i < 0 || i >= static_cast<int>(list.size())) return false;
    out = list[i];
    return true;
}

}  // namespace

bool GameController::IsRunning() { return LevelState::Runs(); }

void GameController::OnEnable() { Load(); }

void GameController::Load() {
    instance_.Claim(this);
    if (auto* cus = _CusController.Get()) cus->LoadInfo();
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a config the hint timings keep the values they already had.
    if (!config) return;
    const TableGameConfig& t = config->tableGameConfig;
    _wordTime = static_cast<float>(t.WordTimeShowClearBed);
    const int level = GameData::OnGetLevel();
    // Levels up to 2 use the first delay, 3 to 40 the second, and 41 onwards the third.
    delayBeforeShow = level < 3 ? t.delayBeforeShow1 : (level < 41 ? t.delayBeforeShow2 : t.delayBeforeShow3);
    remindDuration = t.remindDuration;
}

void GameController::LoadInfoAddGroup() {
    if (auto* cus = _CusController.Get()) cus->LoadInfo();
}

void GameController::PlayGame() {
    LoadLevelUp();
    ending_ = false;
    GameSetting::isEndGame = false;
    // Set before the refusal check below, which clears it again when the level cannot be served.
    GameSetting::isPlayGame = true;
    GameSetting::isPauseGame = false;
    if (GameUtils::IsEventEmergencyRush()) {
        GameSetting::Event_TimePlayNew = TimeUtils::GetStableServerTime();
        GameSetting::AutoEmergencyRush = true;
    } else if (!GameUtils::IsMinigameEndless()) {
        if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->InitStepTutorial(false, 1);
    }
    if (RefuseUnservableLevel()) return;
    // Reached only by an accepted level. Mode 1 counts this value down to 0, while mode 6 counts
    // it up towards its goals.
    _TimePlay = GameSetting::Time;
    if (auto* nurse = _NurseMovement.Get()) nurse->IeDeLayHI();
    if (DataModel* model = DataManager::GetDataModel()) model->common.SetInt(kWatchAdsPassLeve, 0);
}

// A level whose lists hold an order no device here gives would never end: the player is sent back to
// the map with a notice. A tutorial scripts its own orders.
bool GameController::RefuseUnservableLevel() {
    const TutorialManage* tutorial = TutorialManage::Instance();
    if (tutorial && tutorial->hasTutorial) return false;
    const int order = LevelOrderCheck::UnservableOrderOfLevel();
    if (order == 0) return false;
    engine::Log::Error("Level", "hospital " + std::to_string(GameSetting::IDHospital()) + " level " +
                                    std::to_string(GameSetting::Num_Levels) + ": no device gives order " +
                                    std::to_string(order) + "; the level is refused");
    GameSetting::isPlayGame = false;
    // The notice waits for the map: shown now, the loading screen and the map's popups would cover it.
    QuitGameplay([] {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::Try_Again1);
    });
    return true;
}

void GameController::LoadLevelUp() {
    if (auto* cus = _CusController.Get()) cus->LoadPatience();
    if (auto* nurse = _NurseController.Get()) nurse->LoadInfo();
    // The walker reference is filled by the nurse controller, so it is read only after that
    // controller has loaded.
    if (auto* walker = _NurseMovement.Get()) walker->LoadLevelUp();
    if (auto* doctors = _DoctorController.Get()) doctors->LoadInfo();
    auto* devices = _DevicesController.Get();
    if (!devices) return;
    devices->LoadLevelUpDrugstore();
    if (HospitalTraits::HasSosBay()) devices->LoadInfoSOS();
    if (HospitalTraits::HasSterilizationArea()) devices->LoadInfoSterilization();
    devices->LoadLevelUpDevices();
}

void GameController::PauseGame() {
    Sound(&AudioManager::PauseAllMusic);
    // This flag makes IsRunning false, which stops the whole of Update; doctors and nurse are told
    // separately.
    GameSetting::isPauseGame = true;
    if (auto* doctors = _DoctorController.Get()) doctors->DoctorPause();
    if (auto* nurse = _NurseController.Get()) nurse->NursePause();
}

void GameController::ResumeGame() {
    // Resuming means a pending end was called off, so IsEnding must stop reporting one.
    ending_ = false;
    GameSetting::isPauseGame = false;
    Sound(&AudioManager::UnPauseAllMusic, false);
    if (auto* cus = _CusController.Get()) cus->LoadCusPause();
    if (auto* doctors = _DoctorController.Get()) doctors->LoadDoctorPause();
    if (auto* nurse = _NurseController.Get()) nurse->LoadNursePause();
}

void GameController::Update() {
    if (!IsRunning()) return;
    LoseConditions();
    // The lose conditions may just have paused or ended the level, and a mode step now could start
    // a second end.
    if (IsRunning()) ModeStep();
    if (!IsRunning()) return;
    BoosterTimers();
    LogicRemindHand();
    if (engine::Input::GetMouseButton(0)) OnUserTap();
}

// Both conditions may break in one frame; the first that stops the level is the only one routed.
void GameController::LoseConditions() {
    // One row per condition: whether it is broken, the reason stored for DontGiveUpManager, the
    // tutorial to look up, the sequence to play if it is not done, and the method that handles the
    // loss.
    struct Condition {
        bool broken;
        int typeLose;
        const char* tutorialDone;
        int sequence;
        void (GameController::*route)(bool);
    };
    const Condition conditions[] = {
        {GameSetting::Condition1 == 1 && GameSetting::_CusOut, 6, "NeedMorePatient", 22,
         &GameController::UseConditionCusOut},
        {GameSetting::Condition2 == 1 && GameSetting::_CusTrash, 5, "NeedMoreSecond", 23,
         &GameController::UseConditionCusTrash},
    };
    for (const Condition& c : conditions) {
        if (!IsRunning()) return;
        if (!c.broken) continue;
        DontGiveUpManager::typeLose = c.typeLose;
        DataModel* model = DataManager::GetDataModel();
        // With no data model the count is 0, which sends the loss straight to its route without a
        // tutorial.
        const int nsc = model ? model->currency.Boost_NSC() : 0;
        TutorialManage* tutorial = TutorialManage::Instance();
        if (TutorialManage::HasTutorial(c.tutorialDone) || nsc < 1 || !tutorial) {
            (this->*c.route)(false);
        } else {
            // Pausing first keeps the still-broken condition from being found again on the next
            // frame while the tutorial plays.
            PauseGame();
            // Copied out because the conditions array is local and gone by the time the callback
            // runs.
            auto route = c.route;
            // The callback may outlive this controller, so it holds a handle and does nothing if
            // the object has gone.
            engine::Handle<GameController> self(this);
            tutorial->InitStepTutorialMap(false, c.sequence, [self, route] {
                if (GameController* driver = self.Get()) (driver->*route)(true);
            });
        }
    }
}

void GameController::ShowClock() {
    UIGameplay* hud = UIGameplay::Instance();
    if (!hud) return;
    // The cast drops fractions for the text, so 65.9 is shown as 65 seconds, while the HUD also
    // gets the exact value.
    hud->SetTextInfo(GameUtils::GetTimeString("%mm:%ss", static_cast<int>(_TimePlay)), _TimePlay, false);
}

void GameController::ModeStep() {
    switch (GameSetting::Mode) {
        case 0: {
            // Patients still to be dealt with: 20 in all with 15 finished and 4 gone leaves 1,
            // which also turns on the HUD's last argument.
            NumCus = GameSetting::Cus - GameSetting::_CusFinishOrder - GameSetting::_CusOutOrder;
            if (UIGameplay* hud = UIGameplay::Instance())
                hud->SetTextInfo(std::to_string(NumCus), static_cast<float>(GameSetting::Cus), NumCus == 1);
            auto* doctors = _DoctorController.Get();
            auto* cus = _CusController.Get();
            // A count of 0 is not enough to end the level: doctors and patients still counted by
            // their controllers must be gone too. An absent controller counts as empty.
            if (NumCus == 0 && (!doctors || doctors->CountDoctor() == 0) && (!cus || cus->CountCus() == 0))
                LoadAnimEndGame(false);
            break;
        }
        case 1:
            // Leaving here at 0 keeps a finished clock from starting the end again; a freeze
            // booster holds the clock without ending anything.
            if (_TimePlay <= 0 || GameSetting::isUsingFreeze) break;
            // During a tutorial the clock is still drawn but does not move.
            if (!TutorialRunning()) _TimePlay -= engine::Time::deltaTime();
            ShowClock();
            if (_TimePlay <= 0) LoadAnimEndGame(true);
            break;
        case 5:
            // Smiles count too, against the same goal the end compares with.
            if (ScoreOfGoalType() >= GoalInForce()) LoadAnimEndGame(false);
            break;
        case 6:
            _TimePlay += engine::Time::deltaTime();
            ShowClock();
            // The time stays above the goal once passed, so the flag is what limits this to a
            // single frame. With Goal1 at 30, the first frame at 30 or later sets it.
            if (_TimePlay >= static_cast<float>(GameSetting::Goal1) && !IsAddCoinMinigame1) {
                GameSetting::isAddCoinGemMinigame = 1;
                IsAddCoinMinigame1 = true;
            }
            if (_TimePlay >= static_cast<float>(GameSetting::Goal2) && !IsAddCoinMinigame2) {
                GameSetting::isAddCoinGemMinigame = 2;
                IsAddCoinMinigame2 = true;
            }
            if (_TimePlay >= static_cast<float>(GameSetting::Goal3)) {
                LoadAnimEndGame(true);
                GameSetting::isAddCoinGemMinigame = 3;
            }
            break;
        case 7:
            if (UIGameplay* hud = UIGameplay::Instance()) {
                // Stays 0 when ControlPlus lies outside the goal list, so the HUD then shows a
                // goal of 0.
                int goal = 0;
                Entry(GameSetting::Event_Goal, GameSetting::ControlPlus, goal);
                hud->SetTextInfo(std::to_string(goal), static_cast<float>(GameSetting::_CoinCusFinish),
                                 false);
            }
            break;
        default:
            break;
    }
}

// Each booster counts down while its time is above 0, and is switched off on the following step.
// With 0.01 s left and a 0.02 s frame the time becomes -0.01, and the next call clears the flag
// and then tells the HUD.
void GameController::BoosterTimers() {
    UIGameplay* hud = UIGameplay::Instance();
    const float dt = engine::Time::deltaTime();
    if (GameSetting::isUsingFreeze) {
        if (GameSetting::TimeBoostFreeze > 0) {
            GameSetting::TimeBoostFreeze -= dt;
            const float full = EffectSeconds(kFreezeRow);
            // The image shows the share left: 5 s of a 10 s effect gives 0.5. The test on full
            // avoids a division by 0.
            if (hud && hud->_imgProcessFreeze && full > 0)
                hud->_imgProcessFreeze->SetFillAmount(GameSetting::TimeBoostFreeze / full);
        } else {
            GameSetting::isUsingFreeze = false;
            if (hud) hud->UsingBoostFreeze();
        }
    }
    if (GameSetting::isUsingRobotService) {
        if (GameSetting::TimeBoostRobotService > 0) {
            // Called on each step while the booster lasts, not just at its start; without a HUD
            // the position passed is a default Vec3.
            if (auto* cus = _CusController.Get())
                cus->LoadUseBootRobotService(hud ? hud->RobotServicePosition() : engine::Vec3{});
            GameSetting::TimeBoostRobotService -= dt;
            const float full = EffectSeconds(kRobotServiceRow);
            if (hud && hud->_imgProcessRobotService && full > 0)
                hud->_imgProcessRobotService->SetFillAmount(GameSetting::TimeBoostRobotService / full);
        } else {
            GameSetting::isUsingRobotService = false;
            if (hud) hud->UsingBoostRobotService();
        }
    }
}

// Each call takes one frame's delta off the active boosters, just as Update's own step does.
void GameController::UseBoot() { BoosterTimers(); }

// Leaving the app costs a life in normal and endless levels, and coming back returns it if one was
// really taken. Leaving also opens the pause popup, but only over a running level with no
// tutorial, block or end screen in the way.
void GameController::OnApplicationPause(bool paused) {
    const bool livesLevel = GameUtils::IsLevelNormal() || GameUtils::IsEndLess();
    if (!paused) {
        if (livesLevel && lifeTakenOnLeave_) HeartController::AddHeart(1, true);
        // Cleared on every return, so the same life cannot be given back twice.
        lifeTakenOnLeave_ = false;
        return;
    }
    if (livesLevel) {
        // Only a life really taken is given back: none while unlimited lives run or at 0 lives.
        const bool takes =
            !HeartController::CheckHasTimeInfinity() && HeartController::GetCurrentHeart() >= 1;
        HeartController::MinusHeart(true);
        // The OR keeps an earlier taken life on record if another pause arrives at 0 lives before
        // any return.
        lifeTakenOnLeave_ = lifeTakenOnLeave_ || takes;
    }
    const TutorialManage* tutorial = TutorialManage::Instance();
    const bool blocked = tutorial && tutorial->objBlock && tutorial->objBlock->activeInHierarchy();
    if (IsRunning() && !blocked && !TutorialRunning() && !GameWinController::Instance() &&
        !GameLoseController::Instance()) {
        if (UIController* opener = UIController::Instance()) opener->InitUIGamePause();
        PauseGame();
    }
}

// Applies endless step i. Each list is checked on its own, so a step missing from one list leaves
// that setting as it was and the others still change.
void GameController::ControlPlusVariable(int i) {
    float value = 0;
    auto* cus = _CusController.Get();
    if (cus && Entry(GameSetting::E_TimeInit, i, value)) cus->SetTimeCreateCus(value);
    if (cus && Entry(GameSetting::E_SpeedCus, i, value)) cus->SetSpeedCus(value);
    // The entry is a reduction, not a new wait: a wait of 30 with an entry of 5 is set to 25. The
    // SOS wait drops by the same amount.
    if (cus && Entry(GameSetting::E_TimeWait, i, value))
        cus->SetTimeWait(cus->TimeWait_Cus() - value, cus->TimeWait_CusSos() - value);
    if (Entry(GameSetting::E_TimeInit, i, value)) GameSetting::TimeInit = value;
    if (auto* devices = _DevicesController.Get(); devices && Entry(GameSetting::E_Weather, i, value))
        devices->SetTimeWeatherEndLessMinigame(value);
    // The spawner gets copies: it must not edit the level's own lane lists.
    if (cus) {
        // Lane lists exist for steps 0 to 2; later steps keep the lanes already set.
        switch (i) {
            case 0:
                cus->SetCusWays(GameSetting::E_ListCusWays0, GameSetting::E_ListTimeInitWay0);
                break;
            case 1:
                cus->SetCusWays(GameSetting::E_ListCusWays1, GameSetting::E_ListTimeInitWay1);
                break;
            case 2:
                cus->SetCusWays(GameSetting::E_ListCusWays2, GameSetting::E_ListTimeInitWay2);
                break;
            default:
                break;
        }
    }
    GameSetting::GoalLevel = 0;
}

void GameController::ControlPlusEventMinigameEndless(int i) {
    float value = 0;
    auto* cus = _CusController.Get();
    if (cus && Entry(GameSetting::Event_TimeInit, i, value)) cus->SetTimeCreateCus(value);
    // Unlike ControlPlusVariable, the entry here is the wait itself, and both kinds of patient get
    // the same one.
    if (cus && Entry(GameSetting::Event_TimeWait, i, value)) cus->SetTimeWait(value, value);
    if (Entry(GameSetting::Event_TimeInit, i, value)) GameSetting::TimeInit = value;
}

namespace {
// An actor reference read as the path of the object that carries the actor.
template <class Hooks>
void ActorField(engine::TypeRegistry::Builder<GameController>& type, const char* name,
                LevelActor<Hooks> GameController::*member) {
    // A LevelActor is stored through its hooks type, so it needs its own pair of conversions: one
    // reads the carrying object out, the other finds the object and takes the actor from it.
    type.Custom(
        name, engine::MemberKind::Field,
        [member](const GameController& g) {
            engine::Component* c = (g.*member).component();
            return c && c->gameObject() ? engine::Json(c->gameObject()->name()) : engine::Json(nullptr);
        },
        [member](GameController& g, const engine::Json& j, const engine::FieldContext& ctx) {
            // An explicit null is valid input and empties the reference.
            if (j.is_null()) {
                (g.*member).Set(nullptr);
                return true;
            }
            engine::GameObject* holder = j.is_string() ? ctx.Resolve(j.get<std::string>()) : nullptr;
            Hooks* actor = holder ? holder->GetComponent<Hooks>() : nullptr;
            // Fails for a value that is not a string, a path that does not resolve, or an object
            // without such an actor; the member then keeps its old value.
            if (!actor) return false;
            (g.*member).Set(actor);
            return true;
        });
}

const bool kRegistered = [] {
    auto type = engine::TypeRegistry::Register<GameController>("GameController");
    type.Field("_wordTime", &GameController::_wordTime);
    // _NurseMovement has no entry here because the nurse controller hands the walker over at run
    // time.
    ActorField(type, "_NurseController", &GameController::_NurseController);
    ActorField(type, "_DevicesController", &GameController::_DevicesController);
    ActorField(type, "_DoctorController", &GameController::_DoctorController);
    ActorField(type, "_CusController", &GameController::_CusController);
    return true;
}();
}  // namespace

}  // namespace game
