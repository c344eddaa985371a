#pragma once
// Every visible text of the game goes through here: a widget bound to a term key ("Area/Key") with
// named parameters ("0", "1", ...), or a translated text fetched. Both go through the live
// I18nManager; without one (a scene built without it) the failure is logged and the term shown as it
// stands. Static; main thread only.
#include <string>

#include "engine/i18n/LocalizationManager.h"

namespace engine {
class Text;
}

namespace game {

class I18nExtension {
public:
    // Does nothing for an absent widget.
    static void SetTextI18n(engine::Text* widget, const std::string& term,
                            const engine::TermParams& parameters = {});
    static std::string GetTextI18n(const std::string& term, const engine::TermParams& parameters = {});
};

}  // namespace game
