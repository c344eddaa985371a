#pragma once
// A headless game world for the loaders: the data manager (the player's stores, in memory) and the
// configuration manager over the real built-in tables, with test overrides placed in the downloaded
// database folder (which the loader prefers table by table).
#include "engine/core/GameObject.h"
#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"
#include "tests/game/core/tables/TableTestEnv.h"

namespace game::test {

class TableWorld {
public:
    TableWorld() {
        sandbox.SetVersionApp(kAppVersion);
        data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        config = engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        GameSetting::IDWorldMap = 1;
        GameSetting::IsEndLess = GameSetting::isMiniEndLess = GameSetting::isEmergencyRush = false;
    }

    void Override(const std::string& name, const std::string& text) const {
        sandbox.WriteDownloaded(name, text);
    }
    void Restore(const std::string& name) const {
        engine::Files::Delete(sandbox.DatabaseFolder() + "/" + name + ".json");
    }
    void SetPlayer(int level, int purchases, int hospital = 1) const {
        data->GetDataWorldmap(GameSetting::IDWorldMap).Level(level);
        data->m_DataCurrency().TotalBuyIAP(purchases);
        GameSetting::IDHospital(hospital);
    }

    TableSandbox sandbox;
    DataManager* data = nullptr;
    GameConfigManager* config = nullptr;
};

}  // namespace game::test
