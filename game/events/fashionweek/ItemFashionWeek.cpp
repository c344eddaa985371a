/*
 * Shows one level of the fashion week track as a row and lets the player claim it. SetUI copies
 * the table row, then LoadProgress and LoadClaim compare its level with the store's rank;
 * LoadClaim sets state_, which decides what a tap does in ClaimReward. A claim is recorded,
 * granted and redrawn before the reward popup opens, and closing that popup calls AutoShowIAP,
 * which may open one of the two offers. The claim counters that time the offers live in the store,
 * so the rows share them.
 */
#include "game/events/fashionweek/ItemFashionWeek.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/FashionWeekController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {

constexpr int kPackEveryClaims = 2;     // the pack offer opens once more claims than this were made
constexpr int kEmeraldEveryClaims = 5;  // the emerald offer opens after this many claims
constexpr int kFreePack = 3;

DataFashionWeek* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->fashionWeek : nullptr;
}

// An index outside the list leaves the picture as it is.
void SetSprite(engine::Image* image, const std::vector<engine::Sprite>& sprites, int index) {
    if (image && index >= 0 && index < static_cast<int>(sprites.size()))
        image->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

}  // namespace

void ItemFashionWeek::SetUI(const FashionWeekData& row, int index) {
    // Bound here, on the built row: the template's own button must not carry the rows' claims.
    if (engine::Button* claim = btnClaim.Get()) {
        claim->onClick.Clear();
        claim->onClick.Connect([this] { ClaimReward(); });
    }
    level = row.Level;
    month = row.Month;
    lstRewards = row.Rewards;
    rows_ = static_cast<int>(DataFashionWeek::Rows().size());
    if (engine::Text* t = txtLevel.Get()) t->SetText(std::to_string(level));
    // The bar leads on to the next level, so it is hidden where index equals the row count: with
    // 30 rows at index 30, not at 29.
    if (index == rows_) game::Show(progressBar, false);
    LoadProgress();
    FashionWeekController::ShowRewardPicture(imgReward.Get(), lstRewards, FashionWeekController::Place::Row,
                                             sprgift, sprCoinGem);
    LoadClaim();
}

// A row's bar shows the way from its own level to the next. At rank 3 with 20 of 50 emeralds, rows
// 1 and 2 are full, row 3 stands at 0.4 and the rows above are empty. At rank 0 each bar is empty,
// and a next level that costs 0 counts as full.
void ItemFashionWeek::LoadProgress() {
    DataFashionWeek* store = Store();
    engine::ProgressBar* bar = progressBar.Get();
    if (!store || !bar) return;
    const int rank = store->EmeraldRank();
    float value = 0;
    if (rank == 0 || level > rank) {
        value = 0;
    } else if (level < rank) {
        value = 1;
    } else if (rank >= DataFashionWeek::kTrackLevels) {
        value = 1;
    } else {
        const int point = store->PointOfNextLevel();
        value = point > 0 ? static_cast<float>(store->CollectEmerald()) / static_cast<float>(point) : 1.f;
    }
    bar->SetValue(value);
}

// The rank is tested first, so a level not yet reached shows as locked whatever its claim flag
// says. A locked row keeps its button active, because a tap can preview the rewards; only a
// claimed row turns it off.
void ItemFashionWeek::LoadClaim() {
    DataFashionWeek* store = Store();
    if (!store) return;
    if (store->EmeraldRank() < level) {
        state_ = State::Locked;
        LoadActive(true, false, true, false, false, 0, 2, false, "ButtonBlue");
    } else if (store->GetDataClaim(level) == 1) {
        state_ = State::Claimed;
        LoadActive(false, true, false, false, true, 0, 0, false, "ButtonGreen");
    } else {
        state_ = State::Claimable;
        LoadActive(false, false, true, true, false, 1, 1, true, "ButtonBlue");
    }
}

// background and badge are indexes into sprbg and spricon.
void ItemFashionWeek::LoadActive(bool islock, bool istich, bool isBtn, bool isEffect, bool ische,
                                 int background, int badge, bool isClaim, const char* textStyle) {
    game::Show(imglock, islock);
    game::Show(imgTick, istich);
    if (engine::Button* claim = btnClaim.Get()) claim->SetInteractable(isBtn);
    game::Show(grEffect, isEffect);
    game::Show(imgche, ische);
    SetSprite(imgbg.Get(), sprbg, background);
    SetSprite(imglevel.Get(), spricon, badge);
    game::Show(grClaim, isClaim);
    if (engine::Text* t = txtLevel.Get())
        if (auto* style = t->gameObject()->GetComponent<TextStyle>()) style->ChangeStyleText(textStyle);
}

void ItemFashionWeek::ClaimReward() {
    DataFashionWeek* store = Store();
    UIController* ui = UIController::Instance();
    EventManager::RaiseOnCheckShowNotiEvent();
    if (!store) return;
    if (state_ == State::Locked) {
        Sound(&AudioManager::PlaySoundClickBtn);
        engine::Button* claim = btnClaim.Get();
        if (claim) claim->SetInteractable(false);
        // The button stays off until the bubble ends, so taps cannot stack bubbles. The handle
        // covers a row destroyed in the meantime.
        engine::Handle<ItemFashionWeek> self(this);
        auto enable = [self] {
            if (ItemFashionWeek* row = self.Get())
                if (engine::Button* b = row->btnClaim.Get()) b->SetInteractable(true);
        };
        FashionWeekController* screen = FashionWeekController::Instance();
        engine::Image* picture = imgReward.Get();
        if (lstRewards.size() > 1 && ui && screen && picture) {
            ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::REWARD, screen->gameObject(),
                                 picture->transform().position(), {0, 50}, lstRewards, "", enable);
        } else {
            enable();  // nothing to show: the button must not stay dead
        }
        return;
    }
    // An empty reward list stops here, before anything is recorded, so the level stays unclaimed.
    if (state_ != State::Claimable || lstRewards.empty()) return;
    // Recorded before the grant, so no second tap (or a popup that never loads) can take it twice.
    store->SetDataClaim(level);
    // Both counters rise with each claim; AutoShowIAP resets only the one whose offer it opens.
    store->AutoShowFashionweekIAP(store->AutoShowFashionweekIAP() + 1);
    store->AutoShowFashionweekIAPEmerald(store->AutoShowFashionweekIAPEmerald() + 1);
    GameUtils::SaveListGameRewardItem(lstRewards, "Reward_FashionWeek", TYPE_ECONOMY::EARN,
                                      "Reward_FashionWeek_", ui == nullptr);
    // Reads the claim just recorded and moves state_ to Claimed, so further taps end at the check
    // above.
    LoadClaim();
    if (!ui) return;
    // The popup gets its own copy, which stays valid if the row is destroyed or filled anew before
    // it loads.
    const std::vector<GameRewardItem> shown = lstRewards;
    engine::Handle<ItemFashionWeek> self(this);
    ui->InitUIIAPReward(
        [shown](PopWindowsBase* popup) {
            if (auto* reward = dynamic_cast<IAPRewardController*>(popup)) reward->SetReward(shown, false);
        },
        [self] {
            // The top bar is updated even if the row is gone; only the offers need the row.
            TopbarManager::UpdateTopBarState();
            if (ItemFashionWeek* row = self.Get()) row->AutoShowIAP();
        });
}

// Opens at most one offer per claim, the pack offer first. From zero counters, claim 3 opens the
// pack offer, claim 5 the emerald offer and claim 6 the pack offer again. At claim 15 both are
// due: the pack offer opens, the emerald counter stays at 5, and claim 16 opens the emerald offer.
// The pack offer ends once the free pack is taken, the emerald offer once the rank reaches the
// last row.
void ItemFashionWeek::AutoShowIAP() {
    DataFashionWeek* store = Store();
    FashionWeekController* screen = FashionWeekController::Instance();
    if (!store || !screen) return;
    if (store->AutoShowFashionweekIAP() > kPackEveryClaims && store->SetFashionweekIAP() < kFreePack) {
        store->AutoShowFashionweekIAP(0);
        screen->AutoShowFashionWeekIAP();
        return;
    }
    if (store->AutoShowFashionweekIAPEmerald() >= kEmeraldEveryClaims &&
        store->EmeraldRank() < DataFashionWeek::NumberOfRows()) {
        store->AutoShowFashionweekIAPEmerald(0);
        DataFashionWeek::IsFirstShowPopupIAPEmerald = true;
        screen->AutoShowFashionWeekIAPEmerald();
    }
}

namespace {
// The constant matters only for its initialiser, which registers the row type; each string is the
// name its member is known by.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ItemFashionWeek>("ItemFashionWeek")
        .Field("btnClaim", &ItemFashionWeek::btnClaim)
        .Field("progressBar", &ItemFashionWeek::progressBar)
        .Field("txtLevel", &ItemFashionWeek::txtLevel)
        .Field("imgbg", &ItemFashionWeek::imgbg)
        .Field("imgReward", &ItemFashionWeek::imgReward)
        .Field("imglock", &ItemFashionWeek::imglock)
        .Field("imgTick", &ItemFashionWeek::imgTick)
        .Field("imglevel", &ItemFashionWeek::imglevel)
        .Field("grEffect", &ItemFashionWeek::grEffect)
        .Field("imgche", &ItemFashionWeek::imgche)
        .Field("grClaim", &ItemFashionWeek::grClaim)
        .Field("sprbg", &ItemFashionWeek::sprbg)
        .Field("spricon", &ItemFashionWeek::spricon)
        .Field("sprCoinGem", &ItemFashionWeek::sprCoinGem)
        .Field("sprgift", &ItemFashionWeek::sprgift);
    return true;
}();
}  // namespace

}  // namespace game
