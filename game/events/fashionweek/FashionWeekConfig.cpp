#include "game/events/fashionweek/FashionWeekConfig.h"

#include <stdexcept>

#include "game/data/RecordJson.h"

namespace game {
namespace {

void Read(const engine::OrderedJson& object, const char* name, int& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    auto v = RecordJson::Whole(*it);
    if (!v) throw std::invalid_argument(std::string("\"") + name + "\" is not a whole number");
    out = *v;
}

void Read(const engine::OrderedJson& object, const char* name, std::string& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_string()) throw std::invalid_argument(std::string("\"") + name + "\" is not a text");
    out = it->get<std::string>();
}

}  // namespace

FashionWeekConfig FashionWeekConfig::FromJson(const engine::OrderedJson& object) {
    if (!object.is_object()) throw std::invalid_argument("the week is not an object");
    FashionWeekConfig config;
    Read(object, "id", config.id);
    Read(object, "id_fsw", config.id_fsw);
    Read(object, "status", config.status);
    Read(object, "id_bundle", config.id_bundle);
    Read(object, "link_download", config.link_download);
    Read(object, "flag_download", config.flag_download);
    Read(object, "link_ios_download", config.link_ios_download);
    Read(object, "time_to", config.time_to);
    Read(object, "time_from", config.time_from);
    Read(object, "version", config.version);
    // Ids name stored keys and files: a negative one is a broken reply (-1 content is "no event").
    if (config.id < 0 || config.id_bundle < 0 || config.id_fsw < -1)
        throw std::invalid_argument("a negative id");
    return config;
}

}  // namespace game
