#pragma once
// Least form of the new-decoration notice ("Moulds/NewItemDecor"): shows the item's name; tapping its
// button dismisses it and runs the next step.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TableSharedRows.h"

namespace game {

class NewItem final : public engine::ComponentOf<NewItem> {
public:
    const char* TypeName() const override { return "NewItem"; }

    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Button> btnOK;

    void ShowInfo(const ItemDecorCfg& itemDecor, std::function<void()> nextStep);
    void Dismiss();

private:
    std::function<void()> nextStep_;
};

}  // namespace game
