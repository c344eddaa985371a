#pragma once
// Engine-internal: the one list of running routines. Components start and stop routines through
// Component; the frame loop calls the two passes. A routine belongs to one component and is stopped
// (its coroutine frames destroyed) when that component is destroyed or its object deactivated.
// Routines are resumed in the order they were started, so a run is reproducible.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineRunner {
public:
    // Runs the routine up to its first wait; an empty id when the owner is inactive or dying.
    static RoutineId Start(Component* owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopOwner(const Component* owner);
    static bool IsRunning(RoutineId id);
    static int RunningCount();

    // Resumes every routine whose wait is over (all waits but end-of-frame), after Update.
    static void ResumePass();
    // Resumes routines waiting for the end of the frame, after rendering.
    static void EndOfFramePass();
    static void Clear();
};

}  // namespace engine
