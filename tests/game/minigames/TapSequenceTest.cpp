// The five tap scripts run by their interpreter on a small fixture: a point whose three clip slots have
// distinct lengths, the manager with one waiting point in each tap list, and the old bar. Every tap of
// every row is checked against the rows as written for the scenes: the clip, the counter, the bar's
// flags, and when each timed effect acts (hint into which list, bar refresh, group clip, removal, end
// check a second after its slot). Point values without a row only sound.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/minigames/care/TapSequence.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using P = game::PointClick;
// Clip length by slot number, in seconds. Index 0 stands for "no slot", which At reads as an
// effect that must not happen. Neighbouring slots lie 0.25 s apart, far more than At's tolerance
// of 2/60 s, so a measured time points to one slot only.
constexpr float kSlots[] = {0, 0.3f, 0.55f, 0.8f};
// Has to outlast the latest effect: an end check on slot 3 comes at 0.8 + 1 = 1.8 s. A longer slot
// clip needs a longer watch.
constexpr float kWatch = 2.2f;

// One point of a scene with its two or three taps in order, each written as a cell for
// game::ParseTapCell.
struct Row {
    P point;
    std::vector<const char*> taps;
};

// The expected behaviour, keyed by scene number. A cell names its clip, then the counter (c1, or -
// for none). After that h3/2 is a hint into list 3 at slot 2, b/ the bar refresh, a/ the group
// clip, r/ the removal and e/ the end check, each with its slot. s+2 and s-1 switch isStep2 on and
// isStep1 off, and d+ and d- do the same for the cplstep flags. The last cell of each row carries
// the r/ part.
const std::map<int, std::vector<Row>>& Written() {
    // Kept apart from game::TapScript on purpose: a changed script row fails against this table
    // until the table is changed too. Both use the same cell type, so the TapNotation test checks
    // the parser against plain values.
    static const std::map<int, std::vector<Row>> rows = {
        {1,
         {
             {P::POINT1, {"MN1P1S1 c1 h1/1 b/1 s+1", "MN1P1S2 c2 h1/2 b/2 r/2"}},
             {P::POINT2, {"MN1P2S1 c1 h1/1 b/1", "MN1P2S2 c2 h1/2 b/2 r/2"}},
             {P::POINT3, {"MN1P3S1 c1 h1/1 b/1", "MN1P3S2 c2 h1/2 b/2 r/2"}},
             {P::POINT4, {"MN1P4S1 c1 h1/1 b/1 s+1", "MN1P4S2 c2 h1/2 b/2 r/2"}},
             {P::POINT5,
              {"MN1P5S1 c1 h1/1 b/1 a/2 s+2 s-1 d+1", "MN1P5S2 c2 h3/2 b/2 a/2 s+3 s-1 s-2 d+2 r/2"}},
             {P::POINT6, {"MN1P6S1 c1 h3/1 b/1", "MN1P6S2 c2 h3/2 b/2 r/2"}},
             {P::POINT7, {"MN1P7S1 c1 h3/1 b/1", "MN1P7S2 c2 h3/2 b/2 r/2"}},
             {P::POINT8, {"MN1P8S1 c1 h3/1 b/1 a/1 s+2 s+4 s-1 s-3 d+1", "MN1P8S2 c2 h3/2 b/2 r/2 e/2"}},
             {P::POINT10, {"MN1P10S1 - h4/1 b/1", "MN1P10S1 c4 h4/2 b/2 r/2 e/2"}},
             {P::POINT11, {"MN1P11S1 c1 h1/1 b/1", "MN1P11S2 c2 h1/2 b/2 r/2"}},
             {P::POINT12, {"MN1P12S1 c1 h1/1 b/1 s+2 s-1", "MN1P12S2 c2 h3/2 b/2 s+3 s-1 s-2 r/2"}},
             {P::POINT13, {"MN1P13S1 - h3/1 b/1", "MN1P13S1 c3 h3/2 b/2 r/2"}},
             {P::POINT14, {"MN1P14S1 - h3/1 b/1", "MN1P14S1 c3 h3/2 b/2 r/2"}},
             {P::POINT15, {"MN1P15S1 - h3/1 b/1", "MN1P15S1 c3 h4/2 b/2 a/2 s+4 s-1 s-2 s-3 d+3 r/2"}},
             {P::POINT20, {"MN1P4S1 c1 h1/1 b/1 s+1", "MN1P4S2 c2 h2/2 b/2 r/2"}},
         }},
        {2,
         {
             {P::POINT1,
              {"Mn2P1S1 c1 h1/1 b/1 a/1 s+1 s+2 d+1", "Mn2P1S2 c2 h3/2 b/2 a/2 s+3 s-1 s-2 d+2 r/2"}},
             {P::POINT2, {"Mn2P2S1 - h3/1 b/1", "Mn2P2S2 c3 h3/2 b/2", "Mn2P2S3 c4 h3/2 b/2 r/2"}},
             {P::POINT3, {"Mn2P3S1 - h3/1 b/1", "Mn2P3S2 c3 h3/2 b/2", "Mn2P3S3 c4 h3/2 b/3 r/3"}},
             {P::POINT4,
              {"Mn2P4S1 - h3/1", "Mn2P4S2 c3 h3/2 b/2 a/2 s+4 s-1 s-2 s-3 d+3",
               "Mn2P4S3 c4 h3/3 b/3 s+4 s-1 s-2 s-3 r/3 e/3"}},
             {P::POINT5, {"Mn2P5S1 - h1/1", "Mn2P5S2 c1 h1/2 b/2", "Mn2P5S3 c2 h1/3 b/3 r/3"}},
             {P::POINT6, {"Mn2P6S1 - h1/1", "Mn2P6S2 c1 h1/2 b/2", "Mn2P6S3 c2 h1/3 b/3 r/3"}},
             {P::POINT7, {"Mn2P7S1 - h1/1", "Mn2P7S2 c1 h1/2 b/2", "Mn2P7S3 c2 h1/3 b/3 r/3"}},
             {P::POINT8,
              {"Mn2P8S1 - h1/1", "Mn2P8S2 c1 h1/2 b/2 a/2 s+2 s-1 d-1", "Mn2P8S3 c2 h1/3 b/3 r/3 e/3"}},
             {P::POINT9, {"Mn2P9S1 c1 h1/1 b/1", "Mn2P9S2 c2 h1/2 b/2 s+2 s-1 r/2"}},
             {P::POINT10, {"Mn2P10S1 c1 h1/1 b/1", "Mn2P10S2 c2 h1/2 b/2 r/2"}},
             {P::POINT11, {"Mn2P11S1 c1 h1/1 b/1", "Mn2P11S2 c2 h1/2 b/2 r/2"}},
             {P::POINT12, {"Mn2P12S1 c1 h1/1 b/2", "Mn2P12S2 c2 h1/2 b/2 r/2"}},
             {P::POINT13, {"Mn2P13S1 c1 h1/1 b/1 a/1 s+2 s-1 d+1", "Mn2P13S2 c2 h1/2 b/2 r/2 e/2"}},
             {P::POINT14, {"Mn2P14S1 c1 h1/1 b/1", "Mn2P14S1 c1 h1/1 b/1 r/1"}},
             {P::POINT15, {"Mn2P15S1 c1 h1/1 b/1", "Mn2P15S1 c1 h2/1 b/1 a/1 s+2 s-1 d+1 r/1"}},
             {P::POINT16, {"Mn2P16S1 c2 h2/1 b/1 a/1 s+3 s-1 s-2 d+2", "Mn2P16S2 c3 h2/2 b/2 r/2 e/2"}},
         }},
        {3,
         {
             {P::POINT1, {"MN3P1S1 c1 h1/1 b/1 s+1", "MN3P1S2 c2 h1/2 b/2 r/2"}},
             {P::POINT2, {"MN3P2S1 c1 h1/1 b/1", "MN3P2S2 c2 h1/2 b/2 r/2"}},
             {P::POINT3, {"MN3P3S1 c1 h1/1 b/1", "MN3P3S2 c2 h1/2 b/2 r/2"}},
             {P::POINT4, {"MN3P4S1 c1 h1/1 b/1 a/1 s+2 s-1 d+1", "MN3P4S2 c2 h1/2 b/2 r/2 e/2"}},
             {P::POINT5, {"MN3P5S1 c1 h1/1 b/1 s+1", "MN3P5S1 c1 h1/1 b/1 s+1 r/1"}},
             {P::POINT6, {"Mn2P6S2 c1 h1/1 b/1", "MN3P6S1 c1 h1/1 b/1 r/1"}},
             {P::POINT7, {"Mn2P7S2 c1 b/2", "MN3P7S1 c1 h1/1 b/1 r/1"}},
             {P::POINT8, {"Mn2P8S1 c1 b/1", "MN3P8S1 c1 h1/1 b/1 r/1 e/1"}},
             {P::POINT9, {"MN3P9S1 c1 b/1", "MN3P9S1 c1 h1/1 b/1 s+1 r/1"}},
             {P::POINT10, {"MN3P10S1 c1 h1/1 b/1", "MN3P10S1 c1 h1/1 b/1 r/1"}},
             {P::POINT11, {"MN3P11S1 c1", "MN3P11S1 c1 h2/1 b/1 a/1 s+2 s-1 d+1 r/1"}},
             {P::POINT12, {"MN3P12S1 c2 h2/1 b/2 s+3 s-1 s-2 d+2", "MN3P12S2 c3 h1/2 b/2 r/2 e/2"}},
         }},
        {4,
         {
             {P::POINT1, {"MN4P1S1 c1 h1/1 b/1 s+1", "MN4P1S2 c2 h1/2 b/2 r/2"}},
             {P::POINT2, {"MN4P2S1 c1 h1/1 b/1", "MN4P2S2 c2 h1/2 b/2 r/2"}},
             {P::POINT3,
              {"MN4P3S1 c1 h1/1 b/1 a/1 s+2 s-1 d+1", "MN4P3S2 c2 h2/2 b/2 a/2 s+3 s-1 s-2 d+2 r/2"}},
             {P::POINT4, {"MN4P4S1 c3 h2/1 b/1", "MN4P4S2 c4 h2/2 b/2 r/2"}},
             {P::POINT5, {"MN4P5S1 c3 h2/1 b/1 s+1", "MN4P5S2 c4 h2/2 b/2 s+1 r/2"}},
             {P::POINT6, {"MN4P6S1 c3 h2/1 b/1 a/1 s+4 s-1 s-2 s-3 d+3", "MN4P6S2 c4 h2/2 b/2 r/2 e/2"}},
             {P::POINT7, {"Mn2P7S2 c1 b/2", "MN4P7S1 c1 h1/1 b/1 r/1 e/1"}},
         }},
        {5,
         {
             {P::POINT1, {"MN4P1S1 c1 h1/1 b/1 s+1", "MN4P1S2 c2 h1/2 b/2 r/2"}},
             {P::POINT2, {"MN4P2S1 c1 h1/1 b/1", "MN4P2S2 c2 h1/2 b/2 r/2"}},
             {P::POINT3, {"MN4P3S1 c1 h1/1 b/2 s+2 s-1", "MN4P3S2 c2 h2/2 b/2 s+3 s-1 s-2 r/2"}},
             {P::POINT4, {"MN4P4S1 c3 h2/1 b/1", "MN4P4S2 c4 h2/2 b/2 r/2"}},
             {P::POINT5, {"MN4P5S1 c3 h2/2 b/2 s+1", "MN4P5S2 c4 h2/2 b/2 s+1 r/2"}},
             {P::POINT6, {"MN4P6S1 c3 h2/1 b/1 s+4 s-1 s-2 s-3", "MN4P6S2 c4 h2/2 b/2 r/2 e/2"}},
             {P::POINT7, {"Mn2P7S2 c1 b/2", "MN4P7S1 c1 h1/1 b/1 r/1 e/1"}},
         }},
    };
    return rows;
}

void AddClip(engine::ClipAnimation& anim, const std::string& name, float length) {
    // Rows may name one clip twice, as scene 1's POINT10 does with MN1P10S1, so a name already
    // present is left alone.
    if (anim.GetClip(name)) return;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name, clip->length = length;
    anim.AddClip(clip, name);
}

// When each effect of one tap was first seen, in seconds after the tap.
struct Seen {
    std::map<int, float> hint;  // by tap list
    // An empty value means the effect was not seen during the whole watch, just as a list missing
    // from hint got no hint.
    std::optional<float> bar, group, removed, end;
};

// Holds what a tap can act on: the manager's five lists and counters, the old bar with its clips,
// and the notice setting. For each tap the order is Reset, Make, Action, then Watch. Reset comes
// first because Watch recognises an effect by its difference from the state Reset leaves.
class TapSequenceTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Scene");
        // The tree stays inactive while it is wired and is switched on at the end, so the manager
        // and the bar start with their lists and fields already in place.
        root->SetActive(false);
        manager_ = engine::GameObject::Create("Manager", root)->AddComponent<game::MiniGameManager>();
        manager_->animHand = engine::GameObject::Create("Hand", root);
        // One waiting point per list, so the button that lights up tells which list a hint went
        // to. List n is stored at waiting_[n - 1], and these points are never tapped themselves.
        for (int list = 1; list <= 5; ++list) {
            engine::GameObject* o = engine::GameObject::Create("Waiting" + std::to_string(list), root);
            o->transform().SetPosition({10.f * list, 0, 0});
            auto* p = o->AddComponent<game::ClickPointMiniGame>();
            p->pointClick = P::POINT20;
            p->btnClick = engine::GameObject::Create("Button", o)->AddComponent<engine::Button>();
            manager_->Clicks(list).push_back(p);
            waiting_.push_back(p);
        }
        engine::GameObject* bar = engine::GameObject::Create("Bar", root);
        bar_ = bar->AddComponent<game::TopbarMiniGameOld>();
        bar_->txtProcess = engine::GameObject::Create("Percent", bar)->AddComponent<engine::Text>();
        barClips_ = bar->AddComponent<engine::ClipAnimation>();
        // Without this the bar could play a clip on its own, and Watch would take that for a tap's
        // group clip.
        barClips_->SetPlayAutomatically(false);
        for (const char* clip : {"TopbarS1", "TopbarS2", "TopbarS3"}) AddClip(*barClips_, clip, 5);
        root->SetActive(true);
        // Waited out here so that this hint can't light a button during the first watch and pass
        // for the effect of a tap.
        Wait(0.6f);  // the manager's first hint
    }

    // A fresh point of `scene` with the flags that make `tap` (0-based) of `taps` the next one.
    template <class T>
    T* Make(P point, int tap, int taps, const std::vector<const char*>& clips) {
        // T picks the scene's script and the two flags pick the stage. Of three taps, tap 0 has
        // both flags off, tap 1 has isStep1 on, and tap 2 has isStep1 and isClear on. Of two taps,
        // only isClear is used, and it is on for tap 1.
        engine::GameObject* o = engine::GameObject::Create("Point");
        o->SetActive(false);
        auto* p = o->AddComponent<T>();
        p->pointClick = point;
        p->animStep1 = o->AddComponent<engine::ClipAnimation>();
        p->animStep1->SetPlayAutomatically(false);
        // The point finds a slot's time through a clip name: timeAnimS2 names Slot2, whose length
        // of 0.55 s is when slot 2 effects are due.
        for (int k = 1; k <= 3; ++k) AddClip(*p->animStep1, "Slot" + std::to_string(k), kSlots[k]);
        p->timeAnimS1 = "Slot1", p->timeAnimS2 = "Slot2", p->timeAnimS3 = "Slot3";
        // The clips of the whole row are added, so one point can also be tapped through all its
        // stages. Each cell has to parse, as the result is used without a check. The length of 4 s
        // differs from the slot lengths, so timing by the wrong clip would show up.
        for (const char* cell : clips) AddClip(*p->animStep1, game::ParseTapCell(cell)->clip, 4);
        p->btnClick = engine::GameObject::Create("Button", o)->AddComponent<engine::Button>();
        p->isStep1 = taps == 3 && tap >= 1;
        p->isClear = tap >= (taps == 3 ? 2 : 1);
        // Activated only after the fields, clips and stage flags are set, so the component doesn't
        // start half wired.
        o->SetActive(true);
        return p;
    }

    // Puts back everything Watch and the checks in Run look at. The flags argument gives the
    // starting value of the bar's seven step and done flags.
    void Reset(bool flags) {
        // A hint is recognised by a waiting button becoming interactable, so the buttons have to
        // start switched off.
        for (game::PointClickBase* p : waiting_) p->btnClick->SetInteractable(false);
        manager_->stepComplete1 = manager_->stepComplete2 = manager_->stepComplete3 =
            manager_->stepComplete4 = 0;
        bar_->isStep1 = bar_->isStep2 = bar_->isStep3 = bar_->isStep4 = flags;
        bar_->cplstep1 = bar_->cplstep2 = bar_->cplstep3 = flags;
        // A marker that stands for "not refreshed": Watch takes any other text as the bar refresh.
        bar_->txtProcess->SetText("-");
        barClips_->Stop();
        // Watch reads the end check from this key turning 1, so a value left by an earlier tap
        // would count as seen at once.
        game::GameSetting::SetNoticeMinigame("imgNoticeMinigame", 0);
    }

    // Runs the game for kWatch seconds and notes when each effect is first seen. It takes a handle
    // because the point may be destroyed on the way, and an empty handle is how the removal is
    // noticed.
    Seen Watch(engine::Handle<game::PointClickBase> point) {
        Seen seen;
        for (float t = 0; t <= kWatch; t += 1.f / 60) {
            Frame();
            // The state is read after the frame has run, so the time is that of the frame's end:
            // the first sample is at 1/60 s, and an effect due at 0.3 s shows up around the 18th.
            const float now = t + 1.f / 60;
            for (int list = 1; list <= 5; ++list)
                if (waiting_[list - 1]->btnClick->interactable() && !seen.hint.count(list))
                    seen.hint[list] = now;
            if (!seen.bar && bar_->txtProcess->text() != "-") seen.bar = now;
            // Tells that some group clip started, not which of the three.
            if (!seen.group && barClips_->isPlaying()) seen.group = now;
            if (!seen.removed && !point.Get()) seen.removed = now;
            if (!seen.end && game::GameSetting::GetHasKey("imgNoticeMinigame") == 1) seen.end = now;
        }
        return seen;
    }

    game::MiniGameManager* manager_ = nullptr;
    game::TopbarMiniGameOld* bar_ = nullptr;
    engine::ClipAnimation* barClips_ = nullptr;
    std::vector<game::PointClickBase*> waiting_;
};

// Within two frames of the slot's length.
void At(std::optional<float> seen, int slot, float extra, const char* what) {
    // Slot 0 means the cell has no such part, so the effect must not have been seen at all.
    if (!slot) {
        EXPECT_FALSE(seen) << what << " not expected, seen at " << seen.value_or(0);
        return;
    }
    // A failed assertion leaves only this function, so the caller goes on to check the other
    // effects. It also guards the dereference below.
    ASSERT_TRUE(seen) << what << " expected after slot " << slot;
    // For an end check on slot 2 the expected time is 0.55 + 1 = 1.55 s, give or take 0.033 s.
    EXPECT_NEAR(*seen, kSlots[slot] + extra, 2.f / 60) << what;
}

// Run checks one scene's table against T, the point class of that scene. Each tap gets a fresh
// point set to its stage, so a failure in one tap doesn't spoil the next.
class TapScenes : public TapSequenceTest {
public:
    template <class T>
    void Run(int scene) {
        for (const Row& row : Written().at(scene)) {
            const int taps = static_cast<int>(row.taps.size());
            for (int tap = 0; tap < taps; ++tap) {
                const game::TapCell cell = *game::ParseTapCell(row.taps[tap]);
                // Flags all off show what a tap sets; all on, what it clears (and any group clip plays).
                for (bool flags : {false, true}) {
                    SCOPED_TRACE("scene " + std::to_string(scene) + " POINT" +
                                 std::to_string(static_cast<int>(row.point) + 1) + " tap " +
                                 std::to_string(tap + 1) + (flags ? " flags on" : " flags off"));
                    // Has to come before Action, since counters, bar flags and buttons still carry
                    // what the previous tap did.
                    Reset(flags);
                    T* p = Make<T>(row.point, tap, taps, row.taps);
                    engine::Handle<game::PointClickBase> handle(p);
                    // No frame runs between this call and Watch, so the checks in between show
                    // what the tap does at once: clip, button, counter and flags. Only the slotted
                    // effects may come later.
                    p->Action();
                    EXPECT_TRUE(p->animStep1->IsPlaying(cell.clip));
                    EXPECT_FALSE(p->btnClick->interactable());
                    const bool last = tap == taps - 1;
                    EXPECT_EQ(p->isComplete, last);
                    // isClear is set by the last tap but one and stays on: from the first tap in a
                    // row of two, from the second in a row of three.
                    EXPECT_EQ(p->isClear, tap >= taps - 2);
                    if (taps == 3) {
                        EXPECT_TRUE(p->isStep1);
                    }
                    const int counters[] = {manager_->stepComplete1, manager_->stepComplete2,
                                            manager_->stepComplete3, manager_->stepComplete4};
                    // The named counter must stand at exactly 1 and the others at 0. A cell with -
                    // matches no k, so all four have to stay at 0.
                    for (int k = 1; k <= 4; ++k)
                        EXPECT_EQ(counters[k - 1], cell.counter == k) << "counter " << k;
                    const bool steps[] = {bar_->isStep1, bar_->isStep2, bar_->isStep3, bar_->isStep4};
                    // Works out each flag from its starting value, the s+ parts and then the s-
                    // parts. For "s+2 s-1", starting off leaves only isStep2 on, and starting on
                    // leaves only isStep1 off.
                    for (int k = 1; k <= 4; ++k) {
                        bool expected = flags;
                        for (int n : cell.stepsOn) expected = expected || n == k;
                        for (int n : cell.stepsOff) expected = expected && n != k;
                        EXPECT_EQ(steps[k - 1], expected) << "isStep" << k;
                    }
                    const bool done[] = {bar_->cplstep1, bar_->cplstep2, bar_->cplstep3};
                    for (int k = 1; k <= 3; ++k)
                        EXPECT_EQ(done[k - 1], (flags || cell.doneOn == k) && cell.doneOff != k)
                            << "cplstep" << k;
                    const Seen seen = Watch(handle);
                    // All five lists are checked: the cell's own list at its slot, and the others
                    // with slot 0, so a hint sent to a wrong list fails twice.
                    for (int list = 1; list <= 5; ++list)
                        At(seen.hint.count(list) ? std::optional<float>(seen.hint.at(list)) : std::nullopt,
                           cell.hintList == list ? cell.hintSlot : 0, 0,
                           ("hint " + std::to_string(list)).c_str());
                    At(seen.bar, cell.barSlot, 0, "bar refresh");
                    // Checked only with the flags on, where a clip can be relied on to play. A
                    // cell without an a/ part must then start none.
                    if (flags) At(seen.group, cell.animSlot, 0, "group clip");
                    At(seen.removed, cell.removeSlot, 0, "removal");
                    // The end check follows its slot by one second, which is the extra 1 here.
                    At(seen.end, cell.endSlot, 1, "end check");
                    // A point that isn't on its last tap is still there and is destroyed by hand,
                    // so it can't act during the next round. After the last tap the handle should
                    // already be empty.
                    if (engine::GameObject* o = handle.Get() ? handle->gameObject() : nullptr)
                        engine::Destroy(o);
                }
            }
        }
    }
};

TEST_F(TapScenes, Scene1) { Run<game::ClickPointMiniGame>(1); }
TEST_F(TapScenes, Scene2) { Run<game::ClickPointMiniGame2>(2); }
TEST_F(TapScenes, Scene3) { Run<game::ClickPointMiniGame3>(3); }
TEST_F(TapScenes, Scene4) { Run<game::ClickPointMiniGame4>(4); }
TEST_F(TapScenes, Scene5) { Run<game::ClickPointMiniGame5>(5); }

TEST_F(TapScenes, APointWithoutARowOnlySounds) {
    // Picks gaps inside a table, such as scene 1's POINT9, and points past its last row, such as
    // scene 3's POINT13.
    const struct {
        int scene;
        P point;
    } cases[] = {{1, P::POINT9},  {1, P::POINT16}, {1, P::POINT19}, {2, P::POINT17},
                 {3, P::POINT13}, {4, P::POINT8},  {5, P::POINT20}};
    for (const auto& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " POINT" +
                     std::to_string(static_cast<int>(c.point) + 1));
        Reset(false);
        // The five classes share only the base type here and Make needs the concrete one, hence
        // the switch. Each point is made for the first tap of two, so its flags start off, and it
        // gets no clips beyond the slots.
        game::PointClickBase* p = nullptr;
        switch (c.scene) {
            case 1:
                p = Make<game::ClickPointMiniGame>(c.point, 0, 2, {});
                break;
            case 2:
                p = Make<game::ClickPointMiniGame2>(c.point, 0, 2, {});
                break;
            case 3:
                p = Make<game::ClickPointMiniGame3>(c.point, 0, 2, {});
                break;
            case 4:
                p = Make<game::ClickPointMiniGame4>(c.point, 0, 2, {});
                break;
            default:
                p = Make<game::ClickPointMiniGame5>(c.point, 0, 2, {});
                break;
        }
        engine::Handle<game::PointClickBase> handle(p);
        p->Action();
        EXPECT_FALSE(p->isStep1 || p->isClear || p->isComplete);
        // Unlike a tap that has a row, this one leaves the button usable.
        EXPECT_TRUE(p->btnClick->interactable());
        EXPECT_EQ(manager_->stepComplete1 + manager_->stepComplete2 + manager_->stepComplete3 +
                      manager_->stepComplete4,
                  0);
        const Seen seen = Watch(handle);
        EXPECT_TRUE(seen.hint.empty());
        EXPECT_FALSE(seen.bar || seen.removed || seen.end);
        engine::Destroy(p->gameObject());
    }
}

TEST_F(TapScenes, AThreeTapPointGoesThroughItsStagesInTurn) {
    // The index relies on the order of scene 2's rows, so a row put in before POINT4 would make
    // this test use the wrong clips.
    const std::vector<const char*> clips = Written().at(2)[3].taps;  // POINT4
    Reset(false);
    auto* p = Make<game::ClickPointMiniGame2>(P::POINT4, 0, 3, clips);
    engine::Handle<game::PointClickBase> handle(p);
    // The same point is tapped three times with no reset, so each tap has to find its stage from
    // the flags the one before has set. Action is called directly, so the button going off after
    // the first tap doesn't stop the others.
    p->Action();
    EXPECT_TRUE(p->isStep1);
    EXPECT_FALSE(p->isClear);
    // The first cell has - for its counter, so the counters move only from the second tap on: c3,
    // then c4.
    EXPECT_EQ(manager_->stepComplete3, 0);
    p->Action();
    EXPECT_TRUE(p->isClear);
    EXPECT_FALSE(p->isComplete);
    EXPECT_EQ(manager_->stepComplete3, 1);
    EXPECT_TRUE(bar_->cplstep3);
    p->Action();
    EXPECT_TRUE(p->isComplete);
    EXPECT_EQ(manager_->stepComplete4, 1);
    EXPECT_TRUE(p->animStep1->IsPlaying("Mn2P4S3"));
    // No frame has run since the first tap, so these times count from the third tap as well.
    // Removal is due at 0.8 s and the end check at 1.8 s. Hints of the earlier taps overlap here
    // and are left unchecked.
    const Seen seen = Watch(handle);
    At(seen.removed, 3, 0, "removal");
    At(seen.end, 3, 1, "end check a second after the removal");
}

TEST(TapNotation, CellsReadAsWrittenAndUnknownNotationIsRefused) {
    const std::optional<game::TapCell> cell =
        game::ParseTapCell("MN1P8S1 c1 h3/1 b/1 a/1 s+2 s+4 s-1 s-3 d+1");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->clip, "MN1P8S1");
    EXPECT_EQ(cell->counter, 1);
    EXPECT_EQ(cell->hintList, 3);
    EXPECT_EQ(cell->hintSlot, 1);
    EXPECT_EQ(cell->barSlot, 1);
    EXPECT_EQ(cell->animSlot, 1);
    // s+ and s- may occur several times in a cell, and their numbers are kept in the order
    // written.
    EXPECT_EQ(cell->stepsOn, (std::vector<int>{2, 4}));
    EXPECT_EQ(cell->stepsOff, (std::vector<int>{1, 3}));
    EXPECT_EQ(cell->doneOn, 1);
    // Zero stands for a part the cell doesn't have.
    EXPECT_EQ(cell->doneOff, 0);
    // Here d-1 comes after r/ and e/, while the table writes the d parts before them, so the
    // parser must not depend on that order.
    const std::optional<game::TapCell> last = game::ParseTapCell("Mn2P8S3 c2 h1/3 b/3 r/3 e/3 d-1");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->removeSlot, 3);
    EXPECT_EQ(last->endSlot, 3);
    EXPECT_EQ(last->doneOff, 1);
    // Each string breaks one rule: no clip at all, counter above 4, list above 5, slot 0, step
    // above 4, done flag above 3, an unknown letter, and a hint without a slot. One bad part
    // refuses the whole cell.
    for (const char* bad : {"", "MN1 c5", "MN1 h6/1", "MN1 b/0", "MN1 s+5", "MN1 d+4", "MN1 x/1", "MN1 h1"})
        EXPECT_FALSE(game::ParseTapCell(bad)) << bad;
    for (int scene = 1; scene <= 5; ++scene) {
        EXPECT_FALSE(game::TapScript(scene).empty());
        for (const game::TapRow& row : game::TapScript(scene))
            for (const game::TapCell& tap : row.taps) EXPECT_FALSE(tap.clip.empty()) << "scene " << scene;
    }
    // A scene number past the last one gives an empty script instead of failing.
    EXPECT_TRUE(game::TapScript(6).empty());
}

}  // namespace
