#pragma once
// Writes the next frame, drawn headless at w x h, as a PNG into the test's temporary folder: the path,
// or empty when no headless backend could be made or the write failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"

namespace testsupport {

template <class StepFrame>
std::string ShotNextFrame(const std::string& name, StepFrame frame, int w = 1280, int h = 720) {
    auto backend = engine::SdlBackend::CreateHeadless(w, h);
    if (!backend) return {};
    engine::Renderer::SetBackend(backend.get());
    const std::string path = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string();
    engine::Renderer::RequestScreenshot(path);
    frame();
    engine::Renderer::SetBackend(nullptr);
    return engine::Renderer::LastScreenshotOk() ? path : std::string();
}

}  // namespace testsupport
