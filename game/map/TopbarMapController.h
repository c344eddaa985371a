#pragma once
// Least form of the top bar's view: its presence and the closing of its key/card info panel.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class TopbarMapController final : public engine::ComponentOf<TopbarMapController> {
public:
    const char* TypeName() const override { return "TopbarMapController"; }
    static TopbarMapController* Instance() { return instance_.Get(); }

    bool infoKeyCardShown = false;
    void HideInfoKeyCard() { infoKeyCardShown = false; }

    // Shows the current world map's decoration-card count in the card text (TopbarMapController.cpp).
    void UpdateCard();
    engine::Handle<engine::Text> txtCard;

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }

private:
    static inline engine::Handle<TopbarMapController> instance_;
};

}  // namespace game
