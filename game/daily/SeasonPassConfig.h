#pragma once
// The season schedule the server sends ("event_getall_config_ssp"): the season id, the pass design,
// the content bundle and the season window. Every member is optional in the reply.
#include <string>

#include "engine/io/Json.h"

namespace game {

struct SeasonPassConfig {
    int id = 0;
    int id_ssp = 0;  // -1: no season; 1: the built-in screens
    int status = 0;
    int id_bundle = 0;  // 0: no bundle
    std::string link_download;
    std::string flag_download;
    std::string link_ios_download;
    std::string time_to;
    std::string time_from;
    std::string version;  // app versions it applies to, comma-separated; empty: all

    // Throws on a member of the wrong type.
    static SeasonPassConfig FromJson(const engine::OrderedJson& object);
};

}  // namespace game
