// The entrance steps of EFPopupBtn: one object's move by its kind, and the popup's own scale effects.
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/popups/decor/EFPopupBtn.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

namespace {

// The z of 0 goes into positions and scales alike, so a scale set through here is flat in z.
Vec3 Flat(Vec2 v) { return {v.x, v.y, 0}; }

// Direction of travel of the moving kinds.
Vec2 DirectionOf(MoveType kind) {
    // Local y grows upwards, so MoveDownToUp travels along +y. The default serves MoveUpToDown and
    // MoveUptoDNocale, the only other kinds MoveBtn sends here.
    switch (kind) {
        case MoveType::MoveLeftToRight:
        case MoveType::MoveLeftToRNoScale:
            return {1, 0};
        case MoveType::MoveRightToLeft:
        case MoveType::MoveRightToLNoScale:
            return {-1, 0};
        case MoveType::MoveDownToUp:
        case MoveType::MoveDownToUNoscale:
            return {0, 1};
        default:
            return {0, -1};
    }
}

}  // namespace

// The tweens are only started, not awaited; the wait of the same t is what makes consecutive Steps
// play one after another. With a null ob it still takes t, so the caller's timing holds.
engine::Routine EFPopupBtn::Step(GameObject* ob, std::optional<Vec2> to, std::optional<Vec2> scale, float t) {
    if (ob && to) engine::Tweens::MoveLocal(ob, Flat(*to), t);
    if (ob && scale) engine::Tweens::Scale(ob, Flat(*scale), t);
    co_await engine::WaitForSeconds(t);
}

// Swings ob around its resting place p0 along the unit direction d, each swing smaller than the
// last. With TimeBack 0.4, Range 50, Rangesmall 10, p0.x 100 and d {1, 0}, the scaled form starts
// at 50 and goes to 110, 90, 106.7, 95 and 100, taking 1.4 s in all. The unscaled form goes from
// 50 to 90, 106.7, 95 and 100 in 0.8 s.
engine::Routine EFPopupBtn::Moving(GameObject* ob, Vec2 p0, Vec2 d, bool withScale) {
    const float TB = TimeBack, R = Range, r = Rangesmall;
    ob->transform().SetLocalPosition(Flat(p0 - d * R));
    // MoveBtn may have set the scale to zero, and no step of this form scales ob again, so it has
    // to be made visible here. The scaled form grows out of zero in its first step instead.
    if (!withScale) ob->transform().SetLocalScale(Flat(scaleDefaul));
    co_await engine::WaitForSeconds(TB / 4);
    if (withScale) {
        // Started beside this routine rather than awaited, so the popup gives way while the button
        // swings: it shrinks in the second half of the first step and recovers during the second
        // step.
        if (AcceptScalePopup) StartRoutine(ScalePopupWhenRunbtnMove());
        co_await Step(ob, p0 + d * r, Vec2{1, 1}, TB / 2);
        co_await Step(ob, p0 - d * r, scaleSmall, TB / 4);
        co_await Step(ob, p0 + d * (r / 1.5f), scaleDefaul, TB / 3);
        co_await Step(ob, p0 - d * (r / 2), scaleSmall1, TB / 2);
        co_await Step(ob, p0, scaleDefaul, TB / 1.5f);
        co_await Step(ob, std::nullopt, scaleDefaul, TB);
    } else {
        if (ScalePopupSlow) StartRoutine(ScalePopupWhenBtnRunSlow());
        co_await Step(ob, p0 - d * r, std::nullopt, TB / 4);
        co_await Step(ob, p0 + d * (r / 1.5f), std::nullopt, TB / 3);
        co_await Step(ob, p0 - d * (r / 2), std::nullopt, TB / 2);
        co_await Step(ob, p0, std::nullopt, TB / 1.5f);
    }
}

// Slides a page in along one axis. The start differs from p0 on that axis alone, which is why
// moving only x or only y is enough to land on p0.
engine::Routine EFPopupBtn::PageScroll(GameObject* ob, Vec2 start, Vec2 p0, Vec2 scale, bool alongX,
                                       float duration) {
    // The near-instant move comes before the scale is set, so a page that MoveBtn scaled to zero
    // appears only once it is at its start. With Range 50 that is 250 units from p0.
    engine::Tweens::MoveLocal(ob, Flat(start), 0.001f);
    co_await engine::WaitForSeconds(0.001f);
    ob->transform().SetLocalScale(Flat(scale));
    co_await engine::WaitForSeconds(duration);
    if (alongX)
        engine::Tweens::MoveLocalX(ob, p0.x, TimeBack);
    else
        engine::Tweens::MoveLocalY(ob, p0.y, TimeBack);
    co_await engine::WaitForSeconds(TimeBack);
}

// Plays one object's entrance and, for kinds that travel, ends at the position it had on entry.
// Position and scale must therefore be read before anything below changes them.
engine::Routine EFPopupBtn::MoveBtn(MoveType Movetype, GameObject* ob, float duration,
                                    float durationShowFull) {
    if (!ob || !ob->activeInHierarchy()) co_return;
    // ob is a plain pointer and cannot show that its object was destroyed during a wait; the
    // handle can, and is tested before ob is used again.
    const Handle<GameObject> keep(ob);
    const Vec2 p0 = ob->transform().localPosition().xy();
    const Vec3 s3 = ob->transform().localScale();
    // Only PageScrollLeftR uses this scale; the other page scrolls end at scaleDefaul. An object
    // named PanelFB is taken as full size whatever its current scale.
    const Vec2 s0 = ob->name() == "PanelFB" ? Vec2{1, 1} : s3.xy();
    // Zero scale hides the object until its kind brings it in, so each kind below has to set or
    // tween the scale. With popuptaty the object keeps its scale and starts without the wait.
    if (!popuptaty) {
        ob->transform().SetLocalScale({0, 0, 0});
        co_await engine::WaitForSeconds(TimeWaitBeforeShowBtn);
    }
    if (!keep) co_return;
    const float TB = TimeBack, R = Range;
    // Only Show uses this choice. The other delayed kinds take duration, and the moving kinds,
    // None and Scale have no delay of their own beyond TimeWaitBeforeShowBtn.
    const float wait = ShowPageFull ? durationShowFull : duration;
    switch (Movetype) {
        case MoveType::MoveLeftToRight:
        case MoveType::MoveRightToLeft:
        case MoveType::MoveUpToDown:
        case MoveType::MoveDownToUp:
            co_await Moving(ob, p0, DirectionOf(Movetype), true);
            break;
        case MoveType::MoveLeftToRNoScale:
        case MoveType::MoveRightToLNoScale:
        case MoveType::MoveUptoDNocale:
        case MoveType::MoveDownToUNoscale:
            co_await Moving(ob, p0, DirectionOf(Movetype), false);
            break;
        case MoveType::None:
            ob->transform().SetLocalScale(Flat(scaleDefaul));
            break;
        case MoveType::Scale:
            // Two pulses, the second smaller and slower: with the default fields 1.1, 1, 1.05 and
            // 1 over 0.1, 0.1, 0.2 and 0.2 s.
            co_await Step(ob, std::nullopt, scaleBig, TB / 4);
            co_await Step(ob, std::nullopt, scaleDefaul, TB / 4);
            co_await Step(ob, std::nullopt, ScaleBig1, TB / 2);
            co_await Step(ob, std::nullopt, scaleDefaul, TB / 2);
            break;
        case MoveType::Show:
            co_await engine::WaitForSeconds(wait);
            // The same time serves as the delay and then as the fade's length: with 0.2 the fade
            // runs from 0.2 to 0.4 s after the wait began. It runs beside the pulse, which still
            // plays if ob has no CanvasGroup.
            StartRoutine(FadeIn(ob, wait));
            co_await Step(ob, std::nullopt, ScaleBig1, TB / 2);
            co_await Step(ob, std::nullopt, scaleDefaul, TB / 2);
            break;
        case MoveType::Rotion:
            co_await engine::WaitForSeconds(duration);
            StartRoutine(FadeIn(ob, duration));
            // The turn lasts TB, exactly as long as the two scale steps that follow, so both end
            // together.
            StartRoutine(Rotion(ob, TB));
            co_await Step(ob, std::nullopt, ScaleBig1, TB / 2);
            co_await Step(ob, std::nullopt, scaleDefaul, TB / 2);
            break;
        case MoveType::FaceIn_Out:
            co_await engine::WaitForSeconds(duration);
            StartRoutine(FadeIn(ob, duration));
            co_await Step(ob, std::nullopt, scaleBig, TB / 4);
            co_await Step(ob, std::nullopt, scaleDefaul, TB / 4);
            co_await Step(ob, std::nullopt, ScaleBig1, TB / 2);
            co_await Step(ob, std::nullopt, scaleDefaul, TB / 2);
            break;
        case MoveType::PageScrollLeftR:
            co_await PageScroll(ob, {p0.x - 5 * R, p0.y}, p0, s0, true, duration);
            break;
        case MoveType::PageScrollRighttL:
            co_await PageScroll(ob, {p0.x + 5 * R, p0.y}, p0, scaleDefaul, true, duration);
            break;
        case MoveType::PageScrollUptD:
            co_await PageScroll(ob, {p0.x, p0.y + 5 * R}, p0, scaleDefaul, false, duration);
            break;
        case MoveType::PageScrollDowtU:
            co_await PageScroll(ob, {p0.x, p0.y - 5 * R}, p0, scaleDefaul, false, duration);
            break;
        case MoveType::ShowAndScale: {
            // Full size is set before the delay, so unlike the other delayed kinds the object is
            // already showing while it waits.
            ob->transform().SetLocalScale({1, 1, 0});
            co_await engine::WaitForSeconds(duration);
            if (!keep) co_return;
            // The sequence is not awaited, so this routine ends as the pulse begins. With the
            // default fields the scale goes to 1.07, 0.88 and 1, each in 0.1 s.
            auto seq = engine::Tweens::NewSequence();
            seq.Append(engine::Tweens::Scale(ob, Flat(ScaleBig1 + Vec2{0.02f, 0.02f}), TB / 4)
                           .SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::Scale(ob, Flat(scaleSmall - Vec2{0.02f, 0.02f}), TB / 4)
                            .SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::Scale(ob, Flat(scaleDefaul), TB / 4).SetEase(engine::Ease::Linear));
            break;
        }
    }
}

// --- the popup's own scale ---

engine::Routine EFPopupBtn::ScalePopup() {
    // Grows the popup from nothing to the x and y scale it had on entry, 0.3 s at the default
    // TimeBack, and then lets ScalePopupWhenBtnRunSlow go on.
    if (!ScalePopupSlow) co_return;
    GameObject* popup = gameObject();
    const Vec3 s = popup->transform().localScale();
    popup->transform().SetLocalScale({0, 0, 0});
    // The tween follows real time while the wait below follows game time, so the two end together
    // only when game time runs at normal speed.
    engine::Tweens::Scale(popup, Vec3{s.x, s.y, 0}, 0.75f * TimeBack).SetClock(engine::Clock::Real);
    co_await engine::WaitForSeconds(0.75f * TimeBack);
    CompleteCorotine = true;
}

// A slight dip of the popup, timed in quarters of TimeBack to fit the first two steps of Moving.
// It returns to the scale read at the start, not to scaleDefaul.
engine::Routine EFPopupBtn::ScalePopupWhenRunbtnMove() {
    if (!AcceptScalePopup) co_return;
    GameObject* popup = gameObject();
    const Vec3 s = popup->transform().localScale();
    const float q = TimeBack / 4;
    co_await engine::WaitForSeconds(q);
    engine::Tweens::Scale(popup, Flat(scalePopup), q);
    co_await engine::WaitForSeconds(q);
    engine::Tweens::Scale(popup, s, q);
    co_await engine::WaitForSeconds(q);
}

engine::Routine EFPopupBtn::ScalePopupWhenBtnRunSlow() {
    if (!ScalePopupSlow) co_return;
    // ScalePopup tweens the same scale; waiting for its flag keeps the two from pulling the popup
    // in different directions.
    co_await engine::WaitUntil([this] { return CompleteCorotine; });
    GameObject* popup = gameObject();
    co_await engine::WaitForSeconds(TimeBack / 4);
    engine::Tweens::Scale(popup, Flat(scaleSmall1), TimeBack / 4).SetClock(engine::Clock::Real);
    // Twice the tween's length, so at normal game speed the popup holds its smaller size for
    // another TimeBack / 4 before it slowly grows back.
    co_await engine::WaitForSeconds(TimeBack / 2);
    engine::Tweens::Scale(popup, Flat(scaleDefaul), 1.3f * TimeBack).SetClock(engine::Clock::Real);
    co_await engine::WaitForSeconds(1.3f * TimeBack);
}

// Pops the popup in from nothing, shrinks it to scaleSmall and returns it to its own scale,
// TimeBack in total. The scale must be read before it is zeroed, since it is the target of the
// first and last tween. The call returns at once; the sequence plays on by itself.
void EFPopupBtn::ScaleGradenScape() {
    GameObject* popup = gameObject();
    const Vec3 s = popup->transform().localScale();
    popup->transform().SetLocalScale({0, 0, 0});
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(popup, s, TimeBack / 4).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(popup, Flat(scaleSmall), TimeBack / 2).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(popup, s, TimeBack / 4).SetEase(engine::Ease::Linear));
}

// A small pulse relative to the popup's current scale: from 1 it goes to 1.01, 0.995 and back to 1
// in 0.35 s. The times are fixed and do not follow TimeBack.
void EFPopupBtn::ScaleAndFadeTatTy() {
    GameObject* popup = gameObject();
    const Vec3 s = popup->transform().localScale();
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(popup, s * 1.01f, 0.15f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(popup, s * 0.995f, 0.1f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(popup, s, 0.1f).SetEase(engine::Ease::Linear));
}

engine::Routine EFPopupBtn::FadeIn(GameObject* ob, float duration) {
    auto* group = ob ? ob->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) co_return;
    // Starting from 0 makes the fade cover the whole range whatever alpha an earlier fade left
    // behind.
    group->SetAlpha(0);
    engine::UiTweens::Fade(group, 1, duration);
    co_await engine::WaitForSeconds(duration);
}

// The reverse of FadeIn: alpha is first forced to 1, so a group that was already partly faded
// jumps to opaque before it fades. Without a CanvasGroup it ends at once, with no wait.
engine::Routine EFPopupBtn::FadeOut(GameObject* ob, float duration) {
    auto* group = ob ? ob->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) co_return;
    group->SetAlpha(1);
    engine::UiTweens::Fade(group, 0, duration);
    co_await engine::WaitForSeconds(duration);
}

engine::Routine EFPopupBtn::Rotion(GameObject* ob, float duration) {
    if (!ob) co_return;
    // The angles on entry are the end of the turn: an object resting at z 0 is set to 180 and
    // turns back to 0.
    const Vec3 e = ob->transform().localEulerAngles();
    ob->transform().SetLocalEulerAngles({e.x, e.y, e.z + 180});
    engine::Tweens::RotateLocal(ob, e, duration);
    co_await engine::WaitForSeconds(duration);
}

}  // namespace game

// Entry records as templates write them: {"duration": 0.1, "durationShowFull": 0.2, "Btn": "Path",
// "MoveType": 3}.
namespace engine {

// One reader for the four record types. The member pointer says which handle to fill, and the
// caller passes the JSON key that holds it.
template <class Entry, engine::Handle<engine::GameObject> Entry::*Object>
struct EntryCodec {
    static Json Write(const Entry& e) {
        return Json{{"duration", e.duration}, {"durationShowFull", e.durationShowFull}};
    }
    static bool Read(const Json& j, Entry& out, const FieldContext& ctx, const char* objectKey) {
        if (!j.is_object()) return false;
        out.duration = j.value("duration", 0.f);
        out.durationShowFull = j.value("durationShowFull", 0.f);
        // A missing object key is accepted and leaves the handle as it was; a key that is there
        // but cannot be read fails the whole record.
        if (j.contains(objectKey) && !FieldCodec<Handle<GameObject>>::Read(j[objectKey], out.*Object, ctx))
            return false;
        // Light has no MoveType, so this part is compiled only for the other three. Templates
        // store the enum's number, 0 when absent, so renumbering MoveType would change what
        // existing templates mean.
        if constexpr (requires { out.MoveType; })
            out.MoveType = static_cast<game::MoveType>(j.value("MoveType", 0));
        return true;
    }
};

template <>
struct FieldCodec<game::ButtonEF> {
    using C = EntryCodec<game::ButtonEF, &game::ButtonEF::Btn>;
    static Json Write(const game::ButtonEF& e) { return C::Write(e); }
    static bool Read(const Json& j, game::ButtonEF& out, const FieldContext& ctx) {
        return C::Read(j, out, ctx, "Btn");
    }
};
template <>
struct FieldCodec<game::ButtonTrigerEF> {
    using C = EntryCodec<game::ButtonTrigerEF, &game::ButtonTrigerEF::BtnEvenTriger>;
    static Json Write(const game::ButtonTrigerEF& e) { return C::Write(e); }
    static bool Read(const Json& j, game::ButtonTrigerEF& out, const FieldContext& ctx) {
        return C::Read(j, out, ctx, "BtnEvenTriger");
    }
};
template <>
struct FieldCodec<game::SceneItemEF> {
    using C = EntryCodec<game::SceneItemEF, &game::SceneItemEF::page>;
    static Json Write(const game::SceneItemEF& e) { return C::Write(e); }
    static bool Read(const Json& j, game::SceneItemEF& out, const FieldContext& ctx) {
        return C::Read(j, out, ctx, "page");
    }
};
template <>
struct FieldCodec<game::Light> {
    using C = EntryCodec<game::Light, &game::Light::LightEfBtn>;
    static Json Write(const game::Light& e) { return C::Write(e); }
    static bool Read(const Json& j, game::Light& out, const FieldContext& ctx) {
        return C::Read(j, out, ctx, "LightEfBtn");
    }
};

}  // namespace engine

namespace game {
namespace {
// The initialiser runs during static initialisation, which is what registers the type without a
// call from elsewhere. The strings are the names templates use, so a renamed member must keep its
// string. ShowPageFull and the recorded positions are not registered.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<EFPopupBtn>("EFPopupBtn")
        .Field("Btn", &EFPopupBtn::Btn)
        .Field("EventTriggers", &EFPopupBtn::EventTriggers)
        .Field("Page", &EFPopupBtn::Page)
        .Field("LightBtn", &EFPopupBtn::LightBtn)
        .Field("TimeWaitBeforeShowBtn", &EFPopupBtn::TimeWaitBeforeShowBtn)
        .Field("TimeBack", &EFPopupBtn::TimeBack)
        .Field("Range", &EFPopupBtn::Range)
        .Field("Rangesmall", &EFPopupBtn::Rangesmall)
        .Field("scalePopup", &EFPopupBtn::scalePopup)
        .Field("scaleSmall", &EFPopupBtn::scaleSmall)
        .Field("scaleSmall1", &EFPopupBtn::scaleSmall1)
        .Field("scaleBig", &EFPopupBtn::scaleBig)
        .Field("ScaleBig1", &EFPopupBtn::ScaleBig1)
        .Field("scaleDefaul", &EFPopupBtn::scaleDefaul)
        .Field("AcceptScalePopup", &EFPopupBtn::AcceptScalePopup)
        .Field("ScaleWhenShowPopup", &EFPopupBtn::ScaleWhenShowPopup)
        .Field("RunLightBtn", &EFPopupBtn::RunLightBtn)
        .Field("ScalePopupSlow", &EFPopupBtn::ScalePopupSlow)
        .Field("ScalePopupGradenScape", &EFPopupBtn::ScalePopupGradenScape)
        .Field("RangeRunLight", &EFPopupBtn::RangeRunLight)
        .Field("timerunLight", &EFPopupBtn::timerunLight)
        .Field("popuptaty", &EFPopupBtn::popuptaty)
        .Field("HideCV", &EFPopupBtn::HideCV);
    return true;
}();
}  // namespace
}  // namespace game
