/*
 * Declares five components that only carry data: public members, no methods beyond TypeName. Scene
 * objects, texts and buttons are held through engine handles, while BoosterSprite keeps its
 * pictures as strings. The name each TypeName returns is the same one the class is registered
 * under, so the two have to change together.
 */
#pragma once
// Field holders of the screens that show booster packs: pictures and texts set in their layouts,
// with no behaviour of their own.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class BoosterSprite final : public engine::ComponentOf<BoosterSprite> {
public:
    const char* TypeName() const override { return "BoosterSprite"; }
    // All six start as empty strings until a layout sets them.
    std::string sprBgLock, sprBgNotUse, sprBgUse, sprCircleNomal, sprCircleAdd, sprCircleCheck;
};

class StaterKit final : public engine::ComponentOf<StaterKit> {
public:
    const char* TypeName() const override { return "StaterKit"; }
    // Its length comes from the layout data and is not tied to that of ObjBoost, so check each
    // list's own size before indexing.
    std::vector<engine::Handle<engine::Text>> lstTxtBoost;
    engine::Handle<engine::Text> txtName, txtCoin, txtGem;
    engine::Handle<engine::GameObject> ObjCoin, ObjGem;
    // Numbering starts at 1 in the names but at 0 here, so ObjBoost5 is at index 4.
    std::vector<engine::Handle<engine::GameObject>> ObjBoost;  // ObjBoost1 .. ObjBoost12
};

class StaterKitPrice final : public engine::ComponentOf<StaterKitPrice> {
public:
    const char* TypeName() const override { return "StaterKitPrice"; }
    engine::Handle<engine::Text> txtPrice, txtSale, txtPriceSale;
    engine::Handle<engine::Button> btnBuy;
};

class BundlePack final : public engine::ComponentOf<BundlePack> {
public:
    const char* TypeName() const override { return "BundlePack"; }
    engine::Handle<engine::Text> txtName, txtGem, txtExtra;
    std::vector<engine::Handle<engine::Text>> lstTxtBoost;
    std::vector<engine::Handle<engine::GameObject>> ObjBoost;  // ObjBoost1 .. ObjBoost12
};

class BundlePackPrice final : public engine::ComponentOf<BundlePackPrice> {
public:
    const char* TypeName() const override { return "BundlePackPrice"; }
    engine::Handle<engine::Text> txtPrice, txtPriceSale, txtSale;
    engine::Handle<engine::Button> btnBuy;
};

}  // namespace game
