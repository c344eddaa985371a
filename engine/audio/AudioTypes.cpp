/*
 * Describes AudioSource to the type registry as getter and setter pairs, so a volume set through a
 * property is clamped just as in a direct call.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/fields/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<AudioSource>("AudioSource")
        .Property("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake);
}

// The comma expression runs the registration during static initialisation; later explicit calls
// return at the flag.
const bool kAudioTypesRegistered = (RegisterAudioTypes(), true);

}  // namespace engine
