/*
 * Ties text widgets to translation terms and fetches single translations. Awake installs the
 * writer through which Localize components put their text into widgets, and SetLabelTerm adds,
 * reuses or removes those components on the widget's object. Terms without a translation are shown
 * as they are and, while recording is on, gathered in a set shared by the whole process.
 */
#include "game/core/I18nManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localize.h"
#include "engine/i18n/LocalizeParams.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

bool recordMissing = false;
std::set<std::string> missingTerms;

void NoteMissing(const std::string& term) {
    if (recordMissing) missingTerms.insert(term);
}

}  // namespace

// Switching either way empties the set, so terms must be taken before recording is turned off.
void I18nManager::RecordMissingTerms(bool on) {
    recordMissing = on;
    missingTerms.clear();
}

// Hands over the collected terms and leaves an empty set behind; recording stays as it was.
std::set<std::string> I18nManager::TakeMissingTerms() { return std::exchange(missingTerms, {}); }

void I18nManager::Awake() {
    SingletonPersistent::Awake();
    // Bound terms write into the text widget of their object.
    engine::Localize::SetTextWriter([](engine::GameObject& object, const std::string& text) {
        engine::Text* widget = object.GetComponent<engine::Text>();
        if (widget) widget->SetText(text);
        // The result tells Localize whether the object had a text widget to write to.
        return widget != nullptr;
    });
}

bool I18nManager::CheckTermExist(const std::string& term) const {
    return engine::LocalizationManager::HasTerm(term);
}

void I18nManager::SetLabelTerm(engine::Text* widget, const std::string& term,
                               const engine::TermParams& parameters) {
    if (!widget || !widget->gameObject()) return;
    engine::GameObject& object = *widget->gameObject();
    engine::Localize* localize = object.GetComponent<engine::Localize>();
    if (!CheckTermExist(term)) {
        NoteMissing(term);
        // Without this the old binding would write its own term over the plain text at the next
        // language change.
        if (localize) engine::Destroy(localize);
        widget->SetText(term);
        return;
    }
    // An existing component is reused, so setting a label repeatedly does not pile up bindings on
    // one object.
    if (!localize) localize = object.AddComponent<engine::Localize>();
    localize->SetTerm(term);
    if (parameters.empty()) return;
    auto* holder = object.GetComponent<engine::LocalizeParams>();
    if (!holder) holder = object.AddComponent<engine::LocalizeParams>();
    for (const auto& [name, value] : parameters) holder->SetParameterValue(name, value);
}

std::string I18nManager::GetTextI18n(const std::string& term, const engine::TermParams& parameters) const {
    std::string text = engine::LocalizationManager::GetTranslation(term);
    // An empty translation is treated like an unknown term: it is noted and the term returned, so
    // the player sees the key rather than a blank.
    if (text.empty()) {
        NoteMissing(term);
        return term;
    }
    return parameters.empty() ? text
                              : engine::LocalizationManager::ApplyParameters(std::move(text), parameters);
}

}  // namespace game
