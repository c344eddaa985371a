#pragma once
// What the game asks of the device: app version, platform, OS level, name, a per-install id and the
// system language; opening an address and quitting. Static, main-thread only. Opening an address is
// only logged and recorded (there is no browser hand-off on this platform layer); quitting raises a
// flag that the frame loop reads.
#include <string>

namespace engine {

class Device {
public:
    static constexpr const char* kDeviceIdFile = "device_id";

    static std::string AppVersion();  // "1.0.0" until set
    static void SetAppVersion(std::string version);
    static std::string Platform();    // "Linux"
    static int OsLevel();             // the kernel's major version; 0 when unknown
    static std::string DeviceName();  // the host name
    // 32 lower-case hex digits, made once and kept in the persistent folder, so it is stable per install.
    static std::string DeviceId();
    // English name of the language in LC_ALL, LC_MESSAGES or LANG ("pt_BR.UTF-8" -> "Portuguese");
    // "Unknown" for a language it does not know.
    static std::string SystemLanguage();

    static void OpenURL(std::string url);
    static std::string LastOpenedURL();

    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();
};

}  // namespace engine
