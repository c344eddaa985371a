// Choosing a decoration in the device book on the map of hospital 1: with the cards the book leaves,
// the camera zooms onto the decoration's place and its option choice starts; a place that is not three
// numbers skips the zoom but still starts the choice.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ConnectDB.h"
#include "game/daily/AchievementController.h"
#include "game/daily/ConstructionItemController.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapScene.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/SelectOptionController.h"
#include "tests/support/FrameShot.h"
#include "tests/support/LevelBench.h"

namespace game {
namespace {

class BookDecorationChoice : public testsupport::LevelBench {
protected:
    void OpenMap() {
        SetPlayerLevel(6);
        SetHospital(1);
        // The cards come after the arrival, so that its own decoration offer stays away.
        DataManager::GetInstance()->GetDataWorldmap(1).TotalCard(0);
        engine::SceneManager::LoadScene(MapScene::SceneName(1));
        Frame();
        Frame();
        DataManager::GetInstance()->GetDataWorldmap(1).TotalCard(10);
    }
    static void Wait(float seconds) {
        for (float t = 0; t < seconds; t += testsupport::kFrame) Frame();
    }
    // The first buildable item the book's construction tab shows.
    static ConstructionItemController* Buildable() {
        AchievementController* book = AchievementController::Instance();
        if (!book) return nullptr;
        for (engine::ListItem* entry : book->contructionListView->ShownItems())
            if (auto* column = entry->gameObject()->GetComponent<ConstructionItemColumn>())
                for (const auto& item : column->constructionItems)
                    if (item->gameObject()->activeSelf() && !item->isLock) return item.Get();
        return nullptr;
    }
    // A finger's press and release at the centre of the object on screen.
    static void Tap(engine::GameObject* object) {
        engine::Vec2 corners[4];
        engine::RectTransform::Of(object)->GetScreenCorners(corners);
        const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::Input::PointerDown(centre);
        Frame();
        engine::Input::PointerUp(centre);
        Frame();
    }
    static bool ChoiceStarted() {
        SelectOptionController* select = SelectOptionController::Instance();
        return (select && select->gameObject()->activeInHierarchy()) ||
               UIController::Instance()->IsActivePopup(UIConstants::UISelectDecor);
    }
};

TEST_F(BookDecorationChoice, WithTheCardsTheBookGivesWayToTheZoomAndTheOptionChoice) {
    struct Case {
        const char* position;
        bool zooms;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"1.5;2", false}}) {
        SCOPED_TRACE(c.position ? c.position : "the table's position");
        ConnectDB::currentHos = 0;  // read the table afresh
        ConnectDB::LoadDataDecorate();
        if (c.position)
            for (auto& [id, row] : ConnectDB::dictDecorate) row.Pos_options_1 = c.position;
        OpenMap();
        MapButtonController* map = MapButtonController::Instance();
        ASSERT_NE(map, nullptr);
        int hidden = 0;
        UIController::Instance()->InitUIAchievement(
            AchievementController::SelectTabWhenLoaded(AchievementController::kTabContruction), {}, nullptr,
            [&] { ++hidden; });
        Frame();
        Frame();
        ConstructionItemController* item = Buildable();
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(ChoiceStarted());
        item->ClickChooseDecor();
        Frame();
        EXPECT_EQ(AchievementController::Instance(), nullptr) << "the book left the screen";
        ASSERT_NE(CameraController::Instance(), nullptr);
        EXPECT_EQ(CameraController::Instance()->isZoomInCam, c.zooms);
        Wait(1.5f);
        EXPECT_TRUE(ChoiceStarted());
        EXPECT_EQ(hidden, 0) << "the book's follow-up is not run by leaving";
        // The player backs out of the choice before the next case.
        if (SelectOptionController* select = SelectOptionController::Instance()) select->OnClickBackUnlock();
        Wait(1.f);
    }
}

TEST_F(BookDecorationChoice, ThePlayerTapsFromTheDeviceButtonToTheOptionChoice) {
    ConnectDB::currentHos = 0;
    ConnectDB::LoadDataDecorate();
    OpenMap();
    Wait(2.f);  // the arrival's queue has nothing to show with no cards
    MapButtonController* map = MapButtonController::Instance();
    ASSERT_NE(map, nullptr);
    Tap(map->btnDevice->gameObject());
    Wait(0.6f);
    AchievementController* book = AchievementController::Instance();
    ASSERT_NE(book, nullptr) << "the device button opens the book";
    EXPECT_EQ(book->openingTabID, AchievementController::kTabContruction) << "the cards pay for a decoration";
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "book_on_map", [] { Frame(); }, 1920, 1080)
                     .empty());
    Tap(book->btnPatient->gameObject());
    EXPECT_EQ(book->openingTabID, AchievementController::kTabPatient);
    Tap(book->btnContruction->gameObject());
    ConstructionItemController* item = Buildable();
    ASSERT_NE(item, nullptr);
    Tap(item->btnChoose->gameObject());
    EXPECT_EQ(AchievementController::Instance(), nullptr);
    Wait(1.5f);
    EXPECT_TRUE(ChoiceStarted());
    EXPECT_FALSE(testsupport::ShotNextFrame(
                     "book_choice_on_map", [] { Frame(); }, 1920, 1080)
                     .empty());
}

}  // namespace
}  // namespace game
