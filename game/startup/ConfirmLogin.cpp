/*
 * Shows a popup on which the player picks the server's save or the local one, and runs the
 * callback that belongs to the pick. Open creates the popup object and hands over to ShowInfo,
 * which stores both callbacks and summaries, fills the cards and connects the buttons. Each
 * button's handler takes out its own callback, empties both fields and destroys the popup, so one
 * ShowInfo leads to at most one callback run.
 */
#include "game/startup/ConfirmLogin.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/I18nExtension.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

// A handle without a widget is skipped. The bare popup made by Open relies on this, as nothing has
// bound its text handles.
void SetText(const engine::Handle<engine::Text>& widget, const std::string& text) {
    if (engine::Text* t = widget.Get()) t->SetText(text);
}

void FillCard(const StorageData& summary, const std::string& time, const engine::Handle<engine::Text>& map,
              const engine::Handle<engine::Text>& level, const engine::Handle<engine::Text>& gem,
              const engine::Handle<engine::Text>& coin, const engine::Handle<engine::Text>& timeText,
              const engine::Handle<engine::Text>& device) {
    // The number is part of the text key: a NewestHos of 3 looks up
    // "MapNavigation/Hospital_name3".
    SetText(map,
            I18nExtension::GetTextI18n("MapNavigation/Hospital_name" + std::to_string(summary.NewestHos)));
    SetText(level, I18nExtension::GetTextI18n("LevelBold", {{"0", std::to_string(summary.levelId)}}));
    SetText(gem, std::to_string(summary.playerGem));
    SetText(coin, std::to_string(summary.coins));
    SetText(timeText, time);
    SetText(device, summary.deviceName);
}

}  // namespace

void ConfirmLogin::Awake() {
    PopWindowsBase::Awake();
    instance_.Claim(this);
}

void ConfirmLogin::OnDestroy() { PopWindowsBase::OnDestroy(); }

ConfirmLogin* ConfirmLogin::Open(Action chooseServer, const StorageData& serverSummary, Action chooseLocal,
                                 const StorageData& localSummary) {
    engine::GameObject* object = nullptr;
    UIController* ui = UIController::Instance();
    // Without a canvas the template is not tried, and the bare popup is created with no parent.
    engine::Canvas* canvas = ui ? ui->uiCanvas.Get() : nullptr;
    if (canvas && engine::Templates::Exists(kPath)) {
        if (auto source = engine::Templates::Load(kPath)) object = source->Instantiate(canvas->gameObject());
    }
    ConfirmLogin* popup = object ? object->GetComponent<ConfirmLogin>() : nullptr;
    if (!popup) {
        // An instance that lacks the component is destroyed before it is replaced; otherwise it
        // would stay on the canvas with no handler to close it.
        if (object) engine::Destroy(object);
        object = engine::GameObject::Create("UIConfirmLogin", canvas ? canvas->gameObject() : nullptr);
        popup = object->AddComponent<ConfirmLogin>();
    }
    object->SetActive(true);
    popup->ShowInfo(std::move(chooseServer), serverSummary, std::move(chooseLocal), localSummary);
    return popup;
}

void ConfirmLogin::ShowInfo(Action chooseServer, const StorageData& serverSummary, Action chooseLocal,
                            const StorageData& localSummary) {
    instance_.Take(this);
    // Both callbacks are in place before the buttons are connected, and a second call replaces the
    // pair from the first.
    _actionChooseDataServer = std::move(chooseServer);
    _storageServer = serverSummary;
    _actionChooseDataLocal = std::move(chooseLocal);
    _storageLocal = localSummary;
    FillCard(_storageServer, _storageServer.lastTimeSync, txtMapServer, txtLevelServer, txtGemServer,
             txtCoinServer, txtTimeServer, txtDeviceServer);
    if (engine::Button* button = btnConfirmServer.Get()) {
        // Clearing first keeps a single handler on the button when ShowInfo runs again on the same
        // popup; otherwise one click would call the handler twice.
        button->onClick.Clear();
        button->onClick.Connect([this] { OnClickConfirmServer(); });
    }
    // This device's card shows now, the moment its save would be pushed.
    FillCard(_storageLocal, DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()), txtMapLocal,
             txtLevelLocal, txtGemLocal, txtCoinLocal, txtTimeLocal, txtDeviceLocal);
    if (engine::Button* button = btnConfirmLocal.Get()) {
        button->onClick.Clear();
        button->onClick.Connect([this] { OnClickConfirmLocal(); });
    }
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
}

void ConfirmLogin::OnClickConfirmServer() {
    ClickSound();
    // The callback is moved into a local because its field is emptied and the popup destroyed
    // before it runs. The field is still set to null afterwards, since a moved-from std::function
    // is not guaranteed to be empty.
    Action action = std::move(_actionChooseDataServer);
    _actionChooseDataServer = nullptr;
    _actionChooseDataLocal = nullptr;
    engine::Destroy(gameObject());
    if (action) action();
}

void ConfirmLogin::OnClickConfirmLocal() {
    // Here the callback runs before the popup is destroyed, the reverse of the server choice. Both
    // fields are emptied first, so a call that comes back into either handler while the callback
    // runs finds nothing to start.
    Action action = std::move(_actionChooseDataLocal);
    _actionChooseDataServer = nullptr;
    _actionChooseDataLocal = nullptr;
    if (action) action();
    ClickSound();
    engine::Destroy(gameObject());
}

namespace {
// The lambda runs while static objects are initialized, so the type gets registered without an
// explicit call; the constant exists only to trigger it. Each string is the name its field is
// registered under, so renaming one also affects data that refers to it. The callbacks and
// summaries are not registered, as ShowInfo sets them at run time.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<ConfirmLogin>("ConfirmLogin")
        .Base<PopWindowsBase>()
        .Field("txtMapServer", &ConfirmLogin::txtMapServer)
        .Field("txtLevelServer", &ConfirmLogin::txtLevelServer)
        .Field("txtGemServer", &ConfirmLogin::txtGemServer)
        .Field("txtCoinServer", &ConfirmLogin::txtCoinServer)
        .Field("txtTimeServer", &ConfirmLogin::txtTimeServer)
        .Field("txtDeviceServer", &ConfirmLogin::txtDeviceServer)
        .Field("btnConfirmServer", &ConfirmLogin::btnConfirmServer)
        .Field("txtMapLocal", &ConfirmLogin::txtMapLocal)
        .Field("txtLevelLocal", &ConfirmLogin::txtLevelLocal)
        .Field("txtGemLocal", &ConfirmLogin::txtGemLocal)
        .Field("txtCoinLocal", &ConfirmLogin::txtCoinLocal)
        .Field("txtTimeLocal", &ConfirmLogin::txtTimeLocal)
        .Field("txtDeviceLocal", &ConfirmLogin::txtDeviceLocal)
        .Field("btnConfirmLocal", &ConfirmLogin::btnConfirmLocal);
    return true;
}();
}  // namespace

}  // namespace game
