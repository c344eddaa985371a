/*
 * Cuts one or two see-through holes in a mask image by giving it a new material and writing each
 * hole's centre and size into the shader. All the work happens in OnEnable, which picks the shader
 * from tYPE and then calls Hole once per focus image. Hole measures the image in the local space
 * of the canvas held in _focusCanvas, so the canvas has to be looked up first. Nothing is measured
 * again afterwards, so a focus image that moves later leaves its hole behind until the next
 * enable.
 */
#include "game/tutorial/UITutorialPlus.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UITutorialPlus::OnEnable() {
    engine::Image* own = gameObject()->GetComponent<engine::Image>();
    _material = std::make_shared<engine::Material>(engine::Shader::Find("UI/Default"));
    if (own) own->SetMaterial(_material);
    if (engine::GameObject* canvas = engine::FindGameObject("UICanvas"))
        _focusCanvas = canvas->GetComponent<engine::Canvas>();
    // Any value other than the two named ones keeps the plain UI shader and gets no holes.
    if (tYPE == TYPE_TUTORIAL::ONE_RECT)
        _material->SetShader(engine::Shader::Find("UI/Mask_Circle"));
    else if (tYPE == TYPE_TUTORIAL::TWO_RECT)
        _material->SetShader(engine::Shader::Find("UI/Mask_TwoCircle"));
    else
        return;
    const int holes = tYPE == TYPE_TUTORIAL::TWO_RECT ? 2 : 1;
    for (int i = 0; i < holes; ++i) {
        // Zeroed first because Hole returns without writing when its image or the canvas is
        // absent, and that hole then keeps zero size.
        _material->SetVector("_Center" + std::to_string(i), {0, 0, 0, 0});
        _material->SetFloat("_SilderX" + std::to_string(i), 0);
        _material->SetFloat("_SilderY" + std::to_string(i), 0);
    }
    Hole(imgFocus.Get(), 0, diameter, tile);
    if (holes == 2) Hole(imgFocus1.Get(), 1, diameter1, tile1);
}

void UITutorialPlus::Hole(const engine::Image* image, int index, float& diameterOut, float& tileOut) {
    const engine::RectTransform* rect = image ? engine::RectTransform::Of(image->gameObject()) : nullptr;
    engine::Canvas* canvas = _focusCanvas.Get();
    const engine::RectTransform* space = canvas ? engine::RectTransform::Of(canvas->gameObject()) : nullptr;
    if (!rect || !space) return;
    const engine::Vec2 size = rect->size();
    // Height over width; a zero width gives 0 instead of a division by zero.
    tileOut = size.x != 0 ? size.y / size.x : 0;
    engine::Vec2 screen[4], local[4];
    rect->GetScreenCorners(screen);
    for (int c = 0; c < 4; ++c)
        engine::RectTransform::ScreenPointToLocalPointInRectangle(*space, screen[c], local[c]);
    // Despite its name this is half the distance between corners 0 and 3. A 200 by 100 image at
    // canvas scale gives 100 here and a tile of 0.5, so the shader receives 90 across and 45 down.
    diameterOut = std::hypot(local[3].x - local[0].x, local[3].y - local[0].y) / 2;
    const engine::Vec2 centre{(local[0].x + local[2].x) / 2, (local[0].y + local[2].y) / 2};
    const std::string n = std::to_string(index);
    _material->SetVector("_Center" + n, {centre.x, centre.y, 0, 0});
    _material->SetFloat("_SilderX" + n, diameterOut * 0.9f);
    _material->SetFloat("_SilderY" + n, diameterOut * tileOut * 0.9f);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<UITutorialPlus>("UITutorialPlus")
        .Custom(
            "tYPE", engine::MemberKind::Field,
            [](const UITutorialPlus& t) { return engine::Json(static_cast<int>(t.tYPE)); },
            [](UITutorialPlus& t, const engine::Json& j, const engine::FieldContext&) {
                // Returning false leaves tYPE as it was; any integer is accepted, even one outside
                // the enum.
                if (!j.is_number_integer()) return false;
                t.tYPE = static_cast<TYPE_TUTORIAL>(j.get<int>());
                return true;
            })
        .Field("imgFocus", &UITutorialPlus::imgFocus)
        .Field("imgFocus1", &UITutorialPlus::imgFocus1);
    return true;
}();
}  // namespace

}  // namespace game
