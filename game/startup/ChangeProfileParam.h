#pragma once
// A player's public profile as the server sends it: read by member name, a missing member keeping its
// default; written in this member order.
#include "engine/io/Json.h"
#include "game/core/ProfileParam.h"

namespace game {

void to_json(engine::OrderedJson& json, const ChangeProfileParam& p);
void to_json(engine::Json& json, const ChangeProfileParam& p);
// Throws on a member of the wrong type.
void from_json(const engine::Json& json, ChangeProfileParam& p);

}  // namespace game
