#pragma once
// The out-of-coins store's "more" button: opens the full store and closes the small one. A component
// in the small store's template.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

class StoreMoreItem final : public engine::ComponentOf<StoreMoreItem> {
public:
    const char* TypeName() const override { return "StoreMoreItem"; }

    engine::Handle<engine::Button> btnMore;

    void ShowShopFull();

protected:
    void Start() override;
};

}  // namespace game
