#pragma once
// Least form of the piggy bank's manager: only its daily reset.
namespace game {

class PiggyBankManager {
public:
    // With the piggy bank switched on: after three days without a purchase the bank is emptied.
    static void ResetData();
};

}  // namespace game
