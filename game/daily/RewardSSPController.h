#pragma once
// The gold-pass reward popup: what the pack bought shows, entry by entry popping in; when it closes the
// season pass opens again and plays the pack's unlock (its gold locks opening, and for the second pack
// the columns and the scroll to the new level). A hide callback handed on by the gold-pass popup runs
// in place of that plain reopening, so whoever opened the pass gets it back when the pass closes. One
// live instance; owned by the popup opener; its animations run on game time; main thread only.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/store/StoreItemData.h"

namespace game {

class RewardSSPController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "RewardSSPController"; }
    static constexpr const char* kContentTerm = "SeasonPass/Claim_rewardVIP";
    static constexpr const char* kNameTerm = "SeasonPass/SSP_Name";
    static constexpr float kEntriesWait = 0.5f;
    static constexpr float kDelayShow = 0.1f;
    static constexpr float kBackTime = 0.4f;
    static constexpr float kBigScale = 1.025f;
    static constexpr float kPointIconScale = 1.2f;
    // When entry k starts to grow, in seconds after the popup starts.
    static float PopInStart(int k) { return kEntriesWait + kDelayShow + 0.05f * static_cast<float>(k + 1); }

    static RewardSSPController* Instance();

    engine::Handle<engine::GameObject> groupRewrad, itemReward;
    engine::Handle<engine::Image> imgReward;  // inside itemReward
    engine::Handle<engine::Text> txtReward;   // inside itemReward
    engine::Handle<engine::Image> imgHeader;
    engine::Handle<engine::Text> txtHeader, txtContent;
    std::vector<engine::Sprite> lstHeader;
    StoreItemData data;
    int idPack = 0;
    std::vector<engine::Handle<engine::GameObject>> lstitem;

    void OnHide(bool close) override;
    void OnClickBtnOutside() override {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeEntries();
    engine::Routine AnimateEntries();
    engine::Routine PopIn(engine::Handle<engine::GameObject> entry, float duration);
    void ReopenSeasonPass(std::function<void()> handedOn);

    std::vector<engine::Tween> tweens_;
};

}  // namespace game
