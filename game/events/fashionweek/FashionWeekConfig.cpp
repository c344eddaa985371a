/*
 * Turns the server's schedule reply into a config and rejects one whose ids cannot be used. A
 * failure leaves as an exception, so the caller gets a full config or none.
 */
#include "game/events/fashionweek/FashionWeekConfig.h"

#include <stdexcept>

#include "game/data/RecordJson.h"

namespace game {

FashionWeekConfig FashionWeekConfig::FromJson(const engine::OrderedJson& object) {
    if (!object.is_object()) throw std::invalid_argument("the week is not an object");
    FashionWeekConfig config;
    RecordJson::ReadInto(object, "id", config.id);
    RecordJson::ReadInto(object, "id_fsw", config.id_fsw);
    RecordJson::ReadInto(object, "status", config.status);
    RecordJson::ReadInto(object, "id_bundle", config.id_bundle);
    RecordJson::ReadInto(object, "link_download", config.link_download);
    RecordJson::ReadInto(object, "flag_download", config.flag_download);
    RecordJson::ReadInto(object, "link_ios_download", config.link_ios_download);
    RecordJson::ReadInto(object, "time_to", config.time_to);
    RecordJson::ReadInto(object, "time_from", config.time_from);
    RecordJson::ReadInto(object, "version", config.version);
    // Ids name stored keys and files: a negative one is a broken reply (-1 content is "no event").
    if (config.id < 0 || config.id_bundle < 0 || config.id_fsw < -1)
        throw std::invalid_argument("a negative id");
    return config;
}

}  // namespace game
