#pragma once
// The baby-care scenes: points played by press, drag and release instead of taps. BabyPoint holds
// what the three scenes share (the canvas, the tool carried by the finger, closeness to the target,
// counting on the ring, and the completion pieces: clips, counters, hints, reveals, hand clips);
// CsMinigameBaby1..3 give each role of their scene its press, drag, release and completion.
//
// Layout: a scene is one screen canvas; the tools, targets and pickable items sit directly under it
// with centred anchors, so an anchored position is the canvas-local position. World positions (the
// picked item, the stroke origin) are read in the same canvas-local units, so every distance is in
// canvas units whatever the camera.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Math.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/care/CareManager.h"

namespace game {

// Marks a pickable item of baby scene 1's last role.
class StepID final : public engine::ComponentOf<StepID> {
public:
    const char* TypeName() const override { return "StepID"; }
    int id = 0;
};

class BabyPoint : public PointClickBase {
public:
    int idCLick = 0;
    engine::Handle<MiniGameManager> miniGameManager;
    engine::Handle<engine::GameObject> regiontarget;
    engine::Handle<engine::GameObject> actionStep1;
    engine::Handle<engine::RectTransform> endPoint;
    float completeDistance = 50;
    engine::Handle<engine::RectTransform> targetRect;
    engine::Handle<engine::RectTransform> canvasRect;
    engine::Handle<engine::Canvas> canvas;
    engine::Vec2 offset, startPos;
    int count = 0;
    int completeCount = 1;

    // Press, drag and release of the point's area: its button's object (bound there on Awake, beside
    // the button's own press handling), else its own object.
    void OnPointerDown(engine::PointerEventData& e);
    void OnDrag(engine::PointerEventData& e);
    void OnPointerUp(engine::PointerEventData& e);

    // The scene's handlers, given the pointer in canvas-local units.
    // Press answers whether it took the press; drags and the release act only after one.
    virtual bool Press(engine::Vec2 local, engine::PointerEventData& e) = 0;
    virtual void Move(engine::Vec2 local) = 0;
    virtual void Release(engine::Vec2 local) = 0;

    void UpdateProgress(float time, float targetValue);
    // The tool's canvas-local position and whether it is close enough to the target.
    engine::Vec2 ToolPos() const;
    bool IsClose() const;
    bool Gate(int counter) const;
    bool Started() const { return started_; }

protected:
    void Awake() override;
    void Update() override;
    // First update, after the canvas and manager are found.
    virtual void OnFirst() {}
    // Whether this role carries the tool (takes targetRect and startPos 0.1 s after start).
    virtual bool Carries() const = 0;
    virtual void AfterTake() {}

    engine::Vec2 CanvasOf(engine::Vec3 world) const;
    bool Local(engine::Vec2 screen, engine::Vec2& local) const;

    // Carrying pieces.
    void Grab(engine::Vec2 local, bool showRegion = true, bool hideHand = true, bool takeOffset = true);
    void Carry(engine::Vec2 local);
    void PutBack(bool hide);
    void ButtonPicture(bool shown);
    // Counting: one more on the ring; true when the count is reached.
    bool Count();
    // Completion pieces.
    void Finish();
    void Counter(int which);
    void Hand(bool shown);
    void HandClip(const std::string& clip, float wait = 0);
    void HintList(int list, float wait);
    void Bar(float wait);
    void Reveal(int list, int index, float wait);
    void CloseList(int list);
    PointClickBase* At(int list, int index);
    void PlayAt(int list, int index, int slot, float wait = 0);
    void Ring(float time);
    void Later(float wait, std::function<void()> fn);  // at once for no wait
    void Eye(const std::string& clip, engine::ClipAnimation* eye);
    void DisableHome();

private:
    engine::Routine IeTake();
    bool started_ = false;
    bool pressed_ = false;
    engine::Vec2 lastLocal_;
    engine::Handle<engine::GameObject> area_;
};

class CsMinigameBaby1 final : public engine::ComponentOf<CsMinigameBaby1, BabyPoint> {
public:
    const char* TypeName() const override { return "CsMinigameBaby1"; }
    engine::Handle<StepID> step;
    std::vector<engine::Sprite> lstSpriteStep5;

    void Action() override;
    bool Press(engine::Vec2 local, engine::PointerEventData& e) override;
    void Move(engine::Vec2 local) override;
    void Release(engine::Vec2 local) override;

protected:
    bool Carries() const override;
    void AfterTake() override;

private:
    void Complete();
    void Reset();
    engine::Routine IeFinale();
    engine::RoutineId finale_;
};

class CsMinigameBaby2 final : public engine::ComponentOf<CsMinigameBaby2, BabyPoint> {
public:
    const char* TypeName() const override { return "CsMinigameBaby2"; }
    engine::Handle<engine::ClipAnimation> eye;
    engine::Handle<engine::ParticleSystem> _parStep;
    bool isAudio = false;
    bool ischeckUpdate = false;

    void Action() override;
    bool Press(engine::Vec2 local, engine::PointerEventData& e) override;
    void Move(engine::Vec2 local) override;
    void Release(engine::Vec2 local) override;

protected:
    void Update() override;
    void OnFirst() override;
    bool Carries() const override;

private:
    // The clip a hold role starts, resumes and pauses, with its owner.
    PointClickBase* HoldOwner();
    int HoldSlot() const;
    void Particles(bool on);
    void Complete();
    void Reset();
    engine::Routine IeFinale();
};

class CsMinigameBaby3 final : public engine::ComponentOf<CsMinigameBaby3, BabyPoint> {
public:
    const char* TypeName() const override { return "CsMinigameBaby3"; }
    engine::Handle<engine::ClipAnimation> eye;
    int lastDirection = 0;

    void Action() override;
    bool Press(engine::Vec2 local, engine::PointerEventData& e) override;
    void Move(engine::Vec2 local) override;
    void Release(engine::Vec2 local) override;

protected:
    void OnFirst() override;
    bool Carries() const override;
    void AfterTake() override;

private:
    void Stroke();
    void Complete();
    engine::Routine IeFinale(float wait);
};

}  // namespace game
