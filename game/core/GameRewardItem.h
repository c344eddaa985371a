#pragma once
// One reward of any source: a REWARD_TYPE code and its amount, with the wardrobe part index and the
// world map that receives it (0: the current one). Its field names are also its JSON member names.
// Plain value; tables build lists of them from parallel id and amount columns.
#include "game/core/TableReader.h"

namespace game {

struct GameRewardItem {
    int type = 0;
    int quantity = 0;
    int idPartFashion = 0;
    int map_id = 0;

    static GameRewardItem CreateNew(int type, int quantity, int idPartFashion) {
        return GameRewardItem{type, quantity, idPartFashion, 0};
    }
    bool operator==(const GameRewardItem&) const = default;
};
GAME_TABLE_ROW(GameRewardItem, type, quantity, idPartFashion, map_id)

// The JSON form, members in this order (the server's mail gifts and saved reward lists use it).
inline void to_json(engine::OrderedJson& json, const GameRewardItem& r) {
    json = engine::OrderedJson{
        {"type", r.type}, {"quantity", r.quantity}, {"idPartFashion", r.idPartFashion}, {"map_id", r.map_id}};
}
inline void to_json(engine::Json& json, const GameRewardItem& r) {
    json = engine::Json{
        {"type", r.type}, {"quantity", r.quantity}, {"idPartFashion", r.idPartFashion}, {"map_id", r.map_id}};
}

}  // namespace game
