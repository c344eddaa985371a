#pragma once
// The care-scene list: a row of cards, one per row of the table "MiniGame", each with its level and
// rank, its coin and gem reward, a lock until the player's map level reaches the card's, the best
// progress reached and a completed mark. Play on an open card starts that card's care scene; a locked
// card opens its find-keys panel, whose button sends the player to the map's next level. While the
// list exists, popups close without their close sound. Instance() while open.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/minigames/TableItemMiniGame.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class ItemMiniGameLevel;

class MiniGameLevel final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "MiniGameLevel"; }
    static MiniGameLevel* Instance() { return instance_.Get(); }

    engine::Handle<engine::RectTransform> viewPort;
    engine::Handle<ItemMiniGameLevel> itemlevel;
    ItemMiniGameData data;
    std::vector<engine::Handle<engine::GameObject>> lstobj;
    std::vector<engine::Handle<ItemMiniGameLevel>> lstItemLevel;

    void ClosePopup();
    void CloseNosound();
    // The row's local x at which the card of row `id` shows; nothing without that card.
    std::optional<float> ScrollTarget(int id) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Entrance();
    static inline SceneInstance<MiniGameLevel> instance_;
};

class ItemMiniGameLevel final : public engine::ComponentOf<ItemMiniGameLevel> {
public:
    const char* TypeName() const override { return "ItemMiniGameLevel"; }

    int ID = 0, id = 0, level = 0, rank = 0, LevelUnlock = 0, MapUnlock = 0;
    int rewardCoin = 0, rewardGem = 0;
    engine::Handle<engine::Text> txtLevel, txtReward1, txtReward2, content, txtbtnUnlock, txtContent;
    engine::Handle<engine::Text> txtProcess, txtCompleate;
    std::vector<engine::Sprite> imgBoder;  // 0 open, 1 locked
    engine::Handle<engine::Image> imgKhung, imglock, imgprocess;
    engine::Handle<engine::GameObject> objLock, ProcessBar, objReward, txtPlayPrevious;
    engine::Handle<engine::GameObject> popupFinKey;
    engine::Handle<engine::Button> btnPlay, btnlock;
    engine::Handle<engine::GameObject> lstImgBg;

    void SetUI(const ItemMiniGameData& row);
    void ClickPlay();
    void ClickFindKey();
    void CloseFinkey();
    bool CheckUnlock() const;
    static bool HasKey(const std::string& key);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string UnlockText() const;
};

// A button that opens the care-scene list (on the minigame hub's care tab).
class OpenCareList final : public engine::ComponentOf<OpenCareList> {
public:
    const char* TypeName() const override { return "OpenCareList"; }

protected:
    void Awake() override;
};

class FinkeyMinigame final : public engine::ComponentOf<FinkeyMinigame> {
public:
    const char* TypeName() const override { return "FinkeyMinigame"; }
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Button> btnFindKey, btnClose;

    void FindKey();
    void OnClickBtnClose();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Vec3 scale_{1, 1, 1};
    bool measured_ = false;
};

}  // namespace game
