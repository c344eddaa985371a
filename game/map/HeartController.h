#pragma once
// Least form of the lives service: the maximum heart count (the currency store's default heart count),
// adding lives, and the unlimited-lives period with its parked seconds, as the reward granting needs
// them. The map subsystem replaces this with the full controller.
namespace game {

class HeartController {
public:
    // The game configuration's MaxHeartSSP while the current season's gold pass is owned, else MaxHeart.
    static int GetMaxHeart();
    // False until the game configuration is loaded: the maximum is not known before.
    static bool IsMaxHeartKnown();

    // Adds lives, but never beyond the maximum (reaching it sets the maximum).
    static void AddHeart(int number, bool raiseEvents);
    // Extends the unlimited-lives period ("KeyTimeInfinity" of the currency store, stored time format)
    // from its end when that is at least a second ahead, else from the device's local time now.
    static void AddTimeSecondsInfinity(int seconds, bool raiseEvents);
    // Unlimited-lives seconds parked for later ("KeyTimeInfinityBackup"; 0 when none).
    static int TimeSecondsInfinityBackup();
    static void TimeSecondsInfinityBackup(int seconds);

    static constexpr const char* kKeyTimeInfinity = "KeyTimeInfinity";
    static constexpr const char* kKeyTimeInfinityBackup = "KeyTimeInfinityBackup";
};

}  // namespace game
