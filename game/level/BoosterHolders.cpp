/*
 * Describes the five booster-pack holder components to the engine's type registry, tying a text
 * name to each member so that layout data can fill it. The work sits in an initialiser that runs
 * during static initialisation, before any of these names can be looked up from ordinary code. A
 * new member in one of the holders stays unknown to the registry until it gets a Field line here.
 */
#include "game/level/BoosterHolders.h"

#include "engine/fields/TypeRegistry.h"

namespace game {

namespace {
// The lambda is called on the spot; the constant exists only to give that call a place at
// namespace scope.
const bool kRegistered = [] {
    using engine::TypeRegistry;
    // The strings are independent of the C++ names, so renaming a member in code leaves its
    // registered name as it was.
    TypeRegistry::Register<BoosterSprite>("BoosterSprite")
        .Field("sprBgLock", &BoosterSprite::sprBgLock)
        .Field("sprBgNotUse", &BoosterSprite::sprBgNotUse)
        .Field("sprBgUse", &BoosterSprite::sprBgUse)
        .Field("sprCircleNomal", &BoosterSprite::sprCircleNomal)
        .Field("sprCircleAdd", &BoosterSprite::sprCircleAdd)
        .Field("sprCircleCheck", &BoosterSprite::sprCircleCheck);
    TypeRegistry::Register<StaterKit>("StaterKit")
        .Field("lstTxtBoost", &StaterKit::lstTxtBoost)
        .Field("txtName", &StaterKit::txtName)
        .Field("txtCoin", &StaterKit::txtCoin)
        .Field("txtGem", &StaterKit::txtGem)
        .Field("ObjCoin", &StaterKit::ObjCoin)
        .Field("ObjGem", &StaterKit::ObjGem)
        .Field("ObjBoost", &StaterKit::ObjBoost);
    TypeRegistry::Register<StaterKitPrice>("StaterKitPrice")
        .Field("txtPrice", &StaterKitPrice::txtPrice)
        .Field("txtSale", &StaterKitPrice::txtSale)
        .Field("txtPriceSale", &StaterKitPrice::txtPriceSale)
        .Field("btnBuy", &StaterKitPrice::btnBuy);
    TypeRegistry::Register<BundlePack>("BundlePack")
        .Field("txtName", &BundlePack::txtName)
        .Field("txtGem", &BundlePack::txtGem)
        .Field("txtExtra", &BundlePack::txtExtra)
        .Field("lstTxtBoost", &BundlePack::lstTxtBoost)
        .Field("ObjBoost", &BundlePack::ObjBoost);
    TypeRegistry::Register<BundlePackPrice>("BundlePackPrice")
        .Field("txtPrice", &BundlePackPrice::txtPrice)
        .Field("txtPriceSale", &BundlePackPrice::txtPriceSale)
        .Field("txtSale", &BundlePackPrice::txtSale)
        .Field("btnBuy", &BundlePackPrice::btnBuy);
    return true;
}();
}  // namespace

}  // namespace game
