#pragma once
// The more-gems popup: gems for one rewarded ad, by player type, while the lifetime count of such ads
// stays under its limit. The game has no opener for it (the store's request for it opens nothing); its
// template is "Moulds/UI/Store/UIWantMoreGem". Owned by the popup opener; main thread only.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UIWantMoreGem final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIWantMoreGem"; }
    static constexpr const char* kPath = "Moulds/UI/Store/UIWantMoreGem";
    static constexpr const char* kAdPlacement = "ADS_FREE_GEM";
    static UIWantMoreGem* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnWatch;
    bool isClickAds = false;
    engine::Handle<engine::Text> textReward, textRewardMesh;
    int rewardGem = 0;
    std::string location;
    std::vector<GameRewardItem> Rewards;

    void SetData();
    void OnClickBtnWatchAds();
    void OnClickBtnClose() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine GrantAd();
    static inline SceneInstance<UIWantMoreGem> instance_;
};

}  // namespace game
