#pragma once
// The level's HUD, laid out over the level on the canvas: the level's counter or clock, the booster
// group with the Freeze and RobotService progress fills, and the pause that the back key asks for.
// Reachable as Instance() while it lives; created by the popup opener, destroyed with the level.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UIGameplay final : public engine::ComponentOf<UIGameplay> {
public:
    const char* TypeName() const override { return "UIGameplay"; }
    static UIGameplay* Instance() { return instance_.Get(); }

    engine::Handle<engine::GameObject> objBoost;
    engine::Handle<engine::Image> _imgProcessFreeze;
    engine::Handle<engine::Image> _imgProcessRobotService;
    engine::Handle<engine::GameObject> btnRobotService;
    engine::Handle<engine::Text> txtInfo;

    // The level's counter (mode 0), clock (modes 1 and 6) or event goal (mode 7).
    void SetTextInfo(const std::string& text, float value, bool isLast);
    std::string textInfo;
    float valueInfo = 0;
    bool isLastInfo = false;

    // A running Freeze or RobotService has run out.
    void UsingBoostFreeze();
    void UsingBoostRobotService();
    engine::Vec3 RobotServicePosition() const;

    // Unless a tutorial runs or the level is already paused or ended: pauses it and opens the pause
    // popup.
    void PauseGame();

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }

private:
    static inline engine::Handle<UIGameplay> instance_;
};

}  // namespace game
