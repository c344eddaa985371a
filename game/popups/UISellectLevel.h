#pragma once
// The older level-start popup: its fields only; no opener creates it and its SetData does nothing.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UISellectLevel final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UISellectLevel"; }
    engine::Handle<engine::Text> txtHeader, txtTarget, txtNumMode;
    engine::Handle<engine::Image> imgMode, imgTarget, imgConditon, imgFillMount;
    void SetData() {}
};

}  // namespace game
