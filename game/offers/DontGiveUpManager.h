#pragma once
// Least form of the offer's manager: its daily reset, which changes nothing.
namespace game {

class DontGiveUpManager {
public:
    static void ResetData() {}
};

}  // namespace game
