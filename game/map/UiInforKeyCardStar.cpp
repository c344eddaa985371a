/*
 * Maps a panel number to the one panel it shows and sends the hide button to the popup's inherited
 * close handler.
 */
#include "game/map/UiInforKeyCardStar.h"

#include "engine/fields/TypeRegistry.h"

namespace game {

void UiInforKeyCardStar::Awake() {
    // A copy that fails the claim must stop here, before the base class sets the popup up.
    if (!instance_.ClaimOrDestroy(this)) return;
    PopWindowsBase::Awake();
}

void UiInforKeyCardStar::OnDestroy() { PopWindowsBase::OnDestroy(); }

void UiInforKeyCardStar::SetObjtypeInfo(int index) {
    // With four entries, 1 to 3 are accepted; 0, negative and larger numbers show nothing.
    if (index < 1 || index >= static_cast<int>(objtypeInfo.size())) return;
    if (engine::GameObject* panel = objtypeInfo[index].Get()) panel->SetActive(true);
}

void UiInforKeyCardStar::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* hide = btnHide.Get()) hide->onClick.Connect([this] { OnClickBtnClose(); });
}

void UiInforKeyCardStar::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* hide = btnHide.Get()) hide->onClick.Clear();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<UiInforKeyCardStar>("UiInforKeyCardStar")
        .Base<PopWindowsBase>()
        .Field("objtypeInfo", &UiInforKeyCardStar::objtypeInfo)
        .Field("btnHide", &UiInforKeyCardStar::btnHide);
    return true;
}();
}  // namespace

}  // namespace game
