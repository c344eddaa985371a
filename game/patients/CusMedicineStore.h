#pragma once
// A walk-in customer of the medicine shop (hospitals 3 and 5), on the same object as a patient script:
// it walks its five-point path to its queue place, and at the counter opens the door, rolls its order
// into the shop's list and hands over to the shop. Owned by the shop's customer list; game time, main
// thread only.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class CusMedicineStore final : public engine::ComponentOf<CusMedicineStore> {
public:
    const char* TypeName() const override { return "CusMedicineStore"; }

    static constexpr float kArrivedSq = 1e-10f;
    // An empty roll is rolled again this many times before the customer gives up and leaves.
    static constexpr int kOrderRolls = 8;

    int id = 0;
    engine::Handle<engine::SkeletonAnimation> _animation;
    engine::Vec3 pH1{}, pH2{}, pH3{}, pH4{}, pEnd{};
    bool b1_on = false, b2_on = false, b3_on = false, b4_on = false, b5_on = false;
    bool br1_on = false, br2_on = false, br3_on = false, br4_on = false, br5_on = false;
    int IDGrOrder = 0;
    std::string setnameAin;
    bool isPause = false;
    // The animation played last (also without a skeleton).
    std::string currentAnim;

    void SetPointStore(engine::Vec3 h1, engine::Vec3 h2, engine::Vec3 h3, engine::Vec3 h4, engine::Vec3 end);
    void SetNextPoint(bool is1, bool is2, bool is3, bool is4, bool is5);
    void RandomOrder(int customerId);
    void RandomGroup(const std::vector<int>& ListGroup, int Count, std::vector<int>& ListOrderGroup);
    // One roll of the shop's order list into `order`.
    void RollOrder(std::vector<int>& order);
    void AniFinish();
    void AniPause();
    void AniMoveTo();
    void SetAnim(int indexTrack, const std::string& nameAni, bool loop, float timescale);

protected:
    void Awake() override;
    void Update() override;

private:
    // One leg step; true once the point is reached.
    bool Leg(const engine::Vec3& point, bool& done, bool& faced);
    void SetRotation(const engine::Vec3& point);
    void Walk();
    engine::Routine OrderRoutine(int customerId);
};

}  // namespace game
