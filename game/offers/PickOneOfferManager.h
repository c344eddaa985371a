#pragma once
// Least form of the pick-one offer's manager: only its daily reset.
namespace game {

class PickOneOfferManager {
public:
    static void ResetData();
    // The offer never shows yet.
    static bool CanShowButton() { return false; }
    // Wins counted for the offer: the IAP store's "AutoShowPickOneLV".
    static int CoutWinLevel();
    static void CoutWinLevel(int value);
};

}  // namespace game
