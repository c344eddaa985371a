#pragma once
// The additional data of the last tapped push, and what the map's arrival chain does with it: the
// support action opens the support chat and the chain goes on when the chat closes. Static; main
// thread only.
#include <functional>
#include <optional>

#include "engine/io/Json.h"

namespace game {

class OneSignalCustomAction {
public:
    static inline std::optional<engine::Json> currentDict;

    static void OnNotificationClicked(const engine::Json& additionalData);
    static void CheckOneSignalCustomAction(const std::function<void()>& nextStep);
};

}  // namespace game
