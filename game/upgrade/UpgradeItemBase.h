#pragma once
// One row of the upgrade screen: the view and the purchase of one item of the hospital's upgrade
// table. The base holds what every kind shares: the three display states (locked, buyable, full),
// the icon and rank marks, the info and upgrade buttons, the button animation and the steps after a
// purchase; each kind (nurse, doctor, automatic device, device, revenue, patience) binds it to one
// list of the table and adds its price and the value a purchase writes. A scene component on a row
// of the upgrade list, owned by its object; the animation runs on game time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/upgrade/UpgradeData.h"

namespace game {

class UpgradeItemBase : public engine::ComponentOf<UpgradeItemBase> {
public:
    const char* TypeName() const override { return "UpgradeItemBase"; }

    int currentRank = 1;
    int id = 0;
    UpgradeData currentUpgradeData;
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Image> imgBg, imgItemIcon, imgPriceIcon, imgRecommend, imgBGLock, imgArrow;
    engine::Handle<engine::Text> txtHeader, txtPrice, txtUpgradeInfo1, txtUpgradeInfo2, txtUnlock,
        txtRecommend;
    engine::Handle<engine::Button> btnUpgrade, btnInfo;
    engine::Handle<engine::GameObject> objUnlock, objLock, objRank, objFully, objInfoUpgrade;
    std::vector<engine::Handle<engine::Image>> imgRank;
    UpgradeItemData data;
    bool IsGemPrice = false;
    bool unlocked = false;
    bool maxedRank = false;
    bool reverse = false;
    std::string NameSpriteBg, NameSpriteBgLock;
    int DevicesIDUpgradeImage = 0;
    engine::Vec3 scaleDefaul = engine::Vec3::One();

    virtual void OnSetItemData();
    virtual void OnSetUI();
    virtual void OnSetData(int Lv_Unlock, int Lv_Rank, int Lv_MaxRank, const std::string& imgBgLock,
                           const std::string& imgBgUnlock, const std::string& path, bool isResource);
    virtual void OnShowLockItem();
    virtual void UpgradeItem() {}
    virtual void CompleteUpgrade();

    void OnClickBtnUpgrade();
    void OnClickBtnInfo();
    void ShowRecommend(bool active, bool hight);
    // Counts the badge tags ShowRecommend changed: a tag write moves no tree version, so a reader
    // that keeps the badges it found compares this too.
    static std::uint64_t BadgeTagWrites() { return badgeTagWrites_; }
    void SetAniUpgrade();

    // Icon path of a row at `rank`: the hospital's resource folder in hospitals 1 to 3, else the
    // bundle asset's name; `builtIn` forces the first hospital's folder (the nurse rows).
    static std::string IconPath(const UpgradeItemData& row, int rank, bool builtIn);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The row `ownId` of `list`, and its saved rank capped at MaxRank; false (logged) when the list
    // has no such row, a placement fault of the screen.
    bool TakeRow(const std::vector<UpgradeItemData>& list, int ownId, const char* rankPrefix);
    // Localised "UpgradeNew/" + key, with parameters.
    static void SetTerm(engine::Text* text, const std::string& key, const engine::TermParams& params = {});
    // The price text with its icon; "Free" (upper-cased, icon hidden) for 0 when `freeWhenZero`.
    void ShowPrice(int price, bool freeWhenZero);
    // The coin purchase: pays and runs the success steps, or asks the out-of-coins store.
    void BuyWithCoins(int price, const std::string& changeType, const std::string& detail);
    // After the coins are paid: the kind's own success steps.
    virtual void OnUpgradeSuccessful(int /*coinSpent*/) {}
    // The shared steps of a successful coin purchase, around the kind's value (`writeValue`).
    void SuccessSteps(int coinSpent, const char* rankPrefix, int ownId);
    virtual void WriteValue() {}
    virtual void AfterSuccess() {}
    // Whether a purchase paid at once plays the button animation (all kinds but the doctor row).
    virtual bool AnimatesPurchase() const { return true; }
    void PlayUpgradeEffect();
    // Whether the last refresh found the row in the table (no table is loaded outside a hospital).
    bool rowFound_ = false;
    // The row's title, and its effect caption and values (the arrow between two values shown or not).
    void SetTitle(const std::string& key, const std::string& style);
    void SetEffect(const std::string& captionKey, const std::string& valueKey,
                   const engine::TermParams& params, bool arrow);

private:
    void ShowBuyable(const std::string& path, int rank, bool isResource);
    void ShowFull(const std::string& path, int maxRank, bool isResource);
    void SetIcon(const std::string& path, bool fromBundle);
    void ShowMarks(int lit);
    void OnDeviceUpgraded(EventName, std::any payload);
    EventDispatcher::Handler DeviceHandler();

    static inline std::uint64_t badgeTagWrites_ = 0;
};

}  // namespace game
