#pragma once
// The hospital scene's switch between its map root (the hospital's map under the map HUD) and its
// gameplay root (where a level's hospital is built and played), and what the map does on arrival: it
// clears the last level's leftovers, reconciles the decoration cards, queues the next hospital's
// bundle from half-way, starts the decoration-interface download, sends the first levels straight
// into play, unlocks the next hospital and keeps the mailbox list. A component of each "MapHos" scene,
// reachable as Instance() while it lives; its routines end with it. Main thread only.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/io/Json.h"
#include "game/core/SceneInstance.h"
#include "game/minigames/TableGamePullPin.h"

namespace game {

class MapController final : public engine::ComponentOf<MapController> {
public:
    const char* TypeName() const override { return "MapController"; }
    static MapController* Instance() { return instance_.Get(); }

    static constexpr const char* kUpdateKeyMinigame = "UpdateKeyMinigame";

    // The two roots.
    engine::Handle<engine::GameObject> decor;
    engine::Handle<engine::GameObject> gameplay;
    bool autoPopupListCalled = false;
    // Rewards of the hospital being unlocked (parallel lists), or none.
    std::optional<std::vector<int>> lstIDReward, lstReward;
    bool isShowReward = false;

    static inline bool StartDownload = false;
    static inline bool isPlayMiniGame = false;
    static inline bool CanShowPopupNaviDownload = false;
    static inline int ShowEventPopup = 0;
    // The mailbox list last fetched; the settings popup's mail tab shows it.
    static inline std::vector<engine::Json> datas;

    // (true, false) shows the map, (false, true) level play. Without a controller in the scene only the
    // game state changes.
    static void SetAcitve(bool isbool1, bool isbool2);
    void ShowGameplay();
    void SetUserAddCard();
    static void CanDownNextHos();
    void CanDownDecorUI();
    static void SetDefaultDoctor();
    engine::Routine IeDelayOnHide();
    engine::Routine Init();
    void ShowMapButtons();
    void HideMapButtons();
    engine::Routine DelayUpdateUi();
    // The minigame offer of the current map level: the row of "Minigame_PullPin" the player is at
    // ("TotalLevelMiniGamePullPin") when the level is listed in "LevelShowMiniGame", was neither skipped
    // nor won there, and the row exists and is open; null otherwise.
    static const ItemGamePullPin* MiniGameOffer();
    // Gives the Play button its minigame look while the current level offers a minigame.
    void CheckUnlockMiniGame();
    // CheckUnlockMiniGame once the HUD is there (on arrival it is made after the map shows).
    engine::Routine OfferMiniGame();
    // The minigame Play's tap: loads the offered row into GameSetting and opens the offer; false (and
    // the minigame look dropped) when the level offers none any more.
    static bool ClickPlayMiniGame();
    void CheckShowRewardHos(std::function<void()> nextStep);
    static void GetListMail();
    void ShowHand();
    void CheckshowNotiAchievement();
    // The chain's last step, while the chain holds only the unlock: the idle hand may show, a pending
    // level-up label plays, and (but at the level without a hand) the hand is asked for.
    static void ShowHandButtonPlay();
    // The first level of a hospital of the current world map (1 when the table has no such row).
    static int FirstLevel(int hospital);
    // Stores under the common store's "IDSkin_MC_Popup" a random skin id 0..6 other than the current one.
    static void RandomMCPopup();
    // The world-map change listener; it only has to exist (the event starts the map music).
    void OnMapChangeEvent(int mapId);
    int mapChanges = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Puts the player at the current hospital's first level when its levels lie ahead, and loads the
    // hospital's bundle when it needs one.
    static void ArriveAtHospital();
    void SwitchRoots(bool isbool1, bool isbool2);
    static void BuildUpgradeScreen();
    void DirectPlay();
    bool listening_ = false;
    static inline SceneInstance<MapController> instance_;
};

}  // namespace game
