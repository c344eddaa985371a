#pragma once
// The lucky bar's pointer: its clips swing it over the row of cells at the configured speed, and each
// cell its trigger enters sets the win popup's ad multiplier. Stopping it keeps the last cell entered
// (no random draw), hides the others and, half a second later, reports it has stopped. A component on
// the pointer object of the win popup's template. Game time.
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "game/levelend/ItemLuckyGameWin.h"

namespace game {

class MoveLuckyGameWin final : public engine::ComponentOf<MoveLuckyGameWin>,
                               public engine::ContactListener2D {
public:
    const char* TypeName() const override { return "MoveLuckyGameWin"; }

    std::vector<engine::Handle<ItemLuckyGameWin>> weightedValues;
    engine::Handle<engine::ClipAnimation> _ani;
    engine::Handle<engine::BoxCollider2D> collider2D;
    int id = 0;
    bool checkDone = false;

    void StarRandomvalue();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Start() override;

private:
    engine::Routine StopSequence();
    bool stopped_ = false;
    // The cell the pointer entered last: the one paid and the one left showing.
    engine::Handle<ItemLuckyGameWin> entered_;
};

}  // namespace game
