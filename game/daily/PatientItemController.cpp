/*
 * Shows one patient group with its icons, masks, rewards and claim button, and pays the rewards on
 * a click. Init copies a group into data, and Draw rebuilds the whole view from it and from the
 * stored progress, setting claimable_ on the way. A click redraws first to refresh claimable_,
 * then pays, marks the group claimed, redraws and starts the reward flights. Init has to run
 * before the entry shows anything, since Draw and the click handler return while data is unset.
 */
#include "game/daily/PatientItemController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/daily/AchievementController.h"
#include "game/daily/PatientData.h"
#include "game/daily/PatientManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/effects/EffectController.h"

namespace game {
namespace {

constexpr int kCurrencyIcons = 5;

// An id without an image of its own falls back to the icon numbered 1, so a patient added to the
// table before its art still gets a picture.
engine::Sprite PatientIcon(int id) {
    engine::Sprite icon = engine::Sprite::Named(PatientItemController::kIconPath + std::to_string(id));
    return icon.HasImage() ? icon
                           : engine::Sprite::Named(std::string(PatientItemController::kIconPath) + "1");
}

void SetIcon(engine::Image* image, const engine::Sprite& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

// The reward object's icon and amount: its first child's image and its second child's text.
void DrawReward(engine::GameObject* object, const GameRewardItem& reward) {
    if (!object) return;
    const auto type = static_cast<REWARD_TYPE>(reward.type);
    if (object->childCount() > 0)
        if (auto* icon = object->GetChild(0)->GetComponent<engine::Image>())
            icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL, reward.idPartFashion));
    if (object->childCount() > 1)
        if (auto* amount = object->GetChild(1)->GetComponent<engine::Text>())
            amount->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
}

}  // namespace

void PatientItemController::Start() {
    if (engine::Button* claim = btnClaim.Get()) {
        // Clearing first leaves this handler as the button's only one, so a click cannot run the
        // claim twice.
        claim->onClick.Clear();
        claim->onClick.Connect([this] { OnClickBtnClaim(); });
    }
}

void PatientItemController::OnDestroy() {
    // The connected handler captures a raw this, so it must not outlive the component on a button
    // that is still alive.
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Clear();
}

void PatientItemController::Init(int index) {
    // The sorted list is used once SortListPatient has filled it; until then the index counts in
    // table order. The same index can therefore mean different groups before and after sorting.
    const auto& rows =
        PatientManager::ListPatient.empty() ? PatientManager::Groups() : PatientManager::ListPatient;
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    // The row is copied, so a later rebuild of ListPatient does not change the group this entry
    // shows. An index out of range returns above and keeps the previous group.
    data = rows[static_cast<std::size_t>(index)];
    Draw();
}

void PatientItemController::Draw() {
    if (!data) return;
    const bool claimed = PatientManager::IsClaimed(data->ID);
    const std::vector<int> unlocked = PatientData::GetListUnlockedPatient();
    // The loop runs to the longer of the two lists, so slots the group does not use are hidden.
    // With 5 avatars and 3 patients, indexes 3 and 4 are switched off; patients beyond both lists
    // are not drawn.
    for (std::size_t i = 0; i < imgAvatars.size() || i < imgMasks.size(); ++i) {
        const bool used = i < data->ListPatient.size();
        if (i < imgAvatars.size()) game::Show(imgAvatars[i], used);
        if (i < imgMasks.size()) game::Show(imgMasks[i], false);
        if (!used) continue;
        const int id = data->ListPatient[i];
        const engine::Sprite icon = PatientIcon(id);
        if (i < imgAvatars.size()) SetIcon(imgAvatars[i].Get(), icon);
        if (i < imgMasks.size()) {
            SetIcon(imgMasks[i].Get(), icon);
            // The mask carries the same icon as the avatar and is shown just while the patient's
            // id is absent from the unlocked list.
            game::Show(imgMasks[i], std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end());
        }
    }
    I18nExtension::SetTextI18n(txtClaim.Get(), claimed ? "Claimed" : "Claim");
    I18nExtension::SetTextI18n(txtContent.Get(), "Patient/Content" + std::to_string(data->ID));
    claimable_ = !claimed && PatientManager::AllUnlocked(*data, unlocked);
    if (engine::Text* caption = txtClaim.Get())
        if (TextStyle* styled = caption->gameObject()->GetComponent<TextStyle>())
            styled->ChangeStyleText(claimable_ ? "ButtonGreen" : "ButtonGrey");
    if (engine::Button* claim = btnClaim.Get()) {
        claim->SetInteractable(claimable_);
        if (auto* image = claim->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(claimable_ ? sprGreenBtn : sprGrayBtn);
    }
    // Reward objects are reused between draws. All are hidden, then the first ones are filled and
    // shown again, and only missing ones are created. Two rewards with an empty lstReward make two
    // copies on the first Draw and none on the second.
    for (const auto& object : lstReward) game::Show(object, false);
    engine::GameObject* tpl = groupCoinGem.Get();
    engine::GameObject* holder = groupReward.Get();
    for (std::size_t j = 0; j < data->Rewards.size(); ++j) {
        const GameRewardItem& reward = data->Rewards[j];
        if (j < lstReward.size() && lstReward[j].Get()) {
            DrawReward(lstReward[j].Get(), reward);
            game::Show(lstReward[j], true);
            continue;
        }
        if (!tpl || !holder) continue;
        // The template is filled before it is copied, so the copy starts with this reward's icon
        // and amount.
        DrawReward(tpl, reward);
        engine::GameObject* copy = engine::Instantiate(tpl, holder);
        copy->SetActive(true);
        lstReward.emplace_back(copy);
    }
}

void PatientItemController::OnClickBtnClaim() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!data) return;
    // Redrawing re-reads the stored progress, so a group claimed since the last draw is turned
    // away by the check below.
    Draw();
    if (!claimable_) return;
    // Payment and the claimed flag come before any flight starts, so the reward does not depend on
    // an animation reaching its end.
    GameUtils::SaveListGameRewardItem(data->Rewards, kSource, TYPE_ECONOMY::EARN, kSource, false);
    PatientManager::SetClaimed(data->ID);
    Draw();
    AchievementController* book = AchievementController::Instance();
    if (book) book->CheckShowNotiPatient();
    EffectController* effects = EffectController::Instance();
    for (std::size_t j = 0; j < data->Rewards.size(); ++j) {
        const GameRewardItem& reward = data->Rewards[j];
        // Each true here is matched by one false from landed, also when no flight can start,
        // because landed is then called directly. Dropping either call would upset the book's
        // count of running claims.
        if (book) book->SetClaimingReward(true);
        auto landed = [] {
            // The book is looked up again on landing instead of capturing the pointer above, as it
            // may have been closed during the flight.
            if (AchievementController* popup = AchievementController::Instance()) {
                popup->SetClaimingReward(false);
                popup->UpdateListPatient();
            }
        };
        engine::GameObject* from = j < lstReward.size() ? lstReward[j].Get() : nullptr;
        if (!effects || !from) {
            landed();
            continue;
        }
        // The flight starts from the icon, which is the first child, or from the reward object
        // itself when it has no children.
        const engine::Vec3 start =
            (from->childCount() > 0 ? from->GetChild(0) : from)->transform().position();
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        const bool currency = type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM;
        effects->CollectRewards(type, start, effects->GetEndPosition(type).xy(), landed, true,
                                currency ? kCurrencyIcons : 1, true);
    }
}

namespace {
const bool kRegistered = [] {
    // lstReward is not among the registered fields: it is filled by Draw at run time.
    engine::TypeRegistry::Register<PatientItemController>("PatientItemController")
        .Field("btnClaim", &PatientItemController::btnClaim)
        .Field("imgCoinGem", &PatientItemController::imgCoinGem)
        .Field("txtContent", &PatientItemController::txtContent)
        .Field("txtCoinGem", &PatientItemController::txtCoinGem)
        .Field("txtClaim", &PatientItemController::txtClaim)
        .Field("groupCoinGem", &PatientItemController::groupCoinGem)
        .Field("groupReward", &PatientItemController::groupReward)
        .Field("sprGreenBtn", &PatientItemController::sprGreenBtn)
        .Field("sprGrayBtn", &PatientItemController::sprGrayBtn)
        .Field("imgAvatars", &PatientItemController::imgAvatars)
        .Field("imgMasks", &PatientItemController::imgMasks);
    return true;
}();
}  // namespace

}  // namespace game
