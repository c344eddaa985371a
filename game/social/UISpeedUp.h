#pragma once
// The speed-up of a help request's wait, opened from the chat window's ask buttons while the chat
// server makes the player wait: a rewarded ad ends (lives) or shortens (coins) the wait, and for coins
// gems buy it at a price that falls as the wait runs down. The REST server does the speed-up; gems are
// taken only after it accepted, and the chat connection is then asked for the new wait ends. Owned by
// the popup opener; the coins price ticks every second of real time against the server clock.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

class UISpeedUp final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UISpeedUp"; }
    static constexpr const char* kLocationHeart = "SpeedUpHeart";
    static constexpr const char* kLocationCoin = "SpeedUpCoin";
    static constexpr float kAdGrantDelay = 0.1f;

    int TYPE_SHOW = 0;  // 1 coins, else lives
    int TimesUp = 0;
    DateTime timeExpried = DateTimeUtils::MinValue();
    double curentTime = 0;
    int geemNeedBuySpeedUp = 0;
    std::string location;
    engine::Handle<engine::Button> btnWatch, btnBuy;
    engine::Handle<engine::Text> txtWatch, txtBuy, txtContent;

    static UISpeedUp* Instance();

    void SetUI(DateTime waitEnd);
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

    // Calls back on the main thread: true on a success reply, false otherwise.
    static void SpeedUpRequest(int userId, int type, bool reset,
                               std::function<void(bool success, const std::string& error)> callback);
    static int CalculateSpeedUpCost(int totalSecs);
    // Whether an ad speed-up of coins asks for a reset: only when the wait left is not above the
    // configured threshold.
    static bool CoinAdResets(int wholeSecondsLeft);

    void onClickWatch();
    void onClickBuy();
    void UpdateTimer();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StopTimer();
    void SendSpeedUp(int type, bool reset, int gems);
    engine::RoutineId timer_{};
};

}  // namespace game
