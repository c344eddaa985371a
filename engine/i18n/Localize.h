#pragma once
// Keeps the text of the widget on its object translated: it holds a term and writes the term's
// translation, with the parameters of a LocalizeParams on the same object, whenever the term or a
// parameter is set and whenever the current language changes while it is enabled (and once more when
// it is enabled again). A term the service does not know is written as it stands.
//
// The text reaches the widget through the text writer that the layer owning the text widgets installs
// once (SetTextWriter), so this module needs no widget of its own. Owned by its object; main thread.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

class Localize final : public ComponentOf<Localize> {
public:
    // Writes a text into the widget of an object; false when the object has none.
    using TextWriter = std::function<bool(GameObject&, const std::string&)>;
    static void SetTextWriter(TextWriter writer);

    Localize() = default;
    Localize(const Localize& o) : ComponentOf(o), term_(o.term_) {}
    const char* TypeName() const override { return "Localize"; }

    const std::string& Term() const { return term_; }
    // Sets the term and translates now.
    void SetTerm(std::string term);
    // The text as it is to be shown now.
    std::string Translation() const;
    // Writes the translation into the widget.
    void OnLocalize();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string term_;
    ConnectionId languageListener_ = 0;
};

}  // namespace engine
