#pragma once
// A clean world with an 800 x 600 screen and helpers to build canvases, rectangles and buttons and
// to press the pointer, stepping frames by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    static void Clean() {
        engine::World::Reset();  // also clears input and the event system
        engine::Renderer::SetBackend(nullptr);
        engine::SortingLayers::Reset();
        engine::Screen::SetSize(800, 600);
    }

    static engine::Canvas* MakeCanvas(const std::string& name, int order = 0,
                                      const std::string& layer = "Default") {
        auto* g = engine::GameObject::Create(name);
        auto* c = g->AddComponent<engine::Canvas>();
        c->SetSortingOrder(order);
        c->SetSortingLayerName(layer);
        return c;
    }

    // A rectangle centred at `centre` (offset from the parent's centre) of the given size.
    static engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent,
                                           engine::Vec2 centre, engine::Vec2 size) {
        auto* g = engine::GameObject::Create(name, parent);
        auto* rt = engine::RectTransform::Ensure(g);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        return rt;
    }

    static engine::Button* MakeButton(const std::string& name, engine::GameObject* parent,
                                      engine::Vec2 centre, engine::Vec2 size, int* clicks) {
        auto* rt = MakeRect(name, parent, centre, size);
        rt->gameObject()->AddComponent<engine::Image>();
        auto* b = rt->gameObject()->AddComponent<engine::Button>();
        if (clicks) b->onClick.Connect([clicks] { ++*clicks; });
        return b;
    }

    static void Frame() { engine::World::Step(1.f / 60.f); }

    static void Click(engine::Vec2 p) {
        engine::Input::PointerDown(p);
        Frame();
        engine::Input::PointerUp(p);
        Frame();
    }

    static constexpr engine::Vec2 kCentre{400, 300};
};

}  // namespace uitest
