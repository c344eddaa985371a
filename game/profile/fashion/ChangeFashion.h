#pragma once
// The change-fashion offer: one whole outfit (the same item id in all four slots) for one purchase or
// for rewarded ads watched over time, with the outfit's icons and the nurse dressed in it; and its entry
// button on the upgrade screen's wardrobe tab. One live offer popup, owned by the popup opener.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class ChangeFahionController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "ChangeFahionController"; }
    static constexpr const char* kPopupName = "BuyFashion";

    static ChangeFahionController* Instance();

    engine::Handle<engine::GameObject> objWatchAds, objBuy, objReward;
    engine::Handle<engine::GameObject> item1, item2, item3, item4, item5;
    engine::Handle<engine::Text> txtBtnAds, txtWatched, txtPrice, txtAdsDetail, txtName, txtDetail;
    engine::Handle<engine::Button> btnWatchAds, btnBuy, btnReward;
    engine::Sprite sprGrey;
    engine::Handle<engine::Image> imgProcess, imgBgProcess;
    engine::Handle<engine::Image> imgItem1, imgItem2, imgItem3, imgItem4, imgItem5;
    engine::Handle<engine::Image> imgIconAds;
    std::vector<engine::Sprite> bgProcess, Process, sprIconAds;  // 0 unavailable, 1 available
    float price = 0;
    float indexGoal = 0;
    static inline int isCheckCountry = -1;
    bool isClose = false;
    bool noAdsReward = false;
    engine::Handle<engine::GameObject> parent, pos;

    void CheckTypeUser();
    static engine::Sprite SetSprite(GameSetting::Atlas& atlasCache, const char* path, int slot);
    void SetUI();
    void UpdateAdsWatch();
    void SaveReward();
    void OnClickBtnBuy();
    void ClickWatchAds();
    void Closereward();
    void OnClickBtnClose() override;
    void UpdateTopbar() override;
    static int ConvertTypeEnumToInt(int slot) { return slot >= 1 && slot <= 4 ? slot : 0; }

    // The ads a new day may watch again: the daily count restarts at the first ad of a server day.
    static void RollAdsDay();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Refresh();
    engine::Routine DelayShowReward();
    void AdLook(bool ready);
    static void Warn(int type);
    bool started_ = false;
};

// The offer's entry button: the offered outfit's picture; a tap opens the offer.
class ChangeFashionMC final : public engine::ComponentOf<ChangeFashionMC> {
public:
    const char* TypeName() const override { return "ChangeFashionMC"; }
    std::vector<engine::Sprite> lstImgFahion;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Button> btnChange;
    void ClickShowPopupChange();

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace game
