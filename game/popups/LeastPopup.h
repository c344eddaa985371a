#pragma once
// The stand-in for a popup whose own class comes with a later subsystem: a full-screen backdrop that
// closes it, a panel showing the feature's name and a close button, so every opener
// works end to end before its screen exists. LeastPopupOf<T> adds the static instance that other code
// tests ("is the pause popup open?"), for the stand-ins whose presence matters. Owned like any popup.
// Each least form keeps its bodies and its registration in its own .cpp beside its header, so the real
// class replaces exactly those files; tools/popupgen then reads the registry (popup_types) and puts the
// real class on the popup's template.
#include <string>

#include "engine/core/Object.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class LeastPopup : public PopWindowsBase {
public:
    const char* TypeName() const override { return "LeastPopup"; }

    // The class this popup stands for; set in its template.
    std::string className;
    engine::Handle<engine::Text> txtName;

    // Closing also returns the game to where it was, as the stand-in has no flow of its own to carry
    // on: a paused level runs on, and a stand-in opened over a level that had already ended (its end
    // screen) goes back to the map. A level whose end is under way is left to its end: a stand-in
    // that happened to be open then decides nothing.
    void OnHide(bool close) override;

protected:
    void Awake() override;
    void UpdateUI() override;

private:
    bool openedOverEnd_ = false;
};

template <class T>
class LeastPopupOf : public LeastPopup {
public:
    // The popup while it exists (reads absent once it is released).
    static T* Instance() { return instance_.Get(); }

protected:
    void Awake() override {
        LeastPopup::Awake();
        instance_.Claim(static_cast<T*>(this));
    }

private:
    static inline SceneInstance<T> instance_;
};

// Registers the popup base types with the template factory (idempotent).
void RegisterPopupTypes();

// A least popup class under its own name, so templates can name it.
template <class T>
void RegisterLeastPopup(const char* name) {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<T>(name).template Base<LeastPopup>();
}

}  // namespace game
