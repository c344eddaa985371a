#pragma once
// One upgrade record of a hospital: level, effect and group effect.
#include <cstddef>
#include <optional>

#include "engine/io/Json.h"

namespace game {

struct ModelUpgradeData {
    int id = 0;
    int lvl = 0;
    int eff = 0;
    int effgp = 0;

    ModelUpgradeData() = default;
    ModelUpgradeData(int id_, int lvl_, int eff_) : id(id_), lvl(lvl_), eff(eff_) {}

    static constexpr std::size_t kArrayLength = 4;
    engine::OrderedJson ToObject() const;
    engine::OrderedJson ToArray() const;  // [id, lvl, eff, effgp]
    static std::optional<ModelUpgradeData> FromObject(const engine::OrderedJson& object);
    static std::optional<ModelUpgradeData> FromArray(const engine::OrderedJson& array);
    bool operator==(const ModelUpgradeData&) const = default;
};

}  // namespace game
