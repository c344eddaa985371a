#pragma once
// Least form of the mysterious gift: only its daily reset of the common store's counters.
namespace game {

class MysteriousGiftController {
public:
    static void ResetData();
};

}  // namespace game
