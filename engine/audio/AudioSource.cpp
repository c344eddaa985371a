#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o),
      clip_(o.clip_),
      loop_(o.loop_),
      volume_(o.volume_),
      playOnAwake_(o.playOnAwake_) {}

AudioSource::~AudioSource() {
    Audio::ReleaseChannel(channel_);
    Audio::Untrack(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && !clip_.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::string name) {
    if (name == clip_) return;
    Stop();
    clip_ = std::move(name);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(std::isfinite(volume) ? volume : 1.f, 0.f, 1.f);
    ApplyVolume();
}

// Kept while the records stay loaded and the name is the same; looked up by name otherwise.
const AudioClip* AudioSource::Clip() const {
    if (!clipRecord_ || clipGeneration_ != AudioClips::Generation() || clipRecord_->name != clip_) {
        clipRecord_ = AudioClips::Get(clip_);
        clipGeneration_ = AudioClips::Generation();  // after Get, which may open the device and clear
    }
    return clipRecord_;
}

float AudioSource::clipLength() const { return clip_.empty() ? 0.f : Clip()->length; }

void AudioSource::Play() {
    // A channel that is switched off stays silent; switching it on plays it (playOnAwake).
    if (clip_.empty() || !isActiveAndEnabled()) return;
    if (channel_ >= 0) Mixer().HaltChannel(channel_);
    position_ = 0;
    state_ = State::Playing;
    Audio::Track(this);
    StartChannel();
}

void AudioSource::StartChannel() {
    const AudioClip* clip = Clip();
    if (!clip->chunk || !Audio::IsAudible()) return;
    if (channel_ < 0) channel_ = Audio::AcquireChannel();
    if (channel_ < 0) return;
    ApplyVolume();
    Mixer().PlayChannel(channel_, clip->chunk, loop_ ? -1 : 0);
}

void AudioSource::Stop() {
    Audio::ReleaseChannel(channel_);
    channel_ = -1;
    state_ = State::Stopped;
    position_ = 0;
    Audio::Untrack(this);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (channel_ >= 0) Mixer().Pause(channel_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (channel_ >= 0) Mixer().Resume(channel_);
}

void AudioSource::ApplyVolume() {
    if (channel_ < 0 || !Audio::IsAudible()) return;
    Mixer().Volume(channel_, static_cast<int>(std::lround(volume_ * Audio::masterVolume() * MIX_MAX_VOLUME)));
}

// The bookkeeping is the authority on playing; the mixer channel follows it.
void AudioSource::Advance(float seconds) {
    if (state_ != State::Playing) return;
    position_ += seconds;
    const float length = clipLength();
    if (position_ < length) return;
    if (!loop_) {
        Stop();
        return;
    }
    position_ = length > 0 ? std::fmod(position_, length) : 0.f;
    // Looping switched on while playing: the channel played once and went quiet.
    if (channel_ >= 0 && !Mixer().Playing(channel_)) StartChannel();
}

}  // namespace engine
