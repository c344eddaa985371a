/*
 * Fills the map button from the fashion week store: the rank picks the row whose Point scales the
 * bar and whose rewards give the picture. Awake installs a static rank-up callback, OnEnable draws
 * the face and OnDestroy takes the callback down. SetUI asks the store to climb before it reads
 * the rank, and a climb can re-enter SetUI, so nothing read from the store may be kept across that
 * call.
 */
#include "game/events/fashionweek/FashionWeekShowButtonMap.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/SceneInstance.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/FashionWeekController.h"
#include "game/events/fashionweek/TableFashionWeekReward.h"
#include "game/popups/LeastPopup.h"

namespace game {
namespace {

SceneInstance<FashionWeekShowButtonMap> instance;

}  // namespace

FashionWeekShowButtonMap* FashionWeekShowButtonMap::Instance() { return instance.Get(); }

void FashionWeekShowButtonMap::Awake() {
    // A second copy leaves here, before it can replace the live button's callback.
    if (!instance.ClaimOrDestroy(this)) return;
    engine::Handle<FashionWeekShowButtonMap> self(this);
    DataFashionWeek::onRankUp = [self] {
        if (FashionWeekShowButtonMap* button = self.Get()) button->SetUI();
    };
}

void FashionWeekShowButtonMap::OnEnable() { SetUI(); }

void FashionWeekShowButtonMap::SetUI() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    DataFashionWeek& week = model->fashionWeek;
    week.LoadRank();  // a rank-up calls back here, so this climbs as far as the emeralds pay
    const auto& rows = DataFashionWeek::Rows();
    if (rows.empty()) return;
    const int rank = week.EmeraldRank();
    const bool complete = rank >= static_cast<int>(rows.size());
    if (engine::Image* bar = TimeBar.Get()) {
        // With 20 emeralds collected and a Point of 50 the bar stands at 0.4; a finished track or
        // a Point of 0 fills it, which also avoids a division by zero.
        const int point = complete ? 0 : rows[static_cast<std::size_t>(rank)].Point;
        bar->SetFillAmount(complete || point <= 0
                               ? 1.f
                               : static_cast<float>(week.CollectEmerald()) / static_cast<float>(point));
    }
    lstRewards = complete ? rows.back().Rewards : rows[static_cast<std::size_t>(rank)].Rewards;
    FashionWeekController::ShowRewardPicture(imgReward.Get(), lstRewards,
                                             FashionWeekController::Place::MapButton, sprgift, sprCoinGem);
}

void FashionWeekShowButtonMap::OnDestroy() {
    // Only the holder clears the callback; a rejected copy would otherwise cut off the live
    // button.
    if (instance.Holds(this)) DataFashionWeek::onRankUp = nullptr;
    instance.Release(this);
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<FashionWeekShowButtonMap>("FashionWeekShowButtonMap")
        .Field("TimeBar", &FashionWeekShowButtonMap::TimeBar)
        .Field("imgReward", &FashionWeekShowButtonMap::imgReward)
        .Field("sprgift", &FashionWeekShowButtonMap::sprgift)
        .Field("sprCoinGem", &FashionWeekShowButtonMap::sprCoinGem);
    return true;
}();
}  // namespace

}  // namespace game
