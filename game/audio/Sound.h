#pragma once
// One call into the sound service where one exists: levels also run without it (tests, tools), so
// callers need no guard of their own. `Sound(&AudioManager::PlaySoundCoin)`.
#include <utility>

#include "game/audio/AudioManager.h"

namespace game {

template <class... Params, class... Args>
void Sound(void (AudioManager::*operation)(Params...), Args&&... args) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*operation)(std::forward<Args>(args)...);
}

// The plain button click most buttons make.
inline void ClickSound() { Sound(&AudioManager::PlaySoundClickBtn); }

}  // namespace game
