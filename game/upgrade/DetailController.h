#pragma once
// The upgrade detail popup ("Moulds/UI/Gameplay/UIDetail"): a row's name and description with its
// icon, or, for a doctor row, the specialty's hired doctors dressed in the colour the hospital gives
// that specialty. Opened by a row's info button through the popup opener, which owns it; no clock.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/upgrade/UpgradeData.h"
#include "game/upgrade/UpgradeItems.h"

namespace game {

class DetailController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "DetailController"; }
    static DetailController* Instance() { return instance_.Get(); }
    static constexpr float kIconScale = 1.4f;

    NamePopups Namepopup = NamePopups::None;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtName, txtDetail;
    engine::Handle<engine::Button> btnOK;
    colorDotor _Color = colorDotor::purple;
    // First doctor as a man, second as a man, first as a woman, second as a woman.
    std::vector<engine::Handle<engine::SkeletonGraphic>> Ani_Doctor;

    void SetUI(const UpgradeItemData& data, const engine::Sprite& spr);
    void SetUIDoctor(const UpgradeItemData& data);
    // The colour a hospital gives a doctor specialty.
    static colorDotor ColorOf(int doctorId, int hospital);

protected:
    void Awake() override;
    void Start() override;
    void InitButtonEvents() override;
    void UpdateTopbar() override;

private:
    void SetTexts(const UpgradeItemData& data);
    void ShowPair(int pair, int gender);
    static inline SceneInstance<DetailController> instance_;
};

}  // namespace game
