/*
 * Edits text at its end only, while the field is focused. Each frame Update builds the new text
 * from the typed characters and Backspace and hands it to SetText, which cuts, stores, shows and
 * announces it. Focus starts in ActivateInputField and ends in DeactivateInputField, and both call
 * Refresh because the cursor mark and the placeholder depend on it.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text cut to `limit` characters (never inside a UTF-8 sequence).
std::string CutToLimit(std::string s, int limit) {
    if (limit <= 0) return s;
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // Only lead bytes are counted, and the cut falls before the first one past the limit: with
        // limit 2, "aéb" is cut at byte 3, after both bytes of é.
        if (n++ == static_cast<std::size_t>(limit)) return s.substr(0, i);
    }
    return s;
}

void PopCodepoint(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

// Signals and focus are not taken over: the copy starts unfocused and without the source's
// listeners.
InputField::InputField(const InputField& o)
    : ComponentOf<InputField, Selectable>(o),
      PointerClickHandler(),
      characterLimit(o.characterLimit),
      text_(o.text_),
      textComponent_(o.textComponent_),
      placeholder_(o.placeholder_) {}

void InputField::SetText(std::string t) {
    t = CutToLimit(std::move(t), characterLimit);
    // Compared after the cut, so typing into a full field neither refreshes nor notifies.
    if (t == text_) return;
    text_ = std::move(t);
    Refresh();
    onValueChanged.Emit(text_);
}

void InputField::SetTextWithoutNotify(std::string t) {
    text_ = CutToLimit(std::move(t), characterLimit);
    Refresh();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    // Update ends the edit on a press while another object is selected, so the field has to be the
    // selected one.
    EventSystem::SetSelectedGameObject(gameObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the signal, so a listener that calls this method again returns early and
    // onEndEdit is not sent twice.
    focused_ = false;
    Refresh();
    onEndEdit.Emit(text_);
}

void InputField::OnPointerClick(PointerEventData& e) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    // A press anywhere else ends the edit.
    if (Input::GetMouseButtonDown(0) && EventSystem::currentSelectedGameObject() != gameObject()) {
        DeactivateInputField();
        return;
    }
    // Edited as a copy, so typing and Backspace in one frame give at most one onValueChanged.
    std::string t = text_;
    for (char c : Input::inputString())
        if (c != '\n' && c != '\r') t.push_back(c);
    if (Input::GetKeyDown(Key::Backspace)) PopCodepoint(t);
    SetText(t);  // cut to the limit there
    // Comes after SetText, so onSubmit carries this frame's characters; onEndEdit follows it.
    if (Input::GetKeyDown(Key::Return)) {
        onSubmit.Emit(text_);
        DeactivateInputField();
    }
}

void InputField::Refresh() const {
    if (Text* t = textComponent()) t->SetText(focused_ ? text_ + "|" : text_);
    if (Graphic* p = placeholder()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine
