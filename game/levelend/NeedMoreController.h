#pragma once
// The rescue offer shown when a level is about to be lost: continue by spending a held rescue booster,
// paying gems or watching a rewarded ad, or decline through the win-streak warning or the last-chance
// ad page and the racing warning to the end of the level. Opened by the level driver, which gives it
// its kind (SetData); holds the survival pack (ReviveNowController) as a child. A popup window owned
// by the opener, with a static instance while it lives. Game time; main thread only.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/levelend/TableDontGiveUp.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class NeedMoreController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "NeedMoreController"; }
    static NeedMoreController* Instance() { return instance_.Get(); }

    static constexpr const char* kDguAdsCount = "dgu_ads_count";
    static constexpr const char* kClipNeedMore = "UINeedmore";
    static constexpr const char* kClipNeedMoreAds = "UINeedmoreVer2";
    // How long the failed condition's icon flies to the middle of the screen.
    static constexpr float kIconFlight = 0.8f;

    DGU_TYPE dguType = DGU_TYPE::PATIENCE;
    DontGiveUpData data;
    std::string loaction = "NeedMore";
    int Quantity = 0;
    bool watchedAds = false;
    bool isClickAds = false;
    bool isCloseLogic = false;
    bool isShowWarning = false;

    engine::Handle<engine::Image> bg;
    std::vector<engine::Sprite> sprbg;
    engine::Handle<engine::Text> txtHeader;
    engine::Handle<engine::Text> txtContent1, txtContent2, txtContent3, txtContent1TMP, txtContent2TMP;
    engine::Handle<engine::Text> txtEffect1, txtEffect2, txtEffect3, txtEffect4, txtEffect5, txtEffect6;
    engine::Handle<engine::Text> txtPriceGem, txtPriceGem2;
    engine::Handle<engine::Image> imgGem1, imgGem2, imgIcon1, imgIcon2;
    std::vector<engine::Handle<engine::Image>> imgIcon3, imgIcon3Type3;
    std::vector<engine::Handle<engine::GameObject>> objGrType2, objGrType3;
    std::vector<engine::Handle<engine::Text>> txtNum3Type2, txtNum3Type3;
    engine::Handle<engine::GameObject> objBuy, objBuy1, objBuy2, objBuy3, objBuy4, objReviveNow;
    std::vector<engine::Handle<engine::Text>> txtNeedStreak;
    engine::Handle<engine::GameObject> objShowIcon;
    engine::Handle<engine::Text> txtContentShowIcon;
    engine::Handle<engine::Button> btnBuy, btnBuy3, btnBuy4, btnWatchAds, btnWatchAds2, btnWatchAds4;
    engine::Sprite sprPatience1, sprPatience2, sprNMT1, sprNMT2, sprNMC1, sprNMC2, sprNMC3, sprNSC;

    void SetData(DGU_TYPE type);
    void OnClickBtnBuy();
    void OnClickBtnWatchAds();
    void OnClickBtnClose() override;
    void OnClickBtnOutside() override {}
    // Applies the rescue with the row's gem amount and hides the popup.
    void UseBoost();
    void CloseLogic();
    void ClosePopupNeedMore();
    void UpdateTopbar() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

    // The kind's booster count (patience and second chance share the NSC stock); 0 or below is none.
    static int BoosterCount(DGU_TYPE type);
    static BOOST_TYPE BoosterOf(DGU_TYPE type);
    // Today's limit of rescue ads: the purchaser's or the non-purchaser's.
    int AdsLimit() const;
    // The ad choice may be offered: not suppressed, an ad is ready and today's limit is not reached.
    bool IsAdAvailable() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillKind();
    void FillGoalTexts();
    void ReLoadUI(int count);
    void ChooseButtons();
    void ShowPanel();
    void FlyConditionIcon();
    engine::Routine ShowIconThenPanel();
    void ApplyRescue(int amount, bool byAd);
    void ShowStreakPage();
    void ShowAdsPage();
    void EndLevel(bool win);
    engine::Routine AfterAd(bool rewarded);

    static inline SceneInstance<NeedMoreController> instance_;
};

}  // namespace game
