#pragma once
// The thank-you-for-updating popup ("Moulds/UI/Map/UIThankUpdate", or "...NewHos"): what is new in this
// version and the rewards of "ThanksForUpdate", granted on Claim and flown to the top bar; the popup
// closes 2.5 s after the first flight lands. Only rewards it can grant are shown. Owned by the popup
// opener like any windowed popup; the scroll and the close wait run on game time.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/startup/ItemThankUpdate.h"

namespace game {

class UIThankUpdate final : public PopWindowsBase {
public:
    static constexpr const char* kChangeType = "ThankUpdate";
    static constexpr const char* kDetail = "Reward_ThankUpdate";

    const char* TypeName() const override { return "UIThankUpdate"; }
    static UIThankUpdate* Instance() { return instance_.Get(); }
    static inline ItemThankUpdate item;

    engine::Handle<engine::ScrollRect> scroll;
    float scrollPos = 0;
    engine::Handle<engine::Text> Content;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::GameObject> itemReward;
    engine::Handle<engine::GameObject> parentBoost;
    std::vector<engine::Handle<engine::GameObject>> lstReward;
    bool isClose = false;

    void onClaim();
    void ShowUIReward();
    void ProcessRewardADSMap();
    engine::Routine IEClose(float time);
    void Close();

    // Whether the popup can grant this kind of reward; the others are neither shown nor flown.
    static bool CanGrant(REWARD_TYPE type);
    // "x2" for counted rewards, "30m" for the timed ones, the bare amount for coins and gems.
    static std::string Label(REWARD_TYPE type, int amount);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    static void Grant(REWARD_TYPE type, int amount);
    // The reward kinds shown, in list order, with their index in the table's lists.
    std::vector<std::size_t> shown_;
    static inline SceneInstance<UIThankUpdate> instance_;
};

}  // namespace game
