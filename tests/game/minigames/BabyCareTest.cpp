// The baby-care scenes on a small canvas built here: rubbing counts close drags only, a gate keeps a
// role inert, picking an item, holds that count frames across releases, strokes that count turns, far
// releases by variant, and the finales' timings up to the end check.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/care/BabyCare.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using engine::Vec2;
using game::PointClick;

// Slot lengths differ so a wait shows which slot timed it.
constexpr float kSlot[] = {0, 0.3f, 0.5f, 0.7f, 0.9f};
// The two places are 700 units apart, so a press at the tool is far outside the reach of about 50
// around the target that the tests probe.
constexpr Vec2 kToolAt{-400, 0}, kTargetAt{300, 0};

// Tests build roles with Point, activate the scene with Start, then call the pointer handlers
// directly and advance time with Wait or Frame. The manager's lists, step counters and hand clip
// are the state that the roles share and the tests read.
class BabyCareTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        root_ = engine::GameObject::Create("Scene");
        // The root stays inactive until Start, so the manager and the points have their fields and
        // lists filled in before the scene runs.
        root_->SetActive(false);
        root_->AddComponent<engine::Canvas>();
        engine::RectTransform::Ensure(root_);
        engine::GameObject* managerObject = engine::GameObject::Create("Manager", root_);
        manager_ = managerObject->AddComponent<game::MiniGameManager>();
        manager_->animHand = engine::GameObject::Create("Hand", root_);
        manager_->anihand = manager_->animHand->AddComponent<engine::ClipAnimation>();
        // With automatic play off, a hand clip that is found playing was started by the code under
        // test.
        manager_->anihand->SetPlayAutomatically(false);
        for (const char* clip : kHandClips) AddClip(*manager_->anihand, clip, 1);
        manager_->before = engine::GameObject::Create("Before", root_);
        manager_->before->SetActive(false);
        engine::GameObject* ring = engine::GameObject::Create("Ring", root_);
        manager_->_heartTime = ring->AddComponent<game::HeartTime>();
        engine::GameObject* eyes = engine::GameObject::Create("Eyes", root_);
        eye_ = eyes->AddComponent<engine::ClipAnimation>();
        for (const char* clip : {"Eye", "Eye1", "Eye2", "Eye3"}) AddClip(*eye_, clip, 1);
        game::GameSetting::LevelMiniGame = 0;
    }

    // The clips for scene 2 start with a capital "A" and most others with a small one; the
    // expectations look them up with the same spelling.
    static constexpr const char* kHandClips[] = {"aniHandMinigame1_Step1",   "aniHandMinigame1_Idle",
                                                 "aniHandMinigame1_Step2",   "aniHandMinigame1_Step3",
                                                 "aniHandMinigame1_Step3_1", "aniHandMinigame1_Step4",
                                                 "AniHandMinigame2_Step2",   "AniHandMinigame2_Step21",
                                                 "AniHandMinigame2_Step40",  "AniHandMinigame2_Step41",
                                                 "aniHandMinigame3_Step11",  "aniHandMinigame3_Step12",
                                                 "aniHandMinigame3_Step13",  "aniHandMinigame3_Step2",
                                                 "aniHandMinigame3_Step30",  "aniHandidle"};

    // The clip carries only a name and a length. That is enough here, since the tests look at
    // which clip plays and how long it lasts, not at what it moves.
    static void AddClip(engine::ClipAnimation& anim, const std::string& name, float length) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        anim.AddClip(clip, name);
    }
    static engine::RectTransform* Rect(engine::GameObject* parent, const std::string& name, Vec2 at) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        engine::RectTransform* rect = engine::RectTransform::Ensure(object);
        rect->SetSizeDelta({80, 80});
        rect->SetAnchoredPosition(at);
        return rect;
    }

    // A point of role `click` in tap list `list`, with its tool, target, highlight, button and slot clips.
    template <class T>
    T* Point(PointClick click, int id, int list, int completeCount = 1) {
        // The running number gives each point's object its own name. The area sits where the tool
        // does, so a press at kToolAt is a press on the point.
        engine::RectTransform* area = Rect(root_, "Point" + std::to_string(points_++), kToolAt);
        T* p = area->gameObject()->template AddComponent<T>();
        p->pointClick = click;
        p->idCLick = id;
        p->completeCount = completeCount;
        p->animStep1 = area->gameObject()->template AddComponent<engine::ClipAnimation>();
        // Slot n gets a clip "Sn" lasting kSlot[n], so S1 takes 0.3 s and S4 takes 0.9 s. The
        // first entry of kSlot is filler that keeps the index equal to the slot number.
        for (int slot = 1; slot <= 4; ++slot) AddClip(*p->animStep1, "S" + std::to_string(slot), kSlot[slot]);
        p->timeAnimS1 = "S1", p->timeAnimS2 = "S2", p->timeAnimS3 = "S3", p->timeAnimS4 = "S4";
        engine::GameObject* button = Rect(area->gameObject(), "Button", {0, 0})->gameObject();
        button->AddComponent<engine::Image>();
        p->btnClick = button->AddComponent<engine::Button>();
        // The tool is a child of the root rather than of the point, and starts hidden so that a
        // test can see a press bring it out.
        engine::RectTransform* tool = Rect(root_, "Tool", kToolAt);
        tool->gameObject()->AddComponent<engine::Image>();
        tool->gameObject()->SetActive(false);
        p->actionStep1 = tool->gameObject();
        p->endPoint = Rect(root_, "Target", kTargetAt);
        p->regiontarget = engine::GameObject::Create("Region", root_);
        p->regiontarget->SetActive(false);
        // The branch is dropped at compile time for CsMinigameBaby1, so this assignment is not
        // instantiated for that type.
        if constexpr (!std::is_same_v<T, game::CsMinigameBaby1>) p->eye = eye_;
        manager_->Clicks(list).push_back(p);
        // Adding the point to the rank list matters for the finales, where the completed steps are
        // expected to match the number of entries: one point there and one finished step open the
        // win popup.
        manager_->lstPointRank.push_back(p);
        return p;
    }
    // Activates the scene and lets the points take their tools.
    void Start() {
        root_->SetActive(true);
        Wait(0.2f);
    }

    // Test positions are in the root's local space, the same numbers that Rect places objects
    // with. The world x and y are then used directly as the pointer's screen position.
    Vec2 ScreenOf(Vec2 local) const {
        const engine::Vec3 world = root_->transform().TransformPoint({local.x, local.y, 0});
        return {world.x, world.y};
    }
    // The optional object stands for what lies under the pointer; the item picking test relies on
    // it, and the other tests leave it null.
    engine::PointerEventData Event(Vec2 local, engine::GameObject* under = nullptr) const {
        engine::PointerEventData e;
        e.position = ScreenOf(local);
        e.pointerEnter = under;
        return e;
    }
    // Press at the tool, drag it to each place in turn, release at the last.
    void Down(game::BabyPoint& p, Vec2 at, engine::GameObject* under = nullptr) {
        auto e = Event(at, under);
        p.OnPointerDown(e);
    }
    // Each call sends exactly one drag event, which matters because rubs and strokes are counted
    // per event.
    void DragTo(game::BabyPoint& p, Vec2 at) {
        auto e = Event(at);
        p.OnDrag(e);
    }
    void Up(game::BabyPoint& p, Vec2 at) {
        auto e = Event(at);
        p.OnPointerUp(e);
    }
    // Press, one drag and release at the same spot: enough to complete a role whose count is 1, if
    // the gate is open and the spot is close to the target.
    void Carry(game::BabyPoint& p, Vec2 to) {
        Down(p, kToolAt);
        DragTo(p, to);
        Up(p, to);
    }
    bool HandPlays(const char* clip) const { return manager_->anihand->IsPlaying(clip); }
    // Tells whether the button's image is drawn, while ButtonShown tells whether the button's
    // object is active. A carried item hides only its picture and keeps the button object.
    bool Picture(game::PointClickBase& p) const {
        return p.btnClick->gameObject()->GetComponent<engine::Image>()->enabled();
    }
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o->activeSelf(); }
    static bool ButtonShown(game::PointClickBase& p) { return p.btnClick->gameObject()->activeSelf(); }
    // True once the audio manager has a channel under that name, so a check for silence has to
    // come before the first action that plays the sound.
    static bool Heard(const char* sound) {
        return game::AudioManager::Instance()->GetChannel(sound) != nullptr;
    }
    // Reads as "0" before the end check has run and "1" after it, which lets the timing tests see
    // the moment it happens.
    std::string Notice() const { return std::to_string(game::GameSetting::GetHasKey("imgNoticeMinigame")); }

    engine::GameObject* root_ = nullptr;
    game::MiniGameManager* manager_ = nullptr;
    engine::ClipAnimation* eye_ = nullptr;
    int points_ = 0;
};

TEST_F(BabyCareTest, ARubCountsOnlyCloseDragsAndCompletesAtItsCountHandingOnToList2) {
    auto* rub = Point<game::CsMinigameBaby1>(PointClick::POINT1, 0, 1, 30);
    auto* next = Point<game::CsMinigameBaby1>(PointClick::POINT2, 0, 2);
    // Hidden by hand so that the later reveal by the finished rub can be seen.
    next->btnClick->gameObject()->SetActive(false);
    Start();
    EXPECT_TRUE(Shown(rub->regiontarget)) << "shown from the start";
    EXPECT_TRUE(HandPlays("aniHandMinigame1_Step1"));
    Down(*rub, kToolAt);
    EXPECT_TRUE(Shown(rub->actionStep1));
    EXPECT_FALSE(Shown(manager_->animHand));
    // 51 units from the target is just too far, so none of these five drags counts.
    for (int i = 0; i < 5; ++i) DragTo(*rub, {kTargetAt.x - 51, 0});
    EXPECT_EQ(rub->count, 0);
    EXPECT_FALSE(Heard("Sound_Minigame1_Step1")) << "far drags are silent";
    // The offsets of 30 across and 40 up are exactly 50 units from the target, the farthest
    // distance shown to count. After 29 of them the role is one short of its 30.
    for (int i = 0; i < 29; ++i) DragTo(*rub, {kTargetAt.x + (i % 2 ? 30.f : -30.f), 40});
    EXPECT_EQ(rub->count, 29);
    EXPECT_TRUE(Heard("Sound_Minigame1_Step1"));
    EXPECT_FALSE(rub->isComplete);
    // The thirtieth close drag completes the rub while the pointer is still down; no release is
    // needed.
    DragTo(*rub, kTargetAt);
    EXPECT_TRUE(rub->isComplete);
    EXPECT_EQ(manager_->stepComplete1, 1);
    EXPECT_FALSE(rub->btnClick->interactable());
    EXPECT_FALSE(ButtonShown(*rub)) << "list 1 closed";
    EXPECT_TRUE(next->animStep1->IsPlaying("S3")) << "the next point's slot 3 at once";
    // Stopping the hand first means that a Step1 clip playing after the release could only have
    // been started by that release.
    manager_->anihand->Stop();
    Up(*rub, kTargetAt);
    EXPECT_FALSE(Shown(rub->actionStep1)) << "the tool goes home";
    EXPECT_EQ(rub->targetRect->anchoredPosition(), kToolAt);
    EXPECT_FALSE(HandPlays("aniHandMinigame1_Step1")) << "a finished rub hints nothing again";
    // The reveal is bracketed around slot 1's 0.3 s: at 0.25 s the next button is still hidden and
    // at 0.35 s it is shown.
    Wait(kSlot[1] - 0.05f);
    EXPECT_FALSE(ButtonShown(*next));
    Wait(0.1f);
    EXPECT_TRUE(ButtonShown(*next)) << "revealed after slot 1";
    EXPECT_TRUE(next->animStep1->IsPlaying("S2"));
    EXPECT_TRUE(HandPlays("aniHandMinigame1_Idle"));
    Wait(0.05f);
    EXPECT_TRUE(Shown(manager_->animHand)) << "the hint moved into list 2";
}

TEST_F(BabyCareTest, AGatedDropIsInertUntilItsCounterThenResetsOrCompletesOnRelease) {
    auto* drop = Point<game::CsMinigameBaby1>(PointClick::POINT2, 0, 2);
    Start();
    // No step of list 1 is finished yet, so the whole gesture must be refused, even though it ends
    // on the target.
    Down(*drop, kToolAt);
    DragTo(*drop, kTargetAt);
    Up(*drop, kTargetAt);
    EXPECT_FALSE(Shown(drop->actionStep1));
    EXPECT_EQ(drop->targetRect->anchoredPosition(), kToolAt) << "a refused press moves nothing";
    EXPECT_FALSE(drop->isComplete);
    EXPECT_TRUE(Picture(*drop));

    // The test opens the gate by setting the counter itself, since it builds no point in list 1.
    manager_->stepComplete1 = 1;
    Down(*drop, kToolAt);
    EXPECT_TRUE(Shown(drop->actionStep1));
    EXPECT_TRUE(Shown(drop->regiontarget));
    EXPECT_FALSE(Picture(*drop));
    // The release is 300 units from the target, so the tool returns and hides and the picture
    // comes back, but the highlight stays on for the next attempt.
    DragTo(*drop, {0, 0});
    Up(*drop, {0, 0});
    EXPECT_FALSE(drop->isComplete);
    EXPECT_EQ(drop->targetRect->anchoredPosition(), kToolAt);
    EXPECT_FALSE(Shown(drop->actionStep1));
    EXPECT_TRUE(Picture(*drop));
    EXPECT_TRUE(Shown(drop->regiontarget));
    EXPECT_TRUE(HandPlays("aniHandMinigame1_Step2"));
    EXPECT_TRUE(Heard("Sound_Minigame1_Step2"));

    // At 49 units the drop is close enough, and it now completes.
    Carry(*drop, {kTargetAt.x, 49});
    EXPECT_TRUE(drop->isComplete);
    EXPECT_EQ(manager_->stepComplete2, 1);
    EXPECT_FALSE(Shown(drop->actionStep1));
    EXPECT_TRUE(manager_->_heartTime->gameObject()->activeSelf()) << "the ring runs over slot 1";
    // Slot 1 lasts 0.3 s; just after it the ring must be gone and the hand must show the next
    // step's hint.
    Wait(kSlot[1] + 0.05f);
    EXPECT_FALSE(manager_->_heartTime->gameObject()->activeSelf());
    EXPECT_TRUE(HandPlays("aniHandMinigame1_Step3"));
}

TEST_F(BabyCareTest, TheLastRoleOfScene1PicksByStepIDAndFinishesWithTheEndCheck) {
    auto* last = Point<game::CsMinigameBaby1>(PointClick::POINT5, 0, 3);
    // The picked StepID indexes this list: id 1 selects the second sprite, the hat.
    last->lstSpriteStep5 = {engine::Sprite::Named("Sprites/MiniGameCare/shirt"),
                            engine::Sprite::Named("Sprites/MiniGameCare/hat")};
    engine::RectTransform* item = Rect(root_, "Item", {-200, 100});
    item->gameObject()->AddComponent<engine::Image>();
    item->gameObject()->AddComponent<game::StepID>()->id = 1;
    engine::RectTransform* plain = Rect(root_, "Plain", {-300, -100});
    manager_->stepComplete2 = 1;
    // The preset counter and this role's own step make two finished steps, so the rank list needs
    // two entries. The same point is entered twice to supply the second.
    manager_->lstPointRank.push_back(last);  // the step of list 2 already counted
    Start();

    // An object without a StepID leaves the id and the start position alone, but the press still
    // goes through, as the Step4 hint after the release shows.
    Down(*last, {-300, -100}, plain->gameObject());
    EXPECT_EQ(last->idCLick, 0) << "no StepID changes nothing";
    EXPECT_EQ(last->startPos, kToolAt);
    Up(*last, {-300, -100});
    EXPECT_TRUE(HandPlays("aniHandMinigame1_Step4"));

    // The press is 10 units off the item's centre in both directions, yet the start position must
    // be the item's own, so a failed drop returns there and not to the press point.
    Down(*last, {-190, 110}, item->gameObject());
    EXPECT_EQ(last->idCLick, 1);
    EXPECT_FALSE(item->gameObject()->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(last->startPos, (Vec2{-200, 100}));
    EXPECT_EQ(last->actionStep1->GetComponent<engine::Image>()->sprite().ShortName(), "hat");
    DragTo(*last, {0, 0});
    Up(*last, {0, 0});
    EXPECT_EQ(last->targetRect->anchoredPosition(), (Vec2{-200, 100})) << "back to the item";
    EXPECT_TRUE(item->gameObject()->GetComponent<engine::Image>()->enabled());

    Down(*last, {-200, 100}, item->gameObject());
    // Released 20 units to the side, the item must end exactly on the target and not where it was
    // let go.
    DragTo(*last, {kTargetAt.x + 20, 0});
    Up(*last, {kTargetAt.x + 20, 0});
    ASSERT_TRUE(last->isComplete);
    EXPECT_EQ(manager_->stepComplete3, 1);
    EXPECT_EQ(last->targetRect->anchoredPosition(), kTargetAt) << "set on the target";
    // The waits add up from the release: the picture is up at 0.55 s and gone at 3.35 s with the
    // notice still "0", and by 4.55 s the end check has set it to "1".
    Wait(0.55f);
    EXPECT_TRUE(Shown(manager_->before));
    Wait(2.8f);
    EXPECT_FALSE(Shown(manager_->before));
    EXPECT_EQ(Notice(), "0");
    Wait(1.2f);
    EXPECT_EQ(Notice(), "1") << "end check 0.1 + 1 s after the picture";
    EXPECT_NE(game::UIGameWinPullPin::Instance(), nullptr) << "one rank point, one step";
}

TEST_F(BabyCareTest, AHoldCountsHeldFramesAcrossReleasesAndResumesItsClip) {
    auto* hold = Point<game::CsMinigameBaby2>(PointClick::POINT1, 0, 1, 120);
    Start();
    Down(*hold, kToolAt);
    // Frames alternate between 50 ms and 1 ms, about 1.8 s in total, yet the count must be close
    // to 70. That shows the hold counts frames and not elapsed time; one frame of slack is allowed
    // at either end.
    for (int i = 0; i < 70; ++i) Frame(i % 2 ? 0.001f : 0.05f);
    const int held = hold->count;
    EXPECT_GE(held, 69);
    EXPECT_LE(held, 71);
    EXPECT_TRUE(Heard("Sound_Minigame2_Step1"));
    Up(*hold, kToolAt);
    EXPECT_EQ(hold->animStep1->GetSpeed("S1"), 0.f) << "paused on release";
    EXPECT_TRUE(Shown(manager_->animHand));
    Wait(0.5f);
    EXPECT_EQ(hold->count, held) << "released frames do not count";
    // Taken after the idle half second, so the next press must continue from this clip time
    // instead of restarting the clip.
    const float pausedAt = hold->animStep1->GetState("S1")->time;
    Down(*hold, kToolAt);
    EXPECT_EQ(hold->animStep1->GetSpeed("S1"), 1.f);
    EXPECT_EQ(hold->animStep1->GetState("S1")->time, pausedAt) << "resumed where it paused";
    while (hold->count < 119) Frame();
    // At 119 of 120 the hold is still unfinished; the single frame that follows completes it.
    EXPECT_FALSE(hold->isComplete);
    Frame();
    EXPECT_TRUE(hold->isComplete);
    EXPECT_EQ(manager_->stepComplete1, 1);
    EXPECT_TRUE(HandPlays("AniHandMinigame2_Step2"));
}

TEST_F(BabyCareTest, StrokesCountTurnsAndIgnoreAMoveFarRightOfTheOrigin) {
    auto* strokes = Point<game::CsMinigameBaby3>(PointClick::POINT2, 0, 2, 3);
    Start();
    Down(*strokes, kToolAt);
    EXPECT_FALSE(Shown(strokes->regiontarget)) << "strokes hide the highlight";
    // The first move to the right counts as a turn, the second keeps the direction and adds
    // nothing, and the move to the left makes two.
    DragTo(*strokes, {kToolAt.x + 20, 0});  // right
    DragTo(*strokes, {kToolAt.x + 40, 0});  // right again: no turn
    DragTo(*strokes, {kToolAt.x + 10, 0});  // left
    EXPECT_EQ(strokes->count, 2);
    EXPECT_EQ(strokes->lastDirection, -1);
    EXPECT_EQ(strokes->targetRect->transform().localScale().x, 1.f);
    // A known eye clip is started so that the test can see that the ignored drag does not even
    // change the eyes.
    eye_->Play("Eye");
    DragTo(*strokes, {kToolAt.x + 10 + 51, 0});  // beyond the distance: ignored entirely
    EXPECT_EQ(strokes->count, 2);
    EXPECT_TRUE(eye_->IsPlaying("Eye"));
    // Still measured from the accepted spot at +10, this is 50 to the right and counts as the
    // third turn. Had the ignored move to +61 become the reference, this would be a move left and
    // the count would stay at 2.
    DragTo(*strokes, {kToolAt.x + 10 + 50, 0});
    EXPECT_EQ(strokes->count, 3);
    EXPECT_TRUE(strokes->isComplete);
    EXPECT_EQ(strokes->targetRect->transform().localScale().x, -1.f);
    EXPECT_EQ(manager_->stepComplete2, 1);
    EXPECT_FALSE(Shown(strokes->actionStep1));
    EXPECT_TRUE(strokes->animStep1->IsPlaying("S3"));
}

TEST_F(BabyCareTest, AFarTouchReleaseGoesBackVisibleWithTheHandClipOfItsVariant) {
    struct Case {
        int id;
        const char* clip;
    };
    // For id 2 the hand object is shown but no clip plays, which the null entry stands for.
    for (const Case& c :
         {Case{0, "aniHandMinigame3_Step11"}, Case{1, "aniHandMinigame3_Step12"}, Case{2, nullptr}}) {
        SCOPED_TRACE(c.id);
        // gtest has already run SetUp for this test and will run TearDown after it, so each pass
        // tears down the current fixture and builds a new one, leaving exactly one for gtest to
        // clean up.
        TearDown();
        SetUp();
        auto* touch = Point<game::CsMinigameBaby3>(PointClick::POINT1, c.id, 1);
        Start();
        // Clears any hint already running, so isPlaying() below reflects only what the far release
        // started.
        manager_->anihand->Stop();
        Down(*touch, kToolAt);
        DragTo(*touch, {0, 0});
        Up(*touch, {0, 0});
        EXPECT_EQ(touch->targetRect->anchoredPosition(), kToolAt);
        // Unlike the drops of CsMinigameBaby1, which hide the tool after a miss, this role leaves
        // it visible at its starting place.
        EXPECT_TRUE(Shown(touch->actionStep1));
        EXPECT_FALSE(Shown(touch->regiontarget));
        EXPECT_TRUE(Shown(manager_->animHand));
        EXPECT_EQ(manager_->anihand->isPlaying(), c.clip != nullptr);
        if (c.clip) {
            EXPECT_TRUE(HandPlays(c.clip));
        }
        // The failed attempt must not block a second one, and this time completion comes during
        // the drag, before any release.
        Down(*touch, kToolAt);
        DragTo(*touch, kTargetAt);
        EXPECT_TRUE(touch->isComplete) << "the first close drag completes";
        EXPECT_FALSE(Shown(touch->actionStep1));
    }
}

TEST_F(BabyCareTest, FinalesReachTheEndCheckAtTheirTimes) {
    struct Case {
        const char* name;
        float endAt;  // after the completing release or tap
    };
    for (const Case& c :
         {Case{"scene 2 drop", 0.5f + 2.8f + 0.1f + 1}, Case{"scene 3 tap", kSlot[1] + 0.5f + 1}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        game::BabyPoint* last =
            std::string(c.name) == "scene 3 tap"
                ? static_cast<game::BabyPoint*>(Point<game::CsMinigameBaby3>(PointClick::POINT4, 0, 4))
                : Point<game::CsMinigameBaby2>(PointClick::POINT4, 1, 4);
        Start();
        // The cast tells the two cases apart: the scene 3 role is finished by calling Action
        // directly, the scene 2 role by carrying its tool to the target.
        if (auto* tap = dynamic_cast<game::CsMinigameBaby3*>(last))
            tap->Action();
        else
            Carry(*last, kTargetAt);
        ASSERT_TRUE(last->isComplete);
        EXPECT_EQ(manager_->stepComplete4, 1);
        // Checks 0.1 s before and 0.1 s after the expected moment, so an end check that comes
        // earlier or later than that fails.
        Wait(c.endAt - 0.1f);
        EXPECT_EQ(Notice(), "0");
        Wait(0.2f);
        EXPECT_EQ(Notice(), "1");
        EXPECT_NE(game::UIGameWinPullPin::Instance(), nullptr);
    }
}

}  // namespace
