#pragma once
// Draws one frame on the render hook of the frame loop: asks every registered source for its items
// (canvases, sprites, particles...), sorts them (see DrawList.h) and hands them to the backend. With no
// backend set (tests, headless runs without a screenshot) the sources still run, so layout and the
// draw list can be checked, but nothing is drawn.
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
    // Builds and sorts a frame without drawing it.
    static DrawList BuildFrame();
    // The list drawn by the last RenderFrame.
    static const DrawList& LastFrame();

    // Connects RenderFrame to World::hooks().render (idempotent; safe after World::Reset).
    static void EnsureInstalled();
};

}  // namespace engine
