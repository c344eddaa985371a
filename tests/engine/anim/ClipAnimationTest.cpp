/*
 * Steps the world frame by frame and checks what playing clips leave behind: transforms, colours,
 * sprites, child activity and event calls. Most tests build a clip from JSON with Clip, hang it on
 * an object with Make, start it and let Run advance time; the Receiver on the same object records
 * events and holds the fields that tracks write. Event functions and fields are registered by name
 * in SetUp, since a clip knows them only as strings. The last test drives an Animator instead,
 * which picks its clips by the value of a bool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fields/TypeRegistry.h"

namespace engine {
namespace {

// Hears clip events and carries the members colour and sprite tracks write.
class Receiver : public ComponentOf<Receiver> {
public:
    // Calls in the order they arrive, with the argument after a colon, so one comparison checks
    // order, count and values together.
    std::vector<std::string> heard;
    Color color = Color::White();
    std::string sprite;
    void Half() { heard.push_back("Half"); }
    void Named(const std::string& s) { heard.push_back("Named:" + s); }
    void Counted(int n) { heard.push_back("Counted:" + std::to_string(n)); }
    void Replay();
};

class ClipAnimationTest : public ::testing::Test {
protected:
    // Earlier event registrations are dropped before the handlers are bound again. The three
    // signatures cover events with no argument, a string and an int; the two registered fields let
    // "color" and "sprite" tracks find their members on a Receiver.
    void SetUp() override {
        World::Reset();
        AnimationEvents::Clear();
        AnimationEvents::Register<Receiver>("Half", &Receiver::Half);
        AnimationEvents::Register<Receiver>("Named", &Receiver::Named);
        AnimationEvents::Register<Receiver>("Counted", &Receiver::Counted);
        AnimationEvents::Register<Receiver>("Replay", &Receiver::Replay);
        TypeRegistry::Register<Receiver>("Receiver")
            .Field("color", &Receiver::color)
            .Field("sprite", &Receiver::sprite);
    }
    void TearDown() override { World::Reset(); }
    static void Run(float seconds, float frame = 0.1f) {
        // Adding 0.5 before the cast rounds to the nearest whole frame. Plain truncation could
        // lose one when the float quotient falls just short, as 0.3 / 0.1 may.
        int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) World::Step(frame);
    }
    static std::shared_ptr<const AnimationClip> Clip(const char* json) {
        auto clip = AnimationClips::From(Json::parse(json));
        EXPECT_TRUE(clip);
        return clip;
    }
    struct Rig {
        GameObject* object;
        ClipAnimation* anim;
        Receiver* receiver;
    };
    // The clip and the autoplay flag are set while the object is inactive, so that a default clip
    // is known when SetActive(true) enables the component.
    Rig Make(std::shared_ptr<const AnimationClip> clip, bool autoPlay = false) {
        GameObject* g = GameObject::Create("door");
        g->SetActive(false);
        auto* receiver = g->AddComponent<Receiver>();
        auto* anim = g->AddComponent<ClipAnimation>();
        anim->AddClip(std::move(clip));
        anim->SetPlayAutomatically(autoPlay);
        g->SetActive(true);
        return {g, anim, receiver};
    }
};

// The position moves 2 units in 1 s, so x is twice the clip time in the tests below. The length is
// not given and comes from the last key.
constexpr const char* kSlide = R"({"name": "Slide", "tracks": [
    {"path": "", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 0, 0]]]}],
    "events": [{"time": 0.5, "function": "Half"}]})";

TEST_F(ClipAnimationTest, TwoKeysAndAMiddleEventCallOnceEndOnTheLastKeyAndSpeedZeroHolds) {
    Rig r = Make(Clip(kSlide));
    EXPECT_FLOAT_EQ(r.anim->GetClipLength("Slide"), 1.f);
    ASSERT_TRUE(r.anim->Play("Slide"));
    Run(0.3f);
    EXPECT_NEAR(r.object->transform().localPosition().x, 0.6f, 1e-4f);

    // At speed zero the clip still counts as playing but its time stands at 0.3, so a second of
    // frames moves nothing and does not reach the event at 0.5.
    r.anim->SetSpeed("Slide", 0);
    Run(1.f);
    EXPECT_NEAR(r.object->transform().localPosition().x, 0.6f, 1e-4f);
    EXPECT_TRUE(r.receiver->heard.empty());
    EXPECT_TRUE(r.anim->IsPlaying("Slide"));

    r.anim->SetSpeed("Slide", 1);
    // Time resumes from 0.3 and would reach 1.3. The event at 0.5 is passed once, and x ends on
    // exactly 2 because the last key is applied rather than a point beyond it.
    Run(1.f);
    EXPECT_EQ(r.receiver->heard, (std::vector<std::string>{"Half"}));
    EXPECT_FLOAT_EQ(r.object->transform().localPosition().x, 2.f);
    EXPECT_FALSE(r.anim->isPlaying());
}

TEST_F(ClipAnimationTest, DefaultClipPlaysEachTimeTheObjectIsShown) {
    Rig r = Make(Clip(kSlide), true);
    EXPECT_TRUE(r.anim->IsPlaying("Slide"));
    Run(1.2f);
    EXPECT_FALSE(r.anim->isPlaying());
    // Hiding and showing starts the default clip from its beginning: 0.2 s later x is 0.4, not the
    // 2 where the first pass ended.
    r.object->SetActive(false);
    r.object->SetActive(true);
    EXPECT_TRUE(r.anim->IsPlaying("Slide"));
    Run(0.2f);
    EXPECT_NEAR(r.object->transform().localPosition().x, 0.4f, 1e-4f);
}

TEST_F(ClipAnimationTest, PlayingWhatPlaysDoesNotRewindButAFinishedClipStartsOver) {
    Rig r = Make(Clip(kSlide));
    r.anim->Play("Slide");
    Run(0.4f);
    // This second call must leave the running clip alone: 0.4 + 0.2 s gives x = 1.2, where a
    // rewind would give 0.4.
    r.anim->Play("Slide");
    Run(0.2f);
    EXPECT_NEAR(r.object->transform().localPosition().x, 1.2f, 1e-4f);
    Run(1.f);
    // The clip has ended by now, so the same call starts a new pass. After 0.1 s x is 0.2, and the
    // event at 0.5 has been heard only in the first pass.
    r.anim->Play("Slide");
    Run(0.1f);
    EXPECT_NEAR(r.object->transform().localPosition().x, 0.2f, 1e-4f);
    EXPECT_EQ(r.receiver->heard.size(), 1u);
}

TEST_F(ClipAnimationTest, UnknownClipsAreRefused) {
    Rig r = Make(Clip(kSlide));
    // The capture has to exist before the refused call in order to see its message.
    LogCapture capture;
    EXPECT_FALSE(r.anim->Play("Missing"));
    EXPECT_FLOAT_EQ(r.anim->GetClipLength("Missing"), 0.f);
    EXPECT_TRUE(capture.Contains("Missing"));
}

TEST_F(ClipAnimationTest, LoopingClipCallsItsEventsEveryPass) {
    // Events sit on both ends of the pass. In 2.5 s the one at 0 is called at the start and after
    // each of two wraps, and the one at 1 just before each wrap, which gives five calls in that
    // order.
    Rig r = Make(Clip(R"({"name": "Blink", "wrap": "Loop", "length": 1,
        "events": [{"time": 0, "function": "Counted", "int": 0}, {"time": 1, "function": "Counted", "int": 1}]})"));
    r.anim->Play("Blink");
    Run(2.5f, 0.25f);
    EXPECT_EQ(r.receiver->heard,
              (std::vector<std::string>{"Counted:0", "Counted:1", "Counted:0", "Counted:1", "Counted:0"}));
    EXPECT_TRUE(r.anim->isPlaying());
}

TEST_F(ClipAnimationTest, PingPongTurnsAtTheEnds) {
    Rig r = Make(Clip(R"({"name": "Sway", "wrap": "PingPong", "tracks": [
        {"path": "", "property": "rotation", "keys": [[0, 0], [1, 90]]}]})"));
    // At 1.5 s the clip is half a second into its way back, so 45 degrees; at 2.5 s it is on its
    // way up again and also at 45. A further 0.2 s gives 0.7 x 90 = 63, which shows the direction.
    r.anim->Play("Sway");
    Run(1.5f);
    EXPECT_NEAR(r.object->transform().localEulerAngles().z, 45.f, 1e-3f);
    Run(1.f);
    EXPECT_NEAR(r.object->transform().localEulerAngles().z, 45.f, 1e-3f);
    Run(0.2f);
    EXPECT_NEAR(r.object->transform().localEulerAngles().z, 63.f, 1e-3f);
}

TEST_F(ClipAnimationTest, TracksReachChildrenColoursSpritesAndActivity) {
    // A path names a child, and an empty path means the object itself. The colour track ends with
    // alpha 1 and the alpha track with 0.5; the alpha track's value is the one expected in the
    // result.
    Rig r = Make(Clip(R"({"name": "Show", "tracks": [
        {"path": "Light", "property": "active", "keys": [[0, false], [0.5, true]]},
        {"path": "Light", "property": "color", "keys": [[0, [1, 0, 0, 1]], [1, "0000FF"]]},
        {"path": "Light", "property": "alpha", "keys": [[0, 1], [1, 0.5]]},
        {"path": "", "property": "sprite", "keys": [[0, "door_a"], [0.6, "door_b"]]},
        {"path": "", "property": "scale", "keys": [[0, [1, 1]], [1, [2, 3]]]}]})"));
    // The child is made after the component was enabled, so its path can be resolved no earlier
    // than Play.
    GameObject* light = GameObject::Create("Light", r.object);
    auto* tint = light->AddComponent<Receiver>();
    r.anim->Play("Show");
    // At 0.3 s neither switch has come: activity and sprites hold the earlier key and do not
    // blend. The light is inactive by now, yet its tracks must still reach it, or it could not
    // come back at 0.5.
    Run(0.3f);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(r.receiver->sprite, "door_a");
    Run(0.5f);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(r.receiver->sprite, "door_b");
    Run(0.5f);
    EXPECT_EQ(tint->color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(r.object->transform().localScale(), (Vec3{2, 3, 1}));  // z kept
}

// Starts another clip from inside an event call of the running one, while the player is still
// working through that clip's events.
void Receiver::Replay() {
    heard.push_back("Replay");
    gameObject()->GetComponent<ClipAnimation>()->Play("Other");
}

TEST_F(ClipAnimationTest, AnEventThatPlaysAnotherClipEndsTheOldPass) {
    Rig r = Make(Clip(R"({"name": "First", "length": 1, "events": [
        {"time": 0.2, "function": "Replay"}, {"time": 0.2, "function": "Half"}]})"));
    r.anim->AddClip(Clip(
        R"({"name": "Other", "length": 1, "events": [{"time": 0.5, "function": "Named", "string": "x"}]})"));
    r.anim->Play("First");
    // Both events of "First" are due at 0.2. Replay is called first and switches to "Other", so
    // the Half of the old pass must be dropped. "Other" then has about 0.8 s left to run, enough
    // to reach its own event at 0.5.
    Run(1.f);
    EXPECT_EQ(r.receiver->heard, (std::vector<std::string>{"Replay", "Named:x"}));
    EXPECT_FALSE(r.anim->IsPlaying("First"));
}

TEST_F(ClipAnimationTest, AnEventWithoutAReceiverIsLoggedOnce) {
    Rig r = Make(Clip(
        R"({"name": "Lost", "wrap": "Loop", "length": 0.5, "events": [{"time": 0.25, "function": "Nobody"}]})"));
    LogCapture capture;
    r.anim->Play("Lost");
    // Four passes of 0.5 s bring the event up four times, but the missing receiver is reported
    // with a single warning.
    Run(2.f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

// Each row pairs malformed clip data with a piece of text the error must contain: an unknown
// property, a track without keys, a position key that is no array, and a document that is no
// object.
TEST_F(ClipAnimationTest, BadClipDataIsRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    for (const Case& c :
         {Case{R"({"tracks": [{"property": "wobble", "keys": [[0, 1]]}]})", "wobble"},
          Case{R"({"tracks": [{"property": "position"}]})", "no keys"},
          Case{R"({"tracks": [{"property": "position", "keys": [[0, {"x": 1}]]}]})", "bad key"},
          Case{R"([1, 2])", "object"}}) {
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(Json::parse(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(ClipAnimationTest, AnimatorPlaysTheClipOfTheBoolItIsGiven) {
    GameObject* door = GameObject::Create("door");
    door->SetActive(false);
    auto* animator = door->AddComponent<Animator>();
    animator->AddClip(Clip(
        R"({"name": "Closed", "tracks": [{"path": "", "property": "position", "keys": [[0, [0, 0]]]}]})"));
    animator->AddClip(Clip(
        R"({"name": "Open", "tracks": [{"path": "", "property": "position", "keys": [[0, [0, 0]], [0.5, [1, 0]]]}]})"));
    animator->AddClip(Clip(
        R"({"name": "Close", "tracks": [{"path": "", "property": "position", "keys": [[0, [1, 0]], [0.5, [0, 0]]]}]})"));
    animator->SetEntry("Closed");
    // A transition holds a bool's name, the value it waits for and the clip to play when the bool
    // changes to that value.
    animator->AddTransition({"IsBool", true, "Open"});
    animator->AddTransition({"IsBool", false, "Close"});
    door->SetActive(true);
    EXPECT_EQ(animator->currentClip(), "Closed");
    animator->SetBool("IsBool", false);  // already false: nothing to do
    EXPECT_EQ(animator->currentClip(), "Closed");
    // "Open" takes 0.5 s, so after a second it has ended and the door rests on its last key, x =
    // 1.
    animator->SetBool("IsBool", true);
    Run(1.f);
    EXPECT_FLOAT_EQ(door->transform().localPosition().x, 1.f);
    EXPECT_TRUE(animator->GetBool("IsBool"));
    animator->SetBool("IsBool", false);
    animator->SetEnabled(false);  // switched off: the pose holds
    Run(1.f);
    EXPECT_FLOAT_EQ(door->transform().localPosition().x, 1.f);
    // The change to false was made before the switch-off and is not lost: "Close" runs once the
    // animator is on again and brings x back to 0.
    animator->SetEnabled(true);
    Run(1.f);
    EXPECT_FLOAT_EQ(door->transform().localPosition().x, 0.f);
}

}  // namespace
}  // namespace engine
