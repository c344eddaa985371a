/*
 * Leads the player from a held summary to a typed confirmation to the closing screen, and runs two
 * shorter warnings beside that chain. Each popup opens the next one through UIController and then
 * hides itself. Network work goes through APIServerManager: the delete request is posted first,
 * and local data is erased only from its successful reply. Those replies arrive later, when a
 * popup may be gone, so callbacks hold a handle to it or capture nothing, and look the manager up
 * again. The types are registered with their fields at the bottom, during static initialisation.
 */
#include "game/startup/AccountDialogs.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Device.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

// A widget that is not there is skipped, so one missing label does not stop the rest of the
// summary from being filled.
void SetText(const engine::Handle<engine::Text>& widget, const std::string& text) {
    if (engine::Text* t = widget.Get()) t->SetText(text);
}

// A free function rather than a popup's method, so that a late network callback can still warn the
// player after its popup has gone.
void Warn(WarningController::WARNING_TYPE type) {
    if (UIController* ui = UIController::Instance()) ui->ShowWarning(type);
}

// A button turned on or off, with its picture and its label's style following.
void Arm(engine::Button* button, bool on, const engine::Sprite& grey, const engine::Sprite& red,
         TextStyle* label) {
    // Without a button nothing changes, the label included. With a button that has no Image, the
    // interactable state and the label's style are still set.
    if (!button) return;
    button->SetInteractable(on);
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetSprite(on ? red : grey);
    if (label) label->ChangeStyleText(on ? "ButtonRed" : "ButtonGrey");
}

// Used on both sides of the typed word's comparison, so "CONFIRM" and "Confirm" both become
// "confirm". The lambda takes unsigned char because std::tolower is undefined for negative char
// values. It works byte by byte, so a letter stored in several bytes is not folded as a whole.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// --- the progress summary ---

int UIAccountProgress::ShownHospital() {
    DataManager* data = DataManager::Instance();
    if (!data) return 1;
    int hospital = data->GetDataWorldmap(GameSetting::IDWorldMap).HospitalUnlocked();
    // With hospital 3 unlocked and its gift value still 0 the result is 2. With hospital 1 in the
    // same state the subtraction gives 0, which the max below lifts back to 1. The lower bound of
    // 1 in the test also keeps a value of 0 from being looked up as a hospital.
    if (hospital >= 1 && data->GetDataHospital(hospital).HospitalGift() == 0) --hospital;
    return std::max(hospital, 1);
}

void UIAccountProgress::OnShow() {
    PopWindowsBase::OnShow();
    ShowInfo();
}

void UIAccountProgress::ShowInfo() {
    const StorageData local = DataSyncUtils::GetLocalStorageData();
    SetText(txtMapLocal,
            I18nExtension::GetTextI18n("MapNavigation/Hospital_name" + std::to_string(ShownHospital())));
    SetText(txtLevelLocal, I18nExtension::GetTextI18n("LevelBold", {{"0", std::to_string(local.levelId)}}));
    SetText(txtGemLocal, std::to_string(local.playerGem));
    SetText(txtCoinLocal, std::to_string(local.coins));
    // Every showing holds Confirm for the whole wait, also a pooled popup shown again.
    time = kHoldSeconds;
    // The held label prints the time field, so the reset above has to come first; otherwise a
    // popup shown again would start with the number left from its last showing.
    ShowConfirm(false);
    // A countdown left from an earlier showing is stopped before the new one starts. Two running
    // at once would both take from the same counter, and Confirm would open in about half the
    // time.
    if (countDown_) StopRoutine(countDown_);
    countDown_ = StartRoutine(CountDown());
}

void UIAccountProgress::ShowConfirm(bool enabled) {
    // While held, no label is passed, so only the button and its picture change here; the label's
    // style is set on enabling.
    Arm(btnConfirm.Get(), enabled, sprbtnGrey, sprbtnRed, enabled ? txtBtnConfirm.Get() : nullptr);
    SetText(txtConfirm,
            enabled ? I18nExtension::GetTextI18n("Settings/Confirm")
                    : I18nExtension::GetTextI18n("Settings/Confirm_s", {{"0", std::to_string(time)}}));
}

// Starting at 10, it waits ten times for one second and writes 9 down to 0. After the 0 there is
// no further wait: the loop ends and ShowConfirm replaces the numbered text with the plain one at
// once.
engine::Routine UIAccountProgress::CountDown() {
    while (time >= 1) {
        co_await engine::WaitForSeconds(1.f);
        --time;
        SetText(txtConfirm, I18nExtension::GetTextI18n("Settings/Confirm_s", {{"0", std::to_string(time)}}));
    }
    ShowConfirm(true);
}

void UIAccountProgress::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnConfirm.Get()) b->onClick.Connect([this] { OnClickBtnConfirm(); });
    if (auto* b = btnCancel.Get()) b->onClick.Connect([this] { OnClickBtnClose(); });
}

void UIAccountProgress::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnConfirm.Get(), btnCancel.Get()})
        if (b) b->onClick.Clear();
}

void UIAccountProgress::OnClickBtnConfirm() {
    // The count is tested here as well as through the button's interactable state, so a tap that
    // gets through during the hold does nothing.
    if (time >= 1) return;
    ClickSound();
    ByteBrewTracking::CustomEventTracking("Popup AccountProgress", {{"State", "ClickConfirm"}});
    if (UIController* ui = UIController::Instance()) ui->InitUIConfirmDelete();
    OnHide(false);
}

// --- the typed confirmation ---

std::string UIConfirmDeleteData::Typed() const {
    if (const engine::InputField* field = enterYes.Get()) return field->text();
    if (const engine::Text* text = txtEnterYes.Get()) return text->text();
    return {};
}

void UIConfirmDeleteData::OnShow() {
    PopWindowsBase::OnShow();
    instance_.Take(this);
    Bind();
}

// Runs from both OnShow and InitButtonEvents, so it clears the handlers before connecting them.
// Without that, handlers would add up and one tap would run them several times.
void UIConfirmDeleteData::Bind() {
    for (auto* b : {btnDelete.Get(), btnCancel.Get()})
        if (b) b->onClick.Clear();
    if (auto* b = btnDelete.Get()) b->onClick.Connect([this] { OnClickBtnDelete(); });
    if (auto* b = btnCancel.Get()) b->onClick.Connect([this] { OnClickBtnClose(); });
}

void UIConfirmDeleteData::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    Bind();
}

void UIConfirmDeleteData::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnDelete.Get(), btnCancel.Get()})
        if (b) b->onClick.Clear();
}

// Gives back what OnShow took. This popup holds its instance from showing to hiding, while the two
// warnings below claim theirs once in Awake.
void UIConfirmDeleteData::OnHide(bool close) {
    instance_.Release(this);
    PopWindowsBase::OnHide(close);
}

void UIConfirmDeleteData::OnDestroy() { PopWindowsBase::OnDestroy(); }

// Runs each frame and tests only that something was typed; whether it is the right word is decided
// on the tap, so a wrong word still gets a red button.
void UIConfirmDeleteData::Update() {
    PopWindowsBase::Update();
    Arm(btnDelete.Get(), !Typed().empty(), sprbtnGrey, sprbtnRed, txtBtnDelete.Get());
}

void UIConfirmDeleteData::OnClickBtnDelete() {
    const std::string typed = Typed();
    // An empty entry or a request already on its way ends the tap silently; the checks after this
    // one tell the player why nothing was sent.
    if (typed.empty() || deleting_) return;
    // The expected word is the translated text under the same key that labels the Confirm button
    // of the summary, so it changes with the game's language.
    if (Lower(typed) != Lower(I18nExtension::GetTextI18n("Settings/Confirm"))) {
        Warn(WarningController::WARNING_TYPE::Try_Again1);
        return;
    }
    ClickSound();
    APIServerManager* server = APIServerManager::Instance();
    // A missing manager is reported as missing internet, since in both cases no request can go
    // out.
    if (!GameUtils::CheckHasInternet() || !server) {
        Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // Set only after all checks have passed, so an early return never leaves it on. Both the reply
    // and the failure callback clear it, which lets the player try again.
    deleting_ = true;
    engine::Handle<UIConfirmDeleteData> self(this);
    server->SendPostAPI(
        APIBase::New<APIUserDeleteData>(),
        [self](APIResultBase& reply) {
            UIConfirmDeleteData* popup = self.Get();
            if (popup) popup->deleting_ = false;
            // A refused deletion stops here, before anything on this device is erased.
            if (!reply.IsSucessRequest()) return;
            // The server account is gone: this device's data goes with it, whatever the last push does.
            if (APIServerManager* manager = APIServerManager::Instance())
                manager->DoDeleteData(
                    [self](bool) {
                        // The result is ignored on purpose: the closing screen follows either way,
                        // provided this popup still exists.
                        if (UIConfirmDeleteData* shown = self.Get()) shown->Deleted();
                    },
                    true);
        },
        [self](std::int64_t, const std::string&) {
            if (UIConfirmDeleteData* popup = self.Get()) popup->deleting_ = false;
            Warn(WarningController::WARNING_TYPE::SERVER_ERROR);
            if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
                tracking->TrackConnectServer("API Delete User", ConnectServerState::ConnectError);
        });
}

void UIConfirmDeleteData::Deleted() {
    if (UIController* ui = UIController::Instance()) ui->InitUIAccountDeleted();
    OnHide(false);
}

// --- the closing screen ---

void UIAccountDeleted::InitButtonEvents() {
    // The base set-up is not called here, and RemoveButtonEvents leaves out the base teardown to
    // match. Keep the two in step when changing either.
    SetEnableButton(false);
    if (auto* b = btnNewGame.Get()) b->onClick.Connect([this] { OnClickBtnNewGame(); });
    if (auto* b = btnQuit.Get()) b->onClick.Connect([this] { OnClickBtnQuit(); });
}

void UIAccountDeleted::RemoveButtonEvents() {
    for (auto* b : {btnNewGame.Get(), btnQuit.Get()})
        if (b) b->onClick.Clear();
}

void UIAccountDeleted::OnClickBtnNewGame() {
    ClickSound();
    if (APIServerManager* manager = APIServerManager::Instance()) manager->NewGame();
}

void UIAccountDeleted::OnClickBtnQuit() {
    ClickSound();
    engine::Device::Quit();
}

// --- the social log-out warning and the one-step delete warning ---

void WarningLogoutFBController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void WarningLogoutFBController::OnDestroy() { PopWindowsBase::OnDestroy(); }

void WarningLogoutFBController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnOK.Get()) b->onClick.Connect([this] { OnClickBtnOK(); });
    if (auto* b = btnCancle.Get()) b->onClick.Connect([this] { OnClickBtnClose(); });
}

void WarningLogoutFBController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnOK.Get(), btnCancle.Get()})
        if (b) b->onClick.Clear();
}

void WarningLogoutFBController::OnClickBtnOK() {
    ClickSound();
    if (APIServerManager* manager = APIServerManager::Instance())
        // A last push the server did not take keeps the save, and the player is told.
        manager->LogOutFB([](bool loggedOut) {
            // Captures nothing, because the popup is hidden right below without waiting for the
            // log-out to finish.
            if (!loggedOut) Warn(WarningController::WARNING_TYPE::SERVER_ERROR);
        });
    OnHide(true);
}

void WarningDeleteData::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void WarningDeleteData::OnDestroy() { PopWindowsBase::OnDestroy(); }

void WarningDeleteData::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnOK.Get()) b->onClick.Connect([this] { OnClickBtnOK(); });
    if (auto* b = btnCancle.Get()) b->onClick.Connect([this] { OnClickBtnClose(); });
}

void WarningDeleteData::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnOK.Get(), btnCancle.Get()})
        if (b) b->onClick.Clear();
}

void WarningDeleteData::OnClickBtnOK() {
    ClickSound();
    if (APIServerManager* manager = APIServerManager::Instance())
        manager->SendPostAPI(
            APIBase::New<APIUserDeleteData>(),
            [](APIResultBase& reply) {
                if (!reply.IsSucessRequest()) return;
                // The manager is fetched anew in each callback instead of being captured, as each
                // runs after this method may have returned. Here NewGame follows the erasing
                // directly, with no closing screen between.
                if (APIServerManager* server = APIServerManager::Instance())
                    server->DoDeleteData(
                        [](bool) {
                            if (APIServerManager* again = APIServerManager::Instance()) again->NewGame();
                        },
                        true);
            },
            nullptr);
    OnHide(true);
}

namespace {
// The initialiser exists for its side effect, and the bool only gives it something to initialise.
// RegisterPopupTypes is called explicitly because the order of static initialisation between
// source files is not fixed.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UIAccountProgress>("UIAccountProgress")
        .Base<PopWindowsBase>()
        .Field("btnConfirm", &UIAccountProgress::btnConfirm)
        .Field("btnCancel", &UIAccountProgress::btnCancel)
        .Field("txtMapLocal", &UIAccountProgress::txtMapLocal)
        .Field("txtLevelLocal", &UIAccountProgress::txtLevelLocal)
        .Field("txtGemLocal", &UIAccountProgress::txtGemLocal)
        .Field("txtCoinLocal", &UIAccountProgress::txtCoinLocal)
        .Field("txtConfirm", &UIAccountProgress::txtConfirm)
        .Field("sprbtnGrey", &UIAccountProgress::sprbtnGrey)
        .Field("sprbtnRed", &UIAccountProgress::sprbtnRed)
        .Field("txtBtnConfirm", &UIAccountProgress::txtBtnConfirm)
        .Field("time", &UIAccountProgress::time);
    // The registered name equals the class's TypeName() string; keep both the same when renaming.
    // Running state such as deleting_ is left out of the fields.
    engine::TypeRegistry::Register<UIConfirmDeleteData>("UIConfirmDeleteData")
        .Base<PopWindowsBase>()
        .Field("btnDelete", &UIConfirmDeleteData::btnDelete)
        .Field("btnCancel", &UIConfirmDeleteData::btnCancel)
        .Field("enterYes", &UIConfirmDeleteData::enterYes)
        .Field("txtEnterYes", &UIConfirmDeleteData::txtEnterYes)
        .Field("txtBtnDelete", &UIConfirmDeleteData::txtBtnDelete)
        .Field("sprbtnGrey", &UIConfirmDeleteData::sprbtnGrey)
        .Field("sprbtnRed", &UIConfirmDeleteData::sprbtnRed);
    engine::TypeRegistry::Register<UIAccountDeleted>("UIAccountDeleted")
        .Base<PopWindowsBase>()
        .Field("btnQuit", &UIAccountDeleted::btnQuit)
        .Field("btnNewGame", &UIAccountDeleted::btnNewGame);
    engine::TypeRegistry::Register<WarningLogoutFBController>("WarningLogoutFBController")
        .Base<PopWindowsBase>()
        .Field("btnOK", &WarningLogoutFBController::btnOK)
        .Field("btnCancle", &WarningLogoutFBController::btnCancle);
    engine::TypeRegistry::Register<WarningDeleteData>("WarningDeleteData")
        .Base<PopWindowsBase>()
        .Field("btnOK", &WarningDeleteData::btnOK)
        .Field("btnCancle", &WarningDeleteData::btnCancle);
    return true;
}();
}  // namespace

}  // namespace game
