// The map's season-point flight: after a win that added points one icon, drawn for the running season,
// flies from beside the season pass button onto it, and none flies while the button is hidden.
#include <gtest/gtest.h>

#include "game/daily/ItemFlySeasonPass.h"
#include "game/map/MapButtonController.h"
#include "game/popups/effects/EffectController.h"
#include "tests/game/daily/SeasonPurchaseKit.h"

namespace game {
namespace {

// Asks the map's button controller for a point flight and reads the result from the effect
// controller's children. The two flight tests get the controller from Hud(), call ShowAddPoint(),
// step a frame and count with Flying(); the last test leaves the map out and gives an icon object
// its sprites directly. The running season comes from the base fixture and is changed through the
// shared model and the static ShowSeasonPass.
class SeasonPointFlight : public seasonbuytest::SeasonPurchaseTest {
public:
    MapButtonController& Hud() {
        if (!MapButtonController::Instance()) opener().InitUIMapButtons();
        Frame();
        return *MapButtonController::Instance();
    }
    // Point icons in flight (the effect controller's own hidden one left out).
    static std::vector<ItemFlySeasonPass*> Flying() {
        std::vector<ItemFlySeasonPass*> out;
        engine::GameObject* effects = EffectController::Instance()->gameObject();
        for (int i = 0; i < effects->childCount(); ++i) {
            engine::GameObject* child = effects->GetChild(i);
            // An icon marked for destruction can still be listed as a child, so it is skipped
            // along with the inactive ones; otherwise a finished flight could be counted.
            if (!child->activeSelf() || child->IsDestroying()) continue;
            if (auto* icon = child->GetComponent<ItemFlySeasonPass>()) out.push_back(icon);
        }
        return out;
    }
};

TEST_F(SeasonPointFlight, OnePointFliesOntoTheSeasonButtonAndIsGone) {
    MapButtonController& hud = Hud();
    hud.CheckShowBtnSeasonPass();
    ASSERT_TRUE(hud.btnSeasonPass->gameObject()->activeSelf());
    const engine::Vec3 button = hud.btnSeasonPass->transform().position();
    hud.ShowAddPoint();
    Frame();
    std::vector<ItemFlySeasonPass*> flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    const engine::Vec3 start = MapButtonController::AddPointStart(button);
    EXPECT_GT(start.x, button.x);
    EXPECT_GT(start.y, button.y);
    EXPECT_NEAR(flying[0]->transform().localScale().x, 1.f, 1e-4f) << "the template's scale divided back";
    Wait(1);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(SeasonPointFlight, NothingFliesWhileTheSeasonButtonIsHidden) {
    MapButtonController& hud = Hud();
    // The flag drops after Hud() has built the buttons, so ShowAddPoint() meets a controller that
    // was set up while the season was showing.
    SeasonPassManager::ShowSeasonPass = false;
    hud.ShowAddPoint();
    Frame();
    EXPECT_TRUE(Flying().empty());
}

TEST_F(SeasonPointFlight, TheIconTakesThePictureOfTheSeasonsBundle) {
    engine::GameObject* object = engine::GameObject::Create("Point");
    auto* image = engine::GameObject::Create("Icon", object)->AddComponent<engine::Image>();
    // Switched off before the component is added, so that the image and the sprite list are in
    // place when activation picks the picture: bundle 2 takes index 2, the third sprite.
    object->SetActive(false);
    auto* icon = object->AddComponent<ItemFlySeasonPass>();
    icon->iconSSP = image;
    icon->sprImgIconSsp = {engine::Sprite::Named("a"), engine::Sprite::Named("b"),
                           engine::Sprite::Named("c")};
    model().iap.SetInt(SeasonPassManager::kKeyIDBundle, 2);
    object->SetActive(true);
    EXPECT_EQ(image->sprite(), engine::Sprite::Named("c"));
    model().iap.SetInt(SeasonPassManager::kKeyIDBundle, 7);
    engine::GameObject* copy = engine::Instantiate(object, nullptr);
    EXPECT_EQ(copy->GetComponentInChildren<engine::Image>(true)->sprite(), engine::Sprite::Named("c"))
        << "a number outside the list keeps the picture it had";
}

}  // namespace
}  // namespace game
