#pragma once
// Enters a hospital's template the way the map's Play enters it, at the player level given: the
// hospital's unlock rows and upgrade table loaded, its content bundle at hand, the hospital manager
// placing the template. A hospital entered before is destroyed first.
#include <string>

#include "game/core/ConnectDB.h"
#include "game/level/ManagerHospital.h"
#include "game/startup/DownloadBundle.h"
#include "tests/support/BuiltInBundles.h"
#include "tests/support/LevelBench.h"

namespace layouts {

class HospitalEntry : public testsupport::LevelBench {
protected:
    void Enter(int h, int playerLevel) {
        if (engine::GameObject* previous = hospital.Get()) {
            engine::Destroy(previous);
            if (manager) engine::Destroy(manager->gameObject());
            Frame();
        }
        SetPlayerLevel(playerLevel);
        SetHospital(h);
        game::ConnectDB::LoadInfoItem(h);
        game::GameConfigManager::Instance()->upgradeData = game::UpgradeData::LoadLocalCfg(h);
        game::GameSetting::LoadGroup();
        // Hospitals from 4 on are entered only with their content bundle at hand.
        testsupport::UseBuiltInHospitalBundles();
        game::GameSetting::assetBundleHos = game::DownloadBundle::LoadBundle("hos" + std::to_string(h));
        manager = engine::GameObject::Create("ManagerHospital")->AddComponent<game::ManagerHospital>();
        hospital = manager->InsHos();
        Frame();
    }
    game::ManagerHospital* manager = nullptr;
};

}  // namespace layouts
