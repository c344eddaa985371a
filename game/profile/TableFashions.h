#pragma once
// The downloadable wardrobe bundle ("FashionDownload", one record): its id, version flag and download
// addresses, which the map's bundle check hands to the download queue.
#include <string>

#include "game/core/TableReader.h"

namespace game {

struct FashionData {
    int ID = 0;
    std::string Name;
    std::string flagDownload;
    std::string Link1And;
    std::string Link2And;
    std::string Link3And;
    std::string Link1IOS;
    std::string Link2IOS;
    std::string Link3IOS;
};
GAME_TABLE_ROW(FashionData, ID, Name, flagDownload, Link1And, Link2And, Link3And, Link1IOS, Link2IOS,
               Link3IOS)

class TableFashions {
public:
    static constexpr const char* TABLE_NAME = "FashionDownload";

    static FashionData LoadLocalCfg();
};

}  // namespace game
