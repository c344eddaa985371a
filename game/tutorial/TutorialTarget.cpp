/*
 * Places the markers and tap areas of a tutorial step and cuts the matching holes in the dark
 * cover. OnSetTarget resolves each target's position code to an object and world position;
 * SetPosTarget applies the offset tables, converts the point to the overlay's local space and
 * moves marker and tap area there. At the end of the frame SetFocusTarget picks the shader, and
 * FocusOn and OnFocusRect write hole centre and size from the placed markers, so placing has to
 * come before shaping. LateUpdate repeats this path while a target is followed. Both stages share
 * the cover material and the per-hole arrays.
 */
#include "game/tutorial/TutorialTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/fields/TypeRegistry.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

// Straight-line distance, so it stays right for a rotated rectangle, whose edges are not parallel
// to the axes.
float Span(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Gives null both for an index outside the list and for a slot whose object is absent, so callers
// need only one test.
engine::GameObject* At(const std::vector<engine::Handle<engine::GameObject>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

}  // namespace

// All tap areas share one handler: tapping any of them runs the same interaction, whichever target
// lies beneath. Areas without an object or a Button are passed over.
void TutorialTarget::Awake() {
    for (const auto& area : onClick)
        if (engine::GameObject* object = area.Get())
            if (auto* button = object->GetComponent<engine::Button>())
                button->onClick.Connect([this] { OnClick(); });
}

// The material is set up once and kept across later enables, while the shader goes back to the
// circle each time. The cover's own material is preferred, so its settings carry over; a new one
// is made only when the cover is absent or has none.
void TutorialTarget::OnEnable() {
    if (!_material) {
        engine::Image* cover = _coverImage.Get();
        if (cover && cover->material()) _material = cover->material();
        if (!_material) _material = std::make_shared<engine::Material>(shaderCircle);
        if (cover) cover->SetMaterial(_material);
    }
    _material->SetShader(shaderCircle);
}

// Lets the other methods write to the material before the first enable. When it has to create the
// material it also sets the circle shader, so a caller choosing another shader must call Cover
// first and set the shader afterwards.
engine::Material* TutorialTarget::Cover() {
    if (!_material) OnEnable();
    return _material.get();
}

// Shifts a world position according to its code; codes without a case come back unchanged. These
// are world units, so SetPosTarget applies them only to objects without a RectTransform and before
// the conversion to local space.
engine::Vec3 TutorialTarget::WorldAdjusted(int code, int idTarget, engine::Vec3 p) {
    const int hospital = GameSetting::IDHospital();
    switch (code) {
        case 0:
            p.y -= 1;
            break;
        // Works together with the 1 that OnSetTarget and LateUpdate add for code 1. An object at y
        // = 2 arrives here as 3 and leaves as 2.4 with template 0, or as 2.8 with another
        // template.
        case 1:
            // Our patients stand on their feet and are under a unit tall: the ring sits on the body.
            p.y -= idTarget == 0 ? 0.6f : 0.2f;
            break;
        case 10:
            p.x += 1.5f;
            break;
        case 16:
        case 109:
            p.x -= 0.5f;
            break;
        case 17:
            if (hospital == 1) p.y += 1.5f;
            break;
        case 18:
            if (hospital == 3) {
                p.x += 0.5f;
                p.y += 1;
            }
            break;
        case 19:
            p.y += 1.2f;
            break;
        case 23:
            p.y += 1;
            break;
        // Template 5 gets both shifts: y ends at +0.1 - 0.5 = -0.4 and x at -0.5.
        case 86:
            p.y += 0.1f;
            if (idTarget == 5) {
                p.x -= 0.5f;
                p.y -= 0.5f;
            }
            break;
        case 100:
            p.x += 1;
            p.y += 1.5f;
            break;
        case 106:
        case 107:
            p.y += 1.5f;
            break;
        case 108:
            p.x += 0.1f;
            p.y += 0.1f;
            break;
        case 138:
        case 140:
            p.x -= 0.1f;
            p.y += 0.1f;
            break;
        default:
            break;
    }
    return p;
}

namespace {

// Table T; true when placement goes straight to the end.
bool ByTemplate(int code, const Target& t, engine::Vec2& p) {
    // The scale signs tell which way a marker points. A missing entry counts as 0 here and so
    // takes the same branch as a negative one, whereas the marker itself is drawn with 1 for a
    // missing entry.
    const float scaleX = t.Scale.size() > 0 ? t.Scale[0] : 0, scaleY = t.Scale.size() > 1 ? t.Scale[1] : 0;
    switch (t.idTarget) {
        case 2:
            switch (code) {
                case 1:
                    p.x -= 25;
                    p.y += 120;
                    break;
                case 2:
                case 4:
                    p.x -= 10;
                    p.y += 30;
                    break;
                case 28:
                    p.x -= 10;
                    p.y += 10;
                    break;
                case 68:
                    p.y += 20;
                    break;
                case 71:
                    p.x -= 20;
                    p.y += 10;
                    break;
                case 72:
                    p.x -= 10;
                    p.y -= 30;
                    break;
                case 148:
                    p.y += 10;
                    break;
                default:
                    break;
            }
            return false;
        case 3:
            // The base offset depends on the sign of the vertical scale and the code then corrects
            // it. With a positive scale, code 2 gives -200 + 50 = -150; otherwise code 91 gives
            // 230 - 100 = 130. The later tables still add to this, since the branch returns false.
            if (scaleY > 0) {
                p.y -= 200;
                switch (code) {
                    case 2:
                    case 6:
                    case 75:
                        p.y += 50;
                        break;
                    case 24:
                        p.y -= 30;
                        break;
                    case 68:
                        p.y += 80;
                        break;
                    case 83:
                    case 12:
                        p.y -= 50;
                        break;
                    case 88:
                    case 91:
                        p.y -= 100;
                        break;
                    case 92:
                    case 1:
                        p.y += 100;
                        break;
                    default:
                        break;
                }
            } else {
                p.y += 230;
                switch (code) {
                    case 50:
                        p.x += 40;
                        p.y -= 90;
                        break;
                    case 98:
                    case 91:
                        p.y -= 100;
                        break;
                    case 103:
                    case 12:
                        p.y -= 50;
                        break;
                    case 138:
                        p.x += 10;
                        p.y -= 100;
                        break;
                    case 1:
                        p.y += 100;
                        break;
                    default:
                        break;
                }
            }
            return false;
        case 4:
            // With code 71 the point is final, so the later tables are not applied.
            if (code == 71) {
                p.y += 270;
                return true;
            }
            return false;
        case 5:
            // Only the positive direction goes on to the later tables. The other one is final: x +
            // 200, or x + 350 and y - 150 for code 91.
            if (scaleX > 0) {
                p.x -= 200;
                return false;
            }
            p.x += 200;
            if (code == 91) {
                p.x += 150;
                p.y -= 150;
            }
            return true;
        case 6:
            p.y -= 150;
            return false;
        case 9:
            p.x -= 100;
            p.y += 200;
            return false;
        case 10:
            p.x += 100;
            p.y -= 200;
            return false;
        case 11:
            p.x -= 100;
            p.y -= 220;
            return false;
        case 12:
            p.x += 70;
            p.y += 220;
            return false;
        default:
            return false;
    }
}

enum class After { Next, SkipC2, Done };

// Table C1.
After ByCode(int code, const Target& t, engine::Vec2& p) {
    switch (code) {
        case 10:
            // The iPad test comes before the Max test and wins if both hold. With template 0 the
            // shifts add up, on an iPad to -245 - 320 = -565.
            p.x += GameUtils::IsScreenIpad() ? -245.f : (GameUtils::IsScreenMax() ? -180.f : -165.f);
            if (t.idTarget == 0) p.x -= 320;
            return After::Next;
        case 5:
            p.y += 100;
            return After::Next;
        case 12:
        case 144:
            p.y += 50;
            return After::Next;
        case 72:
            // Adds to what ByTemplate did: for template 2 the vertical result is -30 + 50 = +20,
            // and on an iPad the horizontal one is -10 - 100 = -110.
            p.y += 50;
            if (GameUtils::IsScreenIpad())
                p.x -= 100;
            else if (GameUtils::IsScreenMax())
                p.x -= 50;
            return After::Next;
        case 96:
            p.y += 40;
            // Done ends placement with this offset, so a row for code 96 in ByCodeAndTemplate
            // would not be reached.
            return After::Done;
        case 110:
        case 111:
            p.x += 20;
            p.y -= 20;
            return After::Next;
        case 112:
            p.x += 500;
            return After::Next;
        case 145:
            p.y += 20;
            return After::Next;
        default:
            return After::Next;
    }
}

// Table C2.
void ByCodeAndTemplate(int code, int id, engine::Vec2& p) {
    // Last table, added on top of the two before it. Code 2 with template 3 and a positive
    // vertical scale ends at -200 + 50 + 50 = -100. Most rows apply to a single template, but 146
    // and 163 apply to every template that gets this far.
    switch (code) {
        case 2:
        case 143:
            if (id == 3) p.y += 50;
            break;
        case 7:
            if (id == 3) p.y += 20;
            break;
        case 24:
            if (id == 0) p.y -= 50;
            break;
        case 34:
            if (id == 3) p.x -= 100;
            break;
        case 82:
        case 128:
        case 130:
        case 131:
        case 132:
        case 133:
            // Outweighs the template's own offset: a template 3 marker with positive vertical
            // scale ends at -200 + 300 = +100, one with negative scale at 230 + 300 = +530.
            if (id == 3) p.y += 300;
            if (id == 0) p.x -= 3;
            break;
        case 146:
            p.y -= 180;
            break;
        case 149:
            if (id == 3) p.y -= 60;
            break;
        case 150:
            if (id == 3) p.y += 1;
            break;
        case 151:
            if (id == 3) p.y += 80;
            break;
        case 159:
            if (id == 3) p.y -= 70;
            break;
        case 163:
            p.x -= 70;
            p.y += 40;
            break;
        default:
            break;
    }
}

}  // namespace

// Runs the tables in a fixed order: template, code, then code with template. The offsets are
// summed, but the first two tables can end the chain, so changing the order would change which
// rows are reached.
engine::Vec2 TutorialTarget::LocalAdjusted(int code, const Target& target, engine::Vec2 p) {
    // Applies to every template. Template 2 has its own row for code 28 as well, which brings the
    // total to x - 20 and y + 10.
    if (code == 28) p.x -= 10;
    if (ByTemplate(code, target, p)) return p;
    const After after = ByCode(code, target, p);
    if (after == After::Done) return p;
    ByCodeAndTemplate(code, target.idTarget, p);
    return p;
}

// Goes from world to screen to the overlay's own rectangle, because a target may live on another
// canvas or in the world. With neither a canvas nor a main camera the screen point stays at 0,0;
// an overlay without a RectTransform yields local 0,0.
engine::Vec2 TutorialTarget::ToLocal(const engine::GameObject* object, engine::Vec3 world) const {
    engine::Vec2 screen{0, 0};
    const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
    // An object on a canvas is projected through its own rectangle, and everything else, a null
    // object included, through the main camera.
    if (rect && rect->canvas()) {
        screen = rect->WorldToScreenPoint(world);
    } else if (engine::Camera* camera = engine::Camera::main()) {
        screen = camera->WorldToScreenPoint(world);
    }
    engine::Vec2 local{0, 0};
    if (const engine::RectTransform* own = engine::RectTransform::Of(gameObject()))
        engine::RectTransform::ScreenPointToLocalPointInRectangle(*own, screen, local);
    return local;
}

// Places all targets of the step, then shapes the holes once. A null step or an empty list changes
// nothing, so earlier markers and following stay as they were.
void TutorialTarget::OnSetTarget(const ItemStepTutorial* step) {
    if (!step || step->LstTarget.empty()) return;
    // Counts targets in list order to pick the tap area. The marker is picked by idTarget instead,
    // so the two indices are independent.
    int slot = 0;
    for (const Target& target : step->LstTarget) {
        const engine::Vec2 scale{target.Scale.size() > 0 ? target.Scale[0] : 1.f,
                                 target.Scale.size() > 1 ? target.Scale[1] : 1.f};
        engine::GameObject* object = GetPos(target.Pos);
        engine::Vec3 pos = object ? object->transform().position() : engine::Vec3{0, 0, 0};
        // Raised before WorldAdjusted lowers it again for world objects. LateUpdate repeats this
        // line, and the two must agree or a followed marker would jump after its first frame.
        if (target.Pos == 1) pos.y += 1;
        SetPosTarget(target, pos, scale, slot++);
        // There is one followed target at most, and each pass overwrites the choice, so the last
        // target in the list decides whether following is on.
        if (target.numPos != 0) {
            isRealtimeTarget = true;
            _realtimeTarget = target;
            typeTarget = step->numTypeTarget;
            followed_ = object;
        } else {
            isRealtimeTarget = false;
            followed_.Reset();
        }
    }
    // The shape waits for the end of the frame, when FocusOn measures the markers where this loop
    // has put them.
    StartRoutine(Delay(step->numTypeTarget));
}

// The caller supplies the raw world position; the object is looked up again only to tell world
// from UI and to choose the projection. Without a marker for idTarget nothing is placed, the tap
// area included.
void TutorialTarget::SetPosTarget(const Target& target, engine::Vec3 pos, engine::Vec2 scale, int slot) {
    engine::GameObject* marker = At(lstTarget, target.idTarget);
    if (!marker) return;
    marker->transform().SetLocalScale({scale.x, scale.y, 0});
    engine::GameObject* object = GetPos(target.Pos);
    // World adjustments are in world units: UI targets stand on their canvas already.
    const bool inWorld = object && !engine::RectTransform::Of(object);
    if (inWorld) pos = WorldAdjusted(target.Pos, target.idTarget, pos);
    const engine::Vec2 local = LocalAdjusted(target.Pos, target, ToLocal(object, pos));
    // The point is in the overlay's space but is set as a local position, so the marker's parent,
    // and that of the tap area below, must share that space.
    marker->transform().SetLocalPosition({local.x, local.y, 0});
    marker->SetActive(true);
    // The tap area of this target lies over its marker.
    if (engine::GameObject* area = At(onClick, slot)) {
        area->transform().SetLocalPosition({local.x, local.y, 0});
        if (auto* areaRect = engine::RectTransform::Of(area))
            if (auto* markerRect = engine::RectTransform::Of(marker)) {
                const engine::Vec2 size = markerRect->size();
                // A negative scale mirrors the marker, but a size has to be positive. A marker of
                // 200 by 100 with scale -1.5, 1 gets a tap area of 300 by 100.
                areaRect->SetSizeDelta({size.x * std::abs(scale.x), size.y * std::abs(scale.y)});
            }
    }
}

engine::Routine TutorialTarget::Delay(int num) {
    co_await engine::EndOfFrame();
    SetFocusTarget(num);
}

// Works in two passes: the first picks the shader and has FocusOn measure each hole, the second
// has OnFocusRect set the final sizes. Both write the same sliders, so swapping them would leave
// the far-corner distance as the size.
void TutorialTarget::SetFocusTarget(TypeTutorials shape) {
    type = shape;
    engine::Material* material = Cover();
    // The first number is the marker's place in lstTarget, the second the hole number that ends up
    // in the material's property names.
    auto hole = [&](int templateIndex, int index) { FocusOn(At(lstTarget, templateIndex), index); };
    switch (shape) {
        case TypeTutorials::None:
            material->SetShader(shaderNone);
            break;
        case TypeTutorials::Circle:
            material->SetShader(shaderCircle);
            hole(0, 1);
            break;
        case TypeTutorials::Square:
            material->SetShader(shaderSquare);
            hole(4, 1);
            break;
        case TypeTutorials::TwoCircle:
            material->SetShader(shaderTwoCircle);
            hole(0, 1);
            hole(1, 2);
            break;
        case TypeTutorials::TwoSquare:
            material->SetShader(shaderTwoSquare);
            hole(4, 1);
            hole(6, 2);
            break;
        case TypeTutorials::CirleChalk:
            material->SetShader(shaderCirleChalk);
            hole(7, 1);
            break;
        case TypeTutorials::RoundedRect:
            material->SetShader(roundedRect);
            hole(4, 1);
            break;
        // The int overload casts without a check, so a value outside the enum can get here. It
        // leaves shader and holes as they were, though type already holds it.
        default:
            return;
    }
    switch (shape) {
        case TypeTutorials::None:
            material->SetShader(shaderNone);
            break;
        case TypeTutorials::TwoCircle:
        case TypeTutorials::TwoSquare:
            OnFocusRect(1);
            OnFocusRect(2);
            break;
        default:
            OnFocusRect(1);
            break;
    }
    if (engine::Image* cover = _coverImage.Get()) cover->SetMaterial(_material);
}

// Measures a marker in the overlay's local space and stores the result for hole 1 or 2. If the
// marker or a RectTransform is absent it returns early, and the values of the previous focus
// remain.
void TutorialTarget::FocusOn(const engine::GameObject* object, int index) {
    const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
    const engine::RectTransform* own = engine::RectTransform::Of(gameObject());
    if (!rect || !own || index < 1 || index > 2) return;
    const std::size_t i = static_cast<std::size_t>(index - 1);
    engine::Vec2 screen[4], local[4];
    rect->GetScreenCorners(screen);
    for (int c = 0; c < 4; ++c)
        engine::RectTransform::ScreenPointToLocalPointInRectangle(*own, screen[c], local[c]);
    // Corners 0 and 3 span the width, 0 and 1 the height. Screen corners already include the
    // marker's scale, so one seen as 300 by 100 gives half sizes of 150 and 50.
    offsetX[i] = Span(local[0], local[3]) / 2;
    offsetY[i] = Span(local[0], local[1]) / 2;
    const engine::Vec3 centre = object->transform().localPosition();
    const std::string n = std::to_string(index);
    engine::Material* material = Cover();
    material->SetVector("_Center" + n, {centre.x, centre.y, 0, 0});
    // How far the hole's centre lies from the corners of the canvas.
    own->GetScreenCorners(screen);
    // Cleared first because the loop only ever raises the values; otherwise a followed target
    // would keep its largest distance from earlier frames.
    currentX[i] = currentY[i] = 0;
    for (int c = 0; c < 4; ++c) {
        engine::RectTransform::ScreenPointToLocalPointInRectangle(*own, screen[c], local[c]);
        const float d = Span(local[c], {centre.x, centre.y});
        // Even corners feed X and odd ones Y. With corners at ±500, ±300, the first two on the
        // left, and the centre at 100, 0, the left corners are about 671 away and the right ones
        // 500, so both values become about 671.
        float& current = c % 2 == 0 ? currentX[i] : currentY[i];
        current = std::max(current, d);
    }
    material->SetFloat("_SliderX" + n, currentX[i]);
    material->SetFloat("_SliderY" + n, currentY[i]);
    material->SetFloat("_CornerRadius", 50);
}

// Replaces the far-corner distance FocusOn wrote with the half sizes it stored, so it relies on
// FocusOn having run for the same hole.
void TutorialTarget::OnFocusRect(int index) {
    if (index < 1 || index > 2) return;
    const std::size_t i = static_cast<std::size_t>(index - 1);
    const std::string n = std::to_string(index);
    Cover()->SetFloat("_SliderX" + n, offsetX[i]);
    Cover()->SetFloat("_SliderY" + n, offsetY[i]);
}

// Replaces the previous action; only the latest one runs on a tap.
void TutorialTarget::OnTutorial(std::function<void()> action) {
    interaction = std::move(action);
    for (const auto& area : onClick) Show(area, true);
}

void TutorialTarget::OnClick() {
    TutorialManage::ReleaseSelection(gameObject());
    if (interaction) {
        // Runs a copy because the action may call OnClear or OnTutorial, which replace
        // interaction, and a std::function must not be destroyed while it is running.
        const std::function<void()> run = interaction;
        run();
    }
}

// Leaves the cover showing with hole 1 shrunk to zero, and hides markers and tap areas. The action
// is dropped first, so a late tap does nothing. Following has its own switch, StopFollowing, and
// is left as it is here.
void TutorialTarget::OnClear() {
    interaction = nullptr;
    Show(objBlur, true);
    engine::Material* material = Cover();
    material->SetShader(shaderCircle);
    offsetX[0] = offsetX[1] = 0;
    material->SetFloat("_SliderX1", 0);
    material->SetFloat("_SliderY1", 0);
    for (const auto& marker : lstTarget) Show(marker, false);
    for (const auto& area : onClick) Show(area, false);
}

void TutorialTarget::StopFollowing() {
    isRealtimeTarget = false;
    _realtimeTarget.reset();
    followed_.Reset();
}

// Places the followed target anew each frame with the steps of OnSetTarget, then schedules the
// shape for the end of that frame.
void TutorialTarget::LateUpdate() {
    // The flag is a registered field and can be set by name without a target, so both are tested
    // before the target is read.
    if (!isRealtimeTarget || !_realtimeTarget) return;
    engine::GameObject* object = followed_.Get();
    if (!object || GetPos(_realtimeTarget->Pos) != object) {
        // The followed object is gone (or the code names another now): the marker stays where it was.
        StopFollowing();
        return;
    }
    const Target& target = *_realtimeTarget;
    const engine::Vec2 scale{target.Scale.size() > 0 ? target.Scale[0] : 1.f,
                             target.Scale.size() > 1 ? target.Scale[1] : 1.f};
    engine::Vec3 pos = object->transform().position();
    if (target.Pos == 1) pos.y += 1;
    SetPosTarget(target, pos, scale);
    StartRoutine(Delay(typeTarget));
}

namespace {
// The constant exists only for its initialiser, which registers the type during static
// initialisation without a call from elsewhere. Fields are reached by these strings, so they have
// to stay in step with the data and code that use them. Run-time state such as interaction and the
// followed object is left out.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<TutorialTarget>("TutorialTarget")
        .Field("lstTarget", &TutorialTarget::lstTarget)
        .Field("objBlur", &TutorialTarget::objBlur)
        .Field("onClick", &TutorialTarget::onClick)
        .Field("canvas", &TutorialTarget::canvas)
        .Field("_coverImage", &TutorialTarget::_coverImage)
        .Field("shaderNone", &TutorialTarget::shaderNone)
        .Field("shaderCircle", &TutorialTarget::shaderCircle)
        .Field("shaderTwoCircle", &TutorialTarget::shaderTwoCircle)
        .Field("shaderSquare", &TutorialTarget::shaderSquare)
        .Field("shaderTwoSquare", &TutorialTarget::shaderTwoSquare)
        .Field("shaderCirleChalk", &TutorialTarget::shaderCirleChalk)
        .Field("roundedRect", &TutorialTarget::roundedRect)
        .Field("isRealtimeTarget", &TutorialTarget::isRealtimeTarget)
        .Field("typeTarget", &TutorialTarget::typeTarget);
    return true;
}();
}  // namespace

}  // namespace game
