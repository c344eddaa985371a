/*
 * Runs the two result popups of the runner, both of which read their numbers from the live
 * MiniGameRunController. The win popup saves the rewards in Awake, so its buttons only choose
 * between restarting and leaving; both go through IEDelayClaim, then Close, then Delay. The lose
 * popup charges gems to continue the run, offers the small store when there are too few, or loads
 * the map. Its price falls back to the first row of the level table when no controller exists.
 */
#include "game/minigames/run/RunPopups.h"

#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/MiniGameStage.h"
#include "game/minigames/run/Runner.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/IAPController.h"
#include "game/store/StoreSmallStores.h"

namespace game {
namespace {

// Shared by both popups for leaving the run. Without a popup opener it does nothing.
void LoadMap() {
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(GameSetting::CurrentSceneMap, nullptr, true, false);
}

}  // namespace

// --- NextMinigameRun ---

std::vector<GameRewardItem> NextMinigameRun::RewardsOf(const MiniGameRunController& c) {
    // The row order is the order of the granted list, so moving a row changes the order in which
    // rewards are saved and shown.
    const std::pair<REWARD_TYPE, int> table[] = {
        {REWARD_TYPE::COIN, c.totalCoinClaim},
        {REWARD_TYPE::GEM, c.totalGemClaim},
        {REWARD_TYPE::ROCKET, c.totalBoostSpeed},
        {REWARD_TYPE::CLEANMACHINE, c.totalBoostClean},
        {REWARD_TYPE::DOCTORSKILL, c.totalBoostDoctorSkill},
        {REWARD_TYPE::DOUBLEREVENUE, c.totalBoostDoubleCoin},
        {REWARD_TYPE::ROBOTSERVICE, c.totalBoostOrder},
        {REWARD_TYPE::SUPERMACHINE, c.totalBoostSuperMachine},
        {REWARD_TYPE::FREEZE, c.totalBoostTime},
        {REWARD_TYPE::INFINITY_HEART, c.totalBoostHeart},
    };
    std::vector<GameRewardItem> out;
    // With 50 coins, no gems and one rocket, the list holds two entries, coin and then rocket.
    for (const auto& [type, amount] : table)
        if (amount != 0) out.push_back(GameRewardItem::CreateNew(static_cast<int>(type), amount, 0));
    return out;
}

void NextMinigameRun::Awake() {
    PopWindowsBase::Awake();
    Sound(&AudioManager::Sound_Win_MiniGame);
    // A second copy must stop here, or it would grant the rewards and raise the rank again.
    if (!instance_.ClaimOrDestroy(this)) return;
    // Alternates between backgrounds 1 and 2: 2 becomes 1, and any other value becomes 2.
    GameSetting::BackGroundMiniGameRunner(GameSetting::BackGroundMiniGameRunner() == 2 ? 1 : 2);
    // SaveReward fills Rewards, which LoadReward reads for the boost lines, so this order is
    // required.
    SaveReward();
    LoadReward();
    if (auto* header = imgHeader ? imgHeader->GetComponent<engine::Image>() : nullptr)
        header->SetNativeSize();
}

void NextMinigameRun::SaveReward() {
    MiniGameRunController* c = MiniGameRunController::Instance();
    // Without a controller the list is empty and nothing is earned.
    Rewards = c ? RewardsOf(*c) : std::vector<GameRewardItem>{};
    const int rank = GameSetting::RankMinigameRun();
    const int maxRank = c ? c->maxRank : 0;
    // With a maxRank of 5, rank 4 becomes 5 and rank 5 goes back to 0. Without a controller
    // maxRank counts as 0, so a rank of 0 or more ends at 0.
    GameSetting::RankMinigameRun(rank < maxRank ? rank + 1 : 0);
    GameUtils::SaveListGameRewardItem(Rewards, kChange, TYPE_ECONOMY::EARN, kChange, false);
}

void NextMinigameRun::LoadReward() {
    const MiniGameRunController* c = MiniGameRunController::Instance();
    if (!c) return;
    // A counter at zero leaves its label untouched; Reveal later hides the item that belongs to
    // it.
    if (engine::Text* t = txtCoin.Get(); t && c->totalCoinClaim)
        t->SetText(std::to_string(c->totalCoinClaim));
    if (engine::Text* t = txtGem.Get(); t && c->totalGemClaim) t->SetText(std::to_string(c->totalGemClaim));
    if (engine::Text* t = txtPoint.Get(); t && c->totalPointClaim)
        t->SetText(std::to_string(c->totalPointClaim));
    engine::GameObject* templ = itemBoost.Get();
    if (!templ || !objBoost) return;
    for (const GameRewardItem& reward : Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        // Coins and gems have their own labels above, so only the other rewards get a line cloned
        // from the template.
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) continue;
        engine::GameObject* line = engine::Instantiate(templ, objBoost.Get());
        if (engine::GameObject* icon = line->Find("imgBoost"))
            if (auto* image = icon->GetComponent<engine::Image>()) {
                image->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::LARGE));
                image->SetNativeSize();
            }
        if (engine::GameObject* text = line->Find("txtBoost"))
            if (auto* label = text->GetComponent<engine::Text>())
                label->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
        // Switched on only after icon and text are set. The handle is kept so that IEDelayClaim
        // can destroy the line.
        line->SetActive(true);
        lstobjBoost.emplace_back(line);
    }
}

void NextMinigameRun::Start() {
    PopWindowsBase::Start();
    // These flags are shared by both buttons: the first press sets one, and from then on neither
    // button reacts. Delay reads isCountinue to choose where to go.
    isCountinue = isQuit = false;
    TopbarManager::ShowTopbarFull(true, true, false);
}

void NextMinigameRun::OnEnable() {
    PopWindowsBase::OnEnable();
    Sound(&AudioManager::PlaySoundGemRiseUp);
    StartRoutine(Reveal());
}

engine::Routine NextMinigameRun::Reveal() {
    co_await RevealGroupsInTurn(Groupobj, Items);
    const MiniGameRunController* c = MiniGameRunController::Instance();
    const int counters[] = {c ? c->totalCoinClaim : 0, c ? c->totalGemClaim : 0, c ? c->totalPointClaim : 0};
    // Applied once the group reveal has finished. Items must be in the order coin, gem, point: 30
    // coins, no gems and 12 points leave the first and third visible. Entries after the third are
    // not touched.
    for (size_t i = 0; i < Items.size() && i < 3; ++i) game::Show(Items[i], counters[i] != 0);
}

void NextMinigameRun::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnClaim.Get()) b->onClick.Connect([this] { OnClaim(); });
    if (auto* b = btnQuit.Get()) b->onClick.Connect([this] { ClickQuit(); });
}

void NextMinigameRun::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Drops every handler on the two buttons, not just those connected by InitButtonEvents.
    for (auto* b : {btnClaim.Get(), btnQuit.Get()})
        if (b) b->onClick.Clear();
}

void NextMinigameRun::OnClaim() {
    if (isCountinue || isQuit) return;
    // Set before the routine starts, so a second click cannot start another one; it also marks the
    // restart path for Delay.
    isCountinue = true;
    StartRoutine(IEDelayClaim());
}

void NextMinigameRun::ClickQuit() {
    if (isCountinue || isQuit) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    // Quitting plays the same closing sequence as claiming. The rewards are already saved, so
    // leaving does not lose them; isCountinue stays false, and Delay loads the map.
    isQuit = true;
    StartRoutine(IEDelayClaim());
}

engine::Routine NextMinigameRun::IEDelayClaim() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (engine::Button* b = btnClaim.Get()) b->SetInteractable(false);
    for (engine::GameObject* o : {btnClaim ? btnClaim->gameObject() : nullptr,
                                  btnQuit ? btnQuit->gameObject() : nullptr, imgHeader.Get()})
        PlayAuthoredClip(o, "AniClose");
    // Gives the closing clips half a second of real time before the buttons and items are hidden.
    co_await engine::WaitForSecondsRealtime(0.5f);
    for (engine::Button* b : {btnClaim.Get(), btnQuit.Get()})
        if (b) b->gameObject()->SetActive(false);
    for (const auto& item : Items) game::Show(item, false);
    const MiniGameRunController* c = MiniGameRunController::Instance();
    const int coins = c ? c->totalCoinClaim : 0, gems = c ? c->totalGemClaim : 0;
    EffectController* effects = EffectController::Instance();
    // The effect callbacks may run after this popup is gone, so they hold a handle and not a bare
    // pointer.
    engine::Handle<NextMinigameRun> self(this);
    if (effects && coins > 0)
        effects->IncreaseCurrency(
            PointOf(imgCoin), REWARD_TYPE::COIN, coins,
            [self] {
                // Raised before the popup is looked up, so listeners hear of the currency even if
                // the popup no longer exists.
                DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::COIN);
                if (NextMinigameRun* popup = self.Get()) popup->Close();
            },
            0.5f, 0);
    if (effects && gems > 0)
        effects->IncreaseCurrency(
            PointOf(imggem), REWARD_TYPE::GEM, gems,
            [self] {
                DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::GEM);
                if (NextMinigameRun* popup = self.Get()) popup->Close();
            },
            0.5f, 0);
    // When nothing flies, no callback will ever call Close, so it is called here. A run that gave
    // only points or boosts takes this path.
    if (!effects || (coins <= 0 && gems <= 0)) Close();
    for (const auto& line : lstobjBoost)
        if (line) engine::Destroy(line.Get());
    lstobjBoost.clear();
}

// Closing is not immediate: the popup stays for another second of real time while Delay waits.
void NextMinigameRun::Close() { StartRoutine(Delay()); }

engine::Routine NextMinigameRun::Delay() {
    co_await engine::WaitForSecondsRealtime(1.f);
    // Coins and gems both arriving start this twice; one restart or map load is enough.
    if (closing_) co_return;
    // Set after the wait and before any action, so of two waiting routines the first to wake does
    // the work and the other leaves.
    closing_ = true;
    // True only after the claim button was used; the quit button leaves it false and leads to the
    // map.
    if (isCountinue) {
        if (MiniGameRunController* c = MiniGameRunController::Instance()) c->RestartGame();
    } else {
        LoadMap();
    }
    OnHide(true);
}

// --- LoseMinigameRun ---

void LoseMinigameRun::Awake() {
    PopWindowsBase::Awake();
    if (!instance_.ClaimOrDestroy(this)) return;
    // The copied row serves only as a fallback for the retry price when there is no run
    // controller. With an empty table, data keeps its initial values.
    if (const GameConfigManager* config = GameConfigManager::Instance();
        config && !config->tableLevelMinigameRun.datas.empty())
        data = config->tableLevelMinigameRun.datas.front();
}

void LoseMinigameRun::OnEnable() {
    PopWindowsBase::OnEnable();
    const MiniGameRunController* c = MiniGameRunController::Instance();
    // Picks the price by the same rule as ClickCountine, so the label and the charge agree as long
    // as the controller and its price do not change.
    if (engine::Text* t = txtgem.Get()) t->SetText(std::to_string(c ? c->gemRetry : data.gemRetry));
}

void LoseMinigameRun::Start() {
    PopWindowsBase::Start();
    const MiniGameRunController* c = MiniGameRunController::Instance();
    if (engine::Text* t = txtPointClaimed.Get()) t->SetText(std::to_string(c ? c->totalPointClaim : 0));
    TopbarManager::ShowTopbarGem(true, true, true);
}

void LoseMinigameRun::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnQuit.Get()) b->onClick.Connect([this] { ClickQuit(); });
    if (auto* b = btnCountinue.Get()) b->onClick.Connect([this] { ClickCountine(); });
}

void LoseMinigameRun::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnQuit.Get(), btnCountinue.Get()})
        if (b) b->onClick.Clear();
}

// Also reached through the close button, whose handler in the class forwards here.
void LoseMinigameRun::ClickQuit() {
    Sound(&AudioManager::PlaySoundClickBtn);
    LoadMap();
    OnHide(true);
}

void LoseMinigameRun::ClickCountine() {
    Sound(&AudioManager::PlaySoundClickBtn);
    MiniGameRunController* c = MiniGameRunController::Instance();
    const int price = c ? c->gemRetry : data.gemRetry;
    int shortfall = 0;
    // When the player has too few gems, the check hands back the missing amount in shortfall,
    // which the store branch below uses.
    if (GameUtils::CheckEnoughGem(price, shortfall)) {
        if (DataModel* model = DataManager::GetDataModel())
            model->currency.MinusGem(price, kRetry, kRetry, true);
        // Continue picks up the crashed run, unlike the win popup's RestartGame. The popup hides
        // only on this paid path.
        if (c) c->Continue();
        OnHide(true);
        return;
    }
    // This branch does not hide the popup, so the player can press continue again after a
    // purchase. The shortfall is captured by value because the callback may run after this method
    // has returned.
    if (UIController* opener = UIController::Instance())
        opener->InitUIStoreSmall([shortfall](PopWindowsBase* popup) {
            // The opener passes the popup as its base type, so the cast confirms it is the small
            // store before the missing amount is set.
            if (auto* store = dynamic_cast<StoreSmallController*>(popup)) store->SetData(shortfall);
        });
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackIAPPopupShow("STORE_Small", static_cast<int>(TYPE_POPUP::CLICK_OPEN),
                                    "Click_NeedMore");
}

namespace {
// Runs during static initialisation. The shared popup types are registered first, since both
// classes below name PopWindowsBase as their base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using W = NextMinigameRun;
    // Only the widget handles are listed. Rewards, lstobjBoost and the button flags are left out
    // because the popup fills them itself while it runs.
    engine::TypeRegistry::Register<W>("NextMinigameRun")
        .Base<PopWindowsBase>()
        .Field("btnClaim", &W::btnClaim)
        .Field("btnQuit", &W::btnQuit)
        .Field("imgHeader", &W::imgHeader)
        .Field("txtCoin", &W::txtCoin)
        .Field("txtGem", &W::txtGem)
        .Field("txtPoint", &W::txtPoint)
        .Field("imgCoin", &W::imgCoin)
        .Field("imggem", &W::imggem)
        .Field("Groupobj", &W::Groupobj)
        .Field("Items", &W::Items)
        .Field("itemBoost", &W::itemBoost)
        .Field("objBoost", &W::objBoost);
    using L = LoseMinigameRun;
    // The price row in data is not a registered field; Awake copies it from the level table.
    engine::TypeRegistry::Register<L>("LoseMinigameRun")
        .Base<PopWindowsBase>()
        .Field("btnQuit", &L::btnQuit)
        .Field("btnCountinue", &L::btnCountinue)
        .Field("txtgem", &L::txtgem)
        .Field("txtPointClaimed", &L::txtPointClaimed);
    return true;
}();
}  // namespace

}  // namespace game
