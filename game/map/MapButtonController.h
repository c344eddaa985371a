#pragma once
// Least form of the map's button bar ("Moulds/UI/Map/UIMapButtons"): its presence, the smile-tap flag
// the back key waits on, the device button that places the new-decoration notice, and the buttons
// other screens press.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

class MapButtonController final : public engine::ComponentOf<MapButtonController> {
public:
    const char* TypeName() const override { return "MapButtonController"; }
    static MapButtonController* Instance() { return instance_.Get(); }

    bool isClickSmile = false;
    engine::Handle<engine::Button> btnDevice;
    int noAdsChecks = 0;

    // Opens the hospital picker with `action` as its hide callback.
    void ClickBtnMap(std::function<void()> action, int idNewHos);
    // Opens the achievement popup (its decoration page).
    void ClickWarningDecor();
    // Counts the checks of the no-ads button; there is no such button yet.
    void CheckShowBtnNoAds() { ++noAdsChecks; }

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }

private:
    static inline engine::Handle<MapButtonController> instance_;
};

}  // namespace game
