// Orders that only a machine serves, each in a level of its hospital entered from the map by a player
// who reached it, served by the autoplayer; and the start check that refuses a level some patient could
// never be served.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/devices/DevicesController.h"
#include "game/level/GameController.h"
#include "game/level/LevelOrderCheck.h"
#include "game/map/MapController.h"
#include "game/map/MapScene.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/popups/WarningController.h"
#include "tests/support/BuiltInBundles.h"
#include "tests/support/FrameShot.h"
#include "tests/support/LevelBench.h"

namespace levelorders {
namespace {

using game::GameSetting;
using testsupport::kFrame;

struct CheckCase {
    const char* name;
    std::vector<int> orders;
    std::set<int> devices;
    int unservable;
};

// The machine's own device is not enough where the nurse feeds it: its input needs a station too.
TEST(LevelOrderCheck, NamesTheFirstOrderNoDeviceOfTheHospitalGives) {
    const CheckCase cases[] = {
        {"ShelvesAndRecords", {1, 3, 7, 10}, {1, 3, 7, 10}, 0},
        {"DrawGroupsStandForNoOrder", {201, 301, 203}, {}, 0},
        {"MissingShelf", {1, 6}, {1}, 6},
        {"SeparatorWithoutShelf6", {1, 17}, {1, 28}, 17},
        {"SeparatorFed", {17}, {6, 28}, 0},
        {"NeedleSterilizerWithoutTools", {8}, {8}, 8},
        {"SterilizedInfusion", {14, 15}, {8, 9, 24}, 0},
        {"SterilizedMassageWithoutItsStation", {14, 15}, {8, 9}, 15},
        {"OrderMachineWithoutTools", {23}, {30}, 23},
        {"SecondImagingRoomMissing", {2, 18}, {2}, 18},
        {"OxygenAndEvaluation", {22, 25}, {27, 31}, 0},
    };
    for (const CheckCase& c : cases) {
        const auto has = [&](int id) { return c.devices.count(id) > 0; };
        EXPECT_EQ(game::LevelOrderCheck::FirstUnservable(c.orders, has), c.unservable) << c.name;
    }
}

// A player who reached a hospital's level, on that hospital's map.
class HospitalLevel : public testsupport::LevelBench {
protected:
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        LevelBench::TearDown();
    }
    void ShowMapAt(int hospital, int level) {
        engine::Screen::SetSize(1280, 720);
        testsupport::UseBuiltInHospitalBundles();
        SetHospital(hospital);
        game::DataWorldmap& world = game::DataManager::GetInstance()->GetDataWorldmap(1);
        world.HospitalUnlocked(hospital);
        world.Level(game::MapController::FirstLevel(hospital) + level - 1);
        GameSetting::IsEndLess = false;
        GameSetting::isCheckAutoShowPopup = false;
        engine::SceneManager::LoadScene(game::MapScene::SceneName(hospital));
        Frame();
        Frame();
        ASSERT_TRUE(game::LoopPlayer::PassArrival([] { Frame(); }));
    }
    static bool PlayFromMap() {
        return game::LoopPlayer::PlayFromMap([] { Frame(); });
    }
};

struct OrderCase {
    const char* name;
    int hospital, level, order;
};

class MachineOrder : public HospitalLevel, public ::testing::WithParamInterface<OrderCase> {};

// Every patient of the level asks for the one item or machine; the autoplayer alone serves two.
TEST_P(MachineOrder, IsServedByTheAutoplayer) {
    const OrderCase c = GetParam();
    ShowMapAt(c.hospital, c.level);
    ASSERT_TRUE(PlayFromMap()) << c.name;
    game::AutoPlayer player;
    // Patients given the order, and those of them whose order was served (walk-ins served at the
    // check-up counter do not count).
    std::set<const game::CusObject*> asked, served;
    for (float t = 0; t < 240 && served.size() < 2 && !GameSetting::isEndGame; t += kFrame) {
        if (game::CusController* patients = game::CusController::Instance())
            for (game::CusObject* cus : patients->LiveCus()) {
                if (cus->LstOrder1->empty() && !cus->isCheckOrder && !cus->isOutBed && !cus->isNotSick) {
                    *cus->LstOrder1 = {c.order};
                    asked.insert(cus);
                }
                if (asked.count(cus) && cus->isOrderDone_1) served.insert(cus);
            }
        player.Step();
        Frame();
    }
    EXPECT_GE(served.size(), 2u) << c.name << ": " << player.taps << " taps";
}

INSTANTIATE_TEST_SUITE_P(Hospitals, MachineOrder,
                         ::testing::Values(OrderCase{"SterileNeedlesFromTheArea", 3, 13, 8},
                                           OrderCase{"SterileInfusionFromTheArea", 3, 22, 14},
                                           OrderCase{"SterileMassageFromTheArea", 5, 34, 15},
                                           OrderCase{"SecondImagingRoom", 4, 13, 18},
                                           OrderCase{"Oxygen", 4, 16, 22},
                                           OrderCase{"OrderMachine", 6, 28, 23}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hospital 4 has neither shelf 6 nor tool station 4: its separator and needle sterilizer never unlock,
// and a level whose list asks for the separator's portions is sent back to the map when it starts.
TEST_F(HospitalLevel, AnOrderNoDeviceGivesIsRefusedAtTheStart) {
    ShowMapAt(4, 45);
    for (int order : {8, 17}) {
        const auto* row = [&]() -> const GameSetting::LoadInfoItem* {
            for (const auto& [key, item] : GameSetting::_LoadInfoItem)
                if (item.ID_Order_Item == order) return &item;
            return nullptr;
        }();
        ASSERT_TRUE(row) << order;
        EXPECT_GT(row->Lv_unlock_Item, GameSetting::TotalLevelHos(4)) << order;
    }
    ASSERT_TRUE(PlayFromMap());
    ASSERT_EQ(game::LevelOrderCheck::UnservableOrderOfLevel(), 0) << "the shipped level is servable";
    GameSetting::Group1.push_back(17);
    EXPECT_EQ(game::LevelOrderCheck::UnservableOrderOfLevel(), 17);
    game::GameController::Instance()->PlayGame();
    Frame();
    EXPECT_FALSE(game::GameController::IsRunning()) << "the level runs";
    // The notice comes once the map is back.
    for (float t = 0; t < 10 && !game::WarningController::Instance(); t += kFrame) Frame();
    ASSERT_TRUE(game::WarningController::Instance()) << "no notice";
    for (float t = 0; t < 1; t += kFrame) Frame();
    EXPECT_TRUE(game::WarningController::Instance()->gameObject()->activeInHierarchy());
    const std::string shot = testsupport::ShotNextFrame("refused-level", [] { Frame(); });
    EXPECT_FALSE(shot.empty());
    std::printf("the refused level's notice: %s\n", shot.c_str());
}

}  // namespace
}  // namespace levelorders
