/*
 * Runs a popup that sells four packs side by side, each card with its own price, sale, rewards and
 * buy button. The template's parallel lists share one index, and card i shows the manager's pack i
 * + 1. Filling removes the old cells, writes the prices and then places the rewards. A tap looks
 * its pack up again, sets the names for it and enters the base's purchase path with a grant bound
 * to that pack id.
 */
#include "game/offers/PickOneOfferController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/offers/PickOneOfferManager.h"

namespace game {
namespace {

// Card indexes run 0 to 3 while pack ids run 1 to 4, hence the + 1 at each lookup.
constexpr size_t kCards = 4;

// A list shorter than the card count gives null instead of a read past its end, so callers must
// handle null.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

void PickOneOfferController::Awake() {
    OfferPopup::Awake();
    // When the claim fails this component is being destroyed, so the rest of the setup is skipped.
    if (!instance_.ClaimOrDestroy(this)) return;
    // Points the base's countdown field at this template's own text, so base code that writes the
    // countdown reaches it.
    if (txtCountime) txtTimeCountdown = txtCountime;
}

void PickOneOfferController::OnEnable() {
    OfferPopup::OnEnable();
    PlayShowPopupAnimation(lstPack);
}

int PickOneOfferController::SecondsLeft() const { return PickOneOfferManager::GetTimeCountDown(); }

// Each handler captures its pack id by value: the first button sends 1, the fourth sends 4. The
// handlers also hold `this`, so they have to be removed before the popup goes away.
void PickOneOfferController::InitButtonEvents() {
    OfferPopup::InitButtonEvents();
    for (size_t i = 0; i < btnBuy.size(); ++i)
        if (engine::Button* buy = btnBuy[i].Get())
            buy->onClick.Connect([this, id = static_cast<int>(i) + 1] { OnClickBtnBuy(id); });
}

void PickOneOfferController::RemoveButtonEvents() {
    OfferPopup::RemoveButtonEvents();
    for (const auto& buy : btnBuy)
        if (engine::Button* button = buy.Get()) button->onClick.Clear();
}

void PickOneOfferController::SetUIReward() {
    // Cells from the last fill go first, or each refill would add a second set beside them.
    for (const auto& cell : cells_)
        if (engine::GameObject* object = cell.Get()) engine::Destroy(object);
    cells_.clear();
    RefreshPriceButton();
    for (size_t i = 0; i < kCards; ++i) {
        const ItemPickOneOffer* row = PickOneOfferManager::Pack(static_cast<int>(i) + 1);
        if (!row) continue;
        game::Show(At(Sale, i), row->Sale != 0);
        // Index 3 is pack 4. Its sale number is inserted into a localised text, while the other
        // cards show the bare number.
        if (i == kCards - 1) {
            I18nExtension::SetTextI18n(At(txtSale, i), "IAP/Sale_off", {{"0", std::to_string(row->Sale)}});
            continue;  // the all-in-one card's rewards are drawn in its template
        }
        if (engine::Text* sale = At(txtSale, i)) sale->SetText(std::to_string(row->Sale));
        for (const GameRewardItem& reward : row->Rewards) {
            const auto type = static_cast<REWARD_TYPE>(reward.type);
            engine::GameObject* placed = nullptr;
            // Coins, gems and infinite hearts use the large cell and its group; other reward types
            // use the boost cell.
            if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM ||
                type == REWARD_TYPE::INFINITY_HEART) {
                placed = PlaceRewardCell(reward, REWARD_SIZE::LARGE, At(imgCoinGem, i), At(txtCoinGem, i),
                                         At(itemCoinGem, i), At(groupCoinGem, i));
            } else {
                placed = PlaceRewardCell(reward, REWARD_SIZE::SMALL, At(imgBoost, i), nullptr,
                                         At(itemBoost, i), nullptr);
                // Written on the template before it is copied below, so the copy carries this
                // reward's amount: quantity 3 reads "x3".
                if (engine::Text* amount = At(txtBoost, i))
                    amount->SetText("x" + std::to_string(reward.quantity));
                if (engine::GameObject* templ = At(itemBoost, i); templ && At(groupBoost, i)) {
                    placed = engine::Instantiate(templ, At(groupBoost, i));
                    placed->SetActive(true);
                }
            }
            if (placed) cells_.emplace_back(placed);
        }
    }
}

// Replaces the base's single price with one per card. The null argument means these cards have no
// struck-through price.
void PickOneOfferController::RefreshPriceButton() {
    for (size_t i = 0; i < kCards; ++i)
        if (const ItemPickOneOffer* row = PickOneOfferManager::Pack(static_cast<int>(i) + 1))
            WritePrice(At(txtPrice, i), nullptr, PickOneOfferManager::AsStoreItem(*row));
}

void PickOneOfferController::OnClickBtnBuy(int idPack) {
    const ItemPickOneOffer* row = PickOneOfferManager::Pack(idPack);
    if (!row) return;
    pack = *row;
    location_ = "PickOneOffer" + std::to_string(idPack);
    // These are raw pointers into location_, so location_ is a member and is assigned first.
    // Changing it later can leave names_ pointing at freed text, so both must be set together.
    names_ = {location_.c_str(), location_.c_str(), location_.c_str(), location_.c_str()};
    // Captures the pack id and not the popup, so the grant does not depend on this object still
    // existing.
    StartPurchase(PickOneOfferManager::AsStoreItem(*row), [idPack](std::function<void()> hide) {
        PickOneOfferManager::GrantPack(idPack, std::move(hide));
    });
}

// Gives the base a grant for pack 4, the all-in-one pack. Card taps do not use it, since they pass
// their own grant to StartPurchase.
std::function<void(std::function<void()>)> PickOneOfferController::Grant() const {
    return [](std::function<void()> hide) { PickOneOfferManager::GrantPack(kCards, std::move(hide)); };
}

// Cards appear one after another because both the wait and the fade grow with the index. Card 0
// waits 0.15 s and card 3 waits 0.3 s; each then grows to 1.025 in 0.2 s, holds for 0.2 s and
// settles to 1 in 0.2 s, so the fourth is done at 0.9 s.
void PickOneOfferController::PlayShowPopupAnimation(
    const std::vector<engine::Handle<engine::GameObject>>& list) {
    constexpr float kDelay = 0.1f, kBack = 0.4f, kBig = 1.025f;
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* card = list[i].Get();
        if (!card) continue;
        const float duration = 0.05f * static_cast<float>(i + 1);
        // Shrunk to zero before it is activated, so the card does not flash at full size during
        // its wait.
        card->transform().SetLocalScale({0, 0, 0});
        card->SetActive(true);
        // Stops tweens left from an earlier showing. It has to come before the new ones are
        // created, or it could stop those too.
        engine::Tweens::Kill(card);
        if (auto* group = card->GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(0);
            engine::UiTweens::Fade(group, 1, duration)
                .SetDelay(kDelay + duration)
                .SetClock(engine::Clock::Real);
        }
        auto sequence = engine::Tweens::NewSequence();
        sequence.AppendInterval(kDelay + duration)
            .Append(engine::Tweens::Scale(card, kBig, kBack / 2))
            .AppendInterval(kBack / 2)
            .Append(engine::Tweens::Scale(card, 1.f, kBack / 2).SetEase(engine::Ease::OutBack))
            .SetClock(engine::Clock::Real);
    }
}

namespace {
// Runs during static initialisation, whose order across source files is not fixed, so the base
// type is registered here first instead of being assumed present.
const bool kRegistered = [] {
    RegisterOfferPopup();
    engine::TypeRegistry::Register<PickOneOfferController>("PickOneOfferController")
        .Base<OfferPopup>()
        .Field("groupCoinGem", &PickOneOfferController::groupCoinGem)
        .Field("groupBoost", &PickOneOfferController::groupBoost)
        .Field("itemCoinGem", &PickOneOfferController::itemCoinGem)
        .Field("itemBoost", &PickOneOfferController::itemBoost)
        .Field("Sale", &PickOneOfferController::Sale)
        .Field("txtCoinGem", &PickOneOfferController::txtCoinGem)
        .Field("txtBoost", &PickOneOfferController::txtBoost)
        .Field("txtPrice", &PickOneOfferController::txtPrice)
        .Field("txtSale", &PickOneOfferController::txtSale)
        .Field("imgCoinGem", &PickOneOfferController::imgCoinGem)
        .Field("imgBoost", &PickOneOfferController::imgBoost)
        .Field("btnBuy", &PickOneOfferController::btnBuy)
        .Field("txtCountime", &PickOneOfferController::txtCountime)
        .Field("lstPack", &PickOneOfferController::lstPack);
    return true;
}();
}  // namespace

}  // namespace game
