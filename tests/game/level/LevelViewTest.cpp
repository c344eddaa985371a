// What a player sees of each hospital's level, entered from its map: the room framed whole at every
// screen shape the game scales for, with the HUD clear of every station, and the draw order of the
// nurse, the doctors and a patient in bed as the frame's render list has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesDrugstores.h"
#include "game/devices/DoctorController.h"
#include "game/level/GameController.h"
#include "game/level/LevelFraming.h"
#include "game/level/UIGameplay.h"
#include "game/map/MapScene.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseLayout.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NurseSetLayer.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/popups/UIController.h"
#include "tests/support/BuiltInBundles.h"
#include "tests/support/LevelBench.h"
#include "tests/support/PngImage.h"

namespace {

using game::GameSetting;
using testsupport::kFrame;

// A standing figure's footprint in world units, feet at its position (the figures' own size).
constexpr float kFigureWidth = 0.5f, kFigureHeight = 0.9f;

bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Rect FigureAt(engine::Vec3 feet) {
    return {feet.x - kFigureWidth / 2, feet.y, kFigureWidth, kFigureHeight};
}

// The screen rectangle of a HUD element, empty when it is absent or hidden.
engine::Rect ScreenRect(engine::GameObject* object) {
    const engine::RectTransform* rect =
        object && object->activeInHierarchy() ? engine::RectTransform::Of(object) : nullptr;
    if (!rect) return {};
    engine::Vec2 c[4];
    rect->GetScreenCorners(c);
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
                x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// A world rectangle on the screen through the main camera.
engine::Rect OnScreen(engine::Rect world) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vec2 a = camera->WorldToScreenPoint({world.x, world.y, 0});
    const engine::Vec2 b = camera->WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

int IndexOf(const engine::DrawList& list, const std::string& texturePrefix) {
    const auto& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].texture.rfind(texturePrefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

// The bounding box of an item's triangles, in the list's own coordinates.
engine::Rect Bounds(const engine::DrawItem& item) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vertex& v : item.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

struct ScreenShape {
    int width, height;
    const char* name;
};

const ScreenShape kShapes[] = {
    {1920, 1080, "16x9"}, {1350, 1080, "5x4"}, {1440, 1080, "4x3"}, {2340, 1080, "19_5x9"}};

// A fresh profile sent to a hospital's map at a screen size, then Play, the way a player enters.
class LevelView : public testsupport::LevelBench {
protected:
    void Enter(int hospital, int width = 1920, int height = 1080) {
        engine::Screen::SetSize(width, height);
        testsupport::UseBuiltInHospitalBundles();
        SetHospital(hospital);
        // The popup opener builds the level's HUD, as the start-up scene makes it in the game.
        if (!game::UIController::Instance()) {
            auto* opener = engine::GameObject::Create("UIController");
            engine::DontDestroyOnLoad(opener);
            opener->AddComponent<game::UIController>();
        }
        engine::SceneManager::LoadScene(game::MapScene::SceneName(hospital));
        Frame();
        Frame();
        ASSERT_TRUE(game::LoopPlayer::PlayFromMap([this] { Frame(); }))
            << "hospital " << hospital << " did not load";
        Frame();
        Frame();
    }
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        LevelBench::TearDown();
    }
    static engine::GameObject& hospital() { return *game::GameController::Instance()->gameObject(); }
    static std::vector<engine::GameObject*> ShownBeds() {
        std::vector<engine::GameObject*> beds;
        for (const auto& bed : game::DevicesController::Instance()->_Devices_Bed)
            if (bed && bed->activeInHierarchy() && bed->GetComponent<engine::SpriteRenderer>())
                beds.push_back(bed.Get());
        return beds;
    }
    static void OnlyBed(engine::GameObject* keep) {
        for (const auto& bed : game::DevicesController::Instance()->_Devices_Bed)
            if (bed) bed->SetActive(bed.Get() == keep);
    }
};

class RoomFraming : public LevelView, public ::testing::WithParamInterface<std::tuple<int, ScreenShape>> {};

TEST_P(RoomFraming, TheWholeRoomShowsCentredWithTheHudClearOfEveryStation) {
    const auto [id, shape] = GetParam();
    Enter(id, shape.width, shape.height);
    const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
    const engine::Rect room = OnScreen(game::LevelFraming::RoomBounds(hospital()));
    ASSERT_GT(room.width, 0);
    EXPECT_GE(room.x, -1);
    EXPECT_LE(room.x + room.width, w + 1);
    EXPECT_GE(room.y, -1);
    EXPECT_LE(room.y + room.height, h + 1);
    EXPECT_NEAR(room.x, w - room.x - room.width, 2) << "the room is off-centre";
    // It fills the part of the screen the HUD leaves, on at least one side.
    const game::LevelFraming::Margins m = game::LevelFraming::HudMargins();
    EXPECT_GT(m.top, 0) << "no HUD top bar";
    EXPECT_TRUE(room.width >= w - 2 * m.side - 2 || room.height >= h - m.top - 2)
        << "room " << room.width << " x " << room.height << " in " << w << " x " << h;

    game::UIGameplay& hud = *game::UIGameplay::Instance();
    std::vector<engine::Rect> covers = {ScreenRect(hud.topbar->gameObject()), ScreenRect(hud.objBoost.Get()),
                                        ScreenRect(hud.btnStop->gameObject()),
                                        ScreenRect(hud.btnPause->gameObject())};
    // Where the booster column moves down its side the stop button stays clear of it (boosters still
    // locked at this level are hidden, so their place is measured with them shown).
    const engine::Rect stop = ScreenRect(hud.btnStop->gameObject());
    for (int i = 0; i < hud.objBoost->childCount(); ++i) {
        engine::GameObject* booster = hud.objBoost->GetChild(i);
        const bool shown = booster->activeSelf();
        booster->SetActive(true);
        EXPECT_FALSE(Overlap(stop, ScreenRect(booster))) << "Stop covers booster " << booster->name();
        booster->SetActive(shown);
    }
    for (const auto& device : game::DevicesController::Instance()->_Devices_All) {
        auto* art = device ? device->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!art || !device->gameObject()->activeInHierarchy()) continue;
        const engine::Rect at = OnScreen(art->bounds());
        for (const engine::Rect& cover : covers)
            EXPECT_FALSE(cover.width > 0 && Overlap(at, cover))
                << "the HUD covers device " << device->Id_Devices;
    }

    // Nothing of the dark screen shows inside the room.
    auto backend = engine::SdlBackend::CreateHeadless(shape.width, shape.height);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    engine::Renderer::SetClearColor({0, 0, 0, 1});
    const std::string path = (std::filesystem::path(::testing::TempDir()) /
                              ("room" + std::to_string(id) + "-" + shape.name + ".png"))
                                 .string();
    engine::Renderer::RequestScreenshot(path);
    Frame();
    engine::Renderer::SetBackend(nullptr);
    testsupport::PngImage png(path);
    ASSERT_TRUE(png.ok());
    const int x0 = static_cast<int>(room.x) + 2, x1 = static_cast<int>(room.x + room.width) - 2;
    const int y0 = std::max(2, static_cast<int>(room.y) + 2),
              y1 = std::min(shape.height - 2, static_cast<int>(room.y + room.height) - 2);
    EXPECT_EQ(png.Count(x0, y0, x1, y1, [](testsupport::Rgb p) { return p.r + p.g + p.b < 12; }), 0)
        << "dark margins inside the room in " << path;
}

INSTANTIATE_TEST_SUITE_P(EveryHospital, RoomFraming,
                         ::testing::Combine(::testing::Range(1, 8), ::testing::ValuesIn(kShapes)),
                         [](const ::testing::TestParamInfo<std::tuple<int, ScreenShape>>& info) {
                             return "Hospital" + std::to_string(std::get<0>(info.param)) + "At" +
                                    std::get<1>(info.param).name;
                         });

class DrawOrder : public LevelView, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        Enter(GetParam());
        GameSetting::isPauseGame = true;  // everyone keeps still while the test places them
    }
};

// At the end of every leg of the sorting table, beside every bed her figure overlaps: over it when
// her feet are nearer the viewer than the bed's middle, under it when they are behind.
TEST_P(DrawOrder, TheNurseDrawsOverABedSheStandsBeforeAndUnderOneSheStandsBehind) {
    game::NurseController& controller = *game::NurseController::Instance();
    game::NurseMovement& nurse = *controller.nurseMovement;
    game::NurseSetLayer& table = *controller._NurseSetLayer;
    const auto layout = game::NurseLayout::Load(GetParam());
    ASSERT_TRUE(layout);
    int before = 0;
    for (const game::NurseLayerEntry& e : layout->layers) {
        for (const auto& [from, to] : {std::pair{e.a, e.b}, std::pair{e.b, e.a}}) {
            if (to != e.b && !e.twoWay) continue;
            table.SetLayerMoving(from, to);
            const engine::Vec3 feet =
                controller._List_Point[static_cast<std::size_t>(to)]->transform().position();
            nurse.transform().SetPosition(feet);
            for (engine::GameObject* bed : ShownBeds()) {
                const engine::Rect art = bed->GetComponent<engine::SpriteRenderer>()->bounds();
                if (!Overlap(FigureAt(feet), art)) continue;
                const bool inFront = feet.y < art.Center().y;
                OnlyBed(bed);
                Frame();
                const engine::DrawList list = engine::Renderer::BuildFrame();
                // Her outfit's parts are merged into one picture named after her pose.
                int her = IndexOf(list, "Sprites/Nurse/nurse/");
                if (her < 0) her = IndexOf(list, "#figure|Sprites/Nurse/nurse/");
                const int its = IndexOf(list, "Sprites/Beds/bed_");
                ASSERT_GE(her, 0);
                ASSERT_GE(its, 0);
                EXPECT_EQ(her > its, inFront)
                    << "leg " << from << "-" << to << " at " << feet.x << "," << feet.y << ": bed "
                    << bed->name() << (inFront ? " covers her" : " is covered");
                before += inFront;
            }
        }
    }
    EXPECT_GT(before, 0) << "no leg ends in front of a bed";
}

// Along a doctor's whole walk to and from every bed, and wherever the pharmacist goes in a minute of
// play, neither stands over a station of the back wall.
TEST_P(DrawOrder, NoDoctorOrPharmacistStandsOverAWallStation) {
    const engine::Rect walls = hospital().Find("Walls")->GetComponent<engine::SpriteRenderer>()->bounds();
    std::vector<std::pair<int, engine::Rect>> wallStations;
    for (const auto& device : game::DevicesController::Instance()->_Devices_All) {
        auto* art = device ? device->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (art && device->gameObject()->activeInHierarchy() &&
            art->bounds().y + art->bounds().height > walls.y)
            wallStations.push_back({device->Id_Devices, art->bounds()});
    }
    ASSERT_FALSE(wallStations.empty());
    const game::DoctorController& doctors = *game::DoctorController::Instance();
    std::vector<engine::GameObject*> walk = {doctors._pON.Get(), doctors._psDoor.Get(),
                                             doctors._poDoor.Get()};
    for (const auto* list : {&doctors._pH0, &doctors._pH0_1, &doctors._pH, &doctors._pOff})
        for (const auto& p : *list) walk.push_back(p.Get());
    for (engine::GameObject* p : walk) {
        if (!p) continue;
        for (const auto& [id, art] : wallStations)
            EXPECT_FALSE(Overlap(FigureAt(p->transform().position()), art))
                << "a doctor at " << p->name() << " stands over device " << id;
    }

    GameSetting::isPauseGame = false;
    engine::SkeletonAnimation* pharmacist =
        game::DevicesDrugstores::Instance() ? game::DevicesDrugstores::Instance()->_animation.Get() : nullptr;
    game::AutoPlayer player;
    for (float t = 0; t < 60 && !GameSetting::isEndGame; t += kFrame) {
        player.Step();
        Frame();
        if (!pharmacist) continue;
        const engine::Vec3 at = pharmacist->gameObject()->transform().position();
        ASSERT_GT(at.y, walls.y - 1.5f) << "the pharmacist left the shelves for " << at.x << "," << at.y;
    }
}

// A patient laid on each shown bed: its figure's triangles lie inside the bed's.
TEST_P(DrawOrder, ALyingPatientLiesWithinItsBed) {
    game::CusController& patients = *game::CusController::Instance();
    GameSetting::isPauseGame = false;
    for (float t = 0; t < 20 && patients.LiveCus().empty(); t += kFrame) Frame();
    ASSERT_FALSE(patients.LiveCus().empty());
    game::CusObject* cus = patients.LiveCus().front();
    for (float t = 0; t < 20 && !cus->isStartCusTimeWait; t += kFrame) Frame();
    GameSetting::isPauseGame = true;
    for (game::CusObject* other : patients.LiveCus())
        if (other != cus) other->gameObject()->SetActive(false);
    cus->SetCusOnBed(false, 1);
    ASSERT_TRUE(cus->isSleep);
    engine::GameObject* bed = game::DevicesController::Instance()->_Devices_Bed[cus->id_Bed].Get();
    OnlyBed(bed);
    cus->_CusOrder->gameObject()->SetActive(false);
    Frame();
    const engine::DrawList list = engine::Renderer::BuildFrame();
    const int figure = IndexOf(list, "Sprites/Patients/"), its = IndexOf(list, "Sprites/Beds/bed_");
    ASSERT_GE(figure, 0);
    ASSERT_GE(its, 0);
    const engine::Rect body = Bounds(list.items()[figure]), frame = Bounds(list.items()[its]);
    EXPECT_GE(body.x, frame.x - 1);
    EXPECT_LE(body.x + body.width, frame.x + frame.width + 1);
    EXPECT_GE(body.y, frame.y - 1);
    EXPECT_LE(body.y + body.height, frame.y + frame.height + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryHospital, DrawOrder, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Hospital" + std::to_string(info.param);
                         });

}  // namespace
