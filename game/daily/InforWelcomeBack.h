#pragma once
// The three-day popup's info panel: how the days and their tasks work, its elements popping in one
// after another on game time each time it is shown. Owned by the three-day popup. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class InforWelcomeBack final : public engine::ComponentOf<InforWelcomeBack> {
public:
    const char* TypeName() const override { return "InforWelcomeBack"; }

    engine::Handle<engine::Text> txtContent1, txtcontent2;
    std::vector<engine::Handle<engine::GameObject>> lstobj;
    engine::Handle<engine::Button> btnClose;

    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
