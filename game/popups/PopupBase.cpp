#include "game/popups/PopupBase.h"

#include "game/core/EventDispatcher.h"

namespace game {

namespace {
// Taken out before running, so a callback that opens a popup (and sets new callbacks) keeps them.
void RunOnce(std::function<void()>& callback) {
    if (!callback) return;
    auto run = std::move(callback);
    callback = nullptr;
    run();
}
}  // namespace

void PopupBase::Show() {
    RunOnce(onShowCallBack);
    EventDispatcher::Instance().Dispatch(EventName::HideHandPlay, std::any{});
}

void PopupBase::Hide() {
    RunOnce(onHideCallBack);
    EventDispatcher::Instance().Dispatch(EventName::ShowHandPlay, std::any{});
}

}  // namespace game
