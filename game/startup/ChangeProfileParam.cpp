/*
 * Maps a profile's four fields to and from JSON under the same names in both directions, with one
 * template behind both writers.
 */
#include "game/startup/ChangeProfileParam.h"

#include <stdexcept>

namespace game {

namespace {

template <class J>
void Write(J& json, const ChangeProfileParam& p) {
    json = J::object();
    json["avatar_id"] = p.avatar_id;
    json["fullname"] = p.fullname;
    json["avatar_frame"] = p.avatar_frame;
    json["avatar_url"] = p.avatar_url;
}

template <class V>
void ReadMember(const engine::Json& json, const char* name, V& out) {
    auto it = json.find(name);
    // A missing or null member leaves the field as it was, even in a profile that is already
    // filled.
    if (it == json.end() || it->is_null()) return;
    out = it->get<V>();
}

}  // namespace

void to_json(engine::OrderedJson& json, const ChangeProfileParam& p) { Write(json, p); }
void to_json(engine::Json& json, const ChangeProfileParam& p) { Write(json, p); }

void from_json(const engine::Json& json, ChangeProfileParam& p) {
    if (!json.is_object()) throw std::invalid_argument("profile is not a JSON object");
    // Fields are set one by one, so when a later member throws, the earlier ones have already
    // changed.
    ReadMember(json, "avatar_id", p.avatar_id);
    ReadMember(json, "fullname", p.fullname);
    ReadMember(json, "avatar_frame", p.avatar_frame);
    ReadMember(json, "avatar_url", p.avatar_url);
}

}  // namespace game
