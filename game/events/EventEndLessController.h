#pragma once
// The endless treasure train, switched off on this client: the week's announcement is fetched once a
// run and may set the event's switch, but the open test, the automatic opening and the time to the
// event's end always answer no, so nothing shows it by itself. Static; main thread.
#include <string>
#include <string_view>

namespace game {

class APIResultBase;

// The announcement's record ("data" of "event_EndlessTreasure_get_event_info_this_week").
struct EventEndless {
    int id = 0;
    std::string time_to;
    int status = 0;
    std::string time_from;
};

class EventEndLessController {
public:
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
};

}  // namespace game
