#pragma once
// The emergency rush's popup: the home page (player, hospital with its lock, countdown, both scores with
// ranks, chests and ticks, Play) and the two board pages. Its first show joins, pushes any waiting score
// and fetches both boards; after the event it runs the two claims, best then total, each with the gift
// box and the reward popup. One live instance; the waits are its own routines.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class EventEmergencyRushController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "EventEmergencyRushController"; }
    static EventEmergencyRushController* Instance();

    engine::Handle<engine::GameObject> _objHome, _objLeaderBoard, _objLeaderBoard_BestScore,
        _objLeaderBoard_TotalScore, _objLock;
    engine::Handle<engine::Button> btnPlayLock, btnPlay, btnInfo, btnShowLeaderBoard, btnLeaderBoardBest,
        btnLeaderBoardTotal, btnCloseLeaderBoard, btnboxyoutotal, btnboxyoubest;
    engine::Handle<engine::Image> imgAvatar, imgFrame, imgIconHos, imgRankTotal, imgRankBest, imgTickTotal,
        imgTickBest, imgLBest, imgLTotal, aniGiftBox;
    engine::Handle<engine::Text> txtName, txtHeader, txtEventName, txtContent, txtTimeCountdown, txtNameHos,
        txtTotal, txtBest, txtRankTotal, txtRankBest, txtButton, txtBestLeaderBoard, txtTotalLeaderBoard;
    engine::Handle<engine::RecyclingListView> ListViewLeaderBoardTotal, ListViewLeaderBoardBest;
    engine::Handle<engine::RectTransform> viewportTotal, viewportBest;
    // Where the player's row is pinned at the top and at the bottom of each board while it scrolls out
    // of view; each holds a row of its board's template.
    engine::Handle<engine::GameObject> ItemTotalUp, ItemTotalDown, ItemBestUp, ItemBestDown;
    // Where the best-offer card goes: the card itself is the offer widget's.
    engine::Handle<engine::GameObject> objOfferSlot;
    engine::Handle<engine::GameObject> loadHome, loadTotal, loadBest, blu;
    std::vector<engine::Sprite> _sprHos, sprChests, sprButton, sprRank;
    std::vector<engine::Sprite> sprGiftBox;  // closed, open: the box's "open" is the swap of the two
    bool initedListViewTotal = false, initedListViewBest = false;

    void ShowHome();
    void ShowLeaderBoard_BestScore();
    void ShowLeaderBoard_TotalScore();
    void ShowRewardTotal();
    void ShowRewardBest();
    void OnClickBtnInfo();
    void OnClickBtnPlay();
    void OnClickLock();
    void OnClickBtnOutside() override {}
    // The claims: best first, the total as its continuation.
    void CanAutoShowPopupList();
    void ShowBubbleReward(engine::Vec3 position, engine::Vec2 end, const std::vector<GameRewardItem>& rewards,
                          std::function<void()> onHide);
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;
    void StopCountdownTime();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyLock();
    void ShowBoard(bool best);
    void FillPinnedRows(bool best);
    // Every 0.1 s while the popup lives: the pinned copies of the board page last shown.
    engine::Routine PinnedChecks();
    void UpdatePinnedRows(bool best);
    engine::RoutineId pinnedChecks_{};
    bool pinnedBest_ = false;
    void FillRanks(int rank, engine::Image* medal, engine::Text* number);
    void SetClosable(bool closable);
    void ClaimBest();
    void ClaimTotal();
    engine::Routine ClaimRoutine(bool best);
    engine::Routine GiftBox(std::vector<GameRewardItem> rewards, bool total);
    engine::ListItem* RowOf(engine::RecyclingListView& view, int index, bool best);
    std::vector<GameRewardItem> RewardsOf(bool best, int rank) const;

    engine::RoutineId countdown_{};
    bool started_ = false;
};

}  // namespace game
