#pragma once
// Simple particles: a system emits at a rate and in bursts over its duration (looping or once), each
// particle flying out from the shape with a start speed, size, colour and lifetime, pulled by gravity
// and coloured over its life by an optional gradient. Play and Stop act on the child systems too
// (as effects made of several systems expect). Simulates in Update on game time (or real time when
// asked); particles live in the object's local space unless simulationSpace is World. Drawn by the
// world renderer on its sorting layer and order, as squares or as the placeholder of its sprite.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/fx/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

// A value picked uniformly between min and max for each particle.
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

enum class SimulationSpace { Local, World };

class ParticleSystem final : public ComponentOf<ParticleSystem>, public Renderer2D {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
    };

    const char* TypeName() const override { return "ParticleSystem"; }

    // Settings: the whole system, emission, shape, colour over lifetime and looks.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    MinMax startLifetime{1};
    MinMax startSpeed{2};
    MinMax startSize{0.2f};
    Color startColor = Color::White();
    float gravityModifier = 0;
    int maxParticles = 100;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    Clock clock = Clock::Game;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 0;
    float direction = 90;     // degrees, 90 is up
    float spreadAngle = 360;  // degrees around the direction; 360 throws every way
    std::optional<Gradient> colorOverLifetime;
    Sprite sprite;

    void Play(bool withChildren = true);
    // Stops emitting; live particles play out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }
    // The colour a particle shows now.
    Color ColorOf(const Particle& p) const;

    // Advances by `seconds` (Update does it with the frame's delta).
    void Simulate(float seconds);

    void Draw(const WorldDraw& draw) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Spawn();
    void EmitOverStep(float from, float to, float seconds);

    // Runtime only.
    std::vector<Particle> particles_;
    std::vector<int> burstsDone_;
    float time_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
