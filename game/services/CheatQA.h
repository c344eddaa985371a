#pragma once
// Least form of the hidden QA panel: only its tester gate, which the seasonal-theme timers read to
// switch to the device's own clock. The panel itself comes with the QA tools.
#include "game/core/SingletonPersistent.h"

namespace game {

class CheatQA : public SingletonPersistent<CheatQA> {
public:
    const char* TypeName() const override { return "CheatQA"; }

    bool isQATest = false;
    bool isDebugAndroid = false;
};

}  // namespace game
