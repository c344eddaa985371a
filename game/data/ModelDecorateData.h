#pragma once
// One decoration record of a world map or hospital: unlocked with cards, its notice shown, its option.
#include <cstddef>
#include <optional>

#include "engine/io/Json.h"

namespace game {

struct ModelDecorateData {
    int id = 0;
    int Unlock = 0;
    int ShowOption = 0;
    int IDOption = 0;

    ModelDecorateData() = default;
    ModelDecorateData(int id_, int unlock, int showOption, int idOption)
        : id(id_), Unlock(unlock), ShowOption(showOption), IDOption(idOption) {}

    static constexpr std::size_t kArrayLength = 3;
    engine::OrderedJson ToObject() const;
    engine::OrderedJson ToArray() const;  // [id, Unlock, ShowOption]: the synchronised form
    static std::optional<ModelDecorateData> FromObject(const engine::OrderedJson& object);
    static std::optional<ModelDecorateData> FromArray(const engine::OrderedJson& array);
    bool operator==(const ModelDecorateData&) const = default;
};

}  // namespace game
