/*
 * Shows one memory row and pays its reward. Init stores the row's data and draws it; Draw reads
 * the claimed and unlocked flags from the achievement store and derives claimable_, which the
 * click handler relies on. A claim pays, sets the flag and draws again, so the flags in the store
 * remain the source of the row's state.
 */
#include "game/daily/MemoryItemController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

DataAchievement* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->achievement : nullptr;
}

// Without a data model every flag reads 0, so the row's memories appear locked and unclaimed.
int Flag(const std::string& key) {
    DataAchievement* store = Store();
    return store ? store->GetInt(key, 0) : 0;
}

}  // namespace

void MemoryItemController::Start() {
    if (engine::Button* claim = btnClaim.Get()) {
        // Start replaces whatever was connected to the button, so one tap runs the claim once.
        claim->onClick.Clear();
        claim->onClick.Connect([this] { OnClickBtnClaim(); });
    }
}

void MemoryItemController::OnDestroy() {
    // The handler captures this component, so it must not outlive it on the button.
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Clear();
}

void MemoryItemController::Init(const MemoryItemData& row) {
    data = row;
    Draw();
}

void MemoryItemController::Draw() {
    if (!data) return;
    // Hides all entries first, because the row may hold more of them than the data has memories;
    // those left over stay hidden.
    for (const auto& entry : listItem) game::Show(entry, false);
    const bool claimed = Flag(kProgressKey + std::to_string(data->ID)) != 0;
    game::Show(objTick, claimed);
    bool allUnlocked = true;
    for (std::size_t i = 0; i < data->ListMemory.size(); ++i) {
        const int memory = data->ListMemory[i];
        const bool unlocked = Flag(kUnlockedKey + std::to_string(memory)) == 1;
        // A single locked memory blocks the claim: with memories 4 and 5 and only 4 unlocked, the
        // first image is white, the second dimmed, and allUnlocked ends false.
        allUnlocked = allUnlocked && unlocked;
        // The three widget lists are checked separately, since they may differ in length. A memory
        // without a widget still counts towards allUnlocked.
        if (i < listItem.size()) game::Show(listItem[i], true);
        if (i < listItemImage.size())
            if (engine::Image* image = listItemImage[i].Get())
                image->SetColor(UIUtils::HexToColor(unlocked ? "FFFFFF" : "3E548E"));
        if (i < listItemContent.size())
            I18nExtension::SetTextI18n(listItemContent[i].Get(), "Memories/Content" + std::to_string(memory));
    }
    claimable_ = !claimed && allUnlocked;
    if (engine::Button* claim = btnClaim.Get()) claim->SetInteractable(claimable_);
}

void MemoryItemController::OnClickBtnClaim() {
    Sound(&AudioManager::PlaySoundClickBtn);
    DataAchievement* store = Store();
    // A second tap or a locked memory pays nothing.
    if (!data || !store || !claimable_) return;
    GameUtils::SaveListGameRewardItem(data->Rewards, kSource, TYPE_ECONOMY::EARN, kSource, false);
    // The flag has to be set before the redraw, which reads it back to show the tick and turn
    // claimable_ off; otherwise the next tap would pay again.
    store->SetInt(kProgressKey + std::to_string(data->ID), 1);
    Draw();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<MemoryItemController>("MemoryItemController")
        .Field("listItem", &MemoryItemController::listItem)
        .Field("listItemImage", &MemoryItemController::listItemImage)
        .Field("listItemContent", &MemoryItemController::listItemContent)
        .Field("rewardBox", &MemoryItemController::rewardBox)
        .Field("objTick", &MemoryItemController::objTick)
        .Field("btnClaim", &MemoryItemController::btnClaim);
    return true;
}();
}  // namespace

}  // namespace game
