/*
 * Keeps the top bar's counters, star and progress bars and buttons in step with the saved data and
 * the configuration. The update methods read the DataModel and GameConfigManager and write
 * straight into texts and fill amounts; the heart and currency signals, subscribed while the
 * object is enabled, set off some of them. Animations go out through EventDispatcher and come back
 * to OnBusAnim, which plays the clip. A full key bar or smile bar starts a coroutine that opens a
 * reward popup through UIController. The key check reads the drawn bar, so UpdateKey has to run
 * before CheckShowRewardKey.
 */
#include "game/map/TopbarMapController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/HeartController.h"
#include "game/map/InfoStar.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarLayout.h"
#include "game/map/TopbarManager.h"
#include "game/map/UiInforKeyCardStar.h"
#include "game/popups/BoxReward2020.h"
#include "game/popups/UIController.h"
#include "game/popups/UIRewardBox.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/TimeUtils.h"
#include "game/store/StoreController.h"
#include "game/store/StoreFreeGemItem.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// An empty handle is skipped, so callers can pass parts that a template leaves unbound or that are
// already gone.
void Enable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

void Fill(const engine::Handle<engine::Image>& image, float value) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(value);
}

// The bar's own drawn icons stay until the reward icon has art of its own.
void SetIcon(const engine::Handle<engine::Image>& image, REWARD_TYPE type) {
    engine::Image* icon = image.Get();
    if (!icon) return;
    engine::Sprite sprite = GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL);
    if (sprite.HasImage()) icon->SetSprite(std::move(sprite));
}

// The counters hold what the view wrote; anything else reads as 0.
int ReadNumber(const engine::Text* text) {
    // The whole text has to be one int: "120" gives 120, while "12/50", an empty label or a number
    // too big for int gives 0.
    if (!text) return 0;
    const std::string& s = text->text();
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() ? value : 0;
}

// Can be null, so callers check it before they touch any counter.
DataModel* Model() { return DataManager::GetDataModel(); }

}  // namespace

// --- pure rules ---

int TopbarMapController::TotalSmile(const std::vector<int>& goals, int step) {
    // The goal for step n is entry n + 1, and past the end of the list each further step adds
    // goals[0]. With {10, 20, 30}, step 0 gives 20, step 1 gives 30, and step 3 gives 30 + 10 * (3
    // - 2) = 40. An empty list gives 0, which callers treat as no goal, and a negative step counts
    // as 0.
    const int n = static_cast<int>(goals.size());
    if (n == 0) return 0;
    if (step < 0) step = 0;
    if (step + 1 < n) return goals[step + 1];
    return goals[n - 1] + goals[0] * (step - (n - 1));
}

namespace {

// A partly filled star image is never drawn thinner than `floor`.
float Partial(float d, float floor) { return d > 0 && d < floor ? floor : std::clamp(d, 0.f, 1.f); }

// The bar's value past a rank: 0.22 for the first star of the rank, then the rest of the bar in equal
// steps up to the rank's last star.
float Bar(int into, int of) {
    // The first star is tested before the division, so a rank's opening star shows the same 0.22
    // whatever its size. Three stars into a rank of five give 2 / 4 * 0.78 + 0.22 = 0.61; the
    // clamp holds results below 0 or above 1 inside the bar.
    if (into == 1) return 0.22f;
    if (of <= 1) return into >= of ? 1.f : 0.f;
    return std::clamp(static_cast<float>(into - 1) / static_cast<float>(of - 1) * 0.78f + 0.22f, 0.f, 1.f);
}

}  // namespace

// Works out the three star images and the bar from the star total and the completed ranks. The
// flags, not the total, choose the rank being filled, so a total that has reached s1 keeps drawing
// the first rank until rank1 is set. With ranks of 3, 4 and 5 stars, a total of 5 and rank1 set,
// the second image is (5 - 3) / 4 = 0.5 and the bar is 1 / 3 * 0.78 + 0.22 = 0.48.
StarFill TopbarMapController::StarsFor(int s1, int s2, int s3, int total, bool rank1, bool rank2,
                                       bool rank3) {
    StarFill fill;
    const int a = s1 + s2;
    // A rank that needs no stars counts as full, which also keeps the division away from zero.
    const auto ratio = [](int n, int d) {
        return d > 0 ? static_cast<float>(n) / static_cast<float>(d) : 1.f;
    };
    // Tested from the highest rank down, so the highest flag set decides. A total that covers all
    // three ranks fills everything even when the flags lag behind.
    if (rank3 || total >= a + s3) {
        fill.images = {1, 1, 1};
        fill.bar = 1;
    } else if (rank2) {
        // With ranks of 3, 4 and 5 stars and a total of 8, the third star's share is 1 / 5 = 0.2
        // and is raised to 0.25. A share of 0 stays 0.
        fill.images = {1, 1, total == a + s3 ? 1.f : Partial(ratio(total - a, s3), 0.25f)};
        fill.bar = Bar(total - a, s3);
    } else if (rank1) {
        fill.images = {1, total == a ? 1.f : Partial(ratio(total - s1, s2), 0.25f), 0};
        // The explicit 0 covers a rank that has just begun: Bar(0, 5) would give about 0.025 and
        // draw a sliver before any star of the rank is earned.
        fill.bar = total == s1 ? 0.f : Bar(total - s1, s2);
    } else {
        // The first star has a higher floor than the others: 1 star of 5 is a share of 0.2 but is
        // drawn as 0.4.
        fill.images = {total == s1 ? 1.f : Partial(ratio(total, s1), 0.4f), 0, 0};
        fill.bar = Bar(total, s1);
    }
    return fill;
}

// Picks a row of the reward table and turns it into two parallel lists, where ids[i] goes with
// amounts[i]. An empty table gives empty lists. The first box skips the draw and keeps the row
// that a new KeyBoxReward starts with, whatever the level.
KeyBoxReward TopbarMapController::DrawKeyBox(const std::vector<ConfigRewardData>& rows, bool firstBox,
                                             int level, int unlockBoost,
                                             const std::vector<BoostItemData>& boosters) {
    KeyBoxReward reward;
    if (rows.empty()) return reward;
    bool withBoosters = true;
    if (!firstBox) {
        // A uniform draw among the allowed rows: what redrawing until one is allowed gives, but bounded.
        std::vector<int> allowed;
        // Rows that grant boosters take part only from the unlock level on; rows without them can
        // come up at any level.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (rows[i].Boost <= 0 || level >= unlockBoost) allowed.push_back(i);
        // Reached when every row grants boosters and the level is still too low. Row 0 is used for
        // its coins and gems alone, with its boosters held back.
        if (allowed.empty()) {
            reward.row = 0;
            withBoosters = false;
        } else {
            reward.row = allowed[engine::Random::Range(0, static_cast<int>(allowed.size()))];
        }
    }
    const ConfigRewardData& row = rows[reward.row];
    if (row.Coin > 0) {
        reward.ids.push_back(static_cast<int>(REWARD_TYPE::COIN));
        reward.amounts.push_back(row.Coin);
    }
    if (row.Gem > 0) {
        reward.ids.push_back(static_cast<int>(REWARD_TYPE::GEM));
        reward.amounts.push_back(row.Gem);
    }
    // A booster is a candidate only if the table knows its id and the level has reached its own
    // unlock level, so a row that passed the draw can still yield fewer boosters than it names.
    if (withBoosters && row.Boost > 0) {
        std::vector<const BoostItemData*> candidates;
        for (int id : kKeyBoxBoosters) {
            const auto it = std::find_if(boosters.begin(), boosters.end(),
                                         [id](const BoostItemData& b) { return b.ID == id; });
            if (it != boosters.end() && level >= it->LevelUnlock) candidates.push_back(&*it);
        }
        // Each pick is removed from the candidates, so one box can't hold the same booster twice.
        // A Boost of 3 with two candidates ends after two entries of amount 1. The pointers refer
        // into `boosters`, which is left untouched while they are in use.
        for (int i = 0; i < row.Boost && !candidates.empty(); ++i) {
            const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
            reward.ids.push_back(candidates[pick]->ID_Reward);
            reward.amounts.push_back(1);
            candidates.erase(candidates.begin() + pick);
        }
    }
    return reward;
}

// --- waking and ending ---

void TopbarMapController::Awake() {
    // When the claim fails nothing further is set up, so a duplicate bar neither binds its buttons
    // nor starts the one-second loop.
    if (!instance_.ClaimOrDestroy(this)) return;
    BindButtons();
    // The first tick has no delay, so the free-gem label is not left waiting a second for its
    // text.
    loop_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OneSecond(); }, engine::WaitForSeconds(0), engine::WaitForSeconds(1));
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = Model();
    Show(objFreeGem, config && config->tableGameConfig.ShowFreeGem == 1);
    const TopbarLayout* layout = gameObject()->GetComponent<TopbarLayout>();
    // The offer needs a purchase count of zero, the configuration switch at 1 and a layout that is
    // not custom. A bar without a TopbarLayout counts as not custom.
    if (model && config && model->currency.TotalBuyIAP() == 0 &&
        config->tableGameConfig.ControlFirstPurchase == 1 && !(layout && layout->isShowTopbarCustom))
        Show(objFirstPurchase, true);
}

void TopbarMapController::OnEnable() {
    // The flag pairs each subscription with one removal, so a repeated enable can't add the
    // handlers twice and make every change run twice.
    if (!subscribed_) {
        subscribed_ = true;
        DataManagerEvent::onHeartChange += Delegate<>(this, &TopbarMapController::OnHeartChange);
        DataManagerEvent::onInfinityHeartChange +=
            Delegate<>(this, &TopbarMapController::OnInfinityHeartChange);
        DataManagerEvent::onCurrencyChange += Delegate<>(this, &TopbarMapController::OnCurrencyChange);
        for (EventName name : {EventName::AnimCoinTopbar, EventName::AnimGemTopbar,
                               EventName::AnimHeartTopbar, EventName::AnimSmileTopbar})
            EventDispatcher::Instance().AddListener(
                name, EventDispatcher::Handler(this, &TopbarMapController::OnBusAnim), 0);
    }
    // Comes after the listeners are added because the clips are played by OnBusAnim, which would
    // miss these events otherwise.
    PlayTopbarAnim(true, true, true);
    DataModel* model = Model();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (model && config) {
        // Fills the smile bar directly instead of calling UpdateSmile, so enabling the bar never
        // starts a reward claim.
        const int goal =
            TotalSmile(config->tableConfigBoxReward.SmileMap.Goal, model->currency.currentStepSmile());
        Fill(progressSmile,
             goal > 0 ? static_cast<float>(model->currency.TotalSmiles()) / static_cast<float>(goal) : 0.f);
    }
}

void TopbarMapController::OnDisable() {
    // Also called by OnDestroy, where it returns at once if the disable has already taken place.
    if (!subscribed_) return;
    subscribed_ = false;
    DataManagerEvent::onHeartChange -= Delegate<>(this, &TopbarMapController::OnHeartChange);
    DataManagerEvent::onInfinityHeartChange -= Delegate<>(this, &TopbarMapController::OnInfinityHeartChange);
    DataManagerEvent::onCurrencyChange -= Delegate<>(this, &TopbarMapController::OnCurrencyChange);
    for (EventName name : {EventName::AnimCoinTopbar, EventName::AnimGemTopbar, EventName::AnimHeartTopbar,
                           EventName::AnimSmileTopbar})
        EventDispatcher::Instance().RemoveListener(
            name, EventDispatcher::Handler(this, &TopbarMapController::OnBusAnim));
}

void TopbarMapController::OnDestroy() {
    // The handlers and the button callbacks point at this object, so both have to go before it
    // does.
    OnDisable();
    UnbindButtons();
    for (engine::RoutineId* id : {&checkRepeater_, &refillRepeater_, &infinityRepeater_})
        if (*id) StopRoutine(*id);
}

void TopbarMapController::Update() {
    engine::GameObject* panel = objSmileInfo.Get();
    // Any press closes the smile panel, wherever it lands; HideSmileInfo also turns the smile
    // button back on.
    if (panel && panel->activeSelf() && engine::Input::GetMouseButtonDown(0)) HideSmileInfo();
}

void TopbarMapController::BindButtons() {
    const auto bind = [this](const engine::Handle<engine::Button>& button,
                             void (TopbarMapController::*tap)()) {
        // The callback holds a bare `this`, which is why UnbindButtons has to run before the
        // object is gone.
        if (engine::Button* b = button.Get()) b->onClick.Connect([this, tap] { (this->*tap)(); });
    };
    bind(btnHeart, &TopbarMapController::OnClickBtnHeart);
    bind(btnCoin, &TopbarMapController::OnClickBtnCoin);
    bind(btnSmile, &TopbarMapController::OnClickBtnSmile);
    bind(btnGem, &TopbarMapController::OnClickBtnGem);
    bind(btnUsd, &TopbarMapController::OnClickBtnUsd);
    bind(btnStars, &TopbarMapController::OnClickBtnStars);
    bind(btnCard, &TopbarMapController::ShowInfoCard);
    bind(btnKey, &TopbarMapController::ShowInfoKey);
}

void TopbarMapController::UnbindButtons() {
    // Clears the whole click signal of each button, so callbacks connected by other code go too.
    for (const auto* button :
         {&btnHeart, &btnCoin, &btnSmile, &btnGem, &btnUsd, &btnStars, &btnCard, &btnKey})
        if (engine::Button* b = button->Get()) b->onClick.Clear();
}

void TopbarMapController::OneSecond() {
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = Model();
    const TopbarLayout* layout = gameObject()->GetComponent<TopbarLayout>();
    const bool custom = layout && layout->isShowTopbarCustom;
    // Repeats the check made in Awake, because the configuration, the purchase count or the layout
    // may change while the bar lives. Here an open shop, reported by either of the two showShop
    // flags, holds the offer back as well.
    if (model && config && model->currency.TotalBuyIAP() == 0 &&
        config->tableGameConfig.ControlFirstPurchase == 1 && !custom && !showShop && !TopbarLayout::showShop)
        Show(objFirstPurchase, true);
    // The map buttons depend on the same passing time, so they are rechecked on this tick; without
    // a MapButtonController the step is skipped.
    if (MapButtonController* hud = MapButtonController::Instance()) {
        hud->CheckShowButtonFPE();
        hud->CheckShowButtonFirstPurchase();
    }
    const int s = StoreFreeGemItem::GetTimeCountDown();
    if (s < 1) {
        if (!custom) Show(objFirstPurchase, true);
        if (engine::Text* text = txtFreeGem.Get()) I18nExtension::SetTextI18n(text, "Free");
    } else if (engine::Text* text = txtFreeGem.Get()) {
        // Rewritten on each tick while at least one second is left; below that the label shows the
        // translated "Free" instead.
        text->SetText(GameUtils::GetTimeStringUIMap(s));
    }
}

// --- counters ---

void TopbarMapController::OnSetDataUI() {
    // Sets the icons along with the counters. Unlike UpdateFullTopbar it leaves the smile bar
    // alone, so it can't start a smile claim.
    SetIcon(imgHeart, REWARD_TYPE::HEART);
    SetIcon(imgCoin, REWARD_TYPE::COIN);
    SetIcon(imgGem, REWARD_TYPE::GEM);
    SetIcon(imgUsd, REWARD_TYPE::DOLA);
    SetIcon(imgKey, REWARD_TYPE::KEY);
    UpdateCoinGem();
    UpdateUsd();
    UpdateStars(false, 0, nullptr);
    UpdateKey();
    UpdateCard();
    RefreshHeart();
}

void TopbarMapController::UpdateFullTopbar() {
    // Counts full refreshes; nothing in this class's own logic depends on it.
    ++fullRefreshes;
    UpdateCoinGem();
    UpdateUsd();
    UpdateStars(false, 0, nullptr);
    UpdateKey();
    UpdateCard();
    // The one step here that can lead to a popup: a full smile bar starts a claim.
    UpdateSmile();
    RefreshHeart();
    if (engine::GameObject* box = objbox.Get(); box && box->activeSelf()) box->SetActive(false);
}

// Counts from the number now on the label, not from a stored amount. Equal numbers end here, so an
// unchanged currency makes no sound and plays no animation.
void TopbarMapController::CountTo(engine::Text* text, int to, bool isCoin) {
    if (!text) return;
    const int from = ReadNumber(text);
    if (from == to) return;
    UIUtils::OnPlayCountAnimation(text, from, to, kCountSeconds, "", "");
    PlayTopbarAnim(isCoin, !isCoin, false);
}

void TopbarMapController::UpdateCoin() {
    // Coins belong to the current world map, while gems and cash are read from the currency data
    // shared by all maps.
    if (DataModel* model = Model())
        CountTo(txtCoin.Get(), model->GetDataWorldmap(GetCurrentWorldmapId()).CurrentCoin(), true);
}

void TopbarMapController::UpdateGem() {
    if (DataModel* model = Model()) CountTo(txtGem.Get(), model->currency.CurrentGem(), false);
}

void TopbarMapController::OnCurrencyChange() {
    // The signal doesn't say which currency changed, so both are tried and CountTo drops the one
    // whose label already matches.
    UpdateCoin();
    UpdateGem();
}

// Starts the counting effect and then writes the exact amounts. The order matters: CountTo reads
// the old number from the label, and writing first would make both equal and skip the sound and
// animation. The direct write also puts "0" into a label that held no number, which CountTo would
// leave as it is, since such text reads as 0.
void TopbarMapController::UpdateCoinGem() {
    UpdateCoin();
    UpdateGem();
    DataModel* model = Model();
    if (!model) return;
    if (engine::Text* coin = txtCoin.Get())
        coin->SetText(std::to_string(model->GetDataWorldmap(GetCurrentWorldmapId()).CurrentCoin()));
    if (engine::Text* gem = txtGem.Get()) gem->SetText(std::to_string(model->currency.CurrentGem()));
}

void TopbarMapController::UpdateUsd() {
    DataModel* model = Model();
    if (engine::Text* usd = txtUsd.Get(); usd && model)
        usd->SetText(std::to_string(model->currency.CurrentUSD()));
}

void TopbarMapController::UpdateCard() {
    DataModel* model = Model();
    if (engine::Text* card = txtCard.Get(); card && model)
        card->SetText(std::to_string(model->GetDataWorldmap(GameSetting::IDWorldMap).TotalCard()));
}

void TopbarMapController::UpdateKey() {
    DataModel* model = Model();
    GameConfigManager* config = GameConfigManager::Instance();
    if (!model || !config) return;
    const auto& goals = config->tableConfigBoxReward.KeyGameWin.Goal;
    // Opening boxes stops counting at the goal list's last entry.
    const int box =
        std::clamp(model->currency.TotalBoxKey(), 0, std::max(0, static_cast<int>(goals.size()) - 1));
    // With goals {5, 10, 15} and 7 boxes opened the index stops at 2, so 12 keys show as "12/15"
    // and fill 0.8 of the bar. An empty list shows a goal of 0 and an empty bar, so no box comes
    // due.
    const int goal = goals.empty() ? 0 : goals[box];
    const int keys = model->GetDataWorldmap(GameSetting::IDWorldMap).TotalKeys();
    if (engine::Text* text = txtKey.Get()) text->SetText(std::to_string(keys) + "/" + std::to_string(goal));
    Fill(progressKey, goal > 0 ? static_cast<float>(keys) / static_cast<float>(goal) : 0.f);
}

// Sends events instead of playing clips directly, so any other listener can react along with the
// bar. Hearts animate without a sound.
void TopbarMapController::PlayTopbarAnim(bool isCoin, bool isGem, bool isHeart) {
    if (isCoin) {
        Sound(&AudioManager::PlaySoundCoinCounting);
        EventDispatcher::Instance().Dispatch(EventName::AnimCoinTopbar, std::any{});
    }
    if (isGem) {
        Sound(&AudioManager::PlaySoundGemCounting);
        EventDispatcher::Instance().Dispatch(EventName::AnimGemTopbar, std::any{});
    }
    if (isHeart) EventDispatcher::Instance().Dispatch(EventName::AnimHeartTopbar, std::any{});
}

void TopbarMapController::OnBusAnim(EventName name, std::any) {
    engine::ClipAnimation* clip = nullptr;
    switch (name) {
        case EventName::AnimCoinTopbar:
            clip = aniCoin.Get();
            break;
        case EventName::AnimGemTopbar:
            clip = aniGem.Get();
            break;
        case EventName::AnimHeartTopbar:
            clip = aniHeart.Get();
            break;
        // Of the four subscribed events only AnimSmileTopbar gets here, and it plays the stars
        // clip.
        default:
            clip = aniStars.Get();
            break;
    }
    // A component without a default clip has nothing to play and is skipped.
    if (clip && clip->defaultClip()) clip->Play();
}

// --- stars ---

void TopbarMapController::ResetTopbarStars() {
    // Empties the drawing only; the saved stars are untouched and the next UpdateStars draws them
    // again.
    Fill(progressStars, 0);
    for (const auto* image : {&imgStar1, &imgStar2, &imgStar3}) Fill(*image, 0);
}

// The first two arguments are ignored. Without a model or a table row for the hospital the stars
// keep their last drawing, but the overlay is still lifted and nextStep still runs, so a queue
// waiting on this step goes on.
void TopbarMapController::UpdateStars(bool, int, std::function<void()> nextStep) {
    curentHosp = GameSetting::IDHospital();
    DataModel* model = Model();
    const StarDecor* row = ConnectDB::dictStarDecor.Find(curentHosp);
    if (model && row) {
        DataHospital& hospital = model->GetDataHospital(curentHosp);
        const StarFill fill =
            StarsFor(row->Star1, row->Star2, row->Star3, hospital.TotalStars(), hospital.CompleteStar1() == 1,
                     hospital.CompleteStar2() == 1, hospital.CompleteStar3() == 1);
        Fill(imgStar1, fill.images[0]);
        Fill(imgStar2, fill.images[1]);
        Fill(imgStar3, fill.images[2]);
        Fill(progressStars, fill.bar);
    }
    if (UIController* opener = UIController::Instance())
        if (engine::GameObject* overlay = opener->imgOverlay.Get()) overlay->SetActive(false);
    if (nextStep) nextStep();
}

// --- key box ---

void TopbarMapController::CheckShowRewardKey(std::function<void()> nextStep) {
    // Looks at the fill drawn by UpdateKey, not at the key count. A missing bar counts as not
    // full, and then nextStep runs at once; otherwise KeyBox takes it over.
    const engine::Image* bar = progressKey.Get();
    if (!bar || bar->fillAmount() < 1) {
        if (nextStep) nextStep();
        return;
    }
    StartRoutine(KeyBox(std::move(nextStep)));
}

// Takes nextStep by value because the coroutine outlives the call that started it. Every way
// through hands the callback on or runs it, so the queue behind the box is not left hanging.
engine::Routine TopbarMapController::KeyBox(std::function<void()> nextStep) {
    UIController* opener = UIController::Instance();
    // The overlay blocks taps while the key animation plays and the reward is drawn.
    if (opener)
        if (engine::GameObject* overlay = opener->imgOverlay.Get()) overlay->SetActive(true);
    if (engine::ClipAnimation* clip = aniKey.Get(); clip && clip->GetClip("Img_Goal1"))
        clip->Play("Img_Goal1");
    co_await engine::WaitForSeconds(kKeyBoxWait);
    const GameConfigManager* config = GameConfigManager::Instance();
    // Any stored value other than "OK" counts as the first box, which skips the random draw.
    const bool first = engine::Prefs::GetString(kFirstGift, "") != "OK";
    KeyBoxReward reward;
    if (config)
        reward =
            DrawKeyBox(config->tableRewardConfig.KeyReward, first, GameData::OnGetLevel(),
                       config->tableLevelUnlockFeature.Level_UnlockBoost_1, ConnectDB::dictBooster.Values());
    // Stored right after the draw and before the wait for another box, so a later run already
    // draws among the allowed rows.
    if (first) engine::Prefs::SetString(kFirstGift, "OK");
    EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    if (BoxReward2020::Instance()) {
        // Another reward box is open: this one waits for it (taps free meanwhile), and the queue with it.
        if (UIController* ui = UIController::Instance())
            if (engine::GameObject* overlay = ui->imgOverlay.Get()) overlay->SetActive(false);
        co_await engine::WaitUntil([] { return BoxReward2020::Instance() == nullptr; });
    }
    // Fetched again because the opener may have gone or been replaced while the coroutine was
    // suspended.
    opener = UIController::Instance();
    if (!opener) {
        // With no opener there is no box to show, and the queue simply moves on.
        if (nextStep) nextStep();
        co_return;
    }
    opener->InitRewardBoxDecor(0, reward.ids, reward.amounts, false, std::move(nextStep));
    if (engine::GameObject* overlay = opener->imgOverlay.Get()) overlay->SetActive(false);
}

// --- smiles ---

void TopbarMapController::UpdateSmile() {
    DataModel* model = Model();
    const GameConfigManager* config = GameConfigManager::Instance();
    DataManager* data = DataManager::GetInstance();
    if (!model || !config) return;
    const int step = model->currency.currentStepSmile();
    const int goal = TotalSmile(config->tableConfigBoxReward.SmileMap.Goal, step);
    const float value =
        goal > 0 ? static_cast<float>(model->currency.TotalSmiles()) / static_cast<float>(goal) : 0.f;
    Fill(progressSmile, value);
    // isRewardSmile keeps the many refreshes that can arrive during a claim from starting a second
    // one.
    if (value < 1 || isRewardSmile || goal <= 0) return;
    // A non-zero mark means this step's reward was already claimed.
    if (data && data->GetTutorial("ClaimSmile" + std::to_string(step)) != 0) return;
    // Set before the routine starts, since UpdateSmile may run again during the wait inside it.
    isRewardSmile = true;
    StartRoutine(SmileClaim(step));
}

engine::Routine TopbarMapController::SmileClaim(int step) {
    std::vector<GameRewardItem> rewards;
    if (const GameConfigManager* config = GameConfigManager::Instance()) {
        const auto& rows = config->tableRewardSmile.datas;
        // Steps past the end of the table reuse its last row: with 5 rows, step 9 takes row 4. The
        // rewards are copied, so the wait and the callbacks below don't depend on the table
        // staying the same.
        if (!rows.empty())
            rewards = rows[std::min<std::size_t>(static_cast<std::size_t>(step), rows.size() - 1)].Rewards;
    }
    co_await engine::WaitForSeconds(kSmileClaimWait);
    EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    UIController* opener = UIController::Instance();
    if (!opener) {
        // Nothing has been paid or recorded yet, so releasing the flag lets a later UpdateSmile
        // try again.
        isRewardSmile = false;
        co_return;
    }
    // The popup may outlast the bar, so the callback holds a handle and checks it instead of using
    // `this`.
    engine::Handle<TopbarMapController> self(this);
    opener->InitRewardBox(
        [rewards](PopWindowsBase* popup) {
            // The rewards are saved whatever type the popup has; the cast below only decides what
            // it displays.
            GameUtils::SaveListGameRewardItem(rewards, "RewardSmile", TYPE_ECONOMY::EARN, "RewardSmile",
                                              false);
            if (auto* box = dynamic_cast<UIRewardBox*>(popup)) {
                box->SetReward(rewards, false, false, "Congrat_First");
                box->isSmileReward = true;
            }
            if (MapButtonController* hud = MapButtonController::Instance()) hud->isClickSmile = false;
        },
        [self, step] {
            TopbarManager::UpdateTopBarState();
            DataModel* model = Model();
            const GameConfigManager* config = GameConfigManager::Instance();
            if (DataManager* data = DataManager::GetInstance())
                data->SetTutorial("ClaimSmile" + std::to_string(step), 1);
            if (model && config) {
                // Uses the step captured when the claim began, so exactly that step's goal is
                // paid. With goals {10, 20, 30}, step 0 and 26 smiles, 26 - 20 leaves 6, and the
                // next step's bar starts at 6 / 30 = 0.2.
                const int goal = TotalSmile(config->tableConfigBoxReward.SmileMap.Goal, step);
                model->currency.TotalSmiles(std::max(0, model->currency.TotalSmiles() - goal));
                model->currency.currentStepSmile(step + 1);
            }
            if (TopbarMapController* bar = self.Get()) {
                // The next full bar may claim again.
                bar->isRewardSmile = false;
                // Runs after the smiles and the step are saved and the flag is cleared, so smiles
                // left over that already fill the next goal start the next claim straight away.
                bar->UpdateSmile();
            }
        });
}

void TopbarMapController::OnClickBtnSmile() {
    ClickSound();
    DataModel* model = Model();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!model || !config) return;
    DateTime collected;
    // A collection time that can't be parsed leaves the countdown unstarted, but the panel still
    // opens.
    if (DateTimeUtils::TryParseExactFormat(model->currency.TimeCollectSmiles(), collected)) {
        timeResetSmile = collected + std::chrono::seconds(config->tableConfigBoxReward.SmileMap.ResetTime);
        // Only one repeater may write the label, so the previous one is stopped first.
        if (smileRepeater_) StopRoutine(smileRepeater_);
        smileRepeater_ = MonoExtensions::InvokeRepeatingSafe(
            this,
            [this] {
                // Everything is looked up anew on each tick, so the text follows changes in
                // smiles, step and configuration while the panel is open.
                DataModel* m = Model();
                const GameConfigManager* c = GameConfigManager::Instance();
                engine::Text* text = txtSmileInfo.Get();
                if (!m || !c || !text) return;
                const int goal =
                    TotalSmile(c->tableConfigBoxReward.SmileMap.Goal, m->currency.currentStepSmile());
                // Shown as a whole number: 7 smiles of 30 are 23.33 and read "23". It is not
                // capped, so a full bar with smiles to spare goes above 100.
                const double percent =
                    goal > 0 ? static_cast<double>(m->currency.TotalSmiles()) / goal * 100.0 : 0.0;
                const auto left = std::chrono::duration_cast<std::chrono::seconds>(
                    timeResetSmile - TimeUtils::GetStableServerTime());
                I18nExtension::SetTextI18n(
                    text, "Smile_Detail",
                    {{"0", std::to_string(static_cast<long long>(std::nearbyint(percent)))},
                     {"1", GameUtils::GetTimeStringUIMap(static_cast<int>(left.count()))}});
            },
            engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
    }
    Show(objSmileInfo, true);
    Enable(btnSmile, false);
    // A timer left from an earlier opening would close this panel too soon.
    if (smileHide_) StopRoutine(smileHide_);
    smileHide_ = StartRoutine(HideSmileInfoLater());
}

engine::Routine TopbarMapController::HideSmileInfoLater() {
    co_await engine::WaitForSeconds(kSmileInfoSeconds);
    Show(objSmileInfo, false);
}

void TopbarMapController::HideSmileInfo() {
    Show(objSmileInfo, false);
    Enable(btnSmile, true);
    if (smileRepeater_) StopRoutine(smileRepeater_);
    // Emptied so that a later check doesn't try to stop a routine that has already been stopped.
    smileRepeater_ = {};
    // The panel's own timed hide goes with it; the key box and a smile claim under way carry on.
    if (smileHide_) StopRoutine(smileHide_);
    smileHide_ = {};
}

// --- key-and-card label and the information popup ---

void TopbarMapController::ShowInfoKeyCard(int id, bool showInfo) {
    const TopbarLayout* layout = gameObject()->GetComponent<TopbarLayout>();
    // A custom layout ignores the call altogether, requests to hide included.
    if (layout && layout->isShowTopbarCustom) return;
    engine::GameObject* label = objInfoKeyCard.Get();
    if (!showInfo) {
        if (label) {
            label->transform().SetLocalScale({0, 0, 0});
            label->SetActive(false);
        }
        return;
    }
    // Id 2 is the key label and id 1 the card label, which sits 88 units higher (-22 against
    // -110).
    if (id == 1 || id == 2) {
        if (label) {
            if (engine::Text* text = txtInfoKeyCard.Get())
                I18nExtension::SetTextI18n(text, id == 2 ? "Key_topbar" : "Card_topbar");
            if (auto* rect = engine::RectTransform::Of(label))
                rect->SetAnchoredPosition(id == 2 ? engine::Vec2{-485, -110} : engine::Vec2{-485, -22});
            // Shrunk before it is activated, so the label doesn't flash at its old size ahead of
            // the clip. It has to be active by the time the clip is played.
            label->transform().SetLocalScale({0, 0, 0});
            label->SetActive(true);
            if (auto* clip = label->GetComponent<engine::ClipAnimation>();
                clip && clip->GetClip("InfoKeyCard"))
                clip->Play("InfoKeyCard");
        }
    }
    // Set for other ids too, so the next HideInfoKeyCard goes through its full course.
    isShowInfo = true;
}

void TopbarMapController::HideInfoKeyCard() {
    // Separate from the label below: the stars button stays off until InfoStar runs the callback,
    // which checks that the bar still exists.
    if (InfoStar* star = InfoStar::Instance()) {
        Enable(btnStars, false);
        engine::Handle<TopbarMapController> self(this);
        star->onClose([self] {
            if (TopbarMapController* bar = self.Get()) Enable(bar->btnStars, true);
        });
    }
    // Without a label showing there is nothing to close, so no click sound is played and the
    // buttons stay as they are.
    if (!isShowInfo) return;
    isShowInfo = false;
    ClickSound();
    Enable(btnKey, false);
    Enable(btnCard, false);
    if (engine::GameObject* label = objInfoKeyCard.Get()) {
        label->transform().SetLocalScale({0, 0, 0});
        label->SetActive(false);
    }
    isShowInfoKey = false;
    isShowInfoCard = false;
    // The key and card buttons stay off for kKeyCardReenable seconds, so a tap right after closing
    // can't open the information again.
    StartRoutine(EnableKeyCardLater());
}

engine::Routine TopbarMapController::EnableKeyCardLater() {
    co_await engine::WaitForSeconds(kKeyCardReenable);
    Enable(btnKey, true);
    Enable(btnCard, true);
}

void TopbarMapController::OpenInfo(int panel) {
    UIController* opener = UIController::Instance();
    if (!opener) return;
    // The panel is chosen in the callback, where the popup's instance is looked up; if there is
    // none, the choice is dropped.
    opener->InitUiInforKeyCardStar([panel](PopWindowsBase*) {
        if (UiInforKeyCardStar* info = UiInforKeyCardStar::Instance()) info->SetObjtypeInfo(panel);
    });
}

void TopbarMapController::ShowInfoKey() {
    ClickSound();
    OpenInfo(UiInforKeyCardStar::kKeys);
}

void TopbarMapController::ShowInfoCard() {
    ClickSound();
    isShowInfoKey = false;
    // Flips on every tap, while the popup is requested either way.
    isShowInfoCard = !isShowInfoCard;
    OpenInfo(UiInforKeyCardStar::kCards);
}

void TopbarMapController::OnClickBtnStars() {
    ClickSound();
    DataModel* model = Model();
    // Once the third star is complete there is no progress left to explain, so the tap only makes
    // its sound.
    if (model && model->GetDataHospital(GameSetting::IDHospital()).CompleteStar3() == 1) return;
    OpenInfo(UiInforKeyCardStar::kStars);
}

// --- the other taps ---

void TopbarMapController::OnClickBtnHeart() {
    // Hearts are worth offering only when some are missing and no infinite-heart time is running;
    // otherwise the tap is ignored without even a sound.
    if (HeartController::GetTotalTimeRemainInfinity() >= 1) return;
    if (HeartController::GetCurrentHeart() >= HeartController::GetMaxHeart()) return;
    ClickSound();
    if (UIController* opener = UIController::Instance()) opener->InitUILostHeart();
}

// Shared by the coin and gem taps, which differ in the page opened and the location reported. The
// callback captures both by value, since it may run after this method has returned.
void TopbarMapController::OpenStore(bool coins) {
    ClickSound();
    const std::string location = coins ? "Click_ShopCoin" : "Click_ShopGem";
    if (UIController* opener = UIController::Instance())
        opener->InitUIStore([coins, location](PopWindowsBase* popup) {
            if (auto* store = dynamic_cast<StoreController*>(popup)) {
                store->locationShow = location;
                store->typeShow = TYPE_POPUP::CLICK_OPEN;
                if (coins) {
                    store->OpenStoreCoins();
                    store->scrolling = true;
                } else {
                    store->OpenStoreGems();
                }
            }
        });
    // Tracking and the task score don't depend on the opener, so they are recorded even when no
    // store could be opened.
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackIAPPopupShow("STORE_FULL", static_cast<int>(TYPE_POPUP::CLICK_OPEN), location);
    if (DataModel* model = Model()) model->happiness.AddTaskScore(2, 5, 1);
}

void TopbarMapController::OnClickBtnCoin() { OpenStore(true); }
void TopbarMapController::OnClickBtnGem() { OpenStore(false); }

void TopbarMapController::OnClickBtnUsd() {
    ClickSound();
    // Off until the bubble's callback turns it back on, so repeated taps can't stack bubbles.
    Enable(btnUsd, false);
    UIController* opener = UIController::Instance();
    const TopbarLayout* layout = gameObject()->GetComponent<TopbarLayout>();
    engine::GameObject* group = layout ? layout->groupUsd.Get() : nullptr;
    if (!opener || !group) {
        // No bubble means no callback, so the button has to be turned on again here.
        Enable(btnUsd, true);
        return;
    }
    engine::Handle<TopbarMapController> self(this);
    const engine::Vec3 at = group->transform().position();
    opener->ShowBubbleReward(BR_DIRECTION_TYPE::TOP, BR_CONTENT_TYPE::TEXT, group, at, {0, -30}, {},
                             I18nExtension::GetTextI18n("Fashion/Topbar_CusCash"), [self] {
                                 if (TopbarMapController* bar = self.Get()) Enable(bar->btnUsd, true);
                             });
}

void TopbarMapController::ShowTopbarCustom(bool showCoin, bool showGem, bool showHeart, bool showUsd,
                                           bool showCard, bool blockClick, bool showKey, bool showSmile) {
    // Does nothing without a TopbarLayout. All eight arguments are bools and blockClick comes
    // before showKey and showSmile, so a swapped pair would compile unnoticed.
    if (auto* layout = gameObject()->GetComponent<TopbarLayout>())
        layout->ShowTopbarCustom(showCoin, showGem, showHeart, showUsd, showCard, blockClick, showKey,
                                 showSmile);
}

namespace {
// Templates name the class and bind its parts.
const bool kRegistered = [] {
    using C = TopbarMapController;
    // Runs while the program's globals are initialised, so the class is known before a template
    // asks for it. The strings are the names templates bind by: renaming a member is free as long
    // as its string stays, but changing a string breaks the templates that use it.
    engine::TypeRegistry::Register<C>("TopbarMapController")
        .Field("txtHeart", &C::txtHeart)
        .Field("imgHeart", &C::imgHeart)
        .Field("objAddHeart", &C::objAddHeart)
        .Field("btnHeart", &C::btnHeart)
        .Field("txtCoin", &C::txtCoin)
        .Field("txtGem", &C::txtGem)
        .Field("txtUsd", &C::txtUsd)
        .Field("txtKey", &C::txtKey)
        .Field("txtCard", &C::txtCard)
        .Field("imgCoin", &C::imgCoin)
        .Field("imgGem", &C::imgGem)
        .Field("imgUsd", &C::imgUsd)
        .Field("imgKey", &C::imgKey)
        .Field("imgCard", &C::imgCard)
        .Field("imgSmile", &C::imgSmile)
        .Field("transformHeart", &C::transformHeart)
        .Field("transformCoin", &C::transformCoin)
        .Field("transformGem", &C::transformGem)
        .Field("transformCard", &C::transformCard)
        .Field("aniHeart", &C::aniHeart)
        .Field("aniCoin", &C::aniCoin)
        .Field("aniGem", &C::aniGem)
        .Field("aniStars", &C::aniStars)
        .Field("aniKey", &C::aniKey)
        .Field("aniCard", &C::aniCard)
        .Field("btnCoin", &C::btnCoin)
        .Field("btnGem", &C::btnGem)
        .Field("btnUsd", &C::btnUsd)
        .Field("btnStars", &C::btnStars)
        .Field("btnCard", &C::btnCard)
        .Field("btnKey", &C::btnKey)
        .Field("btnSmile", &C::btnSmile)
        .Field("imgStar1", &C::imgStar1)
        .Field("imgStar2", &C::imgStar2)
        .Field("imgStar3", &C::imgStar3)
        .Field("progressKey", &C::progressKey)
        .Field("progressStars", &C::progressStars)
        .Field("progressSmile", &C::progressSmile)
        .Field("objInfoKeyCard", &C::objInfoKeyCard)
        .Field("txtInfoKeyCard", &C::txtInfoKeyCard)
        .Field("objSmileInfo", &C::objSmileInfo)
        .Field("txtSmileInfo", &C::txtSmileInfo)
        .Field("txtFreeGem", &C::txtFreeGem)
        .Field("objFreeGem", &C::objFreeGem)
        .Field("objFirstPurchase", &C::objFirstPurchase)
        .Field("objbox", &C::objbox);
    // The value only gives the constant something to hold; the registration above is the purpose.
    return true;
}();
}  // namespace

}  // namespace game
