#include "game/data/JsonUtils.h"

namespace game {

namespace {

// A float stored in a JSON value widens to a double whose shortest text is long ("0.10000000149011612");
// such doubles are put back to the double that prints as the float did.
void NarrowFloats(engine::OrderedJson& value) {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        const float f = static_cast<float>(d);
        if (static_cast<double>(f) == d) value = engine::FloatForJson(f);
        return;
    }
    if (value.is_structured())
        for (auto& child : value) NarrowFloats(child);
}

}  // namespace

std::string JsonUtils::Dump(engine::OrderedJson value) {
    NarrowFloats(value);
    return value.dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace);
}

}  // namespace game
