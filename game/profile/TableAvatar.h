#pragma once
// The avatars and frames of the profile ("Avatar", one object with the arrays `Avatar` and `Frame`).
// Least form: the rows as the profile reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct AvatarItemData {
    int ID = 0;
    std::string Name;
    int UnlockLevel = 0;
    int EventUnlock = 0;
    int State = 0;
    std::string KeyI2;
};
GAME_TABLE_ROW(AvatarItemData, ID, Name, UnlockLevel, EventUnlock, State, KeyI2)

class TableAvatar {
public:
    static constexpr const char* TABLE_NAME = "Avatar";

    static TableAvatar LoadLocalCfg();

    std::vector<AvatarItemData> Avatar;
    std::vector<AvatarItemData> Frame;
};
GAME_TABLE_ROW(TableAvatar, Avatar, Frame)

}  // namespace game
