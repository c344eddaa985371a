#pragma once
// Least form of the upgrade detail popup ("UIDetail"): keeps the row it was asked to describe, and
// whether as a doctor; it shows nothing of it yet.
#include "engine/render/Sprite.h"
#include "game/popups/LeastPopup.h"
#include "game/upgrade/UpgradeData.h"

namespace game {

class DetailController final : public LeastPopupOf<DetailController> {
public:
    const char* TypeName() const override { return "DetailController"; }
    void SetUI(const UpgradeItemData& row, const engine::Sprite& icon) {
        data = row;
        this->icon = icon;
        doctor = false;
    }
    void SetUIDoctor(const UpgradeItemData& row) {
        data = row;
        doctor = true;
    }
    UpgradeItemData data;
    engine::Sprite icon;
    bool doctor = false;
};

}  // namespace game
