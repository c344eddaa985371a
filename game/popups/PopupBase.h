#pragma once
// What every popup holds: its close and outside-click buttons, its content root, the data its opener
// handed it, its own canvas, the key the opener keeps it under, and two one-shot callbacks run when it
// has shown and when it hides with closing. A component on the root object of a popup template; the
// popup opener (UIController) owns the object. No clock of its own.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class PopupBase : public engine::Component {
public:
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Button> btnOutside;
    engine::Handle<engine::GameObject> root;
    std::any args;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    int Priority = 0;
    std::function<void()> onHideCallBack;
    std::function<void()> onShowCallBack;

    virtual engine::Canvas* uiCanvas() const { return uiCanvas_.Get(); }
    virtual void uiCanvas(engine::Canvas* canvas) { uiCanvas_ = canvas; }
    virtual const std::string& popupName() const { return popupName_; }
    virtual void popupName(const std::string& name) { popupName_ = name; }

    // The show step: the show callback once, then the hand-play hint is hidden.
    virtual void Show();
    // The hide step: the hide callback once, then the hand-play hint may show again.
    virtual void Hide();

    // The data handed by the opener, when it is of that type.
    template <class T>
    T* Args() {
        return std::any_cast<T>(&args);
    }

protected:
    PopupBase() = default;

private:
    engine::Handle<engine::Canvas> uiCanvas_;
    std::string popupName_;
};

}  // namespace game
