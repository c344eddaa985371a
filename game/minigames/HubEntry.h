#pragma once
// The base of the hub's small entries: a caption with its lock, tick and Play. A component on the
// entry object the hub clones; main thread.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/minigames/TableGameDraw.h"

namespace game {

class HubEntry : public engine::Component {
public:
    engine::Handle<engine::Text> txtLevel, txtbtn;
    engine::Handle<engine::GameObject> iconLock, objtick;
    engine::Handle<engine::Button> btnPlay;
    int levelUnlock = 0;
    bool isCompleted = false;

    static bool HasKey(const std::string& key);
    // Closes the hub; minigames not built yet show the coming-soon notice.
    virtual void Play();

protected:
    // Caption, lock, tick and Play for an entry that is open when `open`.
    void Show(const std::string& caption, bool open);
    static int PlayerLevel();
};

// A drawing puzzle of "MiniGameDraw" (game/minigames/draw/ItemDraw.cpp): lock with its notice, the
// previous puzzle's completion gating Play, the first completion's reward; Play loads "MiniGameRun".
class ItemDraw final : public engine::ComponentOf<ItemDraw, HubEntry> {
public:
    const char* TypeName() const override { return "ItemDraw"; }
    engine::Handle<engine::Text> txtUnlock, txtcontent, txtReward;
    engine::Handle<engine::GameObject> reward;
    engine::Handle<engine::Button> btnLock;
    int idRank = 0;
    int rewardCoin = 0, rewardGem = 0;
    std::string map;
    void SetData(const ItemGameDraw& data);
    void Play() override;
    void ClickLock();
};

}  // namespace game
