#pragma once
// The hospital's nurse route table: for the device the nurse last reached and the device of her next
// job, up to five waypoints and the target position, written into her movement record at each trip
// start. NursePointHos1..7 carry the seven hospitals' tables, read from their layout data. A scene
// component; no clock.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/nurse/NurseLayout.h"

namespace game {

class NurseMovement;

class NursePointHos : public engine::Component {
public:
    const char* TypeName() const override { return "NursePointHos"; }

    engine::Handle<NurseMovement> nurseMovement;
    std::vector<engine::Handle<engine::GameObject>> _List_Point;
    engine::Handle<engine::GameObject> pointEnd;

    void SetPointHos();
    virtual void IntStart() {}
    void SetNextPoint(engine::GameObject* p1, engine::GameObject* p2, engine::GameObject* p3,
                      engine::GameObject* p4, engine::GameObject* p5);

protected:
    void OnEnable() override;
};

// The table of one hospital, from its layout data (loaded on first use, or given by the scene).
class NursePointHosTable : public NursePointHos {
public:
    explicit NursePointHosTable(int hospital) : hospital_(hospital) {}
    void IntStart() override;
    void SetTable(std::vector<NurseRouteMethod> routes) { routes_ = std::move(routes); }
    int hospital() const { return hospital_; }

private:
    void RouteMethod(const NurseRouteMethod& method);
    const std::vector<NurseRouteMethod>& Routes();
    int hospital_;
    std::optional<std::vector<NurseRouteMethod>> routes_;
};

#define GAME_NURSE_POINT_HOS(N)                                              \
    class NursePointHos##N final : public NursePointHosTable {               \
    public:                                                                  \
        NursePointHos##N() : NursePointHosTable(N) {}                        \
        const char* TypeName() const override { return "NursePointHos" #N; } \
        std::unique_ptr<engine::Component> Clone() const override {          \
            return std::make_unique<NursePointHos##N>(*this);                \
        }                                                                    \
    };
GAME_NURSE_POINT_HOS(1)
GAME_NURSE_POINT_HOS(2)
GAME_NURSE_POINT_HOS(3)
GAME_NURSE_POINT_HOS(4)
GAME_NURSE_POINT_HOS(5)
GAME_NURSE_POINT_HOS(6)
GAME_NURSE_POINT_HOS(7)
#undef GAME_NURSE_POINT_HOS

}  // namespace game
