/*
 * Gives small screen components their behaviour: scaling to the screen's shape, timed removal, a
 * generated shadow mesh, tweened pulses, sorting orders and an early layout pass. The components
 * do not call one another. Engine hooks such as Awake, Start and OnEnable drive them, while
 * SetLayer and callAnimations wait for a caller. The table at the end registers each type by name
 * during static initialisation, together with the settings that layout documents may fill in.
 */
#include "game/popups/decor/UiHelpers.h"

#include <cfenv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameSetting.h"
#include "game/popups/decor/DailyTaskRecords.h"

namespace game {

using engine::Vec2;

void ScalerObj::Awake() {
    // Compares the screen's shape with the base shape. With the default base, 1920x1080 gives 1.0,
    // 2400x1080 gives 1.25 and 1440x1080 gives 0.75.
    const float ratio = (static_cast<float>(engine::Screen::width()) / baseWidth) /
                        (static_cast<float>(engine::Screen::height()) / baseHeight);
    // One decimal, ties to the even digit.
    const int mode = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and put back afterwards. 1.25 becomes 12.5, then 12, so 1.2; 0.75 becomes 7.5, then 8, so
    // 0.8.
    std::fesetround(FE_TONEAREST);
    raito = static_cast<float>(std::nearbyint(static_cast<double>(ratio) * 10.0) / 10.0);
    std::fesetround(mode);
    // The tests see the rounded value: 2400x1080 (1.2) just reaches the first branch, and
    // 1440x1080 (0.8) falls to the last.
    if (raito >= 1.2f)
        _scale = 1.1f;
    else if (raito >= 0.85f)
        _scale = 0.85f;
    else
        _scale = GameSetting::IDHospital() == 1 ? 0.8f : 0.77f;
    transform().SetLocalScale({_scale, _scale, _scale});
}

void SelfDestruction::Start() {
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its frame, while captures would die with the temporary lambda. The delay is
    // read here once, so changing it later has no effect.
    StartRoutine([](SelfDestruction* self, float seconds) -> engine::Routine {
        co_await engine::WaitForSeconds(seconds);
        engine::Destroy(self->gameObject());
    }(this, time));
}

void Shadows::GenerateVisualContent(engine::MeshWriter& writer, Vec2 size) const {
    // The inner corners sit a inside the rectangle and the outer edge a outside it, so the fading
    // band is r wide: with a radius of 10 it runs from 5 inside to 5 outside, before scaling.
    const float w = size.x, h = size.y, r = static_cast<float>(shadowCornerRadius), a = r / 2;
    const engine::Color clear{0, 0, 0, 0};
    const engine::Color tint = color();
    // Angles run clockwise from straight up, since y points down. Around the top-right corner, 0
    // is the top edge's end and 90 the right edge's start; 30 and 60 fill the curve between.
    auto corner = [r](Vec2 c, float degrees) {
        const float t = degrees * 3.14159265358979f / 180.f;
        return Vec2{c.x + std::sin(t) * r, c.y - std::cos(t) * r};
    };
    const Vec2 tr{w - a, a}, br{w - a, h - a}, bl{a, h - a}, tl{a, a};
    // kIndices refers to these places by number, so the order must not change: 0-3 are the top and
    // bottom outer edges, 4-7 the inner corners, 8-11 the side edges and 12-19 the curve points,
    // two per corner.
    const Vec2 points[20] = {{a, h + a},
                             {a, -a},
                             {w - a, -a},
                             {w - a, h + a},
                             bl,
                             tl,
                             tr,
                             br,
                             {w + a, h - a},
                             {-a, h - a},
                             {-a, a},
                             {w + a, a},
                             corner(tr, 30),
                             corner(tr, 60),
                             corner(br, 120),
                             corner(br, 150),
                             corner(bl, 210),
                             corner(bl, 240),
                             corner(tl, 300),
                             corner(tl, 330)};
    const Vec2 centre{w / 2, h / 2};
    const Vec2 offset{static_cast<float>(shadowOffsetX), static_cast<float>(shadowOffsetY)};
    for (int i = 0; i < 20; ++i) {
        const bool inner = i >= 4 && i <= 7;
        Vec2 p = points[i] + offset;
        // Only the outer ring is scaled, about the centre of the unshifted element. The offset is
        // therefore scaled with it: at 1.1, an offset of 10 moves the inner quad by 10 and the
        // ring by 11.
        if (!inner) p = centre + (p - centre) * shadowScale;
        k_Vertices[i] = {p, inner ? tint : clear};
    }
    // Every triangle winds clockwise on screen; keep that order when adding one.
    static constexpr int kIndices[] = {
        4, 5,  6,  4, 6,  7,                                               // inner quad
        0, 4,  7,  0, 7,  3,  1, 2,  6,  1, 6,  5,                         // bottom and top bands
        6, 11, 8,  6, 8,  7,  5, 4,  9,  5, 9,  10,                        // right and left bands
        6, 2,  12, 6, 12, 13, 6, 13, 11, 7, 8,  14, 7, 14, 15, 7, 15, 3,   // top-right and bottom-right fans
        4, 0,  16, 4, 16, 17, 4, 17, 9,  5, 10, 18, 5, 18, 19, 5, 19, 1};  // bottom-left and top-left fans
    constexpr int count = static_cast<int>(sizeof(kIndices) / sizeof(kIndices[0]));
    writer.Reserve(20, count);
    // The indices above count from 0, so they are shifted past any vertices the writer already
    // holds.
    const int first = writer.vertexCount();
    for (const ShadowVertex& v : k_Vertices) writer.Vertex(v.position, v.tint);
    for (int i = 0; i < count; i += 3)
        writer.Triangle(first + kIndices[i], first + kIndices[i + 1], first + kIndices[i + 2]);
}

void TodayAnimation::OnEnable() {
    // One second each way, without end, so the handle has to be kept for OnDisable to stop it.
    tween = engine::Tweens::Scale(gameObject(), {1.05f, 1.05f, 1}, 1.f)
                .SetEase(engine::Ease::OutQuad)
                .SetClock(engine::Clock::Real)
                .SetLoops(-1, engine::LoopType::Yoyo);
}

void TodayAnimation::callAnimations() {
    tween = engine::Tweens::Scale(gameObject(), {1, 1.4f, 1.4f}, 1.f)
                .SetEase(engine::Ease::OutQuad)
                .SetClock(engine::Clock::Real);
}

void TodayAnimation::OnDisable() { tween.Kill(true); }

int SetOrderLayerUI::BaseOf(const engine::Object* renderer, int current) {
    // try_emplace stores only the first order seen for an id and ignores later values. An effect
    // at 3 under a canvas at 100 becomes 103; when the canvas moves to 200, the stored 3 gives
    // 203, not 303.
    return baseOrders_.try_emplace(renderer->Id(), current).first->second;
}

void SetOrderLayerUI::SetLayer() {
    const engine::Canvas* own = gameObject()->GetComponent<engine::Canvas>();
    // Without a canvas the lift is 0, which puts the listed renderers at their first orders. The
    // canvas's order is read at the time of the call, so run this again after it changes.
    const int order = own ? own->sortingOrder() : 0;
    for (const auto& h : lstParticle)
        if (engine::ParticleSystem* ps = h.Get()) ps->SetSortingOrder(BaseOf(ps, ps->sortingOrder()) + order);
    for (const auto& h : lstObjCanvas)
        if (engine::Canvas* c = h.Get()) c->SetSortingOrder(BaseOf(c, c->sortingOrder()) + order);
    for (const auto& h : lstAnim)
        if (engine::SkeletonAnimation* s = h.Get()) s->SetSortingOrder(BaseOf(s, s->sortingOrder()) + order);
}

void ForceRebuildContentSizeFitter::Start() {
    engine::ContentSizeFitter::Start();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(gameObject()));
}

namespace {
const bool kRegistered = [] {
    engine::RegisterUiTypes();  // the fitter's base
    // raito and _scale are left out because Awake computes them.
    engine::TypeRegistry::Register<ScalerObj>("ScalerObj")
        .Field("baseWidth", &ScalerObj::baseWidth)
        .Field("baseHeight", &ScalerObj::baseHeight);
    engine::TypeRegistry::Register<SelfDestruction>("SelfDestruction").Field("time", &SelfDestruction::time);
    // Layout documents name the shadow's settings with dashes.
    engine::TypeRegistry::Register<Shadows>("Shadows")
        .Field("shadow-corner-radius", &Shadows::shadowCornerRadius)
        .Field("shadow-scale", &Shadows::shadowScale)
        .Field("shadow-offset-x", &Shadows::shadowOffsetX)
        .Field("shadow-offset-y", &Shadows::shadowOffsetY);
    engine::TypeRegistry::Register<TodayAnimation>("TodayAnimation");
    engine::TypeRegistry::Register<SetOrderLayerUI>("SetOrderLayerUI")
        .Field("lstParticle", &SetOrderLayerUI::lstParticle)
        .Field("lstObjCanvas", &SetOrderLayerUI::lstObjCanvas)
        .Field("lstAnim", &SetOrderLayerUI::lstAnim);
    engine::TypeRegistry::Register<ForceRebuildContentSizeFitter>("ForceRebuildContentSizeFitter")
        .Base<engine::ContentSizeFitter>();
    engine::TypeRegistry::Register<BoosterManager>("BoosterManager");
    engine::TypeRegistry::Register<RemindHandTag>("RemindHandTag")
        .Field("_animation", &RemindHandTag::_animation);
    return true;
}();
}  // namespace

}  // namespace game
