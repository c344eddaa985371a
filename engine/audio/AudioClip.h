#pragma once
// Sound clips by name, loaded once from the clip folder ("<name>.wav", ".ogg" or ".mp3") and kept for the
// run. A missing or unreadable clip is logged once and stays silent with a length of 0. Main thread.
#include <cstdint>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;            // seconds
    bool found = false;          // a file was read
    Mix_Chunk* chunk = nullptr;  // null while the output is silent
};

class AudioClips {
public:
    // Never null: a missing clip answers with a silent record of that name.
    static const AudioClip* Get(std::string_view name);
    static void Clear();  // frees every chunk; the next Get loads again
    // Moves on every Clear: a record kept from Get is valid while this stays the same.
    static std::uint64_t Generation();
};

}  // namespace engine
