#pragma once
// The game's persistent link to the localisation service: binds text widgets to terms (so they follow
// the language) and fetches translated texts with named parameters. Created by the first scene and
// kept for the process; I18nExtension is the way the screens reach it. Main thread only; no clock.
#include <set>
#include <string>

#include "engine/i18n/LocalizationManager.h"
#include "game/core/SingletonPersistent.h"

namespace engine {
class Text;
}

namespace game {

class I18nManager : public SingletonPersistent<I18nManager> {
public:
    const char* TypeName() const override { return "I18nManager"; }

    // A known term binds the widget (translated now and on every language change), with the parameters
    // set by name; anything else (a player name, a number) is shown as it stands and any earlier
    // binding of the widget is dropped, so a language change cannot overwrite it.
    void SetLabelTerm(engine::Text* widget, const std::string& term,
                      const engine::TermParams& parameters = {});
    // The current language's translation with every "{[name]}" replaced; the term itself when unknown.
    std::string GetTextI18n(const std::string& term, const engine::TermParams& parameters = {}) const;
    bool CheckTermExist(const std::string& term) const;

    // Off by default; tests turn it on to collect every unknown term a screen asked for.
    static void RecordMissingTerms(bool on);
    static std::set<std::string> TakeMissingTerms();

protected:
    void Awake() override;
};

}  // namespace game
