#pragma once
// The mailbox's detail view: one mail's content, expiry line and reward cells, and the claim that goes
// to the server first and then grants the gift or, for the forced-progress kinds, overwrites the
// player's progress and reloads the hospital map. A component inside the mailbox popup; the reward
// scroll's tween runs on real time. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/social/EmailData.h"

namespace game {

class EmailDetail final : public engine::ComponentOf<EmailDetail> {
public:
    const char* TypeName() const override { return "EmailDetail"; }
    static constexpr const char* kExpireTerm = "email_expire_after";

    EmailData email;
    int idMail = 0;
    std::string _timeExprireString;
    DateTime _dateTimeExpire = DateTimeUtils::MinValue();
    bool isClaim = false;  // busy: a claim is on its way
    std::vector<GameRewardItem> _lstRewardItem;
    std::vector<MapData> mapDatas;
    float scrollPosReward = 1.f;

    engine::Handle<engine::Text> txtExpireTime, txtContent, txtNoMail;
    engine::Handle<engine::GameObject> objExPrice, objGroupgift, itemReward, Parent, bgmail;
    engine::Handle<engine::ScrollRect> _scroll, _scrollReward;
    engine::Handle<engine::HorizontalLayoutGroup> horizontal;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::RectTransform> viewport, scrollbarVertical;

    void SetRectTransform(bool withRewards);
    void ShowMailDetail(const EmailData& mail);
    void ClaimGift();
    bool CheckExpireMail();
    void Reward();

    // "1d 2h 3m" style: what is left of `expiry` against `now`.
    static std::string RemainingText(DateTime expiry, DateTime now);
    // A cell's count: seconds as whole minutes for unlimited lives and boosters.
    static std::string CellText(const GameRewardItem& reward);
    // Sets the player's values from a forced-progress mail's rewards (quantity above 0 only).
    static void ApplyForceSet(const std::vector<GameRewardItem>& rewards, const std::string& detail);
    static void ForceLevel(int level);
    static void CheckCardDecor(int level, int hospital);
    static void CheckCardDecorCurrentHos(int level, int hospital);
    // Reloads the hospital map after a forced level; hospital 3 when a later one's bundle is not usable.
    static void ReloadHospital();
    static bool BundleUsable(int hospital);

protected:
    void Awake() override;

private:
    void ShowCells();
    void RewardForceSet();
};

}  // namespace game
