/*
 * Turns open orders into hints for the player: a sound, a timed bubble and rings on the devices
 * that supply what is asked for. NotificationOrder starts the bubble routine, then maps each order
 * through RingDevices to device ids and hands each id to RingAt. StartSuggestTimeDevices shows the
 * bubble alone, with isCheckShowSuggest set for as long as it is up. Both routines switch the same
 * bubble object and take its duration from the game config.
 */
#include "game/nurse/NurseSuggest.h"

#include <utility>

#include "engine/anim/ClipAnimation.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/DevicesController.h"
#include "game/devices/TubeCounter.h"
#include "game/level/ManagerHospital.h"
#include "game/nurse/NurseDeviceLookup.h"
#include "game/popups/effects/EffectController.h"

namespace game {
namespace {

using nurse::DeviceOf;

// A device the hospital lacks counts as not empty, so the rules below then fall back to their
// plain ring.
bool StockEmpty(int id) {
    const Devices* device = DeviceOf(id);
    return device && device->_Min < 1;
}

bool SterilizerHospital() { return HospitalTraits::SterilizerInputs() > 1; }

void PlaySuggestSound() { Sound(&AudioManager::Sound_SuggestSound); }

}  // namespace

void NurseSuggest::Start() { HideBubble(); }

// Order ids and device ids are separate numberings: 5 rings device 5, but 12 rings 25 and 73 rings
// 7. An id without a rule gives an empty list, so nothing lights.
std::vector<int> NurseSuggest::RingDevices(int id) {
    switch (id) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 6:
        case 9:
            return {id};
        case 8:
            // With _Min at 0 this gives 4 then 8, so the player is led to refill first; at 1 or
            // more it gives 8 alone.
            return StockEmpty(8) ? std::vector<int>{4, 8} : std::vector<int>{8};
        case 12:
            return {25};
        case 13:
            return {24};
        case 14:
            return SterilizerHospital() && StockEmpty(8) ? std::vector<int>{9, 8} : std::vector<int>{8};
        case 15:
            return SterilizerHospital() && StockEmpty(8) ? std::vector<int>{24, 8} : std::vector<int>{8};
        case 16:
            return {23};
        case 17: {
            const Devices* separator = DeviceOf(28);
            // An unfinished separator rings 6 before 28. A missing one gives 28 alone, which
            // RingAt then ignores.
            return separator && !separator->_isFinish ? std::vector<int>{6, 28} : std::vector<int>{28};
        }
        default:
            break;
    }
    if (id >= 71 && id <= 75) return {7};
    if (id >= 111 && id <= 115) return {11};
    if (id >= 101 && id <= 105) {
        // Only a lab that shows a finished result has something to fetch.
        const auto* lab = dynamic_cast<const TubeCounter*>(DeviceOf(10));
        const engine::GameObject* finished = lab ? lab->_GrFinishOrder.Get() : nullptr;
        return finished && finished->activeSelf() ? std::vector<int>{10} : std::vector<int>{};
    }
    return {};
}

void NurseSuggest::RingAt(int id, float seconds) {
    const Devices* device = DeviceOf(id);
    engine::GameObject* point = device ? device->_PointShowRing.Get() : nullptr;
    EffectController* effects = EffectController::Instance();
    if (!point || !effects) return;
    // The index needs a list of at least four entries, as kRingEffect is 3.
    if (static_cast<int>(effects->EffectInit.size()) <= kRingEffect) return;
    effects->InsEffect(effects->EffectInit[kRingEffect].Get(), point->transform().position(), 0, seconds,
                       point);
}

void NurseSuggest::NotificationOrder(const std::vector<int>& orders, float ringSeconds) {
    // The bubble lasts for the config time and the rings for ringSeconds, so the two can end at
    // different moments. Orders sharing a supplier ring it once each: 71 and 72 both call RingAt
    // for device 7.
    StartRoutine(LoadOrderSuggest(orders, BubbleSeconds()));
    for (int order : orders)
        for (int id : RingDevices(order)) RingAt(id, ringSeconds);
}

// Takes the list by value because the routine outlives the call that started it.
engine::Routine NurseSuggest::LoadOrderSuggest(std::vector<int> orders, float seconds) {
    if (orders.empty()) co_return;
    PlaySuggestSound();
    ShowBubble();
    // Only the first order decides whether the bubble stays. RingDevices has no supplier for 0, 2
    // or 11 either, so such an order on its own gives just the sound.
    const int first = orders.front();
    if (first == 0 || first == 2 || first == 11)
        HideBubble();
    else
        SetBubbleImage();
    co_await engine::WaitForSeconds(seconds);
    HideBubble();
}

void NurseSuggest::StartSuggestTimeDevices() {
    // A request made while this bubble is up is dropped, not queued.
    if (isCheckShowSuggest) return;
    StartRoutine(SuggestTimeDevices());
}

engine::Routine NurseSuggest::SuggestTimeDevices() {
    PlaySuggestSound();
    isCheckShowSuggest = true;
    ShowBubble();
    SetBubbleImage();
    co_await engine::WaitForSeconds(BubbleSeconds());
    HideBubble();
    isCheckShowSuggest = false;
}

void NurseSuggest::ShowBubble() {
    if (engine::GameObject* bubble = _OrderSuggest.Get()) {
        bubble->SetActive(true);
        if (auto* clip = bubble->GetComponent<engine::ClipAnimation>()) clip->Play();
    }
}

// Shows the first suggestion sprite whatever the order; without a hospital or sprites the image
// keeps the one it has.
void NurseSuggest::SetBubbleImage() {
    if (engine::Image* image = _imgOrder.Get()) {
        const ManagerHospital* hospital = ManagerHospital::Instance();
        if (hospital && !hospital->_SprSuggest.empty()) image->SetSprite(hospital->_SprSuggest.front());
        image->SetNativeSize();
    }
}

void NurseSuggest::HideBubble() {
    if (engine::GameObject* bubble = _OrderSuggest.Get()) bubble->SetActive(false);
}

float NurseSuggest::BubbleSeconds() {
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a config the wait is zero seconds.
    return config ? config->tableGameConfig.Time_AutoTut_Show_bubble : 0;
}

}  // namespace game
