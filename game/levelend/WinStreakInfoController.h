#pragma once
// The win-streak rules popup ("Moulds/UI/Map/UIWinStreakInfo"): the rules text and three step labels
// around the current streak. Opened from the streak popup; owned by the popup opener.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class WinStreakInfoController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WinStreakInfoController"; }
    static WinStreakInfoController* Instance() { return instance_.Get(); }

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> txtWinStreakOLD, txtWinStreak, txtWinStreakNew;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline SceneInstance<WinStreakInfoController> instance_;
};

}  // namespace game
