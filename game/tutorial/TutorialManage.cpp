/*
 * Finds the pending tutorial for a request and walks through its steps. Both Init methods go
 * through Select to Begin, which copies the steps and starts the first; NextStep moves the index
 * until OnFinish saves the tutorial as done, then starts a follow-up or runs the asker's callback.
 * Stopping also runs the callback but saves nothing, while skipping goes through OnFinish.
 * ListTutorial is static and so shared by all managers, whereas the index, key and callback belong
 * to one manager.
 */
#include "game/tutorial/TutorialManage.h"

#include <any>
#include <utility>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameRewardItem.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/TopbarManager.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/popups/UIController.h"
#include "game/popups/UIRewardBox.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/MyFirebase.h"
#include "game/startup/DataLoginUtils.h"
#include "game/tutorial/TutorialConversation.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/GameData.h"

namespace game {

// Without a data manager a tutorial counts as not done; any state other than 0 counts as done.
bool TutorialManage::HasTutorial(const std::string& key) {
    DataManager* manager = DataManager::GetInstance();
    return manager && manager->GetTutorial(key) != 0;
}

void TutorialManage::SetTutorial(const std::string& key, int state) {
    if (DataManager* manager = DataManager::GetInstance()) manager->SetTutorial(key, state);
}

void TutorialManage::Awake() {
    // The latest manager serves; one that dies clears only its own claim.
    instance_.Take(this);
    if (engine::Button* skip = btnSkip.Get()) skip->onClick.Connect([this] { SkipTutorial(); });
    if (engine::GameObject* block = objBlock.Get())
        if (auto* button = block->GetComponent<engine::Button>())
            button->onClick.Connect([this] { OnClick(); });
    HideAll();
}

void TutorialManage::OnDestroy() { instance_.Release(this); }

// The pointer leads into ListTutorial, so it must not be kept across a Begin, which replaces that
// list.
const ItemStepTutorial* TutorialManage::CurrentStep() const {
    if (idStep < 0 || idStep >= static_cast<int>(ListTutorial.size())) return nullptr;
    return &ListTutorial[static_cast<std::size_t>(idStep)];
}

// The first fitting record in list order wins, even if a later one is closer to the current level.
// At level 5, atOrBelow accepts levels up to 5, otherwise only 5 itself. The result points into
// the given list, and Begin copies from it before the steps run.
template <class Record>
TutorialManage::Selection TutorialManage::Select(const std::vector<Record>& list, int typeShow,
                                                 bool atOrBelow, bool mapRules) {
    const int level = GameData::OnGetLevel();
    for (const Record& record : list) {
        const bool levelFits = atOrBelow ? record.Level <= level : record.Level == level;
        if (!levelFits || record.TypeShow != typeShow || HasTutorial(record.KeySaveTut)) continue;
        if (mapRules) {
            // Cleared as soon as a pending record fits, even if the check below then passes over
            // that record.
            GameSetting::canAutoShowBigSale = false;
            // The first minigame's tutorial waits until the player skipped that minigame.
            if (record.KeySaveTut == kTutorialsMap11 && !engine::Prefs::HasKey(kSkipMiniLevel1)) continue;
        }
        return {&record.KeySaveTut, &record.ListTutorial};
    }
    return {};
}

void TutorialManage::InitStepTutorial(bool isMap, int typeShow, std::function<void()> FinshCallBack) {
    // Logged before the search, so requests that find nothing are recorded too.
    requests.push_back({isMap, typeShow});
    const Selection found =
        isMap ? Select(TutorialMap, typeShow, false, true) : Select(TutorialGamePlay, typeShow, false, false);
    Begin(found, isMap, typeShow, std::move(FinshCallBack), true);
}

// Searches without the map rules, so it neither clears the big sale flag nor holds back the
// TutorialsMap11 record.
void TutorialManage::InitStepTutorialMap(bool isMap, int typeShow, std::function<void()> FinshCallBack) {
    requests.push_back({isMap, typeShow});
    const Selection found =
        isMap ? Select(TutorialMap, typeShow, true, false) : Select(TutorialGamePlay, typeShow, true, false);
    Begin(found, isMap, typeShow, std::move(FinshCallBack), false);
}

// exact tells the two Init methods apart: an exact start records which list was used and hides the
// play hand, while the other one zooms the camera when on the map.
void TutorialManage::Begin(Selection found, bool isMap, int typeShow, std::function<void()> callBack,
                           bool exact) {
    if (!found.steps || found.steps->empty()) {
        // Nothing to show: the asker goes on at once. A tutorial already running is left as it is.
        if (!hasTutorial) {
            FinishAction = nullptr;
            ListTutorial.clear();
            isTutorial = false;
        }
        if (callBack) callBack();
        return;
    }
    FinishAction = std::move(callBack);
    // Steps and key are copied, so the running tutorial no longer depends on the record it came
    // from.
    ListTutorial = *found.steps;
    KeySaveTut = *found.key;
    _typeShow = typeShow;
    isTutorial = false;
    hasTutorial = true;
    if (exact) isTutorialsMap = isMap;
    idStep = 0;
    // Ends the step routine of a tutorial being replaced, so that two never drive the same index.
    StopAllRoutines();
    StartStep();
    Track(0);
    if (exact) {
        EventDispatcher::Instance().Dispatch(EventName::HideHandPlay, std::any{});
    } else if (GameUtils::InSceneMap()) {
        if (CameraController* camera = CameraController::Instance()) camera->ZoomCamTutorials();
    }
}

void TutorialManage::Track(int stepIndex) {
    // An index past the end is ignored, which lets NextStep report before it checks for the end.
    // The reported step is the record's ID, not its position.
    if (stepIndex < 0 || stepIndex >= static_cast<int>(ListTutorial.size())) return;
    const int id = ListTutorial[static_cast<std::size_t>(stepIndex)].ID;
    MyFirebase::TrackEvent("tutorial", {{"level", std::to_string(GameData::OnGetLevel())},
                                        {"hospital", std::to_string(GameSetting::IDHospital())},
                                        {"user_id", std::to_string(DataLoginUtils::SyncUserId())},
                                        {"step", std::to_string(id)},
                                        {"tutorial_name", KeySaveTut},
                                        {"tutorial_type", "0"}});
}

void TutorialManage::ShowBlock(bool shown) { Show(objBlock, shown); }

void TutorialManage::ShowSkip(bool shown) { Show(btnSkip, shown); }

void TutorialManage::HideAll() {
    ShowSkip(false);
    ShowBlock(false);
    Show(tutorialTarget, false);
    Show(tutorialConversation, false);
    if (TutorialTarget* target = tutorialTarget.Get()) target->OnClear();
    stepShown_ = false;
}

void TutorialManage::OnClick() {
    // Done before the action, and also when there is none, so the tapped cover does not stay
    // selected.
    ReleaseSelection(gameObject());
    if (action) {
        // The action may replace itself (a next step binds its own): run a copy.
        const std::function<void()> run = action;
        run();
    }
}

// Walks up from the selected object and clears the selection only if root is that object or one of
// its parents; a selection elsewhere is kept.
void TutorialManage::ReleaseSelection(const engine::GameObject* root) {
    // A tapped cover or tap area stays the selected object once hidden, and a selected object keeps the
    // level's taps off patients and devices.
    for (engine::GameObject* o = engine::EventSystem::currentSelectedGameObject(); o; o = o->parent())
        if (o == root) {
            engine::EventSystem::SetSelectedGameObject(nullptr);
            return;
        }
}

// With three steps, leaving index 2 makes it 3: Track ignores that, and OnFinish reports the last
// step instead.
void TutorialManage::NextStep() {
    ++idStep;
    Track(idStep);
    if (idStep >= static_cast<int>(ListTutorial.size())) {
        OnFinish();
        return;
    }
    StopAllRoutines();
    StartStep();
}

void TutorialManage::OnFinish() {
    HideAll();
    // The routines are not stopped here, so the changed counter is what tells a suspended one that
    // its run is over.
    ++run_;
    isOrder = false;
    EventDispatcher::Instance().Dispatch(EventName::ShowHandPlay, std::any{});
    // Saved before the search below, which skips finished keys and so does not choose this
    // tutorial again.
    SetTutorial(KeySaveTut, 1);
    if (!ListTutorial.empty()) Track(static_cast<int>(ListTutorial.size()) - 1);
    action = nullptr;
    if (_typeShow == 1) {
        // The next pending show-type-1 tutorial of this level follows and takes over the held callback;
        // with none, the callback runs below.
        const bool isMap = GameUtils::InSceneMap();
        const Selection next =
            isMap ? Select(TutorialMap, 1, false, true) : Select(TutorialGamePlay, 1, false, false);
        // HaveTutorials is not reset on this path, so the weather machine keeps waiting from one
        // tutorial to the next.
        if (next.steps && !next.steps->empty()) {
            requests.push_back({isMap, 1});
            hasTutorial = false;
            Begin(next, isMap, 1, std::exchange(FinishAction, nullptr), true);
            return;
        }
    }
    HaveTutorials = false;
    isTutorial = false;
    isMoveNurse = false;
    hasTutorial = false;
    // The member is emptied before the call, so a callback that starts another tutorial can store
    // its own there without losing it afterwards.
    if (FinishAction) std::exchange(FinishAction, nullptr)();
}

// Unlike OnFinish this does not save the key, so the tutorial stays pending and can be chosen
// again. The asker's callback still runs, so whatever waits for it goes on.
void TutorialManage::StopOnTutorials() {
    StopAllRoutines();
    ++run_;
    HideAll();
    action = nullptr;
    isOrder = isTutorial = isMoveNurse = hasTutorial = false;
    // Left set, the weather machine would stay paused after a stopped tutorial.
    HaveTutorials = false;
    if (FinishAction) std::exchange(FinishAction, nullptr)();
}

void TutorialManage::Abandon(const std::string& what) {
    engine::Log::Warning("Tutorial", KeySaveTut + " step " + std::to_string(idStep) + ": " + what +
                                         " is absent; the tutorial stops");
    StopOnTutorials();
}

void TutorialManage::SkipTutorial() {
    // Copied first because OnFinish may start a follow-up, which sets the index to 0 and replaces
    // the key; the record below should name the skipped tutorial.
    const int step = idStep;
    const std::string key = KeySaveTut;
    OnFinish();
    StopAllRoutines();
    if (GameUtils::InSceneMap()) {
        EventDispatcher::Instance().Dispatch(EventName::ShowNavi, std::any{});
        // Checked after OnFinish, so it also holds when the tutorial just skipped is
        // TutorialsMap12 itself.
        if (GameData::OnGetLevel() == 2 && HasTutorial(kTutorialsMap12)) InitRewardBox();
    }
    // A skipped step may have left the nurse marked busy; clearing the mark lets her work again in
    // the level.
    if (GameUtils::InSceneGameplay())
        if (NurseController* nurses = NurseController::Instance())
            if (NurseMovement* nurse = nurses->nurseMovement.Get()) nurse->isNurseBusy = false;
    AnalyticsRecorder::Record({"TrackCustomEvent",
                               {"SkipTutorial", "Level=" + std::to_string(GameData::OnGetLevel()),
                                "Hospital=" + std::to_string(GameSetting::IDHospital()),
                                "UserID=" + std::to_string(DataLoginUtils::SyncUserId()),
                                "CurrentStep=" + std::to_string(step), "TutorialName=" + key}});
}

void TutorialManage::InitRewardBox() {
    const GameConfigManager* config = GameConfigManager::Instance();
    UIController* opener = UIController::Instance();
    if (!config || !opener) return;
    const TableGameConfig& table = config->tableGameConfig;
    std::vector<GameRewardItem> rewards;
    // Takes at most two rewards and stops at the shorter list: three ids with one amount give one
    // reward.
    for (std::size_t i = 0;
         i < 2 && i < table.rewardsTutorialID.size() && i < table.rewardsTutorialReward.size(); ++i)
        rewards.push_back(
            GameRewardItem::CreateNew(table.rewardsTutorialID[i], table.rewardsTutorialReward[i], -1));
    opener->InitRewardBox(
        [rewards](PopWindowsBase* popup) {
            GameUtils::SaveListGameRewardItem(rewards, "RewardBox", TYPE_ECONOMY::EARN,
                                              "Buy_RewardBoxtutorial", false);
            // The rewards are already saved here; a popup of another type only means that they are
            // not displayed.
            if (auto* box = dynamic_cast<UIRewardBox*>(popup))
                box->SetReward(rewards, false, true, kRewardBoxTitle);
        },
        [] { TopbarManager::UpdateTopBarState(); });
}

namespace {
// Runs as the constant is initialised. Callbacks such as action and FinishAction are not
// registered, as they are set in code.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<TutorialManage>("TutorialManage")
        .Field("tutorialTarget", &TutorialManage::tutorialTarget)
        .Field("tutorialConversation", &TutorialManage::tutorialConversation)
        .Field("objBlock", &TutorialManage::objBlock)
        .Field("btnSkip", &TutorialManage::btnSkip)
        .Field("objCanvas", &TutorialManage::objCanvas)
        .Field("hasTutorial", &TutorialManage::hasTutorial)
        .Field("isTutorial", &TutorialManage::isTutorial)
        .Field("idStep", &TutorialManage::idStep)
        .Field("KeySaveTut", &TutorialManage::KeySaveTut);
    return true;
}();
}  // namespace

}  // namespace game
