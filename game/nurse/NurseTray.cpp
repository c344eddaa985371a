// The tray of NurseMovement: 1..5 slots of item ids (0 empty), drawn in five pose groups and five sizes.
#include "game/core/GameUtils.h"
#include "game/nurse/NurseItemSprites.h"
#include "game/nurse/NurseMovement.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Pose groups in the order of gr_Tray: idle, walk up, walk out, walk right, walk left.
constexpr int kGroups = 5;

}  // namespace

// The renderer list that belongs to the current tray size. A NumTray outside 1..5 gives null, and
// SetTray and SetLayerItemTray then do nothing.
std::vector<engine::Handle<engine::SpriteRenderer>>* NurseMovement::TraySprites() {
    switch (NumTray) {
        case 1:
            return &_pointTray1;
        case 2:
            return &_pointTray2;
        case 3:
            return &_pointTray3;
        case 4:
            return &_pointTray4;
        case 5:
            return &_pointTray5;
        default:
            return nullptr;
    }
}

// Draws one slot's item in all five pose groups at once, so the picture stays right when she
// turns. An empty sprite clears the slot. The ids in _lstIDMedicine_Tray are not touched; callers
// keep the two in step.
void NurseMovement::SetTray(int index, const engine::Sprite& spr) {
    auto* sprites = TraySprites();
    if (!sprites || index < 0 || index >= NumTray) return;
    for (int k = 0; k < kGroups; ++k) {
        // Entries run slot by slot with the five poses inside each slot: slot 0 owns 0..4 and slot
        // 2 owns 10..14, so a three-slot tray uses 15 entries.
        const std::size_t entry = static_cast<std::size_t>(kGroups * index + k);
        if (entry < sprites->size())
            if (engine::SpriteRenderer* renderer = (*sprites)[entry].Get()) renderer->SetSprite(spr);
    }
}

namespace {

// Entries outside the list and null handles are skipped, so -1 can fill an unused argument.
void SetEntries(std::vector<engine::Handle<engine::SpriteRenderer>>& sprites,
                std::initializer_list<int> entries, const engine::Sprite& spr) {
    for (int entry : entries)
        if (entry >= 0 && entry < static_cast<int>(sprites.size()) && sprites[entry])
            sprites[entry]->SetSprite(spr);
}

}  // namespace

// This and the next four write to raw entries of one fixed list, whatever NumTray is; SetTray is
// the one that follows the current size and slot layout.
void NurseMovement::SetImgTray1(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr) {
    SetEntries(_pointTray1, {in1, in2, in3, in4, in5}, spr);
}
void NurseMovement::SetImgTray2(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr) {
    SetEntries(_pointTray2, {in1, in2, in3, in4, in5}, spr);
}
void NurseMovement::SetImgTray3(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr) {
    SetEntries(_pointTray3, {in1, in2, in3, in4, in5}, spr);
}
void NurseMovement::SetImgTray4(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr) {
    SetEntries(_pointTray4, {in1, in2, in3, in4, in5}, spr);
}
void NurseMovement::SetImgTray5(int in1, int in2, int in3, int in4, int in5, const engine::Sprite& spr) {
    SetEntries(_pointTray5, {in1, in2, in3, in4, in5}, spr);
}

void NurseMovement::SetShowTray(bool isGrIdle, bool isGrWalkUp, bool isGrWalkOut, bool isGrWalkRight,
                                bool isGrWalkLeft) {
    const bool show[kGroups] = {isGrIdle, isGrWalkUp, isGrWalkOut, isGrWalkRight, isGrWalkLeft};
    for (int i = 0; i < kGroups && i < static_cast<int>(gr_Tray.size()); ++i)
        if (gr_Tray[i]) gr_Tray[i]->SetActive(show[i]);
}

// Idle is off here, and a name that matches none of the four walks hides every group.
void NurseMovement::ShowTrayGroupOf(const std::string& walk) {
    SetShowTray(false, walk == WalkUp, walk == WalkOut, walk == WalkRight, walk == WalkLeft);
}

void NurseMovement::ShowLvTray(bool is1, bool is2, bool is3, bool is4, bool is5) {
    const bool show[5] = {is1, is2, is3, is4, is5};
    for (int size = 0; size < 5; ++size)
        for (int k = 0; k < kGroups; ++k) {
            // Grouped by size first, then pose: the three-slot tray has size index 2 and owns
            // 10..14. One flag therefore switches all five poses of its size.
            const std::size_t entry = static_cast<std::size_t>(size * kGroups + k);
            if (entry < gr_LvTray.size() && gr_LvTray[entry]) gr_LvTray[entry]->SetActive(show[size]);
        }
}

void NurseMovement::InsMedicine(int ID_Medicine, const std::vector<engine::Sprite>& sprite) {
    InsMedicine(ID_Medicine, sprite, ID_Medicine);
}

// Puts the item in the first empty slot: 8 added to 5, 0, 0 gives 5, 8, 0. On a full tray the item
// is dropped and nothing is returned to tell the caller, so CheckTrayFull has to be asked
// beforehand where that matters.
void NurseMovement::InsMedicine(int ID_Medicine, const std::vector<engine::Sprite>& sprite, int spriteIndex) {
    SetShowTray(true, true, true, true, true);
    for (int i = 0; i < static_cast<int>(_lstIDMedicine_Tray.size()); ++i) {
        if (_lstIDMedicine_Tray[i] != 0) continue;
        _lstIDMedicine_Tray[i] = ID_Medicine;
        // An index outside the sprite list still takes the slot; the item is carried but drawn
        // with an empty sprite.
        const bool known = spriteIndex >= 0 && spriteIndex < static_cast<int>(sprite.size());
        SetTray(i, known ? sprite[spriteIndex] : engine::Sprite{});
        break;
    }
    // Every pose group ends hidden, even when nothing was added. The caller has to show one again,
    // as SetMedicineTray does with the idle group.
    SetShowTray(false, false, false, false, false);
}

// A tray with no slots at all counts as full.
bool NurseMovement::CheckTrayFull() const {
    for (int id : _lstIDMedicine_Tray)
        if (id == 0) return false;
    return true;
}

// Clears only the pictures of slots whose id is already 0 and leaves carried items alone, so an
// item must have its id zeroed before this call to disappear.
void NurseMovement::ResetMedicine() {
    SetShowTray(true, true, true, true, true);
    for (int i = 0; i < static_cast<int>(_lstIDMedicine_Tray.size()); ++i)
        if (_lstIDMedicine_Tray[i] == 0) SetTray(i, {});
    StartRoutine(IELoadDefault(0.2f, false));
}

void NurseMovement::SetLayerItemTray() {
    auto* sprites = TraySprites();
    if (!sprites) return;
    // One above the nurse's own order, so the items draw in front of her; without an animator the
    // base is 0 and they get 1. Hidden renderers are skipped, so this has to run again once
    // another pose group is shown or her order changes.
    const int order = (anmin ? anmin->sortingOrder() : 0) + 1;
    for (auto& handle : *sprites)
        if (engine::SpriteRenderer* renderer = handle.Get();
            renderer && renderer->gameObject()->activeInHierarchy())
            renderer->SetSortingOrder(order);
}

// Takes off items with ids above 20, except 22 and 220. The other slots do not move up: 71, 5, 22
// becomes 0, 5, 22, and the next InsMedicine fills the gap at the front.
void NurseMovement::NurseUseBootRobotService() {
    for (int i = 0; i < static_cast<int>(_lstIDMedicine_Tray.size()); ++i) {
        const int id = _lstIDMedicine_Tray[i];
        if (id > 20 && id != 22 && id != 220) {
            _lstIDMedicine_Tray[i] = 0;
            SetTray(i, {});
        }
    }
}

void NurseMovement::SetTrayTut() {
    const int level = GameData::OnGetLevel();
    // The level that hands out this item is 4 with upgrade control and 3 without, and only while
    // HasTutorial does not report GamePlay13.
    if (level == (GameUtils::IsControlUpgrade() ? 4 : 3) && !TutorialManage::HasTutorial("GamePlay13"))
        SetMedicineTray(1);
}

// With upgrade control the first two slots are overwritten whatever they hold; otherwise the item
// goes to the first empty slot through InsMedicine.
void NurseMovement::SetMedicineTray(int IdMedicine) {
    const std::vector<engine::Sprite>& sprites = NurseItemSprites::Service();
    if (GameUtils::IsControlUpgrade()) {
        const bool known = IdMedicine >= 0 && IdMedicine < static_cast<int>(sprites.size());
        // A one-slot tray has no second slot to fill.
        for (int slot = 0; slot < 2 && slot < static_cast<int>(_lstIDMedicine_Tray.size()); ++slot) {
            _lstIDMedicine_Tray[slot] = IdMedicine;
            SetTray(slot, known ? sprites[IdMedicine] : engine::Sprite{});
        }
    } else {
        InsMedicine(IdMedicine, sprites);
    }
    // Must come last, because InsMedicine leaves all groups hidden.
    SetShowTray(true, false, false, false, false);
}

}  // namespace game
