#pragma once
// Frame time on two clocks: game time (scaled by timeScale) and real time (unscaled). Only the frame
// loop advances them, by the step it is given, so tests drive time exactly. Main thread only.
#include <cstdint>

namespace engine {

enum class Clock { Game, Real };

class Time {
public:
    static float deltaTime();  // scaled; fixedDeltaTime while FixedUpdate runs
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // clamped at 0
    static float time();                    // game seconds since start
    static float unscaledTime();            // real seconds since start (as stepped)
    static float realtimeSinceStartup();
    static double Now(Clock clock);    // double precision for schedulers
    static std::int64_t frameCount();  // 1 during the first frame
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);  // ignored unless positive
    static bool inFixedTimeStep();

    // Called by the frame loop only.
    static void BeginFrame(float realDelta);
    static void SetInFixedTimeStep(bool inside);
    static void Reset();
};

}  // namespace engine
