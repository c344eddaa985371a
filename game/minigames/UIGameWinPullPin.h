#pragma once
// The pull-pin win popup (also the care scenes' win popup): on a first win it grants the level's
// coins and gems, marks the level completed and raises the minigame progress; it shows its parts in
// steps on real time, can offer a multiplier bar (a needle sweeping over cells), flies the rewards to
// the top bar and returns to the map. Opened by the host; the first copy is Instance(), a second
// destroys itself.
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UIGameWinPullPin final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIGameWinPullPin"; }
    static UIGameWinPullPin* Instance() { return instance_.Get(); }

    static constexpr int kGroupPlain = 4;
    static constexpr int kGroupBar = 5;
    static constexpr const char* kAdPlacement = "GameWinAds";
    static constexpr const char* kAdLocation = "Click_BtnWatchAds_Gamewin";

    engine::Handle<engine::Button> btnClaim, btnClaim2, btnWatchAds;
    engine::Handle<engine::Image> imgHeader;
    std::vector<std::string> lstText;
    engine::Handle<engine::Text> txtHeader, txtCoin, txtGem, txtContent, txtCoinAds, txtGemAds;
    int _AddCoin = 0, _AddGem = 0, _AddCoinAds = 0, _AddGemAds = 0;
    engine::Handle<engine::GameObject> imgCoin, imggem;
    std::vector<engine::Handle<engine::GameObject>> Groupobj, Items, GrEfReward;
    engine::Handle<engine::ClipAnimation> ObiSetxWatchAds;

    void LoadGameWin();
    void SetADDCoin(bool isCheckClick);
    void OnClaim();
    void OnClickBtnWatchAds();
    void SetKeyWinMiniGame();
    void LoadImgHeader();
    // The needle entered a cell of this multiplier.
    void SetMultiplier(float number);
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnShow() override;
    void UpdateTopbar() override;

    bool BarShown() const;
    bool FirstWin() const { return firstWin_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DelayAnim();
    engine::Routine ShowItem();
    engine::Routine ShowBadge(int index, engine::Text* amount, int value);
    engine::Routine IEDelayClaim();
    engine::Routine WaitQuitGame();
    void ShowGroup(int index, bool shown);
    void GroupClip(int index, const char* clip);
    static bool ABTest();
    bool firstWin_ = false;
    bool claimed_ = false;     // the claim steps have started
    bool barGranted_ = false;  // the bar's amount has been paid
    static inline SceneInstance<UIGameWinPullPin> instance_;
};

}  // namespace game
