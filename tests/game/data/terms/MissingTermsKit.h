#pragma once
// Collects the terms the screens asked the localisation layer for and did not find, while it lives.
#include <string>

#include "game/core/I18nManager.h"

namespace i18ntest {

class MissingTerms {
public:
    MissingTerms() { game::I18nManager::RecordMissingTerms(true); }
    ~MissingTerms() { game::I18nManager::RecordMissingTerms(false); }
    MissingTerms(const MissingTerms&) = delete;
    MissingTerms& operator=(const MissingTerms&) = delete;

    // One line per missing term; numbers and other texts shown as they stand are not terms.
    static std::string Report() {
        std::string out;
        for (const std::string& term : game::I18nManager::TakeMissingTerms())
            if (LooksLikeTerm(term)) out += "\n  " + term;
        return out;
    }

private:
    static bool LooksLikeTerm(const std::string& text) {
        bool letter = false;
        for (char c : text) {
            if (c == ' ') return false;
            letter = letter || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        }
        return letter;
    }
};

}  // namespace i18ntest
