#pragma once
// The yes/no confirmation popup ("Moulds/UI/Map/UIAreYouSure"): Yes hides it handing its hide
// callback on (the caller goes ahead), No closes it with the callback (and closes the don't-give-up
// offer when that is open). Single: while one exists a second copy destroys itself. Owned by the
// opener.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class AreYouSure final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "AreYouSure"; }
    static AreYouSure* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnYes, btnNo;

    void OnClickYes();
    void OnClickNo();

protected:
    void Awake() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

private:
    static inline SceneInstance<AreYouSure> instance_;
};

}  // namespace game
