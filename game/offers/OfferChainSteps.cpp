// The arrival queue's offer rows: each offer's manager says whether it is due, and a due offer opens
// with the queue as its hide callback, told it was shown automatically, and is reported.
#include "game/core/GameSetting.h"
#include "game/map/AutoPopupSteps.h"
#include "game/map/MapController.h"
#include "game/offers/BlackFridayManager.h"
#include "game/offers/CyberMondayManager.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/NoAdsManager.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/PiggyBankManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/offers/UIOnePurchaseOnly.h"
#include "game/popups/UIController.h"

namespace game {
namespace {

using Opener = void (UIController::*)(UIController::LoadedCallback, std::any, UIController::Callback,
                                      UIController::Callback);

// An offer opened automatically from `location`, reported as (`name`, type, `reported`).
ChainStep OfferStep(bool (*due)(), Opener open, const char* location, const char* name, int type,
                    const char* reported, ChainStep nextStep) {
    // Builds one link of the chain from a test, an opener and the link that follows. The popup
    // receives `next` as its last callback, so the chain goes on when the popup hides. The texts
    // are captured as bare pointers, so callers must pass literals or other strings that outlive
    // the chain.
    return AutoPopupChain::PopupStep(
        due,
        [open, location, name, type, reported](UIController& opener, ChainStep next) {
            (opener.*open)(AutoPopupChain::Loaded(location), {}, nullptr, std::move(next));
            // Reported as soon as the opener call returns; this step does not itself wait for the
            // loaded callback.
            AutoPopupChain::Report(name, type, reported);
        },
        std::move(nextStep));
}

constexpr int kAuto = AutoPopupChain::kTypeAutoShow;
constexpr const char* kButtonMap = "Click_ButtonMap";

// With no map controller the reward check is passed over and the manager alone decides.
bool GreatDealsDue() {
    // Its own test makes a one-shot record, so it is asked only once everything else allows the popup.
    const MapController* map = MapController::Instance();
    return !(map && map->isShowReward) && GreatDealsManager::CanAutoShowPopup();
}

}  // namespace

// Two places are named: the loaded callback gets "Click_ButtonMap", while the report says "Map".
ChainStep AutoPopupSteps::CanAutoShowPiggyBank(ChainStep nextStep) {
    return OfferStep(&PiggyBankManager::CanAutoShowPopup, &UIController::InitUIPiggyBank, kButtonMap,
                     "PiggyBank", kAuto, "Map", std::move(nextStep));
}

// The manager's yes already resets its interstitial counter or stores its one-time flag, so this
// test must run only at this step's turn and not as a preview.
ChainStep AutoPopupSteps::CanAutoShowNoAds(ChainStep nextStep) {
    return OfferStep(&NoAdsManager::CanAutoShowPopup, &UIController::InitUINoAds, kButtonMap, "NoAds", kAuto,
                     "Map", std::move(nextStep));
}

// The one row here tied to a lost game: both the loaded callback and the report name "Game_Lose"
// instead of the map.
ChainStep AutoPopupSteps::CanAutoShowDontGiveUp(ChainStep nextStep) {
    return OfferStep(&DontGiveUpManager::CanAutoShowPopup, &UIController::InitUIDontGiveUp, "Game_Lose",
                     "DontGiveUp", kAuto, "Game_Lose", std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowSpecialOffer(ChainStep nextStep) {
    return OfferStep(&SpecialOfferManager::CanAutoShowPopup, &UIController::InitUISpecialOffer, kButtonMap,
                     "SpecialOffer", kAuto, "Map", std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowStarterPack(ChainStep nextStep) {
    // The IAP setting is checked first, so while it is 0 the manager is not asked at all. The
    // lambda must stay without captures, since OfferStep takes a plain function pointer.
    return OfferStep(
        [] { return GameSetting::Open_IAP_StarterPack != 0 && StarterPackManager::CanAutoShowPopup(); },
        &UIController::InitUIStarterPack, "Map", "StarterPack", kAuto, "Map", std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowNewBeginning(ChainStep nextStep) {
    // The test can start the offer's timer, and a yes uses up its single automatic opening.
    return OfferStep(&NewBeginningManager::CanAutoShowPopup, &UIController::InitUINewBeginning, "Map",
                     "NewBeginning", kAuto, "Map", std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowGreatDeals(ChainStep nextStep) {
    // Goes through GreatDealsDue rather than straight to the manager, so a reward being shown on
    // the map does not use up the one-shot record.
    return OfferStep(&GreatDealsDue, &UIController::InitUIGreatDeals, "Map", "GreatDeals", kAuto, "Map",
                     std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowPiggyBankLevelUnlock(ChainStep nextStep) {
    // Same popup and same report as CanAutoShowPiggyBank; only the test differs, so the reports do
    // not tell the two apart.
    return OfferStep(&PiggyBankManager::CanAutoShowPopupLevelUnlock, &UIController::InitUIPiggyBank,
                     kButtonMap, "PiggyBank", kAuto, "Map", std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowCyberMonday(ChainStep nextStep) {
    return OfferStep(&CyberMondayManager::CanAutoShowPopup, &UIController::InitUICyberMonday, kButtonMap,
                     "CyberMonday", kAuto, "Map", std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowBlackFriday(ChainStep nextStep) {
    return OfferStep(&BlackFridayManager::CanAutoShowPopup, &UIController::InitUIBlackFriday, kButtonMap,
                     "BlackFriday", kAuto, "Map", std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowPickOneOffer(ChainStep nextStep) {
    // Unlike the other rows, this one is reported with the click-open type. The type goes to the
    // report only; the loaded callback is given just the location.
    return OfferStep(&PickOneOfferManager::CanAutoShowPopup, &UIController::InitUIPickOneOffer, "AutoShow",
                     "PickOneOffer", AutoPopupChain::kTypeClickOpen, "AutoShow", std::move(nextStep));
}

ChainStep AutoPopupSteps::CanShowOnePurchaseOnly(ChainStep nextStep) {
    // Built without OfferStep: this popup gets no loaded callback and sends no report from here.
    // It still receives `next` as its last callback, without which the queue would stop at it.
    return AutoPopupChain::PopupStep(
        &UIOnePurchaseOnly::CanShowPopup,
        [](UIController& opener, ChainStep next) {
            opener.InitUIOnePurchaseOnly(nullptr, {}, nullptr, next);
        },
        std::move(nextStep));
}

}  // namespace game
