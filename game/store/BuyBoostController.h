#pragma once
// The booster purchase popup: one booster for its gem price, opened where a booster is out of stock
// (level popup, pause popup, in-level buttons). Too few gems open the small gem store for the rest. In
// a level, a bought Freeze, RobotService or CleanMachine starts at once. Owned by the popup opener.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/core/TableSharedRows.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class BuyBoostController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "BuyBoostController"; }
    static BuyBoostController* Instance() { return instance_.Get(); }

    NamePopups Namepopup = NamePopups::None;
    engine::Handle<engine::Image> imgBoost;
    std::vector<engine::Sprite> lstSprite;  // by BOOST_TYPE value
    engine::Handle<engine::Text> txtGem, txtContent, txtHeader;
    engine::Handle<engine::Button> btnBuy, btnStore;
    BoostItemData data;
    BOOST_TYPE boostType = BOOST_TYPE::Freeze;
    std::string location;

    // The booster table's key of a booster (0 outside the table).
    static int TableKey(BOOST_TYPE type);
    void SetUIAndData(BOOST_TYPE type);
    void OnClickBtnBuy();
    void OnClickBtnStore();
    void ReSetUI();

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UseInLevel();
    static inline SceneInstance<BuyBoostController> instance_;
};

}  // namespace game
