#pragma once
// The localisation service: the translations of terms ("Area/Key") per language, the current language
// with a change signal, and named parameters written "{[name]}" inside a translation.
//
// Term tables are built-in resources, one per language: "Localization/Terms_<Language>.json", a flat
// JSON object of term -> text ({"IAP/Buy": "Buy", "Level/Num": "Level {[0]}"}). A language has a table
// or is not offered. Tables are read on first use and kept; the default language's table backs every
// other, so a term that one language has not translated yet still reads in English. Static; main
// thread only; no clock.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

// Named parameters in the caller's order ("0" -> "7"); applied in that order.
using TermParams = std::vector<std::pair<std::string, std::string>>;

class LocalizationManager {
public:
    static constexpr const char* kFolder = "Localization";
    static constexpr const char* kFilePrefix = "Terms_";
    static constexpr const char* kDefaultLanguage = "English";
    static constexpr const char* kChosenLanguageKey = "CurrentLanguage";

    // Languages that have a term table, sorted by name.
    static std::vector<std::string> Languages();
    static bool HasLanguage(std::string_view language);

    // Until set: the language the player chose (kept in the preference store), else the system
    // language, else the default language, whichever has a table first.
    static const std::string& CurrentLanguage();
    // False (and nothing changes) for a language without a table. languageChanged fires on a change.
    static bool SetCurrentLanguage(std::string_view language);
    // Sets the language and keeps it as the player's choice for the next starts.
    static bool ChooseLanguage(std::string_view language);
    static Signal<>& languageChanged();

    // The term is known in the current or the default language.
    static bool HasTerm(std::string_view term);
    // The current language's text, else the default language's; "" for a term neither knows.
    static std::string GetTranslation(std::string_view term);
    // Every "{[name]}" replaced by its value, parameter by parameter in order; names that the text does
    // not mention change nothing.
    static std::string ApplyParameters(std::string text, const TermParams& params);

    // Adds or replaces terms of a language in memory (tools and tests); the language is then offered.
    static void AddTerms(const std::string& language, const std::map<std::string, std::string>& terms);
    // Forgets every table read or added and the current language (the resource root changed; tests).
    static void Reset();
};

}  // namespace engine
