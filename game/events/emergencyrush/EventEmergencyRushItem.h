#pragma once
// One row of the rush's boards: place (medal or number), name, avatar and frame, score and the chest of
// the place; the player's own row is styled apart. The same class serves both boards
// (isCheckLeaderBoard: the total board). Rows are made and recycled by the popup's list views.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/events/emergencyrush/EmergencyRushRecords.h"

namespace game {

class EventEmergencyRushItem final : public engine::ComponentOf<EventEmergencyRushItem> {
public:
    const char* TypeName() const override { return "EventEmergencyRushItem"; }

    engine::Handle<engine::Image> imgBg, imgFrame, imgAvatar, imgRank, imgScore;
    engine::Handle<engine::Text> txtUserName, txtScore, txtRank;
    engine::Sprite sprBgme, sprBgGuest;
    std::vector<engine::Sprite> sprRanks, sprChests, sprScore;
    engine::Handle<engine::Button> btnChestRanking;
    engine::Handle<engine::GameObject> objCheck;
    // The row's upper and lower reference points, read against the board's visible area.
    engine::Handle<engine::GameObject> objCheckMask, objCheckMask2;
    bool isCheckLeaderBoard = true;

    int rank = 0;
    int score = 0;
    DataItemLeaderBoardTotal currentDataTotal;
    DataItemLeaderBoardBest currentDataBest;
    bool showsBest = false;

    void InitToTal(int index, bool isMe);
    void InitBest(int index, bool isMe);
    void SetUIRank();
    void OnClickBtnChestRanking();
    // On the list's row of the player while it is on screen: the pinned copies of the board it shows.
    void SetMaskAreaTotal();
    void SetMaskAreaBest();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill(const DataItemLeaderBoardTotal& data);
    void SetUIMyselfOrOthers();
    void UpdateNewUI(EventName evn, std::any obj);
    void SetMaskArea(bool best);
};

}  // namespace game
