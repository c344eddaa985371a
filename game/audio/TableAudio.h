#pragma once
// The configuration table "Audio": named lists of clip names (which clips loop, which are music, which
// may start while the sound is paused). Its loader hands the lists to the sound service.
#include <map>
#include <string>
#include <vector>

namespace game {

class TableAudio {
public:
    static constexpr const char* TABLE_NAME = "Audio";
    static constexpr const char* kLoop = "audio_loop";
    static constexpr const char* kMusic = "audio_music";
    static constexpr const char* kIgnorePause = "audio_ignore_pause";

    using Lists = std::map<std::string, std::vector<std::string>>;

    // Reads and parses the table, then gives it to the live sound service. A missing or unparsable
    // table throws TableLoadError, as every table loader does.
    static TableAudio LoadLocalCfg();
    // The object's members that are arrays of texts; any other member is skipped.
    static Lists Parse(const std::string& text);

    Lists data;
};

}  // namespace game
