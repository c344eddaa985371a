/*
 * Ties a scene's action list to the bus: OnEnable resolves the event name and subscribes, OnEvent
 * fires the list and OnDisable unsubscribes.
 */
#include "game/core/EventListener.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/EventDispatcher.h"

namespace game {

namespace {

[[maybe_unused]] const bool registered = [] {
    engine::TypeRegistry::Register<EventListener>("EventListener")
        .Field("eventName", &EventListener::eventName);
    return true;
}();

}  // namespace

void EventListener::OnEnable() {
    eventType = EnumParse<EventName>(eventName).value_or(EventName::NONE);
    if (eventType == EventName::NONE) return;
    EventDispatcher::Instance().AddListener(eventType,
                                            EventDispatcher::Handler(this, &EventListener::OnEvent), 0);
}

void EventListener::OnDisable() {
    // Goes by the value OnEnable stored, not by the name, so a name edited while enabled still
    // removes the right registration.
    if (eventType == EventName::NONE) return;
    EventDispatcher::Instance().RemoveListener(eventType,
                                               EventDispatcher::Handler(this, &EventListener::OnEvent));
}

// The key and data are dropped; the actions run without arguments.
void EventListener::OnEvent(EventName key, std::any data) { handler.Emit(); }

}  // namespace game
