#pragma once
// The summer kickoff offer's popup: two pack cells bought in order, the time left in the season and
// the free button, which once both packs are bought gives the season's outfit, once a season. Opened
// by the map's summer button. One live instance; owned by the popup opener; the countdown runs on
// real time, every second. Main thread only.
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/store/IAPController.h"
#include "game/store/StoreItemData.h"

namespace game {

class SummerKickoffPackController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SummerKickoffPackController"; }
    static constexpr const char* kFreeClip = "btn_free";

    static SummerKickoffPackController* Instance();

    std::string locationInit;
    TYPE_POPUP typeShow = TYPE_POPUP::CLICK_OPEN;
    engine::Handle<engine::Text> txtHeader, txtTimeCountdown;
    engine::Handle<engine::Button> btnFree;
    engine::Handle<engine::ClipAnimation> animBtnFree;
    engine::Handle<engine::GameObject> goLock;

    void SetUI();
    void SetTextCountdownTime();
    void OnCountdownTime();
    void OnClickBtnFree();
    void OnClickBuyPack(int idPack, const StoreItemData& data);

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StopCountdown();
    engine::RoutineId countdown_{};
};

}  // namespace game
