#pragma once
// Plays a level as a person would, through taps only: a dirty bed is tapped to have it cleaned, the
// orders still open at the check-up counter are fetched by tapping their device and then the counter,
// and a waiting patient is tapped onto a free bed (or the check-up counter). One decision at most
// every `pause` seconds of game time, so the nurse's queue stays as short as a player would keep it.
// Used by the level tests, the benchmarks and the executable's --autoplay; needs no test framework.
// Main thread only, stepped once a frame.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderPointer.h"
#include "game/core/GameSetting.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/NurseJobHook.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/OrderIds.h"

namespace testsupport {

class AutoPlayer {
public:
    // A press and its release on the object's position, both in this frame.
    static void TapNow(const engine::GameObject* object) {
        const engine::Vec3 at = object->transform().position();
        engine::ColliderPointer::Process(engine::PointerSample{{at.x, at.y}, true, true, false});
        engine::ColliderPointer::Process(engine::PointerSample{{at.x, at.y}, false, false, true});
    }

    std::function<void(const engine::GameObject*)> tap = TapNow;
    float pause = 0.5f;
    // Jobs the nurse may have waiting before the player taps more.
    int maxQueued = 3;
    int taps = 0;

    // Call once a frame while the level may run; taps at most once per pause.
    void Step() {
        if (!game::GameSetting::isPlayGame || game::GameSetting::isPauseGame || game::GameSetting::isEndGame) return;
        wait_ -= engine::Time::deltaTime();
        if (wait_ > 0) return;
        if (Decide()) {
            ++taps;
            wait_ = pause;
        }
    }

private:
    static int QueuedJobs() {
        game::NurseJobHook* nurse = game::NurseJobHook::Current();
        return nurse ? static_cast<int>(nurse->_l_End().size()) : 0;
    }

    void Tap(const engine::GameObject* object) {
        if (object) tap(object);
    }

    bool Decide() {
        game::DevicesController* registry = game::DevicesController::Instance();
        game::CusController* patients = game::CusController::Instance();
        if (!registry) return false;
        if (QueuedJobs() < maxQueued && CleanABed(*registry)) return true;
        if (QueuedJobs() < maxQueued && patients && FetchCheckupOrder(*registry, *patients)) return true;
        return patients && PlaceAPatient(*registry, *patients);
    }

    bool CleanABed(game::DevicesController& registry) {
        for (const auto& entry : registry._Devices_Bed) {
            engine::GameObject* object = entry.Get();
            auto* bed = object ? object->GetComponent<game::DevicesBed>() : nullptr;
            if (!bed || !bed->isUnlock || !bed->isBedNotClean || bed->isStart_Bed) continue;
            if (Queued(bed->Id_Devices)) continue;
            Tap(object);
            return true;
        }
        return false;
    }

    bool FetchCheckupOrder(game::DevicesController& registry, game::CusController& patients) {
        game::Devices* counter = registry.GetDevice(13);
        if (!counter) return false;
        for (const auto& handle : patients._ListCus) {
            game::CusObject* cus = handle.Get();
            if (!cus || !cus->isCusCheckup || cus->Lst_OrderCheck.empty()) continue;
            const int order = cus->Lst_OrderCheck.front();
            game::Devices* source = registry.GetDevice(game::OrderIds::ServingDevice(order));
            if (!source || Queued(source->Id_Devices)) return false;
            Tap(source->gameObject());
            Tap(counter->gameObject());
            return true;
        }
        return false;
    }

    bool PlaceAPatient(game::DevicesController& registry, game::CusController& patients) {
        for (const auto& handle : patients._ListCus) {
            game::CusObject* cus = handle.Get();
            if (!cus || !cus->isInBar || cus->isLeave || cus->isSoS || cus->isCusCheckup || cus->id_Bed > 0) continue;
            if (!cus->isNotSick && !registry.HaveBed()) continue;
            Tap(cus->gameObject());
            return true;
        }
        return false;
    }

    static bool Queued(int deviceId) {
        game::NurseJobHook* nurse = game::NurseJobHook::Current();
        if (!nurse) return false;
        const auto& queue = nurse->_l_End();
        return std::find(queue.begin(), queue.end(), deviceId) != queue.end();
    }

    float wait_ = 0;
};

}  // namespace testsupport
