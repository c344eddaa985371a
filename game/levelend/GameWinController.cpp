/*
 * Sets up the win popup and connects it to the engine, while the reward sums, the show and the way
 * out are called from here. Awake claims the single instance, chooses the buttons for the active
 * variant, has the win booked, and then updates streaks, offers and live events. Start follows
 * with the analytics, the hospital check and the win streak. Button listeners and the season pass
 * subscription hold this object, so each has a matching removal. The small null-tolerant helpers
 * at the top let layouts lack a group or object without breaking the sequence.
 */
#include "game/levelend/GameWinController.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/Delegate.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/daily/PatientData.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/events/EventEndLessController.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/levelend/MoveLuckyGameWin.h"
#include "game/map/TableHospitals.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/PiggyBankManager.h"
#include "game/patients/CusController.h"
#include "game/popups/LeastPopup.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

// A null object is accepted, since callers pass the results of Get() and Group() straight in.
void GameWinController::PlayClip(engine::GameObject* object, const std::string& clip) {
    if (!object) return;
    if (auto* clips = object->GetComponent<engine::ClipAnimation>()) clips->Play(clip);
}

void GameWinController::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Returns null both for a slot past the end of the list and for an object that is gone. Callers
// use fixed slot numbers up to 10, so reordering GroupObj in the layout changes what they act on.
engine::GameObject* GameWinController::Group(size_t slot) const {
    return slot < GroupObj.size() ? GroupObj[slot].Get() : nullptr;
}

void GameWinController::SetGroup(size_t slot, bool active) {
    if (engine::GameObject* group = Group(slot)) group->SetActive(active);
}

namespace {

// Puts the patients gained in this level ahead of those already unlocked: {7} with {2, 5} is
// stored as {7, 2, 5}. With none gained, the stored list and count are left as they are.
void SaveNewPatients() {
    CusController* cus = CusController::Instance();
    if (!cus || cus->lstSavedPatient.empty()) return;
    std::vector<int> unlocked = cus->lstSavedPatient;
    for (int id : PatientData::GetListUnlockedPatient()) unlocked.push_back(id);
    PatientData::SetListUnlockedPatient(unlocked);
    PatientData::newPatientCount(CusController::newPatientCount);
}

// Compares the stored level with the current hospital's row, so it has to run before LoadGameWin
// advances that level.
void RenewOffers(DataModel& model) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return;
    const auto* rows = config->tableHospitals.Find(GameSetting::IDWorldMap);
    const int hospital = GameSetting::IDHospital();
    // Hospital ids count from 1 while rows count from 0, hence the lower bound of 1 and the
    // subtraction below.
    if (!rows || hospital < 1 || hospital > static_cast<int>(rows->size())) return;
    const HospitalItemData* row = &(*rows)[static_cast<size_t>(hospital - 1)];
    const int level = GameData::OnGetLevel();
    // True on one level only: with UnlockLevel 10 and TotalLevel 20 it is level 30.
    if (model.iap.GetInt("NewBeginning_showed") == 1 && level == row->TotalLevel + row->UnlockLevel)
        model.iap.SetInt("NewBeginning_renew", 1);
    // With UnlockLevel 10, a purchased piggy bank is reset at level 11.
    if (model.iap.GetInt("PiggyBank_purchased") == 1 && level == row->UnlockLevel + 1)
        PiggyBankManager::ResetDataPurchased();
}

}  // namespace

// Books the win as soon as the popup exists, before anything is shown, so closing early does not
// lose the rewards.
void GameWinController::Awake() {
    PopWindowsBase::Awake();
    SaveNewPatients();
    // Kept as a count because Continue needs it later to decide whether to play the closing clip
    // of group 5.
    if (CusController* cus = CusController::Instance())
        newPatients_ = static_cast<int>(cus->lstSavedPatient.size());
    // A second popup stops here, before it can subscribe, pay the level again or raise the
    // streaks.
    if (!instance_.ClaimOrDestroy(this)) return;
    SetActive(imgwire, false);
    DataManagerEvent::onSSPLevelChange += Delegate<>(this, &GameWinController::OnSSPLevelChange);
    if (const GameConfigManager* config = GameConfigManager::Instance())
        data = config->tableConfigBoxReward.GameWin;
    const int variant = GameConfigManager::Instance()
                            ? GameConfigManager::Instance()->tableGameConfig.ControlGameWin_ABTest
                            : 0;
    const bool offer = CanShowBtnWatchAds();
    // The plain variant shows Continue next to the ad button. The bar variants show Continue only
    // when there is no ad to offer; otherwise the no-thanks button takes its place.
    if (variant == 0) {
        game::Show(btnContinue, true);
        game::Show(btnWatchAds, offer);
        game::Show(btnNothanks, false);
        game::Show(btnAdsReward, false);
    } else {
        game::Show(btnNothanks, offer);
        game::Show(btnAdsReward, offer);
        game::Show(btnContinue, !offer);
        game::Show(btnWatchAds, false);
    }
    if (DataModel* model = DataManager::GetDataModel()) RenewOffers(*model);
    // Needs data, filled from the config above, and comes after RenewOffers, which still needs the
    // level as it was played.
    LoadGameWin();
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
    // A win ends both losing streaks and extends both winning ones.
    GameSetting::streakLoseDontGiveUp1 = 0;
    GameSetting::streakLoseNeverGiveUp = 0;
    GameSetting::streakWinRate(GameSetting::streakWinRate() + 1);
    GameSetting::streakWinMysteriousGift += 1;
    EventRacingManager::PushScore();
    if (GameUtils::IsEventEmergencyRush()) EventEmergencyRushManager::PushScore(nullptr);
    if (EventEndLessController::CheckOpenEventEndlessTrain())
        if (DataModel* model = DataManager::GetDataModel();
            model && model->iap.GetInt("ShowEventEndlessWin") == 0)
            model->iap.SetInt("ShowEventEndlessWin", 1);
    if (GreatDealsManager::CanShowButton()) GameSetting::canAutoShowBigSale = true;
}

// Clears the ad flag before an ad can be watched, so UpgradeAdBonus starts from the plain amount.
void GameWinController::Start() {
    PopWindowsBase::Start();
    watchedAds = false;
    TrackWin();
    CheckCompleteHos();
    WinStreak();
}

void GameWinController::OnDisable() {
    PopWindowsBase::OnDisable();
    RemoveButtonEvents();
}

// The subscription made in Awake holds a pointer to this popup, so it must be removed with the
// same object and method before the memory goes.
void GameWinController::OnDestroy() {
    PopWindowsBase::OnDestroy();
    DataManagerEvent::onSSPLevelChange -= Delegate<>(this, &GameWinController::OnSSPLevelChange);
}

void GameWinController::OnSSPLevelChange() { SSPLevelUp(); }

// Both ways of moving on share one handler, so declining the ad still pays the upgrade bonus. Both
// ad buttons share the other, which tells the variants apart itself.
void GameWinController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    for (const auto* b : {&btnContinue, &btnNothanks})
        if (engine::Button* button = b->Get()) button->onClick.Connect([this] { OnClickBtnContinue(); });
    for (const auto* b : {&btnWatchAds, &btnAdsReward})
        if (engine::Button* button = b->Get()) button->onClick.Connect([this] { OnClickBtnWatchAds(); });
    if (engine::Button* button = btnContinueWinStreak.Get())
        button->onClick.Connect([this] { OnClickStepShowWin(); });
}

// Clear drops every listener of these buttons, not just those connected above. The listeners
// capture a raw this and must not outlive the popup.
void GameWinController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (const auto* b : {&btnContinue, &btnNothanks, &btnWatchAds, &btnAdsReward, &btnContinueWinStreak})
        if (engine::Button* button = b->Get()) button->onClick.Clear();
}

namespace {
// The constant exists for its initializer, which registers the class during static initialization,
// before main. The popup base types are registered first, because the Base call below refers to
// one of them.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using C = GameWinController;
    // Each string is the key by which the registry finds a member, so changing one affects
    // whatever looks it up by that name. A new layout handle needs its own entry here; the reward
    // sums are runtime state and are not listed.
    auto r = engine::TypeRegistry::Register<C>("GameWinController");
    r.Base<PopWindowsBase>()
        .Field("btnContinue", &C::btnContinue)
        .Field("btnWatchAds", &C::btnWatchAds)
        .Field("btnNothanks", &C::btnNothanks)
        .Field("btnAdsReward", &C::btnAdsReward)
        .Field("btnContinueWinStreak", &C::btnContinueWinStreak)
        .Field("txtLevel", &C::txtLevel)
        .Field("txtCard", &C::txtCard)
        .Field("txtKey", &C::txtKey)
        .Field("txtCoin", &C::txtCoin)
        .Field("txtGem", &C::txtGem)
        .Field("txtCoinAds", &C::txtCoinAds)
        .Field("txtContinue", &C::txtContinue)
        .Field("txtnewpatient", &C::txtnewpatient)
        .Field("txtIndexKeyHeaderIN", &C::txtIndexKeyHeaderIN)
        .Field("txtIndexKeyHeaderOUT", &C::txtIndexKeyHeaderOUT)
        .Field("txtTimeSSP", &C::txtTimeSSP)
        .Field("txtPointSSP", &C::txtPointSSP)
        .Field("txtProcessSSP", &C::txtProcessSSP)
        .Field("txtLevelSSP", &C::txtLevelSSP)
        .Field("txtTimeEventEmergencyRush", &C::txtTimeEventEmergencyRush)
        .Field("txtMoreAdsUpgrade", &C::txtMoreAdsUpgrade)
        .Field("txtWinStreakOLD", &C::txtWinStreakOLD)
        .Field("txtWinStreak", &C::txtWinStreak)
        .Field("txtWinStreakNew", &C::txtWinStreakNew)
        .Field("txtHeader", &C::txtHeader)
        .Field("imgBlack", &C::imgBlack)
        .Field("imgHeader", &C::imgHeader)
        .Field("imgAvatar", &C::imgAvatar)
        .Field("iconSSP", &C::iconSSP)
        .Field("iconSSP2", &C::iconSSP2)
        .Field("iconPointSSP", &C::iconPointSSP)
        .Field("objPointSPP", &C::objPointSPP)
        .Field("ObjEventEmergencyRush", &C::ObjEventEmergencyRush)
        .Field("objMoreAdsUpgrade", &C::objMoreAdsUpgrade)
        .Field("starMinigame", &C::starMinigame)
        .Field("bgtextkey", &C::bgtextkey)
        .Field("imgwire", &C::imgwire)
        .Field("grbgTxtTapToContinue", &C::grbgTxtTapToContinue)
        .Field("goNewPatient", &C::goNewPatient)
        .Field("contentPatient", &C::contentPatient)
        .Field("btnPiggyBank", &C::btnPiggyBank)
        .Field("posGemStart", &C::posGemStart)
        .Field("progressBarSsp", &C::progressBarSsp)
        .Field("aniMinigame", &C::aniMinigame)
        .Field("anigiftKey", &C::anigiftKey)
        .Field("MC", &C::MC)
        .Field("moveLuckyGameWin", &C::moveLuckyGameWin)
        .Field("sprImgIconSsp", &C::sprImgIconSsp)
        .Field("sprImgIconSsp2", &C::sprImgIconSsp2)
        .Field("lstKeyHeader", &C::lstKeyHeader)
        .Field("GroupObj", &C::GroupObj)
        .Field("Items", &C::Items)
        .Field("iconItem", &C::iconItem)
        .Field("effectItems", &C::effectItems)
        .Field("grKeyHeader", &C::grKeyHeader)
        .Field("CancelShow", &C::CancelShow);
    return true;
}();
}  // namespace

}  // namespace game
