#pragma once
// Least form of the rescue offer popup: its presence and the rescue kind it was given.
#include "game/level/GameController.h"
#include "game/popups/LeastPopup.h"

namespace game {

class NeedMoreController final : public LeastPopupOf<NeedMoreController> {
public:
    const char* TypeName() const override { return "NeedMoreController"; }
    void SetData(DGU_TYPE type) { typeNeedMore = type; }
    DGU_TYPE typeNeedMore = DGU_TYPE::PATIENCE;
};

}  // namespace game
