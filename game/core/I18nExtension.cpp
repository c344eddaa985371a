/*
 * Passes text requests on to the I18nManager, which is looked up anew on each call rather than
 * kept. When there is none, both methods report the term and use it as the text.
 */
#include "game/core/I18nExtension.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/I18nManager.h"

namespace game {
namespace {

void ReportMissingManager(const std::string& term) {
    engine::Log::Error("core", "no I18nManager: \"" + term + "\" is shown untranslated");
}

}  // namespace

void I18nExtension::SetTextI18n(engine::Text* widget, const std::string& term,
                                const engine::TermParams& parameters) {
    if (I18nManager* manager = I18nManager::Instance()) {
        manager->SetLabelTerm(widget, term, parameters);
        return;
    }
    ReportMissingManager(term);
    // On this path the parameters are not filled in. The missing manager is logged even when the
    // widget is absent.
    if (widget) widget->SetText(term);
}

std::string I18nExtension::GetTextI18n(const std::string& term, const engine::TermParams& parameters) {
    if (const I18nManager* manager = I18nManager::Instance()) return manager->GetTextI18n(term, parameters);
    ReportMissingManager(term);
    return term;
}

}  // namespace game
