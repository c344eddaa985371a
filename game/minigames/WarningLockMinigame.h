#pragma once
// The notice a locked minigame entry opens: where and at which level it unlocks, and a Play that
// takes the player to the next hospital level instead. Opened over the minigame hub; Instance() is
// the first copy, a second one removes itself.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class WarningLockMinigame final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WarningLockMinigame"; }
    static WarningLockMinigame* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnPlay;
    engine::Handle<engine::Text> txtContent;

    // Opens the notice through the popup opener and fills it once it is loaded.
    static void Open(int levelUnlock, const std::string& content);
    // `content` names the hospital whose levels reach `levelUnlock`.
    void SetTextContent(int levelUnlock, const std::string& content);
    void OnClickBtnPlay();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;

private:
    static inline SceneInstance<WarningLockMinigame> instance_;
};

}  // namespace game
