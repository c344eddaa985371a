#pragma once
// What a drawing backend does with a sorted frame. The SDL backends implement it (window and headless);
// tests can implement it to capture frames without SDL.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame(Color clear) = 0;
    virtual void Draw(const DrawItem& item) = 0;
    // Writes what has been drawn so far this frame as a PNG; false (and logged) on failure.
    virtual bool SavePng(const std::string& path) = 0;
    // Shows the frame (the window backend presents; headless does nothing).
    virtual void EndFrame() = 0;
};

}  // namespace engine
