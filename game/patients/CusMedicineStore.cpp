/*
 * Walks a shop customer along its path and, at the counter, turns it into an order. The shop's
 * points and flags feed Walk, which Update runs each frame while the level runs and which passes
 * the points to Leg one after another. On arrival at the counter, RandomOrder starts a routine
 * that opens the door, waits, fills the shop's shared order list and hands over to the shop.
 * Customers that stop elsewhere in the queue just stand there. While the level is halted, both the
 * walk and the animation stand still.
 */
#include "game/patients/CusMedicineStore.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "game/core/GameSetting.h"
#include "game/devices/DevicesMedicineStore.h"
#include "game/devices/DevicesStationArt.h"
#include "game/level/LevelState.h"

namespace game {
namespace {

// Squared distances are compared with kArrivedSq, which spares the square root; 1e-10 squared
// means within 0.00001 units.
float DistanceSq(const engine::Vec3& a, const engine::Vec3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

void CusMedicineStore::Awake() {
    if (!_animation) _animation = gameObject()->GetComponent<engine::SkeletonAnimation>();
}

void CusMedicineStore::SetPointStore(engine::Vec3 h1, engine::Vec3 h2, engine::Vec3 h3, engine::Vec3 h4,
                                     engine::Vec3 end) {
    pH1 = h1;
    pH2 = h2;
    pH3 = h3;
    pH4 = h4;
    pEnd = end;
}

// True marks a leg as already walked and turned for, so a customer can start partway: true, true,
// true, true, false sends it straight to pEnd.
void CusMedicineStore::SetNextPoint(bool is1, bool is2, bool is3, bool is4, bool is5) {
    b1_on = br1_on = is1;
    b2_on = br2_on = is2;
    b3_on = br3_on = is3;
    b4_on = br4_on = is4;
    b5_on = br5_on = is5;
}

// The pause is applied again on each halted frame, while the resume runs once, on the first frame
// after it.
void CusMedicineStore::Update() {
    if (!LevelState::Runs()) {
        AniPause();
        return;
    }
    Walk();
    if (isPause) AniMoveTo();
}

// Moves one frame's step towards the point. `done` is set by the call that finds the customer
// already there, not by the one that lands it: with a distance of 0.25 and a step of 0.1, two
// calls move 0.1 each, the third snaps onto the point and the fourth reports arrival.
bool CusMedicineStore::Leg(const engine::Vec3& point, bool& done, bool& faced) {
    const engine::Vec3 at = transform().position();
    if (DistanceSq(at, point) < kArrivedSq) {
        done = true;
        return true;
    }
    // The turn happens once per leg, so the walk animation is not restarted on each frame.
    if (!faced) {
        faced = true;
        SetRotation(point);
    }
    const float step = GameSetting::SpeedDoctorNPC * engine::Time::deltaTime();
    const float dist = std::sqrt(DistanceSq(at, point));
    // Snapping to the point when the step would reach it prevents overshooting, which would make
    // the customer swing back and forth around it.
    if (dist <= step) {
        transform().SetPosition(point);
    } else {
        const float k = step / dist;
        transform().SetPosition(
            {at.x + (point.x - at.x) * k, at.y + (point.y - at.y) * k, at.z + (point.z - at.z) * k});
    }
    return false;
}

// Each leg waits for the flags of the legs before it. When a leg reports arrival the next one
// starts in the same frame, so there is no idle frame at the corners.
void CusMedicineStore::Walk() {
    if (!b1_on && !Leg(pH1, b1_on, br1_on)) return;
    if (!b2_on) Leg(pH2, b2_on, br2_on);
    if (!(b1_on && b2_on)) return;
    if (!b3_on) Leg(pH3, b3_on, br3_on);
    if (!b3_on) return;
    if (!b4_on) Leg(pH4, b4_on, br4_on);
    if (!b4_on || b5_on) return;
    // Leg is called here only while pEnd is still out of reach, so it does not set b5_on itself.
    // The flag is set below instead, and the arrival steps run once.
    if (DistanceSq(transform().position(), pEnd) >= kArrivedSq) {
        Leg(pEnd, b5_on, br5_on);
        return;
    }
    b5_on = true;
    SetAnim(0, "Order2", true, 2);
    DevicesMedicineStore* shop = DevicesMedicineStore::Instance();
    // Slot 4 of the shop is the counter; only a customer standing on it rolls an order.
    if (shop && shop->_NextPoint.size() > 4)
        if (engine::GameObject* counter = shop->_NextPoint[4].Get())
            if (DistanceSq(transform().position(), counter->transform().position()) < kArrivedSq)
                RandomOrder(id);
}

// Picks the walk animation from the quadrant of the target: up and left is WalkOut, down and left
// WalkLeft, up and right WalkUp, down and right WalkRight. From (0, 0) to (1, 2) gives WalkUp. On
// a purely horizontal or vertical leg the previous name is kept.
void CusMedicineStore::SetRotation(const engine::Vec3& point) {
    const engine::Vec3 at = transform().position();
    if (at.y != point.y) {
        if (at.x > point.x) setnameAin = at.y < point.y ? "WalkOut" : "WalkLeft";
        if (at.x < point.x) setnameAin = at.y < point.y ? "WalkUp" : "WalkRight";
    }
    if (!setnameAin.empty()) SetAnim(0, setnameAin, true, 2);
}

void CusMedicineStore::RandomOrder(int customerId) { StartRoutine(OrderRoutine(customerId)); }

engine::Routine CusMedicineStore::OrderRoutine(int customerId) {
    if (DevicesMedicineStore* shop = DevicesMedicineStore::Instance()) shop->OpenDoor();
    co_await engine::WaitForSeconds(0.5f);
    // Looked up again because the shop may have gone during the half-second wait.
    DevicesMedicineStore* shop = DevicesMedicineStore::Instance();
    if (!shop) co_return;
    // An empty roll would leave the counter blocked: roll again, and give up after a few tries.
    for (int roll = 0; roll < kOrderRolls && shop->Lst_IdOrder.empty(); ++roll) RollOrder(shop->Lst_IdOrder);
    if (shop->Lst_IdOrder.empty()) {
        shop->CusLeaveWithoutOrder();
        co_return;
    }
    shop->OrderStore(customerId);
}

// Entries such as 203 are codes: 203 % 100 is group 3 and 203 / 100 is a count of 2, so two ids
// are drawn from Group3. Anything that does not decode to a count of 2 or 3 and a group of 1 to 3
// is an order id itself.
void CusMedicineStore::RollOrder(std::vector<int>& order) {
    const auto& ids = GameSetting::List_ID_OrderMedicineStore;
    if (ids.empty()) return;
    const int pick = ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    const int group = pick % 100, count = pick / 100;
    if ((count == 2 || count == 3) && group >= 1 && group <= 3) {
        const std::vector<int>* lists[] = {&GameSetting::Group1, &GameSetting::Group2, &GameSetting::Group3};
        RandomGroup(*lists[group - 1], count, order);
    } else {
        order.push_back(pick);
    }
}

// Draws Count times with repeats allowed. In a group of several ids, a drawn id is added once for
// each time it occurs in List_ID_Order, so an id not listed there adds nothing and the result can
// be short or empty. The id of a one-entry group is added without that check.
void CusMedicineStore::RandomGroup(const std::vector<int>& ListGroup, int Count,
                                   std::vector<int>& ListOrderGroup) {
    for (int i = 0; i < Count; ++i) {
        if (ListGroup.empty()) continue;
        const int a =
            ListGroup[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ListGroup.size())))];
        IDGrOrder = a;
        if (ListGroup.size() == 1) {
            ListOrderGroup.push_back(a);
            continue;
        }
        for (int level : GameSetting::List_ID_Order)
            if (level == a) ListOrderGroup.push_back(a);
    }
}

void CusMedicineStore::AniFinish() { SetAnim(0, "Happy2", false, 1); }

// The whole animation state is slowed to 0 rather than stopped, so AniMoveTo lets it go on from
// the same frame.
void CusMedicineStore::AniPause() {
    if (engine::SkeletonAnimation* a = _animation.Get())
        if (a->state()) a->state()->SetTimeScale(0);
    isPause = true;
}

void CusMedicineStore::AniMoveTo() {
    if (engine::SkeletonAnimation* a = _animation.Get())
        if (a->state()) a->state()->SetTimeScale(1);
    isPause = false;
}

void CusMedicineStore::SetAnim(int indexTrack, const std::string& nameAni, bool loop, float timescale) {
    currentAnim = nameAni;
    StationArt::SetAnim(_animation.Get(), indexTrack, nameAni, loop, timescale);
}

namespace {

// The initializer runs while the program's static objects are set up, so the type is registered
// before main code looks it up; the bool exists only to trigger it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<CusMedicineStore>("CusMedicineStore")
        .Field("id", &CusMedicineStore::id)
        .Field("_animation", &CusMedicineStore::_animation);
    return true;
}();

}  // namespace
}  // namespace game
