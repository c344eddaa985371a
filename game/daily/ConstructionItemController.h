#pragma once
// The book's construction tab: a column of two decoration items, and one item, locked (level too
// low), buildable or built. Choosing a buildable item with enough cards takes the book off the screen,
// zooms onto the decoration's place and starts the choice of its option; without the cards it opens
// need-more-cards (not on level 1). Components on the "ConstructionItemColumn" list entry. Main
// thread only.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TableSharedRows.h"

namespace game {

class ConstructionItemController final : public engine::ComponentOf<ConstructionItemController> {
public:
    const char* TypeName() const override { return "ConstructionItemController"; }
    static constexpr const char* kIconPath = "Decorate/UIOption/Hos";  // + hospital + "/" + id

    engine::Handle<engine::Image> imgBg, imgIcon, imgStar;
    engine::Handle<engine::Text> txtUnlock, txtStar;
    engine::Handle<engine::GameObject> goNoti, groupStar, goTick, groupLock, groupUnlock;
    engine::Handle<engine::Button> btnChoose;
    engine::Sprite sprBgUnlock, sprBgLock, sprCardShow, sprCardHide;

    std::optional<ItemDecorCfg> _itemDecor;
    int ID = 0;
    int levelUnlock = 0;
    int currentStar = 0;
    bool isLock = true;
    bool isLockClick = false;

    // Draws decoration `index` of the sorted list; an index past the list hides the item.
    void Init(int index);
    void ClickChooseDecor();

    // A table position of exactly three numbers ("x,y,z", "." decimals); none otherwise.
    static std::optional<engine::Vec3> ParsePosition(const std::string& text);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Draw();
    void ChooseWithCards();
};

class ConstructionItemColumn final : public engine::ComponentOf<ConstructionItemColumn> {
public:
    const char* TypeName() const override { return "ConstructionItemColumn"; }
    std::vector<engine::Handle<ConstructionItemController>> constructionItems;

    // Column c shows decorations 2c and 2c + 1; items at or past `total` are hidden.
    void Init(int column, int total);
};

}  // namespace game
