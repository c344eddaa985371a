#pragma once
// One level of the fashion week's track on the event screen: its number, its reward picture, the bar
// towards the next level and its state (locked, claimable, claimed) with the claim button. Owned by the
// event screen, which builds one per track row; the claim's offers open over the screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/events/fashionweek/TableFashionWeekReward.h"

namespace game {

class ItemFashionWeek final : public engine::ComponentOf<ItemFashionWeek> {
public:
    const char* TypeName() const override { return "ItemFashionWeek"; }

    int level = 0;
    int month = 0;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Image> imgbg, imgReward, imglock, imgTick, imglevel;
    std::vector<GameRewardItem> lstRewards;
    engine::Handle<engine::GameObject> grEffect, imgche, grClaim;
    std::vector<engine::Sprite> sprbg, spricon, sprCoinGem, sprgift;

    // `index` counts from 1.
    void SetUI(const FashionWeekData& row, int index);
    void ClaimReward();
    // After a claim's reward popup: the offers that open over the screen.
    void AutoShowIAP();
    void LoadActive(bool islock, bool istich, bool isBtn, bool isEffect, bool ische, int background,
                    int badge, bool isClaim, const char* textStyle);

    enum class State { Locked, Claimable, Claimed };
    State state() const { return state_; }

private:
    void LoadProgress();
    void LoadClaim();

    State state_ = State::Locked;
    int rows_ = 0;
};

}  // namespace game
