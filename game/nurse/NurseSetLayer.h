#pragma once
// The hospital's nurse sorting-order table: the order her figure takes on each walking leg, so she is
// drawn in front of or behind the furniture. NurseSetLayer1..7 carry the seven hospitals' tables, read
// from their layout data. A scene component; no clock.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/nurse/NurseLayout.h"

namespace game {

class NurseMovement;

class NurseSetLayer : public engine::Component {
public:
    const char* TypeName() const override { return "NurseSetLayer"; }

    engine::Handle<NurseMovement> nurseMovement;

    virtual void SetLayerInPoint(int index) {}
    virtual void SetLayerMove(engine::Vec3 position, engine::Vec3 nextPosition);
    virtual void SetLayerMoveBed(engine::Vec3 position, engine::Vec3 nextPosition) {}
    virtual void SetLayerMoving(int startNode, int endNode) {}
    // Where she is placed at the level's start: the highest order of the legs at the node she stands
    // on, so the furniture beside her start does not hide her (kept when she stands on no listed node).
    virtual void SetLayerAtStart(engine::Vec3 position) {}

    void SetLayer(int order);
    void SetLayerSE(engine::Vec3 position, int s, int e, engine::Vec3 nextPosition, int order);
    void CheckSetLayer(int order) { SetLayer(order); }

protected:
    void OnEnable() override;
};

class NurseSetLayerTable : public NurseSetLayer {
public:
    explicit NurseSetLayerTable(int hospital) : hospital_(hospital) {}
    void SetLayerMoving(int startNode, int endNode) override;
    void SetLayerAtStart(engine::Vec3 position) override;
    void SetTable(std::vector<NurseLayerEntry> entries) { entries_ = std::move(entries); }
    int hospital() const { return hospital_; }

private:
    const std::vector<NurseLayerEntry>& Entries();
    int hospital_;
    std::optional<std::vector<NurseLayerEntry>> entries_;
};

#define GAME_NURSE_SET_LAYER(N)                                              \
    class NurseSetLayer##N final : public NurseSetLayerTable {               \
    public:                                                                  \
        NurseSetLayer##N() : NurseSetLayerTable(N) {}                        \
        const char* TypeName() const override { return "NurseSetLayer" #N; } \
        std::unique_ptr<engine::Component> Clone() const override {          \
            return std::make_unique<NurseSetLayer##N>(*this);                \
        }                                                                    \
    };
GAME_NURSE_SET_LAYER(1)
GAME_NURSE_SET_LAYER(2)
GAME_NURSE_SET_LAYER(3)
GAME_NURSE_SET_LAYER(4)
GAME_NURSE_SET_LAYER(5)
GAME_NURSE_SET_LAYER(6)
GAME_NURSE_SET_LAYER(7)
#undef GAME_NURSE_SET_LAYER

}  // namespace game
