#pragma once
// An offer period's end, kept as one text key of the IAP store on the server-synchronised clock
// ("yyyy/MM/dd HH:mm:ss", whole seconds). Arming stores now plus a duration; the remaining time is read
// as whole seconds for the countdowns and as a fraction for the running tests, so a period with under a
// second left still counts as running while its countdown already reads 0. A text that does not parse
// counts as unset and is logged once. Static; main thread.
#include <optional>
#include <string>

namespace game {

class OfferTime {
public:
    // The stored text, empty when unset (or before the stores exist).
    static std::string Get(const char* key);
    // Stores the game clock plus `seconds` (a number as text); a text that is not a number stores nothing.
    static void Set(const char* key, const std::string& seconds);
    static void Clear(const char* key);
    static bool IsSet(const char* key) { return !Get(key).empty(); }
    // Seconds from the game clock to the stored end (negative once passed); none when unset or unreadable.
    static std::optional<double> Remaining(const char* key);
    // -1 when unset or unreadable, else the remaining seconds truncated toward zero.
    static int CountDown(const char* key);
    // The stored end parses and lies in the future.
    static bool IsRunning(const char* key);
    // The stored end parses and has passed.
    static bool HasPassed(const char* key);
    // Set but not a stored time.
    static bool IsUnreadable(const char* key) { return IsSet(key) && !Remaining(key); }
};

}  // namespace game
