/*
 * Keeps a mailbox row's widgets and its shared mail record in step. SetData stores the record and
 * UpdateUI paints it, so SetData has to come first. A press of btnChoose runs Select, which fills
 * the detail view, calls ReadMail for an unread mail, then dispatches DeSelectMail with its own id
 * so that other rows release their highlight. Claims come back over the same dispatcher, and both
 * listeners recognise their row by comparing the payload with id.
 */
#include "game/social/EmailItem.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/TextEffect.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/services/ByteBrewTracking.h"
#include "game/social/MailManage.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

constexpr const char* kReadCall = "APIEmailRead";

void Track(ConnectServerState state) {
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackConnectServer(kReadCall, state);
}

void SetText(engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void OutlineOff(engine::Handle<engine::Text>& text) {
    if (engine::Text* t = text.Get())
        if (auto* outline = t->gameObject()->GetComponent<engine::Outline>()) outline->SetEnabled(false);
}

// The payload must hold exactly an int, because any_cast matches the precise type. Anything else
// yields -1, which DeSelect treats as another row's id and SetClaimGift normally ignores.
int IdOf(const std::any& payload) {
    const int* id = std::any_cast<int>(&payload);
    return id ? *id : -1;
}

}  // namespace

void EmailItem::Awake() {
    if (engine::Button* choose = btnChoose.Get()) choose->onClick.Connect([this] { Select(); });
    auto& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::DeSelectMail, EventDispatcher::Handler(this, &EmailItem::DeSelect), 0);
    bus.AddListener(EventName::ClaimMail, EventDispatcher::Handler(this, &EmailItem::SetClaimGift), 0);
}

// Each removal names the same event and handler pair that Awake added. A pair left behind would
// let the dispatcher call a destroyed row.
void EmailItem::OnDestroy() {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::DeSelectMail, EventDispatcher::Handler(this, &EmailItem::DeSelect));
    bus.RemoveListener(EventName::ClaimMail, EventDispatcher::Handler(this, &EmailItem::SetClaimGift));
}

// With a null mail the row loses its record but id and expire_time keep their former values, so
// the other methods test emailData and not id.
void EmailItem::SetData(std::shared_ptr<EmailData> mail) {
    emailData = std::move(mail);
    if (!emailData) return;
    id = emailData->id;
    expire_time = emailData->expire_time;
}

// Kinds without a case of their own, including numbers outside the enum, get the normal icon.
engine::Sprite EmailItem::GetEmailSprite(int kind) const {
    switch (static_cast<EMAIL_TYPE>(kind)) {
        case EMAIL_TYPE::GIFT:
            return emailGift;
        case EMAIL_TYPE::IMPORTANT:
            return emailImportant;
        case EMAIL_TYPE::FORCESET:
            return emailForset;
        default:
            return emailNormal;
    }
}

void EmailItem::UpdateUI() {
    if (!emailData) return;
    SetText(txtSender, emailData->sent_by);
    SetText(txtMsg, emailData->title);
    SetText(txtTime, emailData->time_send);
    if (engine::Image* icon = imgEmail.Get()) icon->SetSprite(GetEmailSprite(emailData->email_type));
    if (engine::Image* mark = imgRead.Get())
        mark->SetSprite(emailData->is_read == 1 ? emailCheck : emailRead);
}

// The arrow and button change even without a record; everything after the null check needs one.
void EmailItem::Select() {
    Show(objArrow, true);
    if (engine::Button* choose = btnChoose.Get()) choose->SetInteractable(false);
    OutlineOff(txtMsg);
    OutlineOff(txtSender);
    if (!emailData) return;
    // Rewards are parsed before the detail view is given the record, so it can find them there. A
    // mail without a gift skips both parsers.
    if (!emailData->gift.empty()) {
        emailData->ParseRewards();
        if (emailData->IsForceSet()) emailData->ParseResDatas();
    }
    if (MailManage* box = MailManage::instance())
        if (EmailDetail* detail = box->_mailDetail.Get()) detail->ShowMailDetail(*emailData);
    if (engine::Image* mark = imgRead.Get()) mark->SetSprite(emailCheck);
    // The check mark above is already drawn, but is_read stays 0 until the server accepts, so
    // selecting the mail again after a failed call sends the request again.
    if (emailData->is_read == 0) ReadMail();
    // This row receives its own event too, and DeSelect returns early because the ids match. With
    // rows 4 and 9, selecting 9 hides the arrow of 4 and makes its button pressable again.
    EventDispatcher::Instance().Dispatch(EventName::DeSelectMail, std::any(id));
}

// Needs a non-null emailData, which Select has checked, since the reply handler dereferences the
// record. The early returns come before the first Track call, so an attempt that never starts is
// not counted.
void EmailItem::ReadMail() {
    if (!GameUtils::CheckHasInternet()) return;
    APIServerManager* server = APIServerManager::Instance();
    if (!server) return;
    Track(ConnectServerState::StartConnect);
    auto request = APIBase::New<APIEmailRead>();
    request->AddField("email_id", std::to_string(id));
    // The reply may arrive after the row is destroyed. The handle then gives null and only the
    // widget update is skipped, while the shared pointer keeps the record alive for is_read and
    // the tracking event.
    engine::Handle<EmailItem> self(this);
    std::shared_ptr<EmailData> mail = emailData;
    server->SendPostAPI(
        std::move(request),
        [self, mail](APIResultBase& reply) {
            Track(ConnectServerState::Connected);
            if (reply.status != "0") return;
            mail->is_read = 1;
            if (EmailItem* row = self.Get())
                if (engine::Image* mark = row->imgRead.Get()) mark->SetSprite(row->emailCheck);
            ByteBrewTracking::CustomEventTracking("Mail", {{"TypeMail", EmailTypeName(mail->email_type)},
                                                           {"Reason", mail->content},
                                                           {"Title", mail->title}});
        },
        [](std::int64_t, const std::string&) { Track(ConnectServerState::ConnectError); });
}

void EmailItem::DeSelect(EventName, std::any payload) {
    if (IdOf(payload) == id) return;
    Show(objArrow, false);
    if (engine::Button* choose = btnChoose.Get()) choose->SetInteractable(true);
}

void EmailItem::SetClaimGift(EventName, std::any payload) {
    if (IdOf(payload) == id && emailData) emailData->isClaim = 1;
}

namespace {
// The initializer runs at static initialization, which is what registers the type. The mail
// record, id and expire_time are not listed, since they come through SetData.
const bool kRegistered = [] {
    using E = EmailItem;
    engine::TypeRegistry::Register<E>("EmailItem")
        .Field("btnChoose", &E::btnChoose)
        .Field("txtSender", &E::txtSender)
        .Field("txtMsg", &E::txtMsg)
        .Field("txtTime", &E::txtTime)
        .Field("imgEmail", &E::imgEmail)
        .Field("imgBG", &E::imgBG)
        .Field("imgRead", &E::imgRead)
        .Field("objArrow", &E::objArrow)
        .Field("emailNormal", &E::emailNormal)
        .Field("emailImportant", &E::emailImportant)
        .Field("emailGift", &E::emailGift)
        .Field("emailForset", &E::emailForset)
        .Field("emailRead", &E::emailRead)
        .Field("emailCheck", &E::emailCheck);
    return true;
}();
}  // namespace

}  // namespace game
