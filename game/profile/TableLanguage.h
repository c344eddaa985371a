#pragma once
// The languages the picker offers ("Language": one object whose members map a number to a row). Read
// afresh on each showing of the picker; a table that cannot be read offers nothing.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct LanguageItemData {
    int ID = 0;
    std::string Name;  // as the localisation service names it; also ends the label's term
    bool TurnOn = false;
};
GAME_TABLE_ROW(LanguageItemData, ID, Name, TurnOn)

class TableLanguage {
public:
    static constexpr const char* TABLE_NAME = "Language";

    static TableLanguage LoadLocalCfg();

    std::vector<LanguageItemData> datas;  // in the file's member order
};

}  // namespace game
