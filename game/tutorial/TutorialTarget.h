#pragma once
// The focus overlay of a tutorial step: darkens the screen except for one or two holes around what the
// step is about, puts a marker on each target (found by its position code, TutorialPositions), lays a
// tap area over each target that runs the step's action, and can follow a moving target every frame
// (the shape follows one end of frame behind the markers). Owned by the tutorial manager's screen;
// cleared between steps. Game time, main thread.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "game/tutorial/DataTutorialGamePlay.h"

namespace game {

enum class TypeTutorials : int {
    None = 0,
    Circle = 1,
    Square = 2,
    TwoCircle = 3,
    TwoSquare = 4,
    CirleChalk = 5,
    RoundedRect = 6
};

class TutorialTarget final : public engine::ComponentOf<TutorialTarget> {
public:
    const char* TypeName() const override { return "TutorialTarget"; }

    // Marker templates by Target.idTarget: 0 and 1 circles, 4 and 6 squares, 7 the chalk circle.
    std::vector<engine::Handle<engine::GameObject>> lstTarget;
    std::function<void()> interaction;
    // The darkening cover (its image carries the material that cuts the holes).
    engine::Handle<engine::GameObject> objBlur;
    // Tap areas laid over the targets, in target order.
    std::vector<engine::Handle<engine::GameObject>> onClick;
    TypeTutorials type = TypeTutorials::None;
    std::shared_ptr<engine::Material> _material;
    std::array<float, 2> offsetX{}, offsetY{}, currentX{}, currentY{};
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::Image> _coverImage;
    engine::Shader shaderNone{"UI/Tutorial_None"}, shaderCircle{"UI/Tutorial_Circle"},
        shaderTwoCircle{"UI/Tutorial_TwoCircle"}, shaderSquare{"UI/Tutorial_Square"},
        shaderTwoSquare{"UI/Tutorial_TwoSquare"}, shaderCirleChalk{"UI/Tutorial_CirleChalk"},
        roundedRect{"UI/Tutorial_RoundedRect"};
    bool isRealtimeTarget = false;
    std::optional<Target> _realtimeTarget;
    int typeTarget = 0;

    void OnSetTarget(const ItemStepTutorial* step);
    void SetPosTarget(const Target& target, engine::Vec3 pos, engine::Vec2 scale, int slot = 0);
    // The object a position code names, the overlay's own object when there is none.
    engine::GameObject* GetPos(int num);
    void SetFocusTarget(TypeTutorials shape);
    void SetFocusTarget(int shape) { SetFocusTarget(static_cast<TypeTutorials>(shape)); }
    void SetDeauft() { SetFocusTarget(TypeTutorials::None); }
    void FocusOn(const engine::GameObject* rect, int index);
    void OnFocusRect(int index);
    void OnTutorial(std::function<void()> action);
    void OnClick();
    void OnClear();
    // A step without a followed target ends following.
    void StopFollowing();
    // The object being followed (absent once it is gone, which stops following).
    engine::GameObject* Followed() const { return followed_.Get(); }

    // The object a reference field of the live screen of that registered type names, or null.
    static engine::GameObject* ScreenObject(std::string_view typeName, std::string_view field);
    // Where the target's object stands on the screen, adjusted by its code in world units.
    static engine::Vec3 WorldAdjusted(int code, int idTarget, engine::Vec3 world);
    // Canvas-unit adjustments by template index and code; false when the rest is skipped.
    static engine::Vec2 LocalAdjusted(int code, const Target& target, engine::Vec2 local);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Routine Delay(int num);
    engine::Vec2 ToLocal(const engine::GameObject* object, engine::Vec3 world) const;
    engine::Material* Cover();
    engine::Handle<engine::GameObject> followed_;
};

}  // namespace game
