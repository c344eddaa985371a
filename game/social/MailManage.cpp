/*
 * Fetches the player's mail and shows it as a list of rows. GetListMail needs no popup: it fills
 * the shared `datas` from the server's reply and opens the mail popup only when something arrived.
 * The popup then builds its rows from `datas` in RefreshData, leaving out mails that IsListed
 * rejects. One popup at a time is held as the instance.
 */
#include "game/social/MailManage.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/SceneInstance.h"
#include "game/map/MapButtonController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/social/EmailItem.h"
#include "game/social/MailReplies.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

SceneInstance<MailManage> live;
constexpr const char* kListCall = "APIGetListEmail";

void Track(ConnectServerState state) {
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackConnectServer(kListCall, state);
}

void Warn(WarningController::WARNING_TYPE type) {
    if (UIController* ui = UIController::Instance()) ui->ShowWarning(type);
}

}  // namespace

MailManage* MailManage::instance() { return live.Get(); }

void MailManage::GetListMail() {
    // Emptied before the server is looked up, so a failed request leaves no mails rather than the
    // previous ones.
    datas.clear();
    Track(ConnectServerState::StartConnect);
    APIServerManager* server = APIServerManager::Instance();
    if (!server) return;
    if (UIController* ui = UIController::Instance()) ui->InitUILoading(kWaitSeconds);
    server->SendPostAPI(
        APIBase::New<APIGetListEmail>(),
        [](APIResultBase& reply) {
            auto* list = dynamic_cast<APIGetListEmailResult*>(&reply);
            if (list && reply.status == "0" && reply.IsSucessRequest()) {
                // Each mail is copied out of the reply into a shared object, which RefreshData
                // later hands to its row.
                for (const EmailData& mail : list->datas) datas.push_back(std::make_shared<EmailData>(mail));
                if (datas.empty())
                    Warn(WarningController::WARNING_TYPE::NO_MAIL);
                else if (UIController* ui = UIController::Instance())
                    ui->InitMailPopup();
            } else {
                Warn(WarningController::WARNING_TYPE::SERVER_ERROR);
            }
            UIController::DestroyLoading();
            // Connected means that a reply came, even one with a refusing status; ConnectError is
            // kept for the failure callback.
            Track(ConnectServerState::Connected);
        },
        [](std::int64_t, const std::string&) {
            Warn(WarningController::WARNING_TYPE::SERVER_ERROR);
            UIController::DestroyLoading();
            Track(ConnectServerState::ConnectError);
        });
}

// A gift mail needs contents and a sender other than "Social"; one with an empty gift is left out
// whoever sent it. Types not named here are left out too.
bool MailManage::IsListed(const EmailData& mail) {
    switch (static_cast<EMAIL_TYPE>(mail.email_type)) {
        case EMAIL_TYPE::NORMAL:
        case EMAIL_TYPE::IMPORTANT:
        case EMAIL_TYPE::FORCESET:
            return true;
        case EMAIL_TYPE::GIFT:
            return !mail.gift.empty() && mail.sent_by != "Social";
        default:
            return false;
    }
}

void MailManage::Awake() {
    PopWindowsBase::Awake();
    if (!live.Get()) live.Take(this);  // the rows made by the first refresh reach the detail through it
    // The template is switched off so that it does not appear as a mail; RefreshData switches each
    // copy on.
    if (engine::GameObject* row = ItemMail.Get()) row->SetActive(false);
}

void MailManage::OnEnable() {
    PopWindowsBase::OnEnable();
    // Takes the place only when it is free, for example after another popup that held it was
    // destroyed.
    if (!live.Get()) live.Take(this);
}

void MailManage::OnDestroy() {
    // A popup that never became the instance must not release the one that did.
    if (live.Get() == this) live.Release(this);
    PopWindowsBase::OnDestroy();
}

void MailManage::UpdateUI() {
    PopWindowsBase::UpdateUI();
    MapButtonController::HideNaviOverMap();
    RefreshData();
}

void MailManage::ClearListMail() {
    engine::GameObject* parent = _target.Get();
    if (!parent) return;
    // Counting down keeps the remaining indexes right if a removal shifts the children: with
    // three, 2, 1 and 0 are visited. The template is spared because it may sit under the same
    // parent and later refreshes copy it.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        if (engine::GameObject* row = parent->GetChild(i); row != ItemMail.Get()) engine::Destroy(row);
}

void MailManage::RefreshData() {
    ClearListMail();
    engine::GameObject* original = ItemMail.Get();
    for (std::size_t i = 0; i < datas.size(); ++i) {
        if (!datas[i] || !IsListed(*datas[i]) || !original) continue;
        engine::GameObject* copy = engine::Instantiate(original, _target.Get());
        copy->SetActive(true);
        auto* row = copy->GetComponent<EmailItem>();
        if (!row) continue;
        // The mail must be set before UpdateUI draws the row.
        row->SetData(datas[i]);
        row->UpdateUI();
        if (i == 0) row->Select();
    }
}

namespace {
const bool kRegistered = [] {
    // Registers the popup types before MailManage names PopWindowsBase as its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<MailManage>("MailManage")
        .Base<PopWindowsBase>()
        .Field("_mailDetail", &MailManage::_mailDetail)
        .Field("ItemMail", &MailManage::ItemMail)
        .Field("_target", &MailManage::_target);
    return true;
}();
}  // namespace

}  // namespace game
