// The wardrobe tour as a player at level 8 meets it on arriving at the map: the wardrobe opens from its
// button and item 1 of every tab is put on by taps on the highlighted targets; at level 7 nothing runs.
#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIController.h"
#include "game/profile/FashionController.h"
#include "game/profile/McFashions.h"
#include "game/tutorial/TutorialManage.h"
#include "tests/game/autoplay/play/PlayBench.h"

namespace tutorial {
namespace {

using game::TutorialManage;

class WardrobeTour : public play::HospitalOneLevel {
protected:
    void SetUp() override {
        HospitalOneLevel::SetUp();
        game::ConnectDB::LoadDataGame();
        TutorialManage::SetTutorial("FirstTimeOpenGame", 1);
    }
    // Arrives at the map at `level` and taps what the tutorial shows for a while.
    void Arrive(int level) {
        game::DataManager::GetInstance()->GetDataWorldmap(1).Level(level);
        SetHospital(1);
        engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
        game::LoopPlayer loop;
        auto running = [] {
            TutorialManage* m = TutorialManage::Instance();
            return !TutorialManage::HasTutorial("TutorialFashion") || (m && m->hasTutorial);
        };
        for (float t = 0; t < 60 && running(); t += testsupport::kFrame) {
            loop.Step();
            Frame();
            if (game::FashionController* wardrobe = game::FashionController::Instance()) {
                wardrobeSeen = true;
                if (engine::SkeletonAnimation* model = wardrobe->McFashion.Get())
                    modelLayers.insert(model->sortingLayerName());
            }
        }
        for (float t = 0; t < 2; t += testsupport::kFrame) Frame();
    }
    game::DataFashion& fashion() { return game::DataManager::GetInstance()->m_DataFashion(); }
    bool wardrobeSeen = false;
    std::set<std::string> modelLayers;  // where the wardrobe's model stood while it was open
};

TEST_F(WardrobeTour, AtLevelEightItemOneOfEveryTabIsPutOnByTaps) {
    Arrive(8);
    EXPECT_TRUE(wardrobeSeen);
    ASSERT_TRUE(TutorialManage::HasTutorial("TutorialFashion"));
    EXPECT_EQ(fashion().currentHead(), 1);
    EXPECT_EQ(fashion().currentBody(), 1);
    EXPECT_EQ(fashion().currentShoes(), 1);
    EXPECT_EQ(fashion().currentAccessory(), 1);
    EXPECT_EQ(game::FashionController::Instance(), nullptr) << "the tour closes the wardrobe";
    EXPECT_TRUE(modelLayers.count("Tutorial")) << "the model stands above the tour's cover";
    EXPECT_EQ(game::UIController::Instance()->_McFashions->loadSkinMcFashion->sortingLayerName(), "Popup")
        << "and goes back to the popups' layer";
}

TEST_F(WardrobeTour, AtLevelSevenTheWardrobeIsNotToured) {
    Arrive(7);
    EXPECT_FALSE(wardrobeSeen);
    EXPECT_FALSE(TutorialManage::HasTutorial("TutorialFashion"));
}

}  // namespace
}  // namespace tutorial
