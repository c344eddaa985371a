#pragma once
// The season pass's info popup, opened by the pass's info button: the player's pass level and the
// points gathered toward the next one. One live instance; it reads the season's record each time it
// is enabled. Owned by the popup opener; main thread only.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/daily/ModelSSPData.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class SSPInfoController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SSPInfoController"; }
    static constexpr const char* kCompletedTerm = "Completed";
    static constexpr float kFullEnough = 0.4f;  // from this share of the goal the progress reads green

    static SSPInfoController* Instance();

    engine::Handle<engine::Text> txtHeader;
    engine::Handle<engine::Image> imgHeader;
    std::vector<engine::Sprite> lstText;  // title pictures: English, Japanese, Korean, Chinese, Thai
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Text> txtProgress;
    engine::Handle<engine::ProgressBar> progressBar;
    std::string StyleTextUnfull = "ButtonYellow";
    SSPRecord modelData;
    std::vector<SSPRewardData> data;

    void LoadImgHeader();
    void UpdateUILevel();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
