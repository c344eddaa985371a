/*
 * Gives a lucky bar cell the text it shows and, later, the number behind it. Awake settles the
 * string and Multiplier parses that same string, so the label and the applied factor agree.
 */
#include "game/levelend/ItemLuckyGameWin.h"

#include <charconv>

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Json.h"
#include "game/core/GameConfigManager.h"

namespace game {

void ItemLuckyGameWin::Awake() {
    const GameConfigManager* config = GameConfigManager::Instance();
    const int variant = config ? config->tableGameConfig.ControlGameWin_ABTest : 0;
    if (config && (variant == 1 || variant == 2)) {
        // With any other variant, or no config, the value set on the template stays.
        const auto& list = variant == 1 ? config->tableGameConfig.ListBonusReward1
                                        : config->tableGameConfig.ListBonusReward2;
        value = id >= 0 && static_cast<size_t>(id) < list.size()
                    ? engine::FloatToString(list[static_cast<size_t>(id)])
                    : valueDefault;
    }
    if (engine::Text* text = txtNumber.Get()) text->SetText("x" + value);
}

float ItemLuckyGameWin::Multiplier() const {
    // Parsing ignores the locale: "2.5" gives 2.5, while "x2" fails at its first character and
    // gives 1.
    float out = 1;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), out);
    return result.ec == std::errc() ? out : 1.f;
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ItemLuckyGameWin>("ItemLuckyGameWin")
        .Field("id", &ItemLuckyGameWin::id)
        .Field("valueDefault", &ItemLuckyGameWin::valueDefault)
        .Field("value", &ItemLuckyGameWin::value)
        .Field("txtNumber", &ItemLuckyGameWin::txtNumber);
    return true;
}();
}  // namespace

}  // namespace game
