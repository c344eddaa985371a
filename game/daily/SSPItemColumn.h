#pragma once
// One level of the season pass track: the level number, the bar toward the next level, the level tag,
// the button that buys levels with gems and the gold and free rewards of the row. Laid out by the
// season pass popup, which owns it; the level-reached animation answers the AnimSSP event while the
// column is enabled. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/daily/ModelSSPData.h"
#include "game/daily/SSPItemController.h"
#include "game/daily/TableSeasonPassReward.h"

namespace game {

class SSPItemColumn final : public engine::ComponentOf<SSPItemColumn> {
public:
    const char* TypeName() const override { return "SSPItemColumn"; }
    static constexpr const char* kStoreSmall = "STORE_Small";

    SSPRecord modelData;
    std::vector<engine::Handle<SSPItemController>> sspItems;  // 0 gold, 1 free
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Image> imgFillProgress, imgTagLevel;
    std::vector<engine::Sprite> lstTag;  // 0 reached, 1 ahead
    engine::Handle<engine::Button> btnNextLevel, btnShowinfoLevel;
    engine::Handle<engine::GameObject> groupProgress;
    std::string color, colorOutLine, colorShadow;
    int idItem = 0;
    bool ischeckAniLockPack2 = false;

    void SetUI(const SSPRewardData& row, int index);
    engine::GameObject* GetSSPItem(int index) const;
    SSPItemController* GetSSPItemController(int index) const;
    void OnClickBtnNextLevel();
    void OnClickBtnAddPoint();
    void AnimSSP(EventName event, std::any payload);
    void AniLockPack2();
    // The gold-pass unlock's opening of a reached column, then the refill of the level's own column.
    void AniShowPack2(int index);
    void AniShowPackcomplete(int index);
    float Fill() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFill(float value);
    void SetTag(int entry);
    void ApplyColours();
    // Score over the Point of the row at the record's level; 0 past the last row.
    float Progress() const;
    engine::Routine ShowPack2(int index);

    engine::Tween tween_;
};

}  // namespace game
