#pragma once
// The audio output: SDL2_mixer channels behind every playing AudioSource, a global volume and the clip
// folder. It opens the device on first use; when that fails (or in tests that ask for it) it runs silent
// and keeps exactly the same bookkeeping, so playing, pausing and finishing read the same either way.
// Playback time is real time: it advances with the frame's unscaled delta, not with the time scale.
#include <string>

namespace engine {

class AudioSource;

class Audio {
public:
    static float masterVolume();
    static void SetMasterVolume(float volume);  // clamped to 0..1; applies to playing channels at once
    // Where clips are read from; default "<resources root>/Audio".
    static std::string ClipFolder();
    static void SetClipFolder(std::string folder);
    // True when a device is open and clips are heard.
    static bool IsAudible();
    // Runs silent from now on (and frees the device), whatever the driver could do.
    static void UseSilentOutput();
    static int PlayingCount();
    // Stops every source, frees clips and closes the device; the next play starts over.
    static void Reset();

private:
    friend class AudioSource;
    friend class AudioClips;
    static bool EnsureOpen();
    static void CloseDevice();
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
    static void Track(AudioSource* source);
    static void Untrack(AudioSource* source);
    static void Tick(float realSeconds);
};

}  // namespace engine
