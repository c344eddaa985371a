#pragma once
// The star bubble of the map: how many stars the current hospital still needs for a star rank and
// what that rank gives. Made by the popup opener under a parent; the instance is set while it is
// enabled. Its hide callback runs one second after it starts (the bubble itself stays) or when it
// goes; closing plays its close clip and destroys it a second later. Game time; main thread only.
#include <functional>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/core/TableSharedRows.h"

namespace game {

class ItemReward;

class InfoStar final : public engine::ComponentOf<InfoStar> {
public:
    const char* TypeName() const override { return "InfoStar"; }
    static InfoStar* Instance() { return instance_.Get(); }

    static constexpr const char* kCloseClip = "anim_info_star_close";
    static constexpr float kHideDelay = 1.f;

    engine::Handle<engine::Text> txtContent1, txtHeader, txtBottom;
    engine::Handle<ItemReward> itemReward;
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::HorizontalLayoutGroup> layout;
    engine::Handle<engine::ClipAnimation> animation;
    int star = 0;
    std::vector<int> lstIdReward, lstReward;

    // Missing stars and rewards of the rank (1 to 3) for the current hospital; the end is not used.
    void SetData(const StarDecor& data, int rank, engine::Vec3 posSpawn, engine::Vec3 posEnd,
                 std::function<void()> onHideCallBack);
    // Plays the close clip and destroys the bubble a second later; `callback` becomes the hide callback.
    void onClose(std::function<void()> callback);
    // Runs and clears the hide callback, then destroys the bubble.
    void Hide();
    // Runs and clears the hide callback; the bubble stays.
    void CallBackHide();
    void AnimShow() {}

    // The row spacing for a number of rewards.
    static float Spacing(int rewards) { return rewards > 3 ? 0.f : rewards == 3 ? -100.f : -200.f; }

protected:
    void OnEnable() override { instance_.Take(this); }
    void OnDisable() override { instance_.Release(this); }
    void Start() override;

private:
    engine::Routine After(float seconds, void (InfoStar::*step)());
    std::function<void()> onHideCallBack_;
    bool destroyed_ = false;
    static inline SceneInstance<InfoStar> instance_;
};

}  // namespace game
