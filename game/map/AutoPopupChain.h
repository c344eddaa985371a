#pragma once
// The queue of popups asked on every arrival on the map. Each row is a step built by its own builder,
// which remembers the step after it; the queue is built from its last row to its first and running the
// first runs the rest, one popup on screen at a time: a step that shows something hands the rest to
// it, a step with nothing to show runs the next one at once. The builders sit beside their features
// (AutoPopupSteps.h); tests may put their own builder in any row. Timed steps run on the map
// controller. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace game {

class PopWindowsBase;
class UIController;

using ChainStep = std::function<void()>;
using ChainBuilder = std::function<ChainStep(ChainStep nextStep)>;

// The rows in running order; hospital 4 runs the two 1Hos4/2Hos4 rows in place of CheckShowChooseDoctor.
// The decoration teaser comes just before the decoration offer: a decoration that opens at this level
// is announced first, then offered when the cards pay for it.
// clang-format off
#define AUTO_POPUP_ROWS(X)                                                                              \
    X(CanClaimNotification) X(CanAutoPopThankUpdate) X(CanAutoWelcomeBack) X(CanAutoCheckRewardKey)     \
    X(CanAutoCheckShowNewItem) X(CanAutoCheckShowDeco) X(CanShowPopupNavi) X(CanAutoShowRewardHos)      \
    X(CanAutoShowDailyBonus)                                                                            \
    X(CheckShowTutorialTutorialASMR) X(CheckShowTutorialFirstTimeOpenGame) X(CanAutoShowPiggyBank)      \
    X(CheckShowChooseDoctor) X(CheckShowChooseDoctor1Hos4) X(CheckShowChooseDoctor2Hos4)               \
    X(CanAutoShowRate) X(CheckShowTutorial) X(CheckShowTutorialBuyBoost) X(CheckShowTutorialType1)      \
    X(CanAutoShowAchievementNoti) X(CanAutoShowNoAds) X(CanAutoShowDontGiveUp)                         \
    X(CanAutoShowSpecialOffer) X(CanAutoShowDailyReward) X(CanAutoShowStarterPack)                     \
    X(CanAutoShowNewBeginning) X(CanAutoShowGreatDeals) X(CanAutoShowPiggyBankLevelUnlock)             \
    X(CanAutoShowFashionWeekIAP) X(CanAutoShowFashionWeekIAPEmerald) X(CanAutoShowCyberMonday)         \
    X(CanAutoShowBlackFriday) X(CanAutoShowNewAvatar) X(CanAutoShowMysteriousGift)                     \
    X(CanAutoLoginFacebook) X(CanAutoShowSSPIntro) X(CanAutoShowSeasonPass) X(CanAutoShowFashionWeek)  \
    X(CanAutoShowRewardEmergencyRush) X(CanShowEventPopupEventRacing) X(CanShowRewardEventRacing)      \
    X(CheckShowTutorialUpgrade) X(CheckShowTutorialFashion) X(CheckShowTutorialDraw)                   \
    X(CheckAutoShowTutLevel3) X(CanAutoShowPickOneOffer) X(CanShowOnePurchaseOnly)                     \
    X(CanShowUIWinStreakReward) X(CanShowUIWinStreak) X(CanAutoShowSeasonPassADD) X(CanShowHandButtonPlay)
// clang-format on

enum class ChainRow : int {
#define AUTO_POPUP_ROW_ENUM(name) name,
    AUTO_POPUP_ROWS(AUTO_POPUP_ROW_ENUM)
#undef AUTO_POPUP_ROW_ENUM
        Count
};

// A popup opened by the queue that records where and how it was opened gets both once it has loaded.
struct AutoShownPopup {
    virtual ~AutoShownPopup() = default;
    std::string locationInit;
    int typeShow = 0;  // 0 opened by a tap, 1 by the queue
};

// Whether no active loading screen is left in any loaded scene. The arrival asks once a frame while it
// waits; the answer reads only the tree, so the tree is walked again only after it changed.
class LoadingScreenGone {
public:
    bool operator()();

private:
    std::uint64_t seenAt_ = 0;  // no tree version is 0: the first call walks
    bool gone_ = false;
};

class AutoPopupChain {
public:
    static constexpr int kTypeClickOpen = 0;
    static constexpr int kTypeAutoShow = 1;

    static const char* Name(ChainRow row);
    // The rows an arrival in this hospital runs, first to last.
    static std::vector<ChainRow> Order(int hospital);

    // The builder of a row: its feature's own unless a test put another there.
    static ChainBuilder Builder(ChainRow row);
    static void SetBuilder(ChainRow row, ChainBuilder builder);
    static void ResetBuilders();

    // The rows of `Order(hospital)` built from the last to the first, the last handing on to `last`;
    // the first step, or none when the builders yield none.
    static ChainStep Build(int hospital, ChainStep last = nullptr);

    // The arrival routine of the map controller: blocks input a moment, waits for the loading overlay to
    // go, then builds and runs the queue once per arrival.
    static engine::Routine Init();
    // Builds the queue and runs its first step, unless this arrival already has one.
    static void CanAutoShowPopupList();
    // Whether the last queue started is still on its way: not yet past its last row.
    static bool Running();
    // Whether an arrival routine has yet to build (or find) its queue, or the queue still runs.
    static bool Arriving();
    // The head step after a won level: the queue waits for the win popup to be gone.
    static ChainStep CanAutoShowGameWin(ChainStep nextStep);
    static engine::Routine IeDeLayGameWin(ChainStep nextStep);

    // --- for the row builders ---
    // A popup step: when `due` holds as the step runs, `open` shows the popup with the next step as its
    // hide callback (taken exactly once); otherwise the next step runs at once.
    static ChainStep PopupStep(std::function<bool()> due, std::function<void(UIController&, ChainStep)> open,
                               ChainStep nextStep);
    // Runs `next` when there is one.
    static void Run(const ChainStep& next) {
        if (next) next();
    }
    // Wraps a step so that it runs at most once, however often it is called.
    static ChainStep Once(ChainStep step);
    // The loaded callback of an automatically shown offer: the place it was opened from and the way.
    static std::function<void(PopWindowsBase*)> Loaded(std::string location);
    // Reports an offer popup shown ("IAP_POPUP_SHOW").
    static void Report(const std::string& popup, int type, const std::string& location);
    // Runs a routine on the map controller; without one the routine is dropped and `orElse` runs.
    static void StartOnMap(engine::Routine routine, const ChainStep& orElse);

private:
    static std::array<ChainBuilder, static_cast<int>(ChainRow::Count)>& Overrides();
};

}  // namespace game
