// Smiles of the decoration layer: grown on finished decorations when asked for, collected all at once
// by one tap, and asked for again once the configured time has passed since the last collection.
#include "engine/core/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/DecorateSupport.h"
#include "game/upgrade/ItemDecorate.h"
#include "game/upgrade/SmileClick.h"

namespace game {

// Runs the smile cycle over two lists of handles and two flags. InitSmile passes the call to each
// decoration item still alive. RequestSmiles reopens collection and dispatches the event,
// ClickCollectSmile sends the listed smiles off and stamps the time, and IECheckSmileTime measures
// the configured wait from that stamp before asking again.
void DecorateController::InitSmile() {
    for (const auto& object : lstItemDeco)
        if (engine::GameObject* o = object.Get())
            if (auto* item = o->GetComponent<ItemDecorate>()) item->InitSmile(false);
}

void DecorateController::RequestSmiles() {
    isInitSmile = true;
    isClaimSmile = false;
    EventDispatcher::Instance().Dispatch(EventName::InitSmile, std::any{});
}

engine::Routine DecorateController::IECheckSmileTime() {
    co_await engine::WaitForSeconds(0.25f);
    DataCurrency* currency = decor::Currency();
    GameConfigManager* config = GameConfigManager::Instance();
    DateTime collected{};
    // A stamp that does not parse ends the check here, so no smiles are requested on the strength
    // of a default date.
    if (!currency || !config || !DateTimeUtils::TryParseExactFormat(currency->TimeCollectSmiles(), collected))
        co_return;
    const auto reset = std::chrono::seconds(config->tableConfigBoxReward.SmileMap.ResetTime);
    // With a ResetTime of 3600, a stamp of 10:00:00 requests nothing at 10:59:59 and does at
    // 11:00:00.
    if (TimeUtils::GetStableServerTime() >= collected + reset) RequestSmiles();
}

void DecorateController::ClickCollectSmile() {
    // One collection per request: later taps stop here until RequestSmiles lowers the flag, so the
    // stamp is not pushed forward.
    if (isClaimSmile) return;
    for (const auto& smile : lstSmile)
        if (engine::GameObject* o = smile.Get())
            if (auto* click = o->GetComponent<SmileClick>()) click->MoveToUI();
    lstSmile.clear();
    isClaimSmile = true;
    if (DataCurrency* currency = decor::Currency())
        currency->TimeCollectSmiles(DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()));
}

}  // namespace game
