// One frame of the loop. The idle case: 1,000 active components with an empty Update and 100 timed
// calls waiting (none due). The screen case adds what a busy screen pays each frame: the UI frame
// build (layout, meshes and the sorted draw list of a canvas of panels with images and labels) and
// timers that fall due every frame, some of them rewriting a label as a countdown does. The world case
// is the world's share of a frame: a camera over groups of sprites, some groups moving every frame;
// the figures case a camera over animated skeleton figures, some of them walking. The tree-change case
// is what the UI and the world renderer pay to list their canvases and renderers again after the
// tree changed, in a big world that holds few of them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/core/World.h"
#include "engine/io/Json.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr float kStep = 1.f / 60;

class Idle : public engine::Component {
protected:
    void Update() override {}
};

void BuildScene(int objects, int componentsPerObject, int pendingCalls) {
    engine::World::Reset();
    // Ten panels of objects, as a UI tree would hold them.
    for (int panel = 0; panel < 10; ++panel) {
        engine::GameObject* root = engine::GameObject::Create("panel" + std::to_string(panel));
        for (int i = 0; i < objects / 10; ++i) {
            engine::GameObject* g = engine::GameObject::Create("item" + std::to_string(i), root);
            for (int c = 0; c < componentsPerObject; ++c) g->AddComponent<Idle>();
        }
    }
    for (int i = 0; i < pendingCalls; ++i) engine::Timers::After(engine::Clock::Game, 3600.f + i, [] {});
}

// A screen of `panels` vertical lists, each row a background image, an icon and a label; returns
// the labels so timers can rewrite some of them.
std::vector<engine::Text*> BuildCanvas(int panels, int rowsPerPanel) {
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    std::vector<engine::Text*> labels;
    for (int p = 0; p < panels; ++p) {
        auto* panel = engine::GameObject::Create("Panel" + std::to_string(p), canvasObject);
        engine::RectTransform::Ensure(panel)->SetSizeDelta({300, 600});
        panel->AddComponent<engine::Image>()->SetSprite("bg_panel");
        panel->AddComponent<engine::VerticalLayoutGroup>();
        for (int r = 0; r < rowsPerPanel; ++r) {
            auto* row = engine::GameObject::Create("Row" + std::to_string(r), panel);
            engine::RectTransform::Ensure(row)->SetSizeDelta({280, 50});
            row->AddComponent<engine::Image>()->SetSprite("bg_row");
            auto* icon = engine::GameObject::Create("Icon", row);
            engine::RectTransform::Ensure(icon)->SetSizeDelta({40, 40});
            icon->AddComponent<engine::Image>()->SetSprite("icon_coin");
            auto* label = engine::GameObject::Create("Label", row);
            engine::RectTransform::Ensure(label)->Stretch();
            auto* text = label->AddComponent<engine::Text>();
            text->SetText("Row " + std::to_string(r));
            labels.push_back(text);
        }
    }
    return labels;
}

void BM_FrameOfThousandComponents(benchmark::State& state) {
    BuildScene(500, 2, 100);
    engine::World::Step(kStep);  // Start pass out of the way
    for (auto _ : state) engine::World::Step(kStep);
    state.counters["components"] = 1000;
    engine::World::Reset();
}
BENCHMARK(BM_FrameOfThousandComponents)->Unit(benchmark::kMicrosecond);

void BM_FrameOfBusyScreen(benchmark::State& state) {
    BuildScene(500, 2, 100);
    engine::UiSystem::EnsureInstalled();  // the UI draws through the renderer; no backend: build only
    std::vector<engine::Text*> labels = BuildCanvas(6, 10);
    int fired = 0;
    for (int i = 0; i < 100; ++i) engine::Timers::Every(engine::Clock::Game, 0, kStep, [&fired] { ++fired; });
    // One real-time second each, as the lives and offer countdowns tick, spread over the frames.
    for (int i = 0; i < 10; ++i) {
        engine::Handle<engine::Text> label = labels[static_cast<size_t>(i)];
        int seconds = 3600;
        engine::Timers::Every(engine::Clock::Real, i * kStep, 10 * kStep, [label, seconds]() mutable {
            --seconds;
            if (engine::Text* t = label.Get())
                t->SetText(std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60));
        });
    }
    engine::World::Step(kStep);
    fired = 0;
    for (auto _ : state) engine::World::Step(kStep);
    state.counters["timers_fired"] = benchmark::Counter(fired, benchmark::Counter::kAvgIterations);
    state.counters["draw_items"] = static_cast<double>(engine::Renderer::LastFrame().items().size());
    engine::World::Reset();
}
BENCHMARK(BM_FrameOfBusyScreen)->Unit(benchmark::kMicrosecond);

// An empty full-HD world seen through a main camera 10.8 units high.
void FreshWorldWithMainCamera() {
    engine::World::Reset();
    engine::Screen::SetSize(1920, 1080);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(5.4f);
}

// 40 groups of ten sprites under a parent each, as a room holds its furniture; `moving` of the groups
// move every frame, as walking figures do.
void BM_FrameOfBusyWorld(benchmark::State& state) {
    const int moving = static_cast<int>(state.range(0));
    FreshWorldWithMainCamera();
    std::vector<engine::GameObject*> groups;
    for (int g = 0; g < 40; ++g) {
        engine::GameObject* group = engine::GameObject::Create("group" + std::to_string(g));
        group->transform().SetPosition(
            {-8.f + static_cast<float>(g % 8) * 2, -4.f + static_cast<float>(g / 8) * 2, 0});
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* item = engine::GameObject::Create("item" + std::to_string(i), group);
            item->transform().SetLocalPosition(
                {0.1f * static_cast<float>(i), 0.05f * static_cast<float>(i), 0});
            auto* sprite = item->AddComponent<engine::SpriteRenderer>();
            sprite->SetSprite("Sprites/Bench/piece_" + std::to_string(i));
            sprite->SetSortingOrder(i % 3);
        }
        groups.push_back(group);
    }
    engine::World::Step(kStep);
    for (auto _ : state) {
        for (int g = 0; g < moving; ++g) {
            engine::Transform& at = groups[static_cast<size_t>(g)]->transform();
            at.SetLocalPosition(at.localPosition() + engine::Vec3{0.01f, 0, 0});
        }
        engine::World::Step(kStep);
    }
    state.counters["draw_items"] = static_cast<double>(engine::Renderer::LastFrame().items().size());
    engine::World::Reset();
}
BENCHMARK(BM_FrameOfBusyWorld)
    ->ArgName("moving_groups")
    ->Arg(0)
    ->Arg(8)
    ->Arg(40)
    ->Unit(benchmark::kMicrosecond);

// 24 figures (placeholder look, animation and skin written on them) as a level's staff and patients;
// `walking` of them move every frame and the others stand.
void BM_FrameOfFigures(benchmark::State& state) {
    const int walking = static_cast<int>(state.range(0));
    FreshWorldWithMainCamera();
    const auto data =
        engine::SkeletonDataCache::From(engine::Json::parse(R"({"name": "BenchFigure", "size": [0.8, 1.6],
        "slots": [{"name": "body", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": "Bench/figure"}}}},
                  {"name": "Outfit/Outfit2", "attachments": {}}],
        "animations": {"Idle": {"duration": 1}, "WalkDown": {"duration": 0.8}}})"));
    std::vector<engine::GameObject*> figures;
    for (int i = 0; i < 24; ++i) {
        engine::GameObject* room = engine::GameObject::Create("room" + std::to_string(i));
        room->transform().SetPosition(
            {-8.f + static_cast<float>(i % 8) * 2, -4.f + static_cast<float>(i / 8) * 3, 0});
        engine::GameObject* g = engine::GameObject::Create("figure", room);
        g->SetActive(false);
        auto* figure = g->AddComponent<engine::SkeletonAnimation>();
        figure->SetSkeletonData(data);
        figure->SetInitialSkin("Outfit/Outfit2");
        figure->SetAnimationName(i < walking ? "WalkDown" : "Idle");
        g->SetActive(true);
        figures.push_back(g);
    }
    engine::World::Step(kStep);
    for (auto _ : state) {
        for (int i = 0; i < walking; ++i) {
            engine::Transform& at = figures[static_cast<size_t>(i)]->transform();
            at.SetLocalPosition(at.localPosition() + engine::Vec3{0, -0.01f, 0});
        }
        engine::World::Step(kStep);
    }
    state.counters["draw_items"] = static_cast<double>(engine::Renderer::LastFrame().items().size());
    engine::World::Reset();
}
BENCHMARK(BM_FrameOfFigures)->ArgName("walking")->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);

// 3,000 objects with a plain component each, 4 canvases and 40 sprites in 4 rooms; each iteration
// deactivates or activates one plain object (the tree changes, nothing drawn does) and asks for the
// sorted canvases and the world's items. `change` 0 asks without changing the tree, the cost of
// asking alone; `walk` 1 makes both lists the way a walk of the whole world does instead, the
// anchor the kept lists are measured against.
void BM_ListsAfterTreeChange(benchmark::State& state) {
    const bool change = state.range(0) != 0;
    const bool walk = state.range(1) != 0;
    FreshWorldWithMainCamera();
    engine::GameObject* toggled = nullptr;
    for (int panel = 0; panel < 10; ++panel) {
        engine::GameObject* root = engine::GameObject::Create("panel" + std::to_string(panel));
        for (int i = 0; i < 300; ++i) {
            engine::GameObject* g = engine::GameObject::Create("item" + std::to_string(i), root);
            g->AddComponent<Idle>();
            if (panel == 5 && i == 150) toggled = g;
        }
    }
    for (int c = 0; c < 4; ++c)
        engine::GameObject::Create("canvas" + std::to_string(c))
            ->AddComponent<engine::Canvas>()
            ->SetSortingOrder(c);
    for (int r = 0; r < 4; ++r) {
        engine::GameObject* room = engine::GameObject::Create("room" + std::to_string(r));
        for (int i = 0; i < 10; ++i)
            engine::GameObject::Create("piece" + std::to_string(i), room)
                ->AddComponent<engine::SpriteRenderer>()
                ->SetSprite("Sprites/Bench/piece_" + std::to_string(i));
    }
    engine::World::Step(kStep);
    engine::DrawList list;
    std::vector<const engine::Component*> walked;
    std::size_t found = 0;
    for (auto _ : state) {
        if (change) toggled->SetActive(!toggled->activeSelf());
        if (walk) {
            walked.clear();
            engine::World::ForEachObject(
                [&](engine::GameObject& g) {
                    for (const auto& c : g.components()) {
                        if (engine::ComponentCast<engine::Canvas>(c.get())) walked.push_back(c.get());
                        if (engine::ComponentCast<const engine::Renderer2D>(c.get())) {
                            benchmark::DoNotOptimize(g.GetComponentInParent<engine::Canvas>());
                            walked.push_back(c.get());
                        }
                    }
                },
                false);
            found = walked.size();
        } else {
            list.Clear();
            found = engine::UiSystem::SortedCanvases().size();
            engine::WorldRenderer::Submit(list);
            found += list.items().size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    engine::World::Reset();
}
BENCHMARK(BM_ListsAfterTreeChange)
    ->ArgNames({"change", "walk"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
