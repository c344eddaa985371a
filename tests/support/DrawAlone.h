#pragma once
// What one world renderer draws through a camera on its own, with nothing kept between frames: the
// fresh draw that tests compare a kept frame with.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Renderer2D.h"

namespace testsupport {

inline engine::DrawItem DrawAlone(const engine::Renderer2D& renderer, const engine::Camera& camera) {
    engine::DrawList list;
    const engine::WorldDraw draw{
        &camera,
        {engine::DrawQueue::World, renderer.sortingLayerIndex(), renderer.sortingOrder()},
        std::nullopt,
        camera.pixelRect().height / (2 * camera.orthographicSize()),
        &list};
    renderer.Draw(draw);
    EXPECT_EQ(list.items().size(), 1u);
    return list.items().empty() ? engine::DrawItem{} : list.items()[0];
}

}  // namespace testsupport
