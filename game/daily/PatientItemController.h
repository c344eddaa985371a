#pragma once
// One patient group of the book: the kinds' icons, masked until met, the rewards, and the claim, one
// reward flight each while the book counts them. A component on the "PatientItem" list entry. Main
// thread only.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/TablePatient.h"

namespace game {

class PatientItemController final : public engine::ComponentOf<PatientItemController> {
public:
    const char* TypeName() const override { return "PatientItemController"; }
    static constexpr const char* kIconPath = "PatientIcon/Patient";
    static constexpr const char* kSource = "Reward_PatientItem";

    std::optional<PatientItemData> data;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Image> imgCoinGem;
    engine::Handle<engine::Text> txtContent, txtCoinGem, txtClaim;
    engine::Handle<engine::GameObject> groupCoinGem, groupReward;
    engine::Sprite sprGreenBtn, sprGrayBtn;
    std::vector<engine::Handle<engine::Image>> imgAvatars, imgMasks;
    std::vector<engine::Handle<engine::GameObject>> lstReward;

    void Init(int index);
    void OnClickBtnClaim();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Draw();
    bool claimable_ = false;
};

}  // namespace game
