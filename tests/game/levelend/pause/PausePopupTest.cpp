// The pause popup: Play against Close with stock and unlimited boosters, the back key, the toggles,
// help and the level line.
#include "engine/net/Reachability.h"
#include "game/audio/AudioConstant.h"
#include "game/core/I18nExtension.h"
#include "game/popups/UIConstants.h"
#include "tests/game/levelend/pause/PauseKit.h"

namespace {

using game::BOOST_TYPE;
using game::GamePauseController;
using game::GameSetting;
using pausetest::PauseTest;

// The back key's row carries the same expectations as Play's: stock 2 goes to 1, the rocket keeps
// running and one rocket event is raised.
enum class Ending { Play, Close, BackKey };

// One row of the table. Each test starts with two of both boosters, so a stockAfter of 1 means one
// was spent and 2 means none was. The text in what is for the reader; the tests themselves are
// named by index.
struct BoostCase {
    const char* what;
    BOOST_TYPE type;
    const char* unlimitedKey;  // null: a stock booster
    Ending ending;
    int stockAfter;
    bool runningAfter;
    int rocketEvents;
};

class PauseBoostTest : public PauseTest, public ::testing::WithParamInterface<BoostCase> {};

// Gives the flag itself by reference. Each type other than Rocket ends up at the double revenue
// flag, so a row with a third booster type would check the wrong flag until this is extended.
bool& Running(BOOST_TYPE type) {
    return type == BOOST_TYPE::Rocket ? GameSetting::isUsingRocket : GameSetting::isUsingDoubleRevenue;
}

// Every row walks the same road: stock both boosters, perhaps store unlimited time, pause, arm by
// a tap if it is a stock row, end the pause in the row's way and compare stock, flag and events.
TEST_P(PauseBoostTest, PlaySpendsWhatWasArmedCloseDisarmsItAndUnlimitedSlotsStayAsTheyRan) {
    const BoostCase& c = GetParam();
    model().currency.Boost_Rocket(2);
    model().currency.Boost_DoubleRevenue(2);
    // Stores an end time one hour ahead of the server clock. It goes in before Pause starts the
    // level, because an unlimited slot has to be running by the check below without a tap.
    if (c.unlimitedKey) SetUnlimited(c.unlimitedKey);
    GamePauseController* pause = Pause();
    ASSERT_NE(pause, nullptr);
    game::ManageBoostLevel* panel = pause->manageBoost.Get();
    ASSERT_NE(panel, nullptr) << "the popup carries its booster panel";
    // Unlimited rows skip the tap: their slot is expected to run by itself, and a tap would mix
    // arming into what the row checks.
    if (!c.unlimitedKey) {
        if (c.type == BOOST_TYPE::Rocket)
            panel->UsingBoostRocket();
        else
            panel->UsingBoostDoubleRevenue();
    }
    // Guards the rows that expect the booster off afterwards. Without it, "close disarms the
    // rocket" would also pass for a rocket that had not been armed at all.
    ASSERT_TRUE(Running(c.type)) << "armed, or running unlimited";
    // Taken right before the ending, so that an event raised while the level started or the popup
    // opened does not count against it.
    const int superBefore = pausetest::superMachineEvents;

    switch (c.ending) {
        case Ending::Play:
            pause->OnClickBtnPlay();
            break;
        case Ending::Close:
            pause->OnClickBtnClose();
            break;
        case Ending::BackKey:
            BackKey();
            break;
    }
    Frame();

    EXPECT_EQ(GamePauseController::Instance(), nullptr);
    EXPECT_FALSE(GameSetting::isPauseGame) << "every ending resumes the level";
    EXPECT_EQ(Stock(c.type), c.stockAfter);
    EXPECT_EQ(Running(c.type), c.runningAfter);
    // Counted from the zero set in SetUp, over the whole test. The 0 of the unlimited rocket rows
    // therefore also says that neither the level's start nor the pause raised the event.
    EXPECT_EQ(pausetest::rocketEvents, c.rocketEvents);
    // The back key falls on Play's side here: anything but Close must add exactly one event, for
    // double revenue as well as for the rocket.
    EXPECT_EQ(pausetest::superMachineEvents - superBefore, c.ending == Ending::Close ? 0 : 1)
        << "Play always tells the machines, Close never";
}

// The index serves as the name because gtest does not take the spaces of the labels in a test
// name. The rows run from 0 to 7, and a row put in the middle renames the ones after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseBoostTest,
    ::testing::Values(
        BoostCase{"play spends an armed rocket", BOOST_TYPE::Rocket, nullptr, Ending::Play, 1, true, 1},
        BoostCase{"the back key plays", BOOST_TYPE::Rocket, nullptr, Ending::BackKey, 1, true, 1},
        BoostCase{"close disarms the rocket", BOOST_TYPE::Rocket, nullptr, Ending::Close, 2, false, 0},
        BoostCase{"play spends armed double revenue", BOOST_TYPE::DoubleRevenue, nullptr, Ending::Play, 1,
                  true, 0},
        BoostCase{"close disarms double revenue", BOOST_TYPE::DoubleRevenue, nullptr, Ending::Close, 2, false,
                  0},
        BoostCase{"play takes no stock for an unlimited rocket", BOOST_TYPE::Rocket, "Boost_Rocket_Infi",
                  Ending::Play, 2, true, 0},
        BoostCase{"close leaves an unlimited rocket running", BOOST_TYPE::Rocket, "Boost_Rocket_Infi",
                  Ending::Close, 2, true, 0},
        BoostCase{"close leaves unlimited double revenue running", BOOST_TYPE::DoubleRevenue,
                  "Boost_DoubleRevenue_Infi", Ending::Close, 2, true, 0}),
    [](const auto& info) { return std::to_string(info.index); });

// The counterpart of the armed rows: the stock of 2 is there, but without a tap Play has nothing
// to take from it.
TEST_F(PauseTest, PlayWithNothingArmedSpendsNothingAndReportsNoChange) {
    model().currency.Boost_Rocket(2);
    GamePauseController* pause = Pause();
    ASSERT_NE(pause, nullptr);
    // Cleared after Pause, so a booster report made while the level started cannot be taken for
    // one of Play's.
    game::AnalyticsRecorder::Clear();
    pause->OnClickBtnPlay();
    EXPECT_EQ(Stock(BOOST_TYPE::Rocket), 2);
    EXPECT_FALSE(GameSetting::isUsingRocket);
    EXPECT_TRUE(game::AnalyticsRecorder::CallsOf("TrackBoostChange").empty());
    // The machines are told even when nothing was armed, so the event must not be read as a sign
    // that a booster was spent.
    EXPECT_EQ(pausetest::superMachineEvents, 1);
}

TEST_F(PauseTest, ASpendIsReportedWithTheStockBeforeAndAfter) {
    model().currency.Boost_Rocket(3);
    GamePauseController* pause = Pause();
    ASSERT_NE(pause, nullptr);
    pause->manageBoost.Get()->UsingBoostRocket();
    // Arming comes before the clear and Play after it, so the single report expected below can
    // come from Play alone.
    game::AnalyticsRecorder::Clear();
    pause->OnClickBtnPlay();
    const auto reports = game::AnalyticsRecorder::CallsOf("TrackBoostChange");
    ASSERT_EQ(reports.size(), 1u);
    const auto& args = reports[0].args;
    // Each text is looked for as a part of any argument, so neither the order of the arguments nor
    // the text around it matters. The spelling does: "valueBefor" has to match what the report
    // carries. With a stock of 3, one spent rocket gives 3 before and 2 after.
    for (const char* expected :
         {"Boost_Double_Speed", "GamePause", "valueBefor=3", "valueAfter=2", "Double Speed"})
        EXPECT_NE(std::find_if(args.begin(), args.end(),
                               [&](const std::string& a) { return a.find(expected) != std::string::npos; }),
                  args.end())
            << expected;
    EXPECT_EQ(model().achievement.GetAchievementData(22).Score, 1) << "a rocket counts as fast travel";
}

// The two volumes start at opposite values, so a popup that mixed up music and sound would fail at
// once. They are stored before Pause because the popup is expected to show them as it opens; one
// tap each then turns 0 to 1 and 1 to 0.
TEST_F(PauseTest, TheTogglesShowTheStoredVolumesAndStoreTheNewOnes) {
    game::AudioConstant::SetMusicVolume(0);
    game::AudioConstant::SetSoundVolume(1);
    GamePauseController* pause = Pause();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->isMusicOn);
    EXPECT_TRUE(pause->isSoundOn);
    EXPECT_EQ(pause->imgMusic.Get()->sprite().name, pause->sprMusicOff);
    EXPECT_EQ(pause->imgSound.Get()->sprite().name, pause->sprSoundOn);
    pause->OnClickBtnMusic();
    pause->OnClickBtnSound();
    EXPECT_EQ(game::AudioConstant::GetMusicVolume(), 1.f);
    EXPECT_EQ(game::AudioConstant::GetSoundVolume(), 0.f);
    EXPECT_EQ(pause->imgMusic.Get()->sprite().name, pause->sprMusicOn);
    EXPECT_EQ(pause->imgSound.Get()->sprite().name, pause->sprSoundOff);
}

TEST_F(PauseTest, HelpOpensTheChatForAnUnreadMessageElseTheFaqAndNeedsTheInternet) {
    struct Case {
        bool online, unread;
        const char* opened;
        bool warning;
    };
    // The offline case has to stay last. Nothing in the loop closes the warning it opens, and the
    // other two cases expect no warning on screen. It keeps the message unread to show that the
    // missing internet wins over the chat.
    for (const Case& c : {Case{true, true, "Conversation", false}, Case{true, false, "FAQs", false},
                          Case{false, true, "", true}}) {
        SCOPED_TRACE(std::string(c.online ? "online" : "offline") + (c.unread ? ", unread" : ""));
        engine::Reachability::SetOverride(c.online ? std::nullopt : std::optional<bool>(false));
        game::AIHelpServiceManager::hasNewMessage = c.unread;
        game::AIHelpServiceManager::lastOpened.clear();
        // The first round opens the popup and the later ones find it still open, since help does
        // not close it.
        GamePauseController* pause = game::GamePauseController::Instance();
        if (!pause) pause = Pause();
        ASSERT_NE(pause, nullptr);
        // Called by hand because in the later rounds the popup is already up when the unread flag
        // changes.
        pause->ShowNotiMessage();
        EXPECT_EQ(pause->objMessage.Get()->activeSelf(), c.unread);
        pause->OnClickBtnHelp();
        EXPECT_EQ(game::AIHelpServiceManager::lastOpened, c.opened);
        EXPECT_EQ(opener().IsActivePopup(game::UIConstants::UIWarning), c.warning);
        // Compared as a std::string: two plain char pointers would compare addresses and not the
        // letters.
        if (c.opened == std::string("Conversation")) {
            EXPECT_FALSE(pause->objMessage.Get()->activeSelf()) << "reading the chat clears the badge";
        }
    }
}

TEST_F(PauseTest, TheLevelLineNamesTheLevelAndHospitalOrTheEndlessMode) {
    // The term goes in before Pause, as the popup fills its texts when it opens. The hospital's
    // own line keeps the name as written, while the level line has it in capitals.
    engine::LocalizationManager::AddTerms("English", {{"MapNavigation/Hospital_1", "Town Clinic"}});
    GamePauseController* pause = Pause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->txtHospitalName.Get()->text(), "Town Clinic");
    EXPECT_EQ(pause->txtLevel.Get()->text(), "Level 10 - TOWN CLINIC");
    GameSetting::IsEndLess = true;
    // The popup is already open when the endless flag changes, so the texts have to be refreshed
    // by hand.
    pause->UpdateUI();
    EXPECT_EQ(pause->txtLevel.Get()->text(), game::I18nExtension::GetTextI18n("MapNavigation/EndLess_Mode"));
}

TEST_F(PauseTest, ATapOutsideKeepsThePopupAndTheLevelPaused) {
    GamePauseController* pause = Pause();
    ASSERT_NE(pause, nullptr);
    pause->OnClickBtnOutside();
    // A close would show after this frame; the same instance must still be there and the level
    // still paused.
    Frame();
    EXPECT_EQ(GamePauseController::Instance(), pause);
    EXPECT_TRUE(GameSetting::isPauseGame);
}

TEST_F(PauseTest, TheShowSlidesTheButtonsInFromTheRight) {
    GamePauseController* pause = Pause();
    ASSERT_NE(pause, nullptr);
    engine::RectTransform* column = pause->groupButton.Get();
    ASSERT_NE(column, nullptr);
    // Pause has already waited a second, so the slide of the first show is over and this is the
    // resting place. Read any earlier, it could be a point along the way.
    const float laidOut = column->anchoredPosition().x;
    pause->PlayAnimShowButton();
    // Checked with no frame in between: the column has to jump to its start at once, or it would
    // flash in its final place before sliding.
    EXPECT_EQ(column->anchoredPosition().x, GamePauseController::kSlideFromX);
    // The extra tenth of a second lets the last step land, as frames need not end exactly at the
    // slide's duration.
    Wait(GamePauseController::kSlideDuration + 0.1f);
    EXPECT_NEAR(column->anchoredPosition().x, laidOut, 0.01f);
}

}  // namespace
