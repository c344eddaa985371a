#pragma once
// One achievement row of the book: the description for the next threshold, the progress bar and text
// (play time in whole hours), the gem reward and the claim, whose gems fly to the top bar while the
// book counts the flight. A component on the "AchievementItem" list entry. Main thread only.
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/ModelAchievementData.h"
#include "game/daily/TableAchievement.h"

namespace game {

class AchievementItemController final : public engine::ComponentOf<AchievementItemController> {
public:
    const char* TypeName() const override { return "AchievementItemController"; }
    static constexpr int kFlyingGems = 5;

    std::optional<AchievementItemData> modelItem;
    ModelAchievementData modelData;
    engine::Handle<engine::Image> imgIcon, imgProgress, imgReward, imgGem;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Text> txtContent, txtProgress, txtGem, txtClaim;
    engine::Sprite sprGreenBtn, sprGrayBtn, sprCupOn, sprCupOff;
    engine::Handle<engine::GameObject> groupReward, goTick;

    int currentLevel = 0, currentProgress = 0, currentState = 0;
    float fillAmount = 0;
    bool claimable = false, completed = false;

    void Init(int index);
    // Recomputes the row from its record (without drawing).
    void UpdateData();
    void UpdateUI();
    void DelayAnimCollect();
    void OnClickBtnClaim();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Draw();
    engine::Tween delay_;
};

}  // namespace game
