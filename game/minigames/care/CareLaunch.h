#pragma once
// Whether the care scene about to load was started from the care-scene list: the list's card marks
// it before the minigame scene loads; the scene's care manager takes the mark when it wakes, so a
// scene started another way later finds none.
namespace game {

class CareLaunch {
public:
    static void MarkFromList() { fromList_ = true; }
    static bool TakeFromList() {
        const bool marked = fromList_;
        fromList_ = false;
        return marked;
    }

private:
    static inline bool fromList_ = false;
};

}  // namespace game
