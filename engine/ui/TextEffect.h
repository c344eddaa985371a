#pragma once
// Shadow and outline of the graphic on the same object: the graphic is drawn again, in the effect
// colour, offset by the effect distance (an outline four times, at +-x and +-y), underneath it.
// Turned on and off by enabling the component.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TextEffect : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    // Offsets at which the graphic is redrawn.
    virtual int copyCount() const = 0;
    virtual Vec2 copyOffset(int index) const = 0;

protected:
    TextEffect() = default;
    TextEffect(const TextEffect&) = default;
};

class Shadow final : public ComponentOf<Shadow, TextEffect> {
public:
    const char* TypeName() const override { return "Shadow"; }
    int copyCount() const override { return 1; }
    Vec2 copyOffset(int) const override { return effectDistance; }
};

class Outline final : public ComponentOf<Outline, TextEffect> {
public:
    const char* TypeName() const override { return "Outline"; }
    int copyCount() const override { return 4; }
    Vec2 copyOffset(int index) const override;
};

}  // namespace engine
