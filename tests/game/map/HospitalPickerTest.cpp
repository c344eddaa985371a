// The hospital table and the picker: the table as shipped, each card state by the player's level and
// unlocked hospitals, the bundle-current rule, entering a hospital and downloading its bundle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/core/BundleFolder.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nExtension.h"
#include "game/map/MapNaviItemController.h"
#include "game/map/MapNavigationController.h"
#include "game/map/TableHospitals.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/upgrade/DecorateController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace maptest {
namespace {

using game::GameSetting;
using game::MapNaviItemController;
using game::MapNavigationController;
using game::TableHospitals;
using State = MapNaviItemController::CardState;

class HospitalPickerTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("picker-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        previous_ = engine::Files::PersistentDataPath();
        engine::Files::SetPersistentDataPath(folder_.string());
        game::DownloadBundleHospital::dicNeedDown.Clear();
        game::DownloadBundleHospital::itemDownloading.reset();
        GameSetting::Open_Hosp2_Map1 = 1;
    }
    void TearDown() override {
        GameSetting::assetBundleHos.reset();
        GameSetting::assetDataHos.reset();
        PopupTest::TearDown();
        engine::Files::SetPersistentDataPath(previous_);
        std::filesystem::remove_all(folder_);
        GameSetting::Open_Hosp2_Map1 = 1;
    }
    static void Player(int level, int unlocked, int current = 1) {
        game::DataWorldmap& world = game::DataManager::GetInstance()->GetDataWorldmap(1);
        world.Level(level);
        world.HospitalUnlocked(unlocked);
        GameSetting::IDHospital(current);
        GameSetting::CurrentSceneMap.clear();
    }
    // Saves hospital id's bundle (an empty one) as downloaded at the table's version.
    void Downloaded(int id) const {
        engine::Prefs::SetString("DownloadBundleHos" + std::to_string(id), Row(id).flagDownload);
        std::filesystem::create_directories(Bundles());
        std::ofstream(Bundles() / ("hos" + std::to_string(id))) << R"({"assets": []})";
    }
    static std::filesystem::path Bundles() { return game::BundleFolder(); }
    static game::HospitalItemData& Row(int id) {
        return (*game::GameConfigManager::Instance()->tableHospitals.Find(1))[static_cast<std::size_t>(id - 1)];
    }
    MapNavigationController* Open(int idNewHos = 0) {
        opener().InitUIMapNavigation({}, nullptr, [this] { ++hidden; }, idNewHos);
        Frame();
        return MapNavigationController::Instance();
    }
    static MapNaviItemController& Card(int id) {
        return *MapNavigationController::Instance()->lstHos[static_cast<std::size_t>(id - 1)].Get();
    }
    static bool Shows(const engine::Handle<engine::Button>& b) { return b->gameObject()->activeSelf(); }

    int hidden = 0;
    std::filesystem::path folder_;
    std::string previous_;
};

TEST_F(HospitalPickerTest, TheShippedTableHasSevenHospitalsInLevelOrder) {
    const auto table = TableHospitals::LoadLocalCfg();
    const auto* rows = table.Find(1);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 7u);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const game::HospitalItemData& row = (*rows)[i];
        EXPECT_EQ(row.ID, static_cast<int>(i) + 1);
        EXPECT_EQ(row.Name, "Hospital_" + std::to_string(i + 1));
        EXPECT_EQ(row.IDReward.size(), row.Reward.size());
        if (i > 0) {
            EXPECT_EQ(row.UnlockLevel, (*rows)[i - 1].UnlockLevel + (*rows)[i - 1].TotalLevel);
        }
        if (row.ID > 3) {
            EXPECT_FALSE(row.flagDownload.empty()) << row.ID;
        }
    }
}

TEST_F(HospitalPickerTest, EachCardShowsItsState) {
    struct Case {
        int level, unlocked, id;
        State state;
        const char* levels;
    };
    const Case cases[] = {
        {1, 1, 1, State::Unlocked, "0/40"},  {1, 1, 2, State::Locked, "0/40"},
        {41, 2, 1, State::Complete, "40/40"}, {41, 2, 2, State::Unlocked, "0/40"},
        {60, 2, 2, State::Unlocked, "19/40"}, {130, 4, 4, State::NeedsDownload, "4/45"},
        {130, 4, 5, State::NeedsDownload, "0/50"}, {130, 4, 6, State::Locked, "0/50"},
    };
    for (const Case& c : cases) {
        Player(c.level, c.unlocked);
        ASSERT_NE(Open(), nullptr);
        MapNaviItemController& card = Card(c.id);
        EXPECT_EQ(card.state, c.state) << "level " << c.level << " hospital " << c.id;
        EXPECT_EQ(card.txtLevel->text(), c.levels) << "level " << c.level << " hospital " << c.id;
        EXPECT_EQ(Shows(card.btnPlay), c.state == State::Unlocked);
        EXPECT_EQ(Shows(card.btnEndless), c.state == State::Complete);
        EXPECT_EQ(Shows(card.btnDownload), c.state == State::NeedsDownload);
        EXPECT_EQ(Shows(card.btnLock), c.state == State::Locked);
        opener().ClearAllPopWindows();
        Frame();
    }
}

TEST_F(HospitalPickerTest, ComingSoonRowsAndClosedHospitalsTwoAndThree) {
    Row(7).ComingSoon = 1;
    GameSetting::Open_Hosp2_Map1 = 0;
    Player(90, 3);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Card(7).state, State::ComingSoon);
    EXPECT_TRUE(Shows(Card(7).btnComingSoon));
    EXPECT_EQ(Card(3).state, State::ComingSoon);
    EXPECT_EQ(Card(3).txtName->text(), game::I18nExtension::GetTextI18n("MapNavigation/Commingsoon"));
    EXPECT_EQ(Card(1).state, State::Complete);
}

TEST_F(HospitalPickerTest, ABundleIsCurrentOnlyWithItsTagItsFileAndTheListedPlayersVersion) {
    game::HospitalItemData row = Row(4);
    row.ListUser = {77};
    row.flagUser = 3;
    engine::Prefs::SetInt("SyncUserId", 77);
    Downloaded(4);
    engine::Prefs::SetInt("UserIDBundleHos4", 3);
    EXPECT_TRUE(TableHospitals::IsBundleCurrent(row));

    engine::Prefs::SetString("DownloadBundleHos4", "0");
    EXPECT_FALSE(TableHospitals::IsBundleCurrent(row)) << "another version's tag";
    engine::Prefs::DeleteKey("DownloadBundleHos4");
    EXPECT_FALSE(TableHospitals::IsBundleCurrent(row)) << "no tag";
    Downloaded(4);
    std::filesystem::remove(Bundles() / "hos4");
    EXPECT_FALSE(TableHospitals::IsBundleCurrent(row)) << "no file";
    Downloaded(4);
    engine::Prefs::SetInt("UserIDBundleHos4", 2);
    EXPECT_FALSE(TableHospitals::IsBundleCurrent(row)) << "a listed player without the version";
    engine::Prefs::SetInt("SyncUserId", 78);
    EXPECT_TRUE(TableHospitals::IsBundleCurrent(row)) << "a player not listed";
}

TEST_F(HospitalPickerTest, EnteringAHospitalSwapsTheBundleAndLoadsItsScene) {
    Player(130, 4);
    Downloaded(4);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Card(4).state, State::Unlocked);
    Card(4).OnClickBtnSelect();
    ASSERT_NE(GameSetting::assetBundleHos, nullptr);
    EXPECT_EQ(GameSetting::assetBundleHos->name, "hos4");
    EXPECT_EQ(GameSetting::IDHospital(), 4);
    EXPECT_EQ(GameSetting::CurrentSceneMap, "MapHos4");
    EXPECT_FALSE(GameSetting::IsEndLess);
    // The loading screen shows for a moment before it lets the scene in.
    for (int i = 0; i < 180 && engine::SceneManager::GetActiveScene()->name() != "MapHos4"; ++i) Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MapHos4");
    EXPECT_EQ(hidden, 0) << "the chain that opened the picker does not go on";
}

TEST_F(HospitalPickerTest, ACompleteHospitalIsEnteredInEndlessMode) {
    Player(130, 4, 3);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Card(1).state, State::Complete);
    Card(1).PlayEndLessLevel();
    EXPECT_TRUE(GameSetting::IsEndLess);
    EXPECT_EQ(GameSetting::INTEndLess, 1);
    EXPECT_EQ(GameSetting::CurrentSceneMap, "MapHos1");
}

TEST_F(HospitalPickerTest, WithoutItsBundleHospitalFourCannotBeEntered) {
    Player(130, 4);
    ASSERT_NE(Open(), nullptr);
    Card(4).PlayEndLessLevel();
    EXPECT_EQ(GameSetting::IDHospital(), 1);
    EXPECT_EQ(GameSetting::assetBundleHos, nullptr);
    EXPECT_NE(MapNavigationController::Instance(), nullptr) << "the picker stays open";
}

TEST_F(HospitalPickerTest, TheCurrentHospitalOnlyClosesThePicker) {
    Player(41, 2, 2);
    ASSERT_NE(Open(), nullptr);
    Card(2).OnClickBtnSelect();
    Wait(1);
    EXPECT_EQ(MapNavigationController::Instance(), nullptr);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(GameSetting::CurrentSceneMap, "");
}

// The picker hides the map's decorations while it is open; its teardown must run when it is
// destroyed, though by then its own instance handle already reads absent.
TEST_F(HospitalPickerTest, ClosingThePickerShowsTheDecorationsAgain) {
    auto* decor = engine::GameObject::Create("Decorate")->AddComponent<game::DecorateController>();
    Player(41, 2, 2);
    ASSERT_NE(Open(), nullptr);
    Frame();
    EXPECT_FALSE(decor->gameObject()->activeSelf()) << "hidden under the picker";
    Card(2).OnClickBtnSelect();
    Wait(1);
    ASSERT_EQ(MapNavigationController::Instance(), nullptr);
    EXPECT_TRUE(decor->gameObject()->activeSelf());
}

TEST_F(HospitalPickerTest, TheDownloadButtonFetchesTheBundleAndTheCardBecomesPlayable) {
    engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>()->SetVerified(true);
    Player(130, 4);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Card(4).state, State::NeedsDownload);
    game::BundleLinks::SetServer("");  // offline: the links name the built-in content
    engine::GameObject::Create("DownloadBundleHospital")->AddComponent<game::DownloadBundleHospital>();
    Card(4).OnClickDownload();
    EXPECT_TRUE(Card(4).objProgress->activeSelf()) << "the card shows the download running";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!game::DownloadBundleHospital::dicNeedDown.empty() && std::chrono::steady_clock::now() < end) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(engine::Prefs::GetString("DownloadBundleHos4"), Row(4).flagDownload);
    EXPECT_TRUE(TableHospitals::CheckHaveFile(4));
    EXPECT_EQ(Card(4).state, State::Unlocked);
    EXPECT_FALSE(MapNavigationController::Instance()->objLock->activeSelf());
    EXPECT_TRUE(game::DownloadBundleHospital::dicNeedDown.empty());
}

TEST_F(HospitalPickerTest, WithoutInternetTheDownloadButtonOnlyWarns) {
    Player(130, 4);
    ASSERT_NE(Open(), nullptr);
    Card(4).OnClickDownload();
    EXPECT_FALSE(engine::Prefs::HasKey("DownloadBundleHos4"));
    EXPECT_EQ(Card(4).state, State::NeedsDownload);
    EXPECT_EQ(Top()->popupName(), game::UIConstants::UIWarning);
}

}  // namespace
}  // namespace maptest
