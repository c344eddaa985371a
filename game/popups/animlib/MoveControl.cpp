/*
 * Flies pooled icons from a start point to a target, or plays a short effect on the spot, by
 * chaining tweens. Each kind takes icons from Spawn, grows them with Appear, and from its
 * completion starts the travel or fade; at the end Enqueue detaches the trail and returns the icon
 * to the pool. Group kinds pass through two such stages, and a shared Counter holds back the next
 * step until the whole group has finished the current one. The state kept between flights is the
 * pool and trails_, which links an icon to its current trail. Callbacks hold handles, so they can
 * run after an icon has gone.
 */
#include "game/popups/animlib/MoveControl.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/fx/Gradient.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/io/Random.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/PathNode.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/map/TopbarMapController.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

namespace {

// Fills the colour argument for the kinds that appear without a trail, where Appear never uses it.
constexpr ColorPair kWhite{engine::Color::White(), engine::Color::White()};

// Cumulative gaps: the first icon waits nothing, each next one a fresh gap more.
std::vector<float> CumulativeGaps(std::size_t n, float scale) {
    std::vector<float> out(n, 0.f);
    // For six icons at scale 1, five gaps of 0.025 to 0.05 s put the last icon 0.125 to 0.25 s
    // behind the first.
    for (std::size_t i = 1; i < n; ++i) out[i] = out[i - 1] + MoveControl::GetTime() * scale;
    return out;
}

void RefreshTopbar() {
    if (TopbarMapController* bar = TopbarMapController::Instance()) bar->UpdateFullTopbar();
}

}  // namespace

void MoveControl::AssignCamera() {
    GameObject* canvasObject = parent.Get();
    auto* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    // With no main camera the canvas keeps its present render mode and camera, and only the
    // sorting layer is set.
    if (engine::Camera* camera = engine::Camera::main()) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
    }
    canvas->SetSortingLayerName("Effects");
}

GameObject* MoveControl::Spawn(const engine::Sprite& sprite, engine::Vec2 size, Vec3 position) {
    GameObject* icon = nullptr;
    // Takes the icon that has waited longest and drops handles whose object has been destroyed,
    // until a live one turns up or the pool is empty.
    while (!pool.empty() && !icon) {
        icon = pool.front().Get();
        pool.pop_front();
    }
    if (!icon) {
        icon = GameObject::Create("move_Item", parent ? parent.Get() : gameObject());
        engine::RectTransform::Ensure(icon);
        auto* image = icon->AddComponent<engine::Image>();
        image->raycastTarget = false;
        image->SetPreserveAspect(true);
    }
    icon->transform().SetPosition(position);
    // Icons start at scale zero and stay invisible until Appear or another scale tween grows them.
    icon->transform().SetLocalScale({0, 0, 0});
    if (auto* image = icon->GetComponent<engine::Image>()) {
        image->SetSprite(sprite);
        // The native size is applied first so that an icon from the pool does not keep the size of
        // its last flight; a nonzero size then replaces it.
        image->SetNativeSize();
        if (!(size == engine::Vec2{0, 0})) engine::RectTransform::Ensure(icon)->SetSizeDelta(size);
    }
    icon->SetActive(true);
    return icon;
}

// Grows the icon to full size in 0.5 s after the delay, overshooting slightly because of OutBack.
// The completion still runs if the icon has gone, which keeps group counters moving.
void MoveControl::Appear(GameObject* icon, Callback onComplete, ColorPair color, bool hasTrail, float delay) {
    Handle<GameObject> h(icon);
    ScaleTo(icon, Vec3::One(), 0.5f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, h, color, hasTrail, onComplete] {
            // The trail is attached before the callback, so a flight started there already carries
            // it.
            if (hasTrail && h) AddTrail(h.Get(), color);
            if (onComplete) onComplete();
        });
}

void MoveControl::AddTrail(GameObject* icon, ColorPair color) {
    const GameObject* tmpl = trail.Get();
    if (!icon || !tmpl) return;
    GameObject* copy = engine::Instantiate(tmpl, icon);
    copy->SetActive(true);
    // Both colour keys hold colour 0 while alpha falls from 1 to 0, so the trail fades out without
    // changing hue.
    const engine::Gradient fade{{{0, color[0]}, {1, color[0]}}, {{0, 1}, {1, 0}}};
    if (auto* root = copy->GetComponent<engine::ParticleSystem>()) {
        root->startColor = color[0];
        root->colorOverLifetime = fade;
    }
    for (int i = 0; i < 5 && i < copy->childCount(); ++i)
        if (auto* child = copy->GetChild(i)->GetComponent<engine::ParticleSystem>())
            child->startColor = color[0];
    // Our particles draw without materials, so colour 1 has nothing to tint.
    if (auto* line = copy->GetComponent<engine::TrailRenderer>()) line->SetColorGradient(fade);
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale(Vec3::One());
    // Enqueue looks the trail up by the icon's id to detach it; a second trail on the same icon
    // would replace this entry.
    trails_[icon->Id()] = copy;
}

GameObject* MoveControl::TrailOf(const GameObject* icon) const {
    auto it = icon ? trails_.find(icon->Id()) : trails_.end();
    return it == trails_.end() ? nullptr : it->second.Get();
}

// Ends a flight by letting the trail finish on its own and putting the icon back for reuse. Call
// it once per flight: the pool does not look for duplicates, and an icon queued twice could be
// handed to two flights at once.
void MoveControl::Enqueue(GameObject* icon) {
    if (!icon) return;
    if (auto it = trails_.find(icon->Id()); it != trails_.end()) {
        if (GameObject* t = it->second.Get()) {
            // The trail plays out where the icon arrived, then goes.
            t->SetParent(parent ? parent.Get() : gameObject(), true);
            float left = 0;
            // A system can still emit for the rest of its cycle, and its last particle then lives
            // out its lifetime. With a duration of 1 s, 0.4 s elapsed and a maximum lifetime of
            // 0.5 s, the trail is kept for 0.6 + 0.5 = 1.1 s. The longest such time wins.
            auto stop = [&left](engine::ParticleSystem* ps) {
                if (!ps) return;
                ps->loop = false;
                left = std::max(left, std::max(0.f, ps->duration - ps->time()) + ps->startLifetime.max);
            };
            stop(t->GetComponent<engine::ParticleSystem>());
            if (t->childCount() > 0) stop(t->GetChild(0)->GetComponent<engine::ParticleSystem>());
            for (auto* ps : t->GetComponentsInChildren<engine::ParticleSystem>(true))
                left = std::max(left, ps->startLifetime.max);
            if (auto* line = t->GetComponent<engine::TrailRenderer>()) {
                line->SetEmitting(false);
                left = std::max(left, line->time());
            }
            engine::Destroy(t, left);
        }
        // The entry is removed so that the icon's next flight does not find this old trail.
        trails_.erase(it);
    }
    // This comes after the trail has moved to another parent; as a child of the icon it would be
    // hidden along with it.
    icon->SetActive(false);
    icon->transform().SetLocalScale({0, 0, 0});
    pool.push_back(icon);
}

// Negative curve values lean towards the lower corner of the box and positive ones towards the
// upper corner, whether the path climbs or falls. From (0,0,0) to (4,2,0) with -0.5 the midpoint
// is (2,1,0) and the corner (4,0,0), so the bend lies halfway between them at (3,0.5,0).
std::array<Vec3, 3> MoveControl::GetPath(Vec3 start, Vec3 end, float curveValue) {
    const Vec3 mid = (start + end) * 0.5f;
    // On a level path the corners lie on the line itself and could not bend it sideways, so the
    // midpoint is used.
    if (start.y == end.y || curveValue == 0) return {start, mid, end};
    // The strength is capped at 1, which puts the bend on the corner itself.
    const float t = std::min(std::fabs(curveValue), 1.f);
    Vec3 corner;
    if (start.y < end.y)
        corner = curveValue < 0 ? Vec3{end.x, start.y, mid.z} : Vec3{start.x, end.y, mid.z};
    else
        corner = curveValue < 0 ? Vec3{start.x, end.y, mid.z} : Vec3{end.x, start.y, mid.z};
    return {start, mid + (corner - mid) * t, end};
}

void MoveControl::SortByDistance(std::vector<Handle<GameObject>>& icons, Vec3 target) {
    auto distance = [&target](const Handle<GameObject>& h) {
        const GameObject* g = h.Get();
        // A vanished icon counts as distance zero and sorts to the front, which keeps the
        // comparison consistent.
        return g ? (g->transform().position() - target).Length() : 0.f;
    };
    std::stable_sort(icons.begin(), icons.end(),
                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

float MoveControl::GetTime() { return engine::Random::Range(0.025f, 0.05f); }

// --- tweens that write the icon through a handle ---

engine::Tween MoveControl::PathTo(GameObject* icon, std::vector<Vec3> points, float time) {
    Handle<GameObject> h(icon);
    // The getter and setter go through the handle: once the icon is gone, reads give zero and
    // writes do nothing, while the tween runs on to its completion.
    auto node = std::make_unique<engine::PathNode>([h] { return h ? h->transform().position() : Vec3{}; },
                                                   [h](Vec3 p) {
                                                       if (GameObject* g = h.Get())
                                                           g->transform().SetPosition(p);
                                                   },
                                                   std::move(points), time, 10);
    return engine::Tweens::Adopt(std::move(node), this);
}

engine::Tween MoveControl::ScaleTo(GameObject* icon, Vec3 to, float time) {
    Handle<GameObject> h(icon);
    return engine::Tweens::To<Vec3>(
        this, [h] { return h ? h->transform().localScale() : Vec3{}; },
        [h](Vec3 s) {
            if (GameObject* g = h.Get()) g->transform().SetLocalScale(s);
        },
        to, time);
}

engine::Tween MoveControl::MoveTo(GameObject* icon, Vec3 to, float time) {
    Handle<GameObject> h(icon);
    return engine::Tweens::To<Vec3>(
        this, [h] { return h ? h->transform().position() : Vec3{}; },
        [h](Vec3 p) {
            if (GameObject* g = h.Get()) g->transform().SetPosition(p);
        },
        to, time);
}

engine::Tween MoveControl::FadeTo(GameObject* icon, float to, float time) {
    // Holds the Image rather than the icon, so an icon without one gives an empty handle and the
    // fade only takes up its time.
    Handle<engine::Image> h(icon ? icon->GetComponent<engine::Image>() : nullptr);
    return engine::Tweens::To<float>(
        this, [h] { return h ? h->alpha() : 0.f; },
        [h](float a) {
            if (engine::Image* img = h.Get()) img->SetAlpha(a);
        },
        to, time);
}

MoveControl::Callback MoveControl::Counter(int count, Callback onComplete, bool refresh) {
    // The count is shared because every copy of the returned callback has to decrement the same
    // number.
    auto left = std::make_shared<int>(count);
    return [left, onComplete, refresh] {
        // Only the call that brings the count to exactly zero goes on; later calls go below zero
        // and are ignored. A count of 0 therefore never calls back.
        if (--*left != 0) return;
        if (onComplete) onComplete();
        // The topbar is refreshed after the caller's callback, so it follows any change made
        // there.
        if (refresh) RefreshTopbar();
    };
}

void MoveControl::Move_BezierNoSpawn(GameObject* icon, Vec3 target, Callback onComplete, float curveValue,
                                     float delay) {
    // A missing icon counts as arrived at once; otherwise a group waiting on its counter would
    // never finish.
    if (!icon) {
        if (onComplete) onComplete();
        return;
    }
    const auto path = GetPath(icon->transform().position(), target, curveValue);
    // The start point is left out of the list because the icon already stands there.
    PathTo(icon, {path[1], path[2]}, 1.f)
        .SetDelay(delay)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete(std::move(onComplete));
}

void MoveControl::Move_BezierNoSpawn_TargetPath(Vec3 bend, GameObject* icon, Vec3 target, Callback onComplete,
                                                float delay) {
    if (!icon) {
        if (onComplete) onComplete();
        return;
    }
    // Later starts get shorter flights, so a group closes up on its way. A delay of 0.1 s gives
    // about 0.93 s of flight and one of 0.475 s about 0.68 s: starts 0.375 s apart become arrivals
    // 0.125 s apart. From a delay of 1.5 s on, the result would be zero or less, and 1 s is used
    // instead.
    float time = 1.f - delay / 1.5f;
    if (time <= 0) time = 1.f;
    PathTo(icon, {bend, target}, time)
        .SetDelay(delay)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete(std::move(onComplete));
}

void MoveControl::Move_FadeNoSpawn(GameObject* icon, Callback onComplete) {
    FadeTo(icon, 0, 1.f).SetEase(engine::Ease::InOutQuad).OnComplete(std::move(onComplete));
}

// Pops the object to 1.25 times its scale, dips to 0.8 and settles at scale_default, 0.35 s in
// all. Each step is taken from scale_default and running tweens are killed first, so repeated hits
// do not build up.
void MoveControl::Scale_Earn(GameObject* object, Vec3 scale_default) {
    if (!object) return;
    engine::Tweens::Kill(object);
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(object, scale_default * 1.25f, 0.1f).SetEase(engine::Ease::InQuad))
        .Append(engine::Tweens::Scale(object, scale_default * 0.8f, 0.15f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::Tweens::Scale(object, scale_default, 0.1f).SetEase(engine::Ease::OutQuad));
}

// --- groups ---

MoveControl::Icons MoveControl::SpawnAround(const engine::Sprite& sprite, engine::Vec2 size, Vec3 start,
                                            int count, float radius) {
    Icons icons;
    for (int i = 0; i < count; ++i) {
        // The offset is in x and y only, so the group keeps the depth of start; a radius of 0
        // stacks the icons on one point.
        const engine::Vec2 r = engine::Random::InsideUnitCircle() * radius;
        icons.emplace_back(Spawn(sprite, size, start + Vec3{r.x, r.y, 0}));
    }
    return icons;
}

void MoveControl::AppearAll(const Icons& icons, ColorPair color, float gapScale, Callback then) {
    Callback counted = Counter(static_cast<int>(icons.size()), std::move(then), false);
    const auto delays = CumulativeGaps(icons.size(), gapScale);
    for (std::size_t i = 0; i < icons.size(); ++i) Appear(icons[i].Get(), counted, color, true, delays[i]);
}

// Sends each icon along its own randomly bent path, the nearest to the target leaving first. The
// vector is taken by value because it is sorted here, and the caller's order stays as it was.
void MoveControl::GroupFlight(Icons icons, Vec3 target, float curveRange, float gapScale, Callback onComplete,
                              bool refresh) {
    SortByDistance(icons, target);
    Callback arrived = Counter(static_cast<int>(icons.size()), std::move(onComplete), refresh);
    const auto delays = CumulativeGaps(icons.size(), gapScale);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Handle<GameObject> h = icons[i];
        Move_BezierNoSpawn(
            h.Get(), target,
            [this, h, arrived] {
                // The icon is returned before the arrival is counted, so the whole group is back
                // in the pool when onComplete runs.
                Enqueue(h.Get());
                arrived();
            },
            engine::Random::Range(-curveRange, curveRange), delays[i]);
    }
}

// Flies the group in two streams that bend to opposite sides. Even places in the sorted order
// share one bend and odd places the other. At least one icon is required, since the first position
// is always read.
void MoveControl::PairedFlight(Icons icons, Vec3 target, Callback onComplete, bool refresh) {
    SortByDistance(icons, target);
    auto positionOf = [&icons](std::size_t i) {
        // The index is clamped so that a group of one uses its only icon for both bends.
        const GameObject* g = icons[std::min(i, icons.size() - 1)].Get();
        return g ? g->transform().position() : Vec3{};
    };
    // The bends come from the two nearest icons, so this has to follow the sort.
    const Vec3 a = GetPath(positionOf(0), target, 0.5f)[1];
    const Vec3 b = GetPath(positionOf(1), target, -0.25f)[1];
    Callback arrived = Counter(static_cast<int>(icons.size()), std::move(onComplete), refresh);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Handle<GameObject> h = icons[i];
        Move_BezierNoSpawn_TargetPath(
            i % 2 == 0 ? a : b, h.Get(), target,
            [this, h, arrived] {
                Enqueue(h.Get());
                // Six icons leave at 0.1, 0.175 and so on up to 0.475 s, and the flight time
                // shrinks to match.
                arrived();
            },
            0.1f + 0.075f * static_cast<float>(i));
    }
}

// --- the kinds ---

void MoveControl::Move_Linear(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color, Vec3 start,
                              Vec3 target, Callback onComplete) {
    Handle<GameObject> icon(Spawn(sprite, size, start));
    Appear(
        icon.Get(),
        [this, icon, target, onComplete] {
            MoveTo(icon.Get(), target, 1.f)
                .SetEase(engine::Ease::InBack)
                .OnComplete([this, icon, onComplete] {
                    // The callback runs before the icon is queued, so a flight started from it
                    // cannot be given this same icon.
                    if (onComplete) onComplete();
                    Enqueue(icon.Get());
                });
        },
        color, true, 0);
}

void MoveControl::Move_Bezier(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color, Vec3 start,
                              Vec3 target, Callback onComplete) {
    // The fixed -0.5 puts the bend halfway between the midpoint and the lower corner.
    BendFlight(sprite, size, color, start, target, -0.5f, std::move(onComplete));
}

void MoveControl::Move_BezierRandom(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                                    Vec3 start, Vec3 target, Callback onComplete) {
    // The sign picks the side at random, and a value near zero gives an almost straight path.
    BendFlight(sprite, size, color, start, target, engine::Random::Range(-0.75f, 0.75f),
               std::move(onComplete));
}

// The whole flight takes 1.7 s: 0.5 s to appear, a pause of 0.2 s and 1 s along the path.
void MoveControl::BendFlight(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color, Vec3 start,
                             Vec3 target, float bend, Callback onComplete) {
    Handle<GameObject> icon(Spawn(sprite, size, start));
    const auto path = GetPath(start, target, bend);
    Appear(
        icon.Get(),
        [this, icon, path, onComplete] {
            PathTo(icon.Get(), {path[1], path[2]}, 1.f)
                .SetDelay(0.2f)
                .SetEase(engine::Ease::InOutCubic)
                .OnComplete([this, icon, onComplete] {
                    if (onComplete) onComplete();
                    Enqueue(icon.Get());
                });
        },
        color, true, 0);
}

void MoveControl::Move_MultiBezier_Expand(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                                          Vec3 start, Vec3 target, Callback onComplete) {
    // All six icons start on the same point; the moves below spread them out while they grow.
    Icons icons = SpawnAround(sprite, size, start, 6, 0);
    // The 6 must match the number of icons spawned above. It counts the spreading moves, not the
    // appearances, so the flight to the target waits for the last icon to reach its place.
    Callback spread = Counter(
        6, [this, icons, target, onComplete] { GroupFlight(icons, target, 0.5f, 1.f, onComplete, false); },
        false);
    const auto delays = CumulativeGaps(icons.size(), 1.f);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Appear(icons[i].Get(), nullptr, color, true, delays[i]);
        const engine::Vec2 r = engine::Random::InsideUnitCircle();
        MoveTo(icons[i].Get(), start + Vec3{r.x, r.y, 0}, 0.5f)
            .SetDelay(delays[i])
            .SetEase(engine::Ease::OutBack)
            .OnComplete(spread);
    }
}

void MoveControl::Move_MultiBezier_Appear(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                                          Vec3 start, Vec3 target, Callback onComplete) {
    Icons icons = SpawnAround(sprite, size, start, 6, 1);
    // The flight is started by the last icon to finish growing, so no icon leaves while another is
    // still appearing.
    AppearAll(icons, color, 1.f, [this, icons, target, onComplete] {
        GroupFlight(icons, target, 0.25f, 1.f, onComplete, false);
    });
}

void MoveControl::Move_MultiBezier_Double(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                                          Vec3 start, Vec3 target, Callback onComplete,
                                          bool ischeckUpdateTopbar) {
    Icons icons = SpawnAround(sprite, size, start, 6, 0.5f);
    AppearAll(icons, color, 1.f, [this, icons, target, onComplete, ischeckUpdateTopbar] {
        PairedFlight(icons, target, onComplete, ischeckUpdateTopbar);
    });
}

void MoveControl::Move_MultiBezier_Numerous(const engine::Sprite& sprite, engine::Vec2 size, ColorPair color,
                                            Vec3 start, Vec3 target, Callback onComplete, int value,
                                            bool ischeckUpdateTopbar) {
    // One bent flight stands in for the group here, which also keeps zero out of the division
    // below.
    if (value < 1) {
        engine::Log::Error("AnimationLibrary",
                           "value param is smaller than 0 or has not set, please recheck!");
        Move_Bezier(sprite, size, color, start, target, std::move(onComplete));
        return;
    }
    // Gaps shrink as the count grows, so the group takes about as long as one of six. For 12 icons
    // the scale is 0.5, and eleven gaps of 0.0125 to 0.025 s add up to 0.14 to 0.28 s.
    const float gapScale = 6.f / static_cast<float>(value);
    Icons icons = SpawnAround(sprite, size, start, value, 1);
    AppearAll(icons, color, gapScale, [this, icons, target, onComplete, gapScale, ischeckUpdateTopbar] {
        GroupFlight(icons, target, 0.5f, gapScale, onComplete, ischeckUpdateTopbar);
    });
}

// The icon pops in over half a second without a trail and goes back to the pool as soon as it is
// full size.
void MoveControl::Move_Disappear(const engine::Sprite& sprite, engine::Vec2 size, Vec3 start, Callback) {
    Handle<GameObject> icon(Spawn(sprite, size, start));
    Appear(
        icon.Get(), [this, icon] { Enqueue(icon.Get()); }, kWhite, false, 0);
}

void MoveControl::Move_ZoomIn(const engine::Sprite& sprite, engine::Vec2 size, Vec3 start,
                              Callback onComplete) {
    Handle<GameObject> icon(Spawn(sprite, size, start));
    Appear(
        icon.Get(),
        [this, icon, onComplete] {
            // Despite the name, this second stage shrinks the icon to nothing over 1 s, on the
            // spot.
            ScaleTo(icon.Get(), {0, 0, 0}, 1.f)
                .SetEase(engine::Ease::InOutQuad)
                .OnComplete([this, icon, onComplete] {
                    if (onComplete) onComplete();
                    Enqueue(icon.Get());
                });
        },
        kWhite, false, 0);
}

void MoveControl::Move_FlyUp(const engine::Sprite& sprite, engine::Vec2 size, Vec3 start,
                             Callback onComplete) {
    Handle<GameObject> icon(Spawn(sprite, size, start));
    // Growing, fading and rising all start together. The rise covers 2 units in 1 s and outlasts
    // the 0.5 s growth, so its completion ends the effect.
    Appear(icon.Get(), nullptr, kWhite, false, 0);
    FadeTo(icon.Get(), 0, 1.f).SetEase(engine::Ease::InOutQuad);
    MoveTo(icon.Get(), start + Vec3{0, 2, 0}, 1.f)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([this, icon, onComplete] {
            if (onComplete) onComplete();
            Enqueue(icon.Get());
        });
}

void MoveControl::Move_Fade(const engine::Sprite& sprite, engine::Vec2 size, Vec3 start,
                            Callback onComplete) {
    Handle<GameObject> icon(Spawn(sprite, size, start));
    Appear(
        icon.Get(),
        [this, icon, onComplete] {
            // The fade starts only once the icon is full size, so the effect lasts 1.5 s in all.
            Move_FadeNoSpawn(icon.Get(), [this, icon, onComplete] {
                if (onComplete) onComplete();
                Enqueue(icon.Get());
            });
        },
        kWhite, false, 0);
}

}  // namespace game
