// Every hospital entered from a fresh profile the way a player enters it: its map scene, then Play.
// The level must be the hospital's own first level with its table rows, the hospital's template must
// load, patients must come, and a minute of autoplay must run with the nurse never stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/io/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesMedicalRobot.h"
#include "game/level/GameController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapScene.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/startup/DownloadBundle.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeController.h"
#include "game/upgrade/UpgradeData.h"
#include "game/upgrade/UpgradeItemBase.h"
#include "tests/support/BuiltInBundles.h"
#include "tests/support/FrameShot.h"
#include "tests/support/LevelBench.h"

namespace hospitals {
namespace {

using game::GameSetting;
using testsupport::kFrame;

// The nurse counts as stuck when she has jobs queued and has not moved for longer than this.
constexpr float kStuckSeconds = 8;

// Watches the nurse frame by frame: the longest time she stood still with jobs queued.
class StillWatch {
public:
    explicit StillWatch(const game::NurseController& nurse)
        : nurse_(nurse), last_(nurse.nurseMovement->transform().position()) {}
    void Frame() {
        const engine::Vec3 at = nurse_.nurseMovement->transform().position();
        const bool moved = std::abs(at.x - last_.x) > 1e-4f || std::abs(at.y - last_.y) > 1e-4f;
        last_ = at;
        still_ = moved || nurse_._l_End.empty() ? 0 : still_ + testsupport::kFrame;
        longest_ = std::max(longest_, still_);
    }
    float longest() const { return longest_; }

private:
    const game::NurseController& nurse_;
    engine::Vec3 last_;
    float still_ = 0, longest_ = 0;
};

struct HospitalCase {
    int id;
    int firstLevel;  // the hospital's first level in the world map's numbering
};

const HospitalCase kHospitals[] = {{1, 1}, {2, 41}, {3, 81}, {4, 126}, {5, 171}, {6, 221}, {7, 271}};

void PrintTo(const HospitalCase& c, std::ostream* os) {
    *os << "hospital " << c.id << " from level " << c.firstLevel;
}

std::string Name(const ::testing::TestParamInfo<HospitalCase>& info) {
    return "Hospital" + std::to_string(info.param.id);
}

// A fresh profile (level 1, only hospital 1 reached) whose current hospital is set, on that
// hospital's map.
class MapBench : public testsupport::LevelBench {
protected:
    void ShowMapOf(int hospital) {
        engine::Screen::SetSize(1280, 720);
        testsupport::UseBuiltInHospitalBundles();
        SetHospital(hospital);
        // As the picker's entry and the loading screen leave a fresh arrival.
        GameSetting::IsEndLess = false;
        GameSetting::isCheckAutoShowPopup = false;
        engine::SceneManager::LoadScene(game::MapScene::SceneName(hospital));
        Frame();
        Frame();
        EXPECT_TRUE(game::LoopPlayer::PassArrival([] { Frame(); }));
        // The label counts up to the level once the arrival's popups are through.
        for (float t = 0; t < 3 && game::MapButtonController::Instance() &&
                          game::MapButtonController::Instance()->ischeckActionsTextLevelup;
             t += kFrame)
            Frame();
    }
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        LevelBench::TearDown();
        // The screen's hospital outlives the screen for the app's run; the next test's new screen starts
        // as in a fresh process, with no list built.
        game::UpgradeController::CurrentHos = 0;
    }
    static game::MapButtonController& map() { return *game::MapButtonController::Instance(); }
    // Taps through the map's Play, the level popup and the goal popup until the level runs; the
    // level's nurse, or null.
    static game::NurseController* PlayFromMap() {
        if (!game::LoopPlayer::PlayFromMap([] { Frame(); })) return nullptr;
        Frame();
        game::NurseController* nurse = game::NurseController::Instance();
        return nurse && nurse->nurseMovement ? nurse : nullptr;
    }
    static game::DataWorldmap& world() { return game::DataManager::GetInstance()->GetDataWorldmap(1); }
};

class EnterHospital : public MapBench, public ::testing::WithParamInterface<HospitalCase> {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        ShowMapOf(GetParam().id);
    }

    // Draws the next frame into a 1280 x 720 surface, written to the test's temporary folder.
    static std::string Screenshot(const std::string& name) {
        return testsupport::ShotNextFrame(name, [] { Frame(); });
    }
};

TEST_P(EnterHospital, PlayStartsTheHospitalsFirstLevelInItsOwnTemplate) {
    const HospitalCase& c = GetParam();
    ASSERT_TRUE(game::MapButtonController::Instance());
    EXPECT_EQ(map().txtLevel->text(), std::to_string(c.firstLevel));

    ASSERT_TRUE(game::LoopPlayer::PlayFromMap([] { Frame(); }));
    game::GameController* driver = game::GameController::Instance();
    ASSERT_TRUE(driver) << "the hospital's template did not load";
    EXPECT_EQ(driver->gameObject()->name(), "Hospital" + std::to_string(c.id));
    EXPECT_EQ(GameSetting::Num_Levels, c.firstLevel);
    EXPECT_EQ(game::GameData::OnGetLevel(), c.firstLevel);
    EXPECT_FALSE(GameSetting::IsEndLess);
    EXPECT_TRUE(game::ConnectDB::_tableGameplay.Find(c.firstLevel)) << "no gameplay row";
    EXPECT_TRUE(game::ConnectDB::_tableCusOrder.Find(c.firstLevel)) << "no patient-order row";
    EXPECT_EQ(GameSetting::Level, c.firstLevel);  // copied from the gameplay row
    EXPECT_GE(world().HospitalUnlocked(), c.id);
    Frame();
    Frame();
    EXPECT_TRUE(GameSetting::isPlayGame);
    EXPECT_FALSE(GameSetting::isEndGame);
}

TEST_P(EnterHospital, AMinuteOfAutoplayPlacesArrivingPatientsAndNeverStrandsTheNurse) {
    const HospitalCase& c = GetParam();
    game::NurseController* nurse = PlayFromMap();
    ASSERT_TRUE(nurse) << "the level did not start with its nurse";

    game::AutoPlayer player;
    StillWatch watch(*nurse);
    float firstArrival = -1;
    bool placed = false;
    const int frames = static_cast<int>(60 / kFrame + 0.5f);
    for (int f = 0; f < frames; ++f) {
        player.Step();
        Frame();
        game::CusController* patients = game::CusController::Instance();
        ASSERT_TRUE(patients && nurse->nurseMovement)
            << "the level's actors went away at " << f * kFrame << " s";
        if (firstArrival < 0 && !patients->LiveCus().empty()) firstArrival = static_cast<float>(f) * kFrame;
        for (const auto& bed : game::DevicesController::Instance()->_Devices_Bed)
            if (bed && bed->GetComponent<game::DevicesBed>()->isStart_Bed) placed = true;
        watch.Frame();
    }
    EXPECT_GE(firstArrival, 0) << "no patient came in a minute";
    EXPECT_LT(firstArrival, 15);
    EXPECT_TRUE(placed) << "the autoplayer put no patient on a bed";
    EXPECT_LE(watch.longest(), kStuckSeconds) << "the nurse stood still with jobs queued";
    const std::string shot = Screenshot("hospital" + std::to_string(c.id) + "-played");
    EXPECT_FALSE(shot.empty()) << "no screenshot written";
    std::printf("hospital %d at level %d: %d taps, screenshot %s\n", c.id, c.firstLevel, player.taps,
                shot.c_str());
}

// Where a renderer's items fall in the frame's sorted render list (queue, layer, order, then
// submission): the index of its first item, found by its own sprite or, for a figure, by skin.
int FirstIndexOf(const engine::DrawList& list, const std::string& texturePrefix) {
    const auto& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].texture.rfind(texturePrefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

int LastIndexOf(const engine::DrawList& list, const std::string& texturePrefix) {
    const auto& items = list.items();
    for (std::size_t i = items.size(); i-- > 0;)
        if (items[i].texture.rfind(texturePrefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

// A patient on a bed draws over the bed and under its bubble; one at the check-up station over the
// station. Every other patient is hidden, so the figure's items are this patient's alone.
TEST_P(EnterHospital, APatientDrawsOverItsBedOrCounterAndUnderItsBubble) {
    const HospitalCase& c = GetParam();
    // The first level's tutorial holds the other patients back; this pins drawing, not the tutorial.
    game::TutorialManage::SetTutorial("GamePlay11", 1);
    ASSERT_TRUE(PlayFromMap());
    game::CusController& patients = *game::CusController::Instance();
    for (float t = 0; t < 20 && patients.LiveCus().empty(); t += kFrame) Frame();
    ASSERT_FALSE(patients.LiveCus().empty());
    game::CusObject* cus = patients.LiveCus().front();
    for (float t = 0; t < 20 && !cus->isStartCusTimeWait; t += kFrame) Frame();
    GameSetting::isPauseGame = true;  // nobody else arrives or moves meanwhile
    auto alone = [&] {
        for (game::CusObject* other : patients.LiveCus())
            if (other != cus) other->gameObject()->SetActive(false);
    };
    auto frame = [&] {
        alone();
        Frame();
        return engine::Renderer::BuildFrame();
    };
    auto texture = [](engine::GameObject* object) {
        auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
        return sprite ? sprite->sprite().name : std::string();
    };

    // The check-up station first: the counter, or in hospital 6 a robot, when one stands at this level.
    game::DevicesController& registry = *game::DevicesController::Instance();
    cus->isNotSick = true;
    engine::GameObject* station = nullptr;
    if (c.id == 6) {
        cus->SetCusRobotCheckup();
        if (game::Devices* robot = registry.GetDevice(cus->sortingOrder == 20 ? 32 : 33))
            station = robot->gameObject();
    } else if (game::Devices* counter = registry.GetDevice(13); counter && counter->isUnlock) {
        cus->SetCusCounterCheckup();
        station = counter->gameObject();
    }
    if (station && cus->isCusCheckup) {
        const std::string stationArt = texture(station);
        ASSERT_FALSE(stationArt.empty());
        engine::DrawList atCounter = frame();
        const int seated = FirstIndexOf(atCounter, "Sprites/Patients/");
        ASSERT_GE(seated, 0);
        EXPECT_LT(LastIndexOf(atCounter, stationArt), seated) << "the station draws over its patient";
        Screenshot("hospital" + std::to_string(c.id) + "-checkup");
        // The next patient goes to a bed.
        cus->gameObject()->SetActive(false);
        GameSetting::isPauseGame = false;
        game::CusObject* next = nullptr;
        for (float t = 0; t < 30 && !next; t += kFrame) {
            Frame();
            for (game::CusObject* other : patients.LiveCus())
                if (other != cus && other->gameObject()->activeSelf() && other->isStartCusTimeWait)
                    next = other;
        }
        ASSERT_TRUE(next) << "no second patient came";
        GameSetting::isPauseGame = true;
        cus = next;
    }

    cus->SetCusOnBed(false, 1);
    ASSERT_TRUE(cus->isSleep);
    cus->_CusOrder->gameObject()->SetActive(true);
    cus->_CusOrder->SetShowObj(false, true, false, false, false, false);  // the doctor request
    engine::GameObject* bed = registry._Devices_Bed[cus->id_Bed].Get();
    const std::string bedArt = texture(bed);
    ASSERT_FALSE(bedArt.empty());
    engine::DrawList onBed = frame();
    const int figure = FirstIndexOf(onBed, "Sprites/Patients/");
    ASSERT_GE(figure, 0);
    EXPECT_LT(LastIndexOf(onBed, bedArt), figure) << "the bed draws over its patient";
    const int bubble = FirstIndexOf(onBed, "Sprites/Bubbles/");
    ASSERT_GE(bubble, 0);
    EXPECT_GT(bubble, LastIndexOf(onBed, "Sprites/Patients/")) << "the patient covers its bubble";
    Screenshot("hospital" + std::to_string(c.id) + "-bed");
}

INSTANTIATE_TEST_SUITE_P(EveryHospital, EnterHospital, ::testing::ValuesIn(kHospitals), Name);

// The first three levels of every hospital, each played from its map by the autoplayer alone.
struct FirstLevelCase {
    HospitalCase hospital;
    int step;  // 0 for the hospital's first level
    int level() const { return hospital.firstLevel + step; }
};

std::vector<FirstLevelCase> FirstThreeOfEach() {
    std::vector<FirstLevelCase> out;
    for (const HospitalCase& h : kHospitals)
        for (int step = 0; step < 3; ++step) out.push_back({h, step});
    return out;
}

class FirstLevels : public MapBench, public ::testing::WithParamInterface<FirstLevelCase> {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        SetPlayerLevel(GetParam().level());
        world().HospitalUnlocked(GetParam().hospital.id);
        ShowMapOf(GetParam().hospital.id);
    }
};

TEST_P(FirstLevels, AreWonByTheAutoplayerWithTheNurseNeverStranded) {
    const int level = GetParam().level();
    ASSERT_EQ(map().txtLevel->text(), std::to_string(level));
    game::NurseController* nurse = PlayFromMap();
    ASSERT_TRUE(nurse) << "level " << level << " did not start with its nurse";
    game::AutoPlayer player;
    StillWatch watch(*nurse);
    float played = 0;
    for (; played < 300 && !GameSetting::isEndGame; played += kFrame) {
        player.Step();
        Frame();
        watch.Frame();
    }
    EXPECT_TRUE(GameSetting::isEndGame) << "level " << level << " still runs after " << played << " s";
    EXPECT_FALSE(GameSetting::isPauseGame) << "level " << level << " ended lost";
    EXPECT_GE(game::GameController::ScoreOfGoalType(), game::GameController::GoalInForce())
        << "level " << level;
    EXPECT_LE(watch.longest(), kStuckSeconds) << "the nurse stood still with jobs queued";
}

INSTANTIATE_TEST_SUITE_P(EveryHospital, FirstLevels, ::testing::ValuesIn(FirstThreeOfEach()),
                         [](const ::testing::TestParamInfo<FirstLevelCase>& info) {
                             return "Hospital" + std::to_string(info.param.hospital.id) + "Level" +
                                    std::to_string(info.param.level());
                         });

// In the robot hospital a walk-in who is not sick is examined by a medical robot: the autoplayer taps it
// there, brings what the robot's check-up asks for and calls the doctor it asks for, so each walk-in
// leaves the robot again (untapped they waited until their patience ran out; served wrong they stayed).
class RobotHospital : public MapBench {};

TEST_F(RobotHospital, WalkInsAreExaminedByTheRobotsAndLeaveThem) {
    engine::Random::Seed(1);
    SetPlayerLevel(226);
    world().HospitalUnlocked(6);
    ShowMapOf(6);
    ASSERT_TRUE(PlayFromMap());
    game::AutoPlayer player;
    // Patients at a robot, those that left it, those whose examination stopped for items and those of
    // them whose items came.
    std::set<const game::CusObject*> examined, released, askedItems, servedItems;
    for (float t = 0; t < 240 && (released.size() < 3 || servedItems.empty()) && !GameSetting::isEndGame;
         t += kFrame) {
        std::set<const game::CusObject*> atRobot, waitingItems;
        for (int id : {32, 33})
            if (auto* robot = game::DevicesController::Find<game::DevicesMedicalRobot>(id))
                if (const game::CusObject* cus = robot->_cus.Get(); cus && robot->_isReady) {
                    atRobot.insert(cus);
                    examined.insert(cus);
                    if (robot->_isCheckOrder && robot->idabc == 1) waitingItems.insert(cus);
                }
        for (const game::CusObject* cus : examined)
            if (!atRobot.count(cus)) released.insert(cus);
        for (const game::CusObject* cus : askedItems)
            if (!waitingItems.count(cus)) servedItems.insert(cus);
        askedItems.insert(waitingItems.begin(), waitingItems.end());
        player.Step();
        Frame();
    }
    EXPECT_GE(released.size(), 3u) << examined.size() << " examined, " << player.taps << " taps";
    EXPECT_FALSE(servedItems.empty()) << askedItems.size() << " examinations stopped for items";
}

// A player who reached the last hospital's last level spends the coins of the levels before it, the
// autoplayer as well: the first shop before that level buys the nurse's tray and speed to their last
// ranks, which the level's many patients need (with the first tray and speed a patient's patience runs
// out and the level, which forbids it, is lost).
class ShopBeforeALevel : public MapBench {};

TEST_F(ShopBeforeALevel, BuysTheNursesTrayAndSpeedBeforeTheFirstPlay) {
    SetPlayerLevel(320);
    world().HospitalUnlocked(7);
    ShowMapOf(7);
    auto* data = game::DataManager::GetInstance();
    data->AddWorldmapCoin(1, 28715 - data->GetWorldmapCoin(1), "test", "test", game::TYPE_ECONOMY::FORCESET,
                          false);
    game::LoopPlayer road;
    road.look = 0.1f;
    road.shop = true;
    for (float t = 0; t < 120 && !game::GameController::Instance(); t += kFrame) {
        road.Step();
        Frame();
    }
    ASSERT_TRUE(game::GameController::Instance()) << "no level after the shop, upgrades " << road.upgrades;
    const auto& nurse = game::GameConfigManager::Instance()->upgradeData.Nurse;
    ASSERT_EQ(nurse.size(), 2u);
    EXPECT_EQ(game::GameData::GetNumTray(), nurse[0].Property1.back()) << "upgrades " << road.upgrades;
    EXPECT_EQ(
        static_cast<int>(game::GameData::GetRankUpgrade(game::GameData::kRankNurse + std::string("72"), 1)),
        nurse[1].MaxRank);
}

// Arriving on a hospital's map moves only a player whose level lies before that hospital's levels.
class ArriveOnMap : public MapBench {};

TEST_F(ArriveOnMap, OnlyAPlayerWhoHasNotReachedTheHospitalIsMovedToItsFirstLevel) {
    struct Case {
        int hospital, storedLevel, newest, level, newestAfter;
    };
    const Case cases[] = {
        {2, 1, 1, 41, 2},     // a fresh profile sent to hospital 2
        {2, 55, 2, 55, 2},    // midway through it
        {2, 100, 3, 100, 3},  // past it: its endless level, nothing moves
        {1, 30, 1, 30, 1},   {5, 130, 4, 171, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hospital " + std::to_string(c.hospital) + " at level " + std::to_string(c.storedLevel));
        world().Level(c.storedLevel);
        world().HospitalUnlocked(c.newest);
        ShowMapOf(c.hospital);
        ASSERT_TRUE(game::MapButtonController::Instance());
        EXPECT_EQ(world().Level(), c.level);
        EXPECT_EQ(world().HospitalUnlocked(), c.newestAfter);
        // Past the hospital's last level the label is empty: the endless level has no number.
        const bool endless = c.level > GameSetting::TotalLevelHos(c.hospital);
        EXPECT_EQ(map().txtLevel->text(), endless ? "" : std::to_string(c.level));
    }
}

// A hospital's bundle holds that hospital's template as an object template and its art as sprites.
TEST(HospitalBundle, HoldsItsOwnHospitalsTemplateAsAnObjectTemplate) {
    using game::DownloadBundle;
    using game::TypeFileAsset;
    testsupport::UseBuiltInHospitalBundles();
    struct Case {
        std::string bundle, asset;
        TypeFileAsset kind;
        bool found;
    };
    const Case cases[] = {
        {"hos4", "Hospital4", TypeFileAsset::Prefab, true},
        {"hos7", "Hospital7", TypeFileAsset::Prefab, true},
        {"hos5", "Hospital4", TypeFileAsset::Prefab, false},
        {"hos4", "Hospital4", TypeFileAsset::Sprite, false},  // present only under another kind
        {"hos4", "Hospital4", TypeFileAsset::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle + " / " + c.asset);
        const auto bundle = DownloadBundle::LoadBundle(c.bundle);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->name, c.bundle);
        std::shared_ptr<const engine::Template> prefab;
        EXPECT_EQ(DownloadBundle::LoadFile(bundle, nullptr, c.kind, prefab, c.asset), c.found);
        EXPECT_EQ(prefab != nullptr, c.found);
        if (prefab) {
            EXPECT_EQ(prefab->name(), c.asset);
        }
    }
    engine::Sprite sprite;
    EXPECT_TRUE(DownloadBundle::LoadFile(DownloadBundle::LoadBundle("hos4"), nullptr, TypeFileAsset::Sprite,
                                         sprite, "Res4/Item/Stick1"));
    EXPECT_TRUE(sprite.HasImage()) << "drawn from the bundle's own file: " << sprite.name;
    // Bundles that are not here load as nothing, and nothing is found in nothing.
    EXPECT_FALSE(DownloadBundle::LoadBundle("hos2"));
    EXPECT_FALSE(DownloadBundle::LoadBundle("hos8"));
    EXPECT_FALSE(DownloadBundle::LoadBundle("../hos4"));
    std::shared_ptr<const engine::Template> prefab;
    EXPECT_FALSE(DownloadBundle::LoadFile(nullptr, nullptr, TypeFileAsset::Prefab, prefab, "Hospital4"));
    EXPECT_FALSE(prefab);
    // An index handed in is read instead of one built from the bundle.
    EXPECT_FALSE(DownloadBundle::LoadFile(DownloadBundle::LoadBundle("hos4"),
                                          std::make_shared<game::AssetBundleData>(), TypeFileAsset::Prefab,
                                          prefab, "Hospital4"));
}

// Every icon an upgrade row of a bundled hospital names, at every rank, is in that hospital's bundle and
// drawn from an image (a missing one leaves the row's icon blank).
TEST(HospitalBundle, HoldsTheIconOfEveryUpgradeRowAtEveryRank) {
    using game::DownloadBundle;
    using game::TypeFileAsset;
    testsupport::UseBuiltInHospitalBundles();
    const int was = GameSetting::IDHospital();
    for (int h = 4; h <= 7; ++h) {
        SCOPED_TRACE(h);
        GameSetting::IDHospital(h);
        const auto bundle = DownloadBundle::LoadBundle("hos" + std::to_string(h));
        ASSERT_TRUE(bundle);
        const auto index = game::AssetBundleData::LoadConfig(bundle);
        const game::UpgradeData table = game::UpgradeData::ReadTable(h);
        int rows = 0;
        for (const auto* group : {&table.AutoDevice, &table.Device, &table.Revenue, &table.Patience})
            for (const game::UpgradeItemData& row : *group)
                for (int rank = 1; rank <= row.MaxRank; ++rank) {
                    const std::string path = game::UpgradeItemBase::IconPath(row, rank, false);
                    SCOPED_TRACE(path);
                    engine::Sprite sprite;
                    ASSERT_TRUE(DownloadBundle::LoadFile(bundle, index, TypeFileAsset::Sprite, sprite, path));
                    EXPECT_TRUE(sprite.HasImage());
                    ++rows;
                }
        EXPECT_GT(rows, 20);
    }
    GameSetting::IDHospital(was);
}

}  // namespace
}  // namespace hospitals
