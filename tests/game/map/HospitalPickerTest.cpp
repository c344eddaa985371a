// The hospital table and the picker: the table as shipped, each card state by the player's level and
// unlocked hospitals, the bundle-current rule, entering a hospital and downloading its bundle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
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
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/DecorateController.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/TextInk.h"

namespace maptest {
namespace {

using game::GameSetting;
using game::MapNavigationController;
using game::MapNaviItemController;
using game::TableHospitals;
using State = MapNaviItemController::CardState;

// Runs the picker against real files: each test gets a folder of its own as the game's data path,
// because whether a hospital can be played depends on a bundle file on disk as well as on a stored
// tag.
class HospitalPickerTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The process id keeps test runs that go on side by side out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() / ("picker-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        previous_ = engine::Files::PersistentDataPath();
        engine::Files::SetPersistentDataPath(folder_.string());
        // The download queue and the running item are statics, so an entry left by one test would
        // look like a download under way in the next.
        game::DownloadBundleHospital::dicNeedDown.Clear();
        game::DownloadBundleHospital::itemDownloading.reset();
        // Keeps hospitals two and three open; a test about closed ones sets it to 0 before opening
        // the picker.
        GameSetting::Open_Hosp2_Map1 = 1;
    }
    // The order matters. The base goes first, while the data path still points at the test's
    // folder, so anything written on the way out lands there. Then the old path returns, and only
    // then is the folder removed.
    void TearDown() override {
        PopupTest::TearDown();
        engine::Files::SetPersistentDataPath(previous_);
        std::filesystem::remove_all(folder_);
    }
    // Must come before Open, since the cards take their state from these values as the picker
    // opens. The scene name is emptied so that a test can tell whether a hospital was entered.
    static void Player(int level, int unlocked, int current = 1) {
        game::DataWorldmap& world = game::DataManager::GetInstance()->GetDataWorldmap(1);
        world.Level(level);
        world.HospitalUnlocked(unlocked);
        GameSetting::IDHospital(current);
        GameSetting::CurrentSceneMap.clear();
    }
    // Saves hospital id's bundle (an empty one) as downloaded at the table's version.
    void Downloaded(int id) const {
        // The tag and the file go together: for hospital 4 the key is DownloadBundleHos4 and the
        // file is hos4. With either one missing, the bundle does not count as current.
        engine::Prefs::SetString("DownloadBundleHos" + std::to_string(id), Row(id).flagDownload);
        std::filesystem::create_directories(Bundles());
        std::ofstream(Bundles() / ("hos" + std::to_string(id))) << R"({"assets": []})";
    }
    static std::filesystem::path Bundles() { return game::BundleFolder(); }
    // Ids start at 1 and the rows at 0, so id 4 is row 3; this holds because the ids follow the
    // table's order. The reference leads into the live table, so a change made through it before
    // Open shows on the cards.
    static game::HospitalItemData& Row(int id) {
        return (
            *game::GameConfigManager::Instance()->tableHospitals.Find(1))[static_cast<std::size_t>(id - 1)];
    }
    // An idNewHos of 0 stands for no newly unlocked hospital. The callback handed over counts in
    // hidden how often the picker let the chain that opened it go on.
    MapNavigationController* Open(int idNewHos = 0) {
        opener().InitUIMapNavigation(
            {}, nullptr, [this] { ++hidden; }, idNewHos);
        Frame();
        return MapNavigationController::Instance();
    }
    // Needs an open picker. It counts from 1 like Row, so card 4 is entry 3 of the list.
    static MapNaviItemController& Card(int id) {
        return *MapNavigationController::Instance()->lstHos[static_cast<std::size_t>(id - 1)].Get();
    }
    // Reads the button's own switch and not that of its parents, so it answers what the card chose
    // to show.
    static bool Shows(const engine::Handle<engine::Button>& b) { return b->gameObject()->activeSelf(); }

    int hidden = 0;
    std::filesystem::path folder_;
    std::string previous_;
};

// Loads the table afresh and not through the config, so it checks the shipped rows themselves.
TEST_F(HospitalPickerTest, TheShippedTableHasSevenHospitalsInLevelOrder) {
    const auto table = TableHospitals::LoadLocalCfg();
    const auto* rows = table.Find(1);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 7u);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const game::HospitalItemData& row = (*rows)[i];
        // Row and Card find their entry by id - 1 and depend on this order without gaps.
        EXPECT_EQ(row.ID, static_cast<int>(i) + 1);
        EXPECT_EQ(row.Name, "Hospital_" + std::to_string(i + 1));
        EXPECT_EQ(row.IDReward.size(), row.Reward.size());
        // Each hospital begins where the one before it ends, leaving no gap and no overlap.
        // Hospital 4 starts at level 126 and has 45 levels, so hospital 5 starts at 171.
        if (i > 0) {
            EXPECT_EQ(row.UnlockLevel, (*rows)[i - 1].UnlockLevel + (*rows)[i - 1].TotalLevel);
        }
        // From hospital 4 on, a row needs a tag, since the tag is what a stored bundle is compared
        // with.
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
    // The progress is the player's level less the hospital's first level, kept between 0 and its
    // total. Hospital 2 starts at 41, so level 60 gives 60 - 41 = 19 of 40; hospital 5 starts at
    // 171, so level 130 gives 0 and not a negative number. With four hospitals unlocked, number 5
    // already offers its download while number 6 is locked.
    const Case cases[] = {
        {1, 1, 1, State::Unlocked, "0/40"},        {1, 1, 2, State::Locked, "0/40"},
        {41, 2, 1, State::Complete, "40/40"},      {41, 2, 2, State::Unlocked, "0/40"},
        {60, 2, 2, State::Unlocked, "19/40"},      {130, 4, 4, State::NeedsDownload, "4/45"},
        {130, 4, 5, State::NeedsDownload, "0/50"}, {130, 4, 6, State::Locked, "0/50"},
    };
    for (const Case& c : cases) {
        Player(c.level, c.unlocked);
        ASSERT_NE(Open(), nullptr);
        MapNaviItemController& card = Card(c.id);
        EXPECT_EQ(card.state, c.state) << "level " << c.level << " hospital " << c.id;
        EXPECT_EQ(card.txtLevel->text(), c.levels) << "level " << c.level << " hospital " << c.id;
        // The four checks together also say that just one of these buttons shows in each of the
        // four states.
        EXPECT_EQ(Shows(card.btnPlay), c.state == State::Unlocked);
        EXPECT_EQ(Shows(card.btnEndless), c.state == State::Complete);
        EXPECT_EQ(Shows(card.btnDownload), c.state == State::NeedsDownload);
        EXPECT_EQ(Shows(card.btnLock), c.state == State::Locked);
        // The picker is closed so that the next case opens a new one, filled for its own player.
        opener().ClearAllPopWindows();
        Frame();
    }
}

// Two reasons for the same state: row 7 is marked in the table, while hospital 3 is held back by
// the closed flag although this player has unlocked it. Hospital 1 stays complete, so the flag
// does not touch it.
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
    // A copy, so the player list and version set here stay out of the shared table. Downloaded
    // still writes the right tag, as the copy has the same flagDownload as the table's row.
    game::HospitalItemData row = Row(4);
    row.ListUser = {77};
    row.flagUser = 3;
    engine::Prefs::SetInt("SyncUserId", 77);
    Downloaded(4);
    engine::Prefs::SetInt("UserIDBundleHos4", 3);
    // The starting point with all conditions met. Each step below breaks one of them, and
    // Downloaded puts the tag and the file back before the next.
    EXPECT_TRUE(TableHospitals::IsBundleCurrent(row));

    engine::Prefs::SetString("DownloadBundleHos4", "0");
    EXPECT_FALSE(TableHospitals::IsBundleCurrent(row)) << "another version's tag";
    engine::Prefs::DeleteKey("DownloadBundleHos4");
    EXPECT_FALSE(TableHospitals::IsBundleCurrent(row)) << "no tag";
    Downloaded(4);
    // The tag stays and just the file goes, so a stored tag by itself must not be enough.
    std::filesystem::remove(Bundles() / "hos4");
    EXPECT_FALSE(TableHospitals::IsBundleCurrent(row)) << "no file";
    Downloaded(4);
    // Player 77 is on the list and has to hold version 3, so a stored 2 is not current. For player
    // 78, who is not on the list, the same 2 no longer matters.
    engine::Prefs::SetInt("UserIDBundleHos4", 2);
    EXPECT_FALSE(TableHospitals::IsBundleCurrent(row)) << "a listed player without the version";
    engine::Prefs::SetInt("SyncUserId", 78);
    EXPECT_TRUE(TableHospitals::IsBundleCurrent(row)) << "a player not listed";
}

TEST_F(HospitalPickerTest, EnteringAHospitalSwapsTheBundleAndLoadsItsScene) {
    Player(130, 4);
    // Has to come before Open: without the bundle this player's card 4 would show NeedsDownload
    // and not Unlocked.
    Downloaded(4);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Card(4).state, State::Unlocked);
    Card(4).OnClickBtnSelect();
    // Everything down to the endless flag is checked before a frame runs, so the bundle and the
    // settings are in place before the scene starts to load.
    ASSERT_NE(GameSetting::assetBundleHos, nullptr);
    EXPECT_EQ(GameSetting::assetBundleHos->name, "hos4");
    EXPECT_EQ(GameSetting::IDHospital(), 4);
    EXPECT_EQ(GameSetting::CurrentSceneMap, "MapHos4");
    EXPECT_FALSE(GameSetting::IsEndLess);
    // The loading screen shows for a moment before it lets the scene in.
    for (int i = 0; i < 180 && engine::SceneManager::GetActiveScene()->name() != "MapHos4"; ++i) Frame();
    // The loop above gives up after 180 frames, so a scene that does not arrive fails here and
    // does not hang the test.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MapHos4");
    EXPECT_EQ(hidden, 0) << "the chain that opened the picker does not go on";
}

TEST_F(HospitalPickerTest, ACompleteHospitalIsEnteredInEndlessMode) {
    // The player stands in hospital 3, so entering hospital 1 is a real change and not the tap on
    // the current one that merely closes the picker.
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
    // Called directly although the card doesn't show that button in this state: the refusal has to
    // sit in the method and not just in the hidden button. The current hospital stays at 1, the
    // value Player sets by default.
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
    // The opposite of entering another hospital, where the count stays 0: here the player remains
    // on the same map, so whatever opened the picker may go on. The scene name is still empty
    // because no hospital was entered.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(GameSetting::CurrentSceneMap, "");
}

// The picker hides the map's decorations while it is open; its teardown must run when it is
// destroyed, though by then its own instance handle already reads absent.
TEST_F(HospitalPickerTest, ClosingThePickerShowsTheDecorationsAgain) {
    // Created before the picker opens, so that there is something on the map to hide.
    auto* decor = engine::GameObject::Create("Decorate")->AddComponent<game::DecorateController>();
    Player(41, 2, 2);
    ASSERT_NE(Open(), nullptr);
    Frame();
    EXPECT_FALSE(decor->gameObject()->activeSelf()) << "hidden under the picker";
    // A tap on the current hospital is used simply as a way to close the picker.
    Card(2).OnClickBtnSelect();
    Wait(1);
    ASSERT_EQ(MapNavigationController::Instance(), nullptr);
    EXPECT_TRUE(decor->gameObject()->activeSelf());
}

TEST_F(HospitalPickerTest, TheDownloadButtonFetchesTheBundleAndTheCardBecomesPlayable) {
    // The verified watcher is what lets the download go ahead; the next test adds none and gets a
    // warning.
    engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>()->SetVerified(true);
    Player(130, 4);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Card(4).state, State::NeedsDownload);
    game::BundleLinks::SetServer("");  // offline: the links name the built-in content
    engine::GameObject::Create("DownloadBundleHospital")->AddComponent<game::DownloadBundleHospital>();
    Card(4).OnClickDownload();
    EXPECT_TRUE(Card(4).objProgress->activeSelf()) << "the card shows the download running";
    // The limit is real time and not a number of frames, with a short sleep each round to leave
    // the download time to work. A download that gets stuck ends after ten seconds in failing
    // checks and not in an endless loop.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!game::DownloadBundleHospital::dicNeedDown.empty() && std::chrono::steady_clock::now() < end) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(engine::Prefs::GetString("DownloadBundleHos4"), Row(4).flagDownload);
    EXPECT_TRUE(TableHospitals::CheckHaveFile(4));
    // The card changes in the picker that is already open, with no need to close it and open it
    // again.
    EXPECT_EQ(Card(4).state, State::Unlocked);
    EXPECT_FALSE(MapNavigationController::Instance()->objLock->activeSelf());
    EXPECT_TRUE(game::DownloadBundleHospital::dicNeedDown.empty());
}

TEST_F(HospitalPickerTest, WithoutInternetTheDownloadButtonOnlyWarns) {
    Player(130, 4);
    ASSERT_NE(Open(), nullptr);
    Card(4).OnClickDownload();
    // Nothing may be stored on this road: a tag written here would claim a bundle that has not
    // arrived.
    EXPECT_FALSE(engine::Prefs::HasKey("DownloadBundleHos4"));
    EXPECT_EQ(Card(4).state, State::NeedsDownload);
    EXPECT_EQ(Top()->popupName(), game::UIConstants::UIWarning);
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

// The picker's list moved by a player: drags that start on a card or between cards, the wheel and
// the arrow keys all reach the last hospital; a drag never closes the picker; it opens on the current
// hospital.
class PickerScrollTest : public HospitalPickerTest {
protected:
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 200) and
    // (300, 600) give (200, 400).
    static engine::Vec2 CentreOf(engine::GameObject* object) {
        engine::Vec2 c[4];
        engine::RectTransform::Of(object)->GetScreenCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // How far right of the screen's centre the card's centre is, in screen pixels.
    static float OffCentre(int id) {
        return CentreOf(Card(id).gameObject()).x - engine::Screen::width() / 2.f;
    }
    // Where the list stands: the card whose centre is nearest the screen's middle.
    static int CardInMiddle() {
        // Starts with card 1 and moves on only for a card that is strictly nearer, so of two
        // equally near cards the lower id wins. The count of seven is that of the shipped table.
        int best = 1;
        for (int id = 2; id <= 7; ++id)
            if (std::fabs(OffCentre(id)) < std::fabs(OffCentre(best))) best = id;
        return best;
    }
    // Moves in ten steps with a frame after each, so the list sees a drag and not a single jump: a
    // dx of -700 gives steps of 70 pixels. A negative dx brings the later hospitals into view. The
    // height stays the same throughout.
    static void Drag(engine::Vec2 from, float dx) {
        engine::Input::PointerDown(from);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            engine::Input::PointerMove({from.x + dx * i / 10, from.y});
            Frame();
        }
        engine::Input::PointerUp({from.x + dx, from.y});
        Frame();
    }
};

TEST_F(PickerScrollTest, ItOpensOnTheCurrentHospital) {
    for (int current : {1, 4, 7}) {
        // Level 400 with all seven unlocked, so the list's place depends on nothing but the
        // current hospital.
        Player(400, 7, current);
        ASSERT_NE(Open(), nullptr);
        Frame();
        if (current == 4) {
            EXPECT_NEAR(OffCentre(4), 0, 1);
        }
        // Only a card away from the ends can stand in the centre. Opening on 1 therefore leaves 2
        // nearest the middle and opening on 7 leaves 6, as the list does not scroll past its ends.
        EXPECT_EQ(CardInMiddle(), current == 1   ? 2
                                  : current == 7 ? 6
                                                 : 4)
            << "current " << current << ": the list's ends stay at the screen's edges";
        opener().ClearAllPopWindows();
        Frame();
    }
}

// A newly unlocked hospital and the tutorial's hospital are brought to the middle (the tutorial's
// slides there), whatever the list's length.
TEST_F(PickerScrollTest, TheNewHospitalAndTheTutorialsCardStandInTheMiddle) {
    for (int id : {4, 5}) {
        // The current hospital is the one before the new one. If the new id were ignored, the list
        // would centre on that neighbour and the check would fail.
        Player(400, id, id - 1);
        game::DataManager::GetInstance()->GetDataHospital(id).HospitalGift(1);
        ASSERT_NE(Open(id), nullptr);
        Frame();
        EXPECT_NEAR(OffCentre(id), 0, 1) << "new hospital " << id;
        opener().ClearAllPopWindows();
        Frame();
    }

    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<game::TutorialManage>();
    tutorial->isTutorial = true;
    // The current hospital is 3 while the tutorial wants card 4, which is position 3 counted from
    // 0. A list that ignored the tutorial would stay on card 3.
    Player(101, 3, 3);
    game::DataManager::GetInstance()->GetDataHospital(2).CompleteStar3(1);
    ASSERT_NE(Open(), nullptr);
    Frame();
    // After so few frames the card must still be well away from the middle: this tells a slide
    // from a jump, which the later check alone could not.
    EXPECT_GT(std::fabs(OffCentre(4)), 100) << "it slides";
    Wait(1);
    EXPECT_NEAR(OffCentre(4), 0, 1) << "list position 3";
}

// The cards' two animations exist in the template: the lock shakes under a tap, a new card breathes.
TEST_F(PickerScrollTest, ALockedCardShakesAndANewOneBreathes) {
    Player(130, 4, 3);
    game::DataManager::GetInstance()->GetDataHospital(4).HospitalGift(1);
    ASSERT_NE(Open(4), nullptr);
    Frame();
    EXPECT_TRUE(Card(4).animRoot->IsPlaying(MapNaviItemController::kNewHosClip));
    // Number 6 lies two past the last unlocked hospital, so it is locked; number 5 would offer a
    // download and have no lock to shake.
    ASSERT_EQ(Card(6).state, State::Locked);
    Card(6).OnClickBtnSelect();
    EXPECT_TRUE(Card(6).animLock->IsPlaying(MapNaviItemController::kLockClip));
}

// Every hospital's name, the longest included, stands on its header ribbon in one line, clear of the
// flag, and the name under its picture stays in its box.
TEST_F(PickerScrollTest, EachNameFitsItsRibbonClearOfTheFlag) {
    Player(130, 7, 1);
    ASSERT_NE(Open(), nullptr);
    Frame();
    for (int id = 1; id <= 7; ++id) {
        SCOPED_TRACE(id);
        MapNaviItemController& card = Card(id);
        // Gives the box of the letters as drawn, found by the object's name, and not the larger
        // box set aside for the text. When nothing was drawn it returns an empty box, which the
        // width check on the name turns into a failure.
        auto ink = [](engine::Text& text) {
            for (const testsupport::Ink& i : testsupport::TextInk(*text.gameObject()))
                if (i.name == text.gameObject()->name()) return i.at;
            return engine::Rect{};
        };
        const engine::Rect name = ink(*card.txtName);
        ASSERT_GT(name.width, 0);
        EXPECT_TRUE(testsupport::Inside(
            name, testsupport::ScreenBox(*engine::RectTransform::Of(card.imgHeader->gameObject()))));
        EXPECT_FALSE(testsupport::Overlap(
            name, testsupport::ScreenBox(*engine::RectTransform::Of(card.imgFlag->gameObject()))));
        // One line of ink stays under 1.6 times the font size while two lines go over it: at size
        // 30 the limit is 48.
        EXPECT_LT(name.height, card.txtName->fontSize() * 1.6f) << "one line";
        const engine::Rect under = ink(*card.txtPlayName);
        EXPECT_TRUE(testsupport::Inside(
            under, testsupport::ScreenBox(*engine::RectTransform::Of(card.txtPlayName->gameObject()))));
    }
}

TEST_F(PickerScrollTest, DragsFromAnywhereInTheListReachTheLastHospitalAndNeverClose) {
    const float middle = engine::Screen::width() / 2.f;
    struct Case {
        const char* where;
        engine::Vec2 from;
    };
    // Fixed points on the screen, with the height counted from the bottom. They fit the list as it
    // stands with hospital 1 current, so a change to the cards' size or spacing means choosing
    // them again.
    const Case cases[] = {
        {"on the ground under the cards", {middle, 120}},
        {"between two cards", {1160, 600}},
        {"on a card's picture", {885, 700}},
        {"in the strip along the top", {middle - 150, engine::Screen::height() - 60.f}},
    };
    for (const Case& c : cases) {
        Player(400, 7, 1);
        ASSERT_NE(Open(), nullptr);
        Frame();
        // Four drags ask for 2800 pixels in all, more than the list has to give, so it ends up
        // stopped at its last position.
        for (int i = 0; i < 4; ++i) Drag(c.from, -700);
        // Lets the list come to rest, so that the checks read a settled position.
        Wait(1);
        ASSERT_NE(MapNavigationController::Instance(), nullptr) << c.where << ": the drag closed the picker";
        EXPECT_EQ(CardInMiddle(), 6) << c.where;
        // The point 275 pixels right of the card's centre must still be on the screen: with a
        // width of 1920 the centre may be at most 960 - 275 = 685 right of the middle.
        EXPECT_LE(OffCentre(7) + 275, middle) << c.where << ": the last card shows whole";
        // One drag back has to move the middle away from card 6, which shows that the list is not
        // stuck at its end.
        Drag(c.from, 700);
        Wait(1);
        EXPECT_LT(CardInMiddle(), 6) << c.where << ": and back";
        opener().ClearAllPopWindows();
        Frame();
    }
}

TEST_F(PickerScrollTest, TheWheelAndTheArrowKeysMoveTheList) {
    Player(400, 7, 1);
    ASSERT_NE(Open(), nullptr);
    Frame();
    // The wheel works on what lies under the pointer, so the pointer is first put over the list.
    engine::Input::PointerMove({engine::Screen::width() / 2.f, 120});
    for (int notch = 0; notch < 12; ++notch) {
        engine::Input::Scroll({0, 1});
        // A frame after each notch, so that the twelve arrive one by one.
        Frame();
    }
    EXPECT_EQ(CardInMiddle(), 6) << "a dozen notches reach the end";
    for (int notch = 0; notch < 12; ++notch) {
        engine::Input::Scroll({0, -1});
        Frame();
    }
    EXPECT_EQ(CardInMiddle(), 2) << "and the start";

    // Both the press and the release get a frame of their own, so each call counts as a new press
    // and not as a key held down.
    const auto press = [](engine::Key key) {
        engine::Input::KeyDown(key);
        Frame();
        engine::Input::KeyUp(key);
        Frame();
    };
    // Starts from card 2, where the wheel left the list. Four presses reach 6 and the fifth
    // changes nothing, because the list is at its end.
    for (int expected : {3, 4, 5, 6, 6}) {
        press(engine::Key::Right);
        EXPECT_EQ(CardInMiddle(), expected);
    }
    press(engine::Key::Left);
    EXPECT_EQ(CardInMiddle(), 5);

    // A popup over the picker takes the keys.
    opener().ShowWarning(game::WarningController::WARNING_TYPE::NO_INTERNET);
    Frame();
    // The same key that has just moved the list from 6 to 5 must now leave it at 5.
    press(engine::Key::Left);
    EXPECT_EQ(CardInMiddle(), 5);
}

}  // namespace
}  // namespace maptest
