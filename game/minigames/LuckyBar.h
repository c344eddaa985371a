#pragma once
// The win popup's multiplier bar: cells (ItemLuckyMini, tagged "Player") with their multipliers, and
// the needle (MoveLuckyMini) that a clip sweeps across them. The needle tells the win popup the
// multiplier of each cell its centre enters, so the last cell entered decides. Components of the win
// popup's template; the needle checks on each frame of its clip (real time, like the popup).
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class ItemLuckyMini final : public engine::ComponentOf<ItemLuckyMini> {
public:
    const char* TypeName() const override { return "ItemLuckyMini"; }
    static constexpr const char* kTag = "Player";
    int id = 0;
    float number = 1;
    engine::Handle<engine::Text> txtNumber;
    float reward = 1;  // the multiplier when the level gives no bonus list

protected:
    void Start() override;
};

class MoveLuckyMini final : public engine::ComponentOf<MoveLuckyMini> {
public:
    const char* TypeName() const override { return "MoveLuckyMini"; }
    engine::Handle<engine::ClipAnimation> _ani;

    // The cell whose rectangle holds the needle's centre now, or null.
    ItemLuckyMini* CellUnder() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::ObjectId current_ = 0;
};

}  // namespace game
