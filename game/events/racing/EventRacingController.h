#pragma once
// The racing popup and its board rows. The popup shows the kind's name, text, icon and goal, a
// countdown and one of three modes: play (live board, Play), claim (final board after the end) and
// coming soon (a countdown to the start, then the live board). The board is a recycling list view of
// EventRacingItemController rows; the player's row carries the milestone track with its plane and box,
// rows of the top ten their rank box, and a pinned copy of the player's row shows while the row is out
// of sight. One live instance; its countdowns are its own routines.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/GameRewardItem.h"
#include "game/events/racing/RacingRecords.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class EventRacingItemController;

class EventRacingController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "EventRacingController"; }
    static EventRacingController* Instance();

    engine::Handle<engine::Text> txtHeader, txtEventName, txtContent, txtTimeCountdown, txtTimeCountdown2,
        txtScore, txtButton;
    engine::Handle<engine::Button> btnPlay, btnPlayCommingSoon, btnInfo;
    engine::Handle<engine::Image> imgBg1, imgIconEvent;
    std::vector<engine::Sprite> sprIconEvent;
    engine::Handle<engine::GameObject> objComingSoon, objEvent, deco1, deco2, loadSocial;
    engine::Handle<engine::RecyclingListView> ListViewLeaderBoard;
    engine::Handle<engine::RectTransform> viewport;
    std::vector<engine::Handle<EventRacingItemController>> PrefabME;  // pinned rows by kind
    engine::Handle<EventRacingItemController> itemMe;
    // The host of the best-offer card, which comes with the offers: the card is its child.
    engine::Handle<engine::GameObject> erIAPController;
    bool initedListView = false;

    void ShowLeaderBoard();
    void ShowBubbleReward(engine::Vec3 posSpawn, engine::Vec2 posEnd,
                          const std::vector<GameRewardItem>& lstReward, const std::string& strContent,
                          std::function<void()> onHideCallBack);
    void HideIAP();
    void StopCountdownTime();
    void StopCountdownTime2();
    void OnClickBtnPlay();
    void OnClickBtnInfo();
    void OnClickBtnOutside() override {}
    void UpdateUI() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ListItem* OnGetEventRacingItemByIndex(engine::RecyclingListView& listView, int itemIndex);
    void PlayMode();
    void ClaimMode();
    void ComingSoonMode();
    void Bind(engine::Handle<engine::Button>& button, void (EventRacingController::*action)());
    engine::RoutineId countdown_{}, countdown2_{};
    bool shownOnce_ = false;
};

class EventRacingItemController final : public engine::ComponentOf<EventRacingItemController> {
public:
    const char* TypeName() const override { return "EventRacingItemController"; }

    engine::Handle<engine::Image> imgBg, imgFrame, imgAvatar, imgRank, imgItem;
    engine::Sprite sprBgme, sprBgGuest;
    std::vector<engine::Sprite> sprRanks, sprChests, sprItem;
    engine::Handle<engine::Button> btnChestRanking, btnChestMilestones;
    engine::Handle<engine::Text> txtUserName, txtScore, txtRank;
    engine::Handle<engine::GameObject> goMilestonesReward, goFinishReward, controlPlane, objCheckMask,
        objCheck, objPoint;

    int rank = 1;
    int score = 0;
    DataItemLeaderBoard currentData;
    std::vector<int> lstGoal;
    engine::Tween tween1, planeTween;
    bool isMe = false;

    void Init(int index, bool isMe);
    void SetUI(const DataItemLeaderBoard& data);
    void SetUIMyselfOrOthers();
    void SetUIRank();
    void MovePlane();
    void CheckClaimMilestonesReward();
    int GetPointMilestonesStage() const;
    void SetMaskArea();
    bool checkInviArea() const;
    void OnClickBtnChestRanking();
    void OnClickBtnChestMilestones();
    bool IsPlayer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateNewUI(EventName evn, std::any obj);
    void Preview(engine::Handle<engine::Button> button, const std::vector<GameRewardItem>& rewards);
};

}  // namespace game
