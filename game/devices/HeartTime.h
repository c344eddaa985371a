#pragma once
// The progress bar of a device or bed: the owner writes `_fillAmount` and the bar's fill together; the
// optional grey bar serves countdowns. Lives on the device's object; no clock of its own.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

class HeartTime final : public engine::ComponentOf<HeartTime> {
public:
    const char* TypeName() const override { return "HeartTime"; }

    engine::Handle<engine::Image> TimeBar;
    engine::Handle<engine::Image> TimebarGray;
    float _fillAmount = 0;

    // Writes the fill to both the field and the bar.
    void SetFill(float value);

protected:
    void Start() override;
};

}  // namespace game
