#pragma once
// The level bench with the level's nurse standing at the devices: she is put at a device's stop point
// and acts there as on arrival; rings, notices and the device suggestion are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/GameController.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NurseSuggest.h"
#include "game/popups/effects/EffectController.h"
#include "tests/support/LevelBench.h"

namespace testsupport {

class NurseLevelBench : public testsupport::LevelBench {
protected:
    // The level's nurse, made on the built hospital.
    void AddNurse() {
        auto* controller = hospital->AddComponent<game::NurseController>();
        nurse = controller->nurseMovement.Get();
        if (auto* driver = game::GameController::Instance()) driver->_NurseController.Set(controller);
        Frame();
    }
    // She stands at the device's point and acts there, as on arrival.
    void ArriveAt(int id) {
        nurse->transform().SetPosition(registry().GetPointDevices(id)->transform().position());
        nurse->pointEnd = nurse->transform().position();
        nurse->isNurseReady = false;
        nurse->LoadNurseTake();
    }
    // The ring effect, and a ring point on each device given.
    void RingPoints(const std::vector<int>& ids) {
        auto* effects = engine::GameObject::Create("Effects")->AddComponent<game::EffectController>();
        engine::GameObject* ring = engine::GameObject::Create("Ring");
        ring->SetActive(false);
        effects->EffectInit.assign(4, {});
        effects->EffectInit[3] = ring;
        for (int id : ids)
            device(id)->_PointShowRing = engine::GameObject::Create("RingPoint", device(id)->gameObject());
    }
    // Those of the devices given whose ring shows now.
    std::vector<int> Ringing(const std::vector<int>& ids) const {
        std::vector<int> lit;
        for (int id : ids)
            if (device(id)->_PointShowRing->childCount() > 0) lit.push_back(id);
        return lit;
    }
    // Lets the next failure show its notice and suggestion afresh.
    void ClearHints() {
        if (auto* driver = game::GameController::Instance()) driver->isCheck = false;
        game::GameSetting::NotificationGamePlay = 0;
        nurse->_NurseSuggest->isCheckShowSuggest = false;
    }
    bool Suggesting() const { return nurse->_NurseSuggest->isCheckShowSuggest; }
    std::vector<int>& tray() { return nurse->_lstIDMedicine_Tray; }
    const std::string& pose() const { return nurse->_setnameAin; }

    game::NurseMovement* nurse = nullptr;
};

}  // namespace testsupport
