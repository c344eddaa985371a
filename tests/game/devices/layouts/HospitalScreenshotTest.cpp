// Each hospital mid-level in a 1280 x 720 frame, framed as the level scene frames it: every station that
// stands is drawn, and each hospital's floor has its own colour. The frames are kept in the test's
// temporary folder (hospital<N>-stations.png) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene2d/Camera.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/devices/CarSos.h"
#include "game/devices/DevicesSOS.h"
#include "tests/game/devices/layouts/HospitalEntry.h"
#include "tests/support/LevelBench.h"
#include "tests/support/PngImage.h"

namespace layouts {
namespace {

using testsupport::Rgb;

struct ShotCase {
    int id;
    int playerLevel;  // past the hospital's device unlocks
};

std::string Name(const ::testing::TestParamInfo<ShotCase>& info) {
    return "Hospital" + std::to_string(info.param.id);
}

// The colours that cover at least a quarter of a coarse grid over the box [x0, x1) x [y0, y1),
// commonest first.
std::vector<Rgb> Dominant(const testsupport::PngImage& png, int x0, int y0, int x1, int y1) {
    std::map<int, int> seen;
    int samples = 0;
    for (int y = y0; y < y1; y += 7)
        for (int x = x0; x < x1; x += 7, ++samples) {
            const Rgb c = png.At(x, y);
            ++seen[(c.r << 16) | (c.g << 8) | c.b];
        }
    std::vector<std::pair<int, int>> byCount;
    for (const auto& [colour, n] : seen)
        if (4 * n >= samples) byCount.push_back({n, colour});
    std::sort(byCount.rbegin(), byCount.rend());
    std::vector<Rgb> out;
    for (const auto& [n, c] : byCount)
        out.push_back({static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                       static_cast<unsigned char>(c)});
    return out;
}

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class HospitalScreenshots : public HospitalEntry, public ::testing::WithParamInterface<ShotCase> {
protected:
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        HospitalEntry::TearDown();
    }
};

TEST_P(HospitalScreenshots, MidLevelEveryStandingStationIsDrawnOnTheHospitalsOwnFloor) {
    const int h = GetParam().id;
    engine::Screen::SetSize(1280, 720);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 0.9f, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.9f);

    HireDoctors({1, 2, 3, 4, 5});
    Enter(h, GetParam().playerLevel);
    ASSERT_TRUE(hospital);
    LevelFlow flow;
    flow.allCus = 30;
    flow.ways = {3};
    SetFlow(flow);
    Frame();
    StartLevel();
    game::AutoPlayer player;
    for (int i = 0; i < 60 * 25; ++i) {
        player.Step();
        Frame();
    }

    // An emergency patient's ambulance stands at the bay when the frame is taken.
    game::DevicesSOS* bay = game::DevicesSOS::Instance();
    if (bay) {
        game::GameConfigManager::Instance()->tableGameConfig.DelaySOS = 0.5f;
        patients().InsCus(true);
        RunFor(2.2f);
    }

    const std::string name = "hospital" + std::to_string(h) + "-stations.png";
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    // Drawn only now: rendering every frame of the run would only slow it.
    auto backend = engine::SdlBackend::CreateHeadless(1280, 720);
    ASSERT_NE(backend, nullptr);
    engine::Renderer::SetBackend(backend.get());
    engine::Renderer::RequestScreenshot(path);
    Frame();
    ASSERT_TRUE(engine::Renderer::LastScreenshotOk());
    testsupport::PngImage png(path);
    ASSERT_TRUE(png.ok());

    // The frame's floor is the hospital's own floor art, and no other hospital's.
    // Inside the room, clear of the walls and the dark margin around it.
    const std::vector<Rgb> frame = Dominant(png, 200, 100, 1080, 540);
    ASSERT_FALSE(frame.empty());
    const Rgb floor = frame.front();
    auto looksLike = [floor](int hospital) {
        testsupport::PngImage tile(engine::Resources::Root() + "/Sprites/Hospital" +
                                   std::to_string(hospital) + "/floor.png");
        if (!tile.ok()) return false;
        for (Rgb c : Dominant(tile, 0, 0, tile.width(), tile.height()))
            if (Distance(c, floor) < 12) return true;
        return false;
    };
    EXPECT_TRUE(looksLike(h));
    for (int other = 1; other <= 7; ++other) {
        if (other == h) continue;
        EXPECT_FALSE(looksLike(other)) << "looks like hospital " << other;
    }
    auto drawn = [floor](Rgb p) { return Distance(p, floor) > 60; };
    int checked = 0;
    for (int id = 1; id <= game::DevicesController::kDeviceIds; ++id) {
        game::Devices* d = device(id);
        if (!d || !d->gameObject()->activeInHierarchy()) continue;
        SCOPED_TRACE("device " + std::to_string(id));
        const engine::Vec2 at = camera->WorldToScreenPoint(d->transform().position());
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        ASSERT_TRUE(x >= 25 && x < 1255 && y >= 25 && y < 695) << "off the frame at " << x << "," << y;
        EXPECT_GT(png.Count(x - 25, y - 25, x + 25, y + 25, drawn), 250);
        ++checked;
    }
    EXPECT_GE(checked, 18);
    if (bay) {
        const engine::GameObject* car = bay->_CarSos.at(0)->gameObject();
        ASSERT_TRUE(car->activeInHierarchy());
        const engine::Vec2 at = camera->WorldToScreenPoint(car->transform().position());
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        EXPECT_GT(png.Count(x - 40, y - 20, x + 40, y + 20, drawn), 1200)
            << "the ambulance at " << x << "," << y;
    }
}

const ShotCase kShots[] = {{1, 45}, {2, 86}, {3, 126}, {4, 171}, {5, 216}, {6, 266}, {7, 380}};

INSTANTIATE_TEST_SUITE_P(EveryHospital, HospitalScreenshots, ::testing::ValuesIn(kShots), Name);

}  // namespace
}  // namespace layouts
