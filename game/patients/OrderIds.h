#pragma once
// The one numbering of what patients order and what the nurse carries: single items, device orders,
// tests, records and results built from a sickness id, the order groups, the device paid for a served
// id, the id sets the hospital tests directly, which sprite list draws an id, and which level order
// lists each device kind feeds. Pure functions over ints; no state.
#include <vector>

namespace game::OrderIds {

// Device orders: the patient is sent to a machine.
inline constexpr int kImaging = 2;
inline constexpr int kImaging2 = 18;
inline constexpr int kEcg = 11;
inline constexpr int kOrderMachine = 23;
// Tests and records that a patient orders and that turn into a result of its sickness.
inline constexpr int kLabTest = 10;
inline constexpr int kEvaluationTest = 25;
inline constexpr int kMedicalRecord = 7;
// Tray-only tubes and the empty oxygen tank.
inline constexpr int kLabTube = 100;
inline constexpr int kEvaluationTube = 250;
inline constexpr int kOxygenFull = 22;
inline constexpr int kOxygenEmpty = 220;
// Order groups of the level's order list.
inline constexpr int kGroupWater = 203;

// Ids built as a base plus the sickness id 1..5.
inline int LabResult(int sick) { return 100 + sick; }
inline int EvaluationSample(int sick) { return 250 + sick; }
inline int EvaluationResult(int sick) { return 350 + sick; }
inline int MedicalRecord(int sick) { return 70 + sick; }
inline int EcgResult(int sick) { return 110 + sick; }

// 201..203 and 301..303: the group (1..3) they draw from, 0 for any other id.
int GroupOf(int id);
// How many draws a group id stands for (2 or 3), 0 for any other id.
int DrawsOf(int id);

bool IsDeviceOrder(int id);
// 10 and 25: never matched against the tray on a bed.
bool IsTubeOrder(int id);
// 1, 3, 6, 16: a serve scores racing event 1.
bool IsShelfMedicine(int id);
// 1..19: what the bin takes from the tray.
bool IsBinItem(int id);
// Above 20 except 22 and 220: what the robot-service boost takes from the tray.
bool IsRobotServiceTrayItem(int id);

// The device id paid when `id` is served, 0 when none is.
int PayingDevice(int id);
// The device that hands out or performs an order a patient can ask for (a single item, a device order,
// a test or a record), 0 for any other id.
int ServingDevice(int id);

// Which sprite list draws an id, and at which index.
enum class SpriteList { None, Service, MedicalRecord, Tube, TubeFinish, TubeEvaluateTest, ECG };
struct SpriteRef {
    SpriteList list = SpriteList::None;
    int index = 0;
    bool operator==(const SpriteRef&) const = default;
};
// `sick` picks the entry of the tubes 100 and 250, whose ids carry no sickness.
SpriteRef SpriteOf(int id, int sick);

// The device kinds that feed the level's order lists when they start.
enum class GroupKind { Medicine, Tools, Water, Separa, NeedlesPasteurize };
// Appends `orderId` to the lists that kind feeds (and 203 to the shop list for water).
void AddOrderGroups(GroupKind kind, int orderId);
// The order id of a 0-based row of the hospital's unlock table, 0 without such a row.
int UnlockRowOrder(int row);
// The level of that row, 0 without such a row.
int UnlockRowLevel(int row);

}  // namespace game::OrderIds

// The registry index of the stations that code reaches by id (the level tables use the same numbers).
namespace game::DeviceIds {

inline constexpr int kImaging = 2;
inline constexpr int kMedicalRecord = 7;
inline constexpr int kLabCounter = 10;
inline constexpr int kEcg = 11;
inline constexpr int kBin = 12;
inline constexpr int kCheckupCounter = 13;
inline constexpr int kWeather = 14;
inline constexpr int kMedicineStore = 25;
inline constexpr int kOrderMachine = 30;
inline constexpr int kEvaluationCounter = 31;

}  // namespace game::DeviceIds
