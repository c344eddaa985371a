/*
 * Shows the news text for the running version with a row of reward cells, grants the rewards on
 * claim and then closes itself. OnEnable fills the popup from `item`, whose ListID and ListReward
 * are read in parallel by index, and shown_ remembers which index each cell came from. onClaim
 * grants the rewards, asks for a server push and starts the collect effects; the first effect to
 * land starts IEClose. Close hands control back through onHideCallBack.
 */
#include "game/startup/UIThankUpdate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/RewardKinds.h"
#include "game/data/DataManager.h"
#include "game/map/HeartController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/popups/effects/ItemReward.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

constexpr float kCloseAfterLanding = 2.5f;

// Types whose amount is in minutes: Label adds an "m" and Grant multiplies the amount by 60.
bool Timed(REWARD_TYPE type) {
    const int t = static_cast<int>(type);
    return t == 4 || (t >= 21 && t <= 27);
}

// Gives an empty string for an unknown term, which lets OnEnable fall back to the default text.
std::string Term(const std::string& term) {
    return engine::LocalizationManager::HasTerm(term) ? engine::LocalizationManager::GetTranslation(term)
                                                      : "";
}

}  // namespace

// Decides which rewards get a cell; a type refused here is left out of the row.
bool UIThankUpdate::CanGrant(REWARD_TYPE type) {
    const int t = static_cast<int>(type);
    return (t >= 1 && t <= 4) || Timed(type) || CountedBoostOf(type).has_value();
}

// Type 21 with 30 gives "30m", type 3 with 2 gives "x2" and type 1 with 500 gives "500". The timed
// test comes first because the timed types are also above 2.
std::string UIThankUpdate::Label(REWARD_TYPE type, int amount) {
    if (Timed(type)) return std::to_string(amount) + "m";
    return (static_cast<int>(type) > 2 ? "x" : "") + std::to_string(amount);
}

void UIThankUpdate::Awake() {
    PopWindowsBase::Awake();
    if (engine::Button* claim = btnClaim.Get()) {
        // Handlers already on the button are dropped, so one press runs onClaim once. The new
        // handler holds a handle instead of a raw pointer and does nothing if the popup is gone.
        claim->onClick.Clear();
        engine::Handle<UIThankUpdate> self(this);
        claim->onClick.Connect([self] {
            if (UIThankUpdate* popup = self.Get()) popup->onClaim();
        });
    }
}

void UIThankUpdate::OnEnable() {
    PopWindowsBase::OnEnable();
    instance_.Take(this);
    isClose = false;
    ShowUIReward();
    const std::string area =
        engine::Device::Platform() == "Android" ? "WhatNew/Content_" : "WhatNewIOS/Content_";
    // Version 1.2 looks up "WhatNew/Content_1.2" on Android and "WhatNewIOS/Content_1.2"
    // elsewhere.
    std::string content = Term(area + engine::Device::AppVersion());
    if (content.empty()) content = engine::LocalizationManager::GetTranslation("WhatNew/Content_Defauft");
    if (engine::Text* text = Content.Get()) text->SetText(content);
    if (engine::ScrollRect* view = scroll.Get()) {
        scrollPos = view->verticalNormalizedPosition();
        engine::Handle<engine::ScrollRect> target(view);
        // Moves the view from its current position to 1 in 0.2 s. The real clock keeps this
        // running while game time is paused.
        engine::Tweens::To<float>(
            view, [this] { return scrollPos; },
            [this, target](float v) {
                scrollPos = v;
                if (engine::ScrollRect* s = target.Get()) s->SetVerticalNormalizedPosition(v);
            },
            1.f, 0.2f)
            .SetClock(engine::Clock::Real);
    }
}

void UIThankUpdate::Start() { TopbarManager::ShowTopbarFull(true, true, true); }

// Builds the row anew each time the popup is enabled. lstReward and shown_ are cleared and filled
// together, so entry k of both always means the same reward.
void UIThankUpdate::ShowUIReward() {
    for (auto& cell : lstReward)
        if (engine::GameObject* c = cell.Get()) engine::Destroy(c);
    lstReward.clear();
    shown_.clear();
    const engine::GameObject* model = itemReward.Get();
    if (!model) return;
    // Stops at the end of the shorter list, so an id without an amount is ignored.
    for (std::size_t i = 0; i < item.ListID.size() && i < item.ListReward.size(); ++i) {
        const auto type = static_cast<REWARD_TYPE>(item.ListID[i]);
        if (!CanGrant(type)) continue;
        engine::GameObject* cell = engine::Instantiate(model, parentBoost.Get());
        if (!cell) continue;
        if (auto* reward = cell->GetComponent<ItemReward>()) {
            reward->typeBoost = type;
            reward->SetNumberBoost(Label(type, item.ListReward[i]));
        }
        cell->SetActive(true);
        lstReward.push_back(cell);
        // Keeps the index in `item`, not the cell's own: if the second of three rewards is
        // refused, shown_ holds 0 and 2.
        shown_.push_back(i);
    }
}

// The named types are tested before the general timed branch, so infinity hearts go to
// HeartController and not to the boosts. Minutes become seconds here: 30 is passed on as 1800.
void UIThankUpdate::Grant(REWARD_TYPE type, int amount) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    const TYPE_ECONOMY earn = TYPE_ECONOMY::EARN;
    if (type == REWARD_TYPE::COIN)
        data->AddWorldmapCoin(GameSetting::IDWorldMap, amount, kChangeType, kDetail, earn, false);
    else if (type == REWARD_TYPE::GEM)
        currency.AddGem(amount, earn, kChangeType, kDetail, false);
    else if (type == REWARD_TYPE::HEART)
        HeartController::AddHeart(amount, false);
    else if (type == REWARD_TYPE::INFINITY_HEART)
        HeartController::AddTimeSecondsInfinity(amount * 60, false);
    else if (auto boost = CountedBoostOf(type))
        currency.AddBoost(*boost, kChangeType, kDetail, earn, amount, false);
    else if (Timed(type))
        currency.AddBoostInfi(type, kChangeType, kDetail, earn, amount * 60, false);
}

void UIThankUpdate::onClaim() {
    // Hidden before anything is granted, so a second press cannot claim again.
    if (engine::Button* claim = btnClaim.Get()) claim->gameObject()->SetActive(false);
    ClickSound();
    // The version counts as thanked for only once its rewards are in the save.
    engine::Prefs::SetString("CurrentVersion", engine::Device::AppVersion());
    for (std::size_t i = 0; i < item.ListID.size() && i < item.ListReward.size(); ++i)
        Grant(static_cast<REWARD_TYPE>(item.ListID[i]), item.ListReward[i]);
    // Asked for after the grants, so the pushed data can include them.
    if (APIServerManager* server = APIServerManager::Instance()) server->DOPushData();
    ProcessRewardADSMap();
}

void UIThankUpdate::ProcessRewardADSMap() {
    EffectController* effects = EffectController::Instance();
    engine::Handle<UIThankUpdate> self(this);
    // Handed to every collect effect, so it may run several times; isClose lets only the first
    // landing start the closing routine. The handle covers a popup destroyed while effects are
    // still flying.
    auto landed = [self] {
        UIThankUpdate* popup = self.Get();
        if (!popup || popup->isClose) return;
        popup->isClose = true;
        popup->StartRoutine(popup->IEClose(kCloseAfterLanding));
    };
    // With no effect to wait for, the landing step is called directly, as otherwise nothing would
    // close the popup.
    if (!effects || lstReward.empty()) {
        landed();
        return;
    }
    for (std::size_t k = 0; k < lstReward.size(); ++k) {
        // Cell k is not always reward k, so the type is found through shown_.
        const auto type = static_cast<REWARD_TYPE>(item.ListID[shown_[k]]);
        engine::GameObject* cell = lstReward[k].Get();
        const engine::Vec3 from = cell ? cell->transform().position() : transform().position();
        const engine::Vec3 end = effects->GetEndPosition(type);
        const bool many = type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM;
        effects->CollectRewards(type, from, {end.x, end.y}, landed, true, many ? 5 : 1, true);
    }
}

engine::Routine UIThankUpdate::IEClose(float time) {
    co_await engine::WaitForSeconds(time);
    // A failing top bar refresh is logged here so that Close is still reached.
    try {
        TopbarManager::UpdateTopBarState();
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING("Popup", "top bar refresh failed: {}", e.what());
    }
    Close();
}

// The callback is moved out and the member emptied before the object is destroyed, so it can run
// last without touching the popup, and a second Close finds nothing to call.
void UIThankUpdate::Close() {
    auto callback = std::move(onHideCallBack);
    onHideCallBack = nullptr;
    engine::Destroy(gameObject());
    if (callback) callback();
}

void UIThankUpdate::OnDisable() {
    PopWindowsBase::OnDisable();
    instance_.Release(this);
    // Takes the popup off the controller's list as soon as it is disabled, so the list does not
    // keep an entry for it.
    if (UIController* opener = UIController::Instance()) opener->RemoveFormListPopup(gameObject());
}

namespace {
// RegisterPopupTypes is called here and not left to another file's static initialiser, because the
// order of those between files is not fixed. The field names are the keys under which the members
// are registered, so renaming one also affects data that uses the name.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UIThankUpdate>("UIThankUpdate")
        .Base<PopWindowsBase>()
        .Field("scroll", &UIThankUpdate::scroll)
        .Field("Content", &UIThankUpdate::Content)
        .Field("btnClaim", &UIThankUpdate::btnClaim)
        .Field("itemReward", &UIThankUpdate::itemReward)
        .Field("parentBoost", &UIThankUpdate::parentBoost);
    return true;
}();
}  // namespace

}  // namespace game
