#pragma once
// The six kinds of upgrade row, each bound to one list of the hospital's upgrade table by its own id
// (the row's number in that list, set where the row is placed): the nurse, a specialist doctor, an
// automatic device (bought with gems), a device, a revenue item and a patience item. The coin kinds
// pay at once or ask the out-of-coins store; see UpgradeItemBase.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "game/upgrade/UpgradeItemBase.h"

namespace game {

// The specialty colours; their names spell the colour in sprite, style and skin names.
enum class colorDotor : int { purple = 0, blue = 1, red = 2, green = 3, yellow = 4 };
const char* ColorName(colorDotor color);

class UpgradeNurseItem final : public engine::ComponentOf<UpgradeNurseItem, UpgradeItemBase> {
public:
    const char* TypeName() const override { return "UpgradeNurseItem"; }
    int nurseID = 1;
    int currentPrice = 0;

    void OnSetItemData() override;
    void OnSetUI() override;
    void UpgradeItem() override;

protected:
    void OnUpgradeSuccessful(int coinSpent) override;
};

class UpgradeDoctorItem final : public engine::ComponentOf<UpgradeDoctorItem, UpgradeItemBase> {
public:
    const char* TypeName() const override { return "UpgradeDoctorItem"; }
    int doctorID = 1;
    engine::Handle<engine::Text> txtDoctorRank;
    engine::Handle<engine::Image> imgRankBg, imgSickness;
    int currentPrice = 0;
    std::vector<engine::Handle<engine::SkeletonGraphic>> Ani_Doctor;
    colorDotor _Color = colorDotor::purple;

    void OnSetItemData() override;
    void OnSetUI() override;
    void UpgradeItem() override;
    // Hospital 1's first specialty is free to take to its second rank.
    bool IsFreeRank() const;

protected:
    void OnUpgradeSuccessful(int coinSpent) override;
    void AfterSuccess() override;
    bool AnimatesPurchase() const override { return false; }

private:
    void ShowDoctors();
};

class UpgradeAutoDeviceItem final : public engine::ComponentOf<UpgradeAutoDeviceItem, UpgradeItemBase> {
public:
    const char* TypeName() const override { return "UpgradeAutoDeviceItem"; }
    UpgradeAutoDeviceItem() { IsGemPrice = true; }
    int autoDeviceID = 1;
    int currentPrice = 0;

    void OnSetItemData() override;
    void OnSetUI() override;
    void UpgradeItem() override;
};

class UpgradeDeviceItem final : public engine::ComponentOf<UpgradeDeviceItem, UpgradeItemBase> {
public:
    const char* TypeName() const override { return "UpgradeDeviceItem"; }
    int deviceID = 1;
    int currentPrice = 0;

    void OnSetItemData() override;
    void OnSetUI() override;
    void UpgradeItem() override;

protected:
    void OnUpgradeSuccessful(int coinSpent) override;
    void WriteValue() override;
    void AfterSuccess() override;

private:
    void ShowEffects();
};

class UpgradeRevenueItem final : public engine::ComponentOf<UpgradeRevenueItem, UpgradeItemBase> {
public:
    const char* TypeName() const override { return "UpgradeRevenueItem"; }
    int revenueID = 1;
    int currentPrice = 0;
    UpgradeItemData dataDevices;

    void OnSetItemData() override;
    void OnSetUI() override;
    void UpgradeItem() override;

protected:
    void OnUpgradeSuccessful(int coinSpent) override;
    void WriteValue() override;

private:
    std::string DeviceIconPath(bool& found);
};

class UpgradePatienceItem final : public engine::ComponentOf<UpgradePatienceItem, UpgradeItemBase> {
public:
    const char* TypeName() const override { return "UpgradePatienceItem"; }
    int patienceID = 1;
    int currentPrice = 0;
    bool onlyRank1 = false;

    void OnSetItemData() override;
    void OnSetUI() override;
    void UpgradeItem() override;

protected:
    void OnUpgradeSuccessful(int coinSpent) override;
    void WriteValue() override;

private:
    void ShowEffects();
};

}  // namespace game
