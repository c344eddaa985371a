#pragma once
// Shadow and outline of the graphic on the same object: the graphic is drawn again, in the effect
// colour, offset by the effect distance (an outline four times, at +-x and +-y), underneath it.
// Turned on and off by enabling the component.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Differs.h"

namespace engine {

class TextEffect : public Component {
public:
    // Behind setters so that a change moves the object's change mark, which the UI's drawing watches.
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c) { Change(effectColor_, c); }
    Vec2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 d) { Change(effectDistance_, d); }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use) { Change(useGraphicAlpha_, use); }

    // Offsets at which the graphic is redrawn.
    virtual int copyCount() const = 0;
    virtual Vec2 copyOffset(int index) const = 0;

protected:
    TextEffect() = default;
    TextEffect(const TextEffect&) = default;

private:
    template <class V>
    void Change(V& field, V value) {
        if (!Differs(field, value)) return;
        field = value;
        TouchMark();
    }
    Color effectColor_{0, 0, 0, 0.5f};
    Vec2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

class Shadow final : public ComponentOf<Shadow, TextEffect> {
public:
    const char* TypeName() const override { return "Shadow"; }
    int copyCount() const override { return 1; }
    Vec2 copyOffset(int) const override { return effectDistance(); }
};

class Outline final : public ComponentOf<Outline, TextEffect> {
public:
    const char* TypeName() const override { return "Outline"; }
    int copyCount() const override { return 4; }
    Vec2 copyOffset(int index) const override;
};

}  // namespace engine
