#pragma once
// One box of the endless train's popup: its picture (free or paid), its price or "Free", its lock and
// the two buttons (claim or hint, and the reward info). The first free box is claimed here once per
// event; the other boxes are locked. Owned by the popup, which fills each cell from its row.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/endless/TableItemEndless.h"

namespace game {

class ItemEventEndless final : public engine::ComponentOf<ItemEventEndless> {
public:
    const char* TypeName() const override { return "ItemEventEndless"; }
    static constexpr const char* kFreeTerm = "Free";
    static constexpr const char* kBuyTerm = "IAP/Buy";
    static constexpr const char* kClaimedTerm = "Event Fashion week/btn_claimed";
    static constexpr float kLockedTextShift = 40;
    static constexpr float kResetDelay = 1;

    int IDTask = 0;
    int IDPack = 0;
    ItemEndlessData modelItem;
    engine::Handle<engine::Text> txtReward, txtBuy;
    engine::Handle<engine::Image> iconReward, imgBox;
    engine::Handle<engine::GameObject> ItemReward, InforReward, GroupReward, iconLock;
    engine::Handle<engine::Button> btnClaim, btnInforReward;
    std::string keyIAP;
    float Price = 0;
    std::vector<engine::Handle<engine::GameObject>> objReward;
    std::vector<engine::Sprite> lstBox;  // free, paid
    bool _ischeckShowBb = false;
    bool isShowReward = false;
    bool isShowTut = false;

    void SetUIItem(const ItemEndlessData& row);
    void ResetUIITem() { SetUIItem(modelItem); }
    void showReward(const ItemEndlessData& row);
    void Hide();
    static bool HasKey(std::string_view) { return false; }
    bool locked() const { return locked_; }
    // The free box of this event was taken: its buttons stay off whatever unlocks the others.
    bool taken() const { return taken_; }

    // The buttons.
    void OnClickFreeClaim();
    void OnClickHint();
    void OnClickInfo();

protected:
    void Awake() override;

private:
    void Lock();
    void OpenBubble(const std::vector<GameRewardItem>& rewards);
    engine::Routine UnlockAfterBubble();
    engine::Routine ResetAfterFlight();

    bool locked_ = false;
    bool taken_ = false;
    bool textShifted_ = false;
};

}  // namespace game
