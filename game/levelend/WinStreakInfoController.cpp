/*
 * Shows the streak rules with three consecutive numbers taken from the current streak. Awake
 * claims the single instance and fits the panel to the screen, then Start writes the labels once,
 * so a streak that changes while the popup is open is not followed.
 */
#include "game/levelend/WinStreakInfoController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"

namespace game {

void WinStreakInfoController::Awake() {
    PopWindowsBase::Awake();
    // An instance that fails the claim stops here and leaves its panel alone.
    if (!instance_.ClaimOrDestroy(this)) return;
    // Multiplies the scale the panel already has, so a second run would shrink it again, from 0.85
    // to about 0.72.
    if (engine::GameObject* p = panel.Get(); p && GameUtils::IsScreenIpad())
        p->transform().SetLocalScale(p->transform().localScale() * 0.85f);
}

void WinStreakInfoController::Start() {
    PopWindowsBase::Start();
    DataModel* model = DataManager::GetDataModel();
    if (!model || !GameSetting::CanShowButtonWinStreak()) return;
    const int s = model->currency.WinStreak();
    // A streak of 5 gives 4, 5, 6 with the current one in the middle; 0 and 1 both give 0, 1, 2.
    const int first = s >= 2 ? s - 1 : 0;
    engine::Text* texts[3] = {txtWinStreakOLD.Get(), txtWinStreak.Get(), txtWinStreakNew.Get()};
    for (int i = 0; i < 3; ++i)
        if (texts[i]) texts[i]->SetText(std::to_string(first + i));
}

void WinStreakInfoController::OnDestroy() { PopWindowsBase::OnDestroy(); }

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<WinStreakInfoController>("WinStreakInfoController")
        .Base<PopWindowsBase>()
        .Field("panel", &WinStreakInfoController::panel)
        .Field("txtWinStreakOLD", &WinStreakInfoController::txtWinStreakOLD)
        .Field("txtWinStreak", &WinStreakInfoController::txtWinStreak)
        .Field("txtWinStreakNew", &WinStreakInfoController::txtWinStreakNew);
    return true;
}();
}  // namespace

}  // namespace game
