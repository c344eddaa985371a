#pragma once
// Least form of the action a push notification carries into the app: no notification service runs, so
// no notification ever opened the app and the next step runs at once. Static; main thread only.
#include <functional>

namespace game {

class OneSignalCustomAction {
public:
    static void CheckOneSignalCustomAction(const std::function<void()>& nextStep) {
        if (nextStep) nextStep();
    }
};

}  // namespace game
