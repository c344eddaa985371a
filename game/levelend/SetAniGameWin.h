#pragma once
// Hooks on the win popup's character that its show animation calls at set times: dress the figure in
// the saved outfit, play its win move, show and hide its sparkle. A component on the character's
// object; main thread only.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/profile/fashion/LoadSkinPopup.h"

namespace game {

class SetAniGameWin final : public engine::ComponentOf<SetAniGameWin> {
public:
    const char* TypeName() const override { return "SetAniGameWin"; }

    engine::Handle<LoadSkinPopup> _loadSkinPopup;
    engine::Handle<engine::SkeletonGraphic> AnimMc;
    std::string Full;  // the win move's animation
    engine::Handle<engine::GameObject> eff;

    void LoadMC();
    void StartMCAc();
    void StartEff();
    void StartMcOut();
    void StartMcLoop() {}
};

// A component of the patient cells that carries nothing: the cells' layout finds them by it.
class ItemPatient final : public engine::ComponentOf<ItemPatient> {
public:
    const char* TypeName() const override { return "ItemPatient"; }
};

}  // namespace game
