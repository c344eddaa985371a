#pragma once
// Scene component that runs an action list when a bus event is dispatched, so scene objects can react
// to an event without code. The event is named in the scene by its exact EventName spelling; an
// unknown name or NONE registers nothing. Registered exactly while enabled. Main thread only.
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/core/Enums.h"

namespace game {

class EventListener final : public engine::ComponentOf<EventListener> {
public:
    const char* TypeName() const override { return "EventListener"; }

    std::string eventName;
    engine::Signal<> handler;
    EventName eventType = EventName::NONE;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent(EventName key, std::any data);
};

}  // namespace game
