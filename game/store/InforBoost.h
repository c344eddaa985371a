#pragma once
// The booster information popup: the booster's picture, name and what it does. Opened from a boost
// cell's info button; owned by the popup opener.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TableSharedRows.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class InforBoost final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "InforBoost"; }

    engine::Handle<engine::Image> imgBoost;
    engine::Handle<engine::Text> txtNameBoost, txtContent;

    void SetData(const BoostItemData& data);
};

}  // namespace game
