#pragma once
// The arrival queue's test world: a map controller whose own arrival has passed, and rows that record
// themselves as they run, some of them holding the queue as a shown popup would.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace chaintest {

using game::AutoPopupChain;
using game::ChainRow;
using game::ChainStep;
using game::GameSetting;
using game::StateGame;

class ChainTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        AutoPopupChain::ResetBuilders();
        GameSetting::IDHospital(1);
        game::GameConfigManager::Instance()->tableGameConfig.ControlFlowMapGameplay = 0;
        game::DataManager::GetDataModel()->GetDataWorldmap(1).Level(30);
        // The controller's own arrival passes; each test starts its queue itself.
        GameSetting::isCheckAutoShowPopup = true;
        map = engine::GameObject::Create("Map")->AddComponent<game::MapController>();
        Wait(0.3f);
        GameSetting::STATE_GAME = StateGame::MAP;
        GameSetting::isCheckAutoShowPopup = false;
    }
    void TearDown() override {
        AutoPopupChain::ResetBuilders();
        PopupTest::TearDown();
    }

    // Every row but those in `real` records itself as it runs; the rows in `showing` hold the queue as a
    // shown popup would until Close().
    void Fake(const std::set<ChainRow>& showing = {}, const std::set<ChainRow>& real = {}) {
        for (int i = 0; i < static_cast<int>(ChainRow::Count); ++i) {
            const auto row = static_cast<ChainRow>(i);
            if (real.count(row)) continue;
            const bool show = showing.count(row) > 0;
            AutoPopupChain::SetBuilder(row, [this, row, show](ChainStep next) -> ChainStep {
                return [this, row, show, next] {
                    ran.push_back(AutoPopupChain::Name(row));
                    if (show)
                        held.push_back(next);
                    else
                        AutoPopupChain::Run(next);
                };
            });
        }
    }
    void Close() {
        ASSERT_FALSE(held.empty());
        ChainStep next = held.back();
        held.pop_back();
        AutoPopupChain::Run(next);
    }
    static std::vector<std::string> Rows(std::initializer_list<ChainRow> rows) {
        std::vector<std::string> names;
        for (ChainRow row : rows) names.push_back(AutoPopupChain::Name(row));
        return names;
    }
    bool Ran(ChainRow row) const {
        return std::find(ran.begin(), ran.end(), AutoPopupChain::Name(row)) != ran.end();
    }

    game::MapController* map = nullptr;
    std::vector<std::string> ran;
    std::vector<ChainStep> held;
};

}  // namespace chaintest
