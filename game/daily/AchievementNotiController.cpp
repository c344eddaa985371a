/*
 * Shows the queued achievement announcements one at a time. UpdateUI takes the front id from
 * AchievementManager's queue and, while more are waiting, starts a timer that ends in ShowNext,
 * which hides this toast and asks UIController for another to take the following id. When the
 * queue runs empty no timer is set. A tap opens the book on the achievement tab instead and ends
 * the chain.
 */
#include "game/daily/AchievementNotiController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/I18nExtension.h"
#include "game/core/SceneInstance.h"
#include "game/daily/AchievementController.h"
#include "game/daily/AchievementManager.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManager.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/upgrade/DecorateManager.h"

namespace game {
namespace {

SceneInstance<AchievementNotiController> instance;

}  // namespace

AchievementNotiController* AchievementNotiController::Instance() { return instance.Get(); }

void AchievementNotiController::Awake() {
    PopWindowsBase::Awake();
    // A toast that fails to take the slot leaves before live_ is set, so its destruction does not
    // empty the queue the holder is working through.
    if (!instance.ClaimOrDestroy(this)) return;
    live_ = true;
    // Replaces the registered field's value, which stands when there is no config.
    if (const GameConfigManager* config = GameConfigManager::Instance())
        timeDelay = config->tableGameConfig.TimeShowNotiAchivement;
}

void AchievementNotiController::OnDestroy() {
    next_.Kill();
    instance.Release(this);
    // A toast handing over to the next one keeps the queue for it.
    if (live_ && !handingOver_) AchievementManager::listIDRecomment.clear();
    PopWindowsBase::OnDestroy();
}

void AchievementNotiController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* open = btnOpenAchievement.Get()) {
        // Cleared first so that a repeated call does not connect the handler twice.
        open->onClick.Clear();
        open->onClick.Connect([this] { OnClickBtnOpenAchievement(); });
    }
}

void AchievementNotiController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* open = btnOpenAchievement.Get()) open->onClick.Clear();
}

void AchievementNotiController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

// An unknown id, an absent data model or a level without a threshold gives an empty text. Play
// time is kept in seconds and told in whole hours, so 7200 reads as 2.
std::string AchievementNotiController::NotiText(int id) {
    const AchievementItemData* row = AchievementManager::FindRow(id);
    DataModel* model = DataManager::GetDataModel();
    if (!row || !model) return "";
    const ModelAchievementData record = model->achievement.GetAchievementData(id);
    if (record.Level < 0 || record.Level >= static_cast<int>(row->ListLevel.size())) return "";
    int threshold = row->ListLevel[static_cast<std::size_t>(record.Level)];
    if (id == DataAchievement::kPlayTimeAchievement) threshold /= 3600;
    return I18nExtension::GetTextI18n("Achievement/Content" + std::to_string(id) + "_Noti",
                                      {{"0", std::to_string(threshold)}});
}

void AchievementNotiController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    auto& queue = AchievementManager::listIDRecomment;
    if (queue.empty()) return;
    shownID = queue.front();
    // Each pass uses up an id, so a second UpdateUI on the same toast moves on to the next
    // announcement.
    queue.erase(queue.begin());
    if (engine::Text* text = txtContent.Get()) text->SetText(NotiText(shownID));
    Sound(&AudioManager::PlaySoundCoinAppear);
    next_.Kill();
    if (queue.empty()) return;
    engine::Handle<AchievementNotiController> self(this);
    next_ = engine::Tweens::DelayedCall(
        timeDelay,
        [self] {
            if (AchievementNotiController* toast = self.Get()) toast->ShowNext();
        },
        engine::Clock::Real);
}

// The order matters. The hide callback is taken off first so it travels to the next toast,
// handingOver_ is set before hiding so OnDestroy keeps the queue, and the slot is released before
// the new toast is requested, so its Awake can claim it.
void AchievementNotiController::ShowNext() {
    std::function<void()> follow = std::move(onHideCallBack);
    onHideCallBack = nullptr;
    handingOver_ = true;
    instance.Release(this);
    OnHide(false);
    if (UIController* ui = UIController::Instance()) ui->InitUIAchievementNoti(nullptr, {}, nullptr, follow);
}

void AchievementNotiController::OnClickBtnOpenAchievement() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Stops the handover, so no further toast replaces this one. handingOver_ is not set on this
    // path, so ids still queued are dropped when this toast is destroyed.
    next_.Kill();
    DecorateManager::SortListDecor();
    std::function<void()> follow = std::move(onHideCallBack);
    onHideCallBack = nullptr;
    if (UIController* ui = UIController::Instance())
        ui->InitUIAchievement(
            AchievementController::SelectTabWhenLoaded(AchievementController::kTabAchievement), {}, nullptr,
            follow);
    OnHide(true);
}

namespace {
// RegisterPopupTypes goes first because the registration below names PopWindowsBase as its base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<AchievementNotiController>("AchievementNotiController")
        .Base<PopWindowsBase>()
        .Field("btnOpenAchievement", &AchievementNotiController::btnOpenAchievement)
        .Field("txtContent", &AchievementNotiController::txtContent)
        .Field("timeDelay", &AchievementNotiController::timeDelay);
    return true;
}();
}  // namespace

}  // namespace game
