#pragma once
// The not-enough-cards prompt ("Moulds/UI/Map/UINeedMoreCard"): its play button sends the player into
// the next level, where cards are won. Opened by the construction list through the popup opener.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class NeedMoreCard final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "NeedMoreCard"; }
    static NeedMoreCard* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnPlay;

    void onClickPlay();
    void OnShow() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void OnDestroy() override;

private:
    static inline SceneInstance<NeedMoreCard> instance_;
};

}  // namespace game
