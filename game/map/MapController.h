#pragma once
// Least form of the map's controller: the draw of the next mascot popup skin, which the daily reset
// calls, and the switch of the hospital scene between the map and level play. The map subsystem
// replaces this with the full controller.
#include <vector>

#include "engine/io/Json.h"

namespace game {

class MapController {
public:
    // Stores under the common store's "IDSkin_MC_Popup" a random skin id 0..6 other than the current one.
    static void RandomMCPopup();
    // (false, true): level play; (true, false): the map. Least form: the game state only.
    static void SetAcitve(bool isbool1, bool isbool2);
    // The stored mail list that the settings popup's mail tab shows.
    static inline std::vector<engine::Json> datas;
};

}  // namespace game
