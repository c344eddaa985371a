/*
 * Dresses the nurse's own skeleton in the saved outfit plus the given tray, binding the skin
 * loader again only when the skeleton has changed.
 */
#include "game/profile/NurseFashions.h"

#include "engine/fields/TypeRegistry.h"

namespace game {
namespace {

const bool kRegistered = [] {
    engine::TypeRegistry::Register<NurseFashions>("NurseFashions")
        .Field("skeletonAnimation", &NurseFashions::skeletonAnimation);
    return true;
}();

}  // namespace

void NurseFashions::LoadIndexSkin(int numTray) {
    if (!skeletonAnimation) skeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
    LoadSkinMCFashion& skin = _loadSkinMcFashion;
    if (skin.skeletonAnimation.Get() != skeletonAnimation.Get()) skin.Bind(skeletonAnimation.Get());
    skin.LoadSpineMc();
    skin.ReadSavedOutfit();
    // Goes in after the outfit is read and before the update that applies both.
    skin.trayIndex = numTray;
    skin.UpdateCharacterSkin();
}

}  // namespace game
