/*
 * Stores parameters as an ordered list and asks the Localize beside it to write its text again.
 */
#include "engine/i18n/LocalizeParams.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localize.h"

namespace engine {

void LocalizeParams::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
    auto it = std::find_if(params_.begin(), params_.end(), [&](const auto& p) { return p.first == name; });
    if (it == params_.end())
        params_.emplace_back(name, value);
    else
        it->second = value;
    // Passing false lets a caller set several parameters and translate once, with the last.
    if (!localize || !gameObject()) return;
    if (Localize* target = gameObject()->GetComponent<Localize>()) target->OnLocalize();
}

}  // namespace engine
