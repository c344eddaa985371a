// Reward flights: the effect service's arc, its always-answered callback, the icon counts and targets
// of the top-bar flights, and the library's paired flight timing.
#include <algorithm>
#include <cmath>
#include <map>

#include "game/core/UIUtils.h"
#include "tests/game/popups/EffectTestKit.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::REWARD_TYPE;

class RewardFlightTest : public popuptest::EffectTest {};

TEST_F(RewardFlightTest, ArcBowsLeftAtItsMiddleAndTakesOnePointTwoDurations) {
    struct Case {
        bool isFly;
        float duration;
    };
    // One arc, one straight flight and one arc at half the duration, which shows that the flight
    // time scales: 1.2 s for 1 and 0.6 s for 0.5.
    for (const Case c : {Case{false, 1.f}, Case{true, 1.f}, Case{false, 0.5f}}) {
        SCOPED_TRACE(c.isFly ? "straight" : "arc");
        GameObject* mover = GameObject::Create("Mover");
        int calls = 0;
        float endedAt = -1;
        const float startedAt = engine::Time::time();
        // The callback writes to locals of this loop body, so the routine must have ended before
        // the body does. The false after it leaves the mover alive on arrival, which is why the
        // test destroys it itself.
        effects().StartRoutine(game::EffectController::MoveParabolDuration(
            mover, {0, 0, 0}, {1, 0, 0}, 0.5f, c.duration,
            [&] {
                ++calls;
                endedAt = engine::Time::time() - startedAt;
            },
            false, 0, c.isFly));
        // The path runs from x = 0 to x = 1, so no sample is more than 0.5 from the middle;
        // starting at 1 makes the first sample count. yAtMiddle ends up as the height of the frame
        // nearest x = 0.5.
        float yAtMiddle = 0, bestDx = 1, maxAbsY = 0;
        // 200 frames are about 3.3 s, well past the longest flight, so a callback that never comes
        // fails the count instead of looping on.
        for (int i = 0; i < 200 && calls == 0; ++i) {
            Frame();
            const Vec3 p = mover->transform().position();
            maxAbsY = std::max(maxAbsY, std::fabs(p.y));
            if (std::fabs(p.x - 0.5f) < bestDx) bestDx = std::fabs(p.x - 0.5f), yAtMiddle = p.y;
        }
        // A little extra time to expose a second callback.
        Wait(0.2f);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(endedAt, 1.2f * c.duration, 3.f / 60.f);  // plus the frames it starts and ends on
        EXPECT_EQ(mover->transform().position(), (Vec3{1, 0, 0}));
        // Travelling towards +x, left is +y, so the arc's height must be positive. The straight
        // flight must not leave the line at all.
        if (c.isFly)
            EXPECT_EQ(maxAbsY, 0.f);
        else
            EXPECT_NEAR(yAtMiddle, 0.134f, 0.01f);
        engine::Destroy(mover);
        Frame();
    }
}

// Was: a mover that vanished, or a flight with nowhere to go, never called back.
TEST_F(RewardFlightTest, ArcAlwaysCallsBackOnce) {
    struct Case {
        const char* name;
        Vec3 end;
        float destroyAfter;  // < 0: never
    };
    // The delay is 0.1 s. Destroying at 0.3 s hits the mover about 0.2 s into its flight;
    // destroying at 0.05 s hits it before it has moved.
    for (const Case c :
         {Case{"start equals end", {2, 3, 0}, -1}, Case{"mover destroyed in flight", {9, 3, 0}, 0.3f},
          Case{"mover destroyed during the delay", {9, 3, 0}, 0.05f}}) {
        SCOPED_TRACE(c.name);
        // A handle rather than a plain pointer, because it turns false once the object is
        // destroyed and can still be tested then.
        engine::Handle<GameObject> mover(GameObject::Create("Mover"));
        int calls = 0;
        effects().StartRoutine(game::EffectController::MoveParabolDuration(
            mover.Get(), {2, 3, 0}, c.end, 0.5f, 1, [&] { ++calls; }, true, 0.1f, false));
        if (c.destroyAfter >= 0) {
            Wait(c.destroyAfter);
            engine::Destroy(mover.Get());
        }
        // A full flight would take 0.1 + 1.2 = 1.3 s. This wait is far shorter, so the callback
        // must come from the early end, not from an arrival.
        Wait(0.3f);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(mover);  // arrived and destroyed as asked, or destroyed by the test
    }
}

TEST_F(RewardFlightTest, CoinsAndGemsFlySixIconsEverythingElseOne) {
    struct Case {
        REWARD_TYPE type;
        int value;
        int icons;
    };
    // One coin and a thousand coins both give six icons, and five rockets give one: the type
    // decides the count, not the amount.
    const Case cases[] = {{REWARD_TYPE::COIN, 1, 6},  {REWARD_TYPE::COIN, 1000, 6},
                          {REWARD_TYPE::GEM, 10, 6},  {REWARD_TYPE::ROCKET, 5, 1},
                          {REWARD_TYPE::HEART, 5, 1}, {REWARD_TYPE::DECO, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The top bar is shared by all the cases, so refreshes are compared with the count at the
        // start of each case.
        const int refreshes = topbar().fullRefreshes;
        int calls = 0, refreshesAtCallback = -1;
        effects().IncreaseCurrency(
            {960, 540}, c.type, c.value,
            [&] {
                ++calls;
                refreshesAtCallback = topbar().fullRefreshes;
            },
            2, 0);
        // The icons appear on the first step; before it there is nothing to count.
        Frame();
        EXPECT_EQ(ActiveIcons(), c.icons);
        // Shown as the target of every reward without an anchor of its own.
        const bool anchored =
            c.type == REWARD_TYPE::COIN || c.type == REWARD_TYPE::GEM || c.type == REWARD_TYPE::HEART;
        EXPECT_EQ(topbar().objbox->activeSelf(), !anchored);
        Wait(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(ActiveIcons(), 0);
        EXPECT_EQ(refreshesAtCallback, refreshes);  // the callback runs before the refresh
        EXPECT_EQ(topbar().fullRefreshes, refreshes + 1);
        EXPECT_FALSE(topbar().objbox->activeSelf());  // and the refresh hides it again
    }
}

TEST_F(RewardFlightTest, IconsEndOnTheirTopBarAnchor) {
    // The target keeps the anchor's x and y but sets z to 0, so icons stay in the plane of the
    // screen.
    const Vec3 gem = topbar().transformGem->transform().position();
    EXPECT_EQ(effects().GetEndPosition(REWARD_TYPE::GEM), (Vec3{gem.x, gem.y, 0}));
    EXPECT_EQ(effects().GetSize(REWARD_TYPE::GEM), (engine::Vec2{80, 80}));
    const auto colours = game::EffectController::GetColor(REWARD_TYPE::KEY);
    EXPECT_EQ(colours[0], game::UIUtils::HexToColor("FDD121"));
    EXPECT_EQ(colours[1], game::UIUtils::HexToColor("FFF8DA"));

    int calls = 0;
    // An explicit target, {400, 700}, takes the place of the coin anchor here.
    effects().CollectRewards(
        REWARD_TYPE::COIN, {100, 100, 0}, {400, 700}, [&] { ++calls; }, true, 5, false);
    Wait(0.1f);
    auto* move = game::AnimationController::instance()->moveControl.Get();
    std::vector<GameObject*> icons;
    // The parent also holds icons waiting for reuse; those are inactive and must not be counted.
    for (int i = 0; i < move->parent->childCount(); ++i)
        if (move->parent->GetChild(i)->activeSelf()) icons.push_back(move->parent->GetChild(i));
    ASSERT_EQ(icons.size(), 6u);
    // An icon is switched off when it arrives, so its position is noted before each step while it
    // is still active. The last note can be a frame short of the target, hence the 30 units
    // allowed below.
    std::map<GameObject*, Vec3> last;
    for (int i = 0; i < 200 && calls == 0; ++i) {
        for (GameObject* icon : icons)
            if (icon->activeSelf()) last[icon] = icon->transform().position();
        Frame();
    }
    EXPECT_EQ(calls, 1);
    for (auto& [icon, p] : last) EXPECT_LT((p - Vec3{400, 700, 0}).Length(), 30.f);
    EXPECT_EQ(topbar().fullRefreshes, 0);  // not asked for
}

// The paired flight: icon i (nearest the target first) leaves 0.1 + 0.075 i after the last one appeared.
TEST_F(RewardFlightTest, PairedFlightDelaysFollowDistanceToTheTarget) {
    int calls = 0;
    effects().IncreaseCurrency(
        {200, 200}, REWARD_TYPE::COIN, 50, [&] { ++calls; }, 0.5f, 0);
    Frame();
    auto* move = game::AnimationController::instance()->moveControl.Get();
    std::vector<GameObject*> icons;
    for (int i = 0; i < move->parent->childCount(); ++i)
        if (move->parent->GetChild(i)->activeSelf()) icons.push_back(move->parent->GetChild(i));
    ASSERT_EQ(icons.size(), 6u);
    // Taken before any icon leaves. The start positions serve twice: to rank the icons by distance
    // and to notice the first movement.
    std::map<GameObject*, Vec3> spawn;
    for (GameObject* icon : icons) spawn[icon] = icon->transform().position();
    const Vec3 target = effects().GetEndPosition(REWARD_TYPE::COIN);
    // After sorting, an icon's index is its rank in the delay formula. The stable sort keeps
    // equally distant icons in child order.
    std::stable_sort(icons.begin(), icons.end(), [&](GameObject* a, GameObject* b) {
        return (spawn[a] - target).Length() < (spawn[b] - target).Length();
    });

    // The first frame on which every icon has reached exactly full scale; all delays are measured
    // from it.
    float appeared = -1;
    std::map<GameObject*, float> left;
    for (int i = 0; i < 300 && calls == 0; ++i) {
        Frame();
        const float now = engine::Time::time();
        const bool all = std::all_of(icons.begin(), icons.end(), [](GameObject* g) {
            return g->transform().localScale() == Vec3::One();
        });
        if (appeared < 0 && all) appeared = now;
        // Only the first frame away from the start position is kept for each icon, as its time of
        // leaving.
        for (GameObject* icon : icons)
            if (!left.count(icon) && !(icon->transform().position() == spawn[icon])) left[icon] = now;
    }
    ASSERT_GE(appeared, 0);
    ASSERT_EQ(left.size(), 6u);
    // The nearest icon leaves after 0.1 s and the sixth after 0.1 + 5 x 0.075 = 0.475 s. The
    // tolerance of 2.5 frames, about 0.042 s, is less than one step of 0.075 s, so two neighbours
    // in the wrong order would fail.
    for (std::size_t i = 0; i < icons.size(); ++i)
        EXPECT_NEAR(left[icons[i]] - appeared, 0.1f + 0.075f * static_cast<float>(i), 2.5f / 60.f) << i;
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardFlightTest, ReturnedIconsAreReusedAndLoseTheirTrail) {
    auto* move = game::AnimationController::instance()->moveControl.Get();
    auto* trail = GameObject::Create("Trail");
    trail->AddComponent<engine::ParticleSystem>();
    // A trail made of a root and five parts, each with a particle system. It is inactive so that
    // it does not play by itself, and it must be assigned before the flight starts.
    for (int i = 0; i < 5; ++i) GameObject::Create("Part", trail)->AddComponent<engine::ParticleSystem>();
    trail->SetActive(false);
    move->trail = trail;
    int calls = 0;
    effects().IncreaseCurrency(
        {200, 200}, REWARD_TYPE::ROCKET, 1, [&] { ++calls; }, 1, 0);
    Wait(0.6f);
    GameObject* icon = nullptr;
    // A rocket flies as a single icon, so one active flight is enough to find it by name; with
    // several matches the last child would win.
    for (int i = 0; i < move->parent->childCount(); ++i)
        if (move->parent->GetChild(i)->name() == "move_Item") icon = move->parent->GetChild(i);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(move->TrailOf(icon), nullptr);
    Wait(2);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(move->TrailOf(icon), nullptr);
    // Counted once the icon has come back. The same number after the second flight means that no
    // new icon was created.
    const int children = move->parent->childCount();
    effects().IncreaseCurrency(
        {200, 200}, REWARD_TYPE::ROCKET, 1, [&] { ++calls; }, 1, 0);
    Frame();
    EXPECT_TRUE(icon->activeSelf());  // the same icon, back from the pool
    // No trail from the first flight may remain under the icon when it sets off again.
    EXPECT_EQ(icon->childCount(), 0);
    EXPECT_EQ(move->parent->childCount(), children);
}

}  // namespace
