#pragma once
// The actor set of one folder of pull-pin levels: the nurse, the lying patient and the assistant, the
// order bubble with the ordered item, the item the nurse carries, the background and the three points
// of the carried item's path. The animation names are data of the scene. A component of the scene
// "MiniGame"; the live one is Instance() and a second destroys its own object.
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/SceneInstance.h"

namespace game {

class PullPinMode final : public engine::ComponentOf<PullPinMode> {
public:
    const char* TypeName() const override { return "PullPinMode"; }
    static PullPinMode* Instance() { return instance_.Get(); }

    engine::Handle<engine::ClipAnimation> _animation;
    engine::Handle<engine::SkeletonAnimation> anminNurse;
    std::string _NOhNo, _NWalkLeft, _NWalkRight, _NWalkUp, _Nidle, _Nwin1, _Nwin2, _Nwin3, _Ntrash2, _Nhi;
    engine::Handle<engine::SkeletonAnimation> anminCus;
    std::string _CusHi, _CusWin, _CusLayWaiting, _Order2;
    engine::Handle<engine::SkeletonAnimation> anminPhuTa;
    std::string _PTturn, _PTwalkLeft, _PTidle, _PTwalkUp;
    engine::Handle<engine::SpriteRenderer> SpritemCus, SpritemNurse;
    engine::Handle<engine::ClipAnimation> objCusOrder;
    engine::Handle<engine::ClipAnimation> _bg;
    std::vector<engine::Handle<engine::GameObject>> lstPoint;

protected:
    void OnEnable() override { instance_.ClaimOrDestroy(this); }

private:
    static inline SceneInstance<PullPinMode> instance_;
};

}  // namespace game
