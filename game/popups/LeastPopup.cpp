#include "game/popups/LeastPopup.h"

#include "game/core/I18nExtension.h"

namespace game {

void LeastPopup::UpdateUI() {
    if (engine::Text* label = txtName.Get())
        I18nExtension::SetTextI18n(label, className.empty() ? gameObject()->name() : className);
}

}  // namespace game
