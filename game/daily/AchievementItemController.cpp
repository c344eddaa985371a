/*
 * Fills one list row from the achievement table and the player's record, and runs its claim
 * button. Init picks the table row, UpdateData turns it and the record into the display fields,
 * and Draw puts those on the widgets, so UpdateData has to run before Draw. A claim goes through
 * AchievementManager, which raises the level at once, while the row is redrawn when the gem flight
 * reports back. The delayed redraw and the flight's callback hold the row by handle and look it up
 * again when they run.
 */
#include "game/daily/AchievementItemController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/daily/AchievementController.h"
#include "game/daily/AchievementManager.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/effects/EffectController.h"

namespace game {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr float kRedrawDelay = 0.75f;

void SetStyle(const engine::Handle<engine::Text>& text, const char* style) {
    if (engine::Text* t = text.Get())
        if (TextStyle* styled = t->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

}  // namespace

void AchievementItemController::Start() {
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Connect([this] { OnClickBtnClaim(); });
}

// Clearing the button drops the listener from Start, which holds a bare this.
void AchievementItemController::OnDestroy() {
    delay_.Kill();
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Clear();
}

// The sorted list wins when it has entries; otherwise the config table is read in its own order.
// An index outside the chosen list returns early and leaves the row as it was.
void AchievementItemController::Init(int index) {
    const auto& sorted = AchievementManager::ListAchievement;
    const GameConfigManager* config = GameConfigManager::Instance();
    const std::vector<AchievementItemData>* rows = !sorted.empty() ? &sorted
                                                   : config        ? &config->tableAchievement.datas
                                                                   : nullptr;
    if (!rows || index < 0 || index >= static_cast<int>(rows->size())) return;
    // A copy, so sorting the list again later cannot change the item under this row.
    modelItem = (*rows)[static_cast<std::size_t>(index)];
    UpdateUI();
}

// A level in range sets the score against that level's threshold. Any other level counts as
// completed and shows the last threshold as both numbers, such as 50/50, or 0/0 when the list is
// empty.
void AchievementItemController::UpdateData() {
    if (!modelItem) return;
    if (DataModel* model = DataManager::GetDataModel())
        modelData = model->achievement.GetAchievementData(modelItem->ID);
    const int levels = AchievementManager::LevelCount(*modelItem);
    currentLevel = modelData.Level;
    if (modelData.Level >= 0 && modelData.Level < levels) {
        currentProgress = modelData.Score;
        currentState = modelItem->ListLevel[static_cast<std::size_t>(modelData.Level)];
        claimable = currentProgress >= currentState;
        completed = false;
    } else {
        currentProgress = currentState = modelItem->ListLevel.empty() ? 0 : modelItem->ListLevel.back();
        claimable = false;
        completed = true;
    }
    // Claimable was settled above on raw seconds, before this division drops the remainder: 7199
    // of 7200 shows as 1/2 and cannot be claimed yet.
    if (modelItem->ID == DataAchievement::kPlayTimeAchievement) {
        currentProgress /= kSecondsPerHour;
        currentState /= kSecondsPerHour;
    }
}

void AchievementItemController::UpdateUI() {
    UpdateData();
    Draw();
}

void AchievementItemController::Draw() {
    if (!modelItem) return;
    if (engine::Image* icon = imgIcon.Get()) icon->SetSprite(claimable || completed ? sprCupOn : sprCupOff);
    // A finished record can stand past the last level: with MaxLevel 3, level 3 becomes 2, so the
    // gem amount below is the final level's.
    currentLevel = std::min(currentLevel, std::max(0, modelItem->MaxLevel - 1));
    I18nExtension::SetTextI18n(txtContent.Get(), "Achievement/Content" + std::to_string(modelItem->ID),
                               {{"0", std::to_string(currentState)}});
    // Avoids dividing by a zero threshold and caps the bar: 30 of 20 fills it to 1 while the text
    // still reads 30/20.
    fillAmount = currentState > 0 ? std::min(1.f, static_cast<float>(currentProgress) / currentState)
                                  : (completed ? 1.f : 0.f);
    if (engine::Text* progress = txtProgress.Get())
        progress->SetText(std::to_string(currentProgress) + "/" + std::to_string(currentState));
    SetStyle(txtProgress, fillAmount >= 0.5f ? "ButtonGreen" : "ButtonBlue");
    if (engine::Image* bar = imgProgress.Get()) bar->SetFillAmount(fillAmount);
    game::Show(groupReward, true);
    game::Show(btnClaim, !completed);
    game::Show(goTick, completed);
    const auto& gems = modelItem->ListGemReward;
    const int amount = currentLevel >= 0 && currentLevel < static_cast<int>(gems.size())
                           ? gems[static_cast<std::size_t>(currentLevel)]
                           : 0;
    if (engine::Text* gem = txtGem.Get()) gem->SetText(std::to_string(amount));
    if (engine::Image* gem = imgGem.Get())
        gem->SetSprite(GameUtils::GetRewardIcon(REWARD_TYPE::GEM, REWARD_SIZE::SMALL));
    // The claim button was hidden above for a completed row, so it needs no styling.
    if (completed) return;
    SetStyle(txtClaim, claimable ? "ButtonGreen" : "ButtonGrey");
    if (engine::Button* claim = btnClaim.Get()) {
        claim->SetInteractable(claimable);
        if (auto* image = claim->gameObject()->GetComponent<engine::Image>()) {
            image->SetSprite(claimable ? sprGreenBtn : sprGrayBtn);
            image->raycastTarget = claimable;
        }
    }
}

// A second call kills the pending redraw and starts the wait again, so redraws do not stack up.
void AchievementItemController::DelayAnimCollect() {
    delay_.Kill();
    engine::Handle<AchievementItemController> self(this);
    delay_ = engine::Tweens::DelayedCall(
        kRedrawDelay,
        [self] {
            if (AchievementItemController* row = self.Get()) row->UpdateUI();
        },
        engine::Clock::Real);
}

void AchievementItemController::OnClickBtnClaim() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Judges the claim on the current record, not on what was last drawn.
    UpdateData();
    if (!modelItem || !claimable) return;
    AchievementManager::Claim(modelItem->ID);
    game::Show(btnClaim, false);
    AchievementController* book = AchievementController::Instance();
    if (book) {
        // Paired with the false at the end of landed, which is reached even when the row is gone
        // by then.
        book->SetClaimingReward(true);
        book->CheckShowNotiAchievement();
    }
    Sound(&AudioManager::PlaySoundGemRiseUp);
    engine::Handle<AchievementItemController> self(this);
    auto landed = [self] {
        AchievementController* popup = AchievementController::Instance();
        if (!popup) return;
        if (AchievementItemController* row = self.Get()) {
            // The claim has already raised the level, so this reads the next threshold. If that
            // one is reached too, the row turns claimable again in place; if not, the whole list
            // is refreshed as well.
            row->UpdateData();
            if (!row->claimable) {
                row->Draw();
                popup->UpdateListAchievement();
            }
            row->Draw();
        }
        popup->SetClaimingReward(false);
    };
    EffectController* effects = EffectController::Instance();
    engine::Image* from = imgReward.Get();
    // With no effects or no start image, landed runs at once, so the book's flight count is still
    // released.
    if (!effects || !from) {
        landed();
        return;
    }
    effects->CollectRewards(REWARD_TYPE::GEM, from->gameObject()->transform().position(),
                            effects->GetEndPosition(REWARD_TYPE::GEM).xy(), landed, true, kFlyingGems, true);
}

namespace {
// The constant exists for its initializer, which registers the fields during static
// initialisation.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<AchievementItemController>("AchievementItemController")
        .Field("imgIcon", &AchievementItemController::imgIcon)
        .Field("imgProgress", &AchievementItemController::imgProgress)
        .Field("imgReward", &AchievementItemController::imgReward)
        .Field("imgGem", &AchievementItemController::imgGem)
        .Field("btnClaim", &AchievementItemController::btnClaim)
        .Field("txtContent", &AchievementItemController::txtContent)
        .Field("txtProgress", &AchievementItemController::txtProgress)
        .Field("txtGem", &AchievementItemController::txtGem)
        .Field("txtClaim", &AchievementItemController::txtClaim)
        .Field("sprGreenBtn", &AchievementItemController::sprGreenBtn)
        .Field("sprGrayBtn", &AchievementItemController::sprGrayBtn)
        .Field("sprCupOn", &AchievementItemController::sprCupOn)
        .Field("sprCupOff", &AchievementItemController::sprCupOff)
        .Field("groupReward", &AchievementItemController::groupReward)
        .Field("goTick", &AchievementItemController::goTick);
    return true;
}();
}  // namespace

}  // namespace game
