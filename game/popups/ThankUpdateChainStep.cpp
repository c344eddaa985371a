// The arrival queue's thank-you for updating: once, when the running version is the newest one the
// version file names and the last version that ran was another.
#include "engine/io/Device.h"
#include "game/core/GameSetting.h"
#include "game/data/DataUtils.h"
#include "game/map/AutoPopupSteps.h"
#include "game/popups/UIController.h"

namespace game {

ChainStep AutoPopupSteps::CanAutoPopThankUpdate(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        [] {
            const std::string running = engine::Device::AppVersion();
            return running == GameSetting::strVersion &&
                   running != DataUtils::GetString("CurrentVersion", "");
        },
        [](UIController& opener, ChainStep next) {
            // The version counts as thanked for at Claim only, so a player who leaves first sees it again.
            DataUtils::SetString("OldVersion", DataUtils::GetString("CurrentVersion", ""));
            opener.InitThankUpdate(std::move(next));
        },
        std::move(nextStep));
}

}  // namespace game
