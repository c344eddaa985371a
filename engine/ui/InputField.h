#pragma once
// A one-line text entry: a click focuses it, typed text (Input::inputString) is appended up to the
// character limit, Backspace deletes, Return submits and ends the edit, a click elsewhere ends it.
// The text shows in its text component; the placeholder shows while the text is empty.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField final : public ComponentOf<InputField, Selectable>, public PointerClickHandler {
public:
    const char* TypeName() const override { return "InputField"; }
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    Signal<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string t);  // cut to the limit; notifies on change
    void SetTextWithoutNotify(std::string t);
    int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t) { textComponent_ = t; }
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = g; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // ends the edit (onEndEdit) when focused

    void OnPointerClick(PointerEventData& e) override;

    InputField() = default;
    InputField(const InputField& o);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Refresh() const;
    std::string text_;
    bool focused_ = false;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
};

}  // namespace engine
