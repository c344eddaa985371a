/*
 * Keeps one process-wide callback list for each event, with a Raise method that forwards its
 * arguments to that list. The Delegate aliases, the lists and the Raise methods run in parallel,
 * so changing the arguments of an event means changing its alias, its list and its Raise method
 * together. The lists are public, and listeners subscribe on them directly. Events that belong
 * together, such as before and after login, are separate lists; nothing here enforces their order
 * or pairing, which rests with the code that raises them.
 */
#pragma once
// The static event hub: features that do not know each other are told that prices are known, a
// booster came into use, the login or the save choice began or ended, team and chat data arrived, or
// badges need a refresh. Each event is a list of callbacks identified by target and method (see
// MulticastEvent); listeners subscribe when created, started or enabled and unsubscribe when disabled or
// destroyed. Raises are synchronous on the raiser's thread. No instance state.
#include <memory>
#include <string>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/MulticastEvent.h"

namespace game {

// The social records travel by pointer only; their owner is the social subsystem.
struct MessageData;
// An incomplete type is enough here, because a shared_ptr captures its deleter when it is created
// and can be copied and released without the definition. Code that reads the fields needs the full
// type.
struct TeamData;
using MessageDataList = std::vector<std::shared_ptr<MessageData>>;

class EventManager {
public:
    using RefreshPriceIAP = Delegate<>;
    using LoadAdsRewardDone = Delegate<>;
    using DownloadBundleFashion = Delegate<>;
    using DownloadBundleHosComplete = Delegate<int>;
    using DownloadBundleHosError = Delegate<int>;
    using OnChangeUIDecor = Delegate<>;
    using CheckNotiMessageAIHelp = Delegate<>;
    using UpdateUIBoost = Delegate<>;
    using UsingBoostRocket = Delegate<>;
    using UsingBoostDoctorSkill = Delegate<>;
    using UsingBoostDoubleRevenue = Delegate<>;
    using UsingBoostSuperMachine = Delegate<>;
    using CheckShowNoti = Delegate<>;
    using OnBeforeLoginEvent = Delegate<>;
    using OnAfterLoginEvent = Delegate<bool, bool>;
    using OnBeforeChooseDataEvent = Delegate<>;
    using OnAfterChooseDataEvent = Delegate<>;
    using OnLogoutEvent = Delegate<>;
    using OnTeamDataEvent = Delegate<std::shared_ptr<TeamData>, std::shared_ptr<TeamData>>;
    using OnGetChatCurrentMsgEvent = Delegate<const MessageDataList&>;
    using OnNewMsgRecieveEvent = Delegate<std::shared_ptr<MessageData>>;
    using OnAcceptOrRejectEvent = Delegate<bool>;
    using OnTeamHasRemoveEvent = Delegate<const std::vector<int>&>;
    using OnAcceptItemResultEvent = Delegate<std::shared_ptr<MessageData>>;
    using OnGetRequestTimeEvent = Delegate<DateTime, DateTime, DateTime>;
    using OnTeamEditEvent = Delegate<>;
    using OnUserChangeProfile = Delegate<>;
    using OnTeamLeave = Delegate<>;
    using OnChatUpdateRedDot = Delegate<>;
    using OnChatUpdateMailDot = Delegate<>;

    // The lists are inline static members, so each is a single object shared by every source file
    // that includes this header. This one is separate from onRefreshPriceIAPEvent below: a
    // listener on one is not called by a raise of the other.
    static inline MulticastEvent<> onRefreshPriceIAP;
    static inline MulticastEvent<> onLoadAdsDone;
    static inline MulticastEvent<> onDownloadFashionDone;
    // Success and failure are separate lists carrying the same kind of id, so a listener that
    // waits for a download to end either way has to subscribe to both.
    static inline MulticastEvent<int> onDownloadHosDone;
    static inline MulticastEvent<int> onDownloadHosError;
    static inline MulticastEvent<> onChangeUIDecor;
    static inline MulticastEvent<> onCheckNotiMessageAIHelp;
    static inline MulticastEvent<> onUpdateUIBoost;
    // The booster events carry no argument: which booster was used is told only by which list is
    // raised. Another booster needs a list and a Raise method of its own.
    static inline MulticastEvent<> onUsingBoostRocket;
    static inline MulticastEvent<> onUsingBoostDoctorSkill;
    static inline MulticastEvent<> onUsingBoostDoubleRevenue;
    static inline MulticastEvent<> onUsingBoostSuperMachine;
    static inline MulticastEvent<> onCheckShowNoti;
    static inline MulticastEvent<> onBeforeLoginEvent;
    static inline MulticastEvent<bool, bool> onAfterLoginEvent;
    static inline MulticastEvent<> onBeforeChooseDataEvent;
    static inline MulticastEvent<> onAfterChooseDataEvent;
    static inline MulticastEvent<> onLogoutEvent;
    static inline MulticastEvent<std::shared_ptr<TeamData>, std::shared_ptr<TeamData>> onTeamDataEvent;
    // Listeners receive a reference to the raiser's vector. One that needs the messages after its
    // callback returns must copy the vector; the copy still points to the same message records.
    static inline MulticastEvent<const MessageDataList&> onGetChatCurrentMsgEvent;
    static inline MulticastEvent<std::shared_ptr<MessageData>> onNewMsgRecieveEvent;
    static inline MulticastEvent<bool> onAcceptOrRejectEvent;
    static inline MulticastEvent<const std::vector<int>&> onTeamHasRemoveEvent;
    static inline MulticastEvent<std::shared_ptr<MessageData>> onAcceptItemResultEvent;
    static inline MulticastEvent<DateTime, DateTime, DateTime> onGetRequestTimeEvent;
    static inline MulticastEvent<> onTeamEditEvent;
    static inline MulticastEvent<> onUserChangeProfile;
    static inline MulticastEvent<> onTeamLeave;
    static inline MulticastEvent<> onRefreshPriceIAPEvent;
    static inline MulticastEvent<> onChatUpdateRedDot;
    static inline MulticastEvent<> onChatUpdateMailDot;

    static void RaiseRefreshPriceIAP() { onRefreshPriceIAP.Raise(); }
    static void RaiseLoadAds() { onLoadAdsDone.Raise(); }
    static void RaiseDownloadFashion() { onDownloadFashionDone.Raise(); }
    static void RaiseDownloadHosComplete(int id) { onDownloadHosDone.Raise(id); }
    static void RaiseDownloadHosError(int id) { onDownloadHosError.Raise(id); }
    static void RaiseOnChangeUIDecorEvent() { onChangeUIDecor.Raise(); }
    static void RaiseCheckNotiMessageAIHelp() { onCheckNotiMessageAIHelp.Raise(); }
    static void RaiseOnUpdateUIBoostEvent() { onUpdateUIBoost.Raise(); }
    static void RaiseOnUsingBoostRocketEvent() { onUsingBoostRocket.Raise(); }
    static void RaiseOnUsingBoostDoctorSkillEvent() { onUsingBoostDoctorSkill.Raise(); }
    static void RaiseOnUsingBoostDoubleRevenueEvent() { onUsingBoostDoubleRevenue.Raise(); }
    static void RaiseOnUsingBoostSuperMachineEvent() { onUsingBoostSuperMachine.Raise(); }
    static void RaiseOnCheckShowNotiEvent() { onCheckShowNoti.Raise(); }
    static void RaiseBeforeLoginEvent() { onBeforeLoginEvent.Raise(); }
    // Both arguments are bools, so the compiler does not notice if they are swapped; the order is
    // the result first, then loginCloud, here and in each listener.
    static void RaiseAfterLoginEvent(bool result, bool loginCloud) {
        onAfterLoginEvent.Raise(result, loginCloud);
    }
    static void RaiseBeforeChooseDataEvent() { onBeforeChooseDataEvent.Raise(); }
    static void RaiseAfterChooseDataEvent() { onAfterChooseDataEvent.Raise(); }
    static void RaiseLogoutEvent() { onLogoutEvent.Raise(); }
    // The pointers are taken by value and moved on, so the raiser keeps its own references if it
    // passed copies. Neither is checked for null here.
    static void RaiseTeamDataEvent(std::shared_ptr<TeamData> oldTeam, std::shared_ptr<TeamData> newTeam) {
        onTeamDataEvent.Raise(std::move(oldTeam), std::move(newTeam));
    }
    static void RaiseGetChatCurrentMsgEvent(const MessageDataList& datas) {
        onGetChatCurrentMsgEvent.Raise(datas);
    }
    // Despite the plural parameter name this carries a single message. The by-value parameter
    // holds a reference to it until Raise returns.
    static void RaiseNewMsgRecieveEvent(std::shared_ptr<MessageData> datas) {
        onNewMsgRecieveEvent.Raise(datas);
    }
    static void RaiseAcceptOrRejectEvent(bool accept) { onAcceptOrRejectEvent.Raise(accept); }
    static void RaiseTeamHasRemoveEvent(const std::vector<int>& datas) { onTeamHasRemoveEvent.Raise(datas); }
    static void RaiseAcceptItemEvent(std::shared_ptr<MessageData> datas) {
        onAcceptItemResultEvent.Raise(datas);
    }
    // The three times share one type, so only their position tells them apart: booster expiry,
    // heart expiry, then server time. Listeners must declare them in the same order.
    static void RaiseGetTimeRequestEvent(DateTime boostExpriedTime, DateTime heartExpriedTime,
                                         DateTime serverTime) {
        onGetRequestTimeEvent.Raise(boostExpriedTime, heartExpriedTime, serverTime);
    }
    static void RaiseOnTeamEditEvent() { onTeamEditEvent.Raise(); }
    static void RaiseOnUserChangeProfileEvent() { onUserChangeProfile.Raise(); }
    static void RaiseOnTeamLeaveEvent() { onTeamLeave.Raise(); }
    // Raises onRefreshPriceIAPEvent, not the list that RaiseRefreshPriceIAP raises.
    static void RaiseRefreshPriceIAPEvent() { onRefreshPriceIAPEvent.Raise(); }
    static void RaiseOnChatUpdateRedDot() { onChatUpdateRedDot.Raise(); }
    static void RaiseOnChatUpdateMailDot() { onChatUpdateMailDot.Raise(); }

    // Refreshes the profile fields of chat messages from the server; finishes when the reply arrives.
    // The messages are shared, so the caller's copies are updated in place.
    static void FreshUsersData(MessageDataList datas);

private:
    // The const applies to the list, not to the messages it points to: the records can be updated
    // through it, but entries cannot be added, removed or replaced.
    static void ParseResulToObject(const std::string& json, const MessageDataList& datas);
};

}  // namespace game
