// UIController's shared dialogs: warnings, the reward bubble, the waiting overlay and the
// first-purchase bonus.
#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/BubbleRewardController.h"
#include "game/popups/LoadSocial.h"
#include "game/popups/UIController.h"
#include "game/popups/UIRewardBox.h"
#include "game/popups/WarningController.h"
#include "game/services/ByteBrewTracking.h"

namespace game {

namespace {

// Limits the rewards read from the table; the no-ads reward is added on top, so the bonus holds at
// most five entries.
constexpr int kFirstPurchaseRewards = 4;

// The callback is moved out and cleared before it runs, so a second call, even one made from
// inside the callback, finds it empty. The explicit null is needed because a moved-from
// std::function has an unspecified value.
void RunOnce(UIController::Callback& callback) {
    if (!callback) return;
    auto run = std::move(callback);
    callback = nullptr;
    run();
}

}  // namespace

// The type travels as an int and is cast back without a range check, so callers must pass a
// WARNING_TYPE value.
void UIController::ShowWarning(int type) {
    InitUIWarning([type](PopWindowsBase* popup) {
        if (auto* warning = dynamic_cast<WarningController*>(popup))
            warning->SetTextContent(static_cast<WarningController::WARNING_TYPE>(type), 0, {});
    });
}

// --- The reward bubble ---

void UIController::ShowBubbleReward(BR_DIRECTION_TYPE typeBubble, BR_CONTENT_TYPE typeContent,
                                    engine::GameObject* parent, engine::Vec3 posSpawn, engine::Vec2 posEnd,
                                    const std::vector<GameRewardItem>& lstReward,
                                    const std::string& strContent, Callback onHideCallBack,
                                    engine::Vec2 sizeBubble) {
    // The request owns copies of the rewards and text, because it may wait in the queue long after
    // the caller's arguments are gone.
    BubbleRequest request{typeBubble, typeContent, parent,     posSpawn,
                          posEnd,     lstReward,   strContent, std::move(onHideCallBack),
                          sizeBubble};
    // Dropping a request would lose its hide callback and break the caller's chain.
    if (showingBubbleReward) {
        bubbleQueue_.push_back(std::move(request));
        return;
    }
    ShowBubble(std::move(request));
}

void UIController::ShowBubble(BubbleRequest request) {
    // The parent is looked up when the bubble is shown, not when it was requested. It may have
    // been destroyed while the request was queued, and then the failure path below still runs the
    // hide callback.
    engine::GameObject* parent = request.parent.Get();
    auto source = engine::Templates::Load(bubbleReward);
    engine::GameObject* object = source && parent ? source->Instantiate(parent) : nullptr;
    auto* bubble = object ? object->GetComponent<BubbleRewardController>() : nullptr;
    if (!bubble) {
        engine::Log::Warning("Popup", "no reward bubble for this request; its hide callback runs now");
        // An object built without the bubble component would stay on screen with nothing to
        // control it.
        if (object) engine::Destroy(object);
        RunOnce(request.onHideCallBack);
        return;
    }
    // std::function copies its target, so the callback sits behind a shared pointer. All copies of
    // the lambda then share one callback, and RunOnce lets it run once at most.
    auto callback = std::make_shared<Callback>(std::move(request.onHideCallBack));
    bubble->Init(
        request.typeBubble, request.typeContent, request.posSpawn, request.posEnd, request.lstReward,
        request.strContent, [callback] { RunOnce(*callback); }, request.sizeBubble);
    // From here new requests go to bubbleQueue_ until OnBubbleGone clears the flag.
    showingBubbleReward = true;
}

void UIController::OnBubbleGone() {
    showingBubbleReward = false;
    if (bubbleQueue_.empty()) return;
    // Not from inside the end-of-frame sweep that removed the last one.
    engine::Timers::After(
        engine::Clock::Real, 0,
        [this] {
            // Checked again because the flag is already clear while the timer is pending: a new
            // request may have shown its bubble directly in the meantime. The queue then waits for
            // that bubble to go.
            if (showingBubbleReward || bubbleQueue_.empty()) return;
            // The request leaves the queue before it is shown, since a failed bubble runs its hide
            // callback at once and that callback may add to the queue.
            BubbleRequest next = std::move(bubbleQueue_.front());
            bubbleQueue_.pop_front();
            ShowBubble(std::move(next));
        },
        this);
}

// --- The waiting overlay ---

void UIController::InitUILoading(float time) {
    engine::GameObject* overlay = engine::Templates::Instantiate(UIConstants::UILoadIAP, canvasObject());
    if (!overlay) {
        engine::Log::Warning("Popup", std::string("Popup not found: ") + UIConstants::UILoadIAP);
        return;
    }
    // Remembered so that DestroyLoading can remove the overlay before its time is up.
    loading = overlay;
    overlay->SetActive(true);
    if (auto* wait = overlay->GetComponent<LoadSocial>()) wait->SefDestroyLoad(time);
}

void UIController::InitUIUILoadingFashion(float time) {
    // The template is kept after the first load and reused. If loading fails the field stays null,
    // so the next call tries again.
    if (!objLoading) objLoading = engine::Templates::Load(UIConstants::UILoadIAP);
    engine::GameObject* overlay = objLoading ? objLoading->Instantiate(canvasObject()) : nullptr;
    if (!overlay) return;
    loading = overlay;
    overlay->SetActive(true);
    if (auto* wait = overlay->GetComponent<LoadSocial>()) wait->SefDestroyLoad(time);
}

void UIController::DestroyLoading() {
    // Get() returns null when no overlay is left, so a repeated call does nothing.
    if (engine::GameObject* overlay = loading.Get()) engine::Destroy(overlay);
}

// --- The first-purchase bonus ---

void UIController::GrantFirstPurchase(const std::vector<GameRewardItem>& rewards) {
    GameUtils::SaveListGameRewardItem(rewards, "RewardFirstPurchare", TYPE_ECONOMY::BOUGHT,
                                      "RewardFirstPurchare", false);
}

void UIController::RewardFirstPurchare(const std::string& Offer, Callback onHideCallBack) {
    DataModel* model = DataManager::GetDataModel();
    GameConfigManager* config = GameConfigManager::Instance();
    // The total must already include the purchase being rewarded: 1 means this was the first,
    // while 0 or 2 gives no bonus.
    const bool firstPurchase = model && model->currency.TotalBuyIAP() == 1;
    if (!firstPurchase || !config || config->tableGameConfig.ControlOnePurchaseOnly != 1) {
        TopbarManager::UpdateTopBarState();
        // The caller's chain continues through this callback, so it must run on the path without a
        // bonus too.
        RunOnce(onHideCallBack);
        return;
    }
    ByteBrewTracking::Instance()->TrackEventOnePurchaseOnly(nullptr, "", "", Offer);
    const TableGameConfig& table = config->tableGameConfig;
    std::vector<GameRewardItem> rewards;
    // The ids and amounts are parallel lists, so the loop stops at the shorter one: four ids with
    // three amounts give three rewards.
    for (size_t i = 0; i < kFirstPurchaseRewards && i < table.rewardsFirstPurchaseID.size() &&
                       i < table.rewardsFirstPurchaseReward.size();
         ++i)
        rewards.push_back(GameRewardItem::CreateNew(table.rewardsFirstPurchaseID[i],
                                                    table.rewardsFirstPurchaseReward[i], -1));
    rewards.push_back(GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::NO_ADS), 1, -1));
    // Both flags are written before the map button is asked to recheck itself, so the check can
    // already see them.
    model->iap.SetInt("NoAds_purchased", 1);
    model->iap.SetInt("No_ads", 1);
    if (MapButtonController* map = MapButtonController::Instance(); map && map->isActiveAndEnabled())
        map->CheckShowBtnNoAds();

    auto hide = std::make_shared<Callback>(std::move(onHideCallBack));
    // Tested in advance because the grant below sits in the box's loaded callback, which cannot be
    // counted on when there is no template.
    if (!FindTemplate(UIConstants::UIRewardBox, false)) {
        // Without the box the bonus is still granted, with the flags it goes with.
        engine::Log::Warning("Popup", "first-purchase box unavailable; bonus granted without it");
        GrantFirstPurchase(rewards);
        TopbarManager::UpdateTopBarState();
        RunOnce(*hide);
        return;
    }
    InitRewardBox(
        [this, rewards](PopWindowsBase* popup) {
            // Granted when the box loads and not when it closes, so the bonus does not depend on
            // the player dismissing it.
            GrantFirstPurchase(rewards);
            if (auto* box = dynamic_cast<UIRewardBox*>(popup))
                box->SetReward(rewards, false, true, "Congrat_First");
        },
        [hide] {
            TopbarManager::UpdateTopBarState();
            RunOnce(*hide);
        });
}

}  // namespace game
