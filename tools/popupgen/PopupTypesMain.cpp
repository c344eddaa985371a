// Prints the component types the game registers, each with its base chain, as JSON for
// gen_popups.py: {"UpgradeController": ["LeastPopup", "PopWindowsBase", "PopupBase"], ...}.
// The popup templates take their component types from this list rather than from the sources.
#include <iostream>

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Json.h"
#include "game/popups/LeastPopup.h"

int main() {
    game::RegisterPopupTypes();
    engine::OrderedJson out = engine::OrderedJson::object();
    for (const std::string& name : engine::TypeRegistry::Names()) {
        engine::OrderedJson bases = engine::OrderedJson::array();
        if (const engine::TypeInfo* info = engine::TypeRegistry::Find(name))
            for (const engine::TypeInfo* b = info->base; b; b = b->base) bases.push_back(b->name);
        out[name] = std::move(bases);
    }
    std::cout << out.dump(1) << "\n";
    return 0;
}
