#pragma once
// One reward of the season pass track, on the free or the gold line: shows the reward (or its box),
// works out from the season record whether it is out of reach, locked behind the gold pass, claimable
// (a second time by rewarded ad for the early free rewards) or claimed, and runs the claim: record,
// grant, then the flight or the reward popup. Lives in a track column of the season pass popup, which
// it reaches through SeasonPassController::Instance(). Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/daily/ModelSSPData.h"
#include "game/daily/TableSeasonPassReward.h"

namespace game {

enum class SSP_TYPE : int { FREE = 0, GOLD = 1 };

class SSPItemController final : public engine::ComponentOf<SSPItemController> {
public:
    const char* TypeName() const override { return "SSPItemController"; }
    // A free reward can be taken again by ad only up to this claim index.
    static constexpr int kLastAdIndex = 49;
    static constexpr int kChestFromLevel = 50;

    SSPRewardData data;
    SSPRecord modelData;
    SSP_TYPE sspType = SSP_TYPE::FREE;
    std::vector<GameRewardItem> lstRewards;
    bool unlockedGoldType = false;
    bool claimAds = false;
    bool isPlayAnim = false;

    engine::Handle<engine::Image> imgLock, imgReward, imgClaim, imgBg;
    engine::Handle<engine::Button> btnClaim, btnShowBb;
    engine::Handle<engine::Text> txtReward;
    engine::Sprite sprGiftBox, sprChestBox, sprCoin, sprGem, sprBgSpecial, sprBgNormal, sprBtnClaim1,
        sprBtnClaim2;
    engine::Handle<engine::GameObject> goGroupWatch, goTextClaim, goTick, goBlur, goBgChest;

    void Init(const SSPRewardData& row);
    void SetUI();
    void OnClickBtnClaim();
    void ClaimReward();
    void SetClaimed(bool on);
    void SetClaimStateAds(bool ad);
    void BtnClickShowBB();
    void SetShowBubble();
    void TrackingClaimReward(const std::string& id, const std::string& type, const std::string& number);
    void CheckPlayAnimGoldPass();
    void ShowLock();
    void DelayShowButton(float x, float y, float z);

    // The claim index of the row (its Level - 1).
    int Index() const { return data.Level - 1; }
    bool ClaimShown() const;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DrawReward();
    void ShowClaim(bool shown);
    // The claim ended without feedback: the pushed top-bar state goes again.
    static void DropTopbar();
    void Feedback();
    engine::Routine ShowClaimAfterUnlock();

    bool subscribed_ = false;
};

}  // namespace game
