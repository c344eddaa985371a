#pragma once
// Least form of the offer's manager: its daily reset, which changes nothing.
namespace game {

class DontGiveUpManager {
public:
    static void ResetData() {}
    // Which broken condition led to the rescue (6 a patient left angry, 5 an item thrown away).
    static inline int typeLose = 0;
};

}  // namespace game
