#pragma once
// The new-decoration teaser ("Moulds/NewItemDecor"): a decoration that opens at the player's level flies
// its icon to the map's device button, shakes, and shrinks into the button before the next step runs.
// Built under the UI canvas by the popup opener; destroys itself after its last tween (game time).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/TableSharedRows.h"

namespace game {

class NewItem final : public engine::ComponentOf<NewItem> {
public:
    const char* TypeName() const override { return "NewItem"; }

    engine::Handle<engine::Image> imgIcon;
    std::function<void()> nextStep;
    // Seconds of the shake clip, which the teaser waits out.
    float timeAnim = 1.f;

    void ShowInfo(const ItemDecorCfg& itemDecor, std::function<void()> nextStep);

private:
    engine::Vec3 DevicePosition() const;
    void PlayClip(const char* name);
    engine::Routine Shake();
    void IntoButton();
    void Finish();
};

}  // namespace game
