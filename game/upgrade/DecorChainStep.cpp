// The arrival queue's decoration rows: from level 2 the decoration layer may announce a decoration that
// opens at this level, then offer the next one it can pay for; each hands the queue on when it ends.
#include "game/map/AutoPopupSteps.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr int kFirstLevel = 2;

template <class Hand>
ChainStep DecorRow(ChainStep nextStep, Hand hand) {
    return [nextStep = std::move(nextStep), hand] {
        DecorateController* decor = DecorateController::Instance();
        if (GameData::OnGetLevel() < kFirstLevel || !decor) {
            AutoPopupChain::Run(nextStep);
            return;
        }
        (decor->*hand)(AutoPopupChain::Once(nextStep));
    };
}

}  // namespace

ChainStep AutoPopupSteps::CanAutoCheckShowDeco(ChainStep nextStep) {
    return DecorRow(std::move(nextStep), &DecorateController::ClickChooseDecor);
}

ChainStep AutoPopupSteps::CanAutoCheckShowNewItem(ChainStep nextStep) {
    return DecorRow(std::move(nextStep), &DecorateController::CheckShowNewItem);
}

}  // namespace game
