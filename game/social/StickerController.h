#pragma once
// The sticker picker, opened from the chat's sticker button: one category button and one sticker panel
// per set, laid out with the popup; the selected category's button is disabled until another is picked.
// A sticker press sends it to the team chat and closes the picker. Owned by the popup opener.
#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

struct ItemCategory {
    int ID = 0;
    int Category = 0;
};

class StickerController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "StickerController"; }
    static constexpr const char* kTable = "EmojiConfig";
    static StickerController* Instane();

    std::vector<engine::Handle<engine::Button>> btnCategory;
    std::vector<engine::Handle<engine::GameObject>> objSticker;
    engine::Sprite btnActive, btnDisable;
    std::map<int, std::vector<ItemCategory>> dicCategory;
    engine::Handle<engine::GameObject> ButtonSticker, groupButton, objSrollView, objParentScroll, _content1;

    void StickerCatagory(int index);
    void ConnectCategory();
    // The sticker sets of "EmojiConfig"; none when it cannot be read.
    static std::map<int, std::vector<ItemCategory>> ReadCategories();
    void OnShow() override;
    void InitButtonEvents() override;

protected:
    void Awake() override;
};

class ButtonSticker final : public engine::ComponentOf<ButtonSticker> {
public:
    const char* TypeName() const override { return "ButtonSticker"; }
    engine::Handle<engine::Image> imgType;
};

class ItemSticker final : public engine::ComponentOf<ItemSticker> {
public:
    const char* TypeName() const override { return "ItemSticker"; }
    engine::Handle<engine::Button> btnSticker;
    int sticker_id = 0;
    int _category = 0;
    void OnClick();

protected:
    void Start() override;
};

}  // namespace game
