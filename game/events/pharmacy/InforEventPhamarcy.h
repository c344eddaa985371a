#pragma once
// The pharmacy popup's info screen: on each enable it writes its six texts (headline, subtitle and the
// four steps) and shows its parts one after another, part i starting 0.2 + 0.1 x i s after the enable.
// Close hides the info screen only. The popup itself ("UIPhamarcy") has no behaviour of its own:
// the event is switched off and nothing else of it runs. Tweens run on game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class InforEventPhamarcy final : public engine::ComponentOf<InforEventPhamarcy> {
public:
    const char* TypeName() const override { return "InforEventPhamarcy"; }
    static constexpr const char* kTerms[] = {
        "EventPharmacy/Headline_Pharma", "EventPharmacy/Content_Headline",
        "EventPharmacy/Step1",           "EventPharmacy/Step2",
        "EventPharmacy/Step3",           "EventPharmacy/Step4"};

    std::vector<engine::Handle<engine::GameObject>> lstobj;
    std::vector<engine::Handle<engine::Text>> lsttxt;
    engine::Handle<engine::Button> btnClose;

    void SetText();
    void PlayShowPopupAnimation();
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine ShowPart(engine::Handle<engine::GameObject> part, float delay);
    std::vector<engine::Tween> tweens_;
};

// The pharmacy popup's root: a popup with nothing of its own, so it goes by its template's name.
class EventPhamarcyPopup final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIPhamarcy"; }
};

}  // namespace game
