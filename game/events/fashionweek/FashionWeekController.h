#pragma once
// The fashion week's screen: the intro until the player leaves it, then the play view; the two-page
// how-to-play (once by itself per event), the progress towards the next track level, the countdown that
// closes the screen at the event's end, the horizontal track of its 15 levels and the button to the
// emerald offer. One live instance. Owned by the popup opener; the countdown runs on real time.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/events/fashionweek/TableFashionWeekReward.h"
#include "game/map/AutoPopupChain.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class ItemFashionWeek;

class FashionWeekController final : public PopWindowsBase, public AutoShownPopup {
public:
    const char* TypeName() const override { return "FashionWeekController"; }
    static constexpr const char* kStartTerm = "Event Fashion week/btn_Start";
    static constexpr const char* kPlayTerm = "Event Fashion week/btn_play";
    static constexpr const char* kCompletedTerm = "Completed";
    static constexpr float kHowToPlayDelay = 0.3f;
    static constexpr float kRowGap = 150;
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr int kFirstScrolledRank = 4;

    static FashionWeekController* Instance();

    engine::Handle<engine::GameObject> grintro, grplay, grIAPEmerald;
    engine::Handle<engine::Button> btnPlay, btnFashionWeekIAPEmerald, btnHowtoPlay, btnTapToContinue;
    std::vector<FashionWeekData> data;
    std::vector<engine::Handle<ItemFashionWeek>> lstItem;
    engine::Handle<engine::Text> txtBtnPlay, txtHeader, txtProgress, txtCountDown;
    engine::Handle<engine::GameObject> itemTemplate;
    engine::Handle<engine::RectTransform> content, viewport;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::Image> imgHeader, imgReward;
    std::vector<engine::Sprite> lstText;  // header pictures, in the shared header helper's language order
    std::vector<engine::Sprite> sprgift, sprCoinGem, sprCham;
    std::vector<engine::Handle<engine::Image>> lstImgcham;
    std::vector<engine::Handle<engine::GameObject>> grHowtoPlay;  // frame, page 1, page 2
    engine::Handle<engine::Button> btnHowtoPlayFrame;             // a tap anywhere on the open pages
    float percent = 0;

    void ClickBtnPlay();
    void ShowHowToPlay();
    void CloseHowToPlay();
    void OnTapHowToPlay();
    void OnClickBtnClose() override;
    void OnClickBtnFashionWeekIAPEmerald();
    void AutoShowFashionWeekIAP();
    void AutoShowFashionWeekIAPEmerald();
    // The header's emeralds towards the next level.
    void LoadEmerald();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;

    // The reward picture of `rewards` into `image` for a screen place (next reward, map button, row).
    enum class Place { Screen, MapButton, Row };
    static void ShowRewardPicture(engine::Image* image, const std::vector<GameRewardItem>& rewards,
                                  Place place, const std::vector<engine::Sprite>& gift,
                                  const std::vector<engine::Sprite>& coinGem);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowIntro(bool intro);
    void LoadUIReward();
    void UpdateUIABC();
    void SetPos(int index);
    void OnCountdown();
    void StopCountdown();
    void CloseAsClose();
    engine::Routine OpenHowToPlayLater();

    engine::RoutineId countdown_{};
    engine::Tween scroll_;
};

}  // namespace game
