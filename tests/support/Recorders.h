#pragma once
// What a level produces, recorded for tests to read back: the sounds played (through a sound service
// whose channels report themselves), the analytics calls, the particle effects playing and the last
// in-level notice.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "game/audio/AudioConstant.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameSetting.h"
#include "game/services/AnalyticsRecorder.h"

namespace testsupport {

// Remembers each sound channel switched on; names are read when asked, after the channel got its name.
class SoundProbe final : public engine::ComponentOf<SoundProbe> {
public:
    static inline std::vector<engine::Handle<engine::GameObject>> played;

protected:
    void OnEnable() override { played.push_back(gameObject()); }
};

// The sound service at full volume, its channels probed.
inline void MakeSoundService() {
    SoundProbe::played.clear();
    game::AudioConstant::SetSoundVolume(1);
    game::AudioConstant::SetMusicVolume(1);
    engine::GameObject* service = engine::GameObject::Create("AudioManager");
    engine::GameObject* prototype = engine::GameObject::Create("SoundChannel", service);
    prototype->AddComponent<engine::AudioSource>();
    prototype->AddComponent<SoundProbe>();
    prototype->SetActive(false);
    auto* audio = service->AddComponent<game::AudioManager>();
    audio->objSound = prototype;
}

inline std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (const auto& channel : SoundProbe::played)
        if (engine::GameObject* g = channel.Get()) names.push_back(g->name());
    return names;
}

inline int CountSound(const std::string& name) {
    int n = 0;
    for (const auto& s : Sounds()) n += s == name;
    return n;
}

inline const std::vector<game::AnalyticsCall>& Analytics() { return game::AnalyticsRecorder::Calls(); }

// Particle effects playing now under `root`.
inline int PlayingEffects(engine::GameObject* root) {
    int n = 0;
    if (root)
        for (auto* fx : root->GetComponentsInChildren<engine::ParticleSystem>(true)) n += fx->isPlaying();
    return n;
}

// The in-level notice asked of the level driver last (0 for none).
inline int Notice() { return game::GameSetting::NotificationGamePlay; }

}  // namespace testsupport
