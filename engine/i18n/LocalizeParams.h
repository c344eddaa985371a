#pragma once
// The named parameters of the Localize component on the same object: each value set replaces
// "{[name]}" in the translation, and setting one translates the widget again. Owned by its object;
// main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/i18n/LocalizationManager.h"

namespace engine {

class LocalizeParams final : public ComponentOf<LocalizeParams> {
public:
    const char* TypeName() const override { return "LocalizeParams"; }

    // Adds or replaces the parameter (keeping its first place) and, when asked, translates again.
    void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
    const TermParams& Params() const { return params_; }

private:
    TermParams params_;
};

}  // namespace engine
