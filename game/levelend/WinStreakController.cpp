/*
 * Fills the streak popup from the stored streak each time it is enabled. One number, the steps
 * reached from 0 to 3, picks the step sprites, the marks, the label styles and the character's
 * clip, so they agree with each other. The labels follow the streak itself and slide along once it
 * passes 3. The buttons are wired and cleared through the base class's hooks.
 */
#include "game/levelend/WinStreakController.h"

#include <array>

#include "engine/anim/ClipAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"

namespace game {

namespace {

// A label without a TextStyle component keeps the look it has.
void Style(engine::Text* text, const std::string& style) {
    if (!text) return;
    if (auto* look = text->gameObject()->GetComponent<TextStyle>()) look->ChangeStyleText(style);
}

}  // namespace

void WinStreakController::OnEnable() {
    // The event is sent only while the map's HUD is showing; opened elsewhere, the popup leaves
    // the navigation alone.
    if (MapButtonController* hud = MapButtonController::Instance();
        hud && hud->gameObject()->activeInHierarchy())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    // Filled before the base class's enabling runs, so that step already finds the current streak
    // on display.
    LoadData();
    PopWindowsBase::OnEnable();
}

void WinStreakController::LoadData() {
    DataModel* model = DataManager::GetDataModel();
    // With no data or the feature hidden, the popup keeps the texts and sprites it was built with.
    if (!model || !GameSetting::CanShowButtonWinStreak()) return;
    GameSetting::SetTextRewardWinStreakReward(txtStreakreward.Get());
    // The marks are cleared first because the popup can be enabled again after the streak has
    // fallen; otherwise an old mark would stay on.
    for (const auto& step : _anirank)
        if (engine::GameObject* o = step.Get()) o->SetActive(false);
    const int s = model->currency.WinStreak();
    const int lit = s < 3 ? s : 3;  // steps reached, 0..3
    const std::array<engine::Image*, 3> ranks{imgrank1.Get(), imgrank2.Get(), imgrank3.Get()};
    for (int i = 0; i < 3; ++i) {
        const size_t sprite = i < lit ? 1 : 0;
        // A sprite list shorter than two leaves the image as it is instead of reading past the
        // end.
        if (ranks[i] && sprite < _sprrank.size()) {
            ranks[i]->SetSprite(_sprrank[sprite]);
            // The two sprites may differ in size, so the image is fitted again after the swap.
            ranks[i]->SetNativeSize();
        }
        if (i < lit && static_cast<size_t>(i) < _anirank.size())
            if (engine::GameObject* o = _anirank[i].Get()) o->SetActive(true);
    }
    // A streak of 7 shows 5, 6, 7, all lit; a streak of 1 shows 1, 2, 3 with the first lit.
    const std::array<int, 3> labels = s >= 3 ? std::array{s - 2, s - 1, s} : std::array{1, 2, 3};
    const std::array<engine::Text*, 3> texts{txtWinStreakOLD.Get(), txtWinStreak.Get(),
                                             txtWinStreakNew.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!texts[i]) continue;
        texts[i]->SetText(std::to_string(labels[i]));
        Style(texts[i], i < lit ? StyleTextFull : StyleTextUnfull);
    }
    // The clip's name ends in the steps reached: a streak of 2 plays anicharacter2, a streak of 7
    // anicharacter3.
    if (engine::GameObject* figure = character.Get())
        if (auto* clips = figure->GetComponent<engine::ClipAnimation>())
            clips->Play("anicharacter" + std::to_string(lit));
}

// Play goes where the map's Play goes; closing hands the arrival's queue on to its next row.
void WinStreakController::OnClickBtnPlay() {
    // Held as a handle and looked up again after the hide, since closing runs other code that may
    // take the HUD away.
    engine::Handle<MapButtonController> hud(MapButtonController::Instance());
    OnHide(true);
    if (MapButtonController* map = hud.Get()) map->ClickBtnPlay();
}

void WinStreakController::OnClickBtnInfo() {
    ClickSound();
    if (UIController* opener = UIController::Instance()) opener->InitUIWinStreakInfo();
}

void WinStreakController::InitButtonEvents() {
    // The base class connects its own buttons first; the handlers added here capture this, so
    // RemoveButtonEvents has to drop them.
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btnplay.Get()) b->onClick.Connect([this] { OnClickBtnPlay(); });
    if (engine::Button* b = btnInfo.Get()) b->onClick.Connect([this] { OnClickBtnInfo(); });
}

void WinStreakController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Clear drops every listener on the button, not just the one connected above.
    if (engine::Button* b = btnplay.Get()) b->onClick.Clear();
    if (engine::Button* b = btnInfo.Get()) b->onClick.Clear();
}

namespace {
// Runs during static initialisation, before any code asks the registry for this type; the strings
// are the keys the fields are found by.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<WinStreakController>("WinStreakController")
        .Base<PopWindowsBase>()
        .Field("txtStreakreward", &WinStreakController::txtStreakreward)
        .Field("txtWinStreakOLD", &WinStreakController::txtWinStreakOLD)
        .Field("txtWinStreak", &WinStreakController::txtWinStreak)
        .Field("txtWinStreakNew", &WinStreakController::txtWinStreakNew)
        .Field("imgrank1", &WinStreakController::imgrank1)
        .Field("imgrank2", &WinStreakController::imgrank2)
        .Field("imgrank3", &WinStreakController::imgrank3)
        .Field("_sprrank", &WinStreakController::_sprrank)
        .Field("_anirank", &WinStreakController::_anirank)
        .Field("character", &WinStreakController::character)
        .Field("btnplay", &WinStreakController::btnplay)
        .Field("btnInfo", &WinStreakController::btnInfo)
        .Field("StyleTextFull", &WinStreakController::StyleTextFull)
        .Field("StyleTextUnfull", &WinStreakController::StyleTextUnfull);
    return true;
}();
}  // namespace

}  // namespace game
