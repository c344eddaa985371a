#pragma once
// One cell of the win popup's lucky bar: its multiplier, read from the variant's configured list by
// the cell's position (the template's default when the list has no entry), shown as "x" + value. The
// cell object carries a trigger collider tagged "Player" that the bar's pointer enters.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class ItemLuckyGameWin final : public engine::ComponentOf<ItemLuckyGameWin> {
public:
    const char* TypeName() const override { return "ItemLuckyGameWin"; }

    int id = 0;
    std::string valueDefault = "1";
    std::string value = "1";
    engine::Handle<engine::Text> txtNumber;

    // The multiplier as a number; 1 when the text is not one.
    float Multiplier() const;

protected:
    void Awake() override;
};

}  // namespace game
