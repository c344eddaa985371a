#pragma once
// Login and sync keys of this device, kept straight in the preference store (device-local, never
// synchronised). Least form: only what the save layer reads.
#include <string>

namespace game {

class DataLoginUtils {
public:
    // The time of this device's last sync; "" when missing.
    static std::string SyncLastTime();
    // The player's server user id (preference "SyncUserId"); 0 before the first login.
    static int SyncUserId();
};

}  // namespace game
