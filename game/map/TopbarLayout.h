#pragma once
// The layout side of the top bar's view: which counter groups show, whether their buttons take taps,
// the spacing of the left group, where the key-and-card group sits, the weather decoration, the
// bar's sorting order and its scale. A component on the bar's template beside the view
// (TopbarMapController), its groups bound from the template; owned by the bar. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace game {

class TopbarLayout final : public engine::ComponentOf<TopbarLayout> {
public:
    const char* TypeName() const override { return "TopbarLayout"; }

    // The groups of the bar and their buttons.
    engine::Handle<engine::GameObject> groupHeart, groupCoin, groupGem, groupUsd, groupKey, groupCard,
        groupStars, groupSmile, groupKeyCard;
    engine::Handle<engine::Button> btnHeart, btnCoin, btnGem, btnUsd, btnKey, btnCard, btnStars, btnSmile;
    engine::Handle<engine::GameObject> plusCoin, plusGem, addHeart, freeGem, firstPurchase, weatherDecor;
    engine::Handle<engine::HorizontalLayoutGroup> leftGroup;
    engine::Handle<engine::Text> txtCoin, txtGem, txtUsd, txtSmile;

    // True while a custom layout is applied, false after the default one.
    bool isShowTopbarCustom = false;
    // The full store was opened in this run (set by the store), so the first-purchase marker stays off.
    static inline bool showShop = false;

    static constexpr float kKeyCardDefaultX = -220;

    // The default map layout; its buttons take taps exactly when blockClick is true.
    void ShowTopbarDefault(bool blockClick);
    // A popup's layout; its tap-able marks and buttons are on exactly when blockClick is false.
    void ShowTopbarCustom(bool showCoin, bool showGem, bool showHeart, bool showUsd, bool showCard,
                          bool blockClick, bool showKey, bool showSmile);
    // Only the card group, taps blocked.
    void showTopbarStars();
    void OnSetLayerTopbar(int order);
    void SetPosTopBar(bool, bool);
    // false hides the weather decoration; true shows it exactly in the map game state.
    void ControlWeatherDecor(bool ischeck);
    void SetScale(float scale);
    float Scale() const;
    int SortingOrder() const;
    // The coin, gem and dollar numbers of the bar.
    void UpdateCoinGem();
    void UpdateUsd();
    // Whether a group shows (for tests and the flights).
    static bool Shows(const engine::Handle<engine::GameObject>& group);

private:
    void SetButtons(bool on, bool alsoCoinGemKeyStarsUsd);
    void SetSpacing(bool blockClick, bool isDefault);
    void MoveKeyCard(float x);
    engine::Canvas* BarCanvas();
    engine::Handle<engine::Canvas> canvas_;
};

}  // namespace game
