/*
 * Offers the minigame of the current map level and carries out the player's choice. Enabling it
 * picks the picture from GameSetting's pin mode, Start loads the fashions and times the speech
 * bubble, and SetData writes the reward texts when called. Play opens the minigame scene; Skip
 * stores the refusal, updates the map and moves the tutorial on. Play, Skip and the plain close
 * each end in LoadCLoseFashions, so a new way out should call it too.
 */
#include "game/minigames/UIInfoMinigame.h"

#include <any>
#include <string>

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

// Mode 0 is the care scene here, and its level 1 gets a bubble of its own.
bool UIInfoMinigame::CareSceneOne() const { return GameSetting::PinMode == 0 && GameSetting::PinLevel == 1; }

void UIInfoMinigame::OnEnable() {
    PopWindowsBase::OnEnable();
    instance_.Take(this);
    // Cleared for each new offer: UIGameWinPullPin pays a win only while this flag is false, so a
    // value left over from an earlier level would cost the player the reward.
    GameSetting::isCompleted = false;
    if (engine::Image* picture = _imgMini.Get()) {
        if (GameSetting::PinMode != 0) {
            const GameConfigManager* config = GameConfigManager::Instance();
            // Picture 1 belongs to the A/B variant and picture 0 to the default, which is also
            // used without a config. If the list is too short, the template's picture stays.
            const std::size_t i = config && config->tableGameConfig.ControlMiniGame_ABTest != 0 ? 1 : 0;
            if (i < sprMiniPullPin.size()) picture->SetSprite(sprMiniPullPin[i]);
        } else {
            picture->SetSprite(sprMiniASMR);
        }
    }
    if (CareSceneOne()) {
        game::Show(_bb, false);
        game::Show(bbMinigame, true);
    }
    MapButtonController::HideNaviOverMap();
}

void UIInfoMinigame::Start() {
    PopWindowsBase::Start();
    // The fashions get the popup canvas's sorting order, or 0 without a canvas.
    const engine::Canvas* canvas = uiCanvas();
    LoadMcFashions(false, 0, canvas ? canvas->sortingOrder() : 0, "popup");
    game::Show(_bb, false);
    // The first care scene returns before the timer is set, so _bb stays hidden and only
    // bbMinigame shows.
    if (CareSceneOne()) {
        game::Show(bbMinigame, true);
        return;
    }
    Invoke(
        "ShowBubble", [this] { game::Show(_bb, true); }, kBubbleDelay);
}

void UIInfoMinigame::OnDestroy() {
    PopWindowsBase::OnDestroy();
    instance_.Release(this);
}

void UIInfoMinigame::SetData() {
    const auto& amounts = GameSetting::RewardNum;
    if (amounts.empty()) return;  // the template's texts stay
    // One entry is not enough to tell both amounts, so {50} shows 100 and 1. These match the
    // fallbacks UIGameWinPullPin pays; change them together.
    const bool both = amounts.size() >= 2;
    if (engine::Text* coins = txtRewardCoins.Get()) coins->SetText(both ? std::to_string(amounts[0]) : "100");
    if (engine::Text* gems = txtRewardGems.Get()) gems->SetText(both ? std::to_string(amounts[1]) : "1");
}

void UIInfoMinigame::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btnPlay.Get()) b->onClick.Connect([this] { ClickPlay(); });
    if (engine::Button* b = btnSkip.Get()) b->onClick.Connect([this] { ClickSkip(); });
}

void UIInfoMinigame::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (engine::Button* b : {btnPlay.Get(), btnSkip.Get()})
        if (b) b->onClick.Clear();
}

void UIInfoMinigame::Report(const char* event) {
    DataModel* model = DataManager::GetDataModel();
    const int progress = model ? model->currency.TotalLevelMiniGamePullPin() : 1;
    ByteBrewTracking::CustomEventTracking(event, {{"Level", std::to_string(GameSetting::Num_Levels)},
                                                  {"LevelMinigame", std::to_string(progress)}});
}

void UIInfoMinigame::ClickPlay() {
    Sound(&AudioManager::PlaySoundClickPlay);
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingSceneMiniGame([] { TopbarManager::HideTopbarMap(); });
    // A static flag on the map class, so it can be set without a map instance.
    MapController::isPlayMiniGame = true;
    OnHide(true);
    Report("PlayMiniGame");
    LoadCLoseFashions();
}

// Closes first, then records the refusal in two places: a preference for the map level, and
// counters in the saved model for the hospital. Skipping level 7 in hospital 2 sets SkipMiniLevel7
// to 1, raises countSkip2 by one and sets LevelSkip2 to 7.
void UIInfoMinigame::ClickSkip() {
    // Calls the base version on purpose: this class's own override would run LoadCLoseFashions
    // here and again at the end.
    PopWindowsBase::OnClickBtnClose();
    MapButtonController* map = MapButtonController::Instance();
    if (map) map->isPlayMiniGame = false;
    const int level = GameData::OnGetLevel();
    engine::Prefs::SetInt(kSkipMiniLevel + std::to_string(level), 1);
    // Comes after the preference is stored, so the skip mark is already in place when the map
    // redraws.
    if (map) map->SetUISkipMiniGame();
    if (DataModel* model = DataManager::GetDataModel()) {
        const std::string hospital = std::to_string(GameSetting::IDHospital());
        model->common.SetInt(kCountSkip + hospital, model->common.GetInt(kCountSkip + hospital, 0) + 1);
        model->common.SetInt(kLevelSkip + hospital, level);
    }
    if (TutorialManage* tutorial = TutorialManage::Instance())
        tutorial->InitStepTutorial(true, 3, [] {
            // Fetched again because the tutorial object may have changed or gone by the time this
            // callback runs.
            TutorialManage* again = TutorialManage::Instance();
            if (again && engine::Prefs::HasKey(TutorialManage::kSkipMiniLevel1))
                again->InitStepTutorial(true, 1);
        });
    Report("SkipMiniGame");
    LoadCLoseFashions();
}

void UIInfoMinigame::OnClickBtnClose() {
    PopWindowsBase::OnClickBtnClose();
    LoadCLoseFashions();
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using U = UIInfoMinigame;
    engine::TypeRegistry::Register<U>("UIInfoMinigame")
        .Base<PopWindowsBase>()
        .Field("txtRewardGems", &U::txtRewardGems)
        .Field("txtRewardCoins", &U::txtRewardCoins)
        .Field("btnPlay", &U::btnPlay)
        .Field("btnSkip", &U::btnSkip)
        .Field("_bb", &U::_bb)
        .Field("bbMinigame", &U::bbMinigame)
        .Field("_imgMini", &U::_imgMini)
        .Field("sprMiniASMR", &U::sprMiniASMR)
        .Field("sprMiniPullPin", &U::sprMiniPullPin);
    return true;
}();
}  // namespace

}  // namespace game
