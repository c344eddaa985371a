/*
 * Reads the audio table's text, reduces it to lists of strings and passes them to the sound
 * service if one exists; parsing comes first, so a bad table throws before the service is touched.
 */
#include "game/audio/TableAudio.h"

#include "engine/io/Json.h"
#include "game/audio/AudioManager.h"
#include "game/core/ConnectDB.h"
#include "game/core/TableReader.h"

namespace game {

TableAudio TableAudio::LoadLocalCfg() {
    TableAudio table;
    table.data = Parse(ConnectDB::LoadFileJson(TABLE_NAME));
    if (AudioManager* manager = AudioManager::Instance()) manager->GetPathAudioFromJson(table.data);
    return table;
}

TableAudio::Lists TableAudio::Parse(const std::string& text) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) throw TableLoadError(TABLE_NAME, "not a JSON object");
    Lists lists;
    for (const auto& [name, value] : json->items()) {
        if (!value.is_array()) continue;
        // Creates the key even for an empty array; ["Sound_bed", 3] keeps only "Sound_bed".
        auto& names = lists[name];
        for (const auto& entry : value)
            if (entry.is_string()) names.push_back(entry.get<std::string>());
    }
    return lists;
}

}  // namespace game
