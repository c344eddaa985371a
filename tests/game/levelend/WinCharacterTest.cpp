// The win popup character's hooks, as its show animation calls them by name: the win move at one and
// a half times its speed when the figure has it, the sparkle shown and hidden.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"
#include "game/levelend/SetAniGameWin.h"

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

}  // namespace
