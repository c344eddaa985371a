#pragma once
// The piggy bank's popup: the count with both thresholds, the 0.7 s progress with the rank markers'
// loops, the countdown, the explanation and the buy button (grey below the first threshold, where it
// opens the info popup instead); and the info popup that explains the thresholds. Owned by the opener.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/SceneInstance.h"
#include "game/offers/OfferPopup.h"

namespace game {

class PiggyBankController final : public OfferPopup {
public:
    const char* TypeName() const override { return "PiggyBankController"; }
    static PiggyBankController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> txtGem, txtGemRank1, txtGemRank2, txtContent, txtContentTMP;
    engine::Handle<engine::Button> btnInfo;
    engine::Handle<engine::Image> progressBar, imgHeader, imgGemRank1, imgGemRank2;
    engine::Handle<engine::GameObject> goBubble, objCoutime;
    engine::Sprite sprBtnGreen, sprBtnGrey;
    std::vector<engine::Sprite> lstHeader;
    engine::Tween sequence1, sequence2, sequence3;

    void InitButtonEvents() override;
    void SetUI();
    void OnCountdown() override;
    void OnClickBtnBuyPiggy();
    void OnClickBtnInfo();
    void ProgressBarAnimation();
    void ImgGemRankAnimation(engine::Image* image);
    // The progress shown (0..1).
    float progress() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const OfferNames& Names() const override;
    int SecondsLeft() const override;
    void Fill() override;
    std::function<void(std::function<void()>)> Grant() const override;
    bool ShowsLives() const override { return true; }

private:
    engine::Tween progress_;
    static inline SceneInstance<PiggyBankController> instance_;
};

class PiggyBankInfoController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "PiggyBankInfoController"; }
    static PiggyBankInfoController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Text> txtItem1, txtItem2, txtItem3, txtContent, txtHeader, txtContentTMP;
    engine::Handle<engine::Image> imgHeader;
    std::vector<engine::Sprite> lstText;

    void LoadImgHeader();
    void LoadInnforReward();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline SceneInstance<PiggyBankInfoController> instance_;
};

}  // namespace game
