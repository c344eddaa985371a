#pragma once
// Every reply kind the endpoint dispatcher names. The account replies read their own keys (their own
// files); the live-event kinds read only the envelope here, and the features
// that read those payloads take them from dataResponse or dataJArray.
#include <memory>
#include <string_view>

#include "game/startup/APILoginResult.h"
#include "game/startup/APIPushData.h"
#include "game/startup/APIResultBase.h"
// The mail and team kinds read their payloads in the social folder.
#include "game/social/MailReplies.h"
#include "game/social/TeamReplies.h"

#define CORVENNA_REPLY_KIND(Name)                                    \
    class Name : public APIResultBase {                              \
    public:                                                          \
        const char* TypeName() const override { return #Name; }      \
        static std::unique_ptr<Name> _Parse(std::string_view json) { \
            auto result = std::make_unique<Name>();                  \
            result->Parse(json);                                     \
            return result;                                           \
        }                                                            \
    };

namespace game {

CORVENNA_REPLY_KIND(APIChangeProfileResult)
CORVENNA_REPLY_KIND(APIGetDataUserResult)
CORVENNA_REPLY_KIND(APIVerifyResult)
CORVENNA_REPLY_KIND(APIEventRacingGetCurrentResult)
CORVENNA_REPLY_KIND(APIUserJoinEventRacingResult)
CORVENNA_REPLY_KIND(APIPushScoreEventRacingReulft)
CORVENNA_REPLY_KIND(APIGetLeaderBoardCurrentResult)
CORVENNA_REPLY_KIND(APIGetLeaderBoardFinalResult)
CORVENNA_REPLY_KIND(APIClaimRankRewardEventRacingResult)
CORVENNA_REPLY_KIND(APIEmergencyRushGetCurrentResult)
CORVENNA_REPLY_KIND(APIUserJoinEmergencyRushResult)
CORVENNA_REPLY_KIND(APIPushScoreEmergencyRushReulft)
CORVENNA_REPLY_KIND(APIGetLeaderBoardTotalEmergencyRushResult)
CORVENNA_REPLY_KIND(APIGetLeaderBoardBestEmergencyRushResult)
CORVENNA_REPLY_KIND(APIClaimRewardEmergencyRushResult)
CORVENNA_REPLY_KIND(APIGetDataEventEndless)
CORVENNA_REPLY_KIND(APIGetFashionWeekResult)
CORVENNA_REPLY_KIND(APIGetSeasonPassResult)

}  // namespace game

#undef CORVENNA_REPLY_KIND
