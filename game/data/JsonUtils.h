#pragma once
// Objects to JSON text and back, for callers that keep lists or records as text (unlocked avatars
// and frames, mail, the patient collection, teams and members, support user data). A type takes part
// through its to_json / from_json functions (the JSON library's convention), writing its public
// members by name; the text is compact, in the member order the type writes, with single-precision
// numbers in their shortest form (0.1f reads "0.1"). Reading malformed text or a value of the wrong
// shape throws the JSON library's exception to the caller. Stateless.
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace game {

class JsonUtils {
public:
    template <class T>
    static std::string SerializeObject(const T& obj) {
        return Dump(engine::OrderedJson(obj));
    }

    template <class T>
    static T DeserializeObject(std::string_view json) {
        return engine::ParseJsonOrThrow(json).get<T>();
    }

private:
    // Writes numbers that are exactly a float as that float's shortest text; invalid UTF-8 in a text
    // becomes U+FFFD rather than failing the whole write.
    static std::string Dump(engine::OrderedJson value);
};

}  // namespace game
