#pragma once
// The top bar's view: the counters of lives, coins, gems, dollars, cards, keys, hospital stars and
// smiles with their count-ups and bounces, the key, star and smile bars and the rewards they lead to,
// the key-and-card label, the smile information and the taps that open the store, the out-of-lives
// popup and the information popup. It also runs the lives clock (TopbarMapHeart.cpp), whose check,
// refill and unlimited repeaters tick once a second of real time while the bar lives. The layouts are
// TopbarLayout's, a component on the same object. Created by TopbarManager; main thread only.
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/core/TableRewardConfig.h"
#include "game/core/TableSharedRows.h"
#include "game/startup/DateTimeUtils.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// What the star images and the star bar show for a hospital's stars (fills 0..1).
struct StarFill {
    std::array<float, 3> images{};
    float bar = 0;
};

// One key box's rewards: reward type ids and their amounts, in the order the box lists them.
struct KeyBoxReward {
    int row = 0;
    std::vector<int> ids;
    std::vector<int> amounts;
};

class TopbarMapController final : public engine::ComponentOf<TopbarMapController> {
public:
    const char* TypeName() const override { return "TopbarMapController"; }
    static TopbarMapController* Instance() { return instance_.Get(); }

    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kKeyBoxWait = 0.667f;
    static constexpr float kSmileClaimWait = 0.5f;
    static constexpr float kSmileInfoSeconds = 3.f;
    static constexpr float kKeyCardReenable = 0.2f;
    static constexpr const char* kFirstGift = "FirstTimeClaimGift";
    // Booster ids a key box may give.
    static constexpr std::array<int, 10> kKeyBoxBoosters{1, 2, 3, 6, 7, 8, 9, 10, 11, 12};

    // --- Pure rules (also used by the tests) ---
    // The smile goal of step k for the goal list (0 when the list is empty).
    static int TotalSmile(const std::vector<int>& goals, int step);
    // Star images and bar for T stars against a row's three ranks and the ranks done.
    static StarFill StarsFor(int s1, int s2, int s3, int total, bool rank1, bool rank2, bool rank3);
    // The key box's row and rewards. `firstBox` takes row 0. Rows with boosters wait for
    // `unlockBoost`; when no row is allowed the first row is given without its boosters, and a row
    // asking for more boosters than are unlocked gives those that are.
    static KeyBoxReward DrawKeyBox(const std::vector<ConfigRewardData>& rows, bool firstBox, int level,
                                   int unlockBoost, const std::vector<BoostItemData>& boosters);

    // --- Counters ---
    engine::Handle<engine::Text> txtCoin, txtGem, txtUsd, txtKey, txtCard;
    engine::Handle<engine::Image> imgCoin, imgGem, imgUsd, imgKey, imgCard, imgSmile;
    engine::Handle<engine::GameObject> transformHeart, transformCoin, transformGem, transformCard;
    engine::Handle<engine::ClipAnimation> aniHeart, aniCoin, aniGem, aniStars, aniKey, aniCard;
    engine::Handle<engine::Button> btnCoin, btnGem, btnUsd, btnStars, btnCard, btnKey, btnSmile;
    engine::Handle<engine::Image> imgStar1, imgStar2, imgStar3;
    engine::Handle<engine::Image> progressKey, progressStars, progressSmile;
    engine::Handle<engine::GameObject> objInfoKeyCard;
    engine::Handle<engine::Text> txtInfoKeyCard;
    engine::Handle<engine::GameObject> objSmileInfo;
    engine::Handle<engine::Text> txtSmileInfo;
    engine::Handle<engine::Text> txtFreeGem;
    engine::Handle<engine::GameObject> objFreeGem, objFirstPurchase;
    // The box icon reward flights may show.
    engine::Handle<engine::GameObject> objbox;

    int currentWorldmapID = -1;
    int curentHosp = 0;
    bool isShowInfo = false, isShowInfoKey = false, isShowInfoCard = false;
    // A smile claim is under way (set when it starts, cleared once the box has paid it).
    bool isRewardSmile = false;
    DateTime timeResetSmile{};
    // The full store woke in this run: the first-purchase marker stays off.
    static inline bool showShop = false;

    int GetCurrentWorldmapId() const { return currentWorldmapID == -1 ? 1 : currentWorldmapID; }

    // Full data refresh (icons, counters, stars, keys, cards, lives).
    void OnSetDataUI();
    // As OnSetDataUI without the icons, with the smiles; hides the box icon. Counted for the flights.
    void UpdateFullTopbar();
    int fullRefreshes = 0;
    void UpdateCoinGem();
    void UpdateCoin();
    void UpdateGem();
    void UpdateUsd();
    void UpdateCard();
    void UpdateKey();
    void UpdateSmile();
    void UpdateStars(bool isCheckReward, int numStar, std::function<void()> nextStep);
    void ResetTopbarStars();
    void CheckShowRewardKey(std::function<void()> nextStep);
    void PlayTopbarAnim(bool isCoin, bool isGem, bool isHeart);
    void ShowInfoKeyCard(int id, bool showInfo);
    void HideInfoKeyCard();
    // The layout asked for by a popup; applied by the bar's TopbarLayout.
    void ShowTopbarCustom(bool showCoin, bool showGem, bool showHeart, bool showUsd, bool showCard,
                          bool blockClick, bool showKey, bool showSmile);

    // --- Taps ---
    void OnClickBtnHeart();
    void OnClickBtnCoin();
    void OnClickBtnGem();
    void OnClickBtnUsd();
    void OnClickBtnStars();
    void OnClickBtnSmile();
    void ShowInfoCard();
    void ShowInfoKey();
    void HideSmileInfo();

    // --- Lives ---
    enum class HeartState { None, Normal, Infinity, Full };
    engine::Handle<engine::Text> txtHeart;
    engine::Handle<engine::Image> imgHeart;
    engine::Handle<engine::GameObject> objAddHeart;
    engine::Handle<engine::Button> btnHeart;
    HeartState heartState = HeartState::None;

    // Starts the check repeater unless it runs.
    void UpdateHeartTime();
    void OnCheckInfinityHeart();
    void SetStatusHeartNormal();
    void SetStatusHeartInfinity();
    void SetStatusFullHeart();
    void OnCountDownTimeHeart();
    void OnCountDownTimeInfinity();
    void UpdateHeartQuantity();
    static bool CanShowAddHeartButton();
    // A data refresh or full rebuild: folds the parked unlimited seconds, then runs the clock when a
    // period is due, else shows the lives.
    void RefreshHeart();
    // A life spent (or given) may start a refill period: the clock starts with it, wherever the bar is.
    void OnHeartChange();
    // The bar's lives clock runs (its check repeater is alive), so the scene's HeartClock stands aside.
    bool RunsLivesClock() const { return checkRepeater_ && IsRoutineRunning(checkRepeater_); }
    void OnInfinityHeartChange();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Starts a one-second real-time repeater that fires at once, unless it already runs.
    void StartRepeater(engine::RoutineId& id, void (TopbarMapController::*step)());
    void RefreshAddHeartMark();
    static void WriteHeartLabel(engine::Text& label, const std::string& text);
    void SetHeartIcon(REWARD_TYPE type);
    static void FoldParkedInfinity();
    void BindButtons();
    void UnbindButtons();
    void OneSecond();
    void CountTo(engine::Text* text, int to, bool isCoin);
    void OnBusAnim(EventName name, std::any);
    void OnCurrencyChange();
    void OpenInfo(int panel);
    void OpenStore(bool coins);
    engine::Routine KeyBox(std::function<void()> nextStep);
    engine::Routine SmileClaim(int step);
    engine::Routine HideSmileInfoLater();
    engine::Routine EnableKeyCardLater();
    engine::RoutineId checkRepeater_, refillRepeater_, infinityRepeater_, smileRepeater_, smileHide_, loop_;
    DateTime periodStart_{};
    bool subscribed_ = false;

    static inline SceneInstance<TopbarMapController> instance_;
};

}  // namespace game
