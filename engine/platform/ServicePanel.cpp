/*
 * Opens a panel from a template and reaches its labels, input fields and buttons by path under its
 * root. Lookups go through Part, so with no panel, an unknown path or a missing component the
 * setters do nothing and the getters return empty text. Click handlers sit on the current panel's
 * buttons and must be connected again after each Open.
 */
#include "engine/platform/ServicePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <class T>
T* Part(GameObject* root, std::string_view path) {
    GameObject* g = root ? root->Find(std::string(path)) : nullptr;
    return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace

bool ServicePanel::Open(std::string_view templatePath) {
    // Closing comes first, so a failed Open leaves no panel rather than the old one.
    Close();
    GameObject* panel = Templates::Instantiate(templatePath);
    if (!panel) {
        ENGINE_LOG_WARNING("Platform", "service panel {} could not be made", templatePath);
        return false;
    }
    DontDestroyOnLoad(panel);
    panel_ = panel;
    return true;
}

void ServicePanel::Close() {
    if (GameObject* panel = panel_.Get()) Destroy(panel);
    // IsOpen turns false here, whenever Destroy takes effect.
    panel_.Reset();
}

void ServicePanel::SetText(std::string_view path, const std::string& text) const {
    if (Text* t = Part<Text>(root(), path)) t->SetText(text);
}

std::string ServicePanel::TextOf(std::string_view path) const {
    Text* t = Part<Text>(root(), path);
    return t ? t->text() : std::string();
}

std::string ServicePanel::InputText(std::string_view path) const {
    InputField* field = Part<InputField>(root(), path);
    return field ? field->text() : std::string();
}

void ServicePanel::SetInputText(std::string_view path, const std::string& text) const {
    if (InputField* field = Part<InputField>(root(), path)) field->SetText(text);
}

void ServicePanel::OnClick(std::string_view path, std::function<void()> fn) const {
    if (Button* button = Part<Button>(root(), path)) button->onClick.Connect(std::move(fn));
}

bool ServicePanel::Click(std::string_view path) const {
    Button* button = Part<Button>(root(), path);
    if (!button) return false;
    // The handler may close the panel, so the button is not used after this call.
    button->Press();
    return true;
}

}  // namespace engine
