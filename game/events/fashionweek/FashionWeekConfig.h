#pragma once
// The fashion-week schedule the server sends ("event_getall_config_fs"): the event id, the content id,
// the content bundle and the window. Every member may be missing from the reply.
#include <string>

#include "engine/io/Json.h"

namespace game {

struct FashionWeekConfig {
    int id = 0;
    int id_fsw = 0;  // -1: no event
    int status = 0;
    int id_bundle = 0;  // 0: no bundle
    std::string link_download;
    std::string flag_download;
    std::string link_ios_download;
    std::string time_to;
    std::string time_from;
    std::string version;  // app versions it is for, comma-separated; empty: every version

    // Throws on a member of the wrong type, a fraction or a negative id.
    static FashionWeekConfig FromJson(const engine::OrderedJson& object);
};

}  // namespace game
