#pragma once
// A one- or two-hole mask placed by a screen template on its own image: it cuts a hole around each of
// its focus images, sized to them. Nothing creates it in code; it works where a template carries it.
// Main thread, set once when it becomes active.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace game {

enum class TYPE_TUTORIAL : int { ONE_RECT = 0, TWO_RECT = 1 };

class UITutorialPlus final : public engine::ComponentOf<UITutorialPlus> {
public:
    const char* TypeName() const override { return "UITutorialPlus"; }

    std::shared_ptr<engine::Material> _material;
    float diameter = 0, diameter1 = 0;
    TYPE_TUTORIAL tYPE = TYPE_TUTORIAL::ONE_RECT;
    float tile = 0, tile1 = 0;
    engine::Handle<engine::Canvas> _focusCanvas;
    engine::Handle<engine::Image> imgFocus, imgFocus1;

protected:
    void OnEnable() override;

private:
    // Hole `index` from the image: its centre on the canvas and 0.9 of its half width and height.
    void Hole(const engine::Image* image, int index, float& diameterOut, float& tileOut);
};

}  // namespace game
