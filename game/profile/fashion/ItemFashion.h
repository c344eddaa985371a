#pragma once
// One cell of a wardrobe tab: one item of one slot, its look decided by the item's kind, ownership, the
// worn outfit, the running season pass and fashion week and the device calendar; its buttons buy the
// item with gems, put it on, preview it on the shared model or lead to the event. Owned by the
// wardrobe, which builds one per item row of a tab.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TableFashionRows.h"

namespace game {

enum class TYPE_FASHION { NONE = 0, HEAD = 1, BODY = 2, SHOES = 3, ACCESSORY = 4 };

class ItemFashion final : public engine::ComponentOf<ItemFashion> {
public:
    const char* TypeName() const override { return "ItemFashion"; }
    enum class UIState { Chosen = 1, Puton = 2 };
    // The kinds of `State` the cell treats on their own.
    static constexpr int kFree = 0, kGems = 1, kSeasonPass = 2, kFashionWeek = 3, kNeverListed = 10;

    int intType = 0;
    int iD = 0, clan = 0, price = 0, IDSeasonPass = 0, IDEvent = 0, state = 0;
    int monthSSP = 0, monthEvent = 0, yearEvent = 0;
    std::string name, collect;
    engine::Handle<engine::Text> txtPrice, txtEvent, txtHeader, txtTimeCountdown, txtBubble;
    engine::Handle<engine::Image> img_Icon, img_lock, img_Bg;
    engine::Handle<engine::Button> btnBuy, btnEvent, btnChosen, btnPuton, btnSelItem, btnGo;
    engine::Handle<engine::GameObject> objLocked, objLineSelect, objBubble;
    std::vector<engine::Sprite> sprBg;  // 0 normal, 1 highlighted event
    TYPE_FASHION _type = TYPE_FASHION::NONE;
    std::string strLock;
    engine::Handle<engine::GameObject> _insEffect;

    void SetData(const TableFashion& row, TYPE_FASHION slot);
    void SetItemFashion();
    void SetFashionType();
    void SetFashionItem(int currentId);
    void ToggleUIState(int currentId);
    void SetItemAvailable();
    void SetUI(UIState uiState);
    void SetButtonState(UIState uiState);
    void ClickBuy();
    void ClickSelect();
    void ClickSelItem();
    void LoadShowPopupSSP();
    void ChangeFashion(int currentId, int unlock, std::vector<engine::Handle<ItemFashion>>& list);
    void PlayAniShowbbfs(const std::string& text);
    void PLayAniHidebbfs();
    void EventAniHidebbfs();
    void ResetBubble();
    static std::string GetTranslation(const std::string& key);
    static int ConvertTypeEnumToInt(TYPE_FASHION slot);

    // Whether the cell shows its highlighted event background.
    bool Highlighted() const;
    // The buttons shown, for the looks: buy, event, chosen, put-on.
    bool Shows(const engine::Handle<engine::Button>& button) const;

    // The device calendar (year, month 1..12); tests pin it.
    static std::pair<int, int> DeviceDate();
    static void SetDateOverride(std::optional<std::pair<int, int>> date) { dateOverride_ = date; }

protected:
    void Start() override;

private:
    void BindButtons();
    void Buy();
    void EventLook(bool withButton);
    void Background(int index);
    int WornId() const;
    engine::Routine DestroyEffectLater(engine::Handle<engine::GameObject> effect);

    static inline std::optional<std::pair<int, int>> dateOverride_;
};

}  // namespace game
