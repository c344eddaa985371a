#pragma once
// The nurse's hints: when nothing on her tray matches what a patient or counter asks for, rings light
// for a few seconds on the devices that supply the open orders and a hint bubble pops up; when a
// device has nothing for her, the bubble alone. On the nurse's object; routines on game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace game {

class NurseSuggest final : public engine::ComponentOf<NurseSuggest> {
public:
    const char* TypeName() const override { return "NurseSuggest"; }

    static constexpr int kRingEffect = 3;

    engine::Handle<engine::GameObject> _OrderSuggest;
    engine::Handle<engine::Image> _imgOrder;
    bool isCheckShowSuggest = false;

    // Rings on the suppliers of every order of the list, and the bubble.
    void NotificationOrder(const std::vector<int>& orders, float ringSeconds);
    engine::Routine LoadOrderSuggest(std::vector<int> orders, float seconds);
    void StartSuggestTimeDevices();
    engine::Routine SuggestTimeDevices();

    // The ring effect on device `id`'s ring point for `seconds`; nothing for a device the hospital
    // lacks or without a ring point.
    static void RingAt(int id, float seconds);
    // The devices, in placing order, that a ring for order `id` lights.
    static std::vector<int> RingDevices(int id);

protected:
    void Start() override;

private:
    void ShowBubble();
    void SetBubbleImage();
    void HideBubble();
    static float BubbleSeconds();
};

}  // namespace game
