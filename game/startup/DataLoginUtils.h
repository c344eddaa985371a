#pragma once
// Login and sync keys of this device, kept straight in the preference store (device-local, never
// synchronised). Least form: only what the save layer and the
// purchase reports read.
#include <string>

namespace game {

class DataLoginUtils {
public:
    // The time of this device's last sync; "" when missing.
    static std::string SyncLastTime();
    // The server account's id (preference "SyncUserId", 0 before the first login) and the country code
    // the country lookup stored ("countryCode", empty until then).
    static int SyncUserId();
    static std::string PlayerCountryCode();
};

}  // namespace game
