/*
 * Turns a term into shown text: Translation looks it up and fills in the parameters, and
 * OnLocalize passes the result to the one writer shared by all instances. Without a writer nothing
 * is written.
 */
#include "engine/i18n/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/LocalizeParams.h"

namespace engine {
namespace {

Localize::TextWriter& Writer() {
    static Localize::TextWriter writer;
    return writer;
}

}  // namespace

void Localize::SetTextWriter(TextWriter writer) { Writer() = std::move(writer); }

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    OnLocalize();
}

std::string Localize::Translation() const {
    std::string text = LocalizationManager::GetTranslation(term_);
    if (text.empty()) text = term_;
    const LocalizeParams* params = gameObject() ? gameObject()->GetComponent<LocalizeParams>() : nullptr;
    return params ? LocalizationManager::ApplyParameters(std::move(text), params->Params()) : text;
}

void Localize::OnLocalize() {
    // A removed binding must not write over the text shown in its place before the sweep deletes it.
    if (!gameObject() || IsDestroying() || !Writer()) return;
    Writer()(*gameObject(), Translation());
}

void Localize::OnEnable() {
    // An id of zero means not connected, so enabling twice does not add a second listener.
    if (!languageListener_)
        languageListener_ = LocalizationManager::languageChanged().Connect([this] { OnLocalize(); });
    // Catches up with a language change missed while disabled.
    OnLocalize();
}

void Localize::OnDisable() {
    LocalizationManager::languageChanged().Disconnect(languageListener_);
    languageListener_ = 0;
}

// The listener captures this, so the connection must not outlive the component.
void Localize::OnDestroy() { OnDisable(); }

}  // namespace engine
