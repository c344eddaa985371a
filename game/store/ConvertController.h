#pragma once
// The conversion popup: names the missing currency and, for coins and dollars, offers to pay the
// shortfall in gems (the opener's action runs first, then every coin or dollar held and the gem price
// are taken); for missing gems it only points to the store. Owned by the popup opener; main thread.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class ConvertController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "ConvertController"; }
    static ConvertController* Instance() { return instance_.Get(); }

    NamePopups Namepopup = NamePopups::None;
    engine::Handle<engine::GameObject> objGroup1, objGroup2;
    engine::Handle<engine::Image> imgCurrency, imgGem;
    engine::Handle<engine::Text> txtHeader, txtCurrency, txtGem, txtContent, txtCurrency2, txtContent3,
        txtTitle;
    engine::Handle<engine::Button> btnConvert, btnStore, btnOK;
    engine::Handle<engine::Text> txtContent2;

    // What the opener asked for (kept for its callers).
    int insufficientType = 0;
    int insufficientCurrency = 0;
    std::function<void()> onConvert;
    bool showAtShop = false;
    // The gems the convert button takes.
    int gemPrice = 0;

    // insufficientType: an INSUFFICIENT_TYPE value.
    void SetUIAndData(int insufficientType, int insufficientCurrency, std::function<void()> onConvert,
                      bool showAtShop);
    void OnClickBtnStore();
    void OnClickBtnOK();
    static bool CheckLanguageCJK();

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowStoreOnly();
    void BindConvert(bool dollars);
    void Convert(bool dollars);
    bool pushedTopbar_ = false;
    static inline SceneInstance<ConvertController> instance_;
};

}  // namespace game
