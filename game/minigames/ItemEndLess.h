#pragma once
// One hospital's endless play of "MinigameEndlessItem" in the minigame hub: its three result slots,
// the lock, a free play per level threshold or a play bought with gems, and the start, which moves to
// that hospital's map and opens its upgrade screen (whose Play starts the endless level). A component
// of the entry the hub clones and fills; the start's values live in GameSetting until the next start.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/TableGameMinigameEndLess.h"

namespace game {

class ItemEndLess final : public engine::ComponentOf<ItemEndLess> {
public:
    const char* TypeName() const override { return "ItemEndLess"; }

    static constexpr const char* kAtlasEndless = "AslatFolder/iconMinigameEndless";
    static constexpr const char* kKeyNumFree = "NumFree";

    int ID = 0;
    int StartGem = 0;
    int NumFree = 0;  // free plays used at the reached threshold
    int GemMinigameEndLess = 0, CoinMinigameEndLess1 = 0, CoinMinigameEndLess2 = 0;
    engine::Handle<engine::Image> iconLevel, iconLock;
    engine::Handle<engine::Text> txtUnlock, txtLevel, txtcontent, txtbtnGem;
    engine::Handle<engine::Button> btnPlay, btnPlayGem, btnLock;
    engine::Handle<engine::GameObject> grRewards;
    engine::Handle<engine::Image> iconRewards1Star, iconRewards2Star, iconRewards3Star;
    engine::Handle<engine::Text> txtRewards1Star, txtRewards2Star, txtRewards3Star;
    std::string keyData;  // the free-play key of the reached threshold
    bool isCheckFree = false;
    std::string map;
    int levelUnlock = 0;

    // "NumFree" + hospital + threshold level, e.g. NumFree235.
    static std::string FreeKey(int hospital, int threshold);

    void SetData(const ItemGameEndLess& data);
    void ClicKStartFree();
    void ClicKGemStartMinigame();
    // False when nothing was started (no map, or the hospital's bundle is not here yet).
    bool ClickStartMinigame();
    void ClickBtnPlayMinigameEndless();
    // Runs once the new map shows: the upgrade screen whose Play starts the endless level.
    static void ShowUpgrade();
    void ClickLock();
    void SetShowButton(bool isbtnPlay, bool isbtnPlayGem, bool istxtcontent, bool isgrRewards);

private:
    void ShowSlots(const ItemGameEndLess& data);
    void ShowOpen(const ItemGameEndLess& data);
    // The hospital's content bundle is here or not needed; else its download is queued and the player
    // told, and false.
    bool BundleReady();
    bool NeedsBundle() const;
    void Bind(engine::Button* button, void (ItemEndLess::*action)());
};

}  // namespace game
