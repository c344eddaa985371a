#pragma once
// The illness-difficulty popup ("Moulds/UI/Gameplay/UIIllnessDifficulty"), opened from the difficulty
// indicator of the upgrade list; its content is fixed by its layout. Owned by the popup opener.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UIIllnessDifficulty final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIIllnessDifficulty"; }
    static UIIllnessDifficulty* Instance() { return instance_.Get(); }
    engine::Handle<engine::Button> btnHide;

protected:
    void Awake() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

private:
    static inline SceneInstance<UIIllnessDifficulty> instance_;
};

}  // namespace game
