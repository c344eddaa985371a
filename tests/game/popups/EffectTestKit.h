/*
 * Builds a repeatable scene in which rewards can fly to fixed targets, and records what the store
 * reports meanwhile. SetUp starts from the base popup world, seeds the random numbers, creates the
 * animation and effect controllers, wires the top bar to its anchors and then subscribes two
 * listeners. Each listener raises its own counter and passes through a shared step that stamps the
 * first event. TearDown removes the listeners before the base world goes, so SetUp and TearDown
 * must be kept in step.
 */
#pragma once
// The popup test world plus the effect service, the animation library and a map top bar with its
// anchors, for the reward flights and boxes. Counts the store change events the flights raise.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/animlib/AnimationController.h"
#include "game/popups/effects/EffectController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace popuptest {

class EffectTest : public PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        currencyEvents = boostEvents = 0;
        // Negative means no event yet. It must stay outside the range of game time, because the
        // listeners test the sign to decide whether to stamp.
        firstEventAt = -1;
        engine::Random::Seed(7);
        engine::GameObject::Create("AnimationController")->AddComponent<game::AnimationController>();
        effects_ = engine::GameObject::Create("EffectController")->AddComponent<game::EffectController>();
        auto* bar = engine::GameObject::Create("Topbar", opener().canvasObject());
        topbar_ = bar->AddComponent<game::TopbarMapController>();
        topbar_->transformCoin = Anchor(bar, "Coin", {1500, 1000}, &topbar_->imgCoin);
        topbar_->transformGem = Anchor(bar, "Gem", {1700, 1000}, &topbar_->imgGem);
        topbar_->transformHeart = Anchor(bar, "Heart", {300, 1000}, &topbar_->imgHeart);
        topbar_->objbox = Anchor(bar, "Box", {900, 1000}, nullptr);
        topbar_->objbox->SetActive(false);
        game::DataManagerEvent::onCurrencyChange.Subscribe(currency_);
        game::DataManagerEvent::onBoostChange.Subscribe(boost_);
        Frame();
    }
    void TearDown() override {
        // The listeners capture this fixture while the events are static, so they have to be
        // removed before the fixture is destroyed.
        game::DataManagerEvent::onCurrencyChange.Unsubscribe(currency_);
        game::DataManagerEvent::onBoostChange.Unsubscribe(boost_);
        PopupTest::TearDown();
    }

    game::EffectController& effects() { return *effects_; }
    game::TopbarMapController& topbar() { return *topbar_; }
    // Library icons flying now.
    static int ActiveIcons() {
        game::MoveControl* move = game::AnimationController::instance()->moveControl.Get();
        engine::GameObject* parent = move->parent.Get();
        int n = 0;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->name() == "move_Item" && parent->GetChild(i)->activeSelf()) ++n;
        return n;
    }

    int currencyEvents = 0;
    int boostEvents = 0;
    float firstEventAt = -1;  // game time of the first change event

private:
    // Creates one target under the bar and, if a handle is given, stores its image there. The
    // position is set in world space after parenting, so the targets stand at the given
    // coordinates wherever the bar is.
    static engine::GameObject* Anchor(engine::GameObject* bar, const char* name, engine::Vec2 at,
                                      engine::Handle<engine::Image>* image) {
        auto* g = engine::GameObject::Create(name, bar);
        engine::RectTransform::Ensure(g)->SetSizeDelta({80, 80});
        auto* img = g->AddComponent<engine::Image>();
        if (image) *image = img;
        g->transform().SetPosition({at.x, at.y, 0});
        return g;
    }

    game::EffectController* effects_ = nullptr;
    game::TopbarMapController* topbar_ = nullptr;
    void Heard() {
        if (firstEventAt < 0) firstEventAt = engine::Time::time();
    }
    // Kept as a member because Unsubscribe must be given the same listener that was subscribed.
    game::DataManagerEvent::OnCurrencyChange currency_{[this] {
        ++currencyEvents;
        Heard();
    }};
    game::DataManagerEvent::OnBoostChange boost_{[this] {
        ++boostEvents;
        Heard();
    }};
};

}  // namespace popuptest
