#pragma once
// The panel of the four pre-level boosters (Rocket, DoctorSkill, DoubleRevenue, SuperMachine) in the
// level and pause popups: each slot is locked, unlocked (off or chosen) or running unlimited until a
// stored end on the game clock. Choices are carried into the level by the GameSetting flags and spent
// only at Play (CheckMinusBoost). A component of the popup; Instance() while enabled; main thread only.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"

namespace game {

class ManageBoostLevel final : public engine::ComponentOf<ManageBoostLevel> {
public:
    const char* TypeName() const override { return "ManageBoostLevel"; }
    static ManageBoostLevel* Instance() { return instance_.Get(); }

    static constexpr bool& isInfinityBoost1 = GameSetting::run_.isInfinityBoost1;  // Rocket
    static constexpr bool& isInfinityBoost2 = GameSetting::run_.isInfinityBoost2;  // DoctorSkill
    static constexpr bool& isInfinityBoost3 = GameSetting::run_.isInfinityBoost3;  // DoubleRevenue
    static constexpr bool& isInfinityBoost4 = GameSetting::run_.isInfinityBoost4;  // SuperMachine

    using Objects = std::vector<engine::Handle<engine::GameObject>>;
    Objects lstobjBoostUnlock, lstobjBoostLock, lstcheck, lstPlusBoost, lstQuantity, lstInfinity;
    std::vector<engine::Handle<engine::Text>> lstTxtBoost, lstTxtTimeBoost;
    std::string bgBoostActive, bgBoostDeactive;
    std::vector<engine::Handle<engine::Image>> lstBgBoost;  // the four buttons' backgrounds
    engine::Handle<engine::Button> btnBoostRocket, btnBoostDoctorSkill, btnBoostDoubleRevenue,
        btnBoostSuperMachine;
    engine::Handle<engine::GameObject> BubbleBoost;
    engine::Handle<engine::Text> txtcontentBoost;
    int index = 0;
    bool isUsingRocket = false, isUsingDoctorSkill = false, isUsingDoubleRevenue = false,
         isUsingSuperMachine = false;
    // The look each slot's skeleton was last given ("animation" / "idle").
    std::array<std::string, 4> animState{"idle", "idle", "idle", "idle"};

    void LoadInfoBoot();
    void CheckMinusBoost();
    void UsingBoostRocket() { UseSlot(0); }
    void UsingBoostDoctorSkill() { UseSlot(1); }
    void UsingBoostDoubleRevenue() { UseSlot(2); }
    void UsingBoostSuperMachine() { UseSlot(3); }
    void ShowInforRocket() { ShowInfor(0); }
    void ShowInforDoctorSkill() { ShowInfor(1); }
    void ShowInforDoubleRevenue() { ShowInfor(2); }
    void ShowInforSuperMachine() { ShowInfor(3); }
    void ResetUsingRocketInfi() { ResetSlot(0); }
    void ResetUsingDoctorSkillInfi() { ResetSlot(1); }
    void ResetUsingBoostDoubleRevenueInfi() { ResetSlot(2); }
    void ResetUsingBoostSuperMachineInfi() { ResetSlot(3); }
    static int CountTime(const std::string& time);
    static bool IsUnlock(int Level_unlock);
    static void SetActiveSafe(const Objects& arr, int i, bool isActive);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LoadSlot(int slot);
    void UseSlot(int slot);
    void ShowInfor(int slot);
    void ResetSlot(int slot);
    void SetChosenLook(int slot, bool chosen);
    void Bind(int slot, bool use);
    engine::Button* ButtonOf(int slot) const;
    bool& PanelFlag(int slot);
    std::array<engine::ConnectionId, 4> clicks_{};

    static inline engine::Handle<ManageBoostLevel> instance_;
};

}  // namespace game
