#pragma once
// One pull-pin or care-scene level of "Minigame_PullPin" in the minigame hub: caption, reward badges,
// icon, the locked, open, completed and waiting looks, and Play, which hands the row to the scene
// "MiniGame". A component of the entry the hub clones and fills; it keeps nothing between openings.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/TableGamePullPin.h"

namespace game {

class ItemPullPin final : public engine::ComponentOf<ItemPullPin> {
public:
    const char* TypeName() const override { return "ItemPullPin"; }

    static constexpr const char* kAtlasPullPin = "AslatFolder/iconMinigamePullPin";
    static constexpr const char* kAtlasASMR = "AslatFolder/iconMinigameASMR";
    static constexpr const char* kLockedOutline = "7563acD";
    static constexpr const char* kOpenOutline = "10329D";

    engine::Handle<engine::Image> iconLevel, iconLock, imgHeader;
    std::vector<engine::Sprite> header;  // 0 locked, 1 open
    engine::Handle<engine::Button> btnPlay, btnLock;
    // One reward badge (children "iconReward" and "txtReward"), copied into groupReward per reward.
    engine::Handle<engine::GameObject> itemReward, groupReward, reward, objtick;
    engine::Handle<engine::Text> txtUnlock, txtLevel, txtcontent, txtbtn;

    int idLevel = 0;
    int levelUnlock = 0;
    bool isCompleted = false;
    int countItem = 0;  // the row's LevelMode: its place in the tab
    std::string map;    // the hospital whose levels reach levelUnlock, once locked

    // modePin 0 fills the care-scene tab, 1 the pull-pin tab.
    void SetData(const ItemGamePullPin& data, int modePin);
    // Copies the row into the minigame values and loads the scene "MiniGame".
    void Play();
    void ClickLock();
    static bool HasKey(const std::string& key);
    // Name of the first hospital (1 to 6) whose last level reaches `levelUnlock`; empty when none does.
    static std::string UnlockMapName(int levelUnlock);

private:
    void ShowRewards(const ItemGamePullPin& data);
    void ShowLocked();
    void ShowOpen(int modePin);
    void Bind(engine::Button* button, void (ItemPullPin::*action)());
    void SetOutline(const char* hex);
};

}  // namespace game
