#pragma once
// The privacy consent of an install's first start: the menu opens it before its staged loading, and
// only Agree records the consent and starts that loading; a tap outside and the back key do nothing.
// Opened by the popup opener from its template, above the start-up screen; one instance at a time.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class PrivacyPolicyController final : public PopWindowsBase {
public:
    static constexpr const char* kPrivacyPolicy = "PrivacyPolicy";
    const char* TypeName() const override { return "PrivacyPolicyController"; }
    static PrivacyPolicyController* Instance() { return instance_.Get(); }
    // Whether this install agreed already (a device-local flag).
    static bool Agreed();

    engine::Handle<engine::Button> btnAgree, btnPolicy;

    void OnClickBtnAgree();
    void OnClickBtnPolicy();
    void OnClickBtnOutside() override {}
    // The back key closes the top popup this way; the consent has no close but Agree.
    void OnClickBtnClose() override {}

    void OnShow() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnHide(bool close) override;

protected:
    void Awake() override;

private:
    static inline SceneInstance<PrivacyPolicyController> instance_;
};

}  // namespace game
