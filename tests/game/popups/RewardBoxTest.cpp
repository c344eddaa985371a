// The reward boxes: the key and star box granting, spending keys, its claim flights and single close;
// the generic box's cards, claim and close; and the small pieces they are made of.
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/popups/BoxReward2020.h"
#include "game/popups/UIRewardBox.h"
#include "game/popups/effects/AnimBoostGP.h"
#include "game/popups/effects/ColorLineFlyBoost.h"
#include "game/popups/effects/RewardEffectItemController.h"
#include "tests/game/popups/EffectTestKit.h"

namespace {

using engine::GameObject;
using game::BoxReward2020;
using game::GameRewardItem;
using game::REWARD_TYPE;
using game::UIRewardBox;

// Plain ints, because the openers and CreateNew are given reward types as numbers.
constexpr int kCoin = static_cast<int>(REWARD_TYPE::COIN);
constexpr int kGem = static_cast<int>(REWARD_TYPE::GEM);
constexpr int kRocket = static_cast<int>(REWARD_TYPE::ROCKET);

class RewardBoxTest : public popuptest::EffectTest {
public:
    void SetUp() override {
        EffectTest::SetUp();
        // Fixed goals make the key sums below independent of the shipped configuration. The base
        // SetUp must run first, since the configuration manager has to exist.
        game::GameConfigManager::Instance()->tableConfigBoxReward.KeyGameWin.Goal = {3, 5, 7, 10};
    }
    game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    game::DataWorldmap& world() { return model().GetDataWorldmap(game::GameSetting::IDWorldMap); }

    // The rewards are captured by value, so the callback does not depend on the caller's list. The
    // counter is captured by pointer and must outlive the box, which adds one to it on hiding. The
    // result can be null, so tests assert it before use.
    UIRewardBox* OpenRewardBox(const std::vector<GameRewardItem>& rewards, int* hidden) {
        opener().InitRewardBox(
            [rewards](game::PopWindowsBase* popup) {
                if (auto* box = dynamic_cast<UIRewardBox*>(popup))
                    box->SetReward(rewards, false, false, "Title");
            },
            [hidden] { ++*hidden; });
        return UIRewardBox::Instance();
    }
    static GameRewardItem Reward(int type, int quantity) {
        return GameRewardItem::CreateNew(type, quantity, -1);
    }
};

TEST_F(RewardBoxTest, KeyBoxGrantsOnceSpendsKeysAndClosesOnceAfterTheFirstFlight) {
    struct Case {
        const char* name;
        int boxKey, keys;
        int keysAfter, boxKeyAfter;
    };
    // Box 0 costs Goal[0] = 3 keys: 10 - 3 = 7, and the box index moves on to 1. Box 3 is the last
    // of the four goals and costs 10: 12 - 10 = 2, and the index stays at 3 instead of running
    // past the table.
    for (const Case c : {Case{"first goal", 0, 10, 7, 1}, Case{"last goal repeats", 3, 12, 2, 3}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world. The first TearDown pairs with the SetUp the framework has
        // already run, and the framework's own TearDown pairs with the last SetUp here.
        TearDown();
        SetUp();
        // Keys and box index must be in place before the box opens, because opening it already
        // grants the rewards and spends the keys.
        world().TotalKeys(c.keys);
        model().currency.TotalBoxKey(c.boxKey);
        const int coins = world().CurrentCoin(), gems = model().currency.CurrentGem();
        const int rockets = model().currency.Boost_Rocket();
        int hidden = 0;
        opener().InitRewardBoxDecor(0, {kCoin, kGem, kRocket}, {200, 10, 1}, false, [&] { ++hidden; });
        BoxReward2020* box = BoxReward2020::Instance();
        // No frame has been stepped since the call, so the cards, the grants and the key spending
        // checked here all happen while the box is being opened.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Clones.size(), 3u);
        EXPECT_EQ(world().CurrentCoin(), coins + 200);
        EXPECT_EQ(model().currency.CurrentGem(), gems + 10);
        EXPECT_EQ(model().currency.Boost_Rocket(), rockets + 1);
        EXPECT_EQ(world().TotalKeys(), c.keysAfter);
        EXPECT_EQ(model().currency.TotalBoxKey(), c.boxKeyAfter);

        Wait(2.7f);
        ASSERT_TRUE(box->btnTaptocontinue->gameObject()->activeSelf());
        EXPECT_TRUE(box->boxBoost->activeSelf());  // a booster is among the rewards
        box->btnTaptocontinue->Press();
        box->btnTaptocontinue->Press();  // a second tap does nothing
        // The booster's arc lands first (0.6 s); the box goes a second later.
        Wait(1.5f);
        // The box is due to go at about 0.6 + 1 = 1.6 s, between this check at 1.5 s and the next
        // at 1.8 s.
        EXPECT_NE(BoxReward2020::Instance(), nullptr);
        EXPECT_EQ(hidden, 0);
        Wait(0.3f);
        EXPECT_EQ(BoxReward2020::Instance(), nullptr);
        EXPECT_EQ(hidden, 1);
        // Two more seconds let the remaining flights land, so a second close, a repeated grant or
        // an extra event would show in the counts below.
        Wait(2);
        EXPECT_EQ(currencyEvents, 2);  // one per coin or gem flight, after the box has gone
        // The rocket's flight raises no boost event from this box; the generic box below does
        // raise one.
        EXPECT_EQ(boostEvents, 0);
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(world().CurrentCoin(), coins + 200);  // granted once, in SetData
    }
}

TEST_F(RewardBoxTest, StarRewardShowsItsStarsAndDoesNotCallBack) {
    int hidden = 0;
    // The callback is passed but must stay unused: with true as the fourth argument the box closes
    // without calling it, while the key box, given false, calls it once.
    opener().InitRewardBoxDecor(2, {kGem}, {5}, true, [&] { ++hidden; });
    BoxReward2020* box = BoxReward2020::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->nameAni, "ViewPort1");
    ASSERT_EQ(box->imgStar.size(), 3u);
    // For star 2 the first two images take sprStar[1] and the third keeps sprStar[0].
    EXPECT_EQ(box->imgStar[0]->sprite(), box->sprStar[1]);
    EXPECT_EQ(box->imgStar[1]->sprite(), box->sprStar[1]);
    EXPECT_EQ(box->imgStar[2]->sprite(), box->sprStar[0]);
    EXPECT_EQ(box->imgReward->sprite(), box->lstRewardSpr[0]);  // star banner, English
    EXPECT_EQ(box->txtContent->text(), game::I18nExtension::GetTextI18n("Reach_star_2"));
    Wait(2.7f);
    box->btnTaptocontinue->Press();
    // Long enough for the gem flight to land and the box to close after it, so the zero count
    // below is final.
    Wait(4);
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(currencyEvents, 1);
}

TEST_F(RewardBoxTest, GenericBoxClosesAboutASecondAfterTheFirstFlight) {
    int hidden = 0;
    UIRewardBox* box = OpenRewardBox({Reward(kCoin, 100), Reward(kGem, 5), Reward(kRocket, 1)}, &hidden);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->listRewardItem.size(), 3u);
    // The claim button stays hidden while the cards pop out and is expected within 1.1 s, so the
    // test must wait before claiming.
    EXPECT_FALSE(box->btnClaim->gameObject()->activeSelf());
    Wait(1.1f);
    ASSERT_TRUE(box->btnClaim->gameObject()->activeSelf());
    box->OnClickBtnClaim();
    // A negative time means the box is still there. The loop stops on the first frame without an
    // instance or after 400 frames, about 6.7 s, so a box that never closes fails the assertion
    // below instead of hanging the test.
    float goneAt = -1;
    for (int i = 0; i < 400 && goneAt < 0; ++i) {
        Frame();
        if (!UIRewardBox::Instance()) goneAt = engine::Time::time();
    }
    // Both times must be real before they are subtracted, or a missing event could pass as an odd
    // difference.
    ASSERT_GE(firstEventAt, 0);
    ASSERT_GE(goneAt, 0);
    // Three frames, 0.05 s, of slack cover the steps on which the event and the close are noticed.
    EXPECT_NEAR(goneAt - firstEventAt, 1.f, 3.f / 60.f);
    EXPECT_EQ(hidden, 1);
    Wait(2);
    EXPECT_EQ(currencyEvents, 2);
    EXPECT_EQ(boostEvents, 1);
    EXPECT_EQ(hidden, 1);
}

// Was: a box given no rewards could never be closed.
TEST_F(RewardBoxTest, EmptyRewardListStillCloses) {
    {
        SCOPED_TRACE("generic box");
        int hidden = 0;
        UIRewardBox* box = OpenRewardBox({}, &hidden);
        ASSERT_NE(box, nullptr);
        Wait(1.1f);
        ASSERT_TRUE(box->btnClaim->gameObject()->activeSelf());
        box->OnClickBtnClaim();
        // With no cards there is no landing to wait for, so the box must go within 1.1 s of the
        // claim itself.
        Wait(1.1f);
        EXPECT_EQ(UIRewardBox::Instance(), nullptr);
        EXPECT_EQ(hidden, 1);
    }
    {
        SCOPED_TRACE("key box");
        int hidden = 0;
        opener().InitRewardBoxDecor(0, {}, {}, false, [&] { ++hidden; });
        BoxReward2020* box = BoxReward2020::Instance();
        ASSERT_NE(box, nullptr);
        // The key box needs longer than the generic one before it can be tapped: 2.7 s against 1.1
        // s.
        Wait(2.7f);
        box->btnTaptocontinue->Press();
        Wait(1.1f);
        EXPECT_EQ(BoxReward2020::Instance(), nullptr);
        EXPECT_EQ(hidden, 1);
    }
}

// Was: the second box's destruction cleared the first one's instance, and a reused box popped its old
// cards again.
TEST_F(RewardBoxTest, SecondBoxLeavesTheFirstAndReuseStartsAFreshRow) {
    int hidden = 0;
    UIRewardBox* first = OpenRewardBox({Reward(kCoin, 1), Reward(kGem, 2)}, &hidden);
    ASSERT_NE(first, nullptr);
    // Made straight from the template, past the opener, so a second box exists beside the first.
    // The frame gives it time to start and remove itself; Instance() must still be the first box
    // afterwards.
    engine::Templates::Instantiate(game::UIConstants::UIRewardBox, opener().canvasObject());
    Frame();
    EXPECT_EQ(UIRewardBox::Instance(), first);
    // The second call replaces the row: two cards become one, and it is the new rocket.
    first->SetReward({Reward(kRocket, 1)}, false, false, "Again");
    Frame();
    ASSERT_EQ(first->listRewardItem.size(), 1u);
    EXPECT_EQ(first->listRewardItem[0]->rewardType, REWARD_TYPE::ROCKET);
}

TEST_F(RewardBoxTest, CardShowsItsQuantityAfterThePopOutUnlessAskedToHideIt) {
    int hidden = 0;
    // An empty box is opened just for its card template and its row, from which the cases below
    // make their own cards.
    UIRewardBox* box = OpenRewardBox({}, &hidden);
    ASSERT_NE(box, nullptr);
    struct Case {
        GameRewardItem reward;
        bool isShowTxt;
        const char* text;
        bool visible;
    };
    // The flag works against its name: passing true keeps the quantity hidden, and false shows it.
    // The text is filled in either way.
    const Case cases[] = {{Reward(kCoin, 500), false, "500", true},
                          {Reward(kCoin, 500), true, "500", false},
                          {Reward(static_cast<int>(REWARD_TYPE::AVATAR), 4), false, "", true}};
    for (const Case& c : cases) {
        GameObject* copy = engine::Instantiate(box->rewardItem.Get(), box->rootReward.Get());
        auto* card = copy->GetComponent<game::RewardEffectItemController>();
        // This sets the text but leaves it hidden; SetIAPRewardState then runs the pop-out, and
        // the final visibility is checked 1.2 s later.
        card->SetUIIAPReward(c.reward);
        EXPECT_EQ(card->txtQuantity->text(), c.text);
        EXPECT_FALSE(card->txtQuantity->gameObject()->activeSelf());
        card->SetIAPRewardState(0, {0, 0, 0}, c.isShowTxt);
        Wait(1.2f);
        EXPECT_EQ(card->txtQuantity->gameObject()->activeSelf(), c.visible);
        // For an avatar the quantity is an id, not an amount: the 4 ends up in idRewardspecial and
        // the label stays empty though its object is active.
        if (c.reward.type == static_cast<int>(REWARD_TYPE::AVATAR)) {
            EXPECT_EQ(card->txtQuantity->text(), "");
            EXPECT_EQ(card->idRewardspecial, 4);
        }
        EXPECT_EQ(card->imgReward->transform().localScale(), engine::Vec3::One());
    }
}

TEST_F(RewardBoxTest, TrailChooserOnlyLightsTrails) {
    auto* go = GameObject::Create("Lines");
    auto* lines = go->AddComponent<game::ColorLineFlyBoost>();
    // All four trails start dark, so whatever is lit later was lit by SetColor.
    for (int i = 0; i < 4; ++i) {
        lines->LstObjFlyLine.emplace_back(GameObject::Create("Line", go));
        lines->LstObjFlyLine.back()->SetActive(false);
    }
    auto lit = [&] {
        std::vector<bool> on;
        for (auto& l : lines->LstObjFlyLine) on.push_back(l->activeSelf());
        return on;
    };
    // A key lights index 2, a coin index 0 and an infinity heart index 3. SetColor does not darken
    // what was lit before, so the expected set grows from call to call.
    lines->SetColor(REWARD_TYPE::KEY);
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true, false}));
    lines->SetColor(REWARD_TYPE::COIN);
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, true, false}));
    lines->SetColor(REWARD_TYPE::INFINITY_HEART);
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, true, true}));
}

// Was: every enabling started another pulse chain on the same object.
TEST_F(RewardBoxTest, PulseKeepsOneChainHoweverOftenItIsEnabled) {
    // Counted before the object exists, so the difference is what this object alone adds.
    const int before = engine::Tweens::ActiveCount();
    auto* go = GameObject::Create("Pulse");
    go->AddComponent<game::AnimBoostGP>();
    // Adding the component starts the pulse once, and each of the three rounds enables it again;
    // four chains would be alive if none were stopped.
    for (int i = 0; i < 3; ++i) {
        go->SetActive(false);
        go->SetActive(true);
    }
    // 1.5 s falls inside the 2 s cycle, while the chain is running; the further 0.5 s brings it to
    // the end of the cycle.
    Wait(1.5f);
    EXPECT_EQ(engine::Tweens::ActiveCount() - before, 1);
    Wait(0.5f);
    EXPECT_NEAR(go->transform().localScale().x, 1.f, 0.01f);  // a 2 s cycle: back at rest
}

}  // namespace
