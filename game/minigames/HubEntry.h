#pragma once
// Least form of the minigame hub's entries: what the hub reads of them (news, scroll target, position)
// and a caption with its lock. Play closes the hub and shows the coming-soon notice until the
// minigames themselves exist. Components on the entry objects the hub clones; main thread.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/minigames/TableGameDraw.h"
#include "game/minigames/TableGameMinigameEndLess.h"
#include "game/minigames/TableGamePullPin.h"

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

// A pull-pin or care-scene level of "Minigame_PullPin".
class ItemPullPin final : public engine::ComponentOf<ItemPullPin, HubEntry> {
public:
    const char* TypeName() const override { return "ItemPullPin"; }
    int idLevel = 0;
    int countItem = 0;  // the row's LevelMode: its place in the tab
    // modePin 0 fills the care-scene tab, 1 the pull-pin tab.
    void SetData(const ItemGamePullPin& data, int modePin);
    // Copies the row into the minigame values and loads the scene "MiniGame".
    void Play() override;
};

// A drawing puzzle of "MiniGameDraw".
class ItemDraw final : public engine::ComponentOf<ItemDraw, HubEntry> {
public:
    const char* TypeName() const override { return "ItemDraw"; }
    int idRank = 0;
    void SetData(const ItemGameDraw& data);
};

// One hospital's endless play of "MinigameEndlessItem".
class ItemEndLess final : public engine::ComponentOf<ItemEndLess, HubEntry> {
public:
    const char* TypeName() const override { return "ItemEndLess"; }
    int ID = 0;
    void SetData(const ItemGameEndLess& data);
};

}  // namespace game
