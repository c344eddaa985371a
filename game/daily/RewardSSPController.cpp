/*
 * Shows the rewards of a bought pack as entries that pop in one after another, then brings the
 * season pass back when the popup closes. Start makes the entries by filling and copying one
 * hidden prototype, and AnimateEntries later starts a PopIn routine for each. OnHide takes the
 * stored callback away from the base class so that ReopenSeasonPass can run it at the right
 * moment. The data and idPack fields must be set by the opener, data before Start reads it.
 */
#include "game/daily/RewardSSPController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/SeasonPassController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"

namespace game {
namespace {

SceneInstance<RewardSSPController> instance;

}  // namespace

RewardSSPController* RewardSSPController::Instance() { return instance.Get(); }

void RewardSSPController::Awake() {
    PopWindowsBase::Awake();
    // A duplicate that fails to become the instance stops here, before it touches the prototype.
    if (!instance.ClaimOrDestroy(this)) return;
    game::Show(itemReward, false);
}

void RewardSSPController::Start() {
    PopWindowsBase::Start();
    if (SeasonPassController* pass = SeasonPassController::Instance()) pass->ShowLockGold();
    GameUtils::LoadImageHeaderPopup(lstHeader, imgHeader.Get(), txtHeader.Get());
    // The season number is appended to the translated name, and the joined text fills parameter 0
    // of the content line.
    const std::string name =
        I18nExtension::GetTextI18n(kNameTerm) + std::to_string(SeasonPassManager::IDSeasonPass());
    I18nExtension::SetTextI18n(txtContent.Get(), kContentTerm, {{"0", name}});
    MakeEntries();
    StartRoutine(AnimateEntries());
}

void RewardSSPController::MakeEntries() {
    engine::GameObject* prototype = itemReward.Get();
    engine::GameObject* parent = groupRewrad.Get();
    if (!prototype || !parent) return;
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        // The text and icon belong to the prototype, so they are set before Instantiate and each
        // copy takes over the current values.
        if (engine::Text* text = txtReward.Get())
            text->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
        if (engine::Image* icon = imgReward.Get()) {
            icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE));
            icon->SetNativeSize();
            // The scale is written for every reward, also when it is 1, because the shared icon
            // would otherwise keep the 1.2 of a preceding point reward.
            const float scale = type == REWARD_TYPE::POINT_SSP ? kPointIconScale : 1.f;
            icon->gameObject()->transform().SetLocalScale({scale, scale, scale});
        }
        engine::GameObject* copy = engine::Instantiate(prototype, parent);
        // Zero scale keeps the active copy invisible until its PopIn tween begins.
        copy->transform().SetLocalScale({0, 0, 0});
        copy->SetActive(true);
        lstitem.emplace_back(copy);
    }
}

engine::Routine RewardSSPController::AnimateEntries() {
    co_await engine::WaitForSeconds(kEntriesWait);
    // Later entries wait longer, which staggers them: entry 0 gets 0.05 s and entry 1 gets 0.10 s.
    // With the 0.5 s and 0.1 s waits they start growing at about 0.65 s and 0.70 s.
    for (std::size_t k = 0; k < lstitem.size(); ++k)
        StartRoutine(PopIn(lstitem[k], 0.05f * static_cast<float>(k + 1)));
}

// The entry is passed as a handle and resolved again after each wait, since it may be destroyed
// while the routine is suspended.
engine::Routine RewardSSPController::PopIn(engine::Handle<engine::GameObject> entry, float duration) {
    if (engine::GameObject* object = entry.Get()) {
        object->transform().SetLocalScale({0, 0, 0});
        object->SetActive(true);
    }
    co_await engine::WaitForSeconds(kDelayShow);
    co_await engine::WaitForSeconds(duration);
    // The 0.4 s pop has two halves of 0.2 s: growth from 0 to 1.025, then a settle to 1 with an
    // OutBack ease.
    const float half = kBackTime / 2;
    if (engine::GameObject* object = entry.Get())
        tweens_.push_back(engine::Tweens::Scale(object, kBigScale, half));
    co_await engine::WaitForSeconds(half);
    if (engine::GameObject* object = entry.Get())
        tweens_.push_back(engine::Tweens::Scale(object, 1.f, half).SetEase(engine::Ease::OutBack));
    co_await engine::WaitForSeconds(half);
}

void RewardSSPController::OnHide(bool close) {
    // What the gold-pass popup handed on is run here, after the pass reopens, not by the base.
    std::function<void()> handedOn = std::move(onHideCallBack);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly to leave
    // the base nothing to call.
    onHideCallBack = nullptr;
    PopWindowsBase::OnHide(close);
    if (close) ReopenSeasonPass(std::move(handedOn));
}

void RewardSSPController::ReopenSeasonPass(std::function<void()> handedOn) {
    // The instance is released before the pass opens, so code run by the reopening no longer finds
    // this closing popup through Instance().
    if (instance.Holds(this)) instance.Release(this);
    if (handedOn) {
        handedOn();  // reopens the pass with its opener's callback
    } else if (UIController* ui = UIController::Instance()) {
        ui->InitUISeasonPass();
    }
    // The pass is looked up after the reopening, because the unlock has to play on the pass that
    // is live then; with none, it is skipped.
    if (SeasonPassController* pass = SeasonPassController::Instance()) pass->ShowUnLock(idPack);
}

void RewardSSPController::OnDestroy() {
    // The check is needed because closing may already have released the instance, and a rejected
    // duplicate never held it.
    if (instance.Holds(this)) instance.Release(this);
    // Tweens still running are stopped here, so they do not go on scaling entries after the popup
    // is gone.
    for (engine::Tween& tween : tweens_) tween.Kill();
    PopWindowsBase::OnDestroy();
}

namespace {
const bool kRegistered = [] {
    // Static initialisation order across source files is not fixed, so the popup types are
    // registered here before Base names PopWindowsBase.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<RewardSSPController>("RewardSSPController")
        .Base<PopWindowsBase>()
        .Field("groupRewrad", &RewardSSPController::groupRewrad)
        .Field("itemReward", &RewardSSPController::itemReward)
        .Field("imgReward", &RewardSSPController::imgReward)
        .Field("txtReward", &RewardSSPController::txtReward)
        .Field("imgHeader", &RewardSSPController::imgHeader)
        .Field("txtHeader", &RewardSSPController::txtHeader)
        .Field("txtContent", &RewardSSPController::txtContent)
        .Field("lstHeader", &RewardSSPController::lstHeader);
    return true;
}();
}  // namespace

}  // namespace game
