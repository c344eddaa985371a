// The map's minigame offer: which map levels offer the next pull-pin or care-scene level, the Play
// button's minigame look, and its tap into the offer popup.
#include <algorithm>
#include <string>

#include "engine/io/Prefs.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapController.h"
#include "game/minigames/UIInfoMinigame.h"
#include "game/popups/UIController.h"
#include "game/upgrade/GameData.h"

namespace game {

const ItemGamePullPin* MapController::MiniGameOffer() {
    const LevelUnlockMiniGame* listed = ConnectDB::dictUnlockMiniGame.Find(GameSetting::IDWorldMap);
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    if (!listed || !config || !model) return nullptr;
    const int level = GameData::OnGetLevel();
    if (std::find(listed->Level.begin(), listed->Level.end(), level) == listed->Level.end()) return nullptr;
    // Skipping the offer or winning its minigame closes it for this level for good.
    if (engine::Prefs::HasKey(UIInfoMinigame::kSkipMiniLevel + std::to_string(level))) return nullptr;
    const int next = model->currency.TotalLevelMiniGamePullPin();
    const auto& rows = config->tableGamePullPin.datas;
    const auto row =
        std::find_if(rows.begin(), rows.end(), [next](const ItemGamePullPin& r) { return r.Level == next; });
    if (row == rows.end() || row->LevelUnlock > level) return nullptr;
    return &*row;
}

void MapController::CheckUnlockMiniGame() {
    MapButtonController* hud = MapButtonController::Instance();
    if (!hud) return;
    const bool shown = hud->isPlayMiniGame;
    hud->isPlayMiniGame = MiniGameOffer() != nullptr;
    if (hud->isPlayMiniGame)
        hud->SetDataMiniGame();
    else if (shown)
        hud->SetUISkipMiniGame();  // won or skipped since: the level look comes back
}

engine::Routine MapController::OfferMiniGame() {
    co_await engine::WaitUntil([] { return MapButtonController::Instance() != nullptr; });
    CheckUnlockMiniGame();
}

bool MapController::ClickPlayMiniGame() {
    const ItemGamePullPin* row = MiniGameOffer();
    MapButtonController* hud = MapButtonController::Instance();
    if (!row) {
        if (hud && hud->isPlayMiniGame) {
            hud->isPlayMiniGame = false;
            hud->SetUISkipMiniGame();
        }
        return false;
    }
    ConnectDB::LoadInfoMiniGamePullPin(row->Level);
    GameSetting::Num_Levels = GameData::OnGetLevel();
    GameSetting::GetCurrentSceneMap();
    if (UIController* opener = UIController::Instance()) opener->InitUIInfoMinigame();
    return true;
}

}  // namespace game
