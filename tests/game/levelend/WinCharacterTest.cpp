// The win popup character's hooks, as its show animation calls them by name: the win move at one and
// a half times its speed when the figure has it, the sparkle shown and hidden.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"
#include "game/levelend/GameWinController.h"
#include "game/levelend/SetAniGameWin.h"
#include "tests/game/levelend/WinTestKit.h"

namespace {

bool Send(engine::GameObject* target, const char* function) {
    engine::ClipEvent event;
    event.function = function;
    return engine::AnimationEvents::Send(*target, event);
}

TEST(WinCharacter, TheHooksPlayTheWinMoveOnlyWhenTheFigureHasItAndToggleTheSparkle) {
    engine::World::Reset();
    engine::GameObject* object = engine::GameObject::Create("MC");
    auto* figure = object->AddComponent<engine::SkeletonGraphic>();
    auto data =
        engine::SkeletonData::FromJson(engine::Json::parse(R"({"animations": {"Idle": 1, "Win2": 2}})"));
    ASSERT_TRUE(data);
    figure->SetSkeletonData(std::make_shared<const engine::SkeletonData>(std::move(*data)));
    figure->Initialize(true);
    auto* hooks = object->AddComponent<game::SetAniGameWin>();
    hooks->AnimMc = figure;
    hooks->eff = engine::GameObject::Create("Sparkle", object);
    hooks->eff->SetActive(false);

    struct Case {
        const char* full;
        const char* playing;  // null: track 0 left as it was
    };
    for (const Case& c : {Case{"Missing", nullptr}, Case{"Win2", "Win2"}}) {
        SCOPED_TRACE(c.full);
        hooks->Full = c.full;
        ASSERT_TRUE(Send(object, "StartMCAc"));
        engine::TrackEntry* entry = figure->state()->GetCurrent(0);
        if (!c.playing) {
            EXPECT_TRUE(!entry || entry->animationName() != c.full);
            continue;
        }
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->animationName(), c.playing);
        EXPECT_FALSE(entry->loop);
        EXPECT_FLOAT_EQ(entry->timeScale, 1.5f);
    }
    ASSERT_TRUE(Send(object, "StartEff"));
    EXPECT_TRUE(hooks->eff->activeSelf());
    ASSERT_TRUE(Send(object, "StartMcOut"));
    EXPECT_FALSE(hooks->eff->activeSelf());
    engine::World::Reset();
}

// The shipped win popup's character carries the hooks, and its own clip calls them during the show:
// dressed, her win move at one and a half times its speed, the sparkle shown and then hidden.
class WinPopupCharacter : public wintest::WinTest {};

TEST_F(WinPopupCharacter, TheShowsCharacterRunsItsHooks) {
    Driver();
    game::GameWinController* popup = OpenWin();
    ASSERT_NE(popup, nullptr);
    engine::SkeletonGraphic* figure = popup->MC.Get();
    ASSERT_NE(figure, nullptr) << "the template names the character";
    auto* hooks = figure->gameObject()->GetComponent<game::SetAniGameWin>();
    ASSERT_NE(hooks, nullptr);
    ASSERT_TRUE(hooks->eff && hooks->AnimMc.Get() == figure && hooks->_loadSkinPopup);
    bool sparkled = false, winMove = false;
    for (int i = 0; i < 60 * 2; ++i) {
        Frame();
        sparkled = sparkled || hooks->eff->activeInHierarchy();
        if (engine::TrackEntry* entry = figure->state() ? figure->state()->GetCurrent(0) : nullptr)
            winMove = winMove || (entry->animationName() == hooks->Full && entry->timeScale == 1.5f);
    }
    EXPECT_TRUE(figure->gameObject()->activeInHierarchy()) << "the character step showed her";
    EXPECT_TRUE(sparkled);
    EXPECT_TRUE(winMove);
    Wait(2.f);
    EXPECT_FALSE(hooks->eff->activeInHierarchy()) << "and hid it again";
}

}  // namespace
