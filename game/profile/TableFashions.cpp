/*
 * Loads the wardrobe bundle's single record and returns it directly.
 */
#include "game/profile/TableFashions.h"

namespace game {

FashionData TableFashions::LoadLocalCfg() { return TableReader::Record<FashionData>(TABLE_NAME); }

}  // namespace game
