#pragma once
// The hidden QA panel: a frame-time line, a header button that steps through eight small windows of
// buttons changing the player's state, a cycle through the game's popups and the level-jump popup. It
// draws through the engine's immediate-mode debug overlay, and only in a developer build started with
// `--qa`: those two stand for the tester gates, which the server's replies still set (the seasonal
// timers read them) but which never show the panel. Lives for the whole run; real time.
#include <string>

#include "engine/core/Math.h"
#include "game/core/SingletonPersistent.h"

namespace engine {
class DebugGui;
}

namespace game {

class CheatQA : public SingletonPersistent<CheatQA> {
public:
    const char* TypeName() const override { return "CheatQA"; }

    // Whether this build carries the panel (a build option, off in release builds).
    static const bool kDeveloperBuild;
    static inline bool developerBuild = kDeveloperBuild;
    // Set by `--qa`.
    static inline bool qaRequested = false;
    static bool Shown() { return developerBuild && qaRequested; }

    engine::Rect rect{0, 250, 100, 100};
    engine::Rect windowRect0{100, 250, 200, 320};
    int toggleAds = -1;
    std::string Header = "None";
    bool isQATest = false;
    bool isDebugAndroid = false;
    bool isShowCheat = true;
    float deltaTime = 0;
    int indexUI = 0;

    // The header's press: the next window, from the last back to none.
    void OnClickHeader();
    void ChangeText();
    void WindowFunction(int id);
    void NextShowUI();
    void OnShowFPS();
    std::string FpsText() const;
    engine::DebugGui* gui() const;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
