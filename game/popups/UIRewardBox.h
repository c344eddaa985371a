#pragma once
// The generic reward box ("Moulds/UI/Map/UIRewardBox"): reward cards pop out of a box into a row under
// a title, Claim flies every card's reward to the top bar, raises its currency event when it lands and
// closes the box a second after the first landing. The caller grants the rewards before it opens.
// Owned by the popup opener like any windowed popup. Game time; main thread only.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/effects/RewardEffectItemController.h"

namespace game {

class UIRewardBox final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIRewardBox"; }
    static UIRewardBox* Instance() { return instance_.Get(); }

    engine::Handle<engine::SkeletonGraphic> animation;
    std::string open = "open";
    engine::Handle<engine::GameObject> rootReward;
    engine::Handle<engine::GameObject> rewardBox;
    engine::Handle<engine::GameObject> transformBoost;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::GameObject> rewardItem;  // card template
    engine::Handle<engine::GameObject> goHeader;
    std::vector<engine::Handle<RewardEffectItemController>> listRewardItem;
    bool playedSoundCoinRiseUp = false, playedSoundGemRiseUp = false, playSoundBoostRiseUp = false;
    bool playedSoundCoinFlying = false, playedSoundGemFlying = false, playSoundBoostFlying = false;
    engine::Handle<engine::Text> txtTile;
    bool isSmileReward = false;

    // isShowTxt true hides the cards' quantities; showGift opens the box first.
    void SetReward(const std::vector<GameRewardItem>& lstReward, bool isShowTxt, bool showGift,
                   const std::string& keyTile);
    void OnClickBtnClaim();
    void CheckPlaySoundRiseUp(REWARD_TYPE rewardType);
    void CheckPlaySoundFlying(REWARD_TYPE rewardType);
    engine::Routine IEShowGift(std::vector<GameRewardItem> lstReward, bool isShowTxt);
    engine::Routine IEShowBtnClaim(float delay);
    engine::Routine IEHide();
    engine::Routine DesTroyEffect(float time, engine::GameObject* go);
    void SetAnim(int indexTrack, const std::string& nameAni, bool loop, float timescale);

    void InitButtonEvents() override;
    void OnClickBtnOutside() override {}
    void RemoveButtonEvents() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeCards(const std::vector<GameRewardItem>& lstReward, bool isShowTxt);
    bool hiding_ = false;
    static inline SceneInstance<UIRewardBox> instance_;
};

}  // namespace game
