#pragma once
// One owned wardrobe item: its id in its part's table, the part type (1 head, 2 body, 3 shoes,
// 4 accessory), ownership, how it was bought, its set family (Clan) and the set it completed (Group).
#include <optional>

#include "engine/io/Json.h"

namespace game {

struct ModelFashionData {
    int id = 0;
    int type = 0;
    int Unlock = 0;
    int BuyOption = 0;
    int Clan = 0;
    int Group = 0;

    ModelFashionData() = default;
    ModelFashionData(int id_, int type_, int unlock, int buyOption, int clan, int group)
        : id(id_), type(type_), Unlock(unlock), BuyOption(buyOption), Clan(clan), Group(group) {}

    engine::OrderedJson ToObject() const;
    static std::optional<ModelFashionData> FromObject(const engine::OrderedJson& object);
    bool operator==(const ModelFashionData&) const = default;
};

}  // namespace game
