#include "app/StartAt.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/TableLevelRows.h"
#include "game/core/TableReader.h"
#include "game/data/DataManager.h"
#include "game/map/MapController.h"
#include "game/profile/PrivacyPolicyController.h"
#include "game/startup/BundleArchive.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/startup/SceneLoadingHandle.h"

namespace app {
namespace {

constexpr const char* kCategory = "App";
// The least a won level is taken to pay, where the level table says less.
constexpr int kCoinsPerLevel = 100;

std::string& Error() {
    static std::string error;
    return error;
}

// Lives across scenes until it has set the save once.
class StartAtDriver final : public engine::ComponentOf<StartAtDriver> {
public:
    const char* TypeName() const override { return "StartAtDriver"; }
    int hospital = 0;
    int level = 0;

protected:
    void Update() override {
        if (done_) return;
        game::DataManager* data = game::DataManager::GetInstance();
        const game::GameConfigManager* config = game::GameConfigManager::Instance();
        if (!data || !config || !config->IsLoaded()) return;
        done_ = true;
        Apply(*data);
    }

private:
    void Apply(game::DataManager& data) {
        const int id = hospital ? hospital : game::GameSetting::IDHospital();
        const int first = game::MapController::FirstLevel(id);
        const int last = game::GameSetting::TotalLevelHos(id);
        if (level > last - first + 1) {
            Error() = "--level " + std::to_string(level) + ": hospital " + std::to_string(id) + " has " +
                      std::to_string(last - first + 1) + " levels";
            engine::Device::Quit();
            return;
        }
        game::DataWorldmap& world = data.GetDataWorldmap(game::GameSetting::IDWorldMap);
        int reached = world.Level();
        if (level)
            reached = first + level - 1;
        else if (reached < first || reached > last)
            reached = first;  // a save from another hospital starts this one at its beginning
        world.Level(reached);
        // Such a player holds what the hospital's earlier levels paid, for the loop to spend on upgrades.
        int coins = 0;
        if (level > 1) {
            coins = EarnedBefore(id, first, reached);
            data.AddWorldmapCoin(game::GameSetting::IDWorldMap, coins, "StartAt", "earlier levels",
                                 game::TYPE_ECONOMY::FORCESET, false);
        }
        if (world.HospitalUnlocked() < id) world.HospitalUnlocked(id);
        game::GameSetting::IDHospital(id);
        if (id > 3 && !game::SceneLoadingHandle::IsHospitalReady(id)) UnpackBuiltInBundle(id);
        ENGINE_LOG_INFO(kCategory, "the save is set to level {} (hospital {}, its level {}) with {} coins",
                        reached, id, reached - first + 1, coins);
    }

    // The coins a player who won the hospital's levels before `reached` took from them: a coin goal
    // pays at least the goal, a patient goal about what the coin goals before it asked.
    static int EarnedBefore(int hospital, int first, int reached) {
        game::TableMap<int, game::TableGameplay> rows;
        try {
            rows = game::TableReader::Rows<game::TableGameplay>("GamePlayNormal_" + std::to_string(hospital));
        } catch (const std::exception& e) {
            ENGINE_LOG_WARNING(kCategory, "no level table for the coins of earlier levels: {}", e.what());
        }
        long coins = 0, coinGoals = 0, coinLevels = 0;
        for (int l = first; l < reached; ++l) {
            const game::TableGameplay* row = rows.Find(l);
            int paid = kCoinsPerLevel;
            if (row && row->Type == 1) {
                coinGoals += row->Goal1;
                ++coinLevels;
                paid = std::max(paid, row->Goal1);
            } else if (coinLevels > 0) {
                paid = std::max(paid, static_cast<int>(coinGoals / coinLevels));
            }
            coins += paid;
        }
        return static_cast<int>(coins);
    }

    // Such a player has the hospital's content: the built-in copy is unpacked as its download would.
    static void UnpackBuiltInBundle(int id) {
        const game::GameConfigManager* config = game::GameConfigManager::Instance();
        const auto* rows = config ? config->tableHospitals.Find(game::GameSetting::IDWorldMap) : nullptr;
        if (!rows) return;
        for (const game::HospitalItemData& row : *rows) {
            if (row.ID != id) continue;
            const game::DownLoadItem item = game::DownloadBundleHospital::ItemOf(row);
            const std::string archive =
                engine::Files::Combine(game::BundleLinks::ContentFolder(), item.Link1);
            const std::string why = game::BundleArchive::Unpack(archive, game::BundleFolder());
            if (!why.empty()) {
                ENGINE_LOG_WARNING(kCategory, "hospital {}'s content is not here: {}", id, why);
                return;
            }
            engine::Prefs::SetString(item.PlayerPrefsKey, item.IDBundle);
            engine::Prefs::SetInt(item.UserKeyDownHos, item.flagUser);
            return;
        }
    }

    bool done_ = false;
};

}  // namespace

void InstallStartAt(int hospital, int level) {
    if (!hospital && !level) return;
    // A player who reached a level agreed to the privacy policy at the first start.
    engine::Prefs::SetInt(game::PrivacyPolicyController::kPrivacyPolicy, 1);
    auto* object = engine::GameObject::Create("StartAt");
    engine::DontDestroyOnLoad(object);
    auto* driver = object->AddComponent<StartAtDriver>();
    driver->hospital = hospital;
    driver->level = level;
}

const std::string& StartAtError() { return Error(); }

}  // namespace app
