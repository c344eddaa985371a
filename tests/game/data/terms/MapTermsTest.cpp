// The map's top bar and its information panels, the reward boxes, the next-hospital popup, the decoration
// offer, the star progress and the hospital picker in each player state: every text they show has an
// English text.
#include <unistd.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "game/core/GameConfigManager.h"
#include "game/map/HeartController.h"
#include "game/map/InfoStar.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapNavigationController.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/map/UiInforKeyCardStar.h"
#include "game/popups/BoxReward2020.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/upgrade/ProgressDecoController.h"
#include "game/upgrade/SelectOptionController.h"
#include "game/upgrade/UnlockNewHos.h"
#include "tests/game/data/terms/MissingTermsKit.h"
#include "tests/game/popups/EffectTestKit.h"
#include "tests/game/upgrade/decoration/DecorTestKit.h"

namespace {

using game::GameSetting;
using game::TopbarMapController;

// Opens the map's screens one after another and checks that none of them asked for a term without
// a text. Each test creates the recorder, opens a screen through the opener or the top bar, lets
// frames run so its texts are set, confirms that the screen exists, and reads the report. Windows
// are cleared between screens. The fixtures differ in the state they prepare, and those that touch
// static tables or the data path put them back in TearDown.
class TopbarTerms : public popuptest::EffectTest {};

TEST_F(TopbarTerms, TheBarItsPanelsAndTheRewardBoxesShowTextsNotKeys) {
    // The recorder only collects while it lives, so it is created before the bar; the texts set
    // while the bar is built count too.
    i18ntest::MissingTerms missing;
    game::TopbarManager::ShowTopbarMap(1);
    TopbarMapController* bar = TopbarMapController::Instance();
    ASSERT_TRUE(bar);
    Wait(0.6f);
    bar->ShowInfoCard();
    Wait(0.6f);
    for (int id : {1, 2}) {
        bar->ShowInfoKeyCard(id, true);
        Wait(0.6f);
    }
    opener().ClearAllPopWindows();
    Frame();
    // Twelve stars are past the row's first two thresholds, 5 and 10, and short of the third, 20,
    // so the panel has both reached and open ranks to describe.
    game::DataManager::GetDataModel()->GetDataHospital(GameSetting::IDHospital()).TotalStars(12);
    game::StarDecor row;
    row.Star1 = 5;
    row.Star2 = 10;
    row.Star3 = 20;
    // Only the lists of the second rank are filled, matching the 2 passed to ShowInfoStar below.
    row.ListIDReward_2 = {1, 2};
    row.Reward_2 = {100, 5};
    opener().ShowInfoStar(opener().canvasObject(), {}, {}, row, 2, [] {});
    Wait(0.6f);
    // A failed EXPECT lets the test go on, so the reward boxes are still opened and the report is
    // still read.
    EXPECT_TRUE(game::InfoStar::Instance());
    opener().ClearAllPopWindows();
    Frame();
    // The key box (0) and the star boxes of each rank.
    for (int rank : {0, 1, 2, 3}) {
        // The flag is false only for rank 0, the key box.
        opener().InitRewardBoxDecor(rank, {1, 2}, {200, 10}, rank != 0, [] {});
        Frame();
        EXPECT_TRUE(game::BoxReward2020::Instance()) << "rank " << rank;
        // The box is closed in every round, so the next round's Instance check is about its own
        // box.
        opener().ClearAllPopWindows();
        Frame();
    }
    EXPECT_EQ(missing.Report(), "");
}

class NewHospitalTerms : public decortest::DecorTest, public ::testing::WithParamInterface<int> {
public:
    // This runs before the test body creates its recorder, so terms asked for while the bar and
    // the map buttons are set up stay out of the popup's report.
    void SetUp() override {
        decortest::DecorTest::SetUp();
        game::TopbarManager::CreateTopbarMap();
        engine::GameObject::Create("MapHud")->AddComponent<game::MapButtonController>();
        game::HeartController::TimeSecondsInfinityBackup(0);
    }
};

TEST_P(NewHospitalTerms, TheNextHospitalsPopupShowsTextsNotKeys) {
    i18ntest::MissingTerms missing;
    opener().InitUnlockNewHos(GetParam(), {1, 2}, {500, 15});
    Frame();
    ASSERT_TRUE(game::UnlockNewHos::Instance());
    EXPECT_EQ(missing.Report(), "") << "hospital " << GetParam();
}

// The list starts at 2 because a new player already has hospital 1; it never appears as the next
// one. Each value is a test of its own, so a gap in one hospital does not hide the others.
INSTANTIATE_TEST_SUITE_P(Hospitals, NewHospitalTerms, ::testing::Values(2, 3, 4, 5, 6, 7));

class DecorTerms : public decortest::DecorTest {
public:
    // dictStarDecor is static and outlives the fixture. The row the test stores under 1 would
    // otherwise still be there for later tests in the same process.
    void TearDown() override {
        game::ConnectDB::dictStarDecor.Clear();
        decortest::DecorTest::TearDown();
    }
};

TEST_F(DecorTerms, TheDecorationOfferAndTheStarProgressShowTextsNotKeys) {
    i18ntest::MissingTerms missing;
    game::TopbarManager::CreateTopbarMap();
    Player(6, 5);
    hospital(1).TotalStars(2);
    Table({{1, 3, 6, "1,-2,0"}});
    Layer()->ClickChooseDecor([] {});
    Wait(0.6f);
    EXPECT_TRUE(game::SelectOptionController::Instance());
    opener().ClearAllPopWindows();
    Frame();
    Player(7, 0);
    game::StarDecor stars;
    stars.Hosp = 1;
    stars.Star1 = 5;
    stars.Star2 = 10;
    stars.Star3 = 20;
    // The key, the row's Hosp and the hospital given stars below must all be 1 for the progress to
    // find its thresholds.
    game::ConnectDB::dictStarDecor.Set(1, stars);
    // Seven stars lie between Star1 (5) and Star2 (10): one threshold is reached and two are
    // ahead.
    hospital(1).TotalStars(7);
    opener().InitUIProgressDeco();
    Frame();
    EXPECT_TRUE(game::ProgressDecoController::Instance());
    EXPECT_EQ(missing.Report(), "");
}

class PickerTerms : public popuptest::PopupTest {
protected:
    // Points the persistent data path at a folder of this test's own and clears the static
    // download state, so neither real files nor an earlier test's downloads decide what the picker
    // shows.
    void SetUp() override {
        PopupTest::SetUp();
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("terms-picker-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // The old path has to be read before the next line replaces it; TearDown needs it.
        previous_ = engine::Files::PersistentDataPath();
        engine::Files::SetPersistentDataPath(folder_.string());
        game::DownloadBundleHospital::dicNeedDown.Clear();
        game::DownloadBundleHospital::itemDownloading.reset();
    }
    // The order matters: the popups and the game go first, then the path is restored, and the
    // folder is deleted last, when the data path no longer points to it.
    void TearDown() override {
        PopupTest::TearDown();
        engine::Files::SetPersistentDataPath(previous_);
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
    std::string previous_;
};

TEST_F(PickerTerms, TheHospitalPickerShowsTextsNotKeysInEachPlayerState) {
    struct Case {
        int level, unlocked, current;
    };
    // A new player, one who finished hospital 1 and one far into the game.
    for (const Case c : {Case{1, 1, 1}, Case{41, 2, 2}, Case{130, 4, 4}}) {
        // A recorder for each state ties a missing term to the level printed with the failure.
        i18ntest::MissingTerms missing;
        game::DataWorldmap& world = game::DataManager::GetInstance()->GetDataWorldmap(1);
        // Level, unlocked count and current hospital are set together so that they describe one
        // plausible player, for example level 41 with two hospitals unlocked and the second one
        // current.
        world.Level(c.level);
        world.HospitalUnlocked(c.unlocked);
        GameSetting::IDHospital(c.current);
        GameSetting::CurrentSceneMap.clear();
        opener().InitUIMapNavigation(
            {}, nullptr, [] {}, 0);
        Frame();
        ASSERT_TRUE(game::MapNavigationController::Instance());
        EXPECT_EQ(missing.Report(), "") << "level " << c.level;
        opener().ClearAllPopWindows();
        Frame();
    }
}

}  // namespace
