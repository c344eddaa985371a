#pragma once
// Places the main camera so that the hospital's room (its floor and walls) shows whole and centred in
// the part of the screen the level's HUD leaves free, at any screen shape. Runs when a hospital or its
// HUD is built; no clock, no state.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class LevelFraming {
public:
    // Screen pixels kept free for the HUD: a band along the top, and one on each side.
    struct Margins {
        float top = 0;
        float side = 0;
    };

    // The room's world rectangle: the union of the hospital's floor-layer sprites; empty when none.
    static engine::Rect RoomBounds(engine::GameObject& hospital);
    // What the current HUD covers at the screen's edges (nothing without a HUD).
    static Margins HudMargins();
    // Frames the current level's hospital (the level driver's object) with the main camera.
    static void FrameLevel();
    // The camera's orthographic size and position that fit the room into the screen less the margins.
    static void Fit(engine::Rect room, Margins margins, float screenWidth, float screenHeight, float& size,
                    engine::Vec2& position);
};

}  // namespace game
