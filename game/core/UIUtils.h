#pragma once
// Small UI helpers shared by many screens: an image's alpha, hex colour texts, resetting an object's
// placement, a number counting up or down on a label, a click action on a widget and clearing a list
// container. Static, main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/Text.h"

namespace game {

class UIUtils {
public:
    // Keeps the colour channels, replaces the alpha.
    static void SetAlphaImg(engine::Image* img, float alpha);

    // "RRGGBB" (either case, no "#"; anything after the sixth character is ignored) to an opaque colour.
    // A shorter text or a pair that is not hexadecimal throws std::invalid_argument.
    static engine::Color HexToColor(std::string_view hex);

    // Local scale 1, no rotation, local position 0.
    static void Reset(engine::Transform& transform);

    // Counts from `from` to `to` over `duration` seconds of real time (the game's time scale does not
    // slow it), showing textBefore + the number + textAfter on every step; then runs onComplete when
    // given. Stops, without the completion, if the label goes away first.
    static void OnPlayCountAnimation(engine::Text* text, int from, int to, float duration,
                                     const std::string& textBefore, const std::string& textAfter,
                                     std::function<void()> onComplete = nullptr);

    // Adds a click entry that runs the action, unless the trigger already reacts to clicks (then the
    // new action is dropped and the existing entry stays the only click handler).
    static void OnInitButton(engine::PointerEventTrigger* trigger,
                             engine::PointerEventTrigger::Callback action);

    // Destroys every child object of the container; an absent container does nothing.
    static void Destroy(engine::GameObject* container);

    // Does nothing; kept for the team chat's speed-up dialog, which calls it.
    static void HideLoadIndicator(std::function<void()> onComplete) {}
};

}  // namespace game
