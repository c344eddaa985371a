#pragma once
// Least form of the pick-one offer's manager: only its daily reset.
namespace game {

class PickOneOfferManager {
public:
    static void ResetData();
};

}  // namespace game
