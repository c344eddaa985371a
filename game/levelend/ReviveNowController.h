#pragma once
// The survival pack inside the rescue popup: a store product picked by the rescue kind and the level's
// goal type; once bought its rewards are granted, the pre-level booster that suits the failure is
// switched on (or one is stocked when it already runs) and the rescue is applied as if bought with gems.
// A component on the rescue popup's child group, owned with it. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelend/TableDontGiveUp.h"
#include "game/store/StoreItemData.h"

namespace game {

class NeedMoreController;

class ReviveNowController final : public engine::ComponentOf<ReviveNowController> {
public:
    const char* TypeName() const override { return "ReviveNowController"; }

    // The pack of a rescue kind and goal type: its index in the survival list, its bonus mark, its
    // caption and the pre-level booster it switches on. index is -1 when the kind has no pack there.
    struct Pack {
        int index = -1;
        const char* caption = "";
        BOOST_TYPE booster = BOOST_TYPE::SuperMachine;
    };
    static Pack PackFor(DGU_TYPE type, int goalType);
    // Switches the pre-level booster on for the level, or stocks one when it already runs.
    static void SwitchOnBooster(BOOST_TYPE booster);

    engine::Handle<NeedMoreController> controller;
    StoreItemData data;
    std::string locationInit = "NeedMore";
    int typeShow = 0;
    std::vector<engine::Handle<engine::GameObject>> lstBonus;
    engine::Handle<engine::Image> imgMainBoost, imgCoinGem, imgBoost;
    engine::Handle<engine::Text> txtNum, txtPrice, txtSale, txtCoinGem, txtBoost;
    engine::Handle<engine::Button> btnBuy;
    engine::Handle<engine::GameObject> groupCoinGem, groupBoost, groupReward1, groupReward2;

    void RefreshPriceButton();
    void SetUI(int index, NeedMoreController* popup);
    void OnClickBtnBuy();
    // Whether a pack was found for the rescue.
    bool HasPack() const { return pack_.index >= 0 && filled_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    std::string PopupName() const;
    void OnBought();
    Pack pack_;
    bool filled_ = false;
};

}  // namespace game
