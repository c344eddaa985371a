#pragma once
// The popup of a won level ("Moulds/UI/Gameplay/UIGameWin"). On creation it pays the level by its kind
// and writes the coins, gems, keys, card and the next level into the stores, and feeds achievements,
// quests, happiness tasks and live events (GameWinAccounting.cpp); on its first frame it reports the
// win and advances the win streak; its show reveals the rewards step by step (GameWinShow.cpp); then
// it offers a rewarded ad (a plain button or the lucky bar), pays the upgrade screen's coin-ad bonus on
// Continue and goes back to the map, where hiding destroys it (GameWinContinue.cpp). Created fresh for
// each win by the popup opener, never pooled. Waits are on game time unless they say real time.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/core/TableConfigBoxReward.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class MoveLuckyGameWin;

class GameWinController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "GameWinController"; }
    static GameWinController* Instance() { return instance_.Get(); }

    static constexpr const char* kAdsCountKey = "gamewin_ads_count";
    static constexpr const char* kAdsNextTimeKey = "gamewin_ads_next_time";
    // Wins counted, while the player is on a device login, towards the map's social sign-in invitation.
    static constexpr const char* kCountLevelShowFaceBook = "CountLevelShowFaceBook";
    // From the hospital table: the hospital whose last level this is (0 for none), and whether the
    // level is the first of a hospital that follows another (no interstitial right after a hospital).
    static int HospitalEndingAt(int level);
    static bool IsFirstLevelOfNextHospital(int level);

    // --- Reward state ---
    int _AddCoin = 0;
    int _AddGem = 0;
    int _AddKey = 0;
    float _AddCoinAds = 1;
    float index = 0;
    int TotalCoinEarn = 0;
    bool watchedAds = false;
    ConfigBoxRewardData data;
    int currentGem = 0;
    int randomScore = 0;
    std::vector<SSPRewardData> dataSSP;  // the season pass's track, one row per pass level
    engine::RoutineId tcdSeasonPass, tcdEventEmergencyRush;
    bool CancelShow = false;
    // The lucky-bar variant is stopping its pointer or showing its ad.
    bool isWatchingAds = false;

    // --- Layout ---
    engine::Handle<engine::Button> btnContinue, btnWatchAds, btnNothanks, btnAdsReward, btnContinueWinStreak;
    engine::Handle<engine::Text> txtLevel, txtCard, txtKey, txtCoin, txtGem, txtCoinAds, txtContinue,
        txtnewpatient, txtIndexKeyHeaderIN, txtIndexKeyHeaderOUT, txtTimeSSP, txtPointSSP, txtProcessSSP,
        txtLevelSSP, txtTimeEventEmergencyRush, txtMoreAdsUpgrade, txtWinStreakOLD, txtWinStreak,
        txtWinStreakNew, txtHeader;
    engine::Handle<engine::Image> imgBlack, imgHeader, imgAvatar, iconSSP, iconSSP2, iconPointSSP;
    engine::Handle<engine::GameObject> objPointSPP, ObjEventEmergencyRush, objMoreAdsUpgrade, starMinigame,
        bgtextkey, imgwire, grbgTxtTapToContinue, goNewPatient, contentPatient, btnPiggyBank, posGemStart;
    engine::Handle<engine::ProgressBar> progressBarSsp;
    engine::Handle<engine::SkeletonGraphic> aniMinigame, anigiftKey, MC;
    engine::Handle<MoveLuckyGameWin> moveLuckyGameWin;
    std::vector<engine::Sprite> sprImgIconSsp, sprImgIconSsp2, lstKeyHeader;
    std::vector<engine::Handle<engine::GameObject>> GroupObj, Items, iconItem, effectItems, grKeyHeader;

    // --- Accounting (GameWinAccounting.cpp) ---
    void LoadGameWin();
    void WinStreak();
    bool CanShowBtnWatchAds();
    void SetPiggyBankState();
    void SeasonPassGameWin();
    void CheckUnlockNewAvatar();
    void CheckCompleteHos();
    // The ad multiplier's percent for the player's segment, from the win-ad row.
    float SegmentPercent() const;
    void CheckUnlockNewPatient();
    void SaveAdsState();
    void ResetCollected();
    void SSPLevelUp();
    // The win's analytics of the first frame.
    void TrackWin();

    // --- Show (GameWinShow.cpp) ---
    void StepShowWin();
    void OnClickStepShowWin();
    engine::Routine IeDeLayGr(int item);
    engine::Routine ShowItemKeyHeader(std::function<void()> onDone);
    engine::Routine PlayItemKeyHeader(int mode);

    // --- Continue, ads and the way back (GameWinContinue.cpp) ---
    void OnClickBtnContinue();
    void OnClickBtnWatchAds();
    void OnClickBtnClose() override;
    void ShowObjMoreAdsUpgrade();
    void RewardAdsUpgrade();
    void ShowAdsInter();
    void SetTextTimeSeasonPass();
    void SetTextventEmergencyRush();
    // The upgrade-ad bonus as Continue will pay it now.
    int UpgradeAdBonus() const;
    // The win-ad bonus the shown variant pays.
    float WinAdBonus() const;

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnClickBtnOutside() override {}

    // Plays a named clip on the object's clip player, when it has one.
    static void PlayClip(engine::GameObject* object, const std::string& clip);
    static void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
    void SetGroup(size_t slot, bool active);
    engine::GameObject* Group(size_t slot) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Show.
    engine::Routine DelayAnim();
    engine::Routine DelayAnimMC();
    engine::Routine DelayEffectPhaoHoa();
    engine::Routine ShowItem();
    engine::Routine ShowButtons();
    engine::Routine IECLickStepShowWin();
    engine::Routine PopItem(int item, engine::Text* number, std::string shown, int countTo, int glow);
    engine::Routine ShowPiggyBank();
    void CountNum(engine::Text* text, int start, int target, bool coins);
    void CountNumSeasonPass();
    // The season pass's points have landed on its icon: the bar shows the level they reached.
    void ShowSeasonPassLevel();
    engine::Routine SeasonPassLevelUp(int level);
    engine::Routine SeasonPassProgress(int level);
    int SeasonPassPoint(int row) const;
    // Continue.
    engine::Routine DelayDelayRewardAdsLucky();
    engine::Routine DelayRewardAds();
    engine::Routine IeDeLayClose();
    engine::Routine WaitGameWin();
    engine::Routine IeDeLayShowMap();
    engine::Routine KeyStep();
    engine::Routine IeDelayOnHide(float time);
    engine::Routine DelayobjMoreAdsUpgrade(bool show);
    engine::Routine PulseCoin(int to);
    void GiveBackAdButtons();
    void ShowNoAdNotice();
    void OnSSPLevelChange();

    bool continued_ = false;
    bool leaving_ = false;
    int newPatients_ = 0;
    static inline SceneInstance<GameWinController> instance_;
};

}  // namespace game
