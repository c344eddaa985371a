/*
 * Copies the server's season object into a SeasonPassConfig, member by member, under the same
 * names as the struct's fields.
 */
#include "game/daily/SeasonPassConfig.h"

#include <stdexcept>

#include "game/data/RecordJson.h"

namespace game {

SeasonPassConfig SeasonPassConfig::FromJson(const engine::OrderedJson& object) {
    // An array or a string at the root is refused here, before any member is read, so a caller
    // gets either a config or an exception.
    if (!object.is_object()) throw std::invalid_argument("the season is not an object");
    SeasonPassConfig config;
    RecordJson::ReadInto(object, "id", config.id);
    RecordJson::ReadInto(object, "id_ssp", config.id_ssp);
    RecordJson::ReadInto(object, "status", config.status);
    RecordJson::ReadInto(object, "id_bundle", config.id_bundle);
    RecordJson::ReadInto(object, "link_download", config.link_download);
    RecordJson::ReadInto(object, "flag_download", config.flag_download);
    RecordJson::ReadInto(object, "link_ios_download", config.link_ios_download);
    RecordJson::ReadInto(object, "time_to", config.time_to);
    RecordJson::ReadInto(object, "time_from", config.time_from);
    RecordJson::ReadInto(object, "version", config.version);
    return config;
}

}  // namespace game
