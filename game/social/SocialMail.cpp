/*
 * Builds the mail rows of the social window and lets each row claim its own gift. RefreshData
 * picks the mails, clones the row template for each and hands the mail to InitItemMail; a click
 * then runs Claim, which asks the server first and grants the rewards only on its acceptance.
 */
#include "game/social/SocialMail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneInstance.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

SceneInstance<SocialMail> live;

}  // namespace

SocialMail* SocialMail::Instance() { return live.Get(); }

void SocialMail::OnEnable() { live.Take(this); }

void SocialMail::OnDisable() {
    // Another instance may have been enabled meanwhile and taken the place; it must not be
    // released by this one.
    if (live.Get() == this) live.Release(this);
}

void SocialMail::RefreshData() {
    for (EmailData& mail : datas) {
        if (mail.gift.empty()) continue;
        const auto rewards = mail.ParseRewards();
        if (!rewards || rewards->size() != 1 ||
            rewards->front().type != static_cast<int>(REWARD_TYPE::DOUBLEREVENUE))
            continue;
        engine::GameObject* original = itemMail.Get();
        if (!original) return;
        engine::GameObject* copy = engine::Instantiate(original, _parent.Get());
        // The template may be inactive in the scene, and a clone takes over that state.
        copy->SetActive(true);
        if (auto* row = copy->GetComponent<SocialItemMail>()) row->InitItemMail(mail);
    }
}

// "Gift from Blue" gives "Blue"; without "from ", "12345678" gives "5678" and a content of four
// characters or fewer gives an empty name.
std::string SocialItemMail::NameOf(const std::string& content) {
    const auto from = content.find("from ");
    if (from != std::string::npos) return content.substr(from + 5);
    return content.size() > 4 ? content.substr(4) : std::string();
}

void SocialItemMail::Awake() {
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Connect([this] { Claim(); });
}

void SocialItemMail::InitItemMail(const EmailData& mail) {
    idMail = mail.id;
    // A mail without gameRewardItems leaves the row's rewards as they are.
    if (mail.gameRewardItems) rewards = *mail.gameRewardItems;
    if (engine::Text* name = txtName.Get()) name->SetText(NameOf(mail.content));
    if (engine::Text* text = txtContent.Get()) text->SetText(mail.content.substr(0, 26));
}

void SocialItemMail::Claim() {
    APIServerManager* server = APIServerManager::Instance();
    if (!server) return;
    auto request = APIBase::New<APIUserClaimGift>();
    request->AddField("email_id", std::to_string(idMail));
    engine::Handle<SocialItemMail> self(this);
    server->SendPostAPI(
        std::move(request),
        [self](APIResultBase& reply) {
            SocialItemMail* row = self.Get();
            // A status other than "0" grants nothing and keeps the row, so the claim can be tried
            // again. If the row is gone, its rewards went with it.
            if (reply.status != "0" || !row) return;
            // What the server accepted is granted: the gift must not be lost with the row.
            GameUtils::SaveListGameRewardItem(row->rewards, "Reward_Email", TYPE_ECONOMY::EARN, "MailReward",
                                              true);
            // Emptied so that a second accepted reply reaching this row has nothing left to grant.
            row->rewards.clear();
            engine::Destroy(row->gameObject());
        },
        [](std::int64_t, const std::string&) { engine::Log::Info("Social", "fail"); });
}

namespace {
// Runs during static initialisation, so no explicit call registers the types.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<SocialMail>("SocialMail")
        .Field("itemMail", &SocialMail::itemMail)
        .Field("_parent", &SocialMail::_parent);
    engine::TypeRegistry::Register<SocialItemMail>("SocialItemMail")
        .Field("txtName", &SocialItemMail::txtName)
        .Field("txtContent", &SocialItemMail::txtContent)
        .Field("btnClaim", &SocialItemMail::btnClaim);
    return true;
}();
}  // namespace

}  // namespace game
