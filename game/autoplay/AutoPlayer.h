#pragma once
// Plays a level as a person would, through taps only: a bed (or an examination robot) whose patient asks
// for a doctor is tapped to call one, a bed whose patient waits for a scan is tapped to send it to the
// free machine, the weather machine is tapped while bad weather runs, a dirty bed is tapped to have it
// cleaned, an open order is served by tapping the device that hands out each missing item and then the
// bed (or the check-up counter, the robot, or the medicine shop), the bin is tapped when the full tray
// holds nothing anybody needs, and a waiting patient is tapped onto a free bed (or the check-up counter,
// or a free robot). One decision at most every `pause` seconds of game time, and no nurse job while
// `maxQueued` wait, so her queue stays as short as a player would keep it. Used by the level tests, the
// benchmarks and the executable's --autoplay; needs no test framework. Main thread only, stepped once a
// frame.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/DevicesAnOrder.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesConverters.h"
#include "game/devices/DevicesCounterCheckup.h"
#include "game/devices/DevicesCounterTest.h"
#include "game/devices/DevicesECG.h"
#include "game/devices/DevicesHarmonic.h"
#include "game/devices/DevicesMedicalRecord.h"
#include "game/devices/DevicesMedicalRobot.h"
#include "game/devices/DevicesMedicineStore.h"
#include "game/devices/DevicesSterilizer.h"
#include "game/devices/DoctorMovement.h"
#include "game/devices/NurseJobHook.h"
#include "game/devices/SterilizationArea.h"
#include "game/devices/TubeCounter.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/patients/OrderIds.h"

namespace game {

class AutoPlayer {
public:
    // A press and its release on the object, both in this frame.
    static void TapNow(const engine::GameObject* object) {
        const engine::Vec2 at = TapPoint(object);
        // A press outside the interface leaves nothing selected; a button pressed before would
        // otherwise keep the devices from taking taps.
        engine::EventSystem::SetSelectedGameObject(nullptr);
        engine::ColliderPointer::Process(engine::PointerSample{at, true, true, false});
        engine::ColliderPointer::Process(engine::PointerSample{at, false, false, true});
    }

    // Where a person would touch the object: a point of its collider that nothing nearer covers (patients
    // in the queue and in the chairs overlap, a patient at a robot leaves only its edges), else its
    // position.
    static engine::Vec2 TapPoint(const engine::GameObject* object) {
        const engine::Vec3 at = object->transform().position();
        const auto* collider = object->GetComponent<engine::Collider2D>();
        if (!collider || !collider->enabled()) return {at.x, at.y};
        const engine::Rect box = collider->bounds();
        for (float fy : {0.5f, 0.8f, 0.2f})
            for (float fx : {0.5f, 0.2f, 0.8f, 0.05f, 0.95f}) {
                const engine::Vec2 p{box.x + box.width * fx, box.y + box.height * fy};
                if (engine::Physics2D::OverlapPoint(p) == collider) return p;
            }
        return {at.x, at.y};
    }

    // A press and release at the centre of a HUD button, delivered to whatever is on top there.
    static void TapUiNow(const engine::GameObject* object) {
        auto* rect = object ? engine::RectTransform::Of(const_cast<engine::GameObject*>(object)) : nullptr;
        if (!rect) return;
        engine::Vec2 corners[4];
        rect->GetScreenCorners(corners);
        const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::EventSystem::Dispatch({0, engine::PointerPhase::Down, centre});
        engine::EventSystem::Dispatch({0, engine::PointerPhase::Up, centre});
        engine::EventSystem::SetSelectedGameObject(nullptr);
    }

    std::function<void(const engine::GameObject*)> tap = TapNow;
    std::function<void(const engine::GameObject*)> tapUi = TapUiNow;
    float pause = 0.5f;
    // Jobs the nurse may have waiting before the player taps more.
    int maxQueued = 3;
    int taps = 0;

    // Call once a frame while the level may run; taps at most once per pause.
    void Step() {
        if (!game::GameSetting::isPlayGame || game::GameSetting::isPauseGame || game::GameSetting::isEndGame)
            return;
        clock_ += engine::Time::deltaTime();
        wait_ -= engine::Time::deltaTime();
        if (wait_ > 0) return;
        if (Decide()) wait_ = pause;
    }

private:
    static constexpr int kBin = 12, kCheckup = 13, kWeather = 14, kEcg = 11, kShop = 25;
    static constexpr int kTool = 4, kSterilizer = 8, kNeedle = 8;
    static constexpr int kDesk = 7, kLab = 10, kEvaluation = 31;
    static constexpr int kOrderMachine = 30;
    static constexpr int kRobot1 = 32, kRobot2 = 33;
    // What a robot's examination stopped for: check-up items, a doctor's visit.
    static constexpr int kRobotItems = 1, kRobotDoctor = 2;
    static constexpr int kOxygen = 27, kSeparator = 28, kPortion = 17, kFullTank = 22, kEmptyTank = 220;

    static bool IsRecord(int item) { return item >= 71 && item <= 75; }
    static bool IsRawTube(int item) { return item == 100 || item == 250; }
    static bool IsIntermediateTube(int item) { return item >= 251 && item <= 255; }
    static bool IsEmptyTank(int item) { return item == kEmptyTank; }

    // The devices whose one product the nurse picks on a visit.
    static int ProductOf(int deviceId) {
        switch (deviceId) {
            case 1:
            case 3:
            case 4:
            case 5:
            case 6:
            case 9:
                return deviceId;
            case 23:
                return 16;
            case 24:
                return 13;
            default:
                return 0;
        }
    }
    // The device a missing item is fetched from, 0 when the player cannot fetch it by one pick.
    static int PickSourceOf(int item) {
        // A finished needle is picked like a product; feeding the sterilizer is its own step.
        if (item == kNeedle) return kSterilizer;
        // Records come off the desk, results off the counter that worked their tubes.
        if (IsRecord(item)) return kDesk;
        if (item >= 101 && item <= 105) return kLab;
        if (item >= 351 && item <= 355) return kEvaluation;
        if (item == kPortion) return kSeparator;
        if (item == kFullTank) return kOxygen;
        const int source = game::OrderIds::ServingDevice(item);
        return ProductOf(source) == item ? source : 0;
    }

    // The sterilization area's machines that take taps.
    static std::vector<game::DevicesSterilizer*> AreaMachines() {
        std::vector<game::DevicesSterilizer*> out;
        game::SterilizationArea* area = game::SterilizationArea::Instance();
        if (!area || !game::HospitalTraits::HasSterilizationArea()) return out;
        for (auto* m : {area->_may1.Get(), area->_may2.Get()})
            if (m && m->isUnlock && m->gameObject()->activeInHierarchy()) out.push_back(m);
        return out;
    }
    // The examination robots of the robot hospital that are shown (the second comes with an upgrade).
    static std::vector<game::DevicesMedicalRobot*> Robots() {
        std::vector<game::DevicesMedicalRobot*> out;
        if (!game::HospitalTraits::HasMedicalRobots()) return out;
        for (int id : {kRobot1, kRobot2})
            if (auto* robot = game::DevicesController::Find<game::DevicesMedicalRobot>(id);
                robot && robot->isUnlock && robot->gameObject()->activeInHierarchy())
                out.push_back(robot);
        return out;
    }
    // Where a missing item is picked: in the sterilization area the machine holding it finished.
    static game::Devices* SourceOf(game::DevicesController& registry, int item) {
        if (game::HospitalTraits::HasSterilizationArea() &&
            game::OrderIds::PayingDevice(item) == kSterilizer) {
            for (game::DevicesSterilizer* m : AreaMachines())
                if (m->_isNurse && m->_Min > 0 && m->ID_ItemFinish == item) return m;
            return nullptr;
        }
        return registry.GetDevice(PickSourceOf(item));
    }
    // Jobs queued for the source: for an area machine the taps made on that machine.
    static int Pending(game::Devices* source) {
        auto* m = dynamic_cast<game::DevicesSterilizer*>(source);
        game::SterilizationArea* area = game::SterilizationArea::Instance();
        if (!m || !area) return source ? QueuedCount(source->Id_Devices) : 0;
        // A tap whose job was dropped stays in the area's list.
        const auto taps =
            static_cast<int>(std::count(area->IDMachines.begin(), area->IDMachines.end(), m->IDMachines));
        return std::min(taps, QueuedCount(source->Id_Devices));
    }

    // How many of `item` one visit to `source` can pick now: the stock of a product device, the record the
    // desk has ready to type, the finished tubes on an idle counter.
    static int Stock(game::Devices* source, int item) {
        if (auto* m = dynamic_cast<game::DevicesSterilizer*>(source))
            return m->_isNurse && m->ID_ItemFinish == item ? m->_Min : 0;
        if (auto* desk = dynamic_cast<game::DevicesMedicalRecord*>(source))
            return desk->_isWork && !desk->_isReady && !desk->Lst_IdOrder.empty() &&
                           game::DevicesMedicalRecord::kRecordBase + desk->Lst_IdOrder.front() == item
                       ? 1
                       : 0;
        if (auto* counter = dynamic_cast<game::TubeCounter*>(source))
            return counter->_isWork ? 0
                                    : static_cast<int>(std::count(counter->Lst_IDMedicine.begin(),
                                                                  counter->Lst_IDMedicine.end(), item));
        return source->_Min;
    }
    // What a queued visit will put on the tray.
    static std::vector<int> ComingFrom(game::DevicesController& registry, int id) {
        if (const int item = ProductOf(id)) return {item};
        if (id == kDesk)
            if (auto* desk = dynamic_cast<game::DevicesMedicalRecord*>(registry.GetDevice(kDesk));
                desk && !desk->Lst_IdOrder.empty())
                return {game::DevicesMedicalRecord::kRecordBase + desk->Lst_IdOrder.front()};
        return {};
    }

    static game::NurseJobHook* Nurse() { return game::NurseJobHook::Current(); }
    static const std::vector<int>* Queue() {
        game::NurseJobHook* nurse = Nurse();
        return nurse ? &nurse->_l_End() : nullptr;
    }
    static int QueuedJobs() {
        const std::vector<int>* queue = Queue();
        return queue ? static_cast<int>(queue->size()) : 0;
    }
    static bool Queued(int deviceId) {
        const std::vector<int>* queue = Queue();
        return queue && std::find(queue->begin(), queue->end(), deviceId) != queue->end();
    }
    static int QueuedCount(int deviceId) {
        const std::vector<int>* queue = Queue();
        return queue ? static_cast<int>(std::count(queue->begin(), queue->end(), deviceId)) : 0;
    }
    // The nurse's tray by slot (0 for empty), empty when the level has no nurse figure.
    static const std::vector<int>& Tray() {
        static const std::vector<int> kNone;
        game::GameController* driver = game::GameController::Instance();
        game::NurseMovementHooks* nurse = driver ? driver->_NurseMovement.Get() : nullptr;
        return nurse ? nurse->TrayItems() : kNone;
    }

    void Tap(const engine::GameObject* object) {
        if (!object) return;
        tap(object);
        ++taps;
    }
    void TapDevice(game::Devices* device) {
        if (device) Tap(device->gameObject());
    }

    bool Decide() {
        // The beds and open orders are read once per decision: nothing changes them before its tap,
        // after which the decision ends.
        const Forget forget(*this);
        game::DevicesController* registry = game::DevicesController::Instance();
        game::CusController* patients = game::CusController::Instance();
        if (!registry) return false;
        if (UseABooster(*registry)) return true;
        // Taps that give the nurse no job.
        if (patients && PlaceAPatient(*registry, *patients)) return true;
        if (CallADoctor(*registry)) return true;
        if (SendToAMachine(*registry)) return true;
        if (QueuedJobs() >= maxQueued) return false;
        if (ServeTheWeather(*registry)) return true;
        if (CollectAnEmptyTank(*registry)) return true;
        if (CleanABed(*registry)) return true;
        if (FetchEcgResult(*registry)) return true;
        if (FeedAConverter(*registry)) return true;
        if (FeedTheSterilizers(*registry)) return true;
        if (TakeASample(*registry)) return true;
        if (DeliverTubes(*registry)) return true;
        if (CollectIntermediateTubes(*registry)) return true;
        return ServeAnOrder(*registry);
    }

    // In a timed level that runs behind its goal, the boosters the player owns: the robot service
    // while orders stand open, the freeze as the clock runs low. Never one that is not owned, whose
    // press would open the shop.
    bool UseABooster(game::DevicesController& registry) {
        auto* driver = game::GameController::Instance();
        game::UIGameplay* hud = game::UIGameplay::Instance();
        if (!driver || !hud || game::GameSetting::Mode != 1 || game::GameSetting::Time <= 0) return false;
        if (game::GameController::ScoreOfGoalType() >= game::GameController::GoalInForce()) return false;
        const float left = driver->_TimePlay / game::GameSetting::Time;
        const auto usable = [](const engine::Handle<engine::Button>& button, game::BOOST_TYPE type) {
            const engine::Button* b = button.Get();
            return b && b->gameObject()->activeInHierarchy() && b->IsInteractable() &&
                   game::GameUtils::CheckEnoughBoost(type);
        };
        if (left < 0.6f && !game::GameSetting::isUsingRobotService && Demands(registry).size() >= 2 &&
            usable(hud->btnRobotService, game::BOOST_TYPE::RobotService)) {
            tapUi(hud->btnRobotService->gameObject());
            ++taps;
            return true;
        }
        if (left < 0.35f && !game::GameSetting::isUsingFreeze &&
            usable(hud->btnFreeze, game::BOOST_TYPE::Freeze)) {
            tapUi(hud->btnFreeze->gameObject());
            ++taps;
            return true;
        }
        return false;
    }

    // Read afresh at a decision's start and dropped at its end.
    struct Forget {
        AutoPlayer& player;
        explicit Forget(AutoPlayer& p) : player(p) { Drop(); }
        ~Forget() { Drop(); }
        void Drop() { player.bedsKnown_ = player.demandsKnown_ = false; }
    };
    // The registry's beds in order, each null when missing or locked.
    const std::vector<game::DevicesBed*>& Beds(game::DevicesController& registry) {
        if (!bedsKnown_) {
            beds_.clear();
            for (const auto& entry : registry._Devices_Bed) beds_.push_back(BedOf(entry));
            bedsKnown_ = true;
        }
        return beds_;
    }
    static game::DevicesBed* BedOf(const engine::Handle<engine::GameObject>& entry) {
        engine::GameObject* object = entry.Get();
        auto* bed = object ? object->GetComponent<game::DevicesBed>() : nullptr;
        return bed && bed->isUnlock ? bed : nullptr;
    }
    // The patient lying on the bed with its doctor at work, or null.
    static game::CusObject* TreatedOn(game::DevicesBed* bed) {
        game::CusObject* cus = bed && bed->isStart_Bed ? bed->_cus.Get() : nullptr;
        return cus && bed->_doctor && !cus->isOutBed ? cus : nullptr;
    }

    bool CallADoctor(game::DevicesController& registry) {
        for (game::DevicesBed* bed : Beds(registry)) {
            game::CusObject* cus = bed && bed->isStart_Bed ? bed->_cus.Get() : nullptr;
            game::CusOrder* bubble = cus ? cus->_CusOrder.Get() : nullptr;
            if (!bubble || !bubble->isOderDoctor || bubble->isClickOderDoctor) continue;
            if (bubble->GetMin() >= bubble->GetMax() || TriedRecently(bed->Id_Devices)) continue;
            Tried(bed->Id_Devices);
            TapDevice(bed);
            return true;
        }
        // A robot that stopped for a doctor calls one when tapped.
        for (game::DevicesMedicalRobot* robot : Robots()) {
            game::CusObject* cus = robot->_cus.Get();
            game::CusOrder* bubble = cus ? cus->_CusOrder.Get() : nullptr;
            if (!robot->_isCheckOrder || robot->idabc != kRobotDoctor || !bubble || !bubble->isOderDoctor ||
                bubble->isClickOderDoctor || TriedRecently(robot->Id_Devices))
                continue;
            Tried(robot->Id_Devices);
            TapDevice(robot);
            return true;
        }
        return false;
    }

    // A patient whose open order is a machine is sent there when it is free: by a tap on the bed for the
    // imaging room and the ECG, on the order bubble for the second imaging room and the order machine.
    bool SendToAMachine(game::DevicesController& registry) {
        for (game::DevicesBed* bed : Beds(registry)) {
            game::CusObject* cus = TreatedOn(bed);
            if (!cus || !cus->isCheckOrder || cus->Lst_IdOrder->empty()) continue;
            const int order = cus->Lst_IdOrder->front();
            if (!game::OrderIds::IsDeviceOrder(order)) continue;
            game::Devices* machine = registry.GetDevice(game::OrderIds::ServingDevice(order));
            if (!machine || !MachineFree(machine) || TriedRecently(bed->Id_Devices)) continue;
            Tried(bed->Id_Devices);
            if (order == game::OrderIds::kImaging || order == game::OrderIds::kEcg) {
                TapDevice(bed);
            } else {
                game::CusOrder* bubble = cus->_CusOrder.Get();
                engine::Button* button = bubble ? bubble->_btnOrder_Service.Get() : nullptr;
                if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable())
                    continue;
                tapUi(button->gameObject());
                ++taps;
            }
            sent_.emplace_back(machine->Id_Devices, clock_);
            return true;
        }
        return false;
    }
    // Machines keep the handle of their last patient, so it says nothing; a machine is taken while it
    // works, while the order machine waits for its tool, and while a patient sent there walks to it.
    bool MachineFree(game::Devices* machine) {
        if (machine->_isReady) return false;
        if (auto* order = dynamic_cast<game::DevicesAnOrder*>(machine); order && order->_isNurseTake)
            return false;
        std::erase_if(sent_, [&](const auto& s) { return clock_ - s.second >= kWalkToMachine; });
        return std::none_of(sent_.begin(), sent_.end(),
                            [&](const auto& s) { return s.first == machine->Id_Devices; });
    }
    static constexpr float kWalkToMachine = 8;
    std::vector<std::pair<int, float>> sent_;

    bool ServeTheWeather(game::DevicesController& registry) {
        auto* machine = dynamic_cast<game::DevicesHarmonic*>(registry.GetDevice(kWeather));
        if (!machine || !machine->isWeather || Queued(kWeather)) return false;
        TapDevice(machine);
        return true;
    }

    bool CleanABed(game::DevicesController& registry) {
        for (game::DevicesBed* bed : Beds(registry)) {
            if (!bed || bed->isBedSoS || !bed->isBedNotClean || bed->isStart_Bed || bed->iscleaning) continue;
            if (Queued(bed->Id_Devices)) continue;
            TapDevice(bed);
            return true;
        }
        return false;
    }

    // A used oxygen tank on a bed keeps the next patient off it until the nurse takes it away (for the
    // oxygen station to refill).
    bool CollectAnEmptyTank(game::DevicesController& registry) {
        if (!HasFreeSlot()) return false;
        for (game::DevicesBed* bed : Beds(registry)) {
            if (!bed || !bed->isCheckOxiFinish || Queued(bed->Id_Devices) || TriedRecently(bed->Id_Devices))
                continue;
            Tried(bed->Id_Devices);
            TapDevice(bed);
            return true;
        }
        return false;
    }

    // The scan result waiting at a bed: the machine first, then the bed.
    bool FetchEcgResult(game::DevicesController& registry) {
        auto* ecg = dynamic_cast<game::DevicesECG*>(registry.GetDevice(kEcg));
        if (!ecg || !ecg->_isFinish || Queued(kEcg) || !HasFreeSlot()) return false;
        for (game::DevicesBed* bed : Beds(registry)) {
            if (!bed || !bed->isFinish_ECG || Queued(bed->Id_Devices)) continue;
            TapDevice(ecg);
            TapDevice(bed);
            return true;
        }
        return false;
    }

    // A converter turns what the nurse feeds it into the item an order asks for: the single-feed needle
    // sterilizer a tool into a sterilized needle, the separator a medicine into three portions. It is fed
    // (the input fetched first when the tray has none) while open orders miss more of its product than
    // the tray and the machine hold.
    struct Converter {
        int device, product, input, inputSource;
    };
    static constexpr Converter kConverters[] = {{kSterilizer, kNeedle, kTool, kTool},
                                                {kSeparator, kPortion, 6, 6}};

    bool FeedAConverter(game::DevicesController& registry) {
        for (const Converter& c : kConverters) {
            game::Devices* machine = registry.GetDevice(c.device);
            if (c.device == kSterilizer)
                machine = game::DevicesController::Find<game::DevicesNeedlesPasteurize>(kSterilizer);
            if (!machine || !machine->isUnlock || machine->_isReady || machine->_Min > 0 || Queued(c.device))
                continue;
            const std::vector<int> tray = Tray();
            long wanted = -std::count(tray.begin(), tray.end(), c.product);
            for (const Demand& d : Demands(registry))
                wanted += std::count(d.items.begin(), d.items.end(), c.product);
            if (wanted <= 0) continue;
            if (std::find(tray.begin(), tray.end(), c.input) == tray.end()) {
                game::Devices* source = registry.GetDevice(c.inputSource);
                if (!source || source->_Min - QueuedCount(c.inputSource) < 1 || !HasFreeSlot()) continue;
                TapDevice(source);
            }
            TapDevice(machine);
            return true;
        }
        return false;
    }

    // An idle machine of the sterilization area gets the tool whose sterilized form open orders miss
    // more of than the tray and the machines hold (the tool fetched first when the tray has none).
    bool FeedTheSterilizers(game::DevicesController& registry) {
        const std::vector<game::DevicesSterilizer*> machines = AreaMachines();
        if (machines.empty()) return false;
        // Tool, its station and the sterilized item.
        static constexpr int kKinds[][3] = {{kTool, kTool, kNeedle}, {9, 9, 14}, {13, 24, 15}};
        const std::vector<int> tray = Tray();
        const std::vector<Demand>& demands = Demands(registry);
        for (game::DevicesSterilizer* machine : machines) {
            if (machine->_isReady || machine->_Min > 0 || Pending(machine) > 0) continue;
            for (const auto& [tool, station, product] : kKinds) {
                long wanted = -std::count(tray.begin(), tray.end(), product);
                for (const Demand& d : demands) wanted += std::count(d.items.begin(), d.items.end(), product);
                for (game::DevicesSterilizer* m : machines)
                    wanted -= (m->_isReady && game::DevicesSterilizer::ItemOut(m->ID_ItemIn) == product) ||
                              (m->_isNurse && m->ID_ItemFinish == product);
                if (wanted <= 0) continue;
                if (std::find(tray.begin(), tray.end(), tool) == tray.end()) {
                    game::Devices* source = registry.GetDevice(station);
                    if (!source || !source->isUnlock || source->_Min - QueuedCount(station) < 1 ||
                        !HasFreeSlot())
                        continue;
                    TapDevice(source);
                }
                TapDevice(machine);
                return true;
            }
        }
        return false;
    }

    // A bed whose open order is a test: a tap there has the nurse take the sample tube.
    bool TakeASample(game::DevicesController& registry) {
        if (!HasFreeSlot()) return false;
        for (game::DevicesBed* bed : Beds(registry)) {
            game::CusObject* cus = TreatedOn(bed);
            if (!cus || !cus->isCheckOrder || cus->Lst_IdOrder->empty()) continue;
            if (!game::OrderIds::IsTubeOrder(cus->Lst_IdOrder->front()) || Queued(bed->Id_Devices)) continue;
            TapDevice(bed);
            return true;
        }
        return false;
    }

    // Tubes on the tray go to the counter that works them once it is idle, an empty tank back to the
    // oxygen station for its refill.
    bool DeliverTubes(game::DevicesController& registry) {
        using Belongs = bool (*)(int);
        static constexpr std::pair<int, Belongs> kReturns[] = {
            {kLab, IsRawTube}, {kEvaluation, IsIntermediateTube}, {kOxygen, IsEmptyTank}};
        const std::vector<int>& tray = Tray();  // read only before the tap
        for (const auto& [id, belongs] : kReturns) {
            if (std::none_of(tray.begin(), tray.end(), belongs) || Queued(id)) continue;
            game::Devices* device = registry.GetDevice(id);
            if (!device || device->_isWork || (id == kOxygen && device->_isReady)) continue;
            TapDevice(device);
            return true;
        }
        return false;
    }

    // Intermediate tubes finished at the lab are fetched for the evaluation counter.
    bool CollectIntermediateTubes(game::DevicesController& registry) {
        auto* lab = dynamic_cast<game::TubeCounter*>(registry.GetDevice(kLab));
        if (!lab || lab->_isWork || Queued(kLab) || !HasFreeSlot()) return false;
        if (std::none_of(lab->Lst_IDMedicine.begin(), lab->Lst_IDMedicine.end(), IsIntermediateTube))
            return false;
        TapDevice(lab);
        return true;
    }

    static bool HasFreeSlot() {
        const std::vector<int>& tray = Tray();
        int picks = 0;
        if (const std::vector<int>* queue = Queue())
            for (int id : *queue) picks += ProductOf(id) != 0 || id == kEcg || id == kDesk;
        return static_cast<int>(std::count(tray.begin(), tray.end(), 0)) > picks;
    }

    // Where an open order waits for the nurse: its device and the items still open.
    struct Demand {
        game::Devices* at = nullptr;
        std::vector<int> items;
    };
    // Bed orders oldest first: a patient's patience stands still while its doctor attends, so a bed
    // served after the others would wait for ever while new patients keep the others busy.
    const std::vector<Demand>& Demands(game::DevicesController& registry) {
        if (!demandsKnown_) {
            demands_ = FreshDemands(registry);
            demandsKnown_ = true;
        }
        return demands_;
    }
    std::vector<Demand> FreshDemands(game::DevicesController& registry) {
        std::vector<std::pair<float, Demand>> beds;
        for (game::DevicesBed* bed : Beds(registry)) {
            game::CusObject* cus = TreatedOn(bed);
            if (!cus || !cus->isCheckOrder || cus->Lst_IdOrder->empty()) continue;
            if (game::OrderIds::IsDeviceOrder(cus->Lst_IdOrder->front())) continue;
            Demand d{bed, {}};
            for (int item : *cus->Lst_IdOrder)
                if (item > 0) d.items.push_back(item);
            beds.emplace_back(cus->startOrderTime, d);
        }
        std::stable_sort(beds.begin(), beds.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Demand> out;
        for (const auto& [since, d] : beds) out.push_back(d);
        if (auto* counter = dynamic_cast<game::DevicesCounterCheckup*>(registry.GetDevice(kCheckup));
            counter && counter->_isCheckOrder) {
            Demand d{counter, {}};
            for (int item : counter->Lst_IdOrder())
                if (item > 0) d.items.push_back(item);
            if (!d.items.empty()) out.push_back(d);
        }
        for (game::DevicesMedicalRobot* robot : Robots()) {
            if (!robot->_isCheckOrder || robot->idabc != kRobotItems) continue;
            Demand d{robot, {}};
            for (int item : robot->Lst_IdOrder())
                if (item > 0) d.items.push_back(item);
            if (!d.items.empty()) out.push_back(d);
        }
        if (auto* machine = dynamic_cast<game::DevicesAnOrder*>(registry.GetDevice(kOrderMachine));
            machine && machine->_isNurseTake)
            out.push_back({machine, {game::DevicesAnOrder::kWantedItem}});
        if (auto* shop = dynamic_cast<game::DevicesMedicineStore*>(registry.GetDevice(kShop));
            shop && shop->_isCusOrder) {
            Demand d{shop, {}};
            for (int item : shop->Lst_IdOrder)
                if (item > 0) d.items.push_back(item);
            if (!d.items.empty()) out.push_back(d);
        }
        return out;
    }

    // Items on the tray and on their way to it are shared out over the open orders in order; the first
    // order that still misses an item gets it fetched (stock and tray room allowing) and is served.
    bool ServeAnOrder(game::DevicesController& registry) {
        const std::vector<int> tray = Tray();
        if (tray.empty()) return false;
        std::vector<int> coming;
        for (int item : tray)
            if (item > 0) coming.push_back(item);
        if (const std::vector<int>* queue = Queue())
            for (int id : *queue)
                for (int item : ComingFrom(registry, id)) coming.push_back(item);
        int free = static_cast<int>(tray.size()) - static_cast<int>(coming.size());
        const bool picksQueued = static_cast<int>(coming.size()) > TrayCount(tray);
        const std::vector<Demand>& demands = Demands(registry);
        for (const Demand& d : demands) {
            std::vector<game::Devices*> picks;
            bool covered = false;
            for (int item : d.items) {
                auto has = std::find(coming.begin(), coming.end(), item);
                if (has != coming.end()) {
                    coming.erase(has);
                    covered = true;
                    continue;
                }
                if (free <= 0) continue;
                game::Devices* source = SourceOf(registry, item);
                if (!source || Stock(source, item) - Pending(source) -
                                       static_cast<int>(std::count(picks.begin(), picks.end(), source)) <
                                   1)
                    continue;
                picks.push_back(source);
                --free;
            }
            const bool queued = Queued(d.at->Id_Devices);
            if (picks.empty() && (queued || !covered)) continue;
            for (game::Devices* source : picks) TapDevice(source);
            TapDevice(d.at);
            return true;
        }
        // A full tray with nothing on it that an order needs goes into the bin.
        if (free > 0 || picksQueued) return false;
        for (int item : tray)
            for (const Demand& d : demands)
                if (std::find(d.items.begin(), d.items.end(), item) != d.items.end()) return false;
        game::Devices* bin = registry.GetDevice(kBin);
        if (!bin || Queued(kBin) || TriedRecently(kBin)) return false;
        if (!std::any_of(tray.begin(), tray.end(), game::OrderIds::IsBinItem)) return false;
        // The tray empties a moment after she reaches the bin; one tap is enough.
        Tried(kBin);
        TapDevice(bin);
        return true;
    }

    static int TrayCount(const std::vector<int>& tray) {
        return static_cast<int>(std::count_if(tray.begin(), tray.end(), [](int i) { return i > 0; }));
    }

    bool PlaceAPatient(game::DevicesController& registry, game::CusController& patients) {
        for (const auto& handle : patients._ListCus) {
            game::CusObject* cus = handle.Get();
            if (!cus || !cus->isInBar || cus->isLeave || cus->isSoS || cus->id_Bed > 0) continue;
            // At the counter only a patient the check-up found sick waits for a tap (onto a bed).
            if (cus->isCusCheckup && cus->isNotSick) continue;
            if (cus->isNotSick && game::HospitalTraits::HasMedicalRobots()) {
                const std::vector<game::DevicesMedicalRobot*> robots = Robots();
                if (cus->isCheckup ||
                    std::all_of(robots.begin(), robots.end(), [](const auto* r) { return r->_isReady; }))
                    continue;
            } else if (cus->isNotSick) {
                const game::Devices* counter = registry.GetDevice(kCheckup);
                if (!counter || counter->_isReady || cus->isCheckup) continue;
            } else if (!registry.HaveBed()) {
                continue;
            }
            Tap(cus->gameObject());
            return true;
        }
        return false;
    }

    // A tap is not repeated on the same device for a while: a doctor call or a scan that changed nothing
    // (the doctor or the machine is busy) lets other taps have their turn.
    static constexpr float kRetry = 3;
    bool TriedRecently(int deviceId) const {
        for (const auto& [id, at] : tried_)
            if (id == deviceId && clock_ - at < kRetry) return true;
        return false;
    }
    void Tried(int deviceId) {
        std::erase_if(tried_,
                      [&](const auto& t) { return t.first == deviceId || clock_ - t.second >= kRetry; });
        tried_.emplace_back(deviceId, clock_);
    }

    float wait_ = 0;
    float clock_ = 0;
    // Read once per decision (see Decide).
    std::vector<game::DevicesBed*> beds_;
    bool bedsKnown_ = false;
    std::vector<Demand> demands_;
    bool demandsKnown_ = false;
    std::vector<std::pair<int, float>> tried_;
};

}  // namespace game
