/*
 * Drives a ShineEffect on the same object through a looping sweep. Start finds the effect, loads
 * the preset for type, writes the starting look and then schedules Do_Animation; from there a
 * finished sweep starts the next one from its completion callback. Values reach the effect through
 * Write, which limits them and does nothing while the effect handle is empty. isActive stays true
 * from the scheduling of the loop until the loop sees that anim is no longer Move, which keeps a
 * second loop from being started beside it.
 */
#include "game/popups/animlib/ui/LightUI.h"

#include <algorithm>

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/tween/Tweens.h"

namespace game {

// Copies the settings and the effect handle but leaves isActive, restarting_ and the tweens at
// their defaults, so a copy neither claims to be running nor holds the source's tweens. A new
// setting has to be added here by hand, or copies lose it.
LightUI::LightUI(const LightUI& o)
    : ComponentOf(o),
      type(o.type),
      anim(o.anim),
      duration(o.duration),
      delay(o.delay),
      randomDelay(o.randomDelay),
      start_delay(o.start_delay),
      first_delay(o.first_delay),
      randomStartTime(o.randomStartTime),
      start_Time(o.start_Time),
      width_start(o.width_start),
      width_end(o.width_end),
      width_duration(o.width_duration),
      softness_start(o.softness_start),
      softness_end(o.softness_end),
      softness_duration(o.softness_duration),
      brightness_start(o.brightness_start),
      brightness_end(o.brightness_end),
      brightness_duration(o.brightness_duration),
      rotation_start(o.rotation_start),
      rotation_end(o.rotation_end),
      rotation_duration(o.rotation_duration),
      highlight_start(o.highlight_start),
      highlight_end(o.highlight_end),
      highlight_duration(o.highlight_duration),
      effect(o.effect) {}

void LightUI::Start() {
    effect = gameObject()->GetComponent<engine::ShineEffect>();
    ConfigTypeUI(true);
    ConfigTypeAnim();
}

// The tween callbacks capture this, so they have to be stopped before the component goes away.
void LightUI::OnDestroy() {
    for (engine::Tween* t : {&tween_location, &tween_width, &tween_softness, &tween_brightness,
                             &tween_rotation, &tween_highlight})
        t->Kill();
}

// Overwrites the settings for a preset type; Custom returns before the assignments and keeps its
// field values. The window pairs are fractions of duration: Image turns from 125 to 135 in the
// window 0.63 to 1 of 6 s, so the turn lasts 2.22 s.
void LightUI::ApplyPreset() {
    struct Preset {
        float duration, delay;
        bool randomDelay;
        engine::Vec2 start_delay;
        bool randomStartTime;
        engine::Vec2 start_Time;
        float width, softness, brightness0, brightness1;
        engine::Vec2 brightnessWindow;
        float rotation0, rotation1;
        engine::Vec2 rotationWindow;
    };
    Preset p{};
    switch (type) {
        case TypeUI::Image:
            p = {6, 2, true, {0, 5}, true, {0, 5}, 0.2f, 1, 1, 1, {0, 0}, 125, 135, {0.63f, 1}};
            break;
        case TypeUI::Button:
            p = {4, 2, true, {1, 3}, true, {3.5f, 5}, 0.3f, 0.9f, 0.1f, 0.1f, {0, 0}, 135, 135, {0, 0}};
            break;
        case TypeUI::IconTopbar:
            p = {0.75f, 4,    false, {0, 5},        false, {0, 5}, 0.8f,
                 1,     0.5f, 0.6f,  {0.4f, 0.71f}, 100,   100,    {0, 0}};
            break;
        case TypeUI::Custom:
            return;
    }
    duration = p.duration;
    delay = p.delay;
    randomDelay = p.randomDelay;
    start_delay = p.start_delay;
    first_delay = 0;
    randomStartTime = p.randomStartTime;
    start_Time = p.start_Time;
    width_start = width_end = p.width;
    softness_start = softness_end = p.softness;
    brightness_start = p.brightness0;
    brightness_end = p.brightness1;
    rotation_start = p.rotation0;
    rotation_end = p.rotation1;
    highlight_start = highlight_end = 1;
    // An empty window makes Animate return early, so width, softness and highlight hold their
    // start values under a preset.
    width_duration = softness_duration = highlight_duration = {0, 0};
    brightness_duration = p.brightnessWindow;
    rotation_duration = p.rotationWindow;
}

void LightUI::ConfigTypeUI(bool isRef) {
    ApplyPreset();
    if (isRef) Reference();
}

// Changes the fields but not the effect: the new look is written when the next Do_Animation calls
// Reference, and a sweep under way keeps the duration it was created with.
void LightUI::Set_TypeUI(TypeUI value) {
    type = value;
    ApplyPreset();
}

void LightUI::ConfigTypeAnim() {
    if (anim != TypeAnim::Move) {
        isActive = false;
        return;
    }
    isActive = true;
    // Button waits a random 3.5 to 5 s here, while IconTopbar has the random start off and takes
    // first_delay, which its preset sets to 0.
    const float wait = randomStartTime ? engine::Random::Range(start_Time.x, start_Time.y) : first_delay;
    Invoke(
        "Do_Animation", [this] { Do_Animation(); }, wait);
}

// While the loop is active, just the field changes. After None the current sweep still finishes,
// and Do_Animation then clears isActive; setting Move again before that carries the same loop on.
void LightUI::Set_TypeAnim(TypeAnim value) {
    anim = value;
    if (!isActive) ConfigTypeAnim();
}

// Chooses the limits by comparing the member pointer: rotation passes unchanged, softness is held
// between 0.01 and 1, and the other setters between 0 and 1. A width of 1.4 is therefore written
// as 1.
void LightUI::Write(Setter set, float value) {
    engine::ShineEffect* shine = effect.Get();
    if (!shine) return;
    if (set == &engine::ShineEffect::SetRotation) {
        shine->SetRotation(value);
    } else if (set == &engine::ShineEffect::SetSoftness) {
        shine->SetSoftness(std::clamp(value, 0.01f, 1.f));
    } else {
        (shine->*set)(std::clamp(value, 0.f, 1.f));
    }
}

void LightUI::Reference() {
    if (!effect) effect = gameObject()->GetComponent<engine::ShineEffect>();
    Write(&engine::ShineEffect::SetLocation, 0);
    Write(&engine::ShineEffect::SetWidth, width_start);
    Write(&engine::ShineEffect::SetSoftness, softness_start);
    Write(&engine::ShineEffect::SetBrightness, brightness_start);
    Write(&engine::ShineEffect::SetRotation, rotation_start);
    Write(&engine::ShineEffect::SetHighlight, highlight_start);
}

// Runs one property over its window of the duration. For IconTopbar the brightness window 0.4 to
// 0.71 of 0.75 s gives a delay of 0.3 s and a length of 0.2325 s. An empty or reversed window, or
// equal ends, starts no tween and leaves the value Reference wrote.
void LightUI::Animate(engine::Tween& tween, Setter set, float from, float to, engine::Vec2 window) {
    const float t = duration * (window.y - window.x);
    if (t <= 0 || from == to) return;
    // Completing the old tween can still write its end value, so the new start value has to be
    // written after it.
    tween.Kill(true);
    Write(set, from);
    tween = engine::Tweens::Float(from, to, t, [this, set](float v) { Write(set, v); })
                .SetTarget(this)
                .SetDelay(duration * window.x)
                .SetEase(engine::Ease::InOutQuad);
}

void LightUI::Do_Animation() {
    if (anim != TypeAnim::Move) {
        isActive = false;
        return;
    }
    // Puts the location back to 0 and the other properties to their start values before the pause,
    // so the effect waits in its starting look.
    Reference();
    // Completing the running sweep must not start yet another one.
    restarting_ = true;
    tween_location.Kill(true);
    restarting_ = false;
    const float pause = randomDelay ? engine::Random::Range(start_delay.x, start_delay.y) : delay;
    tween_location = engine::Tweens::Float(0, 1, duration,
                                           [this](float v) { Write(&engine::ShineEffect::SetLocation, v); })
                         .SetTarget(this)
                         .SetDelay(pause)
                         .SetEase(engine::Ease::InOutQuad)
                         .OnComplete([this] {
                             // Kill(true) above fires this callback as well; without the flag it
                             // would call Do_Animation from inside Do_Animation.
                             if (!restarting_) Do_Animation();
                         });
    Animate(tween_width, &engine::ShineEffect::SetWidth, width_start, width_end, width_duration);
    Animate(tween_softness, &engine::ShineEffect::SetSoftness, softness_start, softness_end,
            softness_duration);
    Animate(tween_brightness, &engine::ShineEffect::SetBrightness, brightness_start, brightness_end,
            brightness_duration);
    Animate(tween_rotation, &engine::ShineEffect::SetRotation, rotation_start, rotation_end,
            rotation_duration);
    Animate(tween_highlight, &engine::ShineEffect::SetHighlight, highlight_start, highlight_end,
            highlight_duration);
}

namespace {
// Runs during static initialisation. The look and timing fields are registered too, but for types
// other than Custom ApplyPreset replaces their values at Start.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<LightUI>("LightUI")
        .Field("type", &LightUI::type)
        .Field("anim", &LightUI::anim)
        .Field("duration", &LightUI::duration)
        .Field("delay", &LightUI::delay)
        .Field("randomDelay", &LightUI::randomDelay)
        .Field("start_delay", &LightUI::start_delay)
        .Field("first_delay", &LightUI::first_delay)
        .Field("randomStartTime", &LightUI::randomStartTime)
        .Field("start_Time", &LightUI::start_Time)
        .Field("width_start", &LightUI::width_start)
        .Field("width_end", &LightUI::width_end)
        .Field("width_duration", &LightUI::width_duration)
        .Field("softness_start", &LightUI::softness_start)
        .Field("softness_end", &LightUI::softness_end)
        .Field("softness_duration", &LightUI::softness_duration)
        .Field("brightness_start", &LightUI::brightness_start)
        .Field("brightness_end", &LightUI::brightness_end)
        .Field("brightness_duration", &LightUI::brightness_duration)
        .Field("rotation_start", &LightUI::rotation_start)
        .Field("rotation_end", &LightUI::rotation_end)
        .Field("rotation_duration", &LightUI::rotation_duration)
        .Field("highlight_start", &LightUI::highlight_start)
        .Field("highlight_end", &LightUI::highlight_end)
        .Field("highlight_duration", &LightUI::highlight_duration);
    return true;
}();
}  // namespace

}  // namespace game
