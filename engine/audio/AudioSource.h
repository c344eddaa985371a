#pragma once
// One playback channel on an object: a clip by name, looping or not, with its own volume. When enabled
// with playOnAwake it starts its clip from the beginning; disabling stops it. Play while playing restarts.
// Time runs on the real clock (see Audio.h).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

struct AudioClip;

class AudioSource final : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;
    const char* TypeName() const override { return "AudioSource"; }

    const std::string& clip() const { return clip_; }
    void SetClip(std::string name);  // stops a clip that was playing
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();  // from the start, also when already playing; nothing while switched off
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    float time() const { return position_; }  // seconds into the clip
    float clipLength() const;                 // 0 for a missing clip

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };
    void ApplyVolume();
    void Advance(float seconds);
    void StartChannel();
    const AudioClip* Clip() const;

    std::string clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool playOnAwake_ = true;

    // Runtime only, never copied.
    State state_ = State::Stopped;
    float position_ = 0;
    int channel_ = -1;
    // The clip's record, asked every frame while playing; see Clip().
    mutable const AudioClip* clipRecord_ = nullptr;
    mutable std::uint64_t clipGeneration_ = 0;
};

}  // namespace engine
