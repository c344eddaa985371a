/*
 * Clears the process-wide state (world, backend, sorting layers, looks and image cache) both
 * before and after a test, so that nothing one test sets up reaches the next. Resources are read
 * from a folder made for the run, and the former root comes back at the end. A test writes the
 * resources it needs, makes a camera and sprites with the static helpers, then steps the world or
 * builds a frame and checks the result.
 */
#pragma once
// Shared by the 2D scene tests: a clean world, a 320 x 240 screen, a temporary resources folder
// (for sprite looks) and a main camera showing 10 x 7.5 world units around the origin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteImages.h"
#include "engine/render/SpriteLooks.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace engine {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart; tests within one
        // process share the path, so TearDown removes the folder.
        root_ = std::filesystem::temp_directory_path() / ("h-world-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        previousRoot_ = Resources::Root();
        Resources::SetRoot(root_.string());
        Clean();
        Screen::SetSize(320, 240);
    }
    void TearDown() override {
        Clean();
        // Clean() reset the looks while the temporary root was still set; they are reset again
        // once the old root is back.
        Resources::SetRoot(previousRoot_);
        SpriteLooks::Reset();
        std::filesystem::remove_all(root_);
    }
    static void Clean() {
        World::Reset();  // also clears physics, the pointer's colliders and input
        Renderer::SetBackend(nullptr);
        SortingLayers::Reset();
        SpriteLooks::Reset();
        SpriteImages::ClearCache();
    }
    // The path is relative to the root and has no extension: "Engine/SpriteLooks" becomes
    // Engine/SpriteLooks.json, folders included.
    void WriteResource(const std::string& path, const Json& j) const {
        const auto file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << j.dump();
    }
    // The size is half the visible height: 3.75 shows 7.5 units on 240 pixels, so 32 pixels per
    // unit.
    static Camera* MainCamera(float size = 3.75f) {
        GameObject* g = GameObject::Create("Main Camera");
        g->SetTag("MainCamera");
        g->transform().SetPosition({0, 0, -10});
        auto* camera = g->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
    static SpriteRenderer* Sprite(const char* name, const char* sprite, Vec3 at, const char* layer,
                                  int order) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(at);
        auto* r = g->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    std::filesystem::path root_;
    std::string previousRoot_;
};

}  // namespace engine
