#pragma once
// The endless treasure train, switched off on this client: the week's announcement is fetched once a
// run and may set the event's switch, but the open test, the automatic opening and the time to the
// event's end always answer no, so nothing shows it by itself. Its popup opens from the map's endless
// button or a tutorial step and lists the run's boxes: the first free box is claimable once per event,
// every other box is locked with its hint, and each shows its rewards on request. Owned by the popup
// opener; main thread.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/events/endless/TableItemEndless.h"
#include "game/popups/PopWindowsBase.h"
#include "game/store/IAPController.h"

namespace game {

class APIResultBase;
class ItemEventEndless;

// The announcement's record ("data" of "event_EndlessTreasure_get_event_info_this_week").
struct EventEndless {
    int id = 0;
    std::string time_to;
    int status = 0;
    std::string time_from;
};

class EventEndLessController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "EventEndLessController"; }
    // IAP store key + the event id: the free box of that event has been taken.
    static constexpr const char* kFreeBoxKey = "EndlessFreeBox_";
    static constexpr float kPreviewDelay = 0.75f;
    static constexpr float kHintSeconds = 3.5f;

    // Sends the week's announcement request after login.
    static void CheckOpenEvent();
    // The announcement: a record with a status other than 0 gives the switch its id; "{}" or an
    // unreadable record changes nothing (logged).
    static void OnAnnouncement(const APIResultBase& reply);
    static bool CheckOpenEventEndlessTrain();
    static bool CanAutoShow();
    static int GetTimeCloseEvent() { return -1; }
    // The daily reset: nothing is stored for a switched-off event.
    static void ResetData() {}
    static bool HasKey(std::string_view) { return false; }
    // The free box of the announced event (the switch's id) was taken; the record is synchronised.
    static bool FreeBoxTaken();
    static void RecordFreeBox();

    static EventEndLessController* Instance();

    TYPE_POPUP typeShow = TYPE_POPUP::CLICK_OPEN;
    ItemEndlessData data;
    engine::Handle<engine::GameObject> item;
    engine::Handle<engine::RectTransform> viewPort;
    std::vector<engine::Handle<ItemEventEndless>> lstItem, lstObjITem;
    engine::Handle<engine::Text> txtTime;
    engine::Handle<engine::GameObject> objComingSoon, objTut, objTime, Mc, objHand;
    engine::Handle<engine::ClipAnimation> animTut, animBg;
    bool isShowTut = false;
    // How often the cells were filled again after a claim (one claim, one rebuild).
    int rebuilds = 0;

    void ShowTut();
    void HideTut();
    // Locks (true) or frees every shown cell's buttons.
    void LoadAnim(bool lock);
    // Fills every cell again from its own row and runs the reward preview again.
    void ResetUIItem();
    void UpdateTopbar() override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitItem();
    void ShowCells();
    engine::Routine Preview();
    engine::Routine HideTutLater();

    engine::RoutineId countdown_{}, hintHide_{};
    engine::Handle<engine::GameObject> comingSoon_;
};

}  // namespace game
