#pragma once
// The map's minigame offer: the picture of the minigame attached to the current map level, the coins
// and gems a win pays, Play (into the scene "MiniGame") and Skip (declines it for this level for good
// and gives the map its level look back). The opener loads the minigame's row into GameSetting first.
// Instance() while it lives; the delayed bubble runs on game time.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UIInfoMinigame final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIInfoMinigame"; }
    static UIInfoMinigame* Instance() { return instance_.Get(); }

    static constexpr float kBubbleDelay = 0.3f;
    static constexpr const char* kSkipMiniLevel = "SkipMiniLevel";
    static constexpr const char* kCountSkip = "countSkip";
    static constexpr const char* kLevelSkip = "LevelSkip";

    engine::Handle<engine::Text> txtRewardGems, txtRewardCoins;
    engine::Handle<engine::Button> btnPlay, btnSkip;
    engine::Handle<engine::GameObject> _bb, bbMinigame;
    engine::Handle<engine::Image> _imgMini;
    engine::Sprite sprMiniASMR;
    std::vector<engine::Sprite> sprMiniPullPin;

    // The reward texts from GameSetting::RewardNum (coins first, gems second).
    void SetData();
    void ClickPlay();
    void ClickSkip();
    void OnClickBtnClose() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool CareSceneOne() const;
    static void Report(const char* event);

    static inline SceneInstance<UIInfoMinigame> instance_;
};

}  // namespace game
