#pragma once
// The next-hospital popup ("Moulds/UnlockNewHos"): announces the hospital that opens, grants its rewards
// the moment it opens, shows them in a grid, and on the continue tap flies them to the top bar, then
// takes the player to the new hospital (its map for hospitals 2 and 3, the hospital picker from 4).
// Built straight under the UI canvas by the popup opener; destroys itself. Game time.
#include <functional>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopupBase.h"
#include "game/popups/effects/ItemReward.h"

namespace game {

class UnlockNewHos final : public PopupBase {
public:
    const char* TypeName() const override { return "UnlockNewHos"; }
    static UnlockNewHos* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnTapToContinue;
    engine::Handle<engine::Image> iconHos;
    std::vector<engine::Sprite> lstHos;
    engine::Handle<engine::ClipAnimation> _animViewPort;
    engine::Handle<ItemReward> item;  // the cell template; cells start at its place
    engine::Handle<engine::GameObject> parent;
    std::vector<engine::Handle<ItemReward>> Clones;
    bool isShowBoxBoost = false;
    bool isClaim = false;
    std::vector<engine::Handle<engine::GameObject>> lstObjetBoost;
    std::vector<int> lstIDReward;
    std::function<void()> hideCallback;
    int IDNewHos = 0;
    engine::Handle<engine::Text> txtContent, txtBtn;
    engine::Handle<engine::GameObject> objIcon, objBox;

    void SetData(int idNewHos, const std::vector<int>& lstIdReward, const std::vector<int>& lstReward,
                 std::function<void()> action = nullptr);
    void CreateOneItems(int type, int value);
    void OnClaim();
    void DoClose();
    void CheckFinishDecorHos();
    // The amount a cell shows: unlimited lives come in seconds and read in whole minutes.
    static std::string CellText(int type, int value);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRewards();
    engine::Routine Closing();
    void FlightLanded();
    void Leave();

    bool closing_ = false;
    static inline SceneInstance<UnlockNewHos> instance_;
};

}  // namespace game
