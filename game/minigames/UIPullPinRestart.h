#pragma once
// The restart popup shown while pull-pin play is paused: leave to the map, or continue. Opened by the
// HUD's home button and the back key; the first copy is Instance(), a second destroys itself.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UIPullPinRestart final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIPullPinRestart"; }
    static UIPullPinRestart* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnCancel, btnRetry;

    void OnClickBtnBack();
    void OnClickBtnRestart();
    void OnClickBtnClose() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;

private:
    static inline SceneInstance<UIPullPinRestart> instance_;
};

}  // namespace game
