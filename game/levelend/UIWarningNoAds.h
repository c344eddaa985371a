#pragma once
// The notice that no rewarded ad is ready ("Moulds/UI/Map/UIWarningAds"), built under the canvas by
// UIController::InitUIWarningNoAds. Closing it only removes it, so the screen behind stays usable.
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UIWarningNoAds final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIWarningNoAds"; }
    static UIWarningNoAds* Instance() { return instance_.Get(); }

    void OnClickBtnClose() override;
    void OnClickBtnOutside() override { OnClickBtnClose(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SceneInstance<UIWarningNoAds> instance_;
};

}  // namespace game
