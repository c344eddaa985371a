#pragma once
// Least form of the drawing puzzle's hub entry: what the hub reads of it (news, scroll target, position)
// and a caption with its lock. Play closes the hub and shows the coming-soon notice until the drawing
// puzzle exists. A component on the entry object the hub clones; main thread.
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

// A drawing puzzle of "MiniGameDraw".
class ItemDraw final : public engine::ComponentOf<ItemDraw, HubEntry> {
public:
    const char* TypeName() const override { return "ItemDraw"; }
    int idRank = 0;
    void SetData(const ItemGameDraw& data);
};

}  // namespace game
