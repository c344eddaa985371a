/*
 * Keeps one process-wide set of clocks that BeginFrame moves once per frame and the getters read.
 * Both totals are summed as doubles, so the float getters round only what they hand out, not the
 * running sum. A new time scale first shows in the delta of the next BeginFrame.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {

struct Clocks {
    double gameTime = 0;
    double realTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    bool inFixed = false;
    std::int64_t frames = 0;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

}  // namespace

float Time::deltaTime() { return State().inFixed ? State().fixedDelta : State().delta; }
float Time::unscaledDeltaTime() { return State().unscaledDelta; }
float Time::timeScale() { return State().scale; }

// Negative, NaN and infinite scales all become 0, which stops game time while real time goes on.
void Time::SetTimeScale(float scale) { State().scale = std::isfinite(scale) && scale > 0 ? scale : 0.f; }

float Time::time() { return static_cast<float>(State().gameTime); }
float Time::unscaledTime() { return static_cast<float>(State().realTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realTime); }

double Time::Now(Clock clock) { return clock == Clock::Game ? State().gameTime : State().realTime; }

std::int64_t Time::frameCount() { return State().frames; }
float Time::fixedDeltaTime() { return State().fixedDelta; }

void Time::SetFixedDeltaTime(float step) {
    if (std::isfinite(step) && step > 0) State().fixedDelta = step;
}

bool Time::inFixedTimeStep() { return State().inFixed; }

void Time::BeginFrame(float realDelta) {
    Clocks& c = State();
    // A bad step counts as a frame of zero length, so neither clock runs backwards.
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    c.frames += 1;
    c.unscaledDelta = realDelta;
    c.delta = realDelta * c.scale;
    c.realTime += realDelta;
    c.gameTime += c.delta;
}

void Time::SetInFixedTimeStep(bool inside) { State().inFixed = inside; }

// Time scale and fixed step return to their defaults too.
void Time::Reset() { State() = Clocks{}; }

}  // namespace engine
