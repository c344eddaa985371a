#include "game/core/TableReader.h"

#include "game/core/ConnectDB.h"
#include "game/core/GameRewardItem.h"

namespace game {

int table::ParseKey(std::string_view key) {
    int value = 0;
    const char* first = key.data();
    const char* last = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (key.empty() || ec != std::errc() || ptr != last)
        throw std::invalid_argument("row key \"" + std::string(key) + "\" is not a decimal integer");
    return value;
}

TableReader::Doc TableReader::Load(std::string_view name) {
    std::string text;
    try {
        text = ConnectDB::LoadFileJson(name);
    } catch (const TableLoadError&) {
        throw;
    } catch (const std::exception& e) {
        throw TableLoadError(std::string(name), e.what());
    }
    return Parse(name, text);
}

TableReader::Doc TableReader::Parse(std::string_view name, std::string_view text) {
    if (text.empty()) throw TableLoadError(std::string(name), "the table text is empty");
    try {
        return engine::ParseOrderedJsonOrThrow(text);
    } catch (const std::exception& e) {
        throw TableLoadError(std::string(name), std::string("not valid JSON: ") + e.what());
    }
}

std::vector<std::pair<std::string, const TableReader::Doc&>> TableReader::Members(const Doc& doc) {
    if (!doc.is_object()) throw std::invalid_argument("expected a JSON object of rows");
    std::vector<std::pair<std::string, const Doc&>> out;
    out.reserve(doc.size());
    for (auto it = doc.begin(); it != doc.end(); ++it) out.emplace_back(it.key(), it.value());
    return out;
}

std::vector<GameRewardItem> TableReader::BuildRewards(std::string_view name, const std::vector<int>& ids,
                                                      const std::vector<int>& amounts) {
    if (amounts.size() < ids.size())
        throw TableLoadError(std::string(name), "a row has " + std::to_string(ids.size()) +
                                                    " reward types but only " +
                                                    std::to_string(amounts.size()) + " amounts");
    std::vector<GameRewardItem> out;
    out.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) out.push_back(GameRewardItem{ids[i], amounts[i], 0, 0});
    return out;
}

}  // namespace game
