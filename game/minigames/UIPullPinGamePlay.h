#pragma once
// The pull-pin scene's small HUD: the home button that pauses play and opens the restart popup, and
// the picture that flies to the order bubble at a win. Created by the host under the UI canvas; the
// first live copy is Instance(), a later one destroys itself.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SceneInstance.h"

namespace game {

class UIPullPinGamePlay final : public engine::ComponentOf<UIPullPinGamePlay> {
public:
    const char* TypeName() const override { return "UIPullPinGamePlay"; }
    static UIPullPinGamePlay* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnHome;
    engine::Handle<engine::Image> objitem;

    void BtnRetry();
    static void DestroyHud();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline SceneInstance<UIPullPinGamePlay> instance_;
};

}  // namespace game
