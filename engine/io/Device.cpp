/*
 * Answers questions about the machine and the install from the environment, the system and one
 * small file, and keeps the app's own settings in a single static State. DeviceId is the one call
 * that writes a file: it reads the stored id through Files, makes a new one if none is usable, and
 * caches it. SystemLanguage takes the locale setting, cuts out the language code and looks it up
 * in a table. OpenURL and Quit only record the request.
 */
#include "engine/io/Device.h"

#include <sys/random.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <random>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Device";

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// Searched from the top by exact code. Several codes may share a name: iw and in are the older
// codes for he and id, and nb and nn both count as Norwegian.
constexpr std::array kLanguages{
    LanguageName{"af", "Afrikaans"},     LanguageName{"ar", "Arabic"},
    LanguageName{"eu", "Basque"},        LanguageName{"be", "Belarusian"},
    LanguageName{"bg", "Bulgarian"},     LanguageName{"ca", "Catalan"},
    LanguageName{"zh", "Chinese"},       LanguageName{"cs", "Czech"},
    LanguageName{"da", "Danish"},        LanguageName{"nl", "Dutch"},
    LanguageName{"en", "English"},       LanguageName{"et", "Estonian"},
    LanguageName{"fo", "Faroese"},       LanguageName{"fi", "Finnish"},
    LanguageName{"fr", "French"},        LanguageName{"de", "German"},
    LanguageName{"el", "Greek"},         LanguageName{"he", "Hebrew"},
    LanguageName{"iw", "Hebrew"},        LanguageName{"hu", "Hungarian"},
    LanguageName{"is", "Icelandic"},     LanguageName{"id", "Indonesian"},
    LanguageName{"in", "Indonesian"},    LanguageName{"it", "Italian"},
    LanguageName{"ja", "Japanese"},      LanguageName{"ko", "Korean"},
    LanguageName{"lv", "Latvian"},       LanguageName{"lt", "Lithuanian"},
    LanguageName{"no", "Norwegian"},     LanguageName{"nb", "Norwegian"},
    LanguageName{"nn", "Norwegian"},     LanguageName{"pl", "Polish"},
    LanguageName{"pt", "Portuguese"},    LanguageName{"ro", "Romanian"},
    LanguageName{"ru", "Russian"},       LanguageName{"sh", "SerboCroatian"},
    LanguageName{"sr", "SerboCroatian"}, LanguageName{"hr", "SerboCroatian"},
    LanguageName{"bs", "SerboCroatian"}, LanguageName{"sk", "Slovak"},
    LanguageName{"sl", "Slovenian"},     LanguageName{"es", "Spanish"},
    LanguageName{"sv", "Swedish"},       LanguageName{"th", "Thai"},
    LanguageName{"tr", "Turkish"},       LanguageName{"uk", "Ukrainian"},
    LanguageName{"vi", "Vietnamese"},    LanguageName{"hi", "Hindi"},
};

struct State {
    std::string appVersion = "1.0.0";
    std::string lastUrl;
    bool quitRequested = false;
    std::string idFolder;  // the persistent folder the cached id belongs to
    std::string id;
};

State& Current() {
    static State state;
    return state;
}

// The first variable that is set and not empty wins, in the order in which the C library ranks
// them for messages; an empty one is skipped.
std::string LocaleSetting() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "C";
}

// "zh_TW.UTF-8" -> Traditional, "zh_CN" or "zh" with a Hans script -> Simplified.
std::string ChineseVariant(std::string_view locale) {
    auto has = [&](std::string_view part) { return locale.find(part) != std::string_view::npos; };
    if (has("TW") || has("HK") || has("MO") || has("Hant")) return "ChineseTraditional";
    if (has("CN") || has("SG") || has("Hans")) return "ChineseSimplified";
    return "Chinese";
}

// Guards against a damaged or edited id file: upper-case digits or a wrong length fail, and
// DeviceId then makes a new id.
bool IsDeviceId(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewDeviceId() {
    crypto::Bytes bytes(16);
    if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        std::random_device source;
        for (auto& b : bytes) b = static_cast<std::uint8_t>(source());
    }
    return crypto::Hex(bytes);
}

}  // namespace

std::string Device::AppVersion() { return Current().appVersion; }

void Device::SetAppVersion(std::string version) { Current().appVersion = std::move(version); }

std::string Device::Platform() { return "Linux"; }

int Device::OsLevel() {
    utsname info{};
    if (uname(&info) != 0) return 0;
    // atoi stops at the first character that is not a digit: "6.8.0-generic" gives 6.
    return std::atoi(info.release);
}

std::string Device::DeviceName() {
    char name[256] = {};
    // One byte is held back, so a name cut to fit still ends in the zero the array started with.
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
    return name;
}

std::string Device::DeviceId() {
    State& state = Current();
    std::string folder = Files::PersistentDataPath();
    // The cache holds only for the folder it was read from, so a changed persistent path leads to
    // a fresh read.
    if (state.idFolder == folder && !state.id.empty()) return state.id;
    std::string path = Files::Combine(folder, kDeviceIdFile);
    // A missing file reads as empty text, which fails the check below and so leads to a new id.
    std::string id = Files::ReadText(path).value_or("");
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    if (!IsDeviceId(id)) {
        id = NewDeviceId();
        if (!Files::WriteText(path, id)) Log::Warning(kCategory, "device id not kept; it changes next run");
    }
    // Cached even if the write failed, so the id stays the same within this run while the folder
    // does.
    state.idFolder = folder;
    state.id = id;
    return id;
}

std::string Device::SystemLanguage() {
    std::string locale = LocaleSetting();
    // Plain C locales name no language; "C.UTF-8" is caught by its prefix.
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "English";
    std::string code;
    // Keeps the leading letters in lower case: "de_AT.UTF-8" stops at the underscore and gives
    // "de".
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (code == "zh") return ChineseVariant(locale);
    for (const auto& language : kLanguages)
        if (language.code == code) return std::string(language.name);
    return "Unknown";
}

void Device::OpenURL(std::string url) {
    // Logged first, since the move below may empty url.
    Log::Info(kCategory, "open URL " + url);
    Current().lastUrl = std::move(url);
}

std::string Device::LastOpenedURL() { return Current().lastUrl; }

void Device::Quit() {
    Log::Info(kCategory, "quit requested");
    Current().quitRequested = true;
}

bool Device::QuitRequested() { return Current().quitRequested; }

void Device::ClearQuitRequest() { Current().quitRequested = false; }

}  // namespace engine
