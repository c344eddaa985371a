#pragma once
// One on-screen panel a platform service shows itself (a notification banner, the support screen,
// the social sign-in, the consent form): made from its template above every scene, its labels and
// buttons reached by path under the panel, gone with Close or with its owner. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class ServicePanel {
public:
    ServicePanel() = default;
    ServicePanel(const ServicePanel&) = delete;
    ServicePanel& operator=(const ServicePanel&) = delete;
    ~ServicePanel() { Close(); }

    // Replaces an open panel; false (and logged) when the template cannot be made.
    bool Open(std::string_view templatePath);
    void Close();
    bool IsOpen() const { return panel_.Get() != nullptr; }
    GameObject* root() const { return panel_.Get(); }

    void SetText(std::string_view path, const std::string& text) const;
    std::string TextOf(std::string_view path) const;
    std::string InputText(std::string_view path) const;
    void SetInputText(std::string_view path, const std::string& text) const;
    // Runs `fn` on each click of the button at `path`.
    void OnClick(std::string_view path, std::function<void()> fn) const;
    // Clicks the button at `path` as a tap would; false when there is none.
    bool Click(std::string_view path) const;

private:
    Handle<GameObject> panel_;
};

}  // namespace engine
