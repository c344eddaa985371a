// Hospital 1's map as a player sees it, before any decoration and with every one finished: the shipped
// tables, templates and art, drawn into 1280 x 720 PNGs (kept in the test's temporary folder); and a
// later hospital's decorations from its content bundle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteImages.h"
#include "game/core/BundleFolder.h"
#include "game/map/MapScene.h"
#include "game/startup/BundleArchive.h"
#include "game/startup/BundleLinks.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/ItemDecorate.h"
#include "game/upgrade/SelectOptionController.h"
#include "tests/game/upgrade/decoration/DecorTestKit.h"
#include "tests/support/PngImage.h"

namespace decortest {
namespace {

// Counts differing samples on a grid of every fourth pixel both ways, 320 x 180 = 57600 samples.
// Both images must be at least 1280 x 720, because the loops don't look at their sizes.
int Differences(const testsupport::PngImage& a, const testsupport::PngImage& b) {
    int n = 0;
    for (int y = 0; y < 720; y += 4)
        for (int x = 0; x < 1280; x += 4)
            if (!(a.At(x, y) == b.At(x, y))) ++n;
    return n;
}

// Draws one frame of the current world into a PNG in the test's temporary folder and returns its
// path, or an empty string when there is no backend or the screenshot failed. It also advances the
// world by 1/60 s.
std::string Shot(const std::string& name) {
    auto backend = engine::SdlBackend::CreateHeadless(1280, 720);
    if (!backend) return {};
    engine::Renderer::SetBackend(backend.get());
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    // The request has to come before the step, because the frame drawn by that step is the one
    // that gets saved.
    engine::Renderer::RequestScreenshot(path);
    engine::World::Step(1.f / 60.f);
    // The renderer holds a bare pointer to a backend that this function owns, so it is cleared
    // before the backend is destroyed on return.
    engine::Renderer::SetBackend(nullptr);
    return engine::Renderer::LastScreenshotOk() ? path : std::string{};
}

TEST_F(DecorTest, HospitalOnesMapGrowsVisiblyAsItIsDecorated) {
    engine::Screen::SetSize(1280, 720);
    std::string paths[2];
    // The first pass shows the bare map and the second the finished one. Both load the scene anew,
    // since the layer reads the finished records while it is being built.
    for (int decorated = 0; decorated < 2; ++decorated) {
        game::ConnectDB::currentHos = 0;  // the shipped table
        // With no cards the arrival walk can't pay for anything, so the first picture has no
        // finished decoration although level 30 would open some.
        Player(30, 0);
        game::GameSetting::isCheckAutoShowPopup = true;  // no arrival chain over the picture
        if (decorated)
            for (int id = 1; id <= 14; ++id) Finish(1, id);
        engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
        Wait(0.5f);
        game::DecorateController* layer = game::DecorateController::Instance();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->lstItemDeco.size(), 14u) << "every decoration of the table stands on the map";
        for (const auto& object : layer->lstItemDeco) {
            auto* item = object->GetComponent<game::ItemDecorate>();
            // A decoration shows either its first option or its building site: the two flags are
            // opposite in each pass.
            EXPECT_EQ(item->option1->activeSelf(), decorated == 1) << item->ID;
            EXPECT_EQ(item->optionLock->activeSelf(), decorated == 0) << item->ID;
        }
        paths[decorated] = Shot(decorated ? "map-hospital1-decorated.png" : "map-hospital1-undecorated.png");
        ASSERT_FALSE(paths[decorated].empty());
        // Marks all fourteen as unfinished again, so the records written by Finish don't outlast
        // the pass.
        for (int id = 1; id <= 14; ++id)
            hospital(1).dataDecorate.SetData(game::ModelDecorateData(id, 0, 0, 0));
    }
    testsupport::PngImage before(paths[0]), after(paths[1]);
    ASSERT_TRUE(before.ok() && after.ok());
    // 2000 of the 57600 samples is about 3.5 percent of the picture.
    EXPECT_GT(Differences(before, after), 2000) << "finished decorations change a good part of the map";
}

// Hospitals from 4 on take their decorations from the hospital's content bundle.
TEST_F(DecorTest, HospitalFoursDecorationsComeFromItsBundle) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto folder =
        std::filesystem::path(::testing::TempDir()) / ("decor-bundle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The persistent path is static state, so the old value is kept to be put back at the end. The
    // new path is set before the archive is unpacked.
    const std::string previous = engine::Files::PersistentDataPath();
    engine::Files::SetPersistentDataPath(folder.string());
    engine::Screen::SetSize(1280, 720);
    ASSERT_EQ(game::BundleArchive::Unpack(game::BundleLinks::ContentFolder() + "/Bundles/hos4.zip",
                                          game::BundleFolder()),
              "");
    game::ConnectDB::currentHos = 0;
    // Zero cards again, so decoration 95, finished by hand below, is the only one finished when
    // the map is built.
    Player(140, 0, 4);
    world().HospitalUnlocked(4);
    game::GameSetting::isCheckAutoShowPopup = true;
    Finish(4, 95);
    engine::SceneManager::LoadScene(game::MapScene::SceneName(4));
    Wait(0.3f);
    game::DecorateController* layer = game::DecorateController::Instance();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->lstItemDeco.size(), 14u);
    auto* first = layer->lstItemDeco[0]->GetComponent<game::ItemDecorate>();
    EXPECT_EQ(first->ID, 95);
    EXPECT_TRUE(first->option1->activeSelf());
    // Hospital 4's table starts at id 95, so an id's place in the list is not id - 1: 95 is at
    // index 0 and 96 at index 1.
    EXPECT_EQ(layer->ItemObject(96), layer->lstItemDeco[1].Get()) << "ids from 95 find their objects";

    // The choice popup of the next decoration shows the icon the bundle carries, pixel for pixel.
    world().TotalCard(50);
    // The 50 cards are handed out only after the map was built. Given earlier, the arrival walk
    // could have spent them and finished the very decorations the popup should offer.
    layer->ClickChooseDecor(nullptr);
    Wait(0.3f);
    game::SelectOptionController* popup = game::SelectOptionController::Instance();
    ASSERT_NE(popup, nullptr);
    const engine::Sprite icon = popup->imgIcon->sprite();
    const engine::SpriteImage* shown = engine::SpriteImages::Find(icon.name);
    ASSERT_NE(shown, nullptr) << "a placeholder instead of the bundle's icon: " << icon.name;
    // The art file is chosen by the id the popup itself reports, so the check holds for whichever
    // decoration is offered.
    testsupport::PngImage art(engine::Resources::Root() + "/Decorate/UIOption/Hos4/" +
                              std::to_string(popup->IDItem) + ".png");
    ASSERT_TRUE(art.ok());
    // Equal sizes are required before the pixel loop, because it uses the shown image's width and
    // height to index both pictures.
    ASSERT_EQ(shown->width, art.width());
    ASSERT_EQ(shown->height, art.height());
    int differ = 0;
    const auto* pixels = static_cast<const Uint8*>(shown->surface->pixels);
    for (int y = 0; y < shown->height; ++y)
        for (int x = 0; x < shown->width; ++x) {
            // Rows are stepped by the surface's pitch, which may be larger than width * 4. Only
            // the three colour bytes are compared, not the fourth.
            const Uint8* p = pixels + y * shown->surface->pitch + x * 4;
            // The two pictures store their rows in opposite order: in an image 100 high, surface
            // row 0 is compared with row 99 of the PNG.
            differ += !(testsupport::Rgb{p[0], p[1], p[2]} == art.At(x, shown->height - 1 - y));
        }
    EXPECT_EQ(differ, 0);
    EXPECT_FALSE(Shot("map-hospital4-decoration-choice.png").empty());
    // Both handles are static and would otherwise carry hospital 4's content into later tests.
    // They are released before the folder is removed.
    game::GameSetting::assetBundleHos.reset();
    game::GameSetting::assetDataHos.reset();
    engine::Files::SetPersistentDataPath(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace
// A decoration's unlock zooms onto it; when its sequence ends the map is framed as on arrival, so its
// title clears the top bar and its lower edge shows.
TEST_F(DecorTest, AfterTheUnlocksZoomTheMapIsFramedAsOnArrival) {
    engine::Screen::SetSize(1280, 720);
    game::ConnectDB::currentHos = 0;
    Player(30, 0);
    game::GameSetting::isCheckAutoShowPopup = true;
    engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
    Wait(0.5f);
    game::CameraController* controller = game::CameraController::Instance();
    ASSERT_NE(controller, nullptr);
    // Taken from the loaded scene's own controller. This local hides the fixture's member of the
    // same name, which belongs to the camera object made in SetUp.
    engine::Camera* camera = controller->_camera.Get();
    ASSERT_NE(camera, nullptr);
    // Size and position are noted before any zoom, so the test compares with the real arrival
    // framing and not with fixed numbers.
    const float size = camera->orthographicSize();
    const engine::Vec3 at = camera->transform().localPosition();
    EXPECT_FALSE(Shot("map-framing-arrival.png").empty());

    controller->ZoomInCam(2, -1, 0, nullptr);
    Wait(1.1f);
    // Proves that the zoom-in really changed the view. Without this check, a controller that never
    // moved would pass the comparisons at the end.
    EXPECT_LT(camera->orthographicSize(), size);
    controller->ZoomOutCam();
    Wait(0.6f);
    EXPECT_FALSE(Shot("map-framing-after-unlock.png").empty());
    EXPECT_NEAR(camera->orthographicSize(), size, 1e-3f);
    EXPECT_NEAR(camera->transform().localPosition().x, at.x, 1e-3f);
    EXPECT_NEAR(camera->transform().localPosition().y, at.y, 1e-3f);
}

}  // namespace decortest
