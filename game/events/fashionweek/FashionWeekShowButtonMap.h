#pragma once
// The fashion week's map button face: the bar towards the next track level and that level's reward
// picture. While it lives the track's rank-ups refresh it, and each refresh climbs on, so the map shows
// every level the collected emeralds pay for. One per map HUD; main thread.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/GameRewardItem.h"

namespace game {

class FashionWeekShowButtonMap final : public engine::ComponentOf<FashionWeekShowButtonMap> {
public:
    const char* TypeName() const override { return "FashionWeekShowButtonMap"; }

    static FashionWeekShowButtonMap* Instance();

    engine::Handle<engine::Image> TimeBar, imgReward;
    std::vector<GameRewardItem> lstRewards;
    std::vector<engine::Sprite> sprgift, sprCoinGem;

    void SetUI();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace game
