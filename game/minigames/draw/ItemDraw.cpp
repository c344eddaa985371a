/*
 * Fills one entry of the drawing-puzzle list from its table row and starts the puzzle when it is
 * played. SetData puts the entry in one of four states: locked by player level, completed,
 * playable, or waiting for the puzzle before it. Play passes the choice on through static
 * GameSetting fields, which MiniGameRunScene reads when it builds the scene.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/level/SelectMiniGameController.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/HubEntry.h"
#include "game/minigames/ItemPullPin.h"
#include "game/minigames/WarningLockMinigame.h"
#include "game/popups/UIController.h"

namespace game {

void ItemDraw::SetData(const ItemGameDraw& data) {
    idRank = data.ID;
    levelUnlock = data.LevelUnlock;
    isCompleted = HasKey("DrawCompleted" + std::to_string(data.ID));
    // Cleared first because the loop sets only the kinds it finds. Other reward types are skipped,
    // and a second row of the same type replaces the first instead of adding to it.
    rewardCoin = rewardGem = 0;
    for (const GameRewardItem& item : data.Rewards) {
        if (item.type == static_cast<int>(REWARD_TYPE::COIN)) rewardCoin = item.quantity;
        if (item.type == static_cast<int>(REWARD_TYPE::GEM)) rewardGem = item.quantity;
    }
    if (engine::Text* text = txtReward.Get())
        text->SetText(std::to_string(rewardCoin) + " + " + std::to_string(rewardGem));
    const bool open = PlayerLevel() >= levelUnlock;
    Show(I18nExtension::GetTextI18n("Level", {{"0", std::to_string(data.ID)}}), open);
    game::Show(txtUnlock, !open);
    game::Show(btnLock, !open);
    game::Show(txtcontent, false);
    // Clearing before connecting keeps repeated SetData calls from stacking handlers, and the
    // handle makes a click do nothing once the entry is gone.
    if (engine::Button* lock = btnLock.Get()) {
        lock->onClick.Clear();
        engine::Handle<ItemDraw> self(this);
        lock->onClick.Connect([self] {
            if (ItemDraw* entry = self.Get()) entry->ClickLock();
        });
    }
    if (!open) {
        game::Show(reward, true);
        // Kept in a member because ClickLock passes the same map name to the warning. An empty
        // name selects the "coming soon" text.
        map = ItemPullPin::UnlockMapName(levelUnlock);
        if (map.empty())
            I18nExtension::SetTextI18n(txtUnlock.Get(), "MapNavigation/Commingsoon");
        else
            I18nExtension::SetTextI18n(txtUnlock.Get(), "MiniGame/UnlockAt",
                                       {{"0", map}, {"1", std::to_string(levelUnlock)}});
        return;
    }
    if (isCompleted) {
        game::Show(reward, false);
        // Play copies these amounts into GameSetting, so replaying a finished puzzle carries a
        // reward of zero.
        rewardCoin = rewardGem = 0;
        return;
    }
    game::Show(reward, true);
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) {
        // The first open, unfinished entry to get here becomes the hub's scroll target; later ones
        // leave it alone, so the order of the SetData calls matters.
        if (!hub->itemScrollDraw) hub->itemScrollDraw = gameObject();
        hub->notiDraw = true;
    }
    // Puzzle 1 has no predecessor. Puzzle 4, for example, can be played only when the key
    // "DrawCompleted3" exists.
    const bool previousDone = data.ID == 1 || HasKey("DrawCompleted" + std::to_string(data.ID - 1));
    game::Show(btnPlay, previousDone);
    game::Show(txtcontent, !previousDone);
}

void ItemDraw::Play() {
    // The settings must be written before the scene is requested, since its builder picks the
    // puzzle mode from IDGameDraw, where 0 means the runner.
    Sound(&AudioManager::PlaySoundClickBtn);
    GameSetting::isCompleted = isCompleted;
    GameSetting::IDGameDraw = idRank;
    GameSetting::rewardCoin = rewardCoin;
    GameSetting::rewardGem = rewardGem;
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingSceneMiniGameRunner([] { TopbarManager::HideTopbarMap(); });
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->OnClickBtnClose();
}

void ItemDraw::ClickLock() { WarningLockMinigame::Open(levelUnlock, map); }

}  // namespace game
