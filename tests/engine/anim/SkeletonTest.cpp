/*
 * Drives a SkeletonAnimation component frame by frame through World::Step and checks its tracks,
 * events, skins and copies. A test gets its figure from a helper, changes tracks through the
 * figure's state or skins through its skeleton, advances time with Run, then reads the result back
 * from both. Tracks live in the state, while the shown animation and slot attachments are read
 * from the skeleton, so several tests compare the two. Data and starting values are set while the
 * object is inactive, ahead of the activation that uses them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The gaps in this data matter to the skin tests: only the default skin has a body sprite, three
// skins offer a head sprite, and the tray slot names no attachment of its own, with a sprite for
// it in Khay/KhayLv1 alone.
constexpr const char* kNurse = R"({
  "name": "Nurse",
  "bones": ["root", "body", "head"],
  "slots": [{"name": "head", "bone": "head", "attachment": "head"},
            {"name": "body", "bone": "body", "attachment": "body"},
            {"name": "tray", "bone": "body"}],
  "skins": [
    {"name": "default", "attachments": {"head": {"head": {"sprite": "head0"}}, "body": {"body": {"sprite": "body0"}}}},
    {"name": "Head/Head1", "attachments": {"head": {"head": {"sprite": "head1"}}}},
    {"name": "Head/Head2", "attachments": {"head": {"head": {"sprite": "head2"}}}},
    {"name": "Khay/KhayLv1", "attachments": {"tray": {"tray": {"sprite": "tray1"}}}}],
  "animations": {
    "Idle": {"duration": 1.0},
    "Walk": {"duration": 0.8, "bones": [0, 2], "events": [{"time": 0.4, "name": "step", "int": 7}]},
    "Win": {"duration": 0.5}}
})";

// EXPECT_TRUE does not stop the test, so a failed parse is reported here and the null pointer is
// still returned to the caller.
std::shared_ptr<const SkeletonData> Nurse() {
    auto data = SkeletonDataCache::From(Json::parse(kNurse));
    EXPECT_TRUE(data);
    return data;
}

class SkeletonTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps objects of an earlier test from being stepped along with this
    // one's.
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    // Frames of 1/16 s add up exactly, so completions land on the frame they are due.
    static constexpr float kFrame = 1.f / 16;
    static void Run(float seconds, float frame = kFrame) {
        // Adding 0.5 before the cast rounds to the nearest whole frame. Run(0.6f) gives 9.6, so 10
        // frames and 0.625 s really pass; Run(2.125f) is exactly 34 frames.
        int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) World::Step(frame);
    }
    SkeletonAnimation* Figure() {
        GameObject* g = GameObject::Create("nurse");
        // The object is switched off before the component is added, so that the component wakes
        // only at SetActive(true), when its skeleton data is already in place.
        g->SetActive(false);
        auto* s = g->AddComponent<SkeletonAnimation>();
        s->SetSkeletonData(Nurse());
        g->SetActive(true);
        return s;
    }
};

struct CompletionCase {
    const char* name;
    float entryScale;
    float stateScale;
    float figureScale;
    // This is the one-second length of "Idle" divided by the product of the three scales: for
    // "all", 1 / (2 * 2 * 0.5) = 0.5. It has to be a whole number of kFrame steps, or the checks
    // one frame before and on the due frame would not hold.
    float expectedSeconds;
};

class TrackCompletionTest : public SkeletonTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(TrackCompletionTest, CompletionComesAfterTheDurationOverTheTimeScales) {
    const CompletionCase& c = GetParam();
    SkeletonAnimation* figure = Figure();
    TrackEntry* e = figure->state()->SetAnimation(0, "Idle", false);
    ASSERT_TRUE(e);
    e->timeScale = c.entryScale;
    figure->state()->SetTimeScale(c.stateScale);
    figure->SetTimeScale(c.figureScale);
    int completions = 0;
    e->Complete.Connect([&](TrackEntry&) { ++completions; });
    // Stops one frame short of the due time. For "plain" that is 15 frames, and the single frame
    // run next is the sixteenth, on which the completion must arrive.
    Run(c.expectedSeconds - kFrame);
    EXPECT_EQ(completions, 0);
    Run(kFrame);
    EXPECT_EQ(completions, 1);
    Run(c.expectedSeconds * 2);
    EXPECT_EQ(completions, 1);  // a one-shot completes once and holds its end
    // Three times the expected time has run by now, yet the animation time stays at the duration
    // of 1.
    EXPECT_FLOAT_EQ(figure->state()->GetCurrent(0)->animationTime(), 1.f);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scales, TrackCompletionTest,
                         ::testing::Values(CompletionCase{"plain", 1, 1, 1, 1.0f},
                                           CompletionCase{"entry_twice", 2, 1, 1, 0.5f},
                                           CompletionCase{"state_half", 1, 0.5f, 1, 2.0f},
                                           CompletionCase{"figure_half", 1, 1, 0.5f, 2.0f},
                                           CompletionCase{"all", 2, 2, 0.5f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkeletonTest, LoopingTrackCompletesEveryPassAndCallsItsEvents) {
    SkeletonAnimation* figure = Figure();
    std::vector<std::string> heard;
    // Track 1 is used with nothing set on track 0, which shows that CurrentAnimation at the end
    // finds a name on a higher track.
    TrackEntry* e = figure->state()->SetAnimation(1, "Walk", true);
    e->Complete.Connect([&](TrackEntry& t) { heard.push_back("complete:" + t.animationName()); });
    // Event is connected on the state and Complete on the entry, yet both write to one list, so
    // the order between the two signals is checked as well.
    figure->state()->Event.Connect([&](TrackEntry&, const SkeletonEventData& ev) {
        heard.push_back(ev.name + ":" + std::to_string(ev.intValue));
    });
    Run(2.125f);  // events at 0.4, 1.2 and 2.0; passes end at 0.8 and 1.6
    EXPECT_EQ(heard,
              (std::vector<std::string>{"step:7", "complete:Walk", "step:7", "complete:Walk", "step:7"}));
    EXPECT_EQ(figure->skeleton()->CurrentAnimation(), "Walk");
}

TEST_F(SkeletonTest, GlobalSpeedZeroPausesAndOneResumes) {
    SkeletonAnimation* figure = Figure();
    figure->state()->SetAnimation(0, "Walk", true);
    Run(0.25f);
    figure->SetTimeScale(0);
    Run(1.f);
    // Sixteen frames passed at scale zero without moving the track time. After resuming, another
    // 0.25 s brings it to 0.5, so the paused second is not made up.
    EXPECT_FLOAT_EQ(figure->state()->GetCurrent(0)->trackTime, 0.25f);
    figure->SetTimeScale(1);
    Run(0.25f);
    EXPECT_FLOAT_EQ(figure->state()->GetCurrent(0)->trackTime, 0.5f);
}

TEST_F(SkeletonTest, ReplacingClearingAndEmptyingEndEntriesAndHandlersMaySetAgain) {
    SkeletonAnimation* figure = Figure();
    AnimationState* state = figure->state();
    std::vector<std::string> ends;
    state->End.Connect([&](TrackEntry& t) { ends.push_back(t.animationName()); });
    TrackEntry* win = state->SetAnimation(0, "Win", false);
    // The handler replaces the entry whose completion is being signalled, from inside that signal.
    // It captures the state pointer and not the entry, which ends during the call.
    win->Complete.Connect([state](TrackEntry&) { state->SetAnimation(0, "Idle", true); });
    // "Win" lasts 0.5 s and completes on the eighth of these ten frames, so "Idle" is already
    // running when the loop ends.
    Run(0.6f);
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "Idle");
    state->SetEmptyAnimation(0, 0);
    // No frame is stepped after the track is emptied, so the pose is brought up to date by hand
    // before the skeleton is asked what it shows.
    figure->UpdatePose();
    EXPECT_TRUE(state->GetCurrent(0)->isEmpty());
    EXPECT_EQ(figure->skeleton()->CurrentAnimation(), "");
    state->SetAnimation(2, "Walk", true);
    state->ClearTracks();
    // A cleared track has no entry at all, unlike an emptied one, whose current entry exists and
    // answers true to isEmpty.
    EXPECT_EQ(state->GetCurrent(2), nullptr);
    // One name for each way an entry ended: "Win" replaced by its own handler, "Idle" replaced by
    // the empty entry, then the empty entry and "Walk" both ended by ClearTracks, lower track
    // first.
    EXPECT_EQ(ends, (std::vector<std::string>{"Win", "Idle", "<empty>", "Walk"}));
}

// What each track shows, worked out afresh from the state.
std::vector<std::pair<std::string, float>> Fresh(const AnimationState& state) {
    std::vector<std::pair<std::string, float>> out;
    for (int i = 0; i < state.trackCount(); ++i) {
        const TrackEntry* e = state.GetCurrent(i);
        // A track without an entry and one with an empty entry yield the same blank pair. Pushing
        // it instead of skipping keeps the index equal to the track number, which the comparison
        // with Shown depends on.
        if (e && !e->isEmpty())
            out.emplace_back(e->animationName(), e->animationTime());
        else
            out.emplace_back("", 0.f);
    }
    return out;
}

std::vector<std::pair<std::string, float>> Shown(const Skeleton& skeleton) {
    std::vector<std::pair<std::string, float>> out;
    for (const auto& s : skeleton.shown()) out.emplace_back(s.animation, s.time);
    return out;
}

TEST_F(SkeletonTest, TheShownAnimationsFollowEveryChangeOfTheTracks) {
    SkeletonAnimation* figure = Figure();
    AnimationState* state = figure->state();
    state->SetAnimation(0, "Walk", true);
    Run(0.25f);
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The changes build on each other: all act on the same figure, and each starts from the tracks
    // the one before it left. Reordering them or dropping one changes what the later ones test.
    const Change changes[] = {
        {"nothing", [] {}},
        {"the same animation again", [&] { state->SetAnimation(0, "Walk", true); }},
        {"another animation", [&] { state->SetAnimation(0, "Idle", true); }},
        {"an empty animation", [&] { state->SetEmptyAnimation(0, 0); }},
        {"a name after the empty one", [&] { state->SetAnimation(0, "Win", false); }},
        {"a handler replacing a finished entry",
         [&] {
             // Needs the non-looping "Win" left by the preceding change. That entry has already
             // played one frame of 1/16 s, so it reaches its 0.5 s within the eight frames run
             // below and the handler fires.
             state->GetCurrent(0)->Complete.Connect(
                 [state](TrackEntry&) { state->SetAnimation(0, "Walk", true); });
             Run(0.5f);
         }},
        {"a second track", [&] { state->SetAnimation(1, "Idle", true); }},
        {"the first track cleared", [&] { state->ClearTrack(0); }},
        {"a name back on the cleared track", [&] { state->SetAnimation(0, "Idle", true); }},
        {"all tracks cleared", [&] { state->ClearTracks(); }},
        {"tracks set again after clearing",
         [&] {
             state->SetAnimation(1, "Win", false);
             state->SetAnimation(0, "Walk", true);
         }},
        {"an entry replaced and the new one made at once",
         [&] {
             // Track 1 still holds "Win" here. No frame runs between clearing and setting, so the
             // skeleton goes straight from one entry to the next without ever showing the track as
             // empty.
             state->ClearTrack(1);
             state->SetAnimation(1, "Idle", true);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        // One frame lets the component carry the changed tracks over to the skeleton before the
        // two are compared.
        World::Step(kFrame);
        EXPECT_EQ(Shown(*figure->skeleton()), Fresh(*state));
    }
    // A copy starts from its original's pose and shows its own entries from then on.
    GameObject* copy = Instantiate(figure->gameObject());
    auto* copied = copy->GetComponent<SkeletonAnimation>();
    copied->state()->SetAnimation(0, "Win", false);
    World::Step(kFrame);
    EXPECT_EQ(Shown(*copied->skeleton()), Fresh(*copied->state()));
    // The original is checked again after the copy was given "Win", to show that the copy's change
    // did not reach it.
    EXPECT_EQ(Shown(*figure->skeleton()), Fresh(*state));
}

TEST_F(SkeletonTest, UnknownAnimationChangesNothing) {
    SkeletonAnimation* figure = Figure();
    figure->state()->SetAnimation(0, "Idle", true);
    // The capture must exist before the failing call, since it is there to catch the message that
    // call logs.
    LogCapture capture;
    EXPECT_EQ(figure->state()->SetAnimation(0, "Dance", true), nullptr);
    EXPECT_EQ(figure->state()->GetCurrent(0)->animationName(), "Idle");
    EXPECT_TRUE(capture.Contains("Dance"));
}

TEST_F(SkeletonTest, SkinsAddedLaterWinTheSlot) {
    SkeletonAnimation* figure = Figure();
    Skeleton* skeleton = figure->skeleton();
    const SkeletonData& data = skeleton->data();
    // The same two head skins are added in both orders and the expected sprite is that of the
    // second, so the result must come from the order and not from the names.
    for (auto [first, second, expected] :
         {std::tuple{"Head/Head1", "Head/Head2", "head2"}, std::tuple{"Head/Head2", "Head/Head1", "head1"}}) {
        Skin base("character-base");
        base.AddSkin(*data.FindSkin(first));
        base.AddSkin(*data.FindSkin(second));
        base.AddSkin(*data.FindSkin("Khay/KhayLv1"));
        Skin combined("character-combined");
        // The skin goes through two levels of composing, so the sprites checked below show that
        // AddSkin passes on entries which were themselves added from other skins.
        combined.AddSkin(base);
        skeleton->SetSkin(combined);
        // On the second pass the tray was given an attachment by the first one, yet it is expected
        // to be null again below.
        skeleton->SetSlotsToSetupPose();
        EXPECT_EQ(skeleton->skinName(), "character-combined");
        EXPECT_EQ(skeleton->CurrentAttachment(skeleton->FindSlot("head"))->sprite, expected);
        // Slots the composed skin leaves alone fall back to the default skin.
        EXPECT_EQ(skeleton->CurrentAttachment(skeleton->FindSlot("body"))->sprite, "body0");
        EXPECT_EQ(skeleton->CurrentAttachment(skeleton->FindSlot("tray")), nullptr);  // no setup attachment
        ASSERT_TRUE(skeleton->SetAttachment("tray", "tray"));
        EXPECT_EQ(skeleton->CurrentAttachment(skeleton->FindSlot("tray"))->sprite, "tray1");
    }
}

TEST_F(SkeletonTest, SkinsAreFoundByNameAndAnEmptySkinShowsTheDefaults) {
    SkeletonAnimation* figure = Figure();
    Skeleton* skeleton = figure->skeleton();
    EXPECT_EQ(skeleton->data().FindSkin("Head/Head9"), nullptr);
    // A failed lookup by name returns false and leaves the skeleton without a skin, as the null
    // check that follows confirms.
    EXPECT_FALSE(skeleton->SetSkin("Head/Head9"));
    EXPECT_EQ(skeleton->skin(), nullptr);
    EXPECT_TRUE(skeleton->SetSkin("Head/Head1"));
    // Slot 0 is the head, because it comes first in the slot list of the data.
    EXPECT_EQ(skeleton->CurrentAttachment(0)->sprite, "head1");  // first skin: slots take it at once
    skeleton->SetSkin(Skin("empty"));
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->CurrentAttachment(0)->sprite, "head0");
    EXPECT_FALSE(skeleton->SetAttachment("head", "hat"));  // nothing of that name anywhere
}

TEST_F(SkeletonTest, InitialSkinAndAnimationAndReinitialisingDropsTheRunningAnimation) {
    GameObject* g = GameObject::Create("doctor");
    g->SetActive(false);
    auto* figure = g->AddComponent<SkeletonAnimation>();
    figure->SetSkeletonData(Nurse());
    figure->SetInitialSkin("Head/Head2");
    figure->SetAnimationName("Idle");
    g->SetActive(true);
    EXPECT_EQ(figure->skeleton()->skinName(), "Head/Head2");
    EXPECT_EQ(figure->skeleton()->CurrentAnimation(), "Idle");
    figure->state()->SetAnimation(0, "Walk", true);
    // The initial skin is left set while the animation name is cleared, so the forced
    // initialisation restores the skin but starts nothing. "Walk" was set on the state directly
    // and is lost.
    figure->SetAnimationName("");
    figure->Initialize(true);
    EXPECT_EQ(figure->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(figure->skeleton()->skinName(), "Head/Head2");
}

TEST_F(SkeletonTest, ACopyKeepsTheSkinAndRunsItsOwnTracks) {
    SkeletonAnimation* figure = Figure();
    figure->SetAnimationName("Idle");
    // The skin is chosen on the running skeleton and not as the initial skin, so the copy can only
    // have it if the current skin is carried over.
    figure->skeleton()->SetSkin("Head/Head1");
    GameObject* copy = Instantiate(figure->gameObject());
    auto* twin = copy->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(twin && twin->state());
    EXPECT_EQ(twin->skeleton()->skinName(), "Head/Head1");
    // The twin has to own a separate state, otherwise setting a track on one figure would change
    // the other.
    EXPECT_NE(twin->state(), figure->state());
    EXPECT_EQ(twin->state()->GetCurrent(0)->animationName(), "Idle");
}

TEST_F(SkeletonTest, BadSkeletonDataIsRefusedWithAReason) {
    std::string error;
    // The skin refers to slot "b" while only "a" is declared. The load must fail and the message
    // must name the missing slot.
    EXPECT_FALSE(SkeletonData::FromJson(Json::parse(R"({"slots": [{"name": "a"}],
        "skins": [{"name": "x", "attachments": {"b": {"b": {}}}}]})"),
                                        &error));
    EXPECT_NE(error.find("unknown slot 'b'"), std::string::npos);
    // An animation may be given as a bare number, which is read as its duration. No skins are
    // listed either, yet the data still has a default skin.
    auto data = SkeletonData::FromJson(Json::parse(R"({"animations": {"Idle": 0.5}})"));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->defaultSkin());
    EXPECT_FLOAT_EQ(data->FindAnimation("Idle")->duration, 0.5f);
    EXPECT_EQ(data->FindAnimation("Walk"), nullptr);
}

}  // namespace
}  // namespace engine
