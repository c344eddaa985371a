// The automatic-device, device, revenue and patience rows.
#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/StoreSmallStores.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeItems.h"
#include "game/upgrade/UpgradeRules.h"

namespace game {
namespace {

// An index outside the list gives empty text, so callers can ask for the entry before or after a
// rank without checking the list's length first.
std::string Entry(const std::vector<int>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? std::to_string(list[static_cast<std::size_t>(i)])
                                                       : "";
}

// An empty list gives 0, so WriteValue can pass a base value even for a row without one.
float First(const std::vector<int>& list) { return list.empty() ? 0.f : static_cast<float>(list.front()); }

}  // namespace

// --- automatic device (gems) ---

void UpgradeAutoDeviceItem::OnSetItemData() {
    UpgradeItemBase::OnSetItemData();
    // The row is taken by this item's own ID and rank kind; OnSetUI relies on rowFound_ and data,
    // so this has to run before it.
    TakeRow(currentUpgradeData.AutoDevice, autoDeviceID, GameData::kRankAutoDevice);
}

void UpgradeAutoDeviceItem::OnSetUI() {
    UpgradeItemBase::OnSetUI();
    if (!rowFound_) return;
    // At the last rank the price is 0 and the list is not read: the table is only required to hold
    // MaxRank - 1 prices, so there may be no entry for that rank.
    currentPrice = currentRank < data.MaxRank ? UpgradeRules::ListPrice(data, currentRank) : 0;
    ShowPrice(currentPrice, false);
    SetTitle(data.NameKey, "TextBlueUpgrade");
    if (currentRank < data.MaxRank) SetEffect(data.EffectKey1, "", {}, false);
    OnSetData(data.LevelUnlock, currentRank, data.MaxRank, "", "", IconPath(data, currentRank, false), false);
}

// Buys one rank with gems. When they do not suffice, the small store opens with the missing amount
// and the method returns before the rank or the currency changes. Otherwise it spends, raises and
// saves the rank, then redraws the row.
void UpgradeAutoDeviceItem::UpgradeItem() {
    int missing = 0;
    if (!GameUtils::CheckEnoughGem(currentPrice, missing)) {
        if (UIController* ui = UIController::Instance())
            ui->InitUIStoreSmall([missing](PopWindowsBase* popup) {
                // The popup arrives as its base type, so the amount is set only if it really is
                // the small store.
                if (auto* store = dynamic_cast<StoreSmallController*>(popup)) store->SetData(missing);
            });
        ByteBrewTracking::Instance()->TrackIAPPopupShow(
            "STORE_Small", static_cast<int>(TYPE_POPUP::CLICK_OPEN), "Click_NeedMore", {});
        return;
    }
    Sound(&AudioManager::PlaySoundUpgradeEffect);
    const std::string detail = "UpgradeAutoDevice_" + std::to_string(autoDeviceID);
    if (DataModel* model = DataManager::GetDataModel())
        model->currency.MinusGem(currentPrice, "UpgradeAutoDevice", detail, true);
    // The rank is raised and saved before OnSetUI, which works out price, effect and icon from
    // currentRank; drawn earlier, the row would still show the old rank.
    currentRank += 1;
    // The key includes the hospital, so the same device ID in two hospitals has separate ranks.
    GameData::SetRankUpgrade(
        GameData::RankKey(GameData::kRankAutoDevice, GameSetting::IDHospital(), autoDeviceID),
        static_cast<float>(currentRank));
    GameData::SetDeviceAuto(data.ID, 1);
    OnSetUI();
    PlayUpgradeEffect();
    ByteBrewTracking::Instance()->TrackEventEmergencyRush(ByteBrewTracking::Params{}, "", "", "",
                                                          std::to_string(currentPrice), "", "", "", "");
    SetAniUpgrade();
    CompleteUpgrade();
}

// --- device ---

void UpgradeDeviceItem::OnSetItemData() {
    UpgradeItemBase::OnSetItemData();
    TakeRow(currentUpgradeData.Device, deviceID, GameData::kRankDevice);
}

void UpgradeDeviceItem::OnSetUI() {
    UpgradeItemBase::OnSetUI();
    if (!rowFound_) return;
    currentPrice = UpgradeRules::NextPrice(data, currentRank);
    ShowPrice(currentPrice, true);
    SetTitle(data.NameKey, "TextBlueUpgrade");
    // At the last rank there is no next value to announce, so no effect is set.
    if (currentRank < data.MaxRank) ShowEffects();
    OnSetData(data.LevelUnlock, currentRank, data.MaxRank, "", "", IconPath(data, currentRank, false), false);
}

// Ranks count from 1 and list entries from 0, so entry r is the value of the next rank. With three
// entries in Property1 and several in Property2, rank 2 shows Property1[1] and Property1[2] as
// before and after. Rank 3 has used up that list and shows Property2[1], and rank 4 shows
// Property2[2]; Property2[0] is the base value and is not shown as a gain.
void UpgradeDeviceItem::ShowEffects() {
    const int a = static_cast<int>(data.Property1.size()), b = static_cast<int>(data.Property2.size());
    const int r = currentRank;
    if (a <= 1 && b >= 2)
        SetEffect(data.EffectKey1, data.EffectProperty1, {{"0", Entry(data.Property2, r)}}, false);
    else if ((a >= 2 && b <= 1) || r < a)
        SetEffect(data.EffectKey1, data.EffectProperty1,
                  {{"0", Entry(data.Property1, r - 1)}, {"1", Entry(data.Property1, r)}}, true);
    else
        SetEffect(data.EffectKey2, data.EffectProperty2, {{"0", Entry(data.Property2, r - a + 1)}}, false);
}

void UpgradeDeviceItem::UpgradeItem() {
    BuyWithCoins(currentPrice, "UpgradeDevice", "UpgradeDeviceItem_" + std::to_string(deviceID));
}

void UpgradeDeviceItem::OnUpgradeSuccessful(int coinSpent) {
    SuccessSteps(coinSpent, GameData::kRankDevice, deviceID);
}

// Slot and time are read, passed through DeviceAfter and stored as a pair, because the row's list
// lengths decide which of the two a rank concerns. The new values build on the current ones, not
// on the rank alone.
void UpgradeDeviceItem::WriteValue() {
    const int d = data.ID;
    const float slot = GameData::GetSlot(d, First(data.Property1));
    const float time = GameData::GetSpeed(d, First(data.Property2));
    const auto [newSlot, newTime] = UpgradeRules::DeviceAfter(data, currentRank, slot, time);
    GameData::SetSlot(d, newSlot);
    GameData::SetSpeed(d, newTime);
}

// A revenue row can wear the icon of a device at that device's rank, as DeviceIconPath shows, so a
// device upgrade has to be announced to others.
void UpgradeDeviceItem::AfterSuccess() {
    EventDispatcher::Instance().Dispatch(EventName::SetUIRevenueWhenUpgradeDevice, std::any(id));
}

// --- revenue ---

void UpgradeRevenueItem::OnSetItemData() {
    UpgradeItemBase::OnSetItemData();
    TakeRow(currentUpgradeData.Revenue, revenueID, GameData::kRankRevenue);
}

// Looks up the device whose picture this row borrows and returns its icon at that device's own
// saved rank, not at the revenue rank. The device row is copied into dataDevices. If no device has
// the ID, found is false and the path is empty.
std::string UpgradeRevenueItem::DeviceIconPath(bool& found) {
    const auto& devices = currentUpgradeData.Device;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].ID != DevicesIDUpgradeImage) continue;
        dataDevices = devices[i];
        const float stored = GameData::GetRankUpgrade(
            GameData::RankKey(GameData::kRankDevice, GameSetting::IDHospital(), DevicesIDUpgradeImage), 1);
        found = true;
        return IconPath(dataDevices, UpgradeRules::RowRank(stored, dataDevices.MaxRank), false);
    }
    found = false;
    return {};
}

void UpgradeRevenueItem::OnSetUI() {
    UpgradeItemBase::OnSetUI();
    if (!rowFound_) return;
    currentPrice = UpgradeRules::NextPrice(data, currentRank);
    ShowPrice(currentPrice, false);
    SetTitle(data.NameKey, "TextBlueUpgrade");
    if (currentRank < data.MaxRank)
        SetEffect(data.EffectKey1, data.EffectProperty1, {{"0", Entry(data.Property1, currentRank)}}, false);
    bool found = false;
    // An ID of 0 means no device picture is borrowed. In that case, and when the lookup finds no
    // device, the row falls back to its own icon.
    std::string path = DevicesIDUpgradeImage != 0 ? DeviceIconPath(found) : std::string();
    if (!found) path = IconPath(data, currentRank, false);
    OnSetData(data.LevelUnlock, currentRank, data.MaxRank, "", "", path, false);
}

void UpgradeRevenueItem::UpgradeItem() {
    BuyWithCoins(currentPrice, "UpgradeRevenue", "UpgradeRevenueItem_" + std::to_string(revenueID));
}

void UpgradeRevenueItem::OnUpgradeSuccessful(int coinSpent) {
    SuccessSteps(coinSpent, GameData::kRankRevenue, revenueID);
}

// Works from the current coin value, with the row's first Property2 entry as its base, so the
// result depends on what was stored before as well as on the rank.
void UpgradeRevenueItem::WriteValue() {
    const float coins = GameData::GetRevenue(data.ID, First(data.Property2));
    GameData::SetRevenue(data.ID, UpgradeRules::RevenueAfter(data, currentRank, coins));
}

// --- patience ---

void UpgradePatienceItem::OnSetItemData() {
    UpgradeItemBase::OnSetItemData();
    TakeRow(currentUpgradeData.Patience, patienceID, GameData::kRankPatience);
}

void UpgradePatienceItem::OnSetUI() {
    UpgradeItemBase::OnSetUI();
    if (!rowFound_) return;
    // The list holds one price per rank below the last.
    currentPrice = currentRank < data.MaxRank ? UpgradeRules::ListPrice(data, currentRank) : 0;
    ShowPrice(currentPrice, false);
    SetTitle(data.NameKey, "TextBlueUpgrade");
    if (currentRank < data.MaxRank) ShowEffects();
    OnSetData(data.LevelUnlock, currentRank, data.MaxRank, "", "", IconPath(data, currentRank, false), false);
}

// A row with its values in Property2 shows only the next one, while a row with them in Property1
// shows the current and the next. List lengths that fit neither test, such as one entry in each,
// set no effect.
void UpgradePatienceItem::ShowEffects() {
    const int a = static_cast<int>(data.Property1.size()), b = static_cast<int>(data.Property2.size());
    const int r = currentRank;
    if (a <= 1 && b >= 2)
        SetEffect(data.EffectKey1, data.EffectProperty1, {{"0", Entry(data.Property2, r)}}, false);
    else if (a >= 2 && b <= 2)
        SetEffect(data.EffectKey1, data.EffectProperty1,
                  {{"0", Entry(data.Property1, r - 1)}, {"1", Entry(data.Property1, r)}}, true);
}

void UpgradePatienceItem::UpgradeItem() {
    BuyWithCoins(currentPrice, "UpgradePatien", "UpgradePatienItem_" + std::to_string(patienceID));
}

void UpgradePatienceItem::OnUpgradeSuccessful(int coinSpent) {
    SuccessSteps(coinSpent, GameData::kRankPatience, patienceID);
}

// Unlike the device and revenue rows, this reads no stored value first: the patience follows from
// the row, the rank and onlyRank1, so writing it again at the same rank does not add to it.
void UpgradePatienceItem::WriteValue() {
    GameData::SetPatience(data.ID, UpgradeRules::PatienceAt(data, currentRank, onlyRank1));
}

}  // namespace game
