#pragma once
// The fashion week's two offer screens and their pack cells. The pack offer shows the ladder of pack 1
// and pack 2 (real money) and the free outfit pack 3 that pack 2 unlocks; the emerald offer sells
// emeralds for the track in two packs priced by the player's spend tier. Each screen runs its own
// countdown on real time and closes, without its hide callback, when the event ends. One live instance
// each; owned by the popup opener.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/GameRewardItem.h"
#include "game/map/AutoPopupChain.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

// What both offer screens share: the top bar, the header by language and the countdown.
class FashionWeekOfferScreen : public PopWindowsBase, public AutoShownPopup {
public:
    engine::Handle<engine::Text> txtTimeCountdown, txtHeader;
    engine::Handle<engine::Image> imgHeader;
    std::vector<engine::Sprite> lstText;

    void UpdateUI() override;
    void UpdateTopbar() override;
    // Hides the screen without sound and without its hide callback.
    void OnHide();
    using PopWindowsBase::OnHide;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCountdown();
    void StopCountdown();
    engine::RoutineId countdown_{};
};

class IAPFashionWeek final : public FashionWeekOfferScreen {
public:
    const char* TypeName() const override { return "IAPFashionWeek"; }
    static constexpr const char* kName = "IAPFashionWeek";
    static IAPFashionWeek* Instance();
    std::vector<engine::Sprite> lstbtn;  // buy button: 0 inactive, 1 active

protected:
    void Awake() override;
};

class IAPFashionWeekEmerald final : public FashionWeekOfferScreen {
public:
    const char* TypeName() const override { return "IAPFashionWeekEmerald"; }
    static constexpr const char* kName = "UIFashionWeekIAPEmerald";
    static IAPFashionWeekEmerald* Instance();
    engine::Handle<engine::Image> imggift;

protected:
    void Awake() override;
    void Start() override;
};

class IAPItemFashionWeek final : public engine::ComponentOf<IAPItemFashionWeek> {
public:
    const char* TypeName() const override { return "IAPItemFashionWeek"; }
    static constexpr int kFreePack = 3;

    int idPack = 1;
    engine::Handle<engine::Text> txtSale, txtPrice;
    engine::Handle<engine::GameObject> groupCoinGem, groupBoost;    // reward line templates
    engine::Handle<engine::GameObject> groupReward1, groupReward2;  // where the filled lines go
    engine::Handle<engine::GameObject> grLock, grSale;
    engine::Handle<engine::Button> btnBuy, btnShowtxt;
    int sale = 0;
    float price = 0;
    std::string bundlePack;
    std::vector<GameRewardItem> Rewards;
    engine::Sprite sptGift;

    void SetButton();
    void OnClickBtnBuy();
    void OnClickShowText();
    void RefreshPrice();
    bool active() const { return active_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void LoadPack();
    void FillRewards();
    bool active_ = false;
    std::vector<engine::Handle<engine::GameObject>> lines_;
};

class IAPItemFashionWeekEmerald final : public engine::ComponentOf<IAPItemFashionWeekEmerald> {
public:
    const char* TypeName() const override { return "IAPItemFashionWeekEmerald"; }

    int idPack = 1;
    engine::Handle<engine::Text> txtSale, txtCoinGem, txtPrice;
    engine::Handle<engine::Button> btnBuy;
    int sale = 0;
    float price = 0;
    std::string bundlePack;
    int Rewards = 0;

    void OnClickBtnBuy();
    void RefreshPrice();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace game
