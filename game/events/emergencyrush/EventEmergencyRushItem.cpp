/*
 * Draws one board row from the manager's sorted lists and answers taps on its chest. InitToTal or
 * InitBest copies one entry, sets rank and showsBest, and hands the entry to Fill, which paints it
 * and then runs the styling and rank steps; these read the stored copy, so an init has to come
 * first. While enabled, the row listens for the score event and restyles itself from that same
 * copy. SetMaskArea mostly drives the popup's pinned copies, by comparing two marker points of
 * this row with the visible area.
 */
#include "game/events/emergencyrush/EventEmergencyRushItem.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/events/emergencyrush/EventEmergencyRushController.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/popups/TextStyle.h"
#include "game/social/SocialResouces.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

// With this avatar id the picture is loaded from avatar_url instead of the built-in icons.
constexpr int kSocialAvatar = 999;

// A missing text, or one without a TextStyle, is skipped, so a plainer row layout still fills.
void Style(engine::Text* text, const char* style) {
    if (!text) return;
    if (TextStyle* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

// A player without a name gets one from the id: user 42 shows as Guest42.
std::string NameOf(const DataItemLeaderBoardTotal& data) {
    return data.fullname.empty() ? "Guest" + std::to_string(data.user_id) : data.fullname;
}

}  // namespace

void EventEmergencyRushItem::OnEnable() {
    if (engine::Button* chest = btnChestRanking.Get()) {
        // A recycled row can be enabled many times; clearing first keeps one handler on the chest
        // instead of adding another each time.
        chest->onClick.Clear();
        chest->onClick.Connect([this] { OnClickBtnChestRanking(); });
    }
    // OnDisable removes this with the same object and method, so a hidden row gets no score
    // events.
    EventDispatcher::Instance().AddListener(
        EventName::UpdateUIScoreEventEmergencyRush,
        EventDispatcher::Handler(this, &EventEmergencyRushItem::UpdateNewUI), 0);
}

void EventEmergencyRushItem::OnDisable() {
    EventDispatcher::Instance().RemoveListener(
        EventName::UpdateUIScoreEventEmergencyRush,
        EventDispatcher::Handler(this, &EventEmergencyRushItem::UpdateNewUI));
}

void EventEmergencyRushItem::InitToTal(int index, bool isMe) {
    const auto& board = EventEmergencyRushManager::ListItemLeaderBoardTotal;
    // An index off the board leaves the row as it was, rank included.
    if (index < 0 || index >= static_cast<int>(board.size())) return;
    // The board is sorted by falling score, so the position gives the place: index 0 is rank 1.
    rank = index + 1;
    showsBest = false;
    // A copy rather than a reference, because a new board reply replaces the whole list while this
    // row may still be showing.
    currentDataTotal = board[static_cast<std::size_t>(index)];
    Fill(currentDataTotal);
    // The tick marks the player's own place once this board's reward is claimed.
    game::Show(objCheck, !isMe && currentDataTotal.user_id == DataLoginUtils::SyncUserId() &&
                             EventEmergencyRushManager::ClaimRewardTotal() == 1);
}

void EventEmergencyRushItem::InitBest(int index, bool isMe) {
    const auto& board = EventEmergencyRushManager::ListItemLeaderBoardBest;
    if (index < 0 || index >= static_cast<int>(board.size())) return;
    rank = index + 1;
    showsBest = true;
    currentDataBest = board[static_cast<std::size_t>(index)];
    Fill(currentDataBest);
    // With isMe set the tick stays hidden here even on the player's own entry; SetMaskArea can
    // still turn it on later.
    game::Show(objCheck, !isMe && currentDataBest.user_id == DataLoginUtils::SyncUserId() &&
                             EventEmergencyRushManager::ClaimRewardBest() == 1);
}

// Takes the total board's type for both boards, since a best entry converts to it. rank and
// showsBest must be set before the call.
void EventEmergencyRushItem::Fill(const DataItemLeaderBoardTotal& data) {
    if (engine::Text* name = txtUserName.Get()) name->SetText(NameOf(data));
    if (engine::Text* place = txtRank.Get()) place->SetText(std::to_string(rank));
    if (engine::Image* avatar = imgAvatar.Get()) {
        if (data.avatar_id == kSocialAvatar) {
            // Built-in icon 1 stands in until the picture arrives, so a recycled row does not go
            // on showing the previous player's face.
            avatar->SetSprite(GameUtils::GetAvatarIcon(1));
            if (SocialResouces* social = SocialResouces::Instance()) {
                // The callback may run after the row is gone, so it holds a handle and looks the
                // image up again instead of keeping the raw pointer.
                engine::Handle<engine::Image> target = imgAvatar;
                social->LoadFaceBookOrGoogleAvatar(data.avatar_url, [target](const engine::Sprite& picture) {
                    if (engine::Image* shown = target.Get()) shown->SetSprite(picture);
                });
            }
        } else {
            avatar->SetSprite(GameUtils::GetAvatarIcon(data.avatar_id));
            avatar->SetNativeSize();
        }
    }
    if (engine::Image* frame = imgFrame.Get()) {
        frame->SetSprite(GameUtils::GetFrameIcon(data.avatar_frame));
        frame->SetNativeSize();
    }
    // Runs after the name is set above, because for the player's own entry it replaces that name
    // with the translated "You".
    SetUIMyselfOrOthers();
    SetUIRank();
}

void EventEmergencyRushItem::SetUIMyselfOrOthers() {
    const DataItemLeaderBoardTotal& data = showsBest ? currentDataBest : currentDataTotal;
    const bool me = data.user_id == DataLoginUtils::SyncUserId();
    if (engine::Image* bg = imgBg.Get()) {
        bg->SetSprite(me ? sprBgme : sprBgGuest);
        bg->SetNativeSize();
    }
    // Entry 0 is the player's score icon and entry 1 everyone else's, so the list is read only
    // when it has both.
    if (engine::Image* icon = imgScore.Get(); icon && sprScore.size() > 1)
        icon->SetSprite(sprScore[me ? 0 : 1]);
    Style(txtUserName.Get(), me ? "ButtonBlue" : "TextBlue2");
    if (engine::Text* name = txtUserName.Get())
        name->SetText(me ? I18nExtension::GetTextI18n("EmergencyRush/You") : NameOf(data));
    Style(txtScore.Get(), me ? "ButtonBlue" : "TextBlue");
    score = data.score;
    if (engine::Text* value = txtScore.Get()) value->SetText(std::to_string(score));
}

void EventEmergencyRushItem::SetUIRank() {
    // Ranks from 1 up all have a tier, so -1 means the row was never filled (rank 0) and its medal
    // and chest are left alone.
    const int tier = EventEmergencyRushManager::RankTier(rank);
    if (tier < 0) return;
    const bool medal = rank <= 3;
    // Ranks 1 to 3 show a medal from sprRanks[rank - 1] and hide the number; from rank 4 on it is
    // the other way round.
    game::Show(imgRank, medal);
    game::Show(txtRank, !medal);
    if (engine::Image* image = imgRank.Get();
        image && medal && rank - 1 < static_cast<int>(sprRanks.size())) {
        image->SetSprite(sprRanks[static_cast<std::size_t>(rank - 1)]);
        image->SetNativeSize();
    }
    if (engine::Button* chest = btnChestRanking.Get())
        if (auto* picture = chest->gameObject()->GetComponent<engine::Image>();
            picture && tier < static_cast<int>(sprChests.size())) {
            // The chest follows the reward tier, not the exact place: ranks 2 and 3 share
            // sprChests[1], and rank 11 gets sprChests[3].
            picture->SetSprite(sprChests[static_cast<std::size_t>(tier)]);
            picture->SetNativeSize();
        }
}

void EventEmergencyRushItem::OnClickBtnChestRanking() {
    Sound(&AudioManager::PlaySoundClickBtn);
    EventEmergencyRushController* popup = EventEmergencyRushController::Instance();
    engine::Button* chest = btnChestRanking.Get();
    const int tier = EventEmergencyRushManager::RankTier(rank);
    if (!popup || !chest || tier < 0) return;
    // Indexed by the same tier as the chest picture, so the bubble lists what that chest stands
    // for: rank 7 on the best board reads TopBest[2].
    const auto& rows = showsBest ? EventEmergencyRushManager::GetRewardDataBest()
                                 : EventEmergencyRushManager::GetRewardDataTotal();
    if (tier >= static_cast<int>(rows.size())) return;
    // Off until the bubble hides, so a second tap cannot open another one. The early returns all
    // sit above this line, because only the bubble's callback turns the button back on.
    chest->SetInteractable(false);
    engine::Handle<engine::Button> button = btnChestRanking;
    popup->ShowBubbleReward(chest->transform().position(), {0, 50},
                            rows[static_cast<std::size_t>(tier)].Rewards, [button] {
                                if (engine::Button* b = button.Get()) b->SetInteractable(true);
                            });
}

void EventEmergencyRushItem::UpdateNewUI(EventName, std::any) { SetUIMyselfOrOthers(); }

void EventEmergencyRushItem::SetMaskAreaTotal() { SetMaskArea(false); }
void EventEmergencyRushItem::SetMaskAreaBest() { SetMaskArea(true); }

void EventEmergencyRushItem::SetMaskArea(bool best) {
    EventEmergencyRushController* popup = EventEmergencyRushController::Instance();
    if (!popup) return;
    engine::GameObject* top = best ? popup->ItemBestUp.Get() : popup->ItemTotalUp.Get();
    engine::GameObject* bottom = best ? popup->ItemBestDown.Get() : popup->ItemTotalDown.Get();
    const engine::RectTransform* area = (best ? popup->viewportBest : popup->viewportTotal).Get();
    const engine::GameObject* upper = objCheckMask.Get();
    const engine::GameObject* lower = objCheckMask2.Get();
    bool showTop = false, showBottom = false;
    if (area && upper && lower) {
        engine::Vec3 corners[4];
        area->GetWorldCorners(corners);
        // Corner 0 gives the lower edge and corner 1 the upper. With edges at 100 and 500, an
        // upper marker at 510 shows the top copy and a lower marker at 90 the bottom one.
        const float low = corners[0].y, high = corners[1].y;
        const float upperY = upper->transform().position().y, lowerY = lower->transform().position().y;
        // While the row is wholly inside the visible area no copy shows; once part of it leaves,
        // the copy of the side it left by stands in for it.
        if (upperY > high)
            showTop = true;
        else if (lowerY < low)
            showBottom = true;
    }
    // Without an area or a marker both flags are still false, so the two copies are switched off
    // rather than left as they were.
    if (top) top->SetActive(showTop);
    if (bottom) bottom->SetActive(showBottom);
    const int claimed =
        best ? EventEmergencyRushManager::ClaimRewardBest() : EventEmergencyRushManager::ClaimRewardTotal();
    // Covers a claim that lands while the row is already on screen, after its init has decided on
    // the tick. It only turns the tick on; hiding it is left to the inits.
    if (engine::GameObject* tick = objCheck.Get(); tick && claimed == 1 && !tick->activeSelf())
        tick->SetActive(true);
}

namespace {
// Each string is the name a field is registered under, apart from the C++ member. rank, score and
// the stored entries are not listed, as the inits fill them at run time.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<EventEmergencyRushItem>("EventEmergencyRushItem")
        .Field("imgBg", &EventEmergencyRushItem::imgBg)
        .Field("imgFrame", &EventEmergencyRushItem::imgFrame)
        .Field("imgAvatar", &EventEmergencyRushItem::imgAvatar)
        .Field("imgRank", &EventEmergencyRushItem::imgRank)
        .Field("imgScore", &EventEmergencyRushItem::imgScore)
        .Field("txtUserName", &EventEmergencyRushItem::txtUserName)
        .Field("txtScore", &EventEmergencyRushItem::txtScore)
        .Field("txtRank", &EventEmergencyRushItem::txtRank)
        .Field("sprBgme", &EventEmergencyRushItem::sprBgme)
        .Field("sprBgGuest", &EventEmergencyRushItem::sprBgGuest)
        .Field("sprRanks", &EventEmergencyRushItem::sprRanks)
        .Field("sprChests", &EventEmergencyRushItem::sprChests)
        .Field("sprScore", &EventEmergencyRushItem::sprScore)
        .Field("btnChestRanking", &EventEmergencyRushItem::btnChestRanking)
        .Field("objCheck", &EventEmergencyRushItem::objCheck)
        .Field("objCheckMask", &EventEmergencyRushItem::objCheckMask)
        .Field("objCheckMask2", &EventEmergencyRushItem::objCheckMask2)
        .Field("isCheckLeaderBoard", &EventEmergencyRushItem::isCheckLeaderBoard);
    return true;
}();
}  // namespace

}  // namespace game
