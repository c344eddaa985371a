/*
 * Ages, moves, emits and draws particles as quads. Update hands the frame's delta to Simulate,
 * which advances the live particles first and then walks the emission clock through EmitOverStep,
 * Emit and Spawn. Two flags carry the state: emitting_ lets new particles out, while playing_
 * outlasts it when a run ends by itself, until the last particle has died. Play also sizes
 * burstsDone_ to match bursts, which the burst loop relies on.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/fx/FxTypes.h"
#include "engine/io/Random.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/scene2d/WorldRenderer.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// An empty or reversed range gives min and draws no random number.
float MinMax::Pick() const { return max > min ? Random::Range(min, max) : min; }

void ParticleSystem::Awake() {
    RegisterFxTypes();  // anchors the registration in any binary that shows effects
    WorldRenderer::EnsureInstalled();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, true); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        // A system that has stopped emitting but still has live particles does restart, from time
        // zero and with those particles kept.
        if (s->playing_ && s->emitting_) continue;  // playing goes on
        s->playing_ = s->emitting_ = true;
        s->time_ = 0;
        s->rateCarry_ = 0;
        s->burstsDone_.assign(s->bursts.size(), 0);
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->playing_ = s->emitting_ = false;
        if (clear) s->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) s->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the cap the particle is dropped, not postponed: EmitOverStep counts it as emitted either
    // way.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    const float angle = (direction + (Random::Value() - 0.5f) * spreadAngle) * kDegToRad;
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const Vec2 offset = shapeRadius > 0 ? Random::InsideUnitCircle() * shapeRadius : Vec2{};
    const float speed = startSpeed.Pick();
    // The floor keeps the lifetime above zero, so ColorOf can divide by it.
    p.lifetime = std::max(startLifetime.Pick(), 1e-3f);
    p.size = startSize.Pick();
    if (simulationSpace == SimulationSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint({offset.x, offset.y, 0});
        // A second point one unit along dir, minus the first, gives the direction turned with the
        // object. Dividing by its length takes the object's scale out, so speed stays in world
        // units per second. A scale of zero leaves no direction, and the particle starts at rest.
        const Vec3 tip = t.TransformPoint({offset.x + dir.x, offset.y + dir.y, 0});
        const Vec3 d = tip - p.position;
        const float len = d.Length();
        p.velocity = len > 0 ? d * (speed / len) : Vec3{};
    } else {
        p.position = {offset.x, offset.y, 0};
        p.velocity = {dir.x * speed, dir.y * speed, 0};
    }
    particles_.push_back(p);
}

void ParticleSystem::EmitOverStep(float from, float to, float seconds) {
    rateCarry_ += rateOverTime * seconds;
    // The fraction waits for later steps: at rate 10 and steps of 0.016 s the carry grows by 0.16,
    // so the seventh step reaches 1.12, emits one and keeps 0.12.
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
    for (std::size_t b = 0; b < bursts.size() && b < burstsDone_.size(); ++b) {
        const ParticleBurst& burst = bursts[b];
        // A long step catches up on several cycles: with time 1 and interval 0.5, a step ending at
        // 1.6 fires the cycles due at 1 and 1.5.
        while (burstsDone_[b] < burst.cycles) {
            const float at = burst.time + static_cast<float>(burstsDone_[b]) * burst.interval;
            if (at > to) break;
            Emit(burst.count);
            ++burstsDone_[b];
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0) seconds = 0;
    // Age and move what is there, then emit for the step.
    const float g = kGravity * gravityModifier * seconds;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y += g;
        p.position = p.position + p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    float from = time_;
    float left = seconds;
    // A step may cross the end of the duration: finish the cycle, then loop or stop.
    while (emitting_) {
        // With duration 5, time 4.9 and a step of 0.3, a looping system emits for 0.1 s, wraps to
        // zero and emits for the remaining 0.2 s.
        const float to = std::min(from + left, duration);
        EmitOverStep(from, to, to - from);
        left -= to - from;
        time_ = to;
        if (to < duration) break;
        if (!loop) {
            emitting_ = false;
            if (particles_.empty()) playing_ = false;
            break;
        }
        time_ = from = 0;
        burstsDone_.assign(bursts.size(), 0);
        // A step that ends exactly on the duration leaves the bursts at time zero to the next
        // step. With a zero duration, left would never shrink and the loop would not end.
        if (left <= 0 || duration <= 0) break;
    }
}

void ParticleSystem::Update() {
    if (!isAlive()) return;
    Simulate(clock == Clock::Game ? Time::deltaTime() : Time::unscaledDeltaTime());
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
    return colorOverLifetime ? Mul(startColor, colorOverLifetime->Evaluate(t)) : startColor;
}

void ParticleSystem::Draw(const WorldDraw& draw) const {
    if (particles_.empty()) return;
    DrawItem item;
    const Transform& t = transform();
    for (const Particle& p : particles_) {
        // Local particles are placed through the transform at draw time, so they follow the
        // object; world ones stay where they were emitted.
        const Vec3 world =
            simulationSpace == SimulationSpace::World ? p.position : t.TransformPoint(p.position);
        const Vec2 c = draw.ToScreen(world);
        float half = p.size * draw.pixelsPerUnit / 2;
        if (simulationSpace == SimulationSpace::Local) half *= std::abs(t.lossyScale().x);
        const Vec2 corners[4] = {{c.x - half, c.y - half},
                                 {c.x - half, c.y + half},
                                 {c.x + half, c.y + half},
                                 {c.x + half, c.y - half}};
        const Color color = ColorOf(p);
        if (color.a <= 0) continue;
        if (sprite) {
            SpriteDrawOptions options;
            options.tint = color;
            options.label = false;
            PlaceholderArt::Append(item, sprite, corners, options);
        } else {
            AppendQuad(item, corners, color);
        }
    }
    // All particles share one item, which stays empty when each of them is fully transparent.
    if (!item.indices.empty()) draw.Submit(std::move(item));
}

}  // namespace engine
