#pragma once
// The purchase reward popup ("Moulds/UI/Map/UIIAPReward"): shows what a purchase or another grant has
// just given, one rising cell per reward; Claim flies each to its top-bar counter, whose change event
// is raised when the flight lands, and the popup closes a second after the first landing (with the
// small stores below it). It grants nothing: the opener has stored the rewards with the events off.
// An empty list closes it at once. Owned by the popup opener; game time; main thread only.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/Enums.h"
#include "game/core/GameRewardItem.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/effects/RewardEffectItemController.h"

namespace game {

class IAPRewardController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "IAPRewardController"; }
    static IAPRewardController* Instance() { return instance_.Get(); }

    NamePopups Namepopup = NamePopups::None;
    engine::Handle<engine::GameObject> rootReward;
    engine::Handle<engine::GameObject> rewardBox;
    engine::Handle<engine::GameObject> transformBoost;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::GameObject> rewardItem;  // cell template
    engine::Handle<engine::GameObject> goHeader;
    std::vector<engine::Handle<RewardEffectItemController>> listRewardItem;
    bool playedSoundCoinRiseUp = false, playedSoundGemRiseUp = false, playSoundBoostRiseUp = false;
    bool playedSoundCoinFlying = false, playedSoundGemFlying = false, playSoundBoostFlying = false;

    // isShowTxt is handed to the cells' rise (see RewardEffectItemController::SetIAPRewardState).
    void SetReward(const std::vector<GameRewardItem>& lstReward, bool isShowTxt);
    void SetRewardTypeAndQuantity(int rewardType, int quantity);
    void OnClickBtnClaim();
    void OnClickBtnOutside() override {}
    // The top-bar point a reward flies to; kinds without a counter show transformBoost and use it.
    engine::Vec3 GetEndPosition(int rewardType);
    // Moves `mover` along the circular arc from start to end whose radius is the chord's length, slower
    // over the first 40 %, then runs action (and destroys the mover when isDestroy). Stops at once when
    // the mover is gone. The radius argument is not used.
    static engine::Routine MoveParabolDuration(engine::GameObject* mover, engine::Vec3 start,
                                               engine::Vec3 end, float radius, float duration,
                                               std::function<void()> action, bool isDestroy);
    // The arc's centre and sweep (radians), for a start and an end.
    static void ArcOf(engine::Vec2 start, engine::Vec2 end, engine::Vec2& centre, float& a0, float& sweep);

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlaySound(REWARD_TYPE type, bool flying);
    engine::Routine IEShowBtnClaim();
    engine::Routine IEClose();
    engine::Routine DestroyLater(float seconds, engine::GameObject* go);
    bool closing_ = false;
    static inline SceneInstance<IAPRewardController> instance_;
};

}  // namespace game
