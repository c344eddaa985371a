/*
 * Tests how long the player was away and runs the popup that hands out the rewards. `Awake` grants
 * the rewards and prepares their copies, `Start` begins the reveal, and the claim button only
 * plays the flights and closes the popup. Waiting steps are routines, so the popup can be gone
 * before a flight lands; the landing callbacks therefore hold a handle to it. `LstBoost`,
 * `rewards` and `lstobjBoost` carry the prepared items from `Awake` to the reveal and the claim.
 */
#include "game/daily/WelcombackNew.h"

#include <chrono>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/TableRewardWCB.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/effects/EffectController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

SceneInstance<WelcombackNew> live;
constexpr const char* kTimeWelcomeBack = "Time_WelcomeBack";

void SetText(engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// A missing object gives the zero vector, so a flight then starts from the origin instead of
// failing.
engine::Vec2 At(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o ? o->transform().position().xy() : engine::Vec2{};
}

}  // namespace

WelcombackNew* WelcombackNew::Instance() { return live.Get(); }

// Needs a data model, internet and server time; without them it returns false and leaves the
// stored time alone. The first test finds no readable time and is false too, but stores one for
// the next.
bool WelcombackNew::CheckShowWelcomBack() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || !GameUtils::CheckHasInternet() || !TimeUtils::useServerTime()) return false;
    const DateTime now = TimeUtils::GetStableServerTime();
    DateTime last;
    const bool known =
        DateTimeUtils::TryParseExactFormat(model->common.GetString(kTimeWelcomeBack, ""), last);
    // Renewed whatever the answer, so a second call straight after a true one measures almost no
    // absence. `WelcomeBackController` uses the same key, so a renewal by either test restarts the
    // count for both.
    model->common.SetString(kTimeWelcomeBack, DateTimeUtils::ToStringFormatExact(now));
    return known && std::chrono::duration_cast<std::chrono::seconds>(now - last).count() >=
                        GameSetting::TimeWelcomeBack;
}

void WelcombackNew::Awake() {
    PopWindowsBase::Awake();
    // A rejected second popup stops here, before the grant below, so it pays nothing.
    if (!live.ClaimOrDestroy(this)) return;
    // `itemBoost` is only the pattern for the copies made below and stays hidden itself.
    game::Show(itemBoost, false);
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return;
    for (const GameRewardItem& reward : config->tableRewardWCB.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        const std::string amount = GameUtils::GetRewardQuantityFormat(type, reward.quantity);
        if (type == REWARD_TYPE::GEM) {
            SetText(txtGem, amount);
        } else if (type == REWARD_TYPE::COIN) {
            SetText(txtCoin, amount);
        } else if (engine::GameObject* original = itemBoost.Get()) {
            // The picture and amount are filled in before the clone is made; filled in later, they
            // would still be those of the previous reward.
            if (engine::Image* icon = imgBoost.Get()) {
                icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE));
                icon->SetNativeSize();
            }
            SetText(txtBoost, amount);
            engine::Handle<engine::GameObject> copy(engine::Instantiate(original, objBoost.Get()));
            lstobjBoost.push_back(copy);
            // Both maps are keyed by reward type for the claim flight: a repeated type keeps its
            // last quantity and copy here, while `lstobjBoost` holds every copy.
            LstBoost[reward.type] = reward.quantity;
            rewards[reward.type] = copy;
        }
    }
    // The rewards are the player's from now on, claimed or not.
    GameUtils::SaveListGameRewardItem(config->tableRewardWCB.Rewards, "Reward_WelcomeBack",
                                      TYPE_ECONOMY::EARN, "Reward_WelcomeBack", false);
}

void WelcombackNew::Start() {
    PopWindowsBase::Start();
    Sound(&AudioManager::PlaySoundGemRiseUp);
    TopbarManager::ShowTopbarFull(true, true, true);
    PlayAnim();
}

// Only the registered popup gives up the slot, so destroying a rejected duplicate leaves the live
// one reachable.
void WelcombackNew::OnDestroy() {
    if (live.Get() == this) live.Release(this);
    PopWindowsBase::OnDestroy();
}

void WelcombackNew::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* claim = btnClaim.Get()) {
        // Cleared first, so that running this again still leaves one handler on the button.
        claim->onClick.Clear();
        claim->onClick.Connect([this] { OnClaim(); });
    }
}

void WelcombackNew::PlayAnim() { StartRoutine(ShowItem()); }

// `lstText` runs parallel to `kLanguages`: "Korean" is entry 2 and takes `lstText[2]`. The text
// header is shown when the language is not listed, the sprite list is too short or the sprite is
// empty.
void WelcombackNew::ChooseHeader() {
    const std::string& language = engine::LocalizationManager::CurrentLanguage();
    for (std::size_t i = 0; i < std::size(kLanguages) && i < lstText.size(); ++i) {
        // A language without a picture of its own shows the text header.
        if (language != kLanguages[i] || !lstText[i]) continue;
        if (engine::Image* header = imgHeader.Get()) {
            header->gameObject()->SetActive(true);
            header->SetSprite(lstText[i]);
            header->SetNativeSize();
        }
        game::Show(txtHeader, false);
        return;
    }
    game::Show(imgHeader, false);
    game::Show(txtHeader, true);
}

// `index` must be below `Groupobj.size()`. The group's canvas is sorted one step above its
// effects: with `orderInLayer` 10, the canvas gets 13 and the effects 12. Groups from index 3 on
// appear without effects, and an empty group handle skips its effects as well.
void WelcombackNew::RevealGroup(std::size_t index) {
    engine::GameObject* group = Groupobj[index].Get();
    if (!group) return;
    group->SetActive(true);
    if (auto* canvas = group->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(orderInLayer + 3);
    const std::vector<engine::Handle<engine::ParticleSystem>>* effects[] = {&grEffect0, &grEffect1,
                                                                            &grEffect2};
    if (index >= std::size(effects)) return;
    for (const auto& handle : *effects[index])
        if (engine::ParticleSystem* effect = handle.Get()) {
            effect->SetSortingOrder(orderInLayer + 2);
            effect->gameObject()->SetActive(true);
            effect->Play();
        }
}

engine::Routine WelcombackNew::ShowItem() {
    for (auto& item : Items) game::Show(item, false);
    for (auto& copy : lstobjBoost) game::Show(copy, false);
    for (auto& group : Groupobj) game::Show(group, false);
    for (std::size_t i = 0; i < Groupobj.size(); ++i) {
        RevealGroup(i);
        if (i == 1) ChooseHeader();
        co_await engine::WaitForSecondsRealtime(0.25f);
    }
    // The loop picks the header along with the second group; with fewer groups it never gets
    // there, so the header is picked here.
    if (Groupobj.size() < 2) ChooseHeader();
    co_await engine::WaitForSeconds(0.35f);
    co_await engine::EndOfFrame();
    for (auto& item : Items) game::Show(item, true);
    for (auto& copy : lstobjBoost) game::Show(copy, true);
}

// The rewards were already granted in `Awake`, so this only starts the closing show. `claiming_`
// is never reset, which limits a popup to one claim; further clicks just play the sound.
void WelcombackNew::OnClaim() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (claiming_) return;
    claiming_ = true;
    if (engine::Button* claim = btnClaim.Get()) claim->SetInteractable(false);
    for (engine::GameObject* shrinking : {btnClaim.Get() ? btnClaim.Get()->gameObject() : nullptr,
                                          imgHeader.Get() ? imgHeader.Get()->gameObject() : nullptr})
        if (auto* clip = shrinking ? shrinking->GetComponent<engine::ClipAnimation>() : nullptr)
            clip->Play("AniClose");
    StartRoutine(ClaimRoutine());
}

// Waits 0.5 s after the close clips start before hiding the button, then sends off gems, coins and
// boosts without waiting for one to land before the next.
engine::Routine WelcombackNew::ClaimRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    game::Show(btnClaim, false);
    for (std::size_t i = 0; i < Items.size() && i < 2; ++i) game::Show(Items[i], false);
    EffectController* effects = EffectController::Instance();
    // The callbacks may run after the popup is destroyed; the handle then yields null, where a
    // captured `this` would dangle.
    engine::Handle<WelcombackNew> self(this);
    // The shared flight draws its own number of icons for coins and gems.
    auto gemLanded = [] { DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::GEM); };
    if (effects && _AddGem > 0)
        effects->IncreaseCurrency(At(imggem), REWARD_TYPE::GEM, _AddGem, gemLanded, 0.5f, 0);
    // The coin landing is what closes the popup. That is why the coin flight has no check on its
    // amount, unlike the gem flight, and why the callback is run directly when there is no effect
    // controller.
    auto coinLanded = [self] {
        DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::COIN);
        if (WelcombackNew* popup = self.Get()) popup->Close();
    };
    if (effects)
        effects->IncreaseCurrency(At(imgCoin), REWARD_TYPE::COIN, _AddCoin, coinLanded, 0.5f, 0);
    else
        coinLanded();
    for (const auto& [type, quantity] : LstBoost) {
        // The first boost to land removes all the copies, not just its own; the null check lets
        // later landings pass over those already gone.
        auto landed = [self] {
            if (WelcombackNew* popup = self.Get())
                for (auto& copy : popup->lstobjBoost)
                    if (engine::GameObject* o = copy.Get()) engine::Destroy(o);
        };
        const auto at = rewards.find(type);
        if (effects && at != rewards.end())
            effects->IncreaseCurrency(At(at->second), static_cast<REWARD_TYPE>(type), quantity, landed, 0.5f,
                                      0);
    }
}

void WelcombackNew::Close() { StartRoutine(CloseLater()); }

// Leaves the popup up for one more second after the coins land before hiding it.
engine::Routine WelcombackNew::CloseLater() {
    co_await engine::WaitForSeconds(1.f);
    OnHide(true);
}

namespace {
// Runs during static initialization, before the popup is used. A new scene-assigned field needs an
// entry here; the maps and copies are absent because `Awake` fills them.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using W = WelcombackNew;
    engine::TypeRegistry::Register<W>("WelcombackNew")
        .Base<PopWindowsBase>()
        .Field("btnClaim", &W::btnClaim)
        .Field("imgHeader", &W::imgHeader)
        .Field("lstText", &W::lstText)
        .Field("txtHeader", &W::txtHeader)
        .Field("txtCoin", &W::txtCoin)
        .Field("txtGem", &W::txtGem)
        .Field("itemBoost", &W::itemBoost)
        .Field("objBoost", &W::objBoost)
        .Field("imgBoost", &W::imgBoost)
        .Field("txtBoost", &W::txtBoost)
        .Field("imgCoin", &W::imgCoin)
        .Field("imggem", &W::imggem)
        .Field("Groupobj", &W::Groupobj)
        .Field("Items", &W::Items)
        .Field("grEffect0", &W::grEffect0)
        .Field("grEffect1", &W::grEffect1)
        .Field("grEffect2", &W::grEffect2)
        .Field("_AddCoin", &W::_AddCoin)
        .Field("_AddGem", &W::_AddGem);
    return true;
}();
}  // namespace

}  // namespace game
