#pragma once
// The two small shortage stores between a failed payment and the full store.
// StoreSmallController (gem shortage): two gem packs chosen around the missing gems and a button to the
// full store; its cells pop in one after another. StoreAISmallController (out of coins, over the
// upgrade screen): pays the missing coins with gems (CoinConvert), shows the real-money coin packs and,
// for players who buy nothing, the coin-for-an-ad panel in place of the last pack. Owned by the popup
// opener like any popup; game time; main thread only.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/store/IAPController.h"
#include "game/store/StoreItemData.h"

namespace game {

class CoinConvert;
class WatchToUpgrade;

class StoreSmallController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "StoreSmallController"; }
    static StoreSmallController* Instance() { return instance_.Get(); }

    NamePopups Namepopup = NamePopups::None;
    std::string prefabSmallItem;
    engine::Handle<engine::GameObject> groupItem;
    std::vector<engine::Handle<engine::GameObject>> lstObj;
    std::vector<StoreItemData> data;
    engine::Handle<engine::Button> btnMore;
    engine::Handle<engine::Text> txtContent;
    int idPack1 = 0, idPack2 = 0, Gem = 0;

    void SetData(int gem);
    void ShowShopFull();
    // The gem-table rows offered for a shortage (indices): the cheapest and the covering one for a
    // player who never paid, else the covering one and the next larger, which the last row lacks (it
    // is then offered alone). No row covers the shortage: the first row counts as covering it.
    static std::vector<size_t> PackRows(const std::vector<StoreItemData>& gems, int missing, bool paidBefore);

    void UpdateTopbar() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline SceneInstance<StoreSmallController> instance_;
};

class StoreAISmallController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "StoreAISmallController"; }
    static StoreAISmallController* Instance() { return instance_.Get(); }

    engine::Handle<engine::GameObject> groupGem;
    std::string prefabSmallItem;
    engine::Handle<engine::Image> imgNoGem;
    engine::Handle<engine::GameObject> objMore, objHeader1, objHeader2;
    std::string locationShow;
    TYPE_POPUP typeShow = TYPE_POPUP::CLICK_OPEN;
    engine::Handle<WatchToUpgrade> _watchads;
    engine::Handle<engine::Text> txtContent, txtHeader;
    engine::Handle<CoinConvert> coinConvert;
    engine::Handle<engine::GridLayoutGroup> gridLayout;
    int _Gem = 0;
    int _Type = 0;
    int _insufficientCurrency = 0;
    std::function<void()> actionRepeat;
    int currentPrice = 0;
    std::vector<engine::Handle<engine::GameObject>> listSmallItem;

    void OutOfGem(int gem, int price, int insufficientCurrency, std::function<void()> action);
    void ResetUI(EventName event, std::any payload);

    void UpdateTopbar() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline SceneInstance<StoreAISmallController> instance_;
};

}  // namespace game
