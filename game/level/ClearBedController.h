#pragma once
// The in-level hint panel: a small panel with the picture and text of the current hint (a bed to
// clean, a full tray, an unfinished device, every bed taken, no doctor free), placed over the bed for
// the clean-bed hints, that closes itself after 2 s of game time. However it closes (its own time, a
// tap on it or beside it, the back key), the level driver's panel gate opens again. It never touches
// the level's run state: the level goes on or ends beneath it. Opened by the popup opener from
// "Moulds/UI/Gameplay/UINotificationGamePlay"; Instance() while it lives; main thread only.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class ClearBedController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "ClearBedController"; }
    static ClearBedController* Instance() { return instance_.Get(); }

    // The text of each hint's element, by hint number (element 0 holds no hint).
    static constexpr std::array<const char*, 7> kTerms{"",
                                                       "Hint_CleanBed_Wait",
                                                       "Hint_CleanBed",
                                                       "Hint_FullTray",
                                                       "Hint_Unfinished",
                                                       "Hint_FullBed",
                                                       "Hint_NoDoctor"};
    static constexpr const char* kTextChild = "txtContent";

    std::vector<engine::Handle<engine::GameObject>> objNotification;
    engine::Handle<engine::GameObject> cleanbed;
    float _time = 0;
    float _wordTime = 2;

    // Places the panel over bed slot `ID`.
    void ShowHand(int ID);
    void OnHide(bool close) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowOnly(int element);
    bool closed_ = false;

    static inline SceneInstance<ClearBedController> instance_;
};

}  // namespace game
