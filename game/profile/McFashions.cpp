/*
 * Dresses a skeleton figure by setting outfit indices on its skin loader and then having the
 * loader apply them. LoadIndexSkin sets the outfit from a set or from the save, while the four
 * item methods change one index and leave the others as they were. Each of them calls Bind first,
 * so dressing does not depend on Awake having run.
 */
#include "game/profile/McFashions.h"

#include "engine/anim/SkeletonData.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/ConnectDB.h"

namespace game {

namespace {

constexpr const char* kFigure = "Figures/McFashions";

const bool kRegistered = [] {
    engine::TypeRegistry::Register<McFashions>("McFashions")
        .Field("loadSkinMcFashion", &McFashions::loadSkinMcFashion)
        .Field("_MaskFashions", &McFashions::_MaskFashions);
    return true;
}();

}  // namespace

void McFashions::Awake() { Bind(); }

void McFashions::Bind() {
    // A figure assigned beforehand, as Create does, is kept; the child search is the fallback.
    if (!loadSkinMcFashion)
        loadSkinMcFashion = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // Binds again only when the figure has changed, so repeated calls cost little.
    if (_loadSkinMcFashion.skeletonAnimation.Get() != loadSkinMcFashion.Get())
        _loadSkinMcFashion.Bind(loadSkinMcFashion.Get());
}

void McFashions::LoadIndexSkin(bool isCheckSet, int mask, int IDSet) {
    Bind();
    LoadSkinMCFashion& skin = _loadSkinMcFashion;
    skin.LoadSpineMc();
    if (isCheckSet) {
        // An unknown set keeps what was worn before.
        for (const auto& [key, set] : ConnectDB::loadSetFashion) {
            if (set.ID != IDSet) continue;
            skin.headIndex = set.F_headIndex;
            skin.bodyIndex = set.F_bodyIndex;
            skin.shoesIndex = set.F_shoesIndex;
            skin.accessoryIndex = set.F_accessoryIndex;
        }
    } else {
        // Reading the save again also drops item previews set since the last load.
        skin.ReadSavedOutfit();
    }
    if (engine::GameObject* maskObject = _MaskFashions.Get()) maskObject->SetActive(mask != 0);
    skin.UpdateCharacterSkin();
    // These record the request, not the result: an unknown IDSet is stored too, although the
    // outfit stayed as it was.
    checkSet = isCheckSet;
    setId = IDSet;
    ++dressCount;
}

void McFashions::HeadSkin(int id) {
    Bind();
    _loadSkinMcFashion.headIndex = id;
    _loadSkinMcFashion.UpdateCharacterSkin();
}

void McFashions::BodySkin(int id) {
    Bind();
    _loadSkinMcFashion.bodyIndex = id;
    _loadSkinMcFashion.UpdateCharacterSkin();
}

void McFashions::ShoesSkin(int id) {
    Bind();
    _loadSkinMcFashion.shoesIndex = id;
    _loadSkinMcFashion.UpdateCharacterSkin();
}

void McFashions::AccessorySkin(int id) {
    Bind();
    _loadSkinMcFashion.accessoryIndex = id;
    _loadSkinMcFashion.UpdateCharacterSkin();
}

McFashions* McFashions::Create(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("McFashions", parent);
    object->SetActive(false);
    auto* figure = object->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(engine::SkeletonDataCache::Load(kFigure));
    figure->SetAnimationName("Idle");
    auto* model = object->AddComponent<McFashions>();
    model->loadSkinMcFashion = figure;
    model->_loadSkinMcFashion.type_Fashion = FASHION::POPUP;
    model->Park(parent);
    return model;
}

void McFashions::Park(engine::GameObject* holder) {
    gameObject()->SetParent(holder);
    // Set after the new parent, because the position is local to the holder.
    gameObject()->transform().SetLocalPosition({0, -100000, 0});
}

}  // namespace game
