#pragma once
// The popup of a lost level: at creation it pays the consolation coins, counts the loss for the
// player's statistics and the loss-driven offers, and ends the win streak; it then shows how far the
// player was from the goal (or the broken condition) and offers continue (retry or back to the map), an
// ad for more coins, an ad that passes the level, or a skip-loss charge. Created fresh for each loss
// by the opener (never pooled) and destroyed when it closes; a static instance while it lives. The show
// steps run on game time, the racing countdown on real time. Main thread only.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/core/TableConfigBoxReward.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class GameLoseController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "GameLoseController"; }
    static GameLoseController* Instance() { return instance_.Get(); }

    // Set when the popup opens again after a failed ad pass: the loss was already counted and paid.
    static inline bool isReopenAfterAds = false;

    static constexpr const char* kAdsCount = "gamelose_ads_count";
    static constexpr const char* kAdsNextTime = "gamelose_ads_next_time";
    static constexpr const char* kSkipLoseCountMax = "SkipLoseCountMax";

    float index = 0;
    int _AddCoin = 0;
    float _AddCoinOld = 0;
    float addCoinWatchAdsUpgrade = 0;
    bool watchedAds = false;
    ConfigBoxRewardData data;
    engine::Handle<engine::GameObject> saveMePack;

    engine::Handle<engine::Button> btnTryAgain, btnAdsCoin, btnWatchAds, btnSkipLose;
    engine::Handle<engine::Text> txtCoin, txtAddCoinWatchAdsUpgrade, txtAdsCoin, txtWatchAds, txtNumSkipLose;
    engine::Handle<engine::Text> txtGoal;
    engine::Handle<engine::Image> imgFinish, imgCoinType;
    std::vector<engine::Sprite> lstGoal;
    engine::Handle<engine::Text> txtTille, txtcontent, txtcontent2, txtContentCondition, txtLevel, txtHeader;
    engine::Handle<engine::Image> imgHeader;
    std::vector<engine::Sprite> lstText;
    std::vector<engine::Handle<engine::GameObject>> groupABC, groupCondition, grObj;
    engine::Handle<engine::GameObject> imgiconx;
    engine::Handle<engine::Text> txtLoseStreak, txtLoseStreak1, txtLoseStreak2;
    engine::Handle<engine::GameObject> grType;
    engine::Handle<engine::Image> imgBlack2;
    engine::Handle<engine::GameObject> objEventRacing;
    engine::Handle<engine::Text> txtScoreEventRacing, txtTimeEventRacing;

    void LoadGameLose();
    void LoseStreak();
    bool CanShowBtnWatchAds() const;
    bool CanShowBtnWatchAdsPassLevel() const;
    bool CanShowBtnSkipLose() const;
    bool CanShowSavePack() const;
    void UpdateUIButtonAds();
    void OnClickBtnContinue();
    void OnClickBtnWatchAds();
    void OnClickBtnWatchAdsPassLevel();
    void OnClickBtnSkipLose();
    void OnClickBtnOutside() override {}
    void ShowInfor();
    void ShowgroupLoseStreak();
    void Showgroup();
    void OnHeartBroken();
    void OffHeartBroken();
    void NextStep();
    void ShowAdsInter();
    void SaveAdsState();
    void UpdateUIText();
    void UpdateTopbar() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

    // The consolation coins: the level's coins divided by the divisor, 0 for a divisor of 0.
    static int ConsolationCoins(int coinsEarned, int controlCoin);
    // The loss counters of the offers for a loss on `level`.
    static void CountLossForOffers(int level);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DelayedTexts();
    void TrackLose();
    void ShowRacing();
    void StartLeaving();
    engine::Routine Leaving();
    engine::Routine BackToLevel();
    engine::Routine AfterCoinAd(bool rewarded);
    void ClosePopup();
    engine::GameObject* Group(std::size_t i) const;

    bool accounted_ = false;
    bool leaving_ = false;
    static inline SceneInstance<GameLoseController> instance_;
};

}  // namespace game
