/*
 * Switches the sticker picker between its sets, reads the set table and sends the pressed sticker.
 * A set is an index shared by two lists: btnCategory[i] selects objSticker[i], so both must keep
 * the same order. Showing the popup and pressing a category button both go through
 * StickerCatagory. A sticker item knows no picker; it sends through the chat socket and then
 * closes whichever picker the shared instance returns.
 */
#include "game/social/StickerController.h"

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Json.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/popups/LeastPopup.h"
#include "game/social/GameSocketManager.h"
#include "game/social/SocialUi.h"

namespace game {
namespace {

SceneInstance<StickerController> instance;

}  // namespace

StickerController* StickerController::Instane() { return instance.Get(); }

void StickerController::Awake() {
    PopWindowsBase::Awake();
    instance.Take(this);
}

void StickerController::OnShow() {
    // Claimed on each show as well as in Awake, because ItemSticker finds the picker it closes
    // through this instance.
    instance.Take(this);
    PopWindowsBase::OnShow();
    // The first set is selected on each show, so an earlier choice is not remembered; this also
    // plays the category sound.
    StickerCatagory(0);
}

// Clearing before connecting keeps a repeated call from stacking handlers, but it also drops
// handlers connected to these buttons elsewhere. An empty slot is skipped without shifting the
// others, so i still matches its panel.
void StickerController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    for (std::size_t i = 0; i < btnCategory.size(); ++i)
        if (engine::Button* button = btnCategory[i].Get()) {
            button->onClick.Clear();
            button->onClick.Connect([this, i] { StickerCatagory(static_cast<int>(i)); });
        }
}

// Resets the whole row before marking the choice, so the previous selection need not be known. An
// index outside the lists, such as 5 with four sets, leaves the buttons enabled and no panel
// shown. The two lists are checked separately as their lengths may differ.
void StickerController::StickerCatagory(int index) {
    Sound(&AudioManager::PlaySoundClickBin);
    for (auto& handle : btnCategory)
        if (engine::Button* button = handle.Get()) {
            if (auto* image = button->gameObject()->GetComponent<engine::Image>())
                image->SetSprite(btnDisable);
            button->SetInteractable(true);
        }
    for (auto& panel : objSticker) game::Show(panel, false);
    if (index >= 0 && index < static_cast<int>(btnCategory.size()))
        if (engine::Button* button = btnCategory[index].Get()) {
            if (auto* image = button->gameObject()->GetComponent<engine::Image>())
                image->SetSprite(btnActive);
            button->SetInteractable(false);
        }
    if (index >= 0 && index < static_cast<int>(objSticker.size())) game::Show(objSticker[index], true);
}

// Keys are set numbers as text: {"2":[{"ID":7,"Category":2}]} gives set 2 with one item. An empty
// list still makes a set, entries that are not objects are skipped, and a missing ID or Category
// reads as 0. The map orders sets by number, so 10 follows 2.
std::map<int, std::vector<ItemCategory>> StickerController::ReadCategories() {
    std::map<int, std::vector<ItemCategory>> out;
    try {
        const auto json = engine::ParseJson(ConnectDB::LoadFileJson(kTable));
        if (!json || !json->is_object()) return out;
        for (const auto& [key, list] : json->items()) {
            if (!list.is_array()) continue;
            // A key that does not start with a number makes stoi throw. The catch lies outside the
            // loop, so the sets read before it are returned and the rest are dropped.
            auto& items = out[std::stoi(key)];
            for (const auto& item : list)
                if (item.is_object()) items.push_back({item.value("ID", 0), item.value("Category", 0)});
        }
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING("social", "sticker sets: {}", e.what());
    }
    return out;
}

// Just the number of sets counts here: three sets give three copies of the button and three of the
// panel. The two templates are checked separately, so a missing one does not stop copies of the
// other.
void StickerController::ConnectCategory() {
    dicCategory = ReadCategories();
    for (std::size_t i = 0; i < dicCategory.size(); ++i) {
        if (engine::GameObject* button = ButtonSticker.Get()) engine::Instantiate(button, groupButton.Get());
        if (engine::GameObject* panel = objSrollView.Get()) engine::Instantiate(panel, objParentScroll.Get());
    }
}

// A button assigned beforehand wins; otherwise the one on the same object is used, and with
// neither the item cannot be pressed.
void ItemSticker::Start() {
    if (!btnSticker) btnSticker = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* button = btnSticker.Get()) button->onClick.Connect([this] { OnClick(); });
}

// Without internet the click still sounds, but nothing is sent and the picker stays open for
// another try. With internet the picker closes even if there is no chat manager to send through.
void ItemSticker::OnClick() {
    SocialUi::Click();
    if (!GameUtils::CheckHasInternet()) return;
    if (GameSocketManager* chat = GameSocketManager::Instance()) chat->SendStickerMsg(sticker_id, _category);
    if (StickerController* picker = StickerController::Instane()) picker->OnClickBtnClose();
}

namespace {
// RegisterPopupTypes runs ahead of the entry that names PopWindowsBase as its base. The quoted
// field names are separate text keys: renaming a member does not rename its key, and changing a
// key breaks data that uses the old one.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using engine::TypeRegistry;
    TypeRegistry::Register<StickerController>("StickerController")
        .Base<PopWindowsBase>()
        .Field("btnCategory", &StickerController::btnCategory)
        .Field("objSticker", &StickerController::objSticker)
        .Field("btnActive", &StickerController::btnActive)
        .Field("btnDisable", &StickerController::btnDisable)
        .Field("ButtonSticker", &StickerController::ButtonSticker)
        .Field("groupButton", &StickerController::groupButton)
        .Field("objSrollView", &StickerController::objSrollView)
        .Field("objParentScroll", &StickerController::objParentScroll)
        .Field("_content1", &StickerController::_content1);
    TypeRegistry::Register<ButtonSticker>("ButtonSticker").Field("imgType", &ButtonSticker::imgType);
    TypeRegistry::Register<ItemSticker>("ItemSticker")
        .Field("btnSticker", &ItemSticker::btnSticker)
        .Field("sticker_id", &ItemSticker::sticker_id)
        .Field("_category", &ItemSticker::_category);
    return true;
}();
}  // namespace

}  // namespace game
