/*
 * Starts one mini-game from the command line as soon as the tables are loaded and the map exists.
 * InstallStartMiniGame stores the request in a driver that survives scene changes, and the
 * driver's Update waits for both conditions and then acts once. It goes through the same kind of
 * entry component for each game: fill it, call Play, drop its object. When the start is not
 * possible, the reason goes into Error, which StartMiniGameError hands out, and the game is told
 * to quit.
 */
#include "app/StartMiniGame.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Device.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/map/MapController.h"
#include "game/minigames/HubEntry.h"
#include "game/minigames/ItemPullPin.h"
#include "game/minigames/run/Runner.h"

namespace app {
namespace {

std::string& Error() {
    static std::string error;
    return error;
}

// Lives across scenes until it has started the row once.
class StartMiniGameDriver final : public engine::ComponentOf<StartMiniGameDriver> {
public:
    const char* TypeName() const override { return "StartMiniGameDriver"; }
    int row = 0;
    int care = 0;
    bool draw = false;
    bool runner = false;

protected:
    void Update() override {
        const game::GameConfigManager* config = game::GameConfigManager::Instance();
        if (done_ || !config || !config->IsLoaded() || !game::MapController::Instance()) return;
        // Set before anything is tried, so a failed start is not repeated on the next frame
        // either.
        done_ = true;
        if (care) {
            StartCare(config->tableGamePullPin.datas);
            return;
        }
        if (runner) {
            // The holder exists only to carry the entry component and is destroyed once Play has
            // been called or refused.
            auto* holder = engine::GameObject::Create("MiniGameEntry");
            auto* entry = holder->AddComponent<game::ItemRunner>();
            entry->Refresh();
            if (entry->problem.empty())
                entry->Play();
            else
                Error() = "--minigame runner: " + entry->problem;
            engine::Destroy(holder);
            if (!Error().empty()) engine::Device::Quit();
            return;
        }
        if (draw) {
            for (const game::ItemGameDraw& data : config->tableGameDraw.datas) {
                if (data.ID != row) continue;
                auto* holder = engine::GameObject::Create("MiniGameEntry");
                auto* entry = holder->AddComponent<game::ItemDraw>();
                entry->SetData(data);
                entry->Play();
                engine::Destroy(holder);
                return;
            }
            Error() = "--minigame draw:" + std::to_string(row) + ": the drawing table has no such row";
            engine::Device::Quit();
            return;
        }
        for (const game::ItemGamePullPin& data : config->tableGamePullPin.datas) {
            if (data.Level != row) continue;
            auto* holder = engine::GameObject::Create("MiniGameEntry");
            auto* entry = holder->AddComponent<game::ItemPullPin>();
            entry->SetData(data, data.ModePin);
            entry->Play();
            engine::Destroy(holder);
            return;
        }
        Error() = "--minigame pullpin:" + std::to_string(row) + ": the pull-pin table has no such row";
        engine::Device::Quit();
    }

private:
    void StartCare(const std::vector<game::ItemGamePullPin>& rows) const {
        const game::ItemGamePullPin* chosen = nullptr;
        // Takes the row with ModePin 0 whose Level equals care, or else the last row with ModePin
        // 0. For care 5, Levels 2, 5, 9 give row 5, while Levels 2, 9 give row 9; PinLevel becomes
        // 5 in both cases.
        for (const game::ItemGamePullPin& data : rows)
            if (data.ModePin == 0 && (!chosen || chosen->Level != care)) chosen = &data;
        if (!chosen) {
            Error() = "--minigame care:" + std::to_string(care) + ": the pull-pin table has no care row";
            engine::Device::Quit();
            return;
        }
        auto* holder = engine::GameObject::Create("MiniGameEntry");
        auto* entry = holder->AddComponent<game::ItemPullPin>();
        entry->SetData(*chosen, 0);
        entry->Play();
        engine::Destroy(holder);
        game::GameSetting::PinLevel = care;  // the scene loads later and builds this template
    }

    bool done_ = false;
};

}  // namespace

void InstallStartMiniGame(int pullPinRow, int careScene, int drawRow, bool runner) {
    if (!pullPinRow && !careScene && !drawRow && !runner) return;
    auto* object = engine::GameObject::Create("StartMiniGame");
    engine::DontDestroyOnLoad(object);
    auto* driver = object->AddComponent<StartMiniGameDriver>();
    // One field serves two tables: draw tells Update whether to look the number up as a drawing ID
    // or as a pull-pin Level. If several games were asked for, Update tries care first, then the
    // runner, drawing and pull-pin.
    driver->row = drawRow ? drawRow : pullPinRow;
    driver->care = careScene;
    driver->draw = drawRow != 0;
    driver->runner = runner;
}

const std::string& StartMiniGameError() { return Error(); }

}  // namespace app
