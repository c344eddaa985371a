#pragma once
// Least form of the endless treasure event's controller: only its daily reset, which changes nothing.
namespace game {

class EventEndLessController {
public:
    static void ResetData() {}
    // The endless train never opens yet.
    static bool CheckOpenEventEndlessTrain() { return false; }
    // Least form: posts the week's event request and leaves the reply unread.
    static void CheckOpenEvent();
};

}  // namespace game
