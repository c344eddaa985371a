/*
 * Passes two of the door's clip events on to the current DevicesSOS instance, and drops them when
 * there is none. Static initialization registers the component type and its event handlers.
 */
#include "game/devices/Slidingdoor.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/fields/TypeRegistry.h"
#include "game/devices/DevicesSOS.h"

namespace game {

void Slidingdoor::AniOn() {
    if (DevicesSOS* bay = DevicesSOS::Instance()) bay->AcsionAniOn();
}

void Slidingdoor::AniDefault() {
    if (DevicesSOS* bay = DevicesSOS::Instance()) bay->AcsionAniDefault();
}

namespace {

const bool kRegistered = [] {
    engine::TypeRegistry::Register<Slidingdoor>("Slidingdoor");
    using engine::AnimationEvents;
    AnimationEvents::Register<Slidingdoor>("AniOn", &Slidingdoor::AniOn);
    AnimationEvents::Register<Slidingdoor>("AniDefault", &Slidingdoor::AniDefault);
    // Both handlers have empty bodies, so these two events change nothing here.
    AnimationEvents::Register<Slidingdoor>("AniOpen", &Slidingdoor::AniOpen);
    AnimationEvents::Register<Slidingdoor>("AniClose", &Slidingdoor::AniClose);
    return true;
}();

}  // namespace
}  // namespace game
