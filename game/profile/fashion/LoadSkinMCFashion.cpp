/*
 * Builds one combined skin from the per-slot name lists and item indices and puts it on the bound
 * figure. Bind chooses the figure, LoadNameSkin points at the shared lists and the index fields
 * pick the entries; UpdateCharacterSkin then composes the parts and passes them on to
 * UpdateCombinedSkin. The lists must be loaded before composing: while they are null, both the
 * outfit and its fallback fail and just the base skin is shown.
 */
#include "game/profile/fashion/LoadSkinMCFashion.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {

namespace {

// A null list, an index outside it and a name the data does not have all end as null, so Compose
// has one failure to test.
const engine::Skin* Entry(const engine::SkeletonData& data, const std::vector<std::string>* list, int index) {
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return data.FindSkin((*list)[static_cast<std::size_t>(index)]);
}

}  // namespace

// Binding one kind of figure clears the other, so Host has a single candidate. Data already held
// is kept when another figure is bound.
void LoadSkinMCFashion::Bind(engine::SkeletonAnimation* figure) {
    skeletonAnimation = figure;
    skeletonGraphic = nullptr;
    if (!SkeletonData && figure) SkeletonData = figure->skeletonData();
}

void LoadSkinMCFashion::Bind(engine::SkeletonGraphic* figure) {
    skeletonGraphic = figure;
    skeletonAnimation = nullptr;
    if (!SkeletonData && figure) SkeletonData = figure->skeletonData();
}

engine::SkeletonHost* LoadSkinMCFashion::Host() const {
    if (engine::SkeletonAnimation* figure = skeletonAnimation.Get()) return figure;
    return skeletonGraphic.Get();
}

void LoadSkinMCFashion::LoadSpineMc() {
    LoadNameSkin();
    engine::SkeletonHost* figure = Host();
    if (!figure || !SkeletonData) return;
    figure->SetSkeletonData(SkeletonData);
    figure->Initialize(true);
}

void LoadSkinMCFashion::LoadNameSkin() {
    // Head, bangs and hair are all read with headIndex, so these three lists must stay parallel.
    head = &GameSetting::Head;
    bang = &GameSetting::Bangs;
    hair = &GameSetting::Hair;
    body = &GameSetting::Body;
    shoes = &GameSetting::Leg;
    accessory = &GameSetting::Accessory;
}

void LoadSkinMCFashion::ReadSavedOutfit() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    DataFashion& fashion = model->fashion;
    headIndex = fashion.currentHead();
    bodyIndex = fashion.currentBody();
    shoesIndex = fashion.currentShoes();
    accessoryIndex = fashion.currentAccessory();
}

// A false return can leave characterSkin partly filled, so the caller has to compose again or
// reset it.
bool LoadSkinMCFashion::Compose(const engine::SkeletonData& data, int h, int b, int s, int a) {
    characterSkin = engine::Skin("character-base");
    const engine::Skin* parts[] = {data.FindSkin(baseSkin),  Entry(data, head, h), Entry(data, bang, h),
                                   Entry(data, hair, h),     Entry(data, body, b), Entry(data, shoes, s),
                                   Entry(data, accessory, a)};
    for (const engine::Skin* part : parts) {
        if (!part) return false;
        characterSkin.AddSkin(*part);
    }
    if (type_Fashion == FASHION::GAMEPLAY) {
        // The tray has six entries, so index 5 is the last valid one; 6 or a negative index fails
        // the whole composition.
        const auto t = static_cast<std::size_t>(trayIndex);
        const engine::Skin* carried = trayIndex >= 0 && t < tray.size() ? data.FindSkin(tray[t]) : nullptr;
        if (!carried) return false;
        characterSkin.AddSkin(*carried);
    }
    return true;
}

void LoadSkinMCFashion::UpdateCharacterSkin() {
    engine::SkeletonHost* figure = Host();
    engine::Skeleton* skeleton = figure ? figure->skeleton() : nullptr;
    if (!skeleton) return;
    const engine::SkeletonData& data = skeleton->data();
    // One bad index drops the whole outfit: with body 3 valid but the head index past its list,
    // all four slots fall back to 0. The tray index is not reset, so a bad tray fails the second
    // attempt too.
    if (!Compose(data, headIndex, bodyIndex, shoesIndex, accessoryIndex) && !Compose(data, 0, 0, 0, 0)) {
        // Without a first entry of every slot there is nothing sound to fall back on: the bare body
        // still beats a half-dressed one.
        ENGINE_LOG_WARNING("Fashion", "outfit of '{}' cannot be composed; showing '{}'", data.name, baseSkin);
        characterSkin = engine::Skin("character-base");
        if (const engine::Skin* full = data.FindSkin(baseSkin)) characterSkin.AddSkin(*full);
    }
    UpdateCombinedSkin();
}

void LoadSkinMCFashion::UpdateCombinedSkin() {
    engine::SkeletonHost* figure = Host();
    engine::Skeleton* skeleton = figure ? figure->skeleton() : nullptr;
    if (!skeleton) return;
    engine::Skin combined("character-combined");
    combined.AddSkin(characterSkin);
    skeleton->SetSkin(combined);
    // Slots return to the setup pose after the skin is set, so that they pick up their attachments
    // from the new skin.
    skeleton->SetSlotsToSetupPose();
}

bool LoadSkinMCFashion::CheckHaveFile() { return GameSetting::CheckHaveFile("fashion"); }

}  // namespace game
