#pragma once
// Seasonal art on an object that can carry it: while the seasonal (or the weather) window is open, the
// object named `objectName` is taken from the seasonal bundle and placed under this one, behind its
// siblings. A component; no clock (the windows are read when it is created or asked again).
#include <string>

#include "engine/core/Component.h"

namespace game {

class DecorEvent final : public engine::ComponentOf<DecorEvent> {
public:
    static constexpr const char* kWeather = "objWeather";

    const char* TypeName() const override { return "DecorEvent"; }
    DecorEvent() = default;
    DecorEvent(const DecorEvent& o) : ComponentOf(o), objectName(o.objectName) {}

    std::string objectName;
    bool isCheck = false;

    void SetDecorEvent();
    void FunctionSuspicious();
    // Whether the window of this kind of object is open now.
    static bool WindowOpen(bool weather);

protected:
    void Awake() override;
};

}  // namespace game
