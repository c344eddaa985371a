#pragma once
// The QA panel's level jump: a target level and a map number typed in, checked together before
// anything changes (a level from 1 to hospital 7's last, a whole map number); a bad field leaves the
// save as it was and says why. A good jump sets the level, its doctors and totals, with a positive map
// number also its decorations and hospitals, unlocks every patient and reloads the map. Built under the
// UI canvas by the popup opener; destroyed when closed or when the jump is done.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

class UIUnlockLevel final : public engine::ComponentOf<UIUnlockLevel> {
public:
    static constexpr int kLastLevel = 400;  // the last level of hospital 7 in the jump's hospital table
    const char* TypeName() const override { return "UIUnlockLevel"; }

    engine::Handle<engine::InputField> txtLevel, txtMap;
    engine::Handle<engine::Button> btnUnlock, btnClose;
    engine::Handle<engine::Text> txtError;

    // A whole number written plainly (an optional minus sign, then digits only), or none.
    static std::optional<int> ParseWhole(const std::string& text);
    // Why the two fields cannot make a jump, or "" when they can.
    static std::string Check(const std::string& level, const std::string& map);
    // The jump itself, to level L with map number m; the fields are already checked.
    static void Jump(int level, int map);

    void UnlockLevel();
    void OnClose();
    static void SetDataUnlock(int idHos);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
