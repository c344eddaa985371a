/*
 * Copies the language rows into a plain list, dropping their keys.
 */
#include "game/profile/TableLanguage.h"

#include "engine/core/Log.h"

namespace game {

TableLanguage TableLanguage::LoadLocalCfg() {
    TableLanguage table;
    try {
        for (const auto& [key, row] : TableReader::Rows<LanguageItemData>(TABLE_NAME))
            table.datas.push_back(row);
    } catch (const TableLoadError& e) {
        // Only table load errors stop here; other exceptions reach the caller.
        engine::Log::Error("Settings", e.what());
    }
    return table;
}

}  // namespace game
