#pragma once
// Draws one frame on the render hook of the frame loop: runs the preparation steps (UI layout, which
// pointer hit tests read), asks every registered source for its items (canvases, sprites,
// particles...), sorts them (see DrawList.h) and hands them to the backend. With no backend set the
// list is still built by default, so tests can read it; a run that draws nothing turns that off and
// pays only for the preparation.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer {
public:
    using Source = std::function<void(DrawList&)>;
    using SourceId = int;

    // Sources are called in registration order each frame.
    static SourceId AddSource(Source source);
    static void RemoveSource(SourceId id);
    // Steps run on every render hook before the sources, whether or not the frame is built.
    static void AddPreparation(std::function<void()> step);
    // Whether a frame is built when there is no backend (default true).
    static void SetBuildWithoutBackend(bool build);

    // The backend is owned by the caller (the app) and must outlive its use; null detaches.
    static void SetBackend(RenderBackend* backend);
    static RenderBackend* backend();

    static void SetClearColor(Color color);
    // The next rendered frame is also written to this PNG (read before the frame is presented).
    static void RequestScreenshot(std::string path);
    static bool ScreenshotPending();
    static bool LastScreenshotOk();

    // Builds, sorts and draws one frame; the frame loop calls it through the render hook.
    static void RenderFrame();
    // Prepares, builds and sorts a frame without drawing it; the list owns all its items.
    static DrawList BuildFrame();
    // The list drawn by the last RenderFrame; items sources keep are valid until the next frame.
    static const DrawList& LastFrame();

    // Connects RenderFrame to World::hooks().render (idempotent; safe after World::Reset).
    static void EnsureInstalled();
};

}  // namespace engine
