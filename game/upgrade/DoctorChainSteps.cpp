// The arrival queue's doctor chooser: one choice per arrival, and in hospital 4 a first-doctor choice
// then, once that chooser has closed, a second-doctor choice over the whole doctor table.
#include "engine/core/Routine.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/map/AutoPopupSteps.h"
#include "game/popups/UIController.h"
#include "game/upgrade/ChooseDoctorRule.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UIChooseDoctor.h"

namespace game {
namespace {

// Opens the chooser for `choice` with the next step as its hide callback; runs the next step when
// there is nothing to choose.
void OpenChooser(const std::optional<DoctorChoice>& choice, const ChainStep& nextStep) {
    UIController* opener = UIController::Instance();
    if (!choice || !opener) {
        AutoPopupChain::Run(nextStep);
        return;
    }
    ClickSound();
    const DoctorChoice chosen = *choice;
    opener->InitUIChooseDoctor(
        [chosen](PopWindowsBase* popup) {
            if (auto* chooser = dynamic_cast<UIChooseDoctor*>(popup)) {
                chooser->Id_Sick = chosen.Id_Sick;
                chooser->LvUnlock = chosen.LvUnlock;
            }
        },
        {}, nullptr, AutoPopupChain::Once(nextStep));
}

engine::Routine SecondDoctorHos4(ChainStep nextStep) {
    co_await engine::WaitUntil([] { return UIChooseDoctor::Instance() == nullptr; });
    OpenChooser(ChooseDoctorRule::ChoiceHos4Second(GameData::OnGetLevel()), nextStep);
}

}  // namespace

ChainStep AutoPopupSteps::CheckShowChooseDoctor(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        OpenChooser(ChooseDoctorRule::Choice(GameData::OnGetLevel()), nextStep);
    };
}

ChainStep AutoPopupSteps::CheckShowChooseDoctor1Hos4(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        OpenChooser(ChooseDoctorRule::ChoiceHos4First(GameData::OnGetLevel()), nextStep);
    };
}

ChainStep AutoPopupSteps::CheckShowChooseDoctor2Hos4(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        if (!UIChooseDoctor::Instance()) {
            OpenChooser(ChooseDoctorRule::ChoiceHos4Second(GameData::OnGetLevel()), nextStep);
            return;
        }
        AutoPopupChain::StartOnMap(SecondDoctorHos4(nextStep), nextStep);
    };
}

}  // namespace game
